// The discover page and its match cells: the hot list from the stand-in server in server
// order, the followed list's order (open first, then by key, highest first) with its closed
// rows, the two buttons, joins from touched rows, the cell's texts from its adapter (a table
// of cases, 64-bit times and ids among them) and its picture; screenshots.
#include "LobbySceneFixture.h"

#include "Scenes/Home/lobby/FollowTableView.h"
#include "Scenes/Home/lobby/FoundPage.h"
#include "Scenes/Home/lobby/HotTableView.h"
#include "Scenes/Home/lobby/MatchCellDataAdapter.h"
#include "Scenes/Home/model/LobbyMatchRecords.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/UiLinks.h"

#include "engine/event/EventDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <filesystem>

#include <climits>

using namespace lobbyscene;
using engine::extension::TableView;

namespace {

std::string textOf(engine::Node* cell, const std::string& path)
{
    auto* text = getUINode<engine::ui::Text>(cell, path);
    return text ? text->getString() : std::string("<none>");
}

// Sets only the id, the name and the port; the other fields keep what a default Entry holds.
Entry entryNamed(const std::string& name, long long id, int port)
{
    Entry e;
    e.matchId = id;
    e.name = name;
    e.port = port;
    return e;
}

} // namespace

// Starts each test on the discover page of an entered lobby, with the first hot list request
// already received by the front server. The send helpers push an answer and step until its event
// has been counted, so the lists can be read as soon as they return. Their ASSERTs leave only the
// helper itself, which is why tests wrap the calls in ASSERT_NO_FATAL_FAILURE.
class FoundPageTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        page = lobby->getFoundPage();
        ASSERT_NE(page, nullptr);
        // The lobby asks for the hot list as it comes up, on a connection the server accepts
        // on a thread of its own: only once that request is in does an answer have a way back.
        ASSERT_EQ(received(front, frontmsg::kHotMatchesRequest).size(), 1u);
    }

    // The hot answer: the matches, then the rooms, each with its int.
    void sendHot(const std::vector<Entry>& matches, const std::vector<Room>& rooms)
    {
        // Counted before the send, so that the wait below ends on this answer's event and not on
        // one left from an earlier call.
        const size_t before = kit.eventCount(events::kHotMatchList);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kHotMatchesReply, [&](QMessage& m) {
            m << static_cast<int>(matches.size());
            for (const Entry& e : matches) {
                writeEntry(m, e);
                // This int closes each match record, as the 8 below closes each room's. Without it
                // the fields after it would be read out of step.
                m << 7;
            }
            m << static_cast<int>(rooms.size());
            for (const Room& r : rooms) {
                writeRoom(m, r);
                m << 8;
            }
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kHotMatchList) > before; }));
        kit.step();
    }

    // One row of the followed answer: open and key are what the list sorts by, and entry is the
    // match it shows.
    struct Followed {
        bool open;
        int key;
        Entry entry;
    };
    void sendFollowed(const std::vector<Followed>& rows)
    {
        const size_t before = kit.eventCount(events::kFollowMatchList);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kFollowMatchesReply, [&](QMessage& m) {
            m << static_cast<int>(rows.size());
            for (const Followed& row : rows) {
                // Fields are written in this order and with these types: a bool, a long long, the
                // int key and one more int, all ahead of the entry. The LL suffix matters, since a
                // plain 0 would be streamed as an int.
                m << row.open << 0LL << row.key << 1;
                writeEntry(m, row.entry);
            }
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kFollowMatchList) > before; }));
        kit.step();
    }

    // The filled cell of a row, whether or not the list shows it now.
    static MatchCell* row(MatchListView* view, ssize_t idx)
    {
        // Asks the view as the table's data source, not the table itself, so rows scrolled out of
        // sight can be checked too. The result is null if the cell is not a MatchCell.
        return dynamic_cast<MatchCell*>(view->tableCellAtIndex(view->getList(), idx));
    }

    // Touches the shown cell of a row; fails when the list shows no such row.
    void tapRow(MatchListView* view, ssize_t idx)
    {
        // Unlike row(), this asks the table for a cell it already has on display, because a touch
        // needs a cell with a real place on the screen. The index counts from 0.
        engine::extension::TableViewCell* cell = view->getList()->cellAtIndex(idx);
        ASSERT_NE(cell, nullptr) << "row " << idx << " is not shown";
        kit.tap(engine::testkit::TestKit::centreOf(cell));
    }

    // Gives null when the path finds nothing or the node is not a button; the tests use the result
    // without checking it.
    engine::ui::Button* button(const char* name) const
    {
        return dynamic_cast<engine::ui::Button*>(kit.find(std::string("found_page/") + name));
    }

    HomeScene* lobby = nullptr;
    FoundPage* page = nullptr;
};

TEST_F(FoundPageTest, TheHotListShowsTheMatchesThenTheRoomsInServerOrder)
{
    Room room;
    room.port = game.port();
    // "Second in" has the higher id but is sent first, so sorting by id or by name would swap the
    // two rows and fail. Both ids need more than 32 bits.
    ASSERT_NO_FATAL_FAILURE(sendHot({ entryNamed("Second in", 0x100000002LL, game.port()),
                                        entryNamed("First in", 0x100000001LL, game.port()) },
        { room }));
    HotTableView* hot = page->getHotList();
    // Two matches and one room share a single list, so the room is row 2.
    ASSERT_EQ(hot->numberOfCellsInTableView(hot->getList()), 3);
    EXPECT_EQ(textOf(row(hot, 0), "TEXT_MATCH_NAME"), "Second in");
    EXPECT_EQ(textOf(row(hot, 1), "TEXT_MATCH_NAME"), "First in");
    MatchCell* roomRow = row(hot, 2);
    EXPECT_EQ(textOf(roomRow, "TEXT_MATCH_NAME"), "Dragon room");
    // A room shows the game's name where a match shows its blinds, and its player count is hidden.
    EXPECT_EQ(textOf(roomRow, "TEXT_BINDINFO"), TextTable::getInstance()->getTextByID("Baccarat"));
    EXPECT_FALSE(kit.find(roomRow, "BG_PERSON_NUM")->isVisible());
    // The test sets only the room's port, so the name and this picture id come from the fixture's
    // Room. The id must come through with its upper 32 bits intact.
    EXPECT_EQ(roomRow->getPictureId(), 0x100000088LL);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "LobbyDiscoverHot"));
}

TEST_F(FoundPageTest, TheFollowedListPutsOpenTablesFirstByKeyAndMasksTheClosedOnes)
{
    ASSERT_TRUE(kit.tap("found_page/BUTTON_HISTORY_MATCH"));
    EXPECT_EQ(received(front, frontmsg::kFollowMatchesRequest).size(), 1u);
    // The two buttons work like the tab bar: the one for the list on show is disabled, the other
    // can be touched.
    EXPECT_TRUE(button("BUTTON_VIP_MATCH")->isEnabled());
    EXPECT_FALSE(button("BUTTON_HISTORY_MATCH")->isEnabled());
    EXPECT_FALSE(page->getHotList()->isVisible());
    EXPECT_TRUE(page->getFollowList()->isVisible());

    // Sent out of order on purpose. Open rows come first by key, 5 then 1; the closed ones follow,
    // 12 then 9. Key 12 is the highest of all and still lands third, so being open outranks the
    // key.
    ASSERT_NO_FATAL_FAILURE(sendFollowed({ { false, 9, entryNamed("closed 9", 1, game.port()) },
        { true, 1, entryNamed("open 1", 2, game.port()) }, { true, 5, entryNamed("open 5", 3, game.port()) },
        { false, 12, entryNamed("closed 12", 4, game.port()) } }));
    FollowTableView* followed = page->getFollowList();
    struct Case {
        const char* name;
        bool open;
    };
    const Case cases[]
        = { { "open 5", true }, { "open 1", true }, { "closed 12", false }, { "closed 9", false } };
    ASSERT_EQ(followed->numberOfCellsInTableView(followed->getList()), 4);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].name);
        MatchCell* cell = row(followed, static_cast<ssize_t>(i));
        EXPECT_EQ(textOf(cell, "TEXT_MATCH_NAME"), cases[i].name);
        EXPECT_EQ(cell->getGameOpen(), cases[i].open);
        // Exactly one of the two nodes shows: the cell's content for an open table, the mask for a
        // closed one.
        EXPECT_EQ(kit.find(cell, "CELL_UI")->isVisible(), cases[i].open);
        EXPECT_EQ(kit.find(cell, "REST_MASK")->isVisible(), !cases[i].open);
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "LobbyDiscoverFollowed"));

    // Back on the tab: the hot list is selected and asked for again.
    ASSERT_TRUE(kit.tap("bottom_bar/tab_club"));
    // The club tab asks for the player's clubs behind the overlay; their answer takes it down.
    ui::hideLoading();
    ASSERT_TRUE(kit.tap("bottom_bar/tab_found"));
    EXPECT_FALSE(button("BUTTON_VIP_MATCH")->isEnabled());
    EXPECT_TRUE(page->getHotList()->isVisible());
    // The count covers the whole test: one request from entering the lobby, one from coming back
    // to the tab.
    EXPECT_EQ(received(front, frontmsg::kHotMatchesRequest, 2).size(), 2u);
}

TEST_F(FoundPageTest, TouchedRowsJoinOnTheirOwnServerAndAClosedRowDoesNothing)
{
    // The game server answers each join request with a snapshot, so that the join can run through
    // to the scene switch awaited below.
    game.onFrame(gamemsg::kJoinRequest, [](const ReceivedFrame&, StandInServer& s) {
        s.send(StandInServer::frame(
            gamemsg::kJoinReply, [](QMessage& m) { writeJoinSnapshot(m, 0x100000001LL); }));
    });
    // The game connection is first pointed at port 1, where the test's server does not listen. A
    // join can arrive only if touching the row puts the row's own port in place.
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo("127.0.0.1", 1);
    Room room;
    room.port = game.port();
    ASSERT_NO_FATAL_FAILURE(sendHot({ entryNamed("Join me", 0x100000001LL, game.port()) }, { room }));

    ASSERT_NO_FATAL_FAILURE(tapRow(page->getHotList(), 0));
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }));
    EXPECT_EQ(switches, std::vector<int>({ SCENE_GAME }));
    {
        const std::vector<ReceivedFrame> joins = received(game, gamemsg::kJoinRequest);
        ASSERT_EQ(joins.size(), 1u);
        QMessage m = joins[0].message();
        long long id = 0;
        int kind = 0, code = 0;
        // Fields must be read in the order they were written; kind is read only to get to the code
        // behind it.
        m >> id >> kind >> code;
        EXPECT_EQ(id, 0x100000001LL);
        EXPECT_EQ(code, 424242);
    }

    // The join's overlay would take the next touch; the table scene would have replaced it.
    ui::hideLoading();
    // Row 1 is the room, since one match comes before it. It goes out as a different message,
    // which starts with the room's id.
    ASSERT_NO_FATAL_FAILURE(tapRow(page->getHotList(), 1));
    const std::vector<ReceivedFrame> rooms = received(game, gamemsg::kBaccaratJoinRequest);
    ASSERT_EQ(rooms.size(), 1u);
    QMessage m = rooms[0].message();
    long long roomId = 0;
    m >> roomId;
    EXPECT_EQ(roomId, 31);

    // A closed followed row takes no join.
    page->selectHeartMatch();
    ASSERT_NO_FATAL_FAILURE(sendFollowed({ { false, 1, entryNamed("closed", 0x100000002LL, game.port()) } }));
    ASSERT_NO_FATAL_FAILURE(tapRow(page->getFollowList(), 0));
    // The counts are read only after settling, because a join still on its way would not show up
    // in them yet.
    settle(game, SERVER_TYPE_GAME);
    // Both counts stay at 1, the joins from the two hot rows above.
    EXPECT_EQ(game.countOf(gamemsg::kJoinRequest), 1u);
    EXPECT_EQ(game.countOf(gamemsg::kBaccaratJoinRequest), 1u);
}

TEST(MatchCellTexts, TimesOfAMatchAsTexts)
{
    // Each case gives a match's times as minutes before now, and the texts expected from them.
    // timeInfo is the time left over the full length; createId and createValue are the format and
    // the number for the match's age.
    struct Case {
        const char* what;
        int duration;
        long long startedMinutesAgo; // -1: not started
        long long createdMinutesAgo;
        long long now;
        const char* timeInfo;
        const char* createId;
        long long createValue;
    };
    // Above 4294967295, so a time cut to 32 bits would give wrong texts.
    const long long past32 = 5000000000LL;
    // Time left keeps one decimal: 120 - 30 = 90 minutes gives 1.5H, and 60 - 15 = 45 gives 0.8H.
    // An unstarted match has its full length left. A total of 90 minutes reads 1H, while 30 reads
    // 0.5H. Age is in minutes up to 59 and in whole hours from 60, so 150 minutes gives 2.
    const Case cases[] = {
        { "two hours, half an hour in", 120, 30, 30, past32, "1.5H/2H", "GAME_CELL_TIME_MIN_FORMAT", 30 },
        { "half an hour, not started", 30, -1, 150, past32, "0.5H/0.5H", "GAME_CELL_TIME_HOUR_FORMAT", 2 },
        { "an hour and a half, not started", 90, -1, 59, past32, "1.5H/1H", "GAME_CELL_TIME_MIN_FORMAT", 59 },
        { "six hours, five in", 360, 300, 60, past32, "1.0H/6H", "GAME_CELL_TIME_HOUR_FORMAT", 1 },
        { "32-bit times", 60, 15, 10, 1700000000LL, "0.8H/1H", "GAME_CELL_TIME_MIN_FORMAT", 10 },
        { "far past 2038", 240, 60, 24 * 60, 9000000000LL, "3.0H/4H", "GAME_CELL_TIME_HOUR_FORMAT", 24 },
    };
    engine::testkit::TestKit kit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchCellDataAdapter adapter;
        tagUnionMatchInfo match;
        match.length = c.duration;
        // A start time of 0 means not started, which is what the case's -1 turns into.
        match.startTime = c.startedMinutesAgo < 0 ? 0 : c.now - c.startedMinutesAgo * 60;
        match.createTime = c.now - c.createdMinutesAgo * 60;
        adapter.setAdapter(match);
        EXPECT_EQ(MatchCell::timeInfoText(adapter, c.now), c.timeInfo);
        // The expected text is built from the same table entry, so the check is on which format
        // and number are chosen, not on the wording.
        EXPECT_EQ(MatchCell::createTimeText(adapter, c.now),
            formatText(TextTable::getInstance()->getTextByID(c.createId), c.createValue));
    }
    // _getMinutesForm takes only the time and gets now from the cell's clock, so the clock is
    // fixed first. 61 * 60 seconds earlier gives 61.
    MatchCell::setClock([] { return 5000000000LL; });
    EXPECT_EQ(MatchCell::_getMinutesForm(5000000000LL - 61 * 60), 61);
    // A server's time at the ends of 64 bits: the minutes are held, never wrapped.
    EXPECT_EQ(MatchCell::_getMinutesForm(LLONG_MIN), LLONG_MAX / 60);
    MatchCellDataAdapter far;
    tagUnionMatchInfo farMatch;
    farMatch.createTime = LLONG_MIN;
    far.setAdapter(farMatch);
    // The same limit by way of the text: an age this large takes the hour format, so the held
    // seconds are divided by 3600.
    EXPECT_EQ(MatchCell::createTimeText(far, past32),
        formatText(TextTable::getInstance()->getTextByID("GAME_CELL_TIME_HOUR_FORMAT"), LLONG_MAX / 3600));
    // The clock is set on the class, not on one cell, so the fixed one must not outlast this test.
    MatchCell::setClock(nullptr);
    // A room carries no times of its own and shows none.
    MatchCellDataAdapter room;
    room.setAdapter(tagUnionBaccaratRoomInfo());
    EXPECT_EQ(MatchCell::timeInfoText(room, past32), "");
    EXPECT_EQ(MatchCell::createTimeText(room, past32), "");
    // The text table is a singleton created by use, so it is taken down here and the next test
    // starts without it.
    TextTable::destroyInstance();
}

// kind tells what the adapter holds: 0 for nothing yet, 1 for a match, 2 for a room. The match
// fields get distinct values so that a swapped pair would show.
TEST(MatchCellAdapter, BothRecordsInOneShape)
{
    tagUnionMatchInfo match;
    // name is a fixed array; snprintf with its size cuts a text that is too long and always ends
    // it with a zero.
    std::snprintf(match.name, sizeof match.name, "%s", "Friday table");
    match.smallBlind = 5;
    match.bigBlind = 10;
    match.playerCount = 3;
    match.seatCount = 9;
    // The times and picture ids all have bits above the lowest 32, so any narrowing on the way
    // through the adapter changes them.
    match.startTime = 0x1'0000'0010LL;
    match.length = 120;
    match.createTime = 0x1'0000'0001LL;
    match.pictureId = 0x2'0000'0005LL;
    MatchCellDataAdapter adapter;
    EXPECT_EQ(adapter.kind, 0);
    adapter.setAdapter(match);
    EXPECT_EQ(adapter.kind, 1);
    EXPECT_EQ(adapter.name, "Friday table");
    EXPECT_EQ(std::vector<int>(
                  { adapter.smallBlind, adapter.bigBlind, adapter.players, adapter.seats, adapter.duration }),
        std::vector<int>({ 5, 10, 3, 9, 120 }));
    EXPECT_EQ(adapter.startTime, 0x1'0000'0010LL);
    EXPECT_EQ(adapter.createTime, 0x1'0000'0001LL);
    EXPECT_EQ(adapter.pictureId, 0x2'0000'0005LL);

    tagUnionBaccaratRoomInfo room;
    room.room.roomName = "Dragon room";
    room.room.imageId = 0x3'0000'0009LL;
    // The same adapter is filled again without a reset, so the match's values must be cleared by
    // setAdapter itself.
    adapter.setAdapter(room);
    EXPECT_EQ(adapter.kind, 2);
    EXPECT_EQ(adapter.name, "Dragon room");
    EXPECT_EQ(adapter.pictureId, 0x3'0000'0009LL);
    // Blinds, seats and times of the match are back to 0; players is not among the values checked.
    // The round brackets in the expected vector matter: (6, 0) is six zeros, while { 6, 0 } would
    // be two numbers.
    EXPECT_EQ(std::vector<long long>({ adapter.smallBlind, adapter.bigBlind, adapter.seats, adapter.startTime,
                  adapter.duration, adapter.createTime }),
        std::vector<long long>(6, 0));
}

// Uses a cell of its own, outside both lists, so the test decides when it is filled, opened and
// closed.
TEST_F(FoundPageTest, ACellTakesItsOwnPictureOnlyAndShowsTheRestPictureWhenClosed)
{
    MatchCell* cell = MatchCell::create();
    ASSERT_NE(cell, nullptr);
    // The high order draws the cell above the lobby that the fixture has already put in the scene.
    kit.scene()->addChild(cell, 10000);
    MatchCellDataAdapter adapter;
    tagUnionMatchInfo match;
    std::snprintf(match.name, sizeof match.name, "%s", "Pictured");
    match.smallBlind = 5;
    match.bigBlind = 10;
    match.playerCount = 3;
    match.seatCount = 9;
    match.length = 120;
    // Started 30 minutes before kNow with a length of 120, so 90 minutes are left and the text
    // below reads 1.5H/2H.
    match.startTime = kNow - 30 * 60;
    match.createTime = kNow - 30 * 60;
    match.pictureId = 0x100000077LL;
    adapter.setAdapter(match);
    cell->setGameOpen(true);
    cell->setMatch(adapter);
    EXPECT_EQ(textOf(cell, "TEXT_PLAYER_NUM"), "3/9");
    EXPECT_EQ(textOf(cell, "TEXT_BINDINFO"),
        formatText(TextTable::getInstance()->getTextByID("GAME_CELL_BLIND_FORMAT"), 5, 10));
    EXPECT_EQ(textOf(cell, "TEXT_TIMEINFO"), "1.5H/2H");

    auto* picture = dynamic_cast<engine::Sprite*>(kit.find(cell, "MATCH_IMG"));
    ASSERT_NE(picture, nullptr);
    // The picture arrives on disk: only the event of this cell's id takes it.
    std::filesystem::create_directories(kit.writablePath() + "matchimg");
    engine::Image image;
    // 8 by 8 pixels at four bytes each, 256 bytes in all.
    std::vector<uint8_t> pixels(8 * 8 * 4, 200);
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 8, 8));
    ASSERT_TRUE(image.saveToFile(MatchCell::picturePath(0x100000077LL)));
    const engine::Texture2D* before = picture->getTexture();
    // 0x77 is the lower half of the cell's own id 0x100000077, so a comparison in 32 bits would
    // wrongly take this event.
    long long other = 0x77;
    kit.dispatcher()->dispatchCustomEvent(events::kMatchimgDone, &other);
    EXPECT_EQ(picture->getTexture(), before);
    long long own = 0x100000077LL;
    // The event carries a pointer to the id. The texture is checked with no step in between, so
    // the cell has to load the picture during the dispatch.
    kit.dispatcher()->dispatchCustomEvent(events::kMatchimgDone, &own);
    ASSERT_NE(picture->getTexture(), nullptr);
    EXPECT_EQ(picture->getTexture()->getPath(), MatchCell::picturePath(own));

    // Closing a filled cell hides its content, shows the mask and replaces the picture just loaded
    // with the rest picture, whose path contains "found_rest".
    cell->setGameOpen(false);
    EXPECT_FALSE(cell->getGameOpen());
    EXPECT_FALSE(kit.find(cell, "CELL_UI")->isVisible());
    EXPECT_TRUE(kit.find(cell, "REST_MASK")->isVisible());
    EXPECT_NE(picture->getTexture()->getPath().find("found_rest"), std::string::npos);
    EXPECT_TRUE(engine::testkit::screenshot(kit, cell, "LobbyMatchCellClosed"));
}
