// The player information panel at a table of the stand-in game server: opened for another
// player from a seat, from the chat or the head block, and on the own profile; the
// statistics asked of the stand-in front-end server and shown only for the player shown;
// emotes touched and sent; the analysis button's rules; touches outside, swallowing and
// the back key; and the panel drawn.
#include "PanelsFixture.h"

#include "Scenes/Game/overlays/PlayerInteractivePanel.h"
#include "Scenes/Game/overlays/SelfEmoteCell.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "Scenes/Record/UserPreferencePage.h"
#include "base/KeyboardDispatcher.h"
#include "common/EventNames.h"
#include "engine/base/Diagnostics.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "kit/Screenshot.h"
#include "network/AvartarView.h"

using namespace tabletest;
using engine::Vec2;

namespace {

// Opens the player panel at a joined table and checks what it shows, what it sends to the two
// servers and what closes it. Emotes go to the game server, while statistics and the paid analysis
// go to the front-end server, whose answers the tests write by hand. The open helper joins,
// creates, shows and then sets the player, and the other helpers need the panel it leaves behind.
// Analytics reports are process-wide, so they are cleared before and after a test.
class PanelTest : public PanelsTest {
protected:
    // The reports are the process's: another fixture's test may have left some.
    void SetUp() override
    {
        PanelsTest::SetUp();
        analytics::clearReports();
    }
    void TearDown() override
    {
        analytics::clearReports();
        PanelsTest::TearDown();
    }

    // The player must be Ann, Bob or Cid, since the record is looked up among the joined table's
    // members and dereferenced. A seat of -1 stands for opening from the chat or the head block.
    PlayerInteractivePanel* open(bool seated, int playerId, int seat)
    {
        joinTable(tableWith(seated));
        addFelt();
        panel = PlayerInteractivePanel::create();
        EXPECT_NE(panel, nullptr);
        kit.scene()->addChild(panel, 256);
        panel->show();
        panel->setPlayer(*GamePlayerManager::getInstance()->getPlayerByID(playerId), seat);
        kit.step();
        return panel;
    }

    std::string value(const char* name) const
    {
        auto* text = dynamic_cast<engine::ui::Text*>(kit.find(panel, name));
        return text ? text->getString() : "<none>";
    }

    // Answers the statistics request of the front-end server: hands, won, pot entries.
    void answerStatistics(unsigned int accountId, int hands, int won, int entered, int result = 0)
    {
        // The body is built in pieces because it has two float64 values in the middle, which need
        // BodyBuilder's own encoding.
        BodyBuilder body;
        body.fields([&](QMessage& m) {
            m << result;
            // A failed answer ends after its result, so the other arguments are ignored then.
            if (result != 0)
                return;
            // Hands and won are the two values that vary here; the rest is fixed filler in the
            // order the client reads it.
            m << accountId << 0 << 12 << hands << won << 0 << 0 << 0 << 0 << 5000LL << 100LL << 0 << 0 << 0;
            // One counter of this run carries the pot entries and the others are 0, so a bet rate
            // read from a neighbouring counter would come out as 0.
            for (int i = 0; i < tagTexasAccountStatistic::kLeadingCounters; ++i)
                m << (i == tagTexasAccountStatistic::kPotEntryCounter ? entered : 0);
        });
        if (result == 0) {
            body.real(0.5).real(1.5).fields([](QMessage& m) {
                for (int i = 0; i < tagTexasAccountStatistic::kTrailingCounters; ++i)
                    m << 0;
            });
        }
        ASSERT_TRUE(deliverFront(body.frame(frontmsg::kWinLostReply)));
    }

    // Null when the list holds no cell at that index or the cell is of another type.
    SelfEmoteCell* cell(int index) const
    {
        return dynamic_cast<SelfEmoteCell*>(panel->getEmoteList()->cellAtIndex(index));
    }

    // Taps the screen point at the cell's centre instead of calling the cell, so whatever lies on
    // top, or a list that refuses touches, has its effect.
    void tapCell(int index)
    {
        SelfEmoteCell* shown = cell(index);
        ASSERT_NE(shown, nullptr) << kit.dumpTree();
        kit.tap(engine::testkit::TestKit::centreOf(shown));
    }

    PlayerInteractivePanel* panel = nullptr;
};

} // namespace

TEST_F(PanelTest, AnotherPlayersPanelFromASeatShowsMagicEmotesAndAsksForTheStatistics)
{
    open(true, 2002, 1);
    EXPECT_TRUE(engine::testkit::TestKit::isShown(panel->getBackground()));
    EXPECT_FALSE(panel->isOwnProfile());
    EXPECT_EQ(value("TEXT_NICKNAME"), "Bob");
    EXPECT_EQ(value("TEXT_USERID"), "ID：2002");
    EXPECT_EQ(panel->getAvatar()->getPhotoId(), 20020);
    auto* button = kit.findAs<engine::ui::Button>("player_panel/BUTTON_DETAIL_DATA");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleText(), texts("GAME_PLAYER_DETAIL_DIAMOND"));
    EXPECT_TRUE(engine::testkit::TestKit::isShown(panel->getEmoteList()));
    // Ann is seated here, so the cover meant for watchers must stay hidden.
    EXPECT_FALSE(panel->getWatcherCover()->isVisible());

    // One cell per magic emote, each with its icon and price.
    const std::vector<MagicEmote>& magic = ConfigManager::getInstance()->getMagicEmoteCfg();
    ASSERT_EQ(panel->numberOfCellsInTableView(panel->getEmoteList()), static_cast<ssize_t>(magic.size()));
    for (size_t i = 0; i < magic.size(); ++i) {
        SCOPED_TRACE(magic[i].Icon);
        SelfEmoteCell* shown = cell(static_cast<int>(i));
        ASSERT_NE(shown, nullptr);
        // Magic emote cells show an icon and a price and have no emote node; the own emotes are
        // the other way round, as the own profile's test checks.
        EXPECT_EQ(shown->getIcon()->describeText(), magic[i].Icon);
        EXPECT_TRUE(shown->getIcon()->isVisible());
        EXPECT_EQ(shown->getPriceLabel()->getString(), std::to_string(magic[i].Cost));
        EXPECT_EQ(shown->getEmoteNode(), nullptr);
    }

    // The statistics request goes to the front-end server: the player, then 0.
    const auto requests = sentFront(frontmsg::kWinLostRequest);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(ints(requests[0], 2), (std::vector<int> { 2002, 0 }));
}

TEST_F(PanelTest, StatisticsAreShownOnlyForThePlayerShownWhileThePanelIsOpen)
{
    open(true, 2002, 1);
    // Waits until the panel's own request has arrived, so the answers below follow it.
    sentFront(frontmsg::kWinLostRequest);
    struct Case {
        const char* what;
        unsigned int accountId;
        int hands, won, entered, result;
        bool hide;
        const char *hands_, *betRate, *winRate;
    };
    // The rows build on each other: an answer that must be ignored is seen by the values of the
    // row before staying in place. For the first, 30 pot entries in 200 hands give 15.0% and 50
    // won give 25.0%; with 3 hands, 2 and 1 give 66.7% and 33.3%. No hands must give 0.0% instead
    // of a division by zero.
    const Case cases[] = {
        { "the shown player", 2002, 200, 50, 30, 0, false, "200", "15.0%", "25.0%" },
        { "another player's answer is not his", 2003, 10, 10, 10, 0, false, "200", "15.0%", "25.0%" },
        { "a failed answer leaves them", 0, 0, 0, 0, 1, false, "200", "15.0%", "25.0%" },
        { "no hands: 0 and 0.0 %", 2002, 0, 0, 0, 0, false, "0", "0.0%", "0.0%" },
        { "one decimal", 2002, 3, 1, 2, 0, false, "3", "66.7%", "33.3%" },
        { "an answer after the panel was hidden is dropped", 2002, 90, 90, 90, 0, true, "3", "66.7%",
            "33.3%" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel is not shown again afterwards, so the hidden row has to stay last.
        if (c.hide)
            panel->hide();
        answerStatistics(c.accountId, c.hands, c.won, c.entered, c.result);
        EXPECT_EQ(value("HNADS_VALUE"), c.hands_);
        EXPECT_EQ(value("TEXT_BETRATE_VALUE"), c.betRate);
        EXPECT_EQ(value("WINRATE_VALUE"), c.winRate);
    }
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(kit.find(panel, "WINRATE_PROCESS"));
    ASSERT_NE(bar, nullptr);
    // The bar holds the unrounded third, not the 33.3 of the label. The dropped answer, 90 won of
    // 90, would have filled it to 100.
    EXPECT_NEAR(bar->getPercent(), 33.33f, 0.01f);
}

// Seated or watching, from a seat or from the chat and the head block (seat -1).
void checkEmoteList(PanelTest& test, PlayerInteractivePanel* panel, bool seated)
{
    (void)test;
    struct Case {
        const char* what;
        int seat;
        bool listShown, coverShown, listTouchable;
    };
    // For a seated player the list stays touchable even while it is hidden at seat -1; only its
    // visibility changes.
    const Case whenSeated[] = {
        { "another player's seat", 1, true, false, true },
        { "from the chat or the head block: no list", -1, false, false, true },
    };
    // For a watcher the list is never touchable, and the cover comes and goes with the list.
    const Case whenWatching[] = {
        { "another player's seat: the grey cover", 1, true, true, false },
        { "from the chat: no list, no cover", -1, false, false, false },
    };
    // Both tables need the same number of rows: the conditional picks between two arrays of one
    // type, and with different lengths this loop would not compile.
    for (const Case& c : seated ? whenSeated : whenWatching) {
        SCOPED_TRACE(c.what);
        panel->setPlayer(*GamePlayerManager::getInstance()->getPlayerByID(2002), c.seat);
        EXPECT_EQ(engine::testkit::TestKit::isShown(panel->getEmoteList()), c.listShown);
        EXPECT_EQ(engine::testkit::TestKit::isShown(panel->getWatcherCover()), c.coverShown);
        EXPECT_EQ(panel->getEmoteList()->isTouchEnabled(), c.listTouchable);
    }
}

TEST_F(PanelTest, ASeatedPlayerGetsTheEmoteListOnlyFromASeat)
{
    open(true, 2002, 1);
    checkEmoteList(*this, panel, true);
}

TEST_F(PanelTest, AWatcherSeesTheEmotesUnderTheGreyCoverAndCannotThrowOne)
{
    open(false, 2002, 1);
    checkEmoteList(*this, panel, false);
    // checkEmoteList ends on seat -1, where the list is hidden, so the seat is set again to have a
    // cell to tap.
    panel->setPlayer(*GamePlayerManager::getInstance()->getPlayerByID(2002), 1);
    auto* label = dynamic_cast<engine::Label*>(kit.find(panel, "watcher_cover_text"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), texts("ERROR_WATHCER_USE_EMOTE"));
    // The list takes no touch: no emote goes out, and the panel stays.
    tapCell(0);
    // A few frames give a request sent by mistake the time to reach the server before it is
    // counted.
    kit.step(5);
    EXPECT_EQ(server.countOf(gamemsg::kEmoteRequest), 0u);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(PanelTest, TheOwnProfileSendsASelfEmoteOnTheOwnSeat)
{
    open(true, kSelfId, 0);
    EXPECT_TRUE(panel->isOwnProfile());
    EXPECT_EQ(kit.findAs<engine::ui::Button>("player_panel/BUTTON_DETAIL_DATA")->getTitleText(),
        texts("GAME_PLAYER_DETAIL_VIP"));
    const std::vector<SelfEmote>& selfEmotes = ConfigManager::getInstance()->getSelfEmoteCfg();
    ASSERT_EQ(
        panel->numberOfCellsInTableView(panel->getEmoteList()), static_cast<ssize_t>(selfEmotes.size()));
    SelfEmoteCell* first = cell(0);
    ASSERT_NE(first, nullptr);
    // An own emote's cell holds a node in place of the icon, and its price label is hidden.
    ASSERT_NE(first->getEmoteNode(), nullptr);
    EXPECT_EQ(first->getEmoteNode()->getName(), "Node_1");
    EXPECT_FALSE(first->getPriceLabel()->isVisible());

    tapCell(1);
    EXPECT_FALSE(panel->isVisible()) << "a chosen emote closes the panel";
    // The body is the emote's id and the seat it plays on, here Ann's own seat 0.
    EXPECT_EQ(bodies(gamemsg::kEmoteRequest, 1), (std::vector<std::vector<int>> { { selfEmotes[1].ID, 0 } }));

    // Opened again, the same nodes are lent to the new cells.
    panel->show();
    panel->setPlayer(*GamePlayerManager::getInstance()->getPlayerByID(kSelfId), 0);
    // The first cell must have its node again after the panel was closed and reopened, so the
    // earlier cells may not keep it or destroy it.
    EXPECT_EQ(cell(0)->getEmoteNode()->getName(), "Node_1");
}

TEST_F(PanelTest, AMagicEmoteCostsChipsOrOpensTheStore)
{
    open(true, 2003, 4);
    const MagicEmote bomb = ConfigManager::getInstance()->getMagicEmoteCfg()[2];
    struct Case {
        const char* what;
        int chips;
        bool sent;
    };
    // The two rows stand on both sides of the limit: one chip less than the price opens the store,
    // the exact price sends the emote.
    const Case cases[] = {
        { "too few chips: the store", bomb.Cost - 1, false },
        { "exactly the price is enough", bomb.Cost, true },
    };
    size_t sentSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData::getInstance()->SetChipsNum(c.chips);
        // The round before closed the panel. The player and seat are not set again, so the emote
        // going to seat 4 also shows that hiding keeps them.
        panel->show();
        // The store event is counted per round, so the one from the first round must not carry
        // over.
        kit.clearEvents();
        tapCell(2);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(kit.eventCount(events::kSceneOpenstore), c.sent ? 0u : 1u);
        if (c.sent) {
            ++sentSoFar;
            EXPECT_EQ(bodies(gamemsg::kEmoteRequest, sentSoFar).back(), (std::vector<int> { bomb.ID, 4 }));
            // One report in total: the refused try in the first round must not have left one.
            ASSERT_EQ(analytics::reports().size(), 1u);
            EXPECT_EQ(analytics::reports()[0].name, "Use Magic Emote");
            EXPECT_EQ(analytics::reports()[0].parameters,
                (std::map<std::string, std::string> { { "Cost Chips", std::to_string(bomb.Cost) } }));
        }
    }
    kit.step(5);
    // Still a single request after both rounds, so the refused emote was not sent late either.
    EXPECT_EQ(server.countOf(gamemsg::kEmoteRequest), 1u);
}

TEST_F(PanelTest, TheAnalysisButtonAsksForDiamondsOrAVipRight)
{
    open(true, 2002, 1);
    // The fixture's set-up reads just the two emote tables; the VIP table is needed here to tell
    // which level has the right.
    ConfigManager::getInstance()->parseVipCfg();
    struct Case {
        const char* what;
        int playerId;
        int diamonds;
        int vipLevel;
        const char* boxText; // null: no box
        const char* boxTitle;
        bool paidRequest;
        bool page;
    };
    // Another player's analysis costs diamonds: 9 are refused, 10 are enough. The own one goes by
    // VIP level alone, so 100 diamonds at level 0 are refused and none at level 2 open the page.
    const Case cases[] = {
        { "9 diamonds are too few", 2002, 9, 0, "GAME_PLAYER_NO_MONEY", "GAME_PLAYER_TIP", false, false },
        { "the own analysis needs the VIP right", kSelfId, 100, 0, "GAME_PLAYER_NO_VIP", nullptr, false,
            false },
        { "a VIP level with the right opens the page", kSelfId, 0, 2, nullptr, nullptr, false, true },
        // Last: the paid request shows the busy overlay until its answer.
        { "10 diamonds pay for another player's analysis", 2002, 10, 0, nullptr, nullptr, true, false },
    };
    // The page does not exist until it is first opened, hence the null check.
    const auto pageShown = [this] {
        UserPreferencePage* page = panel->getPreferencePage();
        return page && page->isVisible();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::clearRecordedMessageBoxes();
        // The page opened by one row would make the check of the next row pass or fail wrongly, so
        // it is hidden and given half a second first.
        if (pageShown())
            panel->getPreferencePage()->hide();
        kit.stepSeconds(0.5);
        UserData::getInstance()->SetDiamonNum(c.diamonds);
        UserData::getInstance()->SetVipLevel(c.vipLevel);
        panel->setPlayer(*GamePlayerManager::getInstance()->getPlayerByID(c.playerId), -1);
        // Taken before the tap, so the wait below is for one request more than there were.
        const size_t paidBefore = front.countOf(frontmsg::kStatisticCostRequest);
        ASSERT_TRUE(kit.tap("player_panel/BUTTON_DETAIL_DATA"));
        const auto boxes = engine::recordedMessageBoxes();
        ASSERT_EQ(boxes.size(), c.boxText ? 1u : 0u);
        if (c.boxText) {
            EXPECT_EQ(boxes[0].text, texts(c.boxText));
            // A null title in the row stands for a box with an empty title.
            EXPECT_EQ(boxes[0].title, c.boxTitle ? texts(c.boxTitle) : "");
        }
        if (c.paidRequest) {
            const auto paid = sentFront(frontmsg::kStatisticCostRequest, paidBefore + 1);
            EXPECT_EQ(ints(paid.back(), 3), (std::vector<int> { 2002, 0, STATISTIC_COST_OTHER }));
        }
        EXPECT_EQ(pageShown(), c.page);
        EXPECT_TRUE(panel->isVisible());
    }
    // The paid answer for another player opens the page; another cost type opens nothing.
    panel->setPlayer(*GamePlayerManager::getInstance()->getPlayerByID(2002), 1);
    answerStatistics(2002, 40, 10, 8);
    // The body is the result, then the cost type. Both replies in this test report result 0, so
    // the type alone decides whether the page opens.
    ASSERT_TRUE(deliverFront(frontmsg::kStatisticCostReply, [](QMessage& m) { m << 0 << 3; }));
    EXPECT_TRUE(pageShown());
    // The page is a child of the scene, not of the panel, so hiding the panel does not hide it by
    // itself; the last check of this test depends on the panel closing it.
    EXPECT_EQ(panel->getPreferencePage()->getParent(), kit.scene());
    EXPECT_EQ(panel->getPreferencePage()->getView()->getItem(0), nullptr) << "no style file here";
    panel->getPreferencePage()->hide();
    kit.stepSeconds(0.5);
    ASSERT_TRUE(deliverFront(frontmsg::kStatisticCostReply, [](QMessage& m) { m << 0 << 0; }));
    EXPECT_FALSE(pageShown());
    // Closing the panel takes the page with it.
    panel->showUserPreferencePage();
    EXPECT_TRUE(pageShown());
    panel->hide();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(pageShown());
}

TEST_F(PanelTest, TouchesOutsideCloseItTouchesAreSwallowedAndTheBackKeyClosesIt)
{
    open(true, 2002, -1);
    // Counts clicks on a button placed below the panel, at z-order 1 against the panel's 256, to
    // tell a swallowed touch from one that goes through.
    int under = 0;
    auto* below = engine::ui::Button::create("btn_follow.png");
    below->setPosition(Vec2(360, 100));
    below->addClickEventListener([&under](engine::Ref*) { ++under; });
    kit.scene()->addChild(below, 1);

    // Inside the card on no widget: claimed, still shown.
    kit.tap(Vec2(360, 700));
    EXPECT_TRUE(panel->isVisible());
    // A touch that begins inside and ends outside closes it too.
    kit.touchBegan(Vec2(360, 700));
    // Where the touch ends decides, not where it began.
    kit.touchEnded(Vec2(360, 1250));
    EXPECT_FALSE(panel->isVisible());

    panel->show();
    kit.tap(Vec2(360, 100)); // outside, on the button under the panel
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(under, 0) << "the open panel swallows the touch";
    // The same point as before: with the panel hidden, its touch handling must be off too, or the
    // table would stay blocked.
    kit.tap(Vec2(360, 100));
    EXPECT_EQ(under, 1) << "once hidden the table is touched again";

    panel->show();
    // The panel is registered for keys while it is open and must leave the dispatcher on closing,
    // or it would go on taking the back key unseen.
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(panel));
    kit.pressBack();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(panel));
}

TEST_F(PanelTest, RendersAnotherPlayersPanelWithStatistics)
{
    open(true, 2002, 1);
    // Gives 30.0% won (96 of 320) and 37.5% bet rate (120 of 320) in the picture.
    answerStatistics(2002, 320, 96, 120);
    kit.step();
    EXPECT_TRUE(engine::testkit::screenshot(kit, "PlayerInteractivePanel"));
}

TEST_F(PanelTest, InTheBaccaratRoomThePanelHasNoStatistics)
{
    joinTable(tableWith(true));
    // The game type is set after the join and before the panel is created, which is why the open
    // helper, doing both in one go, is not used.
    model->SetCurrentGameType(GAME_TYPE_BACCARAT);
    panel = PlayerInteractivePanel::create();
    ASSERT_NE(panel, nullptr);
    kit.scene()->addChild(panel);
    panel->show();
    panel->setPlayer(*GamePlayerManager::getInstance()->getPlayerByID(2002), -1);
    EXPECT_FALSE(panel->isPoker());
    for (const char* name :
        { "HNADS_VALUE", "TEXT_BETRATE_VALUE", "WINRATE_VALUE", "WINRATE_PROCESS", "BUTTON_DETAIL_DATA",
            "TEXT_BETRATE", "WINRATE", "TEXT_BETRATE_NOTE", "WINRATE_BG", "LL1", "LL2", "HNADS", "LINE2" }) {
        SCOPED_TRACE(name);
        engine::Node* node = kit.find(panel, name);
        // Nodes are hidden, not removed, in this room; the check also keeps a misspelt name from
        // passing as hidden.
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(engine::testkit::TestKit::isShown(node));
    }
    EXPECT_TRUE(engine::testkit::TestKit::isShown(kit.find(panel, "TEXT_NICKNAME")));
    // A request sent after it arrives, and nothing came before it.
    HomeData::getInstance()->RequestAccountStatus(2002);
    // The marker request leaves after setPlayer to the same server, so once it is in, a statistics
    // request sent before it would have been counted as well.
    sentFront(frontmsg::kAccountStatusRequest);
    EXPECT_EQ(front.countOf(frontmsg::kWinLostRequest), 0u) << "no statistics asked for";
}
