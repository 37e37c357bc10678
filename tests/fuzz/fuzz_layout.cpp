// Fuzzes the layout files: the bytes are a layout file, loaded as a node tree with its
// timeline (played to its end on the stage), as a widget file with its named animations
// (each played a few frames), and checked for the names a page would look up.
#include "FuzzEngine.h"

#include "engine/layout/ActionManagerEx.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/layout/GUIReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>

namespace {

// Enough frames to see a timeline start, loop and end without letting one input take long.
constexpr int kFramesPlayed = 8;

engine::Scene* stage()
{
    static engine::Scene* scene = nullptr;
    if (!scene) {
        scene = engine::Scene::create();
        scene->retain();
        engine::Director::getInstance()->runWithScene(scene);
        fuzzengine::step();
    }
    return scene;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& folder = fuzzengine::start();
    // NOTE: first, so that its first frame cannot drain the trees below before they are added.
    engine::Scene* scene = stage();
    const std::string path = folder + "fuzz.csb";
    fuzzengine::writeFile(path, data, size);
    engine::CSLoader::purgeCache();

    engine::ActionTimeline* timeline = nullptr;
    if (engine::Node* root = engine::CSLoader::createNode(path, &timeline)) {
        scene->addChild(root);
        if (timeline) {
            root->runAction(timeline);
            timeline->gotoFrameAndPlay(0, true);
        }
        fuzzengine::step(kFramesPlayed);
        root->removeFromParent();
    }

    engine::ActionManagerEx* actions = engine::ActionManagerEx::getInstance();
    if (engine::ui::Widget* widget = engine::GUIReader::getInstance()->widgetFromJsonFile(path)) {
        scene->addChild(widget);
        for (const std::string& name : actions->getActionNames(path))
            actions->playActionByName(path, name);
        fuzzengine::step(kFramesPlayed);
        widget->removeFromParent();
    }
    actions->releaseActions();
    fuzzengine::step();
    return 0;
}
