/*
 * Builds a widget tree from an animation file through CSLoader's parse and build steps, then hands
 * the file's animations to ActionManagerEx.
 */
#include "engine/layout/GUIReader.h"

#include "engine/base/Console.h"
#include "engine/layout/ActionManagerEx.h"
#include "engine/layout/CSLoader.h"
#include "engine/layout/LayoutData.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

GUIReader* s_reader = nullptr;

} // namespace

GUIReader* GUIReader::getInstance()
{
    if (!s_reader)
        s_reader = new GUIReader();
    return s_reader;
}

void GUIReader::destroyInstance()
{
    delete s_reader;
    // Reset so that the next getInstance makes a new reader instead of returning the deleted one.
    s_reader = nullptr;
}

ui::Widget* GUIReader::widgetFromJsonFile(const std::string& fileName)
{
    auto data = CSLoader::loadLayout(fileName);
    // loadLayout has already logged why.
    if (!data)
        return nullptr;
    std::string error;
    Node* root = CSLoader::createNodeFromData(data->root, &error);
    if (!root) {
        log("GUIReader: \"%s\": %s", fileName.c_str(), error.c_str());
        return nullptr;
    }
    auto* widget = dynamic_cast<ui::Widget*>(root);
    if (!widget) {
        log("GUIReader: the root of \"%s\" is a %s, not a widget", fileName.c_str(), data->root.kind.c_str());
        return nullptr;
    }
    // Comes last, so a tree that failed to build or has a non-widget root registers nothing.
    ActionManagerEx::getInstance()->registerAnimations(fileName, *data);
    return widget;
}

} // namespace engine
