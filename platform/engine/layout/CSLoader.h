// Loads layout files: the name the code gives ("UIFoundGamePage.csb") is the file name,
// found through the search paths (FileUtils::fullPathForFilename); the file holds our
// JSON layout format (platform/engine/README.md, layout section), not the editor's binary.
// A file is parsed once and kept by full path; every createNode builds a new tree and
// every createTimeline gives a new copy, so each use plays its own.
//
// A missing, empty or malformed file, an unknown kind or property, or a bad value gives
// null and one console line naming the file and the fault ("CSLoader: ..."); nothing of
// a half-built tree survives.
#pragma once

#include <memory>
#include <string>

namespace engine {

class ActionTimeline;
class Node;
struct LayoutData;
struct NodeData;

class CSLoader {
public:
    // The tree, autoreleased; null on any fault.
    static Node* createNode(const std::string& fileName);
    // The tree and a new copy of its timeline (null when the file has none). The
    // timeline is autoreleased and not yet run: runAction it on the tree (or a part).
    static Node* createNode(const std::string& fileName, ActionTimeline** timeline);
    // A new copy of the file's timeline; null when the file is bad or has none.
    static ActionTimeline* createTimeline(const std::string& fileName);

    // The parsed file, shared; null (with the console line) when it cannot be read.
    static std::shared_ptr<const LayoutData> loadLayout(const std::string& fileName);
    // Builds a tree from parsed nodes; null with the reason in error.
    static Node* createNodeFromData(const NodeData& data, std::string* error);
    // Forgets every parsed file (tests that rewrite a file).
    static void purgeCache();
};

} // namespace engine
