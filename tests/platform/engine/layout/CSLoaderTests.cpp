// Layout files loaded as the pages load them: the tree with its names and properties,
// touched, scrolled and typed into; its timeline copied per use and played; and every
// kind of bad file giving null and one console line.
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/NodeFinder.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInputTarget.h"
#include "kit/TestKit.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Loads layout files through CSLoader and uses the result as a page would: it searches nodes by
// name, taps, drags and types through the kit, and steps frames to play the timeline. Files come
// from two search paths, the test data folder with Sample.csb and a temporary folder that the
// tests fill through write. The loader keeps parsed files by name in a cache that all tests share,
// while each load builds new nodes from them. Failures are seen as a null result together with a
// line in the kit's console.
class CSLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        FileUtils::getInstance()->addSearchPath(QV_LAYOUT_TEST_DATA, true);
        FileUtils::getInstance()->addSearchPath(files.path(), true);
        PictureManifest* pictures = PictureManifest::getInstance();
        // Sizes asked of a picture come from these entries: the star sprite measures 32 by 32, and
        // the button 200 by 80, in the dumps below.
        pictures->addPicture("test/button.png", entry(200, 80));
        pictures->addPicture("test/input.png", entry(40, 40));
        pictures->addPicture("test/star.png", entry(32, 32));
        pictures->addPicture("test/star2.png", entry(48, 48));
    }

    // The cache outlives a test, so a file parsed here could otherwise be served to a later test
    // that writes another text under the same name.
    void TearDown() override { CSLoader::purgeCache(); }

    static PictureEntry entry(int width, int height)
    {
        PictureEntry picture;
        picture.width = width;
        picture.height = height;
        return picture;
    }

    void write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps the bytes as given, which the size test depends on. The stream is a
        // temporary and closes at the end of the statement, so the file is complete before it is
        // loaded, and an older file of that name is replaced.
        std::ofstream(files.file(name), std::ios::binary) << text;
    }

    // Looks for the text inside single lines, so the text may be a fragment but cannot span two
    // lines.
    bool consoleHas(const std::string& text)
    {
        for (const std::string& line : kit.console().lines()) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    testkit::TestKit kit;
    testkit::TempFolder files { "qv-layout" };
};

TEST_F(CSLoaderTest, BuildsTheTreeWithNamesKindsAndProperties)
{
    Node* page = CSLoader::createNode("Sample.csb");
    ASSERT_NE(page, nullptr);
    kit.scene()->addChild(page);

    auto* ok = NodeFinder::depthFirstAs<ui::Button>(page, "BUTTON_OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_EQ(ok->getTag(), 7);
    EXPECT_EQ(ok->getLocalZOrder(), 2);
    EXPECT_EQ(ok->getPosition(), Vec2(360, 100));
    EXPECT_EQ(NodeFinder::depthFirstAs<ui::Text>(page, "TEXT_TITLE")->getString(), "标题");
    auto* caption = NodeFinder::childAs<Label>(page, "caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), "hello");
    // DIM is hidden in the file but is still built and found by name; only the visible dump
    // further down leaves it out.
    auto* dim = NodeFinder::childAs<LayerColor>(page, "DIM");
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 150);
    // The child list is in drawing order here, not in file order, so the highest z order stands at
    // the back.
    EXPECT_EQ(page->getChildren().back(), dim) << "z order 100 draws last";
    auto* frame = NodeFinder::depthFirstAs<Scale9Sprite>(page, "frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getCapInsets(), Rect(4, 4, 8, 8));

    // Plain nodes dump exactly: kinds, names, geometry, pictures, hidden ones marked.
    EXPECT_EQ(testkit::TestKit::dumpTree(NodeFinder::child(page, "Node_1"), testkit::TestKit::Dump::ALL),
        "Node \"Node_1\" pos=(100,100) size=(0,0)\n"
        "  Sprite \"star\" pos=(0,0) size=(32,32) text=\"test/star.png\"\n"
        "  Scale9Sprite \"frame\" pos=(0,0) size=(200,50) hidden text=\"test/input.png\"\n");
    // Without Dump::ALL the dump covers visible nodes only.
    std::string dump = kit.dumpTree();
    EXPECT_THAT(dump, HasSubstr("Button \"BUTTON_OK\" pos=(360,100) size=(200,80) z=2 tag=7 text=\"OK\""));
    EXPECT_THAT(dump, Not(HasSubstr("\"DIM\""))) << "hidden nodes are left out of the visible dump";

    // The second tree is added to no scene, so it lasts only until a frame drains the autorelease
    // pool; no step may come before its last use.
    Node* again = CSLoader::createNode("Sample.csb");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, page) << "every load builds a new tree";
    EXPECT_EQ(again->getChildrenCount(), page->getChildrenCount());
}

TEST_F(CSLoaderTest, ALoadedPageIsTouchedScrolledAndTypedInto)
{
    Node* page = CSLoader::createNode("Sample.csb");
    ASSERT_NE(page, nullptr);
    kit.scene()->addChild(page);
    kit.step();

    int clicks = 0;
    NodeFinder::depthFirstAs<ui::Button>(page, "BUTTON_OK")->addClickEventListener([&](Ref*) { ++clicks; });
    EXPECT_TRUE(kit.tap("page/BUTTON_OK"));
    EXPECT_EQ(clicks, 1);

    auto* list = NodeFinder::depthFirstAs<ui::ScrollView>(page, "LIST");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(NodeFinder::child(list->getInnerContainer(), "ROW_1")->getName(), "ROW_1")
        << "a scroll view's children in the file go into its inner container";
    // The starting offset depends on the content's size, so the test compares with it and fixes no
    // number.
    float before = list->getInnerContainerPosition().y;
    // Dragging up pulls the content up, which raises the inner container's y and brings later rows
    // into view.
    EXPECT_TRUE(kit.drag("page/LIST", Vec2(0, 150)));
    kit.step(30);
    EXPECT_GT(list->getInnerContainerPosition().y, before) << kit.dumpTree();

    auto* edit = NodeFinder::depthFirstAs<ui::EditBox>(page, "EDIT_NAME");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(kit.tap("page/EDIT_NAME"));
    ASSERT_EQ(ui::TextInputTarget::focused(), edit) << "a tap opens the keyboard on the box";
    // Typing goes to whichever target has the focus, as a keyboard's input would, and not to the
    // box directly.
    ui::TextInputTarget::focused()->insertText("Alice");
    EXPECT_EQ(edit->getText(), "Alice");
    // Five characters are in and the limit is 8, so three of these eleven fit; the surplus is cut
    // off, the insert as a whole is not refused.
    ui::TextInputTarget::focused()->insertText("Bartholomew");
    EXPECT_EQ(edit->getText(), "AliceBar") << "the file's maximum length of 8 holds";
}

TEST_F(CSLoaderTest, TheTimelineIsCopiedPerUseAndPlaysWithItsLastFrameCallback)
{
    ActionTimeline* timeline = nullptr;
    // The timeline comes back unattached: it does nothing until it is run on a node and started.
    Node* page = CSLoader::createNode("Sample.csb", &timeline);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(timeline, nullptr);
    ActionTimeline* other = CSLoader::createTimeline("Sample.csb");
    ASSERT_NE(other, nullptr);
    other->retain(); // kept for later, past the frames that drain the autorelease pool
    EXPECT_NE(other, timeline);
    EXPECT_EQ(other->getDuration(), 30);
    kit.scene()->addChild(page);

    Node* node1 = NodeFinder::child(page, "Node_1");
    auto* star = NodeFinder::depthFirstAs<Sprite>(page, "star");
    int calls = 0;
    // Nothing else holds this timeline, so it has to be running on a node before the first step
    // drains the pool. After its end at frame 30 it is not touched again.
    page->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
    timeline->setLastFrameCallFunc([&] { ++calls; });
    // Half of the 30 frames with a quadratic ease-out is 0.75 of the way from x = 100 to x = 400,
    // so 325.
    kit.step(15);
    EXPECT_NEAR(node1->getPositionX(), 100 + 300 * 0.75f, 1e-3);
    EXPECT_EQ(star->getPictureName(), "test/star2.png");
    // The node's size follows the picture that the sprite frame track put in.
    EXPECT_EQ(star->getContentSize(), Size(48, 48));
    kit.step(14);
    EXPECT_EQ(calls, 0);
    kit.step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node1->getPosition(), Vec2(400, 100));
    EXPECT_EQ(star->getOpacity(), 0);

    // The emote pattern: the copy runs on a part taken out of a second tree.
    Node* second = CSLoader::createNode("Sample.csb");
    Node* part = NodeFinder::child(second, "Node_1");
    // Its parent holds the part, so it must be retained before it is taken out, or the removal
    // could free it.
    part->retain();
    part->removeFromParent();
    kit.scene()->addChild(part);
    part->runAction(other);
    other->gotoFrameAndPlay(0, false);
    // After the callback the part is in no tree; the reference taken above keeps it valid for the
    // getParent check.
    other->setLastFrameCallFunc([part] { part->removeFromParent(); });
    kit.step(10);
    EXPECT_GT(part->getPositionX(), 100) << "the part itself bears the animated name";
    kit.step(20);
    EXPECT_EQ(part->getParent(), nullptr);
    // These two calls pair with the two retains above; the part must not be read after them.
    part->release();
    other->release();
}

TEST_F(CSLoaderTest, BadFilesGiveNullAndOneConsoleLine)
{
    std::string deep;
    deep = R"({"root": )";
    // A hundred levels are well past the limit of 64, and the loop after it closes each of them,
    // so the text is valid JSON and only its depth is at fault.
    for (int i = 0; i < 100; ++i)
        deep += R"({"kind": "Node", "children": [)";
    deep += R"({"kind": "Node"})";
    for (int i = 0; i < 100; ++i)
        deep += "]}";
    deep += "}";

    struct Case {
        const char* file;
        std::string text; // not written when empty and the name says "missing"
        const char* line;
    };
    // Files fail at different stages: reading, JSON, the form of the nodes, or building the tree.
    // An unknown kind or property passes the parser and is refused only when the node is built, so
    // its line names the path to that node.
    const Case cases[] = {
        { "missing.csb", "", "CSLoader: cannot find layout \"missing.csb\"" },
        { "empty.csb", "", "CSLoader: layout \"empty.csb\" is malformed: JSON error" },
        { "garbage.csb", "\x89PNG\r\n", "is malformed: JSON error" },
        { "wrongtype.csb", R"({"root": {"kind": "Node", "position": "left"}})",
            "CSLoader: layout \"wrongtype.csb\": root (Node): Node: bad value for 'position'" },
        { "wrongchildren.csb", R"({"root": {"kind": "Node", "children": 3}})",
            "\"children\" must be an array" },
        { "unknownkind.csb", R"({"root": {"kind": "Node", "children": [{"kind": "Buton", "name": "b"}]}})",
            "root > children[0] (Buton \"b\"): unknown widget kind 'Buton'" },
        { "unknownproperty.csb", R"({"root": {"kind": "Button", "name": "b", "titleTxt": "OK"}})",
            "root (Button \"b\"): Button: unknown property 'titleTxt'" },
        { "deep.csb", deep, "nodes nested deeper than 64 levels" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The name decides, not the text, because empty.csb must exist with no content. The
        // std::string makes this a comparison of characters; two plain pointers would compare
        // addresses.
        if (std::string(c.file) != "missing.csb")
            write(c.file, c.text);
        // Lines of the case before would otherwise be searched too.
        kit.console().clear();
        EXPECT_EQ(CSLoader::createNode(c.file), nullptr);
        // None of these files has a timeline, so null is right even where the text itself parses,
        // as in unknownkind.csb.
        EXPECT_EQ(CSLoader::createTimeline(c.file), nullptr);
        EXPECT_TRUE(consoleHas(c.line)) << "console:\n" << ::testing::PrintToString(kit.console().lines());
    }
    kit.step(); // the autoreleased parts of half-built trees go here

    // A layout without a timeline is a good file: its tree loads, and only asking for the timeline
    // gives null and a line of its own.
    write("still.csb", R"({"root": {"kind": "Node", "name": "only"}})");
    kit.console().clear();
    EXPECT_NE(CSLoader::createNode("still.csb"), nullptr);
    EXPECT_EQ(CSLoader::createTimeline("still.csb"), nullptr);
    EXPECT_TRUE(consoleHas("CSLoader: layout \"still.csb\" has no timeline"));
}

TEST_F(CSLoaderTest, AFileOverTheSizeBoundIsNotRead)
{
    const std::string page = R"({"root": {"kind": "Node", "name": "big"}})";
    struct Case {
        const char* file;
        size_t size;
        bool loads;
    };
    // The limit is inclusive: a file of exactly kMaxFileBytes loads and one byte more does not.
    const Case cases[] = {
        { "atbound.csb", LayoutParser::kMaxFileBytes, true },
        { "overbound.csb", LayoutParser::kMaxFileBytes + 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Blanks after the object keep the file a valid layout of the given size.
        write(c.file, page + std::string(c.size - page.size(), ' '));
        kit.console().clear();
        Node* node = CSLoader::createNode(c.file);
        EXPECT_EQ(node != nullptr, c.loads);
        // Compared with the negated flag, so the line must appear for the refused file and must
        // not appear for the one that loads.
        EXPECT_EQ(
            consoleHas("CSLoader: layout \"" + std::string(c.file) + "\" is " + std::to_string(c.size)
                + " bytes, over the limit of " + std::to_string(LayoutParser::kMaxFileBytes) + "; not read"),
            !c.loads);
    }
}

TEST_F(CSLoaderTest, AFileIsParsedOnceUntilTheCacheIsPurged)
{
    write("page.csb", R"({"root": {"kind": "Node", "name": "first"}})");
    EXPECT_EQ(CSLoader::createNode("page.csb")->getName(), "first");
    // The file on disk changes but its name does not, and the loader goes by the name: the old
    // content is served until the purge.
    write("page.csb", R"({"root": {"kind": "Node", "name": "second"}})");
    EXPECT_EQ(CSLoader::createNode("page.csb")->getName(), "first");
    CSLoader::purgeCache();
    EXPECT_EQ(CSLoader::createNode("page.csb")->getName(), "second");
}

} // namespace
