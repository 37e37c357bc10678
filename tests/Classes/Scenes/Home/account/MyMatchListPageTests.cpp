// The player's own matches in the lobby against the stand-in front-end and game servers:
// the page the games tab keeps the way to, its apply button following the chip applications
// the server pushes, the cached matches of the signed-in player grouped by local day (the
// rows' sizes, the cards' places and texts), a touched card joining its match on the game
// server, a move that makes the touch a scroll, and a finished card that opens its bill and
// remembers it was opened; screenshot.
#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"
#include "DownloadedTexts.h"

#include "Scenes/Home/account/MyMatchListPage.h"
#include "Scenes/Home/lobby/GamePage.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <ctime>

using namespace lobbyscene;

namespace {

// Seconds since 1970 of a local date and time (the machine's zone, as the page reads it).
long long localSeconds(int year, int month, int day, int hour, int minute = 0)
{
    std::tm local {};
    // std::tm counts years from 1900 and months from 0, so December 2024 is stored as 124 and 11.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving time applies on that date; 0
    // would give a time an hour off in summer in zones that have it.
    local.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&local));
}

// Filled by position, with trailing values left to their defaults, so a new field in the middle
// would shift the lists in the tests. The mode decides how length is read: 1 with 90 is ninety
// minutes, 0 with 50 is fifty hands.
struct Created {
    long long matchId;
    std::string name;
    unsigned int ownerId;
    long long createTime;
    int mode = 1; // 1: timed
    int length = 90;
    int kind = 1;
    int smallBlind = 5;
    int bigBlind = 10;
};

std::string labelText(engine::Node* card, const char* name)
{
    auto* label = dynamic_cast<engine::Label*>(card->getChildByName(name));
    return label ? label->getString() : std::string("<none>");
}

} // namespace

class MyMatchListPageTest : public LobbySceneTest {
protected:
    // Stops at the connected lobby without opening the page, because the first test visits the
    // games tab before it.
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(stepUntil([&] { return front.connectionCount() > 0; }));
    }

    // The result can be null, so each test asserts it before use.
    MyMatchListPage* open()
    {
        lobby->showMyMatchListPage();
        kit.stepSeconds(0.3);
        return lobby->getMyMatchListPage();
    }

    // The front-end server's list of the player's created matches, on the game stand-in.
    void sendCreated(const std::vector<Created>& matches)
    {
        // The event's name is the reply's message number as text. The count is taken before
        // sending, so only a new reply ends the wait.
        const size_t before = kit.eventCount(std::to_string(frontmsg::kCreatedMatchesReply));
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kCreatedMatchesReply, [&](QMessage& m) {
            m << 0 << static_cast<int>(matches.size());
            for (const Created& c : matches)
                m << c.matchId << c.name << c.ownerId << std::string("Ann") << 555LL
                  << std::string(game.host()) << game.port() << c.kind << c.mode << 0 << c.length << 424242
                  << 0 << c.smallBlind << c.bigBlind << 2 << c.createTime << c.createTime << 3 << 9 << 1
                  << 0LL;
        })));
        ASSERT_TRUE(stepUntil(
            [&] { return kit.eventCount(std::to_string(frontmsg::kCreatedMatchesReply)) > before; }));
    }

    // Returns once the list of applications has grown, so the button can be checked straight
    // after. A push that leaves the size unchanged makes the wait fail.
    void pushApplication(int keyB, int applicant)
    {
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kApplyNewPush, [&](QMessage& m) {
            m << 1 << keyB << std::string("Friday table") << applicant << std::string("Bo") << 0LL << 200;
        })));
        const size_t size = HomeData::getInstance()->applyList.size();
        ASSERT_TRUE(stepUntil([&] { return HomeData::getInstance()->applyList.size() > size; }));
    }

    // Names one application by key and applicant, and waits for the list to shrink; a pair that is
    // not in the list would therefore fail here.
    void removeApplication(int keyB, int applicant)
    {
        ASSERT_TRUE(front.send(StandInServer::frame(
            frontmsg::kApplyRemovedPush, [&](QMessage& m) { m << 1 << keyB << applicant; })));
        const size_t size = HomeData::getInstance()->applyList.size();
        ASSERT_TRUE(stepUntil([&] { return HomeData::getInstance()->applyList.size() < size; }));
    }

    TableViewCellMatchesOfDay* row(MyMatchListPage* page, ssize_t index)
    {
        return dynamic_cast<TableViewCellMatchesOfDay*>(page->getList()->cellAtIndex(index));
    }

    HomeScene* lobby = nullptr;
};

TEST_F(MyMatchListPageTest, TheGamesTabKeepsTheWayHereAndTheApplyButtonFollowsTheApplications)
{
    ASSERT_TRUE(kit.tap("bottom_bar/tab_home"));
    kit.step();
    ASSERT_NE(lobby->getGamePage(), nullptr);
    EXPECT_TRUE(lobby->getGamePage()->hasMyMatchListPageCallback());

    MyMatchListPage* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_TRUE(engine::testkit::TestKit::isShown(page));
    EXPECT_EQ(kit.findAs<engine::Label>("my_match_list_page/title")->getString(), "我的牌局");
    EXPECT_TRUE(kit.console().contains("RequestMatchBillList 1")) << "the bill list request sends nothing";
    // Opening the page leaves the list empty, so the tests below call _refresh themselves after
    // sending the matches.
    EXPECT_EQ(page->numberOfCellsInTableView(page->getList()), 0) << "nothing fills it on show";
    EXPECT_FALSE(page->getApplyButton()->isVisible());

    pushApplication(7, 2001);
    EXPECT_TRUE(page->getApplyButton()->isVisible());
    pushApplication(7, 2002);
    // Two applications less one leaves one, so the button has to follow the number still waiting
    // and not just the latest push.
    removeApplication(7, 2001);
    EXPECT_TRUE(page->getApplyButton()->isVisible()) << "one still waits";
    ASSERT_TRUE(kit.tap("my_match_list_page/my_match_apply"));
    const auto& calls = lobby->getPageCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().operation, "showMatchApplyListPage");
    kit.stepSeconds(0.3);
    EXPECT_TRUE(engine::testkit::TestKit::isShown(kit.find("match_apply_list_page")));
    // Closes the application list first, so that the button is checked with its own page in front
    // again.
    kit.pressBack();
    kit.stepSeconds(0.3);
    removeApplication(7, 2002);
    EXPECT_FALSE(page->getApplyButton()->isVisible());
}

TEST_F(MyMatchListPageTest, TheOwnMatchesAreGroupedByLocalDayWithTheLatestDayOnTop)
{
    MyMatchListPage* page = open();
    ASSERT_NE(page, nullptr);
    // The last day of a leap year has the highest day number there is, 365 counted from 0, right
    // next to day 0 of the new year. Local times keep the grouping the same in every time zone.
    const long long lastOfLeapYear = localSeconds(2024, 12, 31, 22);
    const long long firstOfNextYear = localSeconds(2025, 1, 1, 1);
    // Sent out of order on purpose of the sorting checks: the new year's match comes first, and
    // the one owned by 77 must not appear. "Eve late" is at 23:00, an hour after "Eve".
    sendCreated({
        { 0x100000031LL, "New year early", kSelfId, firstOfNextYear, 0, 50, 3 },
        { 0x100000032LL, "Eve late", kSelfId, lastOfLeapYear + 3600, 1, 90, 1, 25, 50 },
        { 0x100000033LL, "Eve", kSelfId, lastOfLeapYear, 1, 120 },
        { 0x100000034LL, "Someone else's", 77, lastOfLeapYear },
        { 0x100000035LL, "Eve early", kSelfId, localSeconds(2024, 12, 31, 9), 0, 100, 2 },
    });
    page->_refresh();
    kit.step();

    ASSERT_EQ(page->getDayKeys().size(), 2u);
    // A key is the year times 1000 plus the day of the year from 0, here 2024365 and 2025000. The
    // factor leaves room for 365, so keys sort by date across years.
    EXPECT_EQ(page->getDayKeys()[0], 2024 * 1000 + 365) << "the earliest day first (row 0, at the bottom)";
    EXPECT_EQ(page->getDayKeys()[1], 2025 * 1000 + 0);
    // Each line of two cards adds 204 to the height: three cards need two lines, 282 + 204 = 486,
    // and one card needs 282.
    EXPECT_EQ(page->tableCellSizeForIndex(page->getList(), 0), engine::Size(720, 486));
    EXPECT_EQ(page->tableCellSizeForIndex(page->getList(), 1), engine::Size(720, 282));

    TableViewCellMatchesOfDay* eve = row(page, 0);
    ASSERT_NE(eve, nullptr);
    ASSERT_EQ(eve->getCards().size(), 3u);
    const char* names[] = { "Eve late", "Eve", "Eve early" };
    // Cards fill from the left at x 186 and 535, the top line first. The third starts the next
    // line, 204 lower: 289 - 204 = 85.
    const engine::Vec2 places[] = { { 186, 289 }, { 535, 289 }, { 186, 85 } };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(eve->getCards()[i]->getInfo().name, names[i]) << "the latest first within a day";
        EXPECT_EQ(eve->getCards()[i]->getPosition(), places[i]);
    }
    EXPECT_EQ(eve->getDateLabel()->getPosition(), engine::Vec2(360, 428));
    EXPECT_EQ(eve->getDateLabel()->getString(), "2024年12月31日");
    MyMatchNode* late = eve->getCards()[0];
    EXPECT_EQ(labelText(late, "match_name"), "Eve late");
    EXPECT_EQ(labelText(late, "match_blinds"), "25/50");
    // Minutes are shown as hours with one decimal: 90 / 60 gives 1.5 and 120 / 60 gives 2.0.
    // Matches with mode 0 show their length unchanged, as a number of hands.
    EXPECT_EQ(labelText(late, "match_limit"), "1.5小时") << "90 minutes";
    EXPECT_EQ(labelText(eve->getCards()[1], "match_limit"), "2.0小时");
    EXPECT_EQ(labelText(eve->getCards()[2], "match_limit"), "100手");
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(late->getChildByName("match_kind"))->describeText(), "si.png");
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(eve->getCards()[2]->getChildByName("match_kind"))->describeText(),
        "si.png")
        << "kind 2 keeps the badge it had";
    // Both marks belong to finished matches, so a card still open shows neither.
    for (MyMatchNode* card : eve->getCards()) {
        EXPECT_FALSE(card->getChildByName("match_over")->isVisible());
        EXPECT_FALSE(card->getChildByName("match_unclicked")->isVisible());
    }

    TableViewCellMatchesOfDay* newYear = row(page, 1);
    ASSERT_NE(newYear, nullptr);
    ASSERT_EQ(newYear->getCards().size(), 1u);
    EXPECT_EQ(newYear->getCards()[0]->getPosition(), engine::Vec2(186, 85));
    // The date keeps its distance from the top of the row: 486 - 428 and 282 - 224 are both 58.
    EXPECT_EQ(newYear->getDateLabel()->getPosition(), engine::Vec2(360, 224));
    EXPECT_EQ(labelText(newYear->getCards()[0], "match_limit"), "50手");
    EXPECT_EQ(
        dynamic_cast<engine::Sprite*>(newYear->getCards()[0]->getChildByName("match_kind"))->describeText(),
        "ju.png");
    // Bottom-up: the latest day lies at the top of the list.
    EXPECT_GT(newYear->convertToWorldSpace({ 0, 0 }).y, eve->convertToWorldSpace({ 0, 0 }).y);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MyMatchListPage"));

    // A day key without cards: logged, no size.
    EXPECT_EQ(page->tableCellSizeForIndex(page->getList(), 5), engine::Size(0, 0));
    EXPECT_TRUE(kit.console().contains("tableCellSizeForIndex matches not found"));
}

TEST_F(MyMatchListPageTest, ATouchedCardJoinsItsMatchUnlessTheTouchMovedMoreThanTen)
{
    MyMatchListPage* page = open();
    ASSERT_NE(page, nullptr);
    sendCreated({ { 0x100000041LL, "Friday table", kSelfId, kNow - 600 } });
    page->_refresh();
    kit.step();
    TableViewCellMatchesOfDay* day = row(page, 0);
    ASSERT_NE(day, nullptr);
    MyMatchNode* card = day->getCards().at(0);
    const engine::Vec2 centre = engine::testkit::TestKit::centreOf(card);

    struct Case {
        float moveY;
        bool joins;
    };
    // The limit works in both directions and is exclusive: 10.5 up or down is a scroll, while
    // exactly 10 still counts as a touch. The joining case comes last, so the first two can show
    // that nothing was sent.
    const Case cases[] = { { 10.5f, false }, { -10.5f, false }, { 10.0f, true } };
    size_t joins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveY);
        kit.touchBegan(centre);
        EXPECT_TRUE(card->isPressed());
        kit.touchMoved({ centre.x, centre.y + c.moveY });
        kit.touchEnded({ centre.x, centre.y + c.moveY });
        kit.step();
        if (c.joins)
            ++joins;

        EXPECT_EQ(received(game, gamemsg::kJoinRequest, joins).size(), joins);
        kit.stepSeconds(0.5);
    }
    EXPECT_TRUE(kit.console().contains("MyMatchNode::onTouchMove moveY:10.500000"));
    std::vector<ReceivedFrame> sent = received(game, gamemsg::kJoinRequest);
    ASSERT_EQ(sent.size(), 1u);
    QMessage request = sent[0].message();
    long long matchId = 0;
    int kind = 0;
    int code = 0;
    // Read in the order the client writes them: the 64-bit match id, the kind and the code.
    request >> matchId >> kind >> code;
    EXPECT_EQ(matchId, 0x100000041LL) << "the whole 64-bit id";
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(code, 424242);
    EXPECT_NE(std::find(screen.begin(), screen.end(), "overlay 60"), screen.end());
}

TEST_F(MyMatchListPageTest, AFinishedCardOpensItsBillAndRemembersItWasOpened)
{
    MyMatchListPage* page = open();
    ASSERT_NE(page, nullptr);
    engine::UserDefault* preferences = engine::UserDefault::getInstance();
    EXPECT_EQ(MyMatchNode::clickedKey(42), "match_node_click__42");
    // The mark lives in the stored preferences, so the test first makes sure that none is left for
    // match 42; otherwise the card would start out as already opened.
    ASSERT_FALSE(preferences->getBoolForKey("match_node_click__42", false));

    MatchItemInfo finished;
    finished.matchId = 42;
    finished.name = "Closed table";
    finished.finished = true;
    // Differs from the match id and is too large for 32 bits, so the check on the call's arguments
    // shows that the bill's id is passed, and passed whole.
    finished.billId = 9000000042LL;
    finished.time = kNow;
    finished.limitType = 0;
    finished.limit = 30;
    TableViewCellMatchesOfDay* day = TableViewCellMatchesOfDay::create();
    ASSERT_NE(day, nullptr);
    // This cell is built by hand and not by the page's list, so its clicks have to be led to the
    // page's onMatchClick here.
    day->setMatchClickListener([page](MatchItemInfo& card) { page->onMatchClick(card); });
    day->updateCell({ finished });
    day->setName("finished_day");
    day->setPosition({ 0, 400 });
    page->addChild(day, 10);
    kit.step();
    MyMatchNode* card = day->getCards().at(0);
    EXPECT_TRUE(card->getChildByName("match_unclicked")->isVisible());
    EXPECT_FALSE(card->getChildByName("match_over")->isVisible());

    const size_t before = lobby->getPageCalls().size();
    kit.tap(engine::testkit::TestKit::centreOf(card));
    kit.step();
    ASSERT_GT(lobby->getPageCalls().size(), before);
    EXPECT_EQ(lobby->getPageCalls()[before].operation, "showRecordDetailPage");
    EXPECT_EQ(lobby->getPageCalls()[before].arguments, "9000000042");
    // One touch both stores the mark and swaps the badges on the card already shown, with no
    // refresh of the list.
    EXPECT_TRUE(preferences->getBoolForKey("match_node_click__42", false));
    EXPECT_FALSE(card->getChildByName("match_unclicked")->isVisible());
    EXPECT_TRUE(card->getChildByName("match_over")->isVisible());
    EXPECT_EQ(game.countOf(gamemsg::kJoinRequest), 0u) << "a finished card joins nothing";

    // A new card of the same match reads the stored mark.
    MyMatchNode* again = MyMatchNode::create();
    ASSERT_NE(again, nullptr);
    again->updateInfo(finished);
    EXPECT_TRUE(again->getChildByName("match_over")->isVisible());
    EXPECT_FALSE(again->getChildByName("match_unclicked")->isVisible());
}

TEST_F(MyMatchListPageTest, DownloadedFormatsThatDoNotFitTheCardShowAsWritten)
{
    // None of these suits its values: %s stands where the blinds' numbers go, %d where the hours
    // have a decimal such as 1.5, and %n prints nothing and expects a pointer.
    ASSERT_TRUE(downloadedtexts::install(kit.writablePath(),
        { { "HOME_MATCH_BLIND_FORMAT", "%s/%s" }, { "HOME_MATCH_TIME_FORMAT", "%d小时" },
            { "HOME_MATCH_HANDS_FORMAT", "%n手" } }));
    MatchItemInfo timed;
    timed.limitType = 1;
    timed.limit = 90;
    // Differs from timed only in the limit type, so the same 90 goes once through the hours format
    // and once through the hands format.
    MatchItemInfo hands = timed;
    hands.limitType = 0;
    for (const MatchItemInfo& info : { timed, hands }) {
        MyMatchNode* card = MyMatchNode::create();
        ASSERT_NE(card, nullptr);
        card->updateInfo(info);
        // The raw format is expected, percent signs included, which shows that no value was put
        // into it.
        EXPECT_EQ(labelText(card, "match_blinds"), "%s/%s");
        EXPECT_EQ(labelText(card, "match_limit"), info.limitType == 1 ? "%d小时" : "%n手");
    }
}
