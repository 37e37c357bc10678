// The host's lookup of a script step's node by path, run in this process, headless, on a
// scene of its own: a hidden node and all below it are passed over, as a person's eyes pass
// over them, and a first node by a name that leads nowhere gives way to the next by it.
#include "DesktopHost.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "kit/TempFolder.h"
#include "kit/TestKit.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

// The buttons the taps reached, in order.
std::string g_tapped;

ui::Button* avatar(const std::string& owner, const Vec2& at)
{
    ui::Button* button = ui::Button::create();
    button->setName("avatar");
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(Size(200, 100));
    button->setPosition(at);
    button->addTouchEventListener([owner](Ref*, ui::Widget::TouchEventType type) {
        if (type == ui::Widget::TouchEventType::ENDED)
            g_tapped += owner + ";";
    });
    return button;
}

// A list as the friend list builds it: a header cell first, whose row part (with its avatar)
// is hidden, then a friend's cell; below them two cards of one name, the first without an
// avatar; and a hidden banner whose title is visible in it.
class ListApplication : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        Director* director = Director::getInstance();
        if (!director->getOpenGLView())
            director->setOpenGLView(GLView::createWithRect("Lookup", Rect(0, 0, 360, 640), 1));
        director->setAnimationInterval(1.0 / 60);
        director->getOpenGLView()->setDesignResolutionSize(720, 1280, ResolutionPolicy::EXACT_FIT);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(20, 40, 60, 255)), -1);
        Node* list = Node::create();
        list->setName("list");
        scene->addChild(list);
        for (const char* cellName : { "header", "friend" }) {
            Node* cell = Node::create();
            cell->setName("cell");
            Node* row = Node::create();
            row->setName("row_bg");
            row->setVisible(std::string(cellName) == "friend");
            row->addChild(avatar(cellName, Vec2(360, std::string(cellName) == "friend" ? 900 : 1000)));
            cell->addChild(row);
            list->addChild(cell);
        }
        for (const char* cardName : { "plain", "with_avatar" }) {
            Node* card = Node::create();
            card->setName("card");
            if (std::string(cardName) == "with_avatar")
                card->addChild(avatar(cardName, Vec2(360, 300)));
            scene->addChild(card);
        }
        Node* banner = Node::create();
        banner->setName("banner");
        banner->setVisible(false);
        banner->addChild(avatar("banner", Vec2(360, 600)));
        scene->addChild(banner);
        director->runWithScene(scene);
        return true;
    }

    void applicationDidEnterBackground() override { }
    void applicationWillEnterForeground() override { }
};

// One host run a test: the engine's director ends with it, and the kit starts it afresh for
// the next test and puts back what the run changed.
class DesktopHostLookup : public ::testing::Test {
protected:
    int run(const std::string& script)
    {
        g_tapped.clear();
        const std::string file = folder.file("script.txt");
        std::ofstream(file, std::ios::binary) << script;
        desktop::HostOptions options;
        options.headless = true;
        options.script = file;
        options.writable = folder.file("writable");
        desktop::Host host([] { return new ListApplication(); });
        ::testing::internal::CaptureStderr();
        const int exitCode = host.run(options);
        errors = ::testing::internal::GetCapturedStderr();
        return exitCode;
    }

    testkit::TestKit kit;
    testkit::TempFolder folder { "qv-host-lookup" };
    std::string errors;
};

TEST_F(DesktopHostLookup, AStepsNodeIsTheFirstShownOneByItsPath)
{
    // The header's avatar comes first in the tree, hidden with its row; the first card has
    // no avatar, so the second card's is the path's.
    EXPECT_EQ(run("frames 2\nwaitready avatar 2\ntap avatar\nwaitfor list/row_bg/avatar 2\n"
                  "tap list/cell/avatar\ntap card/avatar\nframes 1\n"),
        0)
        << errors;
    EXPECT_EQ(g_tapped, "friend;friend;with_avatar;");
}

TEST_F(DesktopHostLookup, AHiddenNodeIsNoStepsNode)
{
    // The banner's avatar is visible itself, in the hidden banner.
    EXPECT_EQ(run("frames 2\ntap banner/avatar\n"), 3);
    EXPECT_NE(errors.find("script line 2: no node \"banner/avatar\" in the running scene"), std::string::npos)
        << errors;
    EXPECT_EQ(g_tapped, "");
}

TEST_F(DesktopHostLookup, AHiddenNodeIsGoneAndNotYetCome)
{
    EXPECT_EQ(run("frames 2\nwaitgone banner/avatar 0.2\nwaitfor banner 0.2\n"), 3);
    EXPECT_NE(errors.find("script line 3: no node \"banner\" came within 0.2 s"), std::string::npos)
        << errors;
}

// A host runs once per test (its run ends the director).
TEST_F(DesktopHostLookup, SeveralNodesGoneTogetherEndTheWait)
{
    EXPECT_EQ(run("frames 2\nwaitgone banner/avatar no_such_node 0.2\n"), 0) << errors;
}

TEST_F(DesktopHostLookup, OneOfSeveralNodesShownKeepsTheWaitGoingAndIsNamed)
{
    EXPECT_EQ(run("frames 2\nwaitgone banner/avatar card/avatar no_such_node 0.2\n"), 3);
    EXPECT_NE(errors.find("script line 2: \"card/avatar\" was still shown"), std::string::npos) << errors;
}

} // namespace
