// The layout editor's animation file: its widget tree and named animations registered
// when read, animations bound to widgets and played with a completion call, clones under
// new names, key frames read by index, and paths refitted between two points.
#include "engine/layout/ActionManagerEx.h"
#include "engine/layout/ActionObject.h"
#include "engine/layout/CSLoader.h"
#include "engine/layout/GUIReader.h"
#include "engine/layout/NodeFinder.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Serves both as the name of the file to read and as the key under which the manager keeps that
// file's animations.
constexpr const char* kFile = "Animation.ExportJson";

// Every test starts with the file freshly read and its animations registered. Names cloned in one
// test must not be met by the next, which is what the teardown takes care of.
class ActionObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        // The search path and the picture entry are in place before the layout is read further
        // down.
        FileUtils::getInstance()->addSearchPath(QV_LAYOUT_TEST_DATA, true);
        PictureEntry star;
        star.width = star.height = 32;
        PictureManifest::getInstance()->addPicture("test/star.png", star);
        animationRoot = GUIReader::getInstance()->widgetFromJsonFile(kFile);
        ASSERT_NE(animationRoot, nullptr);
        animationRoot->retain(); // held aside, never shown, as the table layer holds it
        manager = ActionManagerEx::getInstance();
    }

    // Runs even when an assertion in SetUp has failed, hence the check for a missing root.
    // Destroying the manager drops its registered clones, and purging the cache makes the next
    // test read the layout again.
    void TearDown() override
    {
        ActionManagerEx::destroyInstance();
        if (animationRoot)
            animationRoot->release();
        CSLoader::purgeCache();
    }

    // Looks for the text within single lines, so a test may give just the telling part of a
    // message. Text that runs over two lines would not be found.
    bool consoleHas(const std::string& text)
    {
        for (const std::string& line : kit.console().lines()) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    // Hands the widget back in its own type, so it can be created, put on the scene and kept in
    // one expression.
    template <class T> T* onStage(T* widget)
    {
        kit.scene()->addChild(widget);
        return widget;
    }

    testkit::TestKit kit;
    ui::Widget* animationRoot = nullptr;
    ActionManagerEx* manager = nullptr;
};

TEST_F(ActionObjectTest, ReadingTheFileRegistersItsAnimationsAndGivesItsTree)
{
    EXPECT_EQ(animationRoot->getName(), "animRoot");
    EXPECT_NE(NodeFinder::child(animationRoot, "card"), nullptr);
    EXPECT_TRUE(manager->hasAnimations(kFile));
    // The list is compared in order as well, so the names must come back in the same sequence each
    // time.
    EXPECT_EQ(manager->getActionNames(kFile),
        (std::vector<std::string> { "tips", "poker_fly_0", "chip_fly", "spin" }));
}

TEST_F(ActionObjectTest, AnAnimationBoundToAWidgetPlaysAndCompletesOnce)
{
    ui::Text* text = onStage(ui::Text::create());
    text->setVisible(true);
    // Widgets in the braces are bound by position: the first one goes to action node 0.
    ActionObject* tips = manager->getActionByName(kFile, "tips", { text });
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->getBoundWidget(0), text);
    int completions = 0;
    ASSERT_TRUE(tips->play([&] {
        ++completions;
        text->setVisible(false);
    }));
    EXPECT_TRUE(tips->isPlaying());
    // Half of the animation's 30 steps. The text is on its way at y 30 and the completion must not
    // have been called yet.
    kit.step(15);
    EXPECT_NEAR(text->getPositionY(), 30, 1e-3);
    EXPECT_EQ(completions, 0);
    kit.step(15);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(text->getOpacity(), 0);
    // The animation only brings the opacity to 0. Hiding the text is the work of the completion
    // call.
    EXPECT_FALSE(text->isVisible());
    EXPECT_FALSE(tips->isPlaying());
    EXPECT_EQ(tips->getBoundWidget(0), nullptr) << "a finished play lets go of its widgets";
    // Running on for another full length shows that the completion is not called a second time.
    kit.step(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(ActionObjectTest, KeyFramesAreReadByIndexToPlaceAWidgetWithoutPlaying)
{
    ui::ImageView* card = onStage(ui::ImageView::create());
    ActionObject* fly = manager->getActionByName(kFile, "poker_fly_0", { card });
    ASSERT_NE(fly, nullptr);
    ActionNode* node = fly->getActionNode(0);
    ASSERT_NE(node, nullptr);
    // This animation moves a single widget, so index 1 is already past the end and gives null.
    EXPECT_EQ(fly->getActionNode(1), nullptr);
    int n = node->getMoveFrameCount();
    ASSERT_EQ(n, 3);
    Vec2 position, scale;
    float rotation = 0;
    // The index counts key frames from zero and is not a frame number: with three of them, the
    // last is n - 1 = 2. Position, rotation and scale are each read from their own track.
    ASSERT_TRUE(node->getMovePosition(n - 1, &position));
    ASSERT_TRUE(node->getRotation(n - 1, &rotation));
    ASSERT_TRUE(node->getScale(n - 1, &scale));
    EXPECT_EQ(position, Vec2(200, 300));
    EXPECT_FLOAT_EQ(rotation, 90);
    EXPECT_EQ(scale, Vec2(0.5f, 0.6f));

    // Cleared so that the line found below can only come from the failed read.
    kit.console().clear();
    // Index 3 is one past the last of three. The failed read leaves position at (200, 300), and
    // the comparison after the play relies on that value.
    EXPECT_FALSE(node->getMovePosition(n, &position));
    EXPECT_EQ(position, Vec2(200, 300)) << "the output is left alone";
    EXPECT_TRUE(consoleHas("ActionNode: \"card\" has no position key frame 3 (it has 3)"));

    // Played, the widget ends exactly where the last key frames put it.
    ASSERT_TRUE(fly->play());
    kit.step(20);
    EXPECT_EQ(card->getPosition(), position);
    EXPECT_FLOAT_EQ(card->getRotation(), 90);
    EXPECT_FLOAT_EQ(card->getScaleY(), 0.6f);
}

TEST_F(ActionObjectTest, AClonePlaysItsRefittedPathAndLeavesTheOriginal)
{
    ui::ImageView* chip = onStage(ui::ImageView::create());
    // The clone gets its own name and key frames. The chip is bound to its first node, and the
    // root is there for names to be looked up below it.
    ActionObject* clone
        = manager->cloneActionByName(kFile, "chip_fly", "chip_fly_clone_0", { chip }, animationRoot);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getName(), "chip_fly_clone_0");
    EXPECT_EQ(manager->getActionByName(kFile, "chip_fly_clone_0"), clone) << "registered under its new name";

    kit.console().clear();
    // A name already in use is refused with null and a line, and the first clone stays registered.
    EXPECT_EQ(manager->cloneActionByName(kFile, "chip_fly", "chip_fly_clone_0", { chip }), nullptr);
    EXPECT_TRUE(consoleHas("already has an animation \"chip_fly_clone_0\""));

    // The path (0,0) (50,100) (100,0) fitted from (10,10) to (10,210): turned a quarter
    // to the left and doubled, so the top of the arc lies at (-190, 110).
    ASSERT_TRUE(clone->getActionNode(0)->refitMoveFrames({ 10, 10 }, { 10, 210 }));
    int completions = 0;
    ASSERT_TRUE(clone->play([&] { ++completions; }));
    // Ten steps reach the middle key frame. Its offset (50, 100) is doubled to (100, 200), turned
    // left to (-200, 100) and moved by (10, 10), which gives (-190, 110).
    kit.step(10);
    EXPECT_NEAR(chip->getPositionX(), -190, 1e-3);
    EXPECT_NEAR(chip->getPositionY(), 110, 1e-3);
    kit.step(10);
    EXPECT_EQ(chip->getPosition(), Vec2(10, 210));
    EXPECT_EQ(completions, 1);

    Vec2 end;
    // Read from the animation the clone was made from: its path still ends at (100, 0), so
    // refitting the clone did not write into shared key frames.
    ASSERT_TRUE(manager->getActionByName(kFile, "chip_fly")->getActionNode(0)->getMovePosition(2, &end));
    EXPECT_EQ(end, Vec2(100, 0));
}

TEST_F(ActionObjectTest, ARemovedCloneLeavesTheRegistryEvenFromItsOwnCompletion)
{
    ui::ImageView* chip = onStage(ui::ImageView::create());
    // Kept to show later that removing both copies brings the list back exactly, order included.
    const std::vector<std::string> before = manager->getActionNames(kFile);
    ActionObject* first = manager->cloneActionByName(kFile, "chip_fly", "copy_1", { chip }, animationRoot);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(manager->cloneActionByName(kFile, "chip_fly", "copy_2", { chip }, animationRoot), nullptr);

    // Taken away from inside its own completion: the play ends cleanly and the name goes.
    int completions = 0;
    // The callback removes the very animation that is calling it. The animation must therefore
    // stay usable until the callback has returned, although its name is gone at once.
    ASSERT_TRUE(first->play([&] {
        ++completions;
        EXPECT_TRUE(manager->removeAction(kFile, "copy_1"));
    }));
    kit.step(30);
    EXPECT_EQ(completions, 1);
    std::vector<std::string> names = manager->getActionNames(kFile);
    // Two copies were added and one removed, so one name more than before is left. New names go to
    // the end of the list, where copy_2 is found.
    EXPECT_EQ(names.size(), before.size() + 1);
    EXPECT_EQ(names.back(), "copy_2");

    // A playing copy stops when removed; unknown names and files are refused.
    ActionObject* second = manager->getActionByName(kFile, "copy_2");
    ASSERT_TRUE(second->play([&] { ++completions; }));
    EXPECT_TRUE(manager->removeAction(kFile, "copy_2"));
    // More steps than the play would have needed. The count stays at 1, so the removal stopped the
    // copy and did not call its completion.
    kit.step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager->getActionNames(kFile), before);
    // The name went with the first removal, so a second one finds nothing and says so by returning
    // false.
    EXPECT_FALSE(manager->removeAction(kFile, "copy_2"));
    EXPECT_FALSE(manager->removeAction("Nothing.ExportJson", "chip_fly"));
    EXPECT_NE(manager->getActionByName(kFile, "chip_fly"), nullptr);
}

TEST_F(ActionObjectTest, RefittingKeepsTheShapeAndCopesWithOnePoint)
{
    struct Case {
        const char* what;
        std::vector<Vec2> path;
        Vec2 from, to;
        std::vector<Vec2> expected;
    };
    // Refitting turns, scales and moves the path so that its ends meet the two points. Reversed,
    // the middle (5, 5) is turned by half and lands at (5, -5) from the new start (10, 0). A
    // single key frame goes to the first point and the second is ignored. A closed loop has no
    // length between its ends to scale by, so it is only moved, here by (1, 1).
    const Case cases[] = {
        { "moved only", { { 0, 0 }, { 5, 5 }, { 10, 0 } }, { 100, 100 }, { 110, 100 },
            { { 100, 100 }, { 105, 105 }, { 110, 100 } } },
        { "reversed", { { 0, 0 }, { 5, 5 }, { 10, 0 } }, { 10, 0 }, { 0, 0 },
            { { 10, 0 }, { 5, -5 }, { 0, 0 } } },
        { "halved", { { 0, 0 }, { 4, 0 }, { 8, 0 } }, { 0, 0 }, { 4, 0 }, { { 0, 0 }, { 2, 0 }, { 4, 0 } } },
        { "one key frame", { { 3, 3 } }, { 7, 7 }, { 9, 9 }, { { 7, 7 } } },
        { "a closed loop is only moved", { { 0, 0 }, { 5, 5 }, { 0, 0 } }, { 1, 1 }, { 9, 9 },
            { { 1, 1 }, { 6, 6 }, { 1, 1 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tracks are built by hand and given straight to a node. No file, manager or bound
        // widget is needed to refit key frames.
        NodeTracks tracks;
        tracks.target = "chip";
        // Key frames are placed at frames 0, 10, 20 and so on. Refitting changes their positions
        // only, and the checks below read them by index.
        for (size_t i = 0; i < c.path.size(); ++i)
            tracks.addKeyFrame(
                TrackProperty::POSITION, KeyFrame::position(static_cast<int>(i) * 10, c.path[i]));
        ActionNode node(tracks);
        ASSERT_TRUE(node.refitMoveFrames(c.from, c.to));
        for (size_t i = 0; i < c.expected.size(); ++i) {
            Vec2 got;
            ASSERT_TRUE(node.getMovePosition(static_cast<int>(i), &got));
            // Turning and scaling are done in floating point, so the results are compared with a
            // small tolerance.
            EXPECT_NEAR(got.x, c.expected[i].x, 1e-4);
            EXPECT_NEAR(got.y, c.expected[i].y, 1e-4);
        }
    }
    // Without a position key frame there is nothing to fit, and the call reports that with false.
    ActionNode empty;
    EXPECT_FALSE(empty.refitMoveFrames({ 0, 0 }, { 1, 1 }));
}

TEST_F(ActionObjectTest, BindingByNameLoopingAndStopping)
{
    // Reading the file again gives a second tree with a card of its own, apart from the one held
    // by the fixture.
    ui::Widget* stage = onStage(GUIReader::getInstance()->widgetFromJsonFile(kFile));
    ASSERT_NE(stage, nullptr);
    Node* card = NodeFinder::child(stage, "card");
    // With no widgets in the list, the node's target name is looked up below the given root.
    ActionObject* spin = manager->getActionByName(kFile, "spin", {}, stage);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->getBoundWidget(0), card) << "bound by name below the root";
    int completions = 0;
    ASSERT_TRUE(spin->play([&] { ++completions; }));
    // Nine steps leave the card at 180 degrees with the play still running.
    kit.step(9);
    EXPECT_FLOAT_EQ(card->getRotation(), 180);
    EXPECT_TRUE(spin->isPlaying());
    EXPECT_EQ(completions, 0) << "a looping animation never completes";
    // Stopping leaves the widget as it is. The card is neither put back to its start nor turned on
    // to the end, which the three further steps confirm.
    spin->stop();
    kit.step(3);
    EXPECT_FLOAT_EQ(card->getRotation(), 180);
    EXPECT_FALSE(spin->isPlaying());
}

TEST_F(ActionObjectTest, ARemovedWidgetEndsThePlayWithoutItsCompletion)
{
    ui::ImageView* chip = onStage(ui::ImageView::create());
    ActionObject* fly = manager->getActionByName(kFile, "chip_fly", { chip });
    int completions = 0;
    ASSERT_TRUE(fly->play([&] { ++completions; }));
    kit.step(5);
    // Taken away after 5 steps of a 20 step flight, while the play still has the chip bound.
    chip->removeFromParent();
    // Longer than the 15 steps that were left, so a completion that was merely late would have
    // been counted.
    kit.step(30);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(fly->isPlaying());
    // Binding anew lets go of the removed widget; playing again works.
    ui::ImageView* next = onStage(ui::ImageView::create());
    // The animation itself is still registered and usable. Binding replaces the removed chip, and
    // the new play runs its full 20 steps from the start.
    fly->bindWidgets({ next });
    ASSERT_TRUE(fly->play([&] { ++completions; }));
    kit.step(20);
    EXPECT_EQ(completions, 1);
}

TEST_F(ActionObjectTest, UnknownNamesAndUnboundPlaysAreRefusedWithALine)
{
    // The call returns true when the request was refused as expected, and line is the part of the
    // console message that must go with it.
    struct Case {
        const char* what;
        std::function<bool()> call;
        const char* line;
    };
    const Case cases[] = {
        { "unknown file", [&] { return manager->getActionByName("Other.ExportJson", "tips") == nullptr; },
            "ActionManagerEx: no animations are loaded from \"Other.ExportJson\"" },
        { "unknown name", [&] { return manager->getActionByName(kFile, "poker_fly_9") == nullptr; },
            "ActionManagerEx: \"Animation.ExportJson\" has no animation \"poker_fly_9\"" },
        { "clone of an unknown name",
            [&] { return manager->cloneActionByName(kFile, "nothing", "copy", {}) == nullptr; },
            "has no animation \"nothing\"" },
        { "unbound play", [&] { return manager->playActionByName(kFile, "poker_fly_0") == nullptr; },
            "ActionObject: animation \"poker_fly_0\" is bound to no widget" },
        { "missing file",
            [&] { return GUIReader::getInstance()->widgetFromJsonFile("Nothing.ExportJson") == nullptr; },
            "CSLoader: cannot find layout \"Nothing.ExportJson\"" },
        { "missing file's animations", [&] { return !manager->loadAnimationFile("Nothing.ExportJson"); },
            "CSLoader: cannot find layout \"Nothing.ExportJson\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two cases expect the same message, so the console is emptied each time to keep one from
        // passing on the other's line.
        kit.console().clear();
        EXPECT_TRUE(c.call());
        EXPECT_TRUE(consoleHas(c.line)) << ::testing::PrintToString(kit.console().lines());
    }
    // A file that could not be read must not leave an empty entry behind under its name.
    EXPECT_FALSE(manager->hasAnimations("Nothing.ExportJson"));
    // Releasing forgets the file's animations but not how to get them: loading the file again
    // registers the same four names.
    manager->releaseActions();
    EXPECT_FALSE(manager->hasAnimations(kFile));
    EXPECT_TRUE(manager->loadAnimationFile(kFile));
    EXPECT_EQ(manager->getActionNames(kFile).size(), 4u);
}

} // namespace
