// The collected hands page opened from the personal tab: the list asked for at each
// showing, the rows of the answer (result in words, win in red or green, cards, kind icon,
// blinds), the counter against the VIP level's limit, a touched row opening its replay,
// and the slide onto the delete button with its request and answer; screenshot.
#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "Scenes/Home/account/MyGamesPage.h"
#include "common/EventNames.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

using namespace lobbyscene;

namespace {

struct Hand {
    long long matchId;
    int handNo;
    std::string name;
    int kind;
    int joined;
    bool folded;
    int category;
    int win;
};

// The values carry no names, so the order and the types written here are the format: an int in
// place of the 64-bit id, or two swapped values, would shift all that is read after it.
void writeHand(QMessage& m, const Hand& h)
{
    m << h.matchId << h.handNo << 1780000000 << h.name << h.kind << 5 << 10;
    m << h.joined << h.folded << 4 << 5; // hole cards: two deuces
    for (int card : { 0, 13, 26, -1, -1 })
        m << card;
    m << h.category;
    for (int i = 0; i < 5; ++i)
        m << 0;
    m << h.win;
}

// The ids lie above 32 bits, so one cut to an int (0x100000021 becoming 0x21) fails the replay and
// delete checks. The hands cover a win, a hand not joined, and a fold that still has a category.
const std::vector<Hand> kHands = {
    { 0x100000021LL, 7, "Friday table", 3, 1, false, 1, 350 },
    { 0x100000022LL, 8, "Sunday table", 1, 0, false, 0, 0 },
    { 0x100000023LL, 9, "VIP table", 2, 1, true, 4, -200 },
};

} // namespace

class MyGamesPageTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        // Showing the page sends a request to the front-end server, so the connection has to be up
        // before the button is touched.
        ASSERT_TRUE(stepUntil([&] { return front.connectionCount() > 0; }));
        ASSERT_TRUE(kit.tap("bottom_bar/tab_person"));
        ASSERT_TRUE(kit.tap("my_page/button_collect"));
        page = lobby->getMyGamesPage();
        // A fatal failure in SetUp keeps the test body from running, so the tests use lobby and
        // page without checking them again.
        ASSERT_NE(page, nullptr);
        kit.stepSeconds(0.3);
    }

    void answer(const std::vector<Hand>& hands)
    {
        // Counted before the send, so that an update event from an earlier answer can't end the
        // wait below.
        const size_t before = kit.eventCount(events::kCollectedUpdate);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kCollectedHandsReply, [&](QMessage& m) {
            m << 0 << static_cast<int>(hands.size());
            for (const Hand& h : hands)
                writeHand(m, h);
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kCollectedUpdate) > before; }));
        kit.step();
    }

    // Null when the list has no cell at the index or the cell is of another type.
    MyGamesCell* row(int index) const
    {
        return dynamic_cast<MyGamesCell*>(page->getList()->cellAtIndex(index));
    }

    // Read from the configuration, so the counter checks hold whatever limit the current VIP level
    // has.
    std::string limit() const
    {
        return std::to_string(ConfigManager::getInstance()->getCurrentVIPCfg().collectGameCount);
    }

    HomeScene* lobby = nullptr;
    MyGamesPage* page = nullptr;
};

TEST_F(MyGamesPageTest, EachShowingAsksForTheListAndTheRowsShowTheAnswer)
{
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    std::vector<ReceivedFrame> asked = received(front, frontmsg::kCollectedHandsRequest);
    ASSERT_EQ(asked.size(), 1u);
    QMessage request = asked[0].message();
    unsigned int accountId = 0;
    request >> accountId;
    EXPECT_EQ(accountId, kSelfId);
    EXPECT_EQ(page->getCounter()->getTitleText(), "0/" + limit()) << "an empty collection";
    EXPECT_EQ(page->getList()->cellAtIndex(0), nullptr);

    answer(kHands);
    EXPECT_EQ(page->getCounter()->getTitleText(), "3/" + limit());
    struct Expect {
        std::string result;
        std::string win;
        engine::Color4B colour;
        bool holeCards;
        std::string kindIcon;
    };
    // Matched to kHands by index. A win of 0 has no sign and is green like a loss; the folded hand
    // shows the fold although its category is 4.
    const Expect expects[] = {
        { "一对", "+350", engine::Color4B(255, 0, 0, 255), true, "homeGame/icon_club.png" },
        { "未参与", "0", engine::Color4B(0, 255, 0, 255), false, "homeGame/manBG.png" },
        { "弃牌", "-200", engine::Color4B(0, 255, 0, 255), true, "homeGame/icon_vip.png" },
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MyGamesCell* cell = row(i);
        ASSERT_NE(cell, nullptr);
        const Expect& e = expects[i];
        EXPECT_EQ(cell->getNameLabel()->getString(), kHands[static_cast<size_t>(i)].name);
        EXPECT_EQ(cell->getResultLabel()->getString(), e.result);
        EXPECT_EQ(cell->getWinLabel()->getString(), e.win);
        EXPECT_EQ(cell->getWinLabel()->getTextColor(), e.colour);
        EXPECT_EQ(cell->getHoleCard(0)->isVisible(), e.holeCards);
        // Card 5 is poker_2_1, since 5 / 4 + 1 = 2 and 5 % 4 = 1. Board card 26 likewise gives 7
        // and 2, and -1 gives the back.
        EXPECT_EQ(cell->getHoleCard(1)->describeText(), "poker_2_1.png");
        EXPECT_EQ(cell->getKindIcon()->describeText(), e.kindIcon);
        EXPECT_EQ(cell->getBoardCard(0)->describeText(), "poker_1_0.png");
        EXPECT_EQ(cell->getBoardCard(2)->describeText(), "poker_7_2.png");
        EXPECT_EQ(cell->getBoardCard(4)->describeText(), "poker_back_2.png") << "not dealt: face down";
        EXPECT_EQ(cell->getBlindsLabel()->getString(), "5/10");
        // The icon stands left of the blinds and moves with their width: a text 70 wide would put
        // it at 616 - 70 - 30 = 516.
        EXPECT_FLOAT_EQ(
            cell->getChipsIcon()->getPositionX(), 616 - cell->getBlindsLabel()->getContentSize().width - 30);
        EXPECT_FALSE(cell->getTimeLabel()->getString().empty());
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CollectedHands"));

    kit.pressBack();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page->isVisible());
    ASSERT_TRUE(kit.tap("my_page/button_collect"));
    EXPECT_EQ(received(front, frontmsg::kCollectedHandsRequest, 2).size(), 2u)
        << "asked again at every showing";
}

TEST_F(MyGamesPageTest, ATouchedRowOpensItsReplay)
{
    answer(kHands);
    kit.stepSeconds(0.3);
    // Calls are only compared from this index on, so those made while the lobby opened don't
    // matter.
    const size_t before = lobby->getPageCalls().size();
    MyGamesCell* cell = row(2);
    ASSERT_NE(cell, nullptr);
    kit.tap(engine::testkit::TestKit::centreOf(cell->getResultLabel()));
    ASSERT_GT(lobby->getPageCalls().size(), before);
    EXPECT_EQ(lobby->getPageCalls()[before].operation, "rePlayInning");
    // The arguments are the match id in decimal and the hand number: "4294967331 9".
    EXPECT_EQ(lobby->getPageCalls()[before].arguments, std::to_string(0x100000023LL) + " 9");
}

TEST_F(MyGamesPageTest, TheOpenRowShowsDeleteAndAnyTouchClosesIt)
{
    answer(kHands);
    kit.stepSeconds(0.3);
    MyGamesCell* cell = row(0);
    ASSERT_NE(cell, nullptr);
    kit.tap(engine::testkit::TestKit::centreOf(cell->getOpenButton()));
    EXPECT_TRUE(cell->isMoving());
    kit.stepSeconds(0.2);
    EXPECT_FALSE(cell->isMoving());
    EXPECT_FLOAT_EQ(cell->getContent()->getPositionX(), -MyGamesCell::kSlide);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CollectedHandsRowOpen"));

    // A touch anywhere closes it.
    kit.tap(engine::Vec2(360, 1240));
    kit.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(cell->getContent()->getPositionX(), 0);

    // The delete button closes the row and asks once.
    kit.tap(engine::testkit::TestKit::centreOf(cell->getOpenButton()));
    kit.stepSeconds(0.2);
    kit.tap(engine::testkit::TestKit::centreOf(cell->getDeleteButton()));
    kit.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(cell->getContent()->getPositionX(), 0);
    // Done before counting, so that a second request from the same touch would be seen.
    settle(front, SERVER_TYPE_FEP);
    std::vector<ReceivedFrame> deletes = received(front, frontmsg::kDeleteHandRequest);
    ASSERT_EQ(deletes.size(), 1u);
    QMessage request = deletes[0].message();
    long long matchId = 0;
    int handNo = 0;
    request >> matchId >> handNo;
    EXPECT_EQ(matchId, 0x100000021LL);
    EXPECT_EQ(handNo, 7);

    // The answer asks for the list again and says so; the new list replaces the rows.
    ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kDeleteHandReply, [](QMessage& m) { m << 0; })));
    EXPECT_EQ(received(front, frontmsg::kCollectedHandsRequest, 2).size(), 2u);
    ASSERT_FALSE(systemBoxTitles.empty());
    EXPECT_EQ(systemBoxTitles.back(), "已取消收藏");
    answer({ kHands[1], kHands[2] });
    // The deleted hand was row 0, so the former row 1 moves up and the counter falls from 3 to 2.
    EXPECT_EQ(page->getCounter()->getTitleText(), "2/" + limit());
    EXPECT_EQ(row(0)->getNameLabel()->getString(), "Sunday table");
}
