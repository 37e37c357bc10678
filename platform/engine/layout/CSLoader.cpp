/*
 * Turns layout files into node trees and timelines. A file name is resolved to a full path, the
 * text is size-checked, read and parsed once into a shared LayoutData, and later calls reuse that
 * parse from a map keyed by the full path. Trees come from a recursive build that asks the widget
 * registry for each node and its properties. Loading reports its own failures to the console,
 * while createNodeFromData hands the reason back for its caller to report.
 */
#include "engine/layout/CSLoader.h"

#include "engine/base/Console.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutData.h"
#include "engine/layout/LayoutNodeKinds.h"
#include "engine/layout/LayoutParser.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/ui/WidgetRegistry.h"

#include <unordered_map>

namespace engine {

namespace {

// Main thread only, as every loader call.
std::unordered_map<std::string, std::shared_ptr<const LayoutData>>& parsedFiles()
{
    // Created on the first call and shared by the lookup, the insert and the purge below.
    static std::unordered_map<std::string, std::shared_ptr<const LayoutData>> files;
    return files;
}

std::string describe(const NodeData& data, const std::string& where)
{
    // Gives for example: root > children[1] (Button "OK"); a nameless node shows just its kind.
    return where + " (" + data.kind + (data.name.empty() ? "" : " \"" + data.name + "\"") + ")";
}

// Builds the node and its subtree; the returned node is autoreleased, so a failure half
// way leaves nothing behind once the frame's pool drains.
Node* build(
    const ui::WidgetRegistry& registry, const NodeData& data, const std::string& where, std::string* error)
{
    std::string reason;
    Node* node = registry.create(data.kind, &reason);
    if (!node) {
        if (error)
            *error = describe(data, where) + ": " + (reason.empty() ? "cannot be created" : reason);
        return nullptr;
    }
    // Properties go on before any child is attached, and the first one refused abandons the whole
    // tree.
    for (const auto& [property, value] : data.properties) {
        if (registry.setProperty(node, data.kind, property, value, &reason)
            != ui::WidgetRegistry::Result::OK) {
            if (error)
                *error = describe(data, where) + ": " + reason;
            return nullptr;
        }
    }
    // Each child is complete with its own subtree before it is added, in file order. The position
    // grows with the depth, so the second child of the first child is reported at root >
    // children[0] > children[1].
    for (size_t i = 0; i < data.children.size(); ++i) {
        Node* child
            = build(registry, data.children[i], where + " > children[" + std::to_string(i) + "]", error);
        if (!child)
            return nullptr;
        node->addChild(child);
    }
    return node;
}

} // namespace

std::shared_ptr<const LayoutData> CSLoader::loadLayout(const std::string& fileName)
{
    FileUtils* files = FileUtils::getInstance();
    // The resolved path is the cache key, so two names that lead to the same file share one parse.
    std::string path = files->fullPathForFilename(fileName);
    if (path.empty()) {
        log("CSLoader: cannot find layout \"%s\"", fileName.c_str());
        return nullptr;
    }
    auto cached = parsedFiles().find(path);
    if (cached != parsedFiles().end())
        return cached->second;
    // Measured before it is read: a huge file must not be taken into memory first.
    const long size = files->getFileSize(path);
    // A file of exactly the limit is still read.
    if (size > static_cast<long>(LayoutParser::kMaxFileBytes)) {
        log("CSLoader: layout \"%s\" is %ld bytes, over the limit of %zu; not read", fileName.c_str(), size,
            LayoutParser::kMaxFileBytes);
        return nullptr;
    }
    std::string text;
    if (!files->getContents(path, text)) {
        log("CSLoader: cannot read layout \"%s\"", fileName.c_str());
        return nullptr;
    }
    auto data = std::make_shared<LayoutData>();
    std::string error;
    if (!LayoutParser::parse(text, data.get(), &error)) {
        log("CSLoader: layout \"%s\" is malformed: %s", fileName.c_str(), error.c_str());
        return nullptr;
    }
    // Stored only after a successful parse, so a file that failed is looked up and read again on
    // the next call.
    parsedFiles()[path] = data;
    return data;
}

Node* CSLoader::createNodeFromData(const NodeData& data, std::string* error)
{
    ui::WidgetRegistry* registry = ui::WidgetRegistry::getInstance();
    // The layout kinds must be in the table before build asks for them.
    registerLayoutNodeKinds(*registry);
    return build(*registry, data, "root", error);
}

Node* CSLoader::createNode(const std::string& fileName)
{
    // Holding the shared pointer keeps the parsed nodes alive for the whole build.
    std::shared_ptr<const LayoutData> data = loadLayout(fileName);
    if (!data)
        return nullptr;
    std::string error;
    Node* root = createNodeFromData(data->root, &error);
    // A null from loadLayout has already been logged; a build failure has not.
    if (!root)
        log("CSLoader: layout \"%s\": %s", fileName.c_str(), error.c_str());
    return root;
}

Node* CSLoader::createNode(const std::string& fileName, ActionTimeline** timeline)
{
    // Cleared first, so the caller reads null after any failure.
    if (timeline)
        *timeline = nullptr;
    Node* root = createNode(fileName);
    if (root && timeline) {
        // Normally answered from the cache that createNode has just filled.
        std::shared_ptr<const LayoutData> data = loadLayout(fileName);
        if (data && data->hasTimeline)
            *timeline = ActionTimeline::create(data->timeline);
    }
    return root;
}

ActionTimeline* CSLoader::createTimeline(const std::string& fileName)
{
    std::shared_ptr<const LayoutData> data = loadLayout(fileName);
    if (!data)
        return nullptr;
    // Unlike the createNode overload, a missing timeline is logged here, since it was asked for by
    // itself.
    if (!data->hasTimeline) {
        log("CSLoader: layout \"%s\" has no timeline", fileName.c_str());
        return nullptr;
    }
    return ActionTimeline::create(data->timeline);
}

void CSLoader::purgeCache()
{
    // Data that a caller still holds through its shared pointer outlives this.
    parsedFiles().clear();
}

} // namespace engine
