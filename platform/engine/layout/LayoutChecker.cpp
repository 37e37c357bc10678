/*
 * Checks layout files and the declarations about them on parsed data, collecting faults as text
 * instead of stopping at the first. checkFolders drives it in two passes: it parses, checks and
 * trial-builds the layouts and keeps the parsed ones, then reads each declaration, matches it to a
 * kept layout and runs its lookups there. Kinds and properties are judged against the shared
 * widget registry, which is filled before use. Ranges in names are expanded while a declaration is
 * parsed, so the later checks see plain names.
 */
#include "engine/layout/LayoutChecker.h"

#include "engine/layout/CSLoader.h"
#include "engine/layout/LayoutData.h"
#include "engine/layout/LayoutNodeKinds.h"
#include "engine/layout/LayoutParser.h"
#include "engine/ui/WidgetRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <sstream>

namespace engine {

namespace {

// Bounds both the span of a single range and the total that several ranges in one text can
// multiply to.
constexpr size_t kMaxExpansions = 1000;

// Registers the layout kinds on each call, so a check gives the same answer whether or not a tree
// was built before it.
ui::WidgetRegistry& registry()
{
    ui::WidgetRegistry* table = ui::WidgetRegistry::getInstance();
    registerLayoutNodeKinds(*table);
    return *table;
}

// Preorder search that includes the root: a node, then its first child's whole subtree, then the
// next child. With A holding A1 and a sibling B, the order is root, A, A1, B. The result points
// into the given tree and is valid as long as that tree is.
const NodeData* depthFirst(const NodeData& root, const std::string& name)
{
    std::vector<const NodeData*> pending { &root };
    while (!pending.empty()) {
        const NodeData* node = pending.back();
        pending.pop_back();
        if (node->name == name)
            return node;
        // Pushed in reverse because the stack pops from the back; this makes the first child come
        // out first, so among duplicate names the earlier one wins.
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
            pending.push_back(&*it);
    }
    return nullptr;
}

// Compares a whole level before going deeper, the root being the first level. With A holding A1
// and a sibling B, the order is root, A, B, A1, so a shallow duplicate wins over a deeper one that
// comes earlier in the file.
const NodeData* breadthFirst(const NodeData& root, const std::string& name)
{
    std::vector<const NodeData*> level { &root }, next;
    while (!level.empty()) {
        for (const NodeData* node : level) {
            if (node->name == name)
                return node;
        }
        // After the swap below, this still holds the level before the current one.
        next.clear();
        for (const NodeData* node : level) {
            for (const NodeData& child : node->children)
                next.push_back(&child);
        }
        level.swap(next);
    }
    return nullptr;
}

const char* searchName(LayoutExpectation::Search search)
{
    switch (search) {
    case LayoutExpectation::Search::DEPTH_FIRST:
        return "depthFirst";
    case LayoutExpectation::Search::BREADTH_FIRST:
        return "breadthFirst";
    case LayoutExpectation::Search::CHILD:
        return "child";
    }
    // Reached only by a value outside the three enumerators.
    return "depthFirst";
}

// Accepts one string or an array of them and appends to out, which may already have gained items
// when an array fails part way. A lone string may be empty, which as a path makes find return the
// root; an empty string inside an array is refused.
bool readStrings(const rapidjson::Value& json, std::vector<std::string>* out)
{
    if (json.IsString()) {
        out->push_back(json.GetString());
        return true;
    }
    if (!json.IsArray())
        return false;
    for (const auto& item : json.GetArray()) {
        if (!item.IsString() || item.GetStringLength() == 0)
            return false;
        out->push_back(item.GetString());
    }
    return true;
}

// The result is false in both cases, so callers can set the reason and leave in one return
// statement.
bool fail(std::string* error, const std::string& what)
{
    if (error)
        *error = what;
    return false;
}

// Reads one entry of "lookups" and appends one Lookup for each expanded path, all with the same
// kind and search. For example, the paths "A_{0..1}" and "B" with kind "Button" give three
// lookups: A_0, A_1 and B. On failure nothing from this entry is appended.
bool parseLookup(const rapidjson::Value& json, size_t index, LayoutExpectation* out, std::string* error)
{
    std::string where = "lookups[" + std::to_string(index) + "]";
    if (!json.IsObject())
        return fail(error, where + ": must be an object");
    LayoutExpectation::Lookup lookup;
    std::vector<std::string> paths;
    for (const auto& member : json.GetObject()) {
        std::string key = member.name.GetString();
        if (key == "path" || key == "paths") {
            if (!readStrings(member.value, &paths))
                return fail(error, where + ": \"" + key + "\" must be a name path or a list of them");
        } else if (key == "kind") {
            if (!member.value.IsString())
                return fail(error, where + ": \"kind\" must be a string");
            lookup.kind = member.value.GetString();
            // Checked here so that a misspelt kind is reported as a fault of the declaration, not
            // as a mismatch of the layout.
            if (!registry().hasKind(lookup.kind))
                return fail(error, where + ": unknown kind '" + lookup.kind + "'");
        } else if (key == "search") {
            // A value that is not a string becomes empty, matches none of the names and ends in
            // the error below.
            std::string search = member.value.IsString() ? member.value.GetString() : "";
            if (search == "depthFirst")
                lookup.search = LayoutExpectation::Search::DEPTH_FIRST;
            else if (search == "breadthFirst")
                lookup.search = LayoutExpectation::Search::BREADTH_FIRST;
            else if (search == "child")
                lookup.search = LayoutExpectation::Search::CHILD;
            else
                return fail(error, where + ": \"search\" must be depthFirst, breadthFirst or child");
        } else if (key != "comment") {
            // "comment" is accepted and ignored; other names are refused, so a misspelt member
            // cannot silently drop a check.
            return fail(error, where + ": unknown member '" + key + "'");
        }
    }
    if (paths.empty())
        return fail(error, where + ": no \"path\"");
    // Expansion waits until all members are read, because "kind" or "search" may stand after the
    // paths in the JSON.
    for (const std::string& path : paths) {
        for (const std::string& expanded : LayoutChecker::expandRanges(path)) {
            lookup.path = expanded;
            out->lookups.push_back(lookup);
        }
    }
    return true;
}

// Walks the subtree and reports faults without stopping. It looks at property names and not at
// their values, which are first tried when the tree is built.
void checkNode(
    const NodeData& root, const NodeData& node, const std::string& where, std::vector<std::string>* faults)
{
    ui::WidgetRegistry& table = registry();
    std::string here = where + " (" + node.kind + (node.name.empty() ? "" : " \"" + node.name + "\"") + ")";
    // An unknown kind has no property list to compare with, so its properties are skipped; its
    // children are still checked.
    if (!table.hasKind(node.kind)) {
        faults->push_back(here + ": unknown kind '" + node.kind + "'");
    } else {
        for (const auto& property : node.properties) {
            if (!table.findProperty(node.kind, property.first))
                faults->push_back(here + ": " + node.kind + " has no property '" + property.first + "'");
        }
    }
    for (size_t i = 0; i < node.children.size(); ++i)
        checkNode(root, node.children[i], here + " > children[" + std::to_string(i) + "]", faults);
}

// Checks one timeline, either the file's own or that of a named animation, against the tree it
// animates.
void checkTracks(const NodeData& root, const TimelineData& timeline, const std::string& where,
    std::vector<std::string>* faults)
{
    for (const NodeTracks& tracks : timeline.nodes) {
        // An empty target means the root; other names are searched depth first from the root.
        const NodeData* node = tracks.target.empty() ? &root : depthFirst(root, tracks.target);
        if (!node) {
            faults->push_back(where + ": animates \"" + tracks.target + "\", which is not in the tree");
            continue;
        }
        // Kinds registered on top of Sprite pass as well.
        if (!tracks.track(TrackProperty::SPRITE_FRAME).empty()
            && !LayoutChecker::isKindOf(node->kind, "Sprite"))
            faults->push_back(where + ": \"" + tracks.target + "\" is of kind " + node->kind
                + " and cannot show a sprite frame track");
    }
}

bool readFile(const std::filesystem::path& path, std::string* out)
{
    // Binary mode keeps line endings as they are, so byte offsets in parse errors fit the file.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    *out = text.str();
    return true;
}

bool isLayoutFile(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    // The comparison is case sensitive.
    return extension == ".csb" || extension == ".ExportJson";
}

// Files below a folder with a wanted extension, relative and sorted (a missing folder has none).
std::vector<std::string> listFiles(const std::string& folder, bool (*wanted)(const std::filesystem::path&))
{
    std::vector<std::string> files;
    // The error_code overloads report filesystem trouble here instead of throwing.
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return files;
    // Stepping with increment(error) keeps a failure from throwing; the walk then ends with what
    // was found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // generic_string writes forward slashes on each platform, which the match by path ending
        // in checkFolders relies on.
        if (it->is_regular_file(error) && wanted(it->path()))
            files.push_back(std::filesystem::relative(it->path(), folder, error).generic_string());
    }
    // Directory order is unspecified; sorting makes the fault list the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::vector<std::string> LayoutChecker::checkFolders(const std::string& resourcesFolder,
    const std::string& declarationsFolder, size_t* checkedFiles, size_t* checkedDeclarations)
{
    std::vector<std::string> faults;
    std::map<std::string, LayoutData> layouts; // by path below the resources
    std::map<std::string, std::string> byName; // file name -> path, for duplicates
    for (const std::string& relative : listFiles(resourcesFolder, isLayoutFile)) {
        std::filesystem::path full = std::filesystem::path(resourcesFolder) / relative;
        std::string name = full.filename().string();
        // emplace keeps the first path for a name, so later duplicates are reported against that
        // one. They are still parsed and checked like the others.
        auto taken = byName.emplace(name, relative);
        if (!taken.second)
            faults.push_back(relative + ": shares its name with " + taken.first->second
                + " (the search paths would pick one of them)");
        std::string text, error;
        LayoutData data;
        if (!readFile(full, &text)) {
            faults.push_back(relative + ": cannot be read");
            continue;
        }
        if (!LayoutParser::parse(text, &data, &error)) {
            faults.push_back(relative + ": " + error);
            // A file that does not parse is left out of layouts, so a declaration that names it
            // gets its own fault in the second pass.
            continue;
        }
        std::vector<std::string> own = checkLayout(data);
        for (const std::string& fault : own)
            faults.push_back(relative + ": " + fault);
        // The trial build runs only when the static check found nothing, which avoids reporting
        // one fault twice. It catches what the data alone does not show, such as a property value
        // the registry refuses.
        if (own.empty() && !CSLoader::createNodeFromData(data.root, &error))
            faults.push_back(relative + ": does not build: " + error);
        // Moved last, since the checks and the build above still read data.
        layouts.emplace(relative, std::move(data));
    }
    // Counts the files that parsed, including those with other faults.
    if (checkedFiles)
        *checkedFiles = layouts.size();

    auto isDeclaration = [](const std::filesystem::path& path) { return path.extension() == ".json"; };
    std::vector<std::string> declarations = listFiles(declarationsFolder, isDeclaration);
    if (checkedDeclarations)
        *checkedDeclarations = declarations.size();
    for (const std::string& relative : declarations) {
        std::string text, error;
        LayoutExpectation expectation;
        // When reading fails, the parse is skipped and error stays empty, which is how the message
        // below tells the two cases apart.
        if (!readFile(std::filesystem::path(declarationsFolder) / relative, &text)
            || !parseExpectation(text, &expectation, &error)) {
            faults.push_back(relative + ": " + (error.empty() ? "cannot be read" : error));
            continue;
        }
        // The code names a file as the search paths find it: by its name, or by a path
        // that ends the file's path below the resources.
        std::vector<const std::pair<const std::string, LayoutData>*> matches;
        // An ending counts only after a slash. "Menu.csb" (8 characters) matches "a/Menu.csb"
        // (10), where index 10 - 8 - 1 = 1 is the slash, but not "GameMenu.csb" (12), where index
        // 3 is an "e". The size test comes first so that this index cannot fall below zero.
        for (const auto& entry : layouts) {
            const std::string& path = entry.first;
            if (path == expectation.layout
                || (path.size() > expectation.layout.size()
                    && path.compare(
                           path.size() - expectation.layout.size(), std::string::npos, expectation.layout)
                        == 0
                    && path[path.size() - expectation.layout.size() - 1] == '/'))
                matches.push_back(&entry);
        }
        if (matches.empty()) {
            faults.push_back(
                relative + ": no layout file \"" + expectation.layout + "\" (or it does not parse)");
            continue;
        }
        // The map is ordered by path, so with several matches the first in that order is checked.
        for (const std::string& fault : checkExpectation(matches.front()->second, expectation))
            faults.push_back(relative + ": " + matches.front()->first + ": " + fault);
    }
    return faults;
}

// Expands the first range and recurses on the text behind it, so the rightmost range varies
// fastest: "A{0..1}B{0..1}" gives A0B0, A0B1, A1B0, A1B1. Text whose first brace group is not a
// usable range is returned whole, as a single literal name.
std::vector<std::string> LayoutChecker::expandRanges(const std::string& text)
{
    // Each search starts where the one before it ended, and a miss is passed on as npos, so one
    // test of close covers all three. In "BUTTON_{0..8}" they are 7, 9 and 12, which leaves "0"
    // and "8" as the bounds.
    size_t open = text.find('{');
    size_t dots = open == std::string::npos ? open : text.find("..", open);
    size_t close = dots == std::string::npos ? dots : text.find('}', dots);
    if (close == std::string::npos)
        return { text };
    std::string first = text.substr(open + 1, dots - open - 1);
    std::string last = text.substr(dots + 2, close - dots - 2);
    char* end = nullptr;
    long from = std::strtol(first.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so reaching the terminator means the
    // whole bound was a number. An empty bound would also end at the terminator, hence the
    // separate test.
    bool fromOk = !first.empty() && *end == '\0';
    long to = std::strtol(last.c_str(), &end, 10);
    bool toOk = !last.empty() && *end == '\0';
    // The span is one less than the count: "{0..999}" has span 999 and gives 1000 names, while
    // "{0..1000}" stays literal. The order test runs first, so the cast sees no negative span.
    if (!fromOk || !toOk || to < from || static_cast<size_t>(to - from) >= kMaxExpansions)
        return { text };
    std::vector<std::string> out;
    for (long n = from; n <= to; ++n) {
        for (const std::string& rest : expandRanges(text.substr(close + 1))) {
            out.push_back(text.substr(0, open) + std::to_string(n) + rest);
            // Stops the product of several ranges: "{0..99}{0..99}" ends after 1000 names, when
            // the first number has reached 9.
            if (out.size() >= kMaxExpansions)
                return out;
        }
    }
    return out;
}

// Fills a local expectation and moves it to out at the end, so a declaration that fails leaves out
// unchanged.
bool LayoutChecker::parseExpectation(const std::string& text, LayoutExpectation* out, std::string* error)
{
    rapidjson::Document document;
    // Iterative parsing keeps deeply nested input from using up the call stack; the other flag
    // allows comments in the JSON.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseCommentsFlag>(text.data(), text.size());
    if (document.HasParseError())
        return fail(error,
            std::string("JSON error at byte ") + std::to_string(document.GetErrorOffset()) + ": "
                + rapidjson::GetParseError_En(document.GetParseError()));
    if (!document.IsObject())
        return fail(error, "a declaration must be one JSON object");
    LayoutExpectation expectation;
    for (const auto& member : document.GetObject()) {
        std::string key = member.name.GetString();
        if (key == "layout") {
            if (!member.value.IsString() || member.value.GetStringLength() == 0)
                return fail(error, "\"layout\" must be a file name");
            expectation.layout = member.value.GetString();
        } else if (key == "timeline") {
            if (!member.value.IsBool())
                return fail(error, "\"timeline\" must be true or false");
            // The default of -1 stays when the member is absent, and then neither timeline check
            // applies.
            expectation.timeline = member.value.GetBool() ? 1 : 0;
        } else if (key == "animations") {
            std::vector<std::string> names;
            if (!readStrings(member.value, &names))
                return fail(error, "\"animations\" must be a list of names");
            for (const std::string& name : names) {
                for (const std::string& expanded : expandRanges(name))
                    expectation.animations.push_back(expanded);
            }
        } else if (key == "lookups") {
            if (!member.value.IsArray())
                return fail(error, "\"lookups\" must be an array");
            for (rapidjson::SizeType i = 0; i < member.value.Size(); ++i) {
                // parseLookup has already set the reason.
                if (!parseLookup(member.value[i], i, &expectation, error))
                    return false;
            }
        } else if (key != "comment") {
            return fail(error, "unknown member '" + key + "'");
        }
    }
    // Tested after the loop because members may come in any order.
    if (expectation.layout.empty())
        return fail(error, "no \"layout\"");
    *out = std::move(expectation);
    return true;
}

// Checks the nodes first, then the file's own timeline if it has one, then each named animation,
// with the fault text saying which of them it concerns.
std::vector<std::string> LayoutChecker::checkLayout(const LayoutData& data)
{
    std::vector<std::string> faults;
    checkNode(data.root, data.root, "root", &faults);
    if (data.hasTimeline)
        checkTracks(data.root, data.timeline, "timeline", &faults);
    for (const AnimationData& animation : data.animations)
        checkTracks(data.root, animation.timeline, "animation \"" + animation.name + "\"", &faults);
    return faults;
}

// Runs on parsed data alone and goes through the whole declaration, so one call reports all
// mismatches.
std::vector<std::string> LayoutChecker::checkExpectation(
    const LayoutData& data, const LayoutExpectation& expectation)
{
    std::vector<std::string> faults;
    // An undeclared timeline (-1) passes both tests, whatever the file holds.
    if (expectation.timeline == 1 && !data.hasTimeline)
        faults.push_back("the code plays its timeline, but it has none");
    if (expectation.timeline == 0 && data.hasTimeline)
        faults.push_back("it has a timeline that the code never plays");
    for (const std::string& name : expectation.animations) {
        if (!data.findAnimation(name))
            faults.push_back("no animation \"" + name + "\"");
    }
    for (const LayoutExpectation::Lookup& lookup : expectation.lookups) {
        const NodeData* node = find(data.root, lookup.path, lookup.search);
        std::string what = std::string("\"") + lookup.path + "\" (" + searchName(lookup.search) + ")";
        // A missing node and a node of the wrong kind are separate faults; the kind is compared
        // only once a node is found.
        if (!node)
            faults.push_back(what + " is not found");
        else if (!isKindOf(node->kind, lookup.kind))
            faults.push_back(what + " is of kind " + node->kind + ", the code wants " + lookup.kind);
    }
    return faults;
}

// Climbs from kind through the base kinds in the widget table until it meets expected. It ends
// with false at a kind that has no base or is not in the table.
bool LayoutChecker::isKindOf(const std::string& kind, const std::string& expected)
{
    ui::WidgetRegistry& table = registry();
    std::string current = kind;
    // The chain is short; the bound only guards against a loop in the table.
    for (int guard = 0; guard < 64 && !current.empty(); ++guard) {
        // Compared before the table is asked, so a kind matches itself even when it is not
        // registered.
        if (current == expected)
            return true;
        const ui::WidgetRegistry::Kind* entry = table.findKind(current);
        if (!entry)
            return false;
        current = entry->baseKind;
    }
    return false;
}

// Takes the path one name at a time, each search starting from the node the previous one found.
// For "A/B" the first pass reads A and sets begin to 2, the second reads B and sets it to 4, past
// the size of 3, which ends the loop. A name that is not found makes node null and ends it early.
const NodeData* LayoutChecker::find(
    const NodeData& root, const std::string& path, LayoutExpectation::Search search)
{
    const NodeData* node = &root;
    size_t begin = 0;
    while (node && begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        std::string name = path.substr(begin, end - begin);
        // Moved on before the empty-name test, or its continue would read the same spot forever.
        begin = end + 1;
        // Leading, trailing and doubled slashes are skipped, and an empty path gives the root
        // itself.
        if (name.empty())
            continue;
        switch (search) {
        case LayoutExpectation::Search::DEPTH_FIRST:
            node = depthFirst(*node, name);
            break;
        case LayoutExpectation::Search::BREADTH_FIRST:
            node = breadthFirst(*node, name);
            break;
        case LayoutExpectation::Search::CHILD: {
            const NodeData* parent = node;
            // Cleared first, so that a name no child has leaves null. Unlike the other two
            // searches, this one does not consider the starting node.
            node = nullptr;
            for (const NodeData& child : parent->children) {
                if (child.name == name) {
                    node = &child;
                    break;
                }
            }
            break;
        }
        }
    }
    return node;
}

} // namespace engine
