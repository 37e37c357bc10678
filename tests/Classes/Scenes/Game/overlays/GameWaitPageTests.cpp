// The waiting room at the table: dressed by the current match's kind with its invitation
// code, the start request on the wire from either start button, the panel folded away by a
// touch outside it, and each share tap making one card, one thumbnail and one platform call
// (a missing Facebook answered by a box); the length text as a table; screenshot.
#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "Scenes/Game/overlays/GameWaitPage.h"
#include "base/TextFormat.h"
#include "common/PlatformLinks.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <filesystem>

using namespace lobbyscene;

// Minutes are divided by 60 and kept to one decimal: 90 gives 1.5h. Whole hours keep the decimal
// too, so 120 is 2.0h, and zero is still a text, 0.0h.
TEST(GameWaitPageLength, MinutesAsHoursWithOneDecimal)
{
    const std::vector<std::pair<int, std::string>> cases
        = { { 90, "1.5h" }, { 30, "0.5h" }, { 120, "2.0h" }, { 0, "0.0h" } };
    for (const auto& [minutes, text] : cases) {
        SCOPED_TRACE(minutes);
        EXPECT_EQ(GameWaitPage::lengthText(minutes), text);
    }
}

// Both share links are swapped for recorders before the lobby is entered, so a share ends as one
// line in shares. A test opens the page with open(), taps it by its node path and reads the lines
// back.
class GameWaitPageTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        platformlinks::Links links;
        // The result tells the page whether Facebook could take the picture; on false it answers
        // with a box. The line is recorded either way, so a failed share counts as a call too.
        links.sharePhotoToFacebook = [this](int scene, const std::string& path) {
            shares.push_back("fb " + std::to_string(scene) + " " + path);
            return facebookInstalled;
        };
        links.shareImageToWeChat = [this](int scene, const std::string& path, const std::string& thumb) {
            shares.push_back("wx " + std::to_string(scene) + " " + path + " " + thumb);
        };
        platformlinks::setLinks(std::move(links));
        lobby = enterLobby();
        // A fatal failure in SetUp keeps the test body from running, so open() can use lobby
        // without a check of its own.
        ASSERT_NE(lobby, nullptr);
    }
    void TearDown() override
    {
        // The recorders capture this fixture, so they must be taken out before it is destroyed.
        platformlinks::resetLinks();
        LobbySceneTest::TearDown();
    }
    GameWaitPage* open(int kind)
    {
        // The match is filled in before the page is created and shown, because the page takes its
        // title, code and VIP mark from it.
        MatchInfo* match = GameData::getInstance()->GetMatchInfo();
        match->kind = kind;
        match->inviteCode = 424242;
        match->smallBlind = 5;
        match->bigBlind = 10;
        match->length = 90;
        GameWaitPage* page = GameWaitPage::create();
        if (!page)
            return nullptr;
        page->setName("wait_page");
        lobby->addChild(page, 255);
        page->show();
        kit.step();
        return page;
    }
    std::string card() const { return kit.writablePath() + GameWaitPage::kCardFile; }
    std::string thumb() const { return kit.writablePath() + GameWaitPage::kThumbFile; }
    // Frames until the card, the thumbnail and the share are done.
    void finishShare(size_t count)
    {
        // The count is the total since the test began, not the number of new shares: the third tap
        // waits for 3.
        ASSERT_TRUE(stepUntil([&] { return shares.size() >= count; }));
    }

    HomeScene* lobby = nullptr;
    std::vector<std::string> shares;
    bool facebookInstalled = false;
};

TEST_F(GameWaitPageTest, TheKindDressesThePanelAndTheCodeLineShowsTheCode)
{
    struct Case {
        int kind;
        const char* title;
        float x;
        bool vip;
    };
    // Kind 2 alone shows the VIP mark, and its title stands further right, at 293 instead of 236.
    const Case cases[] = { { 1, "GAME_MATCH_PRIVATE", 236, false }, { 2, "GAME_MATCH_PUBLIC", 293, true },
        { 3, "GAME_MATCH_CLUB", 236, false } };
    TextTable* texts = TextTable::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        GameWaitPage* page = open(c.kind);
        ASSERT_NE(page, nullptr);
        auto* title = dynamic_cast<engine::ui::Text*>(kit.find(page, "TEXT_TITLE"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), texts->getTextByID(c.title));
        EXPECT_FLOAT_EQ(title->getPositionX(), c.x);
        EXPECT_EQ(kit.find(page, "VIP")->isVisible(), c.vip);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(kit.find(page, "TEXT_ROOM_ID"))->getString(),
            formatText(texts->getTextByID("GAME_INV_CODE_FORMAT"), 424242));
        if (c.kind == 2) {
            EXPECT_TRUE(engine::testkit::screenshot(kit, "TableWaitingRoom"));
        }
        // Each round names its page wait_page, so the old one goes before the next is added.
        page->removeFromParent();
    }
}

TEST_F(GameWaitPageTest, StartButtonsSendTheStartAndATouchOutsideFoldsThePanel)
{
    GameWaitPage* page = open(1);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getLooseStart()->isVisible());
    // This is the button inside the panel; the loose one, tapped further down, hangs directly
    // under the page and shows once the panel is folded.
    ASSERT_TRUE(kit.tap("wait_page/BACKGROUND/BUTTON_START"));
    EXPECT_EQ(received(game, gamemsg::kStartRequest).size(), 1u);

    // A touch inside the panel keeps it; one outside folds it for good.
    kit.tap(engine::testkit::TestKit::centreOf(kit.find(page, "TEXT_ROOM_ID")));
    EXPECT_TRUE(page->getPanel()->isVisible());
    kit.tap(engine::Vec2(360, 1250));
    EXPECT_FALSE(page->getPanel()->isVisible());
    EXPECT_TRUE(page->getLooseStart()->isVisible());
    ASSERT_TRUE(kit.tap("wait_page/BUTTON_START"));
    EXPECT_EQ(received(game, gamemsg::kStartRequest, 2).size(), 2u);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "TableWaitingRoomFolded"));
}

TEST_F(GameWaitPageTest, EachShareTapMakesOneCardOneThumbnailAndOneCall)
{
    GameWaitPage* page = open(2);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(kit.tap("wait_page/BACKGROUND/BUTTON_FB"));
    finishShare(1);
    EXPECT_EQ(shares, std::vector<std::string>({ "fb 0 " + card() }));
    EXPECT_TRUE(std::filesystem::exists(card()));
    // The thumbnail is written for a Facebook share as well, though the WeChat call is the one
    // that carries its path.
    EXPECT_TRUE(std::filesystem::exists(thumb()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, TextTable::getInstance()->getTextByID("FRIENDADD_NO_FACEBOOK"));
    // The box is answered first, so that it does not stand over the page at the next tap.
    ASSERT_TRUE(kit.tap("btn_first"));

    // From here the link reports success, so the box count must stay at one to the end.
    facebookInstalled = true;
    ASSERT_TRUE(kit.tap("wait_page/BACKGROUND/BUTTON_MS"));
    finishShare(2);
    ASSERT_TRUE(kit.tap("wait_page/BACKGROUND/BUTTON_TL"));
    finishShare(3);
    // Some more frames pass before the comparison, so a second call from the same tap would show
    // up as an extra line.
    kit.stepSeconds(0.2);
    EXPECT_EQ(shares,
        std::vector<std::string>({ "fb 0 " + card(), "fb 1 " + card(), "wx 1 " + card() + " " + thumb() }));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(page->getShareTarget(), GameWaitPage::kTimeline);
}
