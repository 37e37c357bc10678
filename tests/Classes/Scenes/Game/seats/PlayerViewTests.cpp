// A seat of the poker table at a table of the stand-in game server: who sits, the buy-in
// wait, the buttons (the sit request read back from the server), the countdown ring on
// the frame clock, the action bubbles, cards, fold, results, chips won, chat, voice and
// emotes, and a table of nine seats drawn.
#include "SeatsFixture.h"

#include "Scenes/Game/seats/EmoteActionManager.h"
#include "Scenes/Game/seats/GameTextMsgView.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "base/TextFormat.h"
#include "common/TextTable.h"
#include "engine/base/Clock.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "kit/Screenshot.h"
#include "network/AvartarView.h"

#include <gtest/gtest-spi.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace tabletest;
using engine::Vec2;

namespace {

// The view does not follow the game's data by itself: messages change the player manager, and the
// tests then call the seat's methods, as the scene would, to make it show the change.
class SeatViewTest : public SeatsTest {
protected:
    // The table joined, the nine seats placed, and seat s's player sat as the scene does.
    void sitTable(int seatCount = 9, bool selfSeated = false)
    {
        // The join fills the player manager, which the loop below reads for each seat's player; an
        // id of 0 means that nobody sits there.
        joinTable(tableOf(seatCount, selfSeated));
        placeSeats();
        for (int s = 0; s < 9; ++s) {
            const int id = GamePlayerManager::getInstance()->getSeatPlayerId(s);
            if (id != 0)
                seats[s]->setPlayerSitdown(id);
        }
        kit.step();
    }

    // The names of the seat's shown parts, in tree order (the seat itself left out).
    std::string shownParts(PlayerView* seat) const
    {
        std::string out;
        // The result follows the order of this list, so the expected strings must name the parts
        // in the same order.
        for (const char* name : { "avatar", "sit_button", "countdown_ring", "allin_effect", "card_back_1",
                 "card_back_2", "voice_bubble", "name_label", "action_bubble", "chips_bg", "chips_label",
                 "wait_label", "result_group", "result_card_1", "result_card_2", "win_bg", "win_mark",
                 "shown_card_1", "shown_card_2", "chips_won" }) {
            engine::Node* node = kit.find(seat, name);
            // A name that is not found fails the test, otherwise a renamed part would pass for a
            // hidden one.
            EXPECT_NE(node, nullptr) << name;
            if (node && engine::testkit::TestKit::isShown(node))
                out += (out.empty() ? "" : " ") + std::string(name);
        }
        return out;
    }
    std::string text(PlayerView* seat, const char* name) const
    {
        auto* label = dynamic_cast<engine::Label*>(kit.find(seat, name));
        return label ? label->getString() : "<none>";
    }
    std::string picture(PlayerView* seat, const char* name) const
    {
        engine::Node* node = kit.find(seat, name);
        return node ? node->describeText() : "<none>";
    }
    static std::string texts(const char* id) { return TextTable::getInstance()->getTextByID(id); }
    // The game server tells the table a member's buy-in state (id, type, deadline, seat, chips).
    void tellState(int id, int memberType, long long deadline, int seat, int chips)
    {
        // The deadline goes out as an int, after the id and the type and before the seat and the
        // chips; the order of the fields is the message's layout. A failed delivery ends only this
        // helper, and the test goes on.
        ASSERT_TRUE(deliver(gamemsg::kPlayerStateNotice,
            [&](QMessage& m) { m << id << memberType << static_cast<int>(deadline) << seat << chips; }));
    }
    // Whole seconds of the engine's clock, which moves with the kit's frames, so a deadline made
    // from it doesn't depend on how fast the test runs.
    static long long now() { return static_cast<long long>(engine::Clock::getInstance()->wallTime()); }
};

// --- who sits here ---------------------------------------------------------------------------

TEST_F(SeatViewTest, EmptySeatedAndStoodUp)
{
    // Without the local player seated, seat 0 is empty and shows just its button, while Bob is on
    // seat 1.
    sitTable();
    EXPECT_EQ(shownParts(seats[0]), "sit_button") << "an empty seat";
    EXPECT_EQ(shownParts(seats[1]), "avatar name_label chips_bg chips_label");
    EXPECT_EQ(text(seats[1], "name_label"), "Bob");
    EXPECT_EQ(text(seats[1], "chips_label"), "5000");
    EXPECT_EQ(seats[1]->getAvatar()->getPhotoId(), 20020) << "the member's photo id";
    EXPECT_FALSE(seats[1]->getAvatar()->isClub());

    // An id the registry does not know keeps what the seat showed.
    seats[1]->setPlayerSitdown(9999);
    EXPECT_EQ(shownParts(seats[1]), "avatar name_label chips_bg chips_label");
    EXPECT_EQ(text(seats[1], "name_label"), "Bob");

    seats[1]->setPlayerStandup();
    EXPECT_EQ(shownParts(seats[1]), "sit_button");
    EXPECT_EQ(text(seats[1], "name_label"), "Bob") << "the name stays, hidden";
    // Standing up only hides the name; setWaitSitdown is the call that clears it.
    EXPECT_TRUE(seats[1]->setWaitSitdown());
    EXPECT_EQ(text(seats[1], "name_label"), "");
    // A negative amount is written with its sign and is not cut to 0.
    seats[4]->setChipsValue(-35);
    EXPECT_EQ(text(seats[4], "chips_label"), "-35");
}

TEST_F(SeatViewTest, TheBuyInWaitCountsDownAndEndsWithTheChips)
{
    sitTable();
    struct Case {
        const char* what;
        int memberType;
        long long deadlineFromNow;
        int chips;
        const char* waitText; // the text id shown in place of the chips, "" for the chips
        bool changes;
    };
    // The cases run on one seat in this order and each starts from what the last one left. The
    // watcher case needs that: it must find the chips of type 5 still shown.
    const Case cases[] = {
        { "waiting to buy in", 2, 30, 0, "PLAYER_WAIT_BRING", true },
        { "a deadline already past shows 0", 2, -5, 0, "PLAYER_WAIT_BRING", true },
        { "waiting for the host", 3, 0, 0, "PLAYER_WAIT_ACCEPT", true },
        { "bought in (type 4, as the server sends it)", 4, 0, 900, "", true },
        { "bought in (type 5)", 5, 0, 700, "", true },
        { "a watcher again changes nothing", 1, 0, 0, "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the message goes out, so the case that changes nothing can be compared with
        // the state it started from.
        const std::string before = shownParts(seats[1]) + text(seats[1], "wait_label");
        const long long deadline = now() + c.deadlineFromNow;
        // The notice changes only the player's record; the seat reads it in updateStatus, so that
        // call has to come second.
        tellState(2002, c.memberType, deadline, 1, c.chips);
        seats[1]->updateStatus(1);
        if (!c.changes) {
            EXPECT_EQ(shownParts(seats[1]) + text(seats[1], "wait_label"), before);
            continue;
        }
        if (!c.waitText[0]) {
            EXPECT_EQ(shownParts(seats[1]), "avatar name_label chips_bg chips_label");
            EXPECT_EQ(text(seats[1], "chips_label"), std::to_string(c.chips));
        } else {
            EXPECT_EQ(shownParts(seats[1]), "avatar name_label chips_bg wait_label");
            // Only type 2 has seconds to fill in, and they stop at 0: a deadline 5 s in the past
            // gives 0 and not -5. The host's text is taken as it is.
            const std::string wait = c.memberType == 2
                ? formatText(texts(c.waitText), std::max(0LL, deadline - now()))
                : texts(c.waitText);
            EXPECT_EQ(text(seats[1], "wait_label"), wait);
            EXPECT_EQ(wait.find('-'), std::string::npos) << "never a negative count";
        }
    }
}

TEST_F(SeatViewTest, TheBuyInSecondsFollowTheFrameClock)
{
    sitTable();
    const long long deadline = now() + 3;
    tellState(2002, 2, deadline, 1, 0);
    seats[1]->updateStatus(1);
    // Five rounds for a deadline 3 s away: the label must read 3, 2, 1, 0 and 0 again, so the last
    // round proves that it stays at zero.
    for (int second = 0; second < 5; ++second) {
        SCOPED_TRACE(second);
        const long long left = std::max(0LL, deadline - now());
        // All nine seats get the tick, whoever sits there, and each must decide for itself whether
        // it has a count to show.
        for (int s = 0; s < 9; ++s)
            seats[s]->updateTime(s);
        EXPECT_EQ(text(seats[1], "wait_label"), formatText(texts("PLAYER_WAIT_BRING"), left));
        // Seat 4's wait label is hidden and still holds its first text, so any write to it by
        // updateTime would show here.
        EXPECT_EQ(text(seats[4], "wait_label"), texts("PLAYER_WAIT_ACCEPT"))
            << "a playing seat is left alone";
        kit.stepSeconds(1);
    }
    EXPECT_EQ(text(seats[1], "wait_label"), formatText(texts("PLAYER_WAIT_BRING"), 0));

    // Someone else takes the seat of a player who never bought in: the chips show again.
    seats[1]->setPlayerStandup();
    seats[1]->setPlayerSitdown(2003);
    EXPECT_EQ(shownParts(seats[1]), "avatar name_label chips_bg chips_label");
    EXPECT_EQ(text(seats[1], "chips_label"), "1200");
}

TEST_F(SeatViewTest, ADownloadedWaitTextIsNoFormatForPrintf)
{
    std::filesystem::create_directories(kit.writablePath() + "config");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // table is read. All four languages carry the same text, which makes the result the same in
    // any of them.
    std::ofstream(kit.writablePath() + "config/TextCfg.json")
        << ("{\"kelvo_language\": [{\"ID\": \"PLAYER_WAIT_BRING\", \"CN\": \"%s%n\", \"TC\": \"%s%n\", "
            "\"EN\": \"%s%n\", \"TL\": \"%s%n\"}]}");
    // The table is read once and kept; dropping the instance makes the next getInstance load the
    // file just written. It has to happen before the seats ask for their texts.
    TextTable::destroyInstance();
    sitTable();
    tellState(2002, 2, now() + 10, 1, 0);
    seats[1]->updateStatus(1);
    // A printf-style call would take %s and %n as orders to use arguments as pointers, while only
    // a number of seconds is given. The text has no place for the number, so it comes out
    // unchanged.
    EXPECT_EQ(text(seats[1], "wait_label"), "%s%n") << "shown as written";
}

// --- the two buttons -------------------------------------------------------------------------

TEST_F(SeatViewTest, TheSitButtonAsksTheServerForThatSeat)
{
    sitTable();
    std::vector<int> avatarTaps;
    for (int s = 0; s < 9; ++s) {
        // s is captured by value, so each seat keeps its own number after the loop ends; by
        // reference they would all refer to a variable that is gone.
        seats[s]->setSitdownBtnCallback([this, s] { model->RequesetSitdown(s); });
        seats[s]->setAvartarClickedCallback([&avatarTaps, s] { avatarTaps.push_back(s); });
    }
    ASSERT_TRUE(kit.pressAndSlideOff("seat_5/sit_button", Vec2(360, 640)));
    seats[6]->setSitdownEnabled(false);
    EXPECT_FALSE(seats[6]->getSitdownButton()->isEnabled());
    // Tapped by its point on the screen and without checking the result, because a disabled button
    // isn't expected to take the tap. What counts is that no request for seat 6 is among the
    // frames below.
    kit.tap(engine::testkit::TestKit::centreOf(seats[6]->getSitdownButton()));
    ASSERT_TRUE(kit.tap("seat_3/sit_button"));
    // The request waits for its answer under the loading overlay, which takes the touches.
    EXPECT_NONFATAL_FAILURE(kit.tap("seat_7/sit_button"), "is taken by LoadingView \"LoadingView\"");
    // The answer for seat 3 ends the wait and takes the overlay away; without it the next tap on
    // seat 7 would be blocked like the last one.
    ASSERT_TRUE(deliver(gamemsg::kSitReply, [](QMessage& m) { m << 0 << 3; }));
    seats[7]->setSitdownEnabled(true);
    ASSERT_TRUE(kit.tap("seat_7/sit_button"));
    const std::vector<peers::ReceivedFrame> frames = sent(gamemsg::kSitRequest, 2);
    ASSERT_EQ(frames.size(), 2u) << "a press slid off, a disabled button and a covered one send nothing";
    EXPECT_EQ(ints(frames[0], 1), std::vector<int> { 3 });
    EXPECT_EQ(ints(frames[1], 1), std::vector<int> { 7 });
    EXPECT_EQ(frames[0].bodySize(), 1u) << "the seat is the one field";
    ASSERT_TRUE(deliver(gamemsg::kSitReply, [](QMessage& m) { m << 0 << 7; }));

    ASSERT_TRUE(kit.tap("seat_4/avatar_button"));
    ASSERT_TRUE(kit.pressAndSlideOff("seat_1/avatar_button", Vec2(360, 640)));
    // One entry only: the press on seat 1 slid off before its release and must not count as a
    // click.
    EXPECT_EQ(avatarTaps, std::vector<int> { 4 });
    // An empty seat has no avatar to touch; a seat without callbacks ignores its buttons.
    EXPECT_FALSE(engine::testkit::TestKit::isShown(kit.find("seat_0/avatar_button")));
    // This seat never gets its callbacks, so the tap shows that an unset one is checked before it
    // is called.
    PlayerView* bare = PlayerView::create();
    bare->setPosition(Vec2(360, 640));
    bare->setName("bare");
    kit.scene()->addChild(bare, 2);
    ASSERT_TRUE(kit.tap("bare/sit_button"));
}

// --- the turn --------------------------------------------------------------------------------

TEST_F(SeatViewTest, TheCountdownRingRunsOnTheFrameClock)
{
    sitTable();
    PlayerView* seat = seats[4];
    engine::ProgressTimer* ring = seat->getCountdownRing();
    EXPECT_EQ(ring->getType(), engine::ProgressTimer::Type::RADIAL);
    EXPECT_EQ(seat->getRingHead()->getCapacity(), 500);
    EXPECT_FLOAT_EQ(seat->getRingHead()->getScale(), 0.5f);
    // Head and trail are children of the ring, so their positions are in its space and hiding the
    // ring hides them too.
    EXPECT_EQ(seat->getRingHead()->getParent(), ring);
    EXPECT_EQ(seat->getRingTrail()->getParent(), ring);
    EXPECT_FALSE(ring->isVisible());

    const float w = ring->getContentSize().width;
    const float h = ring->getContentSize().height;
    const double r = w / 2 - 2;
    // Where the head should be for a share left, in the ring's own space. The angle grows by a
    // full turn as the share falls from 100 to 0, from the top and clockwise: 100 gives the top,
    // 75 the right side, 50 the bottom, 0 the top again. The extra 0.01 is a small lead in
    // radians, and the radius stays 2 inside the edge.
    auto head = [&](double percent) {
        const double a = (100 - percent) * 6.2831855 / 100 + 1.5707963 + 0.01;
        return Vec2(static_cast<float>(w / 2 - std::cos(a) * r), static_cast<float>(h / 2 + std::sin(a) * r));
    };
    // A 2 s turn, as the scene drives it: each frame the share left.
    seat->showCountCount();
    EXPECT_TRUE(engine::testkit::TestKit::isShown(ring));
    const int turnFrames = 120;
    // Both ends are included, so the ring gets 121 updates, from 100 at frame 0 through 75 at
    // frame 30 to exactly 0 at frame 120.
    for (int frame = 0; frame <= turnFrames; ++frame) {
        const float percent = 100.0f * static_cast<float>(turnFrames - frame) / turnFrames;
        seat->updateCountDown(percent);
        if (frame % 30 == 0) {
            SCOPED_TRACE(frame);
            EXPECT_FLOAT_EQ(ring->getPercentage(), percent);
            EXPECT_NEAR(seat->getRingHead()->getPositionX(), head(percent).x, 1e-3);
            EXPECT_NEAR(seat->getRingHead()->getPositionY(), head(percent).y, 1e-3);
            EXPECT_EQ(seat->getRingTrail()->getPosition(), seat->getRingHead()->getPosition());
        }
        kit.step();
    }
    EXPECT_NEAR(seat->getRingHead()->getPositionY(), h / 2 + r, 0.01) << "the head ends at the top";
    // Sets a share other than 0 first, so that the zero found after the negative one must come
    // from the reset.
    seat->updateCountDown(60);
    seat->updateCountDown(-1);
    EXPECT_FALSE(ring->isVisible()) << "a negative share hides the ring";
    EXPECT_FLOAT_EQ(ring->getPercentage(), 0);
    EXPECT_NEAR(seat->getRingHead()->getPositionX(), head(0).x, 1e-3) << "at 0 % with its head at the top";
    seat->showCountCount();
    seat->hideCountDown();
    EXPECT_FALSE(ring->isVisible());
    EXPECT_FLOAT_EQ(ring->getPercentage(), 0);
}

// --- the last action -------------------------------------------------------------------------

TEST_F(SeatViewTest, ActionBubblesByStatusAndSide)
{
    sitTable(9, true);
    struct Case {
        int seat;
        int status;
        const char* picture; // "" for no bubble
        bool allIn;
        int avatarOpacity;
    };
    // Seat 0 uses the pictures ending in _l and seats 1 and 4 those ending in _r. Only status 3
    // lights the all-in effect, and only status 4 dims the avatar, to 155.
    const Case cases[] = {
        { 0, 0, "bubble_pass_l.png", false, 255 },
        { 0, 4, "bubble_discard_l.png", false, 155 },
        { 1, 1, "bubble_follow_r.png", false, 255 },
        { 4, 2, "bubble_filling_r.png", false, 255 },
        { 4, 3, "bubble_allin_r.png", true, 255 },
        { 1, 7, "bubble_delay_r.png", false, 255 },
        { 1, 5, "", false, 255 },
        { 4, 6, "", false, 255 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seat) + " status " + std::to_string(c.status));
        PlayerView* seat = seats[c.seat];
        // Sitting the player down again clears what an earlier case left on the same seat. Status
        // 5 on seat 1 needs it: a status without a bubble does not remove the one that status 7
        // put there.
        seat->setPlayerSitdown(GamePlayerManager::getInstance()->getSeatPlayerId(c.seat));
        seat->showPlayerStatus(c.status);
        EXPECT_EQ(seat->getActionStatus(), c.status) << "kept, shown or not";
        EXPECT_EQ(seat->getActionBubble()->isVisible(), c.picture[0] != 0);
        if (c.picture[0]) {
            EXPECT_EQ(picture(seat, "action_bubble"), c.picture);
            // The bubble starts at half size and is full after 6 frames, so the scale is read
            // before and after the steps.
            EXPECT_FLOAT_EQ(seat->getActionBubble()->getScale(), 0.5f);
            kit.step(6);
            EXPECT_FLOAT_EQ(seat->getActionBubble()->getScale(), 1.0f) << "grown in 0.1 s";
        }
        EXPECT_EQ(engine::testkit::TestKit::isShown(kit.find(seat, "allin_effect")), c.allIn);
        EXPECT_EQ(seat->getAvatar()->getOpacity(), c.avatarOpacity);
    }
    EXPECT_EQ(seats[0]->getActionBubble()->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(seats[1]->getActionBubble()->getAnchorPoint(), Vec2(1, 0));
}

TEST_F(SeatViewTest, HidingABubbleFadesItUnlessAllInOrFolded)
{
    sitTable();
    PlayerView* seat = seats[1];
    seat->showPlayerStatus(1);
    kit.step(6);
    seat->hidePlayerStatus();
    // The whole way out is 30 frames: 18 of waiting at full opacity, then 12 of fading. The steps
    // of 18, 6 and 6 look at the end of the wait, the middle of the fade and its end.
    kit.step(18);
    EXPECT_EQ(seat->getActionBubble()->getOpacity(), 255) << "it waits 0.3 s";
    kit.step(6);
    EXPECT_LT(seat->getActionBubble()->getOpacity(), 255);
    EXPECT_TRUE(seat->getActionBubble()->isVisible());
    kit.step(6);
    EXPECT_FALSE(seat->getActionBubble()->isVisible()) << "gone after 0.5 s";
    // The opacity is put back once the bubble is hidden, or the next status would show an
    // invisible bubble.
    EXPECT_EQ(seat->getActionBubble()->getOpacity(), 255);

    // A status without a bubble leaves the old one to fade.
    seat->showPlayerStatus(2);
    seat->showPlayerStatus(5);
    seat->hidePlayerStatus();
    kit.step(30);
    EXPECT_FALSE(seat->getActionBubble()->isVisible());

    for (int status : { 3, 4 }) {
        SCOPED_TRACE(status);
        seat->showPlayerStatus(status);
        seat->hidePlayerStatus();
        // Twice the time a normal bubble needs to go, so a fade that had started would be over.
        kit.step(60);
        EXPECT_TRUE(seat->getActionBubble()->isVisible()) << "stays until the hand is over";
    }
    seat->onGameWait();
    EXPECT_FALSE(seat->getActionBubble()->isVisible());
    EXPECT_EQ(seat->getAvatar()->getOpacity(), 255);
    // setGameEnd has to clear the all-in effect as well as the bubble, and the full list of shown
    // parts checks both.
    seat->showPlayerStatus(3);
    seat->setGameEnd();
    EXPECT_EQ(shownParts(seat), "avatar name_label chips_bg chips_label");
}

TEST_F(SeatViewTest, ASnapshotsGameStatusPicksTheBubble)
{
    sitTable();
    struct Case {
        int gameStatus;
        int bubble; // -1: the bubble fades
    };
    // The snapshot counts its statuses two higher than the bubbles: 2 to 6 become 0 to 4. Of the
    // rest, 0 and 1 have no action to show and send the old bubble away.
    const Case cases[] = { { 2, 0 }, { 3, 1 }, { 4, 2 }, { 5, 3 }, { 6, 4 }, { 0, -1 }, { 1, -1 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameStatus);
        seats[1]->onGameWait();
        // Puts a bubble up first, so the cases that fade have something to hide.
        seats[1]->showPlayerStatus(0);
        PlayerGameInfo game;
        game.status = c.gameStatus;
        seats[1]->updatePlayerStatus(game);
        kit.step(30);
        EXPECT_EQ(seats[1]->getActionBubble()->isVisible(), c.bubble >= 0);
        if (c.bubble >= 0) {
            EXPECT_EQ(seats[1]->getActionStatus(), c.bubble);
        }
    }
}

// --- cards -----------------------------------------------------------------------------------

TEST_F(SeatViewTest, CardBacksByStatusAndTheirWorldPoints)
{
    sitTable();
    PlayerView* seat = seats[4];
    // The status shows or hides the group that holds both backs. Back 2 has its own switch,
    // setHandCard2, and is off until that is called, as the second card is dealt later.
    seat->showHandCardByStatus(1);
    EXPECT_TRUE(seat->getCardGroup()->isVisible());
    EXPECT_EQ(shownParts(seat), "avatar card_back_1 name_label chips_bg chips_label");
    seat->setHandCard2(true);
    // Statuses 0 and 6 hide only the group; the switches of the single backs are kept for the next
    // time it is shown.
    for (int status : { 0, 6 }) {
        seat->showHandCardByStatus(status);
        EXPECT_FALSE(seat->getCardGroup()->isVisible()) << status;
    }
    seat->showHandCardByStatus(3);
    EXPECT_EQ(shownParts(seat), "avatar card_back_1 card_back_2 name_label chips_bg chips_label")
        << "card back 2 keeps its visibility";
    seat->setHandCard1(false);
    EXPECT_EQ(shownParts(seat), "avatar card_back_2 name_label chips_bg chips_label");

    // Seat 4 stands at (257, 1122) with its backs to the left of the avatar.
    EXPECT_EQ(seat->getHandCardPosition(0), Vec2(257 - 35 - 5, 1122 - 23));
    EXPECT_EQ(seat->getHandCardPosition(1), Vec2(257 - 35 + 13, 1122 - 23));
    EXPECT_EQ(seat->getHandCardPosition(7), seat->getHandCardPosition(1));

    // The open faces replace the backs. The picture names count ranks from 1, so rank 0 of suit 3
    // is poker_1_3.png and rank 12 is poker_13_1.png.
    seat->showPrivateCards(card(0, 3), card(12, 1));
    EXPECT_FALSE(seat->getCardGroup()->isVisible());
    EXPECT_EQ(picture(seat, "shown_card_1"), "poker_1_3.png");
    EXPECT_EQ(picture(seat, "shown_card_2"), "poker_13_1.png");
    seat->onGameBegin();
    EXPECT_EQ(shownParts(seat), "avatar name_label chips_bg chips_label");
}

TEST_F(SeatViewTest, AFoldThrowsTheBacksToTheMiddleAndPutsThemBack)
{
    sitTable();
    // One seat of each side: the backs are to the right of the avatar on seat 0 and to the left on
    // seat 3. Nobody sits on either, so the throw needs no player.
    for (int s : { 0, 3 }) {
        SCOPED_TRACE(s);
        PlayerView* seat = seats[s];
        engine::Node* group = seat->getCardGroup();
        const Vec2 home = group->getPosition();
        EXPECT_EQ(home, s == 0 ? Vec2(35, -23) : Vec2(-35, -23));
        seat->showPlayerDiscard();
        EXPECT_TRUE(group->isVisible());
        kit.step(9);
        // The middle is given as a point of the scene, but the group moves in its seat's space, so
        // the target is converted before the distances are compared.
        const Vec2 target = seat->convertToNodeSpace(Vec2(360, 1024));
        EXPECT_LT(group->getPosition().distance(target), home.distance(target));
        EXPECT_LT(group->getOpacity(), 255);
        EXPECT_GT(group->getRotation(), 0);
        kit.step(9);
        // At the end of the throw the group is hidden and its place, opacity and rotation are
        // restored, ready for the next deal. Leaving any of them changed would show the next backs
        // away from the seat, faded or turned.
        EXPECT_FALSE(group->isVisible()) << "gone after 0.3 s";
        EXPECT_EQ(group->getPosition(), home);
        EXPECT_EQ(group->getOpacity(), 255);
        EXPECT_EQ(group->getRotation(), 0);
    }
}

TEST_F(SeatViewTest, HandResultsForWinnersAndLosers)
{
    sitTable();
    struct Case {
        const char* what;
        int card1, card2, type, won;
        const char* shown;
        const char* typeText;
        engine::Color3B cardColour;
    };
    const engine::Color3B white(255, 255, 255), grey(166, 166, 166);
    // Two things decide what is shown: whether the cards are known, and whether chips were won. A
    // winner gets win_bg behind open cards but win_mark without them; a loser's open cards turn
    // grey. A category outside the table only empties the hand's text.
    const Case cases[] = {
        { "a loser who did not show: an empty result", -1, -1, -1, 0,
            "avatar name_label chips_bg chips_label result_group", "", white },
        { "a winner who did not show: the mark", -1, -1, -1, 300,
            "avatar name_label chips_bg chips_label result_group win_mark", "", white },
        { "a shown loser: grey cards", card(0, 0), card(0, 1), 1, 0,
            "avatar name_label chips_bg chips_label result_group result_card_1 result_card_2",
            "TYPE_TEXAS_PAIR", grey },
        { "a shown winner: white cards and the hand", card(9, 2), card(10, 2), 4, 120,
            "avatar name_label chips_bg chips_label result_group result_card_1 result_card_2 win_bg",
            "TYPE_TEXAS_SORT", white },
        { "a category outside 0..9", card(1, 0), card(2, 0), 12, 5,
            "avatar name_label chips_bg chips_label result_group result_card_1 result_card_2 win_bg", "",
            white },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerView* seat = seats[1];
        seat->onGameWait();
        // Backs and an action bubble are put up first, so that the result has something to clear
        // away; the bubble must be gone at once, without its fade.
        seat->showHandCardByStatus(1);
        seat->showPlayerStatus(1);
        seat->onGameResult(c.card1, c.card2, c.type, c.won);
        EXPECT_FALSE(seat->getActionBubble()->isVisible());
        if (c.card1 == -1)
            seat->hideHandCard(); // the backs of a player who did not show are the scene's
        EXPECT_EQ(shownParts(seat), c.shown);
        if (c.card1 != -1) {
            EXPECT_EQ(picture(seat, "result_card_1"), getPokerImageName(c.card1));
            EXPECT_EQ(kit.find(seat, "result_card_2")->getColor(), c.cardColour);
            EXPECT_EQ(text(seat, "hand_type_label"), c.typeText[0] ? texts(c.typeText) : "");
        }
    }
}

TEST_F(SeatViewTest, ChipsWonRiseAndGo)
{
    sitTable();
    // A left seat: the top places' rise is the placement's (SeatRingTests).
    PlayerView* seat = seats[1];
    seat->showChipsChangeAct(120);
    engine::Node* label = kit.find(seat, "chips_won");
    EXPECT_EQ(text(seat, "chips_won"), "+120");
    EXPECT_EQ(label->getPosition(), Vec2(0, 0));
    // The amount climbs 115 in 30 frames and rests for 120 more, so it is gone after 150: 15 + 15
    // + 119 + 1.
    kit.step(15);
    EXPECT_GT(label->getPositionY(), 0);
    kit.step(15);
    EXPECT_EQ(label->getPosition(), Vec2(0, 115));
    kit.step(119);
    EXPECT_TRUE(label->isVisible()) << "it waits 2 s";
    kit.step(1);
    EXPECT_FALSE(label->isVisible());
    // A second win during the first starts from the bottom again.
    seat->showChipsChangeAct(5);
    kit.step(20);
    // Comes 20 frames into the first rise. The old run has to be stopped, or two would move the
    // label at once, and the new amount replaces the old one: +7 and not +12.
    seat->showChipsChangeAct(7);
    EXPECT_EQ(label->getPosition(), Vec2(0, 0));
    EXPECT_EQ(text(seat, "chips_won"), "+7");
}

// --- chat, voice, emotes ---------------------------------------------------------------------

TEST_F(SeatViewTest, ChatBubblesBySideAndVoiceForTheClipsLength)
{
    sitTable(9, true);
    EXPECT_EQ(seats[0]->getChatBubble(), nullptr) << "made on the first chat";
    seats[0]->PlayerChat("hello");
    GameTextMsgView* bubble = seats[0]->getChatBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getLocalZOrder(), 255);
    EXPECT_EQ(bubble->getPosition(), Vec2(-40, 25)) << "the bottom seat's grows right";
    // A second chat reuses the bubble that the first one made, so a seat never stacks several on
    // itself.
    seats[0]->PlayerChat("again");
    EXPECT_EQ(seats[0]->getChatBubble(), bubble);
    seats[6]->PlayerChat("hi");
    EXPECT_EQ(seats[6]->getChatBubble()->getPosition(), Vec2(40, 25));
    EXPECT_TRUE(seats[6]->getChatBubble()->getRightBubble()->isVisible());

    struct Case {
        float seconds;
        const char* label;
        int frames;
    };
    // The label drops the fraction, 3.6 to 3, but the bubble stays for the full length: 3.6 x 60 =
    // 216 frames. A negative length reads as 0 and is gone after one frame.
    const Case cases[] = { { 3.6f, "3 '", 216 }, { 0.5f, "0 '", 30 }, { -4, "0 '", 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        seats[1]->Playertalk("ignored", c.seconds);
        EXPECT_EQ(text(seats[1], "voice_label"), c.label);
        EXPECT_TRUE(seats[1]->getVoiceBubble()->isVisible());
        if (c.frames > 0) {
            kit.step(c.frames - 1);
            EXPECT_TRUE(seats[1]->getVoiceBubble()->isVisible());
        }
        kit.step(1);
        EXPECT_FALSE(seats[1]->getVoiceBubble()->isVisible());
    }
    EXPECT_EQ(picture(seats[0], "voice_bubble"), "bg_yuyin_l.png");
    EXPECT_EQ(seats[0]->getVoiceBubble()->getPosition(), Vec2(18, -62));
    EXPECT_EQ(picture(seats[1], "voice_bubble"), "bg_yuyin_r.png");
    EXPECT_EQ(seats[1]->getVoiceBubble()->getPosition(), Vec2(-18, -62));
}

TEST_F(SeatViewTest, ASelfEmotePlaysOnceOnTheAvatarAndLeavesAtItsLastFrame)
{
    sitTable();
    const std::vector<SelfEmote>& emotes = ConfigManager::getInstance()->getSelfEmoteCfg();
    ASSERT_FALSE(emotes.empty());
    const SelfEmote& emote = emotes.front();
    // This timeline is made only to read the length of the emote; the one that plays on the avatar
    // is the seat's own.
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(emote.File1);
    ASSERT_NE(timeline, nullptr);
    const int frames = timeline->getDuration();
    AvartarView* avatar = seats[4]->getAvatar();
    seats[4]->showEmote(emote.ID);
    engine::Node* shown = avatar->getChildByName(EmoteActionManager::kEmoteNodeName);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(
        shown->getPosition(), Vec2(avatar->getContentSize().width / 2, avatar->getContentSize().height / 2));
    // One frame short of the end the node must still be there, and the next frame removes it, so a
    // step too early or too late would fail.
    kit.step(frames - 1);
    EXPECT_EQ(avatar->getChildByName(EmoteActionManager::kEmoteNodeName), shown);
    kit.step(1);
    EXPECT_EQ(avatar->getChildByName(EmoteActionManager::kEmoteNodeName), nullptr);
    // A second full length passes, which would bring a looping or restarted emote back into view.
    kit.step(frames);
    EXPECT_EQ(avatar->getChildByName(EmoteActionManager::kEmoteNodeName), nullptr) << "played once";
}

// --- pictures --------------------------------------------------------------------------------

TEST_F(SeatViewTest, RendersATableOfNineSeats)
{
    sitTable(9, true);
    // The snapshot seats only 0, 1 and 4, so the other six get made-up players, with chips that
    // grow by seat from 800 on seat 2 to 3200 on seat 8.
    for (int s : { 2, 3, 5, 6, 7, 8 })
        GamePlayerManager::getInstance()->sitdown(s, 3000 + s, 400 * s, 5);
    for (int s : { 2, 3, 5, 6, 7, 8 }) {
        PlayerBaseInfo member;
        member.playerId = 3000 + s;
        member.nickname = "Guest " + std::to_string(s);
        // The member's record must be known before the seat is told the id, because
        // setPlayerSitdown keeps the old picture for an id it can't find.
        GamePlayerManager::getInstance()->addBasePlayer(member);
        seats[s]->setPlayerSitdown(3000 + s);
    }
    // Leaves one empty seat with its button among the taken ones.
    seats[8]->setPlayerStandup();
    for (int s : { 1, 2, 3, 4, 5, 6, 7 }) {
        seats[s]->showHandCardByStatus(1);
        seats[s]->setHandCard2(true);
    }
    seats[1]->showPlayerStatus(1);
    seats[2]->showPlayerStatus(3);
    seats[3]->showPlayerStatus(4);
    seats[5]->showPlayerStatus(2);
    seats[6]->showCountCount();
    seats[6]->updateCountDown(65);
    seats[7]->onGameResult(card(0, 0), card(0, 2), 1, 200);
    seats[7]->showChipsChangeAct(200);
    seats[0]->PlayerChat("Nice hand!");
    seats[0]->showPlayerStatus(0);
    seats[4]->Playertalk("", 4);
    // Puts seat 4 back into the buy-in wait while its voice bubble plays; the 4 s of the clip
    // outlast the frames stepped before the picture.
    tellState(2003, 2, now() + 25, 4, 0);
    seats[4]->updateStatus(4);
    // Past the winner's amount's rise (0.5 s), where it rests for two seconds: the picture
    // shows where it stays, not a frame of its way up over the hand type.
    kit.step(36);
    // The seat's own places put these on top of each other for as long as the cover shows.
    EXPECT_TRUE(engine::testkit::screenshot(kit, "PlayerViewsNineSeats",
        { { "seat_0/name_label",
              "the chat bubble, drawn from the seat's centre up, lies over the name for its seconds" },
            { "seat_4/wait_label",
                "the voice bubble lies over the buy-in wait text at the chips' place while it plays" },
            { "seat_7/name_label",
                "the winner's glow and its hand type stand over the name while the result shows" } }));
}

} // namespace
