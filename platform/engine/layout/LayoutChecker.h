// Holds layout files to what the code expects of them. A declaration (JSON) names one
// layout file and the names the code looks up in it, each with the kind the code casts
// it to and the search the code uses; the checker reads the parsed file (no nodes are
// made) and reports every name that is missing or of another kind, and every fault of
// the file itself: unknown kinds, animated nodes that are not in the tree, picture
// tracks on nodes that show no picture.
//
//   { "layout": "UIGameMenu.csb",
//     "timeline": false,
//     "animations": ["tips", "poker_fly_{0..5}"],
//     "lookups": [
//       { "path": "BACKGROUND", "kind": "Layout", "search": "child" },
//       { "paths": ["BACKGROUND/BUTTON_{0..8}"], "kind": "Button" } ] }
//
// "search": "depthFirst" (default), "breadthFirst" or "child"; a path's names are looked
// up one below the other, each search starting at (and including) the previous match.
// Children count in file order (the stage's order too, unless a z order moves one).
// "{a..b}" stands for every whole number from a to b. "kind" defaults to "Node" (any);
// a kind matches itself and every kind registered on top of it ("Button" is a "Widget").
#pragma once

#include <string>
#include <vector>

namespace engine {

struct LayoutData;
struct NodeData;

struct LayoutExpectation {
    enum class Search { DEPTH_FIRST, BREADTH_FIRST, CHILD };
    struct Lookup {
        std::string path;
        std::string kind = "Node";
        Search search = Search::DEPTH_FIRST;
    };

    std::string layout; // the file name as the code gives it
    int timeline = -1; // -1 not declared, 0 must have none, 1 must have one
    std::vector<std::string> animations;
    std::vector<Lookup> lookups; // ranges already expanded
};

class LayoutChecker {
public:
    // False, with the reason, for a declaration that is not valid.
    static bool parseExpectation(const std::string& text, LayoutExpectation* out, std::string* error);
    // "{1..3}" expansions of a name or path, in order; the text itself when it has none.
    static std::vector<std::string> expandRanges(const std::string& text);

    // Faults of the file itself, one line each (empty when none).
    static std::vector<std::string> checkLayout(const LayoutData& data);
    // Every lookup and animation of the declaration that the file does not satisfy.
    static std::vector<std::string> checkExpectation(
        const LayoutData& data, const LayoutExpectation& expectation);

    // Whether kind is expected or registered (in the widget table) on top of it.
    static bool isKindOf(const std::string& kind, const std::string& expected);
    // The whole check of a resource folder: every layout file below it (".csb" and
    // ".ExportJson") parses, builds (the nodes are autoreleased) and has no fault, no two
    // share a name, and every declaration (".json") below declarationsFolder names one
    // of them and holds. Faults as "<file>: <fault>"; checkedFiles counts the layouts.
    static std::vector<std::string> checkFolders(const std::string& resourcesFolder,
        const std::string& declarationsFolder, size_t* checkedFiles = nullptr,
        size_t* checkedDeclarations = nullptr);

    // The lookups on parsed nodes, as NodeFinder does them on built ones.
    static const NodeData* find(
        const NodeData& root, const std::string& path, LayoutExpectation::Search search);
};

} // namespace engine
