// One hold'em hand as the stand-in game server plays it to six players: deal, turns and
// actions with all-ins, side pots, streets, settlement with the evaluator's categories,
// showdown; the own actions on the wire, pre-selected actions, extra think time, the paid
// look at undealt cards, and bodies the server cut short.
#include "GameTableFixture.h"
#include "Scenes/Home/model/AnalyticsReports.h"

using namespace tabletest;

namespace {

constexpr unsigned int kAction = 0x10350B;
constexpr unsigned int kAuto = 0x10352A;
constexpr unsigned int kAutoCancel = 0x10352C;

// Six at a six-seat table; Ann (the local player) on seat 2.
Snapshot sixPlayers()
{
    Snapshot s;
    const int ids[6] = { 2002, 2003, kSelfId, 2005, 2006, 2007 };
    const int chips[6] = { 80, 500, 300, 1000, 150, 700 };
    for (int seat = 0; seat < 6; ++seat) {
        const std::string nickname = "p" + std::to_string(ids[seat]);
        s.members.push_back({ ids[seat], nickname });
        s.seated.push_back({ ids[seat], nickname, seat, 4, chips[seat], 0, -1, -1, 0 });
    }
    return s;
}

void dealAll(QMessage& m)
{
    const int ids[9] = { 2002, 2003, kSelfId, 2005, 2006, 2007, 0, 0, 0 };
    for (int id : ids)
        m << (id != 0) << id;
}

std::function<void(QMessage&)> action(int seat, int code, int amount, int chipsLeft, int poolTotal)
{
    return [=](QMessage& m) { m << seat << code << amount << chipsLeft << 0 << poolTotal; };
}

std::function<void(QMessage&)> turn(int seat, int price = 20)
{
    return [=](QMessage& m) { m << seat << price; };
}

std::function<void(QMessage&)> publicCards(std::vector<int> cards)
{
    return [=](QMessage& m) {
        for (int c : cards)
            m << c;
    };
}

struct Line {
    int id, seat, chips, won;
    std::vector<int> pots;
};

// The settlement: its lines, then each seat's hole cards and the five public cards.
std::function<void(QMessage&)> settlement(
    std::vector<Line> lines, std::vector<std::pair<int, int>> holes, std::vector<int> board)
{
    return [=](QMessage& m) {
        m << static_cast<int>(lines.size());
        for (const Line& l : lines) {
            m << l.id << l.seat << l.chips << l.won;
            for (int pot = 0; pot < 9; ++pot)
                m << (pot < static_cast<int>(l.pots.size()) ? l.pots[pot] : 0);
        }
        m << 0;
        for (int seat = 0; seat < 9; ++seat) {
            const std::pair<int, int> hole
                = seat < static_cast<int>(holes.size()) ? holes[seat] : std::make_pair(-1, -1);
            m << 0 << 0 << hole.first << hole.second << 0 << 0;
        }
        for (int i = 0; i < 5; ++i)
            m << 0;
        for (int c : board)
            m << c;
    };
}

class HandTest : public TableTest {
protected:
    // Joined, the hand started and dealt, Ann holding the two cards.
    RecordingScene* dealtHand(int card1 = card(0, 0), int card2 = card(0, 1))
    {
        RecordingScene* scene = joinTable(sixPlayers());
        EXPECT_TRUE(deliver(0x103508, [](QMessage& m) { m << 1 << 5; }));
        EXPECT_TRUE(deliver(0x103511, dealAll));
        EXPECT_TRUE(deliver(0x103512, [=](QMessage& m) { m << card1 << card2; }));
        EXPECT_TRUE(deliver(0x103510, [](QMessage& m) { m << 1; }));
        return scene;
    }

    std::vector<int> lastAction(size_t count)
    {
        const std::vector<peers::ReceivedFrame> frames = sent(kAction, count);
        if (frames.size() < count)
            return {};
        const peers::ReceivedFrame& frame = frames[count - 1];
        QMessage m = frame.message();
        std::vector<int> values;
        int value = 0;
        while (true) {
            const unsigned int before = m.BufLen();
            m >> value;
            if (m.HasError() || m.BufLen() == before)
                break;
            values.push_back(value);
        }
        return values;
    }
};

TEST_F(HandTest, AHandOfSixWithAllInsSidePotsAndShowdown)
{
    int stateEvents = 0;
    auto* stateListener = kit.dispatcher()->addCustomEventListener(
        "E_ID_INNING_STATE_UPDATE", [&](engine::EventCustom*) { ++stateEvents; });
    RecordingScene* scene = dealtHand();
    EXPECT_EQ(stateEvents, 1);
    EXPECT_EQ(model->GetInningStatus(), 1);
    EXPECT_EQ(model->GetDelayIndex(), 5);
    EXPECT_FALSE(scene->has("showFaPaiAction(-1,-1)")) << "a dealt-in player waits for his cards";
    EXPECT_TRUE(scene->has("showFaPaiAction(0,1)"));
    EXPECT_EQ(model->GetSelfStatus(), 1);
    EXPECT_TRUE(model->IsContinueGame());

    // Seat 3 opens with a raise; Ann sees the pre-selected buttons.
    ASSERT_TRUE(deliver(0x103517, turn(3)));
    EXPECT_TRUE(scene->has("startCountDown(3)"));
    EXPECT_TRUE(scene->has("hideActionBtn()"));
    EXPECT_TRUE(scene->has("showAutoOperation()"));
    ASSERT_TRUE(deliver(0x10350D, action(3, 2, 40, 960, 40)));
    EXPECT_TRUE(scene->has("stopCountDown()"));
    EXPECT_TRUE(scene->has("showPlayerBetAction(3,40,40)"));
    EXPECT_TRUE(scene->has("updatePlayerChips(3,960)"));
    EXPECT_TRUE(scene->has("showUserActionTag(3,2,40)"));
    EXPECT_TRUE(scene->has("setPoolTotalChips(40)"));
    EXPECT_EQ(model->GetPlayerManager()->getPlayerByID(2005)->chips, 960);

    // Ann's turn: the bar; her call goes out as {1, 40}.
    ASSERT_TRUE(deliver(0x103517, turn(2, 30)));
    EXPECT_TRUE(scene->has("waitSelfOperation()"));
    EXPECT_EQ(model->GetAddTimePrice(), 30);
    model->RequestFollow();
    EXPECT_EQ(lastAction(1), std::vector<int>({ 1, 40 }));
    ASSERT_TRUE(deliver(0x10350C, [](QMessage& m) { m << 0; }));
    EXPECT_TRUE(kit.console().contains("用户操作成功"));
    ASSERT_TRUE(deliver(0x10350D, action(2, 1, 40, 260, 80)));
    EXPECT_EQ(sent(kAutoCancel).size(), 1u) << "her own action voids a pre-selection";
    EXPECT_EQ(model->GetSelfStatus(), 3);

    // Two all-ins and two folds.
    ASSERT_TRUE(deliver(0x10350D, action(4, 3, 150, 0, 230)));
    ASSERT_TRUE(deliver(0x10350D, action(5, 4, 0, 700, 230)));
    ASSERT_TRUE(deliver(0x10350D, action(0, 3, 80, 0, 310)));
    ASSERT_TRUE(deliver(0x10350D, action(1, 4, 0, 500, 310)));
    EXPECT_TRUE(scene->has("onPlayerDiscard(5)"));
    EXPECT_TRUE(scene->has("onPlayerDiscard(1)"));
    EXPECT_EQ(scene->count("showPlayerBetAction(5"), 0u) << "a fold moves no chips";
    EXPECT_EQ(model->GetPlayerManager()->getPlayerGameInfoByIndex(4).status, 5);
    EXPECT_EQ(model->GetPlayerManager()->getPlayerGameInfoByIndex(5).status, 6);

    // Ann calls the rest: the difference 110 is below her 260 chips.
    ASSERT_TRUE(deliver(0x10350D, action(3, 1, 110, 850, 420)));
    ASSERT_TRUE(deliver(0x103517, turn(2)));
    EXPECT_EQ(model->GetBetStatus().maxBet, 150);
    model->RequestFollow();
    EXPECT_EQ(lastAction(2), std::vector<int>({ 1, 110 }));
    ASSERT_TRUE(deliver(0x10350D, action(2, 1, 110, 150, 530)));

    // The street ends with a main pot and a side pot.
    ASSERT_TRUE(deliver(0x10350F, [](QMessage& m) { m << 0 << 2 << 480 << 50; }));
    EXPECT_TRUE(scene->has("moveBetChipsInPool()"));
    EXPECT_TRUE(scene->pools.empty()) << "the pots show after 0.1 s";
    kit.stepSeconds(0.1);
    kit.step();
    ASSERT_EQ(scene->pools.size(), 1u);
    EXPECT_EQ(scene->pools[0], std::vector<int>({ 480, 50 }));

    // Flop, turn, river; bets of the street are cleared and Ann acts again.
    ASSERT_TRUE(deliver(0x103510, [](QMessage& m) { m << 2; }));
    ASSERT_TRUE(deliver(0x103513, publicCards({ card(0, 2), card(12, 0), card(12, 1), -1, -1 })));
    EXPECT_TRUE(scene->has("showDealingPubCard(2,48,49,-1,-1,2)"));
    EXPECT_EQ(model->GetSelfStatus(), 1);
    EXPECT_EQ(model->GetBetStatus().maxBet, 0);
    ASSERT_TRUE(deliver(0x103510, [](QMessage& m) { m << 3; }));
    ASSERT_TRUE(deliver(0x103513, publicCards({ card(0, 2), card(12, 0), card(12, 1), card(6, 3), -1 })));
    ASSERT_TRUE(deliver(0x103510, [](QMessage& m) { m << 4; }));
    ASSERT_TRUE(
        deliver(0x103513, publicCards({ card(0, 2), card(12, 0), card(12, 1), card(6, 3), card(1, 2) })));
    EXPECT_GE(model->getSelfCardType(), 6);

    // Settlement: Ann takes the main pot with a full house; seat 0 never showed.
    const std::vector<int> board = { card(0, 2), card(12, 0), card(12, 1), card(6, 3), card(1, 2) };
    std::vector<std::pair<int, int>> holes(6, { -1, -1 });
    holes[2] = { card(0, 0), card(0, 1) };
    holes[3] = { card(12, 2), card(11, 0) };
    holes[4] = { card(6, 0), card(6, 1) };
    scene->calls.clear();
    ASSERT_TRUE(deliver(0x103509,
        settlement(
            {
                { kSelfId, 2, 630, 480, { 480 } }, { 2005, 3, 900, 50, { 0, 50 } }, { 2006, 4, 0, 0, {} },
                { 2002, 0, 0, 0, {} }, { 4242, 1, 77, 0, {} }, // not the player on seat 1: skipped
            },
            holes, board)));
    EXPECT_EQ(scene->count("seeHideCard"), 0u);
    EXPECT_TRUE(scene->has("movePoolChipsToPlayer()"));
    EXPECT_TRUE(scene->has("setPlayerGameResult(3,50,44,3,50)"));
    EXPECT_TRUE(scene->has("setPlayerGameResult(4,24,25,6,0)"));
    EXPECT_TRUE(scene->has("setPlayerGameResult(0,-1,-1,-1,0)")) << "hidden cards are not named";
    EXPECT_EQ(scene->count("setPlayerGameResult(2"), 0u) << "the own result is shown otherwise";
    EXPECT_EQ(scene->count("setPlayerGameResult(1"), 0u);
    EXPECT_TRUE(scene->has("updatePlayerChips(2,630)"));
    EXPECT_EQ(model->GetPlayerManager()->getPlayerByID(kSelfId)->chips, 630);
    EXPECT_EQ(model->GetPlayerManager()->getPlayerByID(2003)->chips, 500);
    EXPECT_TRUE(scene->has("highlightGreatCard()"));
    EXPECT_EQ(scene->highlightedSeven.size(), 7u);
    EXPECT_TRUE(scene->has("showWinView(6)"));
    EXPECT_FALSE(scene->has("showSelfWin()"));
    ASSERT_EQ(model->GetSettlement()->size(), 5u);
    EXPECT_EQ((*model->GetSettlement())[1].potWins[1], 50);

    std::vector<std::pair<int, int>> shown(9, { -1, -1 });
    shown[3] = { card(12, 2), card(11, 0) };
    ASSERT_TRUE(deliver(0x10352F, [&](QMessage& m) {
        for (const auto& pair : shown)
            m << pair.first << pair.second;
    }));
    EXPECT_EQ(scene->shownCards, shown);

    model->SwitchShowHandCard(card(0, 0));
    ASSERT_TRUE(deliver(0x103508, [](QMessage& m) { m << 2 << 5; }));
    ASSERT_TRUE(deliver(0x103508, [](QMessage& m) { m << 0 << 5; }));
    EXPECT_EQ(stateEvents, 3);
    EXPECT_TRUE(model->GetWillShowCards().empty());
    EXPECT_EQ(model->GetSelfStatus(), 0);
    kit.dispatcher()->removeEventListener(stateListener);
}

TEST_F(HandTest, ActionsOnTheWire)
{
    dealtHand();
    model->RequestRaise(120);
    EXPECT_EQ(lastAction(1), std::vector<int>({ 2, 120 }));
    model->RequestALLIn();
    EXPECT_EQ(lastAction(2), std::vector<int>({ 3 }));
    model->RequestGiveup();
    EXPECT_EQ(lastAction(3), std::vector<int>({ 4, 0 }));
    model->RequestFollow(); // nobody bet: a check
    EXPECT_EQ(lastAction(4), std::vector<int>({ 0, 0 }));
    // A bet of 400 against Ann's 300 chips: all-in without an amount.
    ASSERT_TRUE(deliver(0x10350D, action(3, 2, 400, 600, 400)));
    model->RequestFollow();
    EXPECT_EQ(lastAction(5), std::vector<int>({ 3 }));

    model->RequestAddThinkTime();
    model->RequestSeeCard(4);
    model->RequestSendEmote(7, -1);
    EXPECT_EQ(sent(0x103523).size(), 1u);
    EXPECT_EQ(ints(sent(0x103518)[0], 1), std::vector<int>({ 4 }));
    EXPECT_EQ(ints(sent(0x103701)[0], 2), std::vector<int>({ 7, -1 }));
    model->RequestBring(600);
    EXPECT_EQ(ints(sent(0x103312)[0], 2), std::vector<int>({ 600, 2 }));
}

TEST_F(HandTest, PreSelectedActions)
{
    RecordingScene* scene = dealtHand();
    // A bet of 100 against nothing: a pre-selected call, then the fold.
    ASSERT_TRUE(deliver(0x10350D, action(3, 2, 100, 900, 100)));
    EXPECT_EQ(model->SwitchAutoOperation(false), 1);
    EXPECT_EQ(ints(sent(kAuto)[0], 1), std::vector<int>({ 1 }));
    EXPECT_EQ(model->SwitchAutoOperation(false), -1) << "a second touch cancels";
    EXPECT_EQ(sent(kAutoCancel).size(), 1u);
    EXPECT_EQ(model->SwitchAutoOperation(true), 4);
    EXPECT_EQ(ints(sent(kAuto, 2)[1], 1), std::vector<int>({ 4 }));

    // Her turn spends it at once: the fold goes out and the bar stays hidden.
    ASSERT_TRUE(deliver(0x103517, turn(2)));
    EXPECT_EQ(lastAction(1), std::vector<int>({ 4, 0 }));
    EXPECT_EQ(model->GetAutoOperation(), -1);
    EXPECT_FALSE(scene->has("waitSelfOperation()"));
    EXPECT_TRUE(scene->has("hideAutoOperation()"));
}

TEST_F(HandTest, APreSelectedCallChecksWhenTheBetsAreEven)
{
    dealtHand();
    ASSERT_TRUE(deliver(0x10350D, action(3, 2, 40, 960, 40)));
    EXPECT_EQ(model->SwitchAutoOperation(false), 1);
    // The street ends: every bet is back to 0 when her turn comes.
    ASSERT_TRUE(deliver(0x103513, publicCards({ 8, 9, 10, -1, -1 })));
    ASSERT_TRUE(deliver(0x103517, turn(2)));
    EXPECT_EQ(lastAction(1), std::vector<int>({ 0, 0 }));

    // With all her chips short of the bet the pre-selection is an all-in.
    ASSERT_TRUE(deliver(0x10350D, action(3, 2, 300, 660, 340)));
    EXPECT_EQ(model->SwitchAutoOperation(false), 3);
    ASSERT_TRUE(deliver(0x10352E));
    EXPECT_EQ(model->GetAutoOperation(), -1);
}

// A choice made before the others acted is not stretched to what they did since: a check
// chosen before a bet came is no call, a call chosen before a raise past her chips is no
// all-in. Her turn then shows the bar, as without a choice.
TEST_F(HandTest, APreSelectedCheckOrCallIsNotStretchedToWhatCameSince)
{
    struct Case {
        const char* what;
        int betBefore; // seat 3's bet when she chooses, 0 for none
        int choice;
        int betAfter; // seat 3's bet when her turn comes
    };
    const Case cases[] = {
        { "a check, then a bet", 0, 0, 40 },
        { "a call of 40, then a raise past her chips", 40, 1, 340 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t actions = server.countOf(kAction);
        RecordingScene* scene = dealtHand();
        // The flop: every bet is back to 0.
        ASSERT_TRUE(deliver(0x103513, publicCards({ 8, 9, 10, -1, -1 })));
        if (c.betBefore) {
            ASSERT_TRUE(deliver(0x10350D, action(3, 2, c.betBefore, 1000 - c.betBefore, c.betBefore)));
        }
        ASSERT_EQ(model->SwitchAutoOperation(false), c.choice);
        ASSERT_TRUE(deliver(0x10350D, action(3, 2, c.betAfter, 1000 - c.betAfter, c.betAfter)));
        ASSERT_TRUE(deliver(0x103517, turn(2)));
        EXPECT_EQ(model->GetAutoOperation(), -1);
        EXPECT_TRUE(scene->has("waitSelfOperation()"));
        // Anything her turn had sent would come before this.
        const size_t marks = server.countOf(0x103523) + 1;
        model->RequestAddThinkTime();
        sent(0x103523, marks);
        EXPECT_EQ(server.countOf(kAction), actions);
    }
}

struct SettleCase {
    const char* what;
    std::vector<int> board;
    std::pair<int, int> own;
    int ownWin;
    bool seated;
    const char* hidden; // the seeHideCard call, or ""
    bool highlight;
    bool winView;
    bool selfWin;
};

TEST_F(HandTest, SettlementNamesTheOwnHand)
{
    const SettleCase cases[] = {
        { "flush wins", { card(3, 1), card(8, 1), card(10, 1), card(2, 0), card(5, 3) },
            { card(4, 1), card(6, 1) }, 200, true, "", true, false, true },
        { "full house wins", { card(0, 2), card(12, 0), card(12, 1), card(6, 3), card(1, 2) },
            { card(0, 0), card(0, 1) }, 200, true, "", true, true, false },
        { "full house loses", { card(0, 2), card(12, 0), card(12, 1), card(6, 3), card(1, 2) },
            { card(0, 0), card(0, 1) }, 0, true, "", true, false, false },
        { "ends on the flop", { card(3, 1), card(8, 1), card(10, 1), -1, -1 }, { card(4, 1), card(6, 1) }, 90,
            true, "seeHideCard(2)", false, false, true },
        { "ends on the turn", { card(3, 1), card(8, 1), card(10, 1), card(2, 0), -1 },
            { card(4, 1), card(6, 1) }, 0, true, "seeHideCard(1)", false, false, false },
        { "only watching", { card(3, 1), card(8, 1), card(10, 1), card(2, 0), card(5, 3) },
            { card(4, 1), card(6, 1) }, 0, false, "", false, false, false },
    };
    for (const SettleCase& c : cases) {
        SCOPED_TRACE(c.what);
        model->ClearUserData(); // as the join request does
        Snapshot s = sixPlayers();
        if (!c.seated)
            s.seated.erase(s.seated.begin() + 2);
        RecordingScene* scene = joinTable(s);
        ASSERT_TRUE(deliver(0x103511, dealAll));
        if (c.seated) {
            ASSERT_TRUE(deliver(0x103512, [&](QMessage& m) { m << c.own.first << c.own.second; }));
        }
        ASSERT_TRUE(deliver(0x103513, publicCards(c.board)));
        scene->calls.clear();
        // Watching, the line is another player's on seat 1.
        const int lineSeat = c.seated ? 2 : 1;
        const int lineId = c.seated ? kSelfId : 2003;
        std::vector<std::pair<int, int>> holes(6, { -1, -1 });
        holes[lineSeat] = c.own;
        ASSERT_TRUE(deliver(
            0x103509, settlement({ { lineId, lineSeat, 500, c.ownWin, { c.ownWin } } }, holes, c.board)));
        EXPECT_EQ(scene->count("seeHideCard"), std::string(c.hidden).empty() ? 0u : 1u);
        if (*c.hidden) {
            EXPECT_TRUE(scene->has(c.hidden));
        }
        EXPECT_EQ(scene->has("highlightGreatCard()"), c.highlight);
        EXPECT_EQ(scene->count("showWinView"), c.winView ? 1u : 0u);
        EXPECT_EQ(scene->has("showSelfWin()"), c.selfWin);
        if (!c.seated) {
            EXPECT_TRUE(scene->has("setPlayerGameResult(1,17,25,5,0)")) << "another player's flush";
        }
        kit.runScene();
        kit.step();
    }
}

TEST_F(HandTest, ExtraThinkTimeAndThePaidLook)
{
    analytics::clearReports();
    RecordingScene* scene = dealtHand();
    ASSERT_TRUE(deliver(0x103524, [](QMessage& m) { m << 2006 << 5000; }));
    EXPECT_TRUE(scene->has("addThinkTime(4,5000)"));
    ASSERT_TRUE(deliver(0x103524, [](QMessage& m) { m << 9999 << 5000; }));
    ASSERT_TRUE(deliver(0x103524, [](QMessage& m) { m << 2006 << 0; }));
    EXPECT_EQ(scene->count("addThinkTime"), 1u);

    ASSERT_TRUE(deliver(0x103519, [](QMessage& m) { m << 0 << 3 << 17; }));
    EXPECT_TRUE(scene->has("onGetHideCard(3,17)"));
    const std::vector<analytics::Report> reports = analytics::reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "See Public Card");
    EXPECT_EQ(reports[0].parameters.at("Cost Chips"), "50");
    ASSERT_TRUE(deliver(0x103519, [](QMessage& m) { m << 5; }));
    EXPECT_TRUE(boxes().empty());
    ASSERT_TRUE(deliver(0x103519, [](QMessage& m) { m << 1001; }));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getContentLabel()->getString(), "筹码不足，请先购买");

    // Cards shown by choice.
    EXPECT_EQ(model->SwitchShowHandCard(card(0, 0)), 1);
    EXPECT_EQ(model->SwitchShowHandCard(card(0, 1)), 1);
    EXPECT_EQ(model->SwitchShowHandCard(card(0, 0)), 0);
    const std::vector<peers::ReceivedFrame> opens = sent(0x103527, 3);
    ASSERT_EQ(opens.size(), 3u);
    EXPECT_EQ(ints(opens[0], 2), std::vector<int>({ 0, -1 }));
    EXPECT_EQ(ints(opens[1], 2), std::vector<int>({ 0, 1 }));
    EXPECT_EQ(ints(opens[2], 2), std::vector<int>({ 1, -1 }));
    ASSERT_TRUE(deliver(0x103529, [](QMessage& m) { m << 3 << 8 << 9; }));
    ASSERT_TRUE(deliver(0x103529, [](QMessage& m) { m << 2 << 0 << 1; }));
    EXPECT_TRUE(scene->has("showPlayerHandCards(3,8,9)"));
    EXPECT_EQ(scene->count("showPlayerHandCards"), 1u);
}

TEST_F(HandTest, TheOwnCategoryOnEachStreet)
{
    dealtHand(card(0, 0), card(0, 1));
    EXPECT_EQ(model->getSelfCardType(), 1) << "pre-flop: a pair of aces";
    ASSERT_TRUE(deliver(0x103510, [](QMessage& m) { m << 2; }));
    ASSERT_TRUE(deliver(0x103513, publicCards({ card(7, 2), card(9, 3), card(3, 0), -1, -1 })));
    EXPECT_GE(model->getSelfCardType(), 1);
    // Street announced before its cards: the undealt fourth card is not looked at.
    ASSERT_TRUE(deliver(0x103510, [](QMessage& m) { m << 3; }));
    EXPECT_EQ(model->getSelfCardType(), 1);
}

TEST_F(HandTest, BodiesCutShortOrOverCountedNeverCrash)
{
    RecordingScene* scene = dealtHand();
    ASSERT_TRUE(deliver(0x10350D, action(3, 2, 40, 960, 40)));
    const size_t callsBefore = scene->calls.size();
    struct Case {
        const char* what;
        unsigned int id;
        std::function<void(QMessage&)> body;
        size_t keep;
    };
    const Case cases[] = {
        { "action cut after three fields", 0x10350D, action(4, 3, 150, 0, 230), 3 },
        { "public cards cut", 0x103513, publicCards({ 1, 2, 3, 4, 5 }), 3 },
        { "deal status cut", 0x103511, dealAll, 10 },
        { "turn without a price", 0x103517, turn(4), 1 },
        { "settlement line cut", 0x103509, settlement({ { kSelfId, 2, 1, 1, {} } }, {}, { 1, 2, 3, 4, 5 }),
            20 },
        { "showdown cut", 0x10352F, [](QMessage& m) { m << 1 << 2; }, 2 },
        { "hole cards cut", 0x103512, [](QMessage& m) { m << 40 << 41; }, 1 },
        { "empty hand state", 0x103508, [](QMessage& m) { m << 2 << 1; }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(deliver(cutFrame(c.id, c.body, c.keep)));
    }
    EXPECT_EQ(scene->calls.size(), callsBefore) << scene->calls.back();
    EXPECT_EQ(model->GetSelfCard(), std::vector<int>({ 0, 1 }));
    EXPECT_EQ(model->GetInningStatus(), 1);
    EXPECT_EQ(model->GetPlayerManager()->getPlayerGameInfoByIndex(4).status, 0);
    EXPECT_EQ(model->GetPlayerManager()->getHandPlayerId(2), kSelfId);
    EXPECT_NE(errorLog().find("NotifyPlayerOperation"), std::string::npos);
    EXPECT_NE(errorLog().find("NotifyInningFinalChips"), std::string::npos);

    // Counts beyond the body and beyond the table: pots are held to nine.
    ASSERT_TRUE(deliver(0x10350F, [](QMessage& m) {
        m << 0 << 1000;
        for (int pot = 1; pot <= 12; ++pot)
            m << pot * 10;
    }));
    kit.stepSeconds(0.2);
    ASSERT_FALSE(scene->pools.empty());
    EXPECT_EQ(scene->pools.back(), std::vector<int>({ 10, 20, 30, 40, 50, 60, 70, 80, 90 }));
    EXPECT_NE(errorLog().find("list count 1000 larger than"), std::string::npos);
    EXPECT_NE(errorLog().find("12 pots; the table keeps nine"), std::string::npos);

    ASSERT_TRUE(deliver(0x103509, [](QMessage& m) { m << 5000 << kSelfId << 2 << 10 << 0; }));
    EXPECT_TRUE(model->GetSettlement()->empty());
}

} // namespace

namespace {

// Server amounts at the ends of int: the street's bet, the call and the follow request stay
// in range (a signed overflow would be undefined; the sanitizer build stops on one).
TEST_F(HandTest, AnAmountAtTheEndOfIntOverflowsNoSum)
{
    Snapshot s = sixPlayers();
    s.inningStatus = 1;
    s.seated[0].roundBet = 20; // seat 0 has bet already
    s.seated[2].roundBet = -10; // a negative bet from the server, on Ann's seat
    RecordingScene* scene = joinTable(s);
    ASSERT_TRUE(deliver(0x10350D, action(0, 2, 2147483647, 0, 2147483647)));
    GamePlayerManager* players = model->GetPlayerManager();
    EXPECT_EQ(players->getPlayerGameInfoByIndex(0).roundBet, 2147483647);
    EXPECT_TRUE(scene->has("showPlayerBetAction(0,2147483647,2147483647)"));
    const BetStatus bet = model->GetBetStatus();
    EXPECT_EQ(bet.maxBet, 2147483647);
    EXPECT_EQ(bet.call(), 2147483647) << "2147483647 - (-10) held at the end of int";
    // Following a call beyond the own chips goes all in.
    model->RequestFollow();
    EXPECT_EQ(lastAction(1), std::vector<int>({ 3 }));
    // A street number at the end of int names no hand instead of overflowing.
    ASSERT_TRUE(deliver(0x103510, [](QMessage& m) { m << 2147483647; }));
    EXPECT_GE(model->getSelfCardType(), -1);
}

// A player who left during the hand is gone from the room: an action on his seat moves the
// seat's bet but invents no member, and a state for an unknown id keeps no record.
TEST_F(HandTest, APlayerWhoLeftMidHandLeavesNoPhantomMember)
{
    dealtHand();
    GamePlayerManager* players = model->GetPlayerManager();
    const size_t members = players->getAllPlayerMap().size();
    ASSERT_TRUE(deliver(0x10330D, [](QMessage& m) { m << 2005; })); // seat 3 leaves the room
    ASSERT_EQ(players->getAllPlayerMap().size(), members - 1);
    ASSERT_TRUE(deliver(0x10350D, action(3, 4, 0, 990, 30)));
    EXPECT_EQ(players->getPlayerByID(2005), nullptr);
    EXPECT_EQ(players->getAllPlayerMap().size(), members - 1);
    EXPECT_EQ(players->getPlayerGameInfoByIndex(3).status, 6);
    for (const auto& entry : players->getAllPlayerMap())
        EXPECT_NE(entry.second.nickname, PlayerBaseInfo::kNoNickname) << entry.first;
    // The state of someone the room never knew.
    ASSERT_TRUE(deliver(0x103507, [](QMessage& m) { m << 4242 << 1 << 0 << -1 << 100; }));
    EXPECT_EQ(players->getPlayerByID(4242), nullptr);
    EXPECT_EQ(players->getAllPlayerMap().size(), members - 1);
}

} // namespace
