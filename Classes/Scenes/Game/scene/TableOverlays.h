// The table's stand-in for a page it opens over the poker table without drawing it: the
// style analysis page of a seat's player (the page itself, Scenes/Record/UserPreferencePage,
// opens from the lobby). An empty, hidden node named after the page stands in its place in
// the scene (so the table keeps, shows, moves and removes it as it would the page) and each
// call the table makes on it is written down, the newest kMaxCalls kept, for tests to read.
// Nothing shows. Main thread only.
//
//   gameShareLayer = tableoverlays::create("GameShareLayer");   // "GameShareLayer::create"
//   tableoverlays::call(gameShareLayer, "show");                // "GameShareLayer::show"
#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace tableoverlays {

inline constexpr size_t kMaxCalls = 200;

// The stand-in for a view of that class: named so, hidden, not yet added anywhere.
engine::Node* create(const std::string& className);
// "<name>::<operation>", or "<name>::<operation> <argument>" when there is an argument.
void call(const engine::Node* overlay, const std::string& operation, const std::string& argument = {});

// The calls since the start or the last clear, oldest first.
const std::vector<std::string>& calls();
void clearCalls();

} // namespace tableoverlays
