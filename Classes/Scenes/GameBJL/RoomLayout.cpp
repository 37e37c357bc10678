/*
 * Hangs a layout's root widget under a node and looks up widgets below it by name.
 */
#include "Scenes/GameBJL/RoomLayout.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"

namespace bjlroom {

void attachLayout(engine::Node* parent, SmartWidget& root, const char* layout)
{
    // The cast gives null for a missing node and for a root of another type; either way root is
    // left untouched.
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(engine::CSLoader::createNode(layout))) {
        root = widget;
        parent->addChild(widget);
    }
}

SmartWidget findWidget(SmartWidget& root, const char* layout, const std::string& name)
{
    engine::ui::Widget* found = root ? root.seekWidget(name) : nullptr;
    if (!found)
        engine::log("%s中找不到UI元素%s!!!", layout, name.c_str());
    SmartWidget handle;
    handle.weekAssign(found);
    return handle;
}

} // namespace bjlroom
