// The search bar at the top of the friend pages (the friend list's name filter and the
// search for new friends): the input background with its magnifier, a one-line search box
// with a search return key, and the clear button, which empties the box and then runs the
// page's own action. Main thread only.
//
// Widget names: "friend_search" (the box), "friend_search_clear".
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
namespace ui {
class EditBox;
class EditBoxDelegate;
} // namespace ui
} // namespace engine

// Adds the bar to the page, the box handing its keys to the delegate. The box for the page
// to keep; null when its picture or the bar's background cannot be loaded.
engine::ui::EditBox* addFriendSearchBar(engine::Node* page, const std::string& placeholder,
    engine::ui::EditBoxDelegate* delegate, std::function<void()> cleared);
