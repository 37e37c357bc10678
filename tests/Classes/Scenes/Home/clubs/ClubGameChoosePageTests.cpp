// The club match list: opened from the club chat page's match-list callback, the request
// and the empty list until the answer, rows in the answer's order with blinds, seats,
// state and length, a row no longer cached, a touch joining the match through the game
// server's address, and the create button for a club table; screenshot.
#include "ClubPagesFixture.h"

#include "Scenes/Home/clubs/ClubGameCell.h"
#include "Scenes/Home/clubs/ClubGameChoosePage.h"
#include "Scenes/Home/createMatch/CreateMatchPage.h"
#include "Scenes/Home/friends/ClubChatPage.h"
#include "base/TextFormat.h"
#include "network/AvartarView.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

using namespace clubpages;

namespace {

constexpr long long kClock = 1800000000LL;

struct ClubMatch {
    long long id;
    std::string name;
    int status;
    int length;
    long long created;
    long long started;
};

void writeClubMatch(QMessage& m, const ClubMatch& c, int port)
{
    // Kind 3 (a club table), timed, blinds 5/10, size class 2, 4 players of 9 seats.
    m << c.id << c.name << 11u << std::string("owner") << 12LL << std::string("127.0.0.1") << port << 3 << 1
      << 0 << c.length << 123456 << 0 << 5 << 10 << 2 << c.created << c.started << 4 << 9 << c.status << 0LL;
}

} // namespace

class ClubGameChoosePageTest : public ClubPagesTest {
protected:
    void SetUp() override
    {
        ClubPagesTest::SetUp();
        clubrules::setClock([] { return kClock; });
    }
    void giveMatches(const std::vector<ClubMatch>& matches)
    {
        deliver(StandInServer::frame(frontmsg::kClubMatchListReply,
                    [&](QMessage& m) {
                        m << 0 << 0 << static_cast<int>(matches.size());
                        for (const ClubMatch& c : matches)
                            writeClubMatch(m, c, game.port());
                    }),
            events::kClubMatchListBack);
    }
    ClubGameCell* rowOf(ClubGameChoosePage* page, ssize_t index)
    {
        return dynamic_cast<ClubGameCell*>(page->getTable()->cellAtIndex(index));
    }
};

TEST_F(ClubGameChoosePageTest, TheClubChatOpensTheListWhichShowsTheAnswerInOrder)
{
    giveClubs({ { 7, "Poker nights", static_cast<int>(kSelfId), 3 } });
    lobby->showClubChatPage(7);
    ASSERT_NE(lobby->getClubChatPage(), nullptr);
    // The chat page's match-list callback, as its button calls it.
    lobby->showclubMatchListPage(7);
    kit.stepSeconds(0.5);
    ClubGameChoosePage* page = lobby->getClubMatchListPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    // The chat page asked for the club's matches first; the list asks again.
    EXPECT_EQ(intsOf(frontmsg::kClubMatchListRequest, 1, 2), std::vector<int> { 7 });
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 0);

    giveMatches({ { 0x100000031LL, "Open table", 2, 90, kClock - 45 * 60, kClock - 30 * 60 },
        { 0x100000032LL, "Waiting table", 0, 30, kClock - 60, 0 },
        { 0x100000033LL, "Long table", 2, 120, kClock - 200 * 60, kClock - 150 * 60 } });
    ASSERT_EQ(page->numberOfCellsInTableView(page->getTable()), 3);
    struct Row {
        const char* name;
        std::string state;
        engine::Color4B colour;
        float fontSize;
        const char* length;
    };
    TextTable* texts = TextTable::getInstance();
    const Row rows[] = {
        { "Open table", formatText(texts->getTextByID("club_match_createed_time"), 45LL),
            { 192, 163, 117, 255 }, 18, "1.0H/1H" },
        { "Waiting table", texts->getTextByID("HOME_GAME_WAITING"), { 156, 227, 157, 255 }, 20, "0.5H/0.5H" },
        { "Long table", formatText(texts->getTextByID("club_match_createed_time"), 200LL),
            { 192, 163, 117, 255 }, 18, "-0.5H/2H" },
    };
    for (ssize_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ClubGameCell* row = rowOf(page, i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text("text_match_name")->getString(), rows[i].name);
        EXPECT_EQ(
            row->text("text_blind")->getString(), formatText(texts->getTextByID("club_match_blind"), 5, 10));
        EXPECT_EQ(row->text("text_create_name")->getString(), "owner");
        EXPECT_EQ(row->text("text_member")->getString(), "4/9");
        EXPECT_EQ(row->text("text_time")->getString(), rows[i].state);
        EXPECT_EQ(row->text("text_time")->getTextColor(), rows[i].colour);
        EXPECT_FLOAT_EQ(row->text("text_time")->getFontSize(), rows[i].fontSize);
        EXPECT_EQ(row->text("text_duation")->getString(), rows[i].length);
        EXPECT_FALSE(row->getAvatar()->isClub());
        EXPECT_EQ(row->getAvatar()->getPhotoId(), 12);
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubMatchList"));

    // A row whose match is no longer cached keeps what it showed.
    ClubGameCell* first = rowOf(page, 0);
    first->setMatchID(0x7777);
    EXPECT_EQ(first->text("text_match_name")->getString(), "Open table");

    // Another club: the list is empty until its answer, then shows only its matches.
    lobby->showclubMatchListPage(8);
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 0);
    giveMatches({ { 0x100000041LL, "Club eight", 0, 60, kClock, 0 } });
    ASSERT_EQ(page->numberOfCellsInTableView(page->getTable()), 1);
    EXPECT_EQ(rowOf(page, 0)->text("text_match_name")->getString(), "Club eight");
}

TEST_F(ClubGameChoosePageTest, ATouchJoinsTheMatchAndTheButtonOpensAClubTable)
{
    lobby->showclubMatchListPage(7);
    kit.stepSeconds(0.5);
    ClubGameChoosePage* page = lobby->getClubMatchListPage();
    ASSERT_NE(page, nullptr);
    giveMatches({ { 0x100000031LL, "Open table", 2, 90, kClock - 45 * 60, kClock - 30 * 60 } });
    // The create button: a club table of this club.
    ASSERT_TRUE(kit.tap("club_match_list_page/button_create_match"));
    ASSERT_NE(lobby->getCreateMatchPage(), nullptr);
    EXPECT_TRUE(lobby->getCreateMatchPage()->isVisible());
    EXPECT_EQ(lobby->getCreateMatchPage()->getKind(), 3);
    lobby->getCreateMatchPage()->hide();
    kit.stepSeconds(0.5);

    kit.tap(engine::testkit::TestKit::centreOf(rowOf(page, 0)->text("text_blind")));
    const std::vector<ReceivedFrame> joins = received(game, gamemsg::kJoinRequest);
    ASSERT_EQ(joins.size(), 1u);
    QMessage m = joins[0].message();
    long long matchId = 0;
    m >> matchId;
    EXPECT_EQ(matchId, 0x100000031LL);
}

// The lobby keeps its pages: the create page made from the games tab is the same one the
// club's list opens later, and it must then be drawn, touched and closed above that list.
TEST_F(ClubGameChoosePageTest, TheCreatePageKeptFromTheGamesTabOpensAboveTheList)
{
    giveClubs({ { 7, "Poker nights", static_cast<int>(kSelfId), 3 } });
    ASSERT_TRUE(kit.tap("bottom_bar/tab_home"));
    ASSERT_TRUE(kit.tap("game_page/create_private_btn"));
    kit.stepSeconds(0.5);
    CreateMatchPage* create = lobby->getCreateMatchPage();
    ASSERT_NE(create, nullptr);
    kit.pressBack();
    kit.stepSeconds(0.5);
    ASSERT_FALSE(create->isVisible());

    lobby->showClubChatPage(7);
    giveMatches({}); // the chat page's question, answered
    kit.stepSeconds(0.5);
    ASSERT_TRUE(kit.tap("club_chat_page/btn_create_match"));
    giveMatches({});
    kit.stepSeconds(0.5);
    ClubGameChoosePage* list = lobby->getClubMatchListPage();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(kit.tap("club_match_list_page/button_create_match"));
    kit.stepSeconds(0.5);
    ASSERT_TRUE(engine::testkit::TestKit::isShown(create));
    EXPECT_EQ(create->getKind(), 3);
    // Drawn after the list, and what a finger meets in the middle of the screen.
    const std::vector<engine::Node*>& pages = lobby->getChildren();
    const auto at = [&](const engine::Node* page) { return std::find(pages.begin(), pages.end(), page); };
    EXPECT_GT(at(create), at(list));
    engine::Node* touched = kit.nodeTouchedAt(engine::Vec2(360, 640));
    while (touched && touched != create && touched != list)
        touched = touched->getParent();
    EXPECT_EQ(touched, create);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubCreatePageOverTheList"));

    // The back key closes the page the player sees, and the list is there again.
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(create->isVisible());
    EXPECT_TRUE(engine::testkit::TestKit::isShown(list));
}
