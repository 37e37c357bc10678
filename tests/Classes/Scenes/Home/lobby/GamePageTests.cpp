// The games tab: the invitation code rule as a table, an invalid code's box that empties the
// input, a valid code's lookup and the join on the record's own address through the
// stand-in servers, the created list from the server (64-bit ids, highest first) with its
// rows' texts, the reloads and the created-list request on every show, the buttons; the
// row's time texts as a table; screenshots.
#include "LobbySceneFixture.h"

#include "Scenes/Home/createMatch/CreateBaccaratPage.h"
#include "Scenes/Home/createMatch/CreateMatchPage.h"
#include "Scenes/Home/lobby/GamePage.h"
#include "base/TextFormat.h"
#include "base/UINode.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <climits>

using namespace lobbyscene;
using engine::extension::TableView;

namespace {

std::string textOf(engine::Node* cell, const std::string& name)
{
    auto* text = getUINode<engine::ui::Text>(cell, name);
    return text ? text->getString() : std::string("<none>");
}

// A created-list entry as the server writes it, with the match's status.
void writeCreated(QMessage& m, const Entry& e, int status)
{
    // The literals' types belong to the layout, since each one selects the stream operator that
    // writes it: 555LL goes out as a long long, 77u as an unsigned int. Changing a suffix or the
    // order would shift the fields behind it for the reader.
    m << e.matchId << e.name << 77u << std::string("owner") << 555LL << e.host << e.port << e.kind << 1 << 0
      << e.duration << e.inviteCode << 0 << e.smallBlind << e.bigBlind << 2 << e.createTime << e.startTime
      << e.players << e.seats << status << e.pictureId;
}

} // namespace

// The rule is stricter than "is a number": the text must have six characters and also equal the
// printed form of the number read from it.
TEST(GamePageCode, SixCharactersThatReadBackAsTheSameNumber)
{
    // "012345" reads as 12345, which prints as five characters, so it fails. "+12345" loses its
    // sign in the same way, while "-12345" is six characters long, prints back unchanged and
    // therefore passes.
    const std::vector<std::pair<std::string, bool>> cases
        = { { "123456", true }, { "999999", true }, { "012345", false }, { "12345", false },
              { "1234567", false }, { "123 45", false }, { " 12345", false }, { "12345a", false },
              { "-12345", true }, { "+12345", false }, { "", false }, { "abcdef", false } };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        int code = 0;
        EXPECT_EQ(kbz::GamePage::isValidCode(text, code), valid);
        // The number is compared only for accepted texts; for a refused one the test leaves the
        // value of code open.
        if (valid) {
            EXPECT_EQ(std::to_string(code), text);
        }
    }
}

// The text is the hours left, a slash, then the length of the match; the length is passed in
// minutes and the start in seconds.
TEST(GameCellTimes, HoursLeftAndLength)
{
    kbz::GameCell::setClock([] { return kNow; });
    struct Case {
        const char* what;
        int duration;
        long long start;
        const char* text;
    };
    // Two hours started 30 minutes ago leave 120 - 30 = 90 minutes, hence 1.5H/2H. A start of 0
    // means not started, so the full length is left. The length behind the slash is in whole hours
    // from one hour up, so 90 minutes gives 1H there, while 30 minutes gives 0.5H. In the last row
    // 6 * 3600 seconds use up all 360 minutes, which leaves 0.0H.
    const Case cases[] = {
        { "two hours, started 30 minutes ago", 120, kNow - 30 * 60, "1.5H/2H" },
        { "half an hour, not started", 30, 0, "0.5H/0.5H" },
        { "an hour and a half, not started", 90, 0, "1.5H/1H" },
        { "started before the 32-bit seconds end", 360, kNow - 6 * 3600, "0.0H/6H" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kbz::GameCell::timeText(c.duration, c.start), c.text);
    }
    // 75 * 60 seconds before the fixed clock are 4500 seconds, and 4500 / 60 gives 75.
    EXPECT_EQ(kbz::GameCell::_getMinutesForm(kNow - 75 * 60), 75);
    // A server's time at the ends of 64 bits: the minutes are held, never wrapped.
    EXPECT_EQ(kbz::GameCell::_getMinutesForm(LLONG_MIN), LLONG_MAX / 60);
    // At this end the difference still fits in 64 bits, so the result is the plain negative
    // quotient, cut toward zero.
    EXPECT_EQ(kbz::GameCell::_getMinutesForm(LLONG_MAX), (kNow - LLONG_MAX) / 60);
    // The clock is set on the class, not on one row, so it would outlive this test if it were not
    // cleared here.
    kbz::GameCell::setClock(nullptr);
}

class GamePageTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        kbz::GameCell::setClock([] { return kNow; });
        lobby = enterLobby();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests use lobby
        // and page without checking them again.
        ASSERT_NE(lobby, nullptr);
        // The lobby opens on the discover tab, so the games tab has to be chosen by a tap before
        // its page can be used.
        ASSERT_TRUE(kit.tap("bottom_bar/tab_home"));
        page = lobby->getGamePage();
        ASSERT_NE(page, nullptr);
        // Sending a frame needs a connected client, and sendCreated asserts that the send
        // succeeded.
        ASSERT_TRUE(stepUntil([&] { return front.connectionCount() > 0; }));
    }
    void TearDown() override
    {
        kbz::GameCell::setClock(nullptr);
        LobbySceneTest::TearDown();
    }

    // Sends the reply in exactly the order given, so a test can hand over an unsorted list. An
    // ASSERT that fails in here returns from this helper alone; the calling test goes on to its
    // own checks.
    void sendCreated(const std::vector<std::pair<Entry, int>>& matches)
    {
        // Counted before the send, so the wait below ends on the event of this reply and not on an
        // earlier one.
        const size_t before = kit.eventCount(events::kCreateedMatchListUpdate);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kCreatedMatchesReply, [&](QMessage& m) {
            // A result of 0 comes first, then the number of entries, then the entries themselves.
            m << 0 << static_cast<int>(matches.size());
            for (const auto& [e, status] : matches)
                writeCreated(m, e, status);
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kCreateedMatchListUpdate) > before; }));
        kit.step();
    }
    // Goes through the keyboard calls and not through setText, so the text enters the way a
    // player's typing does and meets the box's length limit.
    void typeCode(const std::string& code)
    {
        page->getCodeBox()->openKeyboard();
        page->getCodeBox()->insertText(code);
        page->getCodeBox()->closeKeyboard();
    }

    HomeScene* lobby = nullptr;
    kbz::GamePage* page = nullptr;
};

TEST_F(GamePageTest, TheCreatedListShowsTheServersMatchesHighestIdFirst)
{
    EXPECT_EQ(lobby->getCurrentTab(), HomeScene::kTabGame);
    EXPECT_TRUE(page->isVisible());
    // No reply has been sent yet, so the list must cope with having no data and report no rows.
    EXPECT_EQ(page->numberOfCellsInTableView(page->getList()), 0);
    // The build step's show and the tab's: two requests.
    EXPECT_EQ(received(front, frontmsg::kCreatedMatchesRequest, 2).size(), 2u);

    // Fields that are not set keep the defaults of Entry. The second row's expected 5/10 blinds,
    // 1.5H/2H and 3/9 rest on those defaults, so changing them in the fixture breaks this test.
    Entry running;
    // Both ids need more than 32 bits. Cut to 32 bits this one would become 0x21, which the id
    // checks below would notice.
    running.matchId = 0x100000021LL;
    running.name = "Running table";
    running.createTime = kNow - 75 * 60;
    Entry waiting;
    waiting.matchId = 0x100000042LL;
    waiting.name = "Waiting table";
    waiting.kind = 2;
    waiting.duration = 30;
    waiting.startTime = 0;
    waiting.players = 1;
    waiting.seats = 6;
    waiting.port = game.port();
    // The lower id is sent first, so finding the other match in row 0 proves that the page sorts
    // the list and does not keep the order of arrival.
    sendCreated({ { running, 2 }, { waiting, 0 } });
    ASSERT_EQ(page->numberOfCellsInTableView(page->getList()), 2);
    auto* first = dynamic_cast<kbz::GameCell*>(page->getList()->cellAtIndex(0));
    auto* second = dynamic_cast<kbz::GameCell*>(page->getList()->cellAtIndex(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getMatchID(), 0x100000042LL);
    EXPECT_EQ(second->getMatchID(), 0x100000021LL);

    TextTable* texts = TextTable::getInstance();
    EXPECT_EQ(textOf(first, "match_name_text"), "Waiting table");
    // This entry has status 0 and also a start time of 0, and its row shows the waiting text in
    // place of the minutes since creation.
    EXPECT_EQ(textOf(first, "create_time_text"), texts->getTextByID("HOME_GAME_WAITING"));
    auto* waitingText = getUINode<engine::ui::Text>(first, "create_time_text");
    EXPECT_EQ(waitingText->getTextColor(), engine::Color4B(156, 227, 157, 255));
    EXPECT_FLOAT_EQ(waitingText->getFontSize(), 20.f);
    EXPECT_EQ(textOf(first, "time_text"), "0.5H/0.5H");
    EXPECT_EQ(textOf(first, "people_text"), "1/6");
    EXPECT_EQ(getUINode<engine::ui::ImageView>(first, "vip_img")->getFile(), "homeGame/icon_vip.png");

    EXPECT_EQ(textOf(second, "blinds_text"), formatText(texts->getTextByID("GAME_CELL_BLIND_FORMAT"), 5, 10));
    // The entry was created 75 * 60 seconds before the fixed clock, so 75 is filled into the
    // minutes format.
    EXPECT_EQ(
        textOf(second, "create_time_text"), formatText(texts->getTextByID("GAME_CELL_TIME_MIN_FORMAT"), 75));
    EXPECT_EQ(textOf(second, "time_text"), "1.5H/2H");
    EXPECT_EQ(textOf(second, "people_text"), "3/9");
    EXPECT_FALSE(getUINode<engine::Node>(second, "control_info")->isVisible());
    EXPECT_FALSE(getUINode<engine::Node>(second, "Image_15")->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "LobbyGamesTab"));

    // Each of the three events reloads the list once.
    for (const char* name :
        { events::kCreateedMatchListUpdate, events::kApplyChipCountChange, events::kMatchRecoredSuccess }) {
        SCOPED_TRACE(name);
        // Read again for every event, so one reload too many or too few is pinned to the event
        // named in the trace. The check follows the dispatch without a step in between, so the
        // reload has to happen inside the dispatch.
        const size_t before = page->getReloadCount();
        kit.dispatcher()->dispatchCustomEvent(name);
        EXPECT_EQ(page->getReloadCount(), before + 1);
    }

    // A touched row joins its match with the whole id.
    game.onFrame(gamemsg::kJoinRequest, [](const ReceivedFrame&, StandInServer& s) {
        s.send(StandInServer::frame(
            gamemsg::kJoinReply, [](QMessage& m) { writeJoinSnapshot(m, 0x100000042LL); }));
    });
    kit.tap(engine::testkit::TestKit::centreOf(page->getList()->cellAtIndex(0)));
    const std::vector<ReceivedFrame> joins = received(game, gamemsg::kJoinRequest);
    ASSERT_EQ(joins.size(), 1u);
    QMessage m = joins[0].message();
    long long id = 0;
    // The id is the first field of the join, so the rest of the message can stay unread.
    m >> id;
    EXPECT_EQ(id, 0x100000042LL);
}

TEST_F(GamePageTest, AnInvalidCodeShowsTheBoxWhoseButtonEmptiesTheInput)
{
    // One code for each way to fail: a leading zero, too few characters, and six characters with a
    // blank among them.
    const char* codes[] = { "012345", "12345", "123 45" };
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        // Emptied in each round, so the size check and boxes[0] refer to the box of this code.
        boxes.clear();
        page->getCodeBox()->setText(code);
        ASSERT_TRUE(kit.tap("game_page/Button_1"));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, TextTable::getInstance()->getTextByID("game_page_invent_code_err"));
        EXPECT_EQ(boxes[0].firstButton, TextTable::getInstance()->getTextByID("APPLYRECORD_SURE"));
        // The box's own button.
        ASSERT_TRUE(kit.tap("btn_first"));
        EXPECT_EQ(page->getCodeBox()->getText(), "");
    }
    // Requests travel over a real connection, so the count of zero means something only after the
    // traffic has settled.
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kPrivateMatchRequest), 0u);
    // The box takes no seventh character.
    typeCode("1234567");
    EXPECT_EQ(page->getCodeBox()->getText(), "123456");
}

TEST_F(GamePageTest, AValidCodeLooksTheMatchUpAndJoinsOnTheRecordsAddress)
{
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo("127.0.0.1", 1);
    const long long matchId = 0x100000055LL;
    front.onFrame(frontmsg::kPrivateMatchRequest, [this, matchId](const ReceivedFrame&, StandInServer& s) {
        Entry e;
        e.matchId = matchId;
        // Only the port is replaced; the host stays the one Entry starts with.
        e.port = game.port();
        e.inviteCode = 123456;
        s.send(StandInServer::frame(frontmsg::kPrivateMatchReply, [&](QMessage& m) {
            m << 0;
            writeEntry(m, e);
        }));
    });
    game.onFrame(gamemsg::kJoinRequest, [matchId](const ReceivedFrame&, StandInServer& s) {
        s.send(StandInServer::frame(
            gamemsg::kJoinReply, [matchId](QMessage& m) { writeJoinSnapshot(m, matchId); }));
    });
    typeCode("123456");
    ASSERT_TRUE(kit.tap("game_page/Button_1"));
    // A valid code must raise no box, in contrast to the invalid ones.
    EXPECT_TRUE(boxes.empty());
    const std::vector<ReceivedFrame> asks = received(front, frontmsg::kPrivateMatchRequest);
    ASSERT_EQ(asks.size(), 1u);
    QMessage ask = asks[0].message();
    int code = 0;
    ask >> code;
    EXPECT_EQ(code, 123456);
    // The input keeps a valid code; it is emptied only by the button of the error box.
    EXPECT_EQ(page->getCodeBox()->getText(), "123456");

    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }));
    // The whole list is compared, so a second scene switch would fail here too.
    EXPECT_EQ(switches, std::vector<int>({ SCENE_GAME }));
    const std::vector<ReceivedFrame> joins = received(game, gamemsg::kJoinRequest);
    ASSERT_EQ(joins.size(), 1u);
    QMessage join = joins[0].message();
    long long id = 0;
    join >> id;
    EXPECT_EQ(id, matchId);
}

TEST_F(GamePageTest, TheButtonsOpenTheCreatePagesAndEveryShowAsksForTheList)
{
    ASSERT_TRUE(kit.tap("game_page/create_private_btn"));
    ASSERT_NE(lobby->getCreateMatchPage(), nullptr);
    EXPECT_EQ(lobby->getCreateMatchPage()->getKind(), 1);
    EXPECT_EQ(lobby->getCreateMatchPage()->getCreateMatchInfo().ownerId, static_cast<int>(kSelfId));
    // The page covers the tab, so it is hidden and given half a second before the next button is
    // tapped.
    lobby->getCreateMatchPage()->hide();
    kit.stepSeconds(0.5);

    // The lobby offers baccarat rooms: the public button asks which game, in the chooser that
    // starts hidden; a second press closes it.
    EXPECT_FALSE(page->getSelector()->isVisible());
    ASSERT_TRUE(kit.tap("game_page/create_public_btn"));
    EXPECT_TRUE(engine::testkit::TestKit::isShown(page->getSelector()));
    // The chooser is a box open over the tab that hides the create buttons beneath it whole.
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GamePageGameChooser"));
    ASSERT_TRUE(kit.tap("game_page/create_public_btn"));
    EXPECT_FALSE(page->getSelector()->isVisible());

    // Hold'em: without the VIP right the public table offers the store instead.
    ConfigManager::getInstance()->parseVipCfg();
    // Level 0 lacks the right to a public table, so choosing hold'em ends in a box and not on the
    // create page.
    UserData::getInstance()->SetVipLevel(0);
    ASSERT_TRUE(kit.tap("game_page/create_public_btn"));
    ASSERT_TRUE(kit.tap("game_page/pokeBtn"));
    EXPECT_FALSE(page->getSelector()->isVisible());
    // The boxes are not cleared during this test; the count runs on, from 1 here to 2 at the last
    // public table.
    EXPECT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(kit.tap("btn_first"));

    // Baccarat: the chooser goes and the create room page comes.
    ASSERT_TRUE(kit.tap("game_page/create_public_btn"));
    ASSERT_TRUE(kit.tap("game_page/baccaratBtn"));
    EXPECT_FALSE(page->getSelector()->isVisible());
    kit.stepSeconds(0.5);
    ASSERT_NE(lobby->getCreateBaccaratPage(), nullptr);
    EXPECT_TRUE(engine::testkit::TestKit::isShown(lobby->getCreateBaccaratPage()));
    lobby->getCreateBaccaratPage()->hide();
    kit.stepSeconds(0.5);

    // Opened and then left by the private button, or by leaving the tab.
    ASSERT_TRUE(kit.tap("game_page/create_public_btn"));
    ASSERT_TRUE(kit.tap("game_page/create_private_btn"));
    EXPECT_FALSE(page->getSelector()->isVisible());
    lobby->getCreateMatchPage()->hide();
    kit.stepSeconds(0.5);
    ASSERT_TRUE(kit.tap("game_page/create_public_btn"));
    // Hiding the page must close the chooser as well, or it would still be open when the player
    // comes back to the tab.
    page->hide();
    EXPECT_FALSE(page->getSelector()->isVisible());
    page->setVisible(true);

    // Without baccarat rooms on offer the public button goes to the public table at once.
    page->setCreateBaccaratPageCallback({});
    // The VIP level is still 0, so going straight to the public table shows up as the second box.
    ASSERT_TRUE(kit.tap("game_page/create_public_btn"));
    EXPECT_FALSE(page->getSelector()->isVisible());
    EXPECT_EQ(boxes.size(), 2u);
    ASSERT_TRUE(kit.tap("btn_first"));

    // The build step and the tab have already sent requests, so the two shows are measured against
    // this count: before + 2 means that neither was merged or skipped.
    const size_t before = received(front, frontmsg::kCreatedMatchesRequest, 2).size();
    page->show();
    page->show();
    EXPECT_EQ(received(front, frontmsg::kCreatedMatchesRequest, before + 2).size(), before + 2);
}
