#include "kit/TestKit.h"

#include "engine/base/Clock.h"
#include "engine/base/Diagnostics.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using engine::Node;
using engine::Vec2;
using engine::testkit::TestKit;

namespace {

// A node with a text, as labels and buttons will have.
class Caption : public Node {
public:
    ENGINE_CREATE_FUNC(Caption)
    std::string describeText() const override { return "OK"; }
};

Node* named(const std::string& name, const Vec2& position, const engine::Size& size)
{
    Node* node = Node::create();
    node->setName(name);
    node->setPosition(position);
    node->setContentSize(size);
    return node;
}

} // namespace

TEST(TestKit, FindsNodesByPathAndDumpsTheVisibleTree)
{
    TestKit kit;
    kit.runScene();
    Node* page = named("page", Vec2(0, 0), engine::Size(720, 1280));
    Node* unnamed = Node::create();
    Node* panel = named("panel", Vec2(100, 200), engine::Size(400, 300));
    Caption* ok = Caption::create();
    ok->setName("btn_ok");
    ok->setAnchorPoint(Vec2(0.5f, 0.5f));
    ok->setPosition(200, 50);
    ok->setContentSize(engine::Size(120, 60));
    Node* hidden = named("hidden", Vec2(1, 2), engine::Size(3, 4));
    hidden->setVisible(false);
    hidden->addChild(named("inside_hidden", Vec2(), engine::Size()));
    kit.scene()->addChild(page);
    page->addChild(unnamed);
    unnamed->addChild(panel, 2);
    panel->addChild(ok);
    page->addChild(hidden);

    EXPECT_EQ(kit.find("page/panel/btn_ok"), ok);
    EXPECT_EQ(kit.find("page/btn_ok"), ok); // levels in between need not be named
    EXPECT_EQ(kit.find("page/nothing"), nullptr);
    EXPECT_EQ(kit.find(""), kit.scene());
    EXPECT_EQ(kit.find(panel, "btn_ok"), ok);
    // The middle of the button's content in world space: panel (100,200) + (200,50).
    EXPECT_EQ(TestKit::centreOf(ok), Vec2(300, 250));
    EXPECT_FALSE(TestKit::isShown(kit.find("page/inside_hidden")));

    EXPECT_EQ(kit.dumpTree(),
        "Scene \"\" pos=(0,0) size=(720,1280)\n"
        "  Node \"page\" pos=(0,0) size=(720,1280)\n"
        "    Node \"\" pos=(0,0) size=(0,0)\n"
        "      Node \"panel\" pos=(100,200) size=(400,300) z=2\n"
        "        Caption \"btn_ok\" pos=(200,50) size=(120,60) text=\"OK\"\n");
    const std::string all = kit.dumpTree(TestKit::Dump::ALL);
    EXPECT_NE(all.find("Node \"hidden\" pos=(1,2) size=(3,4) hidden\n      Node \"inside_hidden\""),
        std::string::npos);
}

TEST(TestKit, TouchingWhatAPersonCannotSeeFailsTheTest)
{
    TestKit kit;
    kit.runScene();
    Node* hidden = named("ghost", Vec2(0, 0), engine::Size(100, 100));
    hidden->setVisible(false);
    kit.scene()->addChild(hidden);
    int touched = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++touched > 0; };
    kit.dispatcher()->addEventListenerWithSceneGraphPriority(listener, hidden);

    EXPECT_NONFATAL_FAILURE(kit.tap("ghost"), "is not visible");
    EXPECT_NONFATAL_FAILURE(kit.tap("page/none"), "no node \"page/none\"");
    EXPECT_EQ(touched, 0);
    hidden->setVisible(true);
    EXPECT_TRUE(kit.tap("ghost"));
    EXPECT_EQ(touched, 1);
}

TEST(TestKit, StepsWholeFramesOnTheManualClock)
{
    TestKit kit;
    kit.runScene();
    const auto frames = kit.director()->getTotalFrames();
    const double start = engine::Clock::getInstance()->frameSeconds();
    kit.stepSeconds(0.2);
    EXPECT_EQ(kit.director()->getTotalFrames() - frames, 12u);
    kit.stepSeconds(1.0);
    EXPECT_EQ(kit.director()->getTotalFrames() - frames, 72u);
    EXPECT_NEAR(engine::Clock::getInstance()->frameSeconds() - start, 1.2, 1e-9);
    EXPECT_EQ(kit.director()->getWinSize().width, 720);
    EXPECT_EQ(kit.director()->getWinSize().height, 1280);
}

TEST(TestKit, RunSceneReplacesTheRunningScene)
{
    TestKit kit;
    engine::Scene* first = kit.runScene();
    engine::Scene* second = engine::Scene::create();
    EXPECT_EQ(kit.runScene(second), second);
    EXPECT_NE(kit.scene(), first);
    EXPECT_TRUE(second->isRunning());
}

TEST(TestKit, EachKitHasItsOwnWritableFolderAndConsole)
{
    std::string firstFolder;
    {
        TestKit kit;
        firstFolder = kit.writablePath();
        engine::UserDefault::getInstance()->setBoolForKey("autoLogin", true);
        EXPECT_TRUE(std::filesystem::exists(firstFolder + engine::UserDefault::fileName()));
        engine::log("a line for the test");
        engine::MessageBox("box", "title");
        EXPECT_TRUE(kit.console().contains("a line for the test"));
    }
    EXPECT_FALSE(std::filesystem::exists(firstFolder));
    TestKit kit;
    EXPECT_NE(kit.writablePath(), firstFolder);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("autoLogin"));
    EXPECT_TRUE(engine::recordedMessageBoxes().empty());
    EXPECT_FALSE(kit.console().contains("a line for the test"));
}
