// Where the seats stand and how the ring turns: the seat columns and the arc as tables of
// their own cases, the arc action at its start, middle and end, then seat views jumping
// and travelling round a table of the stand-in game server on the frame clock, with the
// end of the turn announced by the one seat that ends at the bottom.
#include "SeatsFixture.h"

#include "Scenes/Game/scene/TableLayout.h"
#include "Scenes/Game/seats/SeatRing.h"
#include "common/EventNames.h"
#include "engine/render/Sprite.h"
#include "kit/Screenshot.h"
#include "network/AvartarView.h"

#include <cmath>

using namespace tabletest;
using engine::Vec2;

namespace {

// The tolerance holds for each axis by itself, not for the distance between the points.
void expectNear(const Vec2& seen, const Vec2& expected, float within = 0.1f)
{
    EXPECT_NEAR(seen.x, expected.x, within);
    EXPECT_NEAR(seen.y, expected.y, within);
}

// --- the rules ----------------------------------------------------------------------------

TEST(SeatRingRules, SeatColumns)
{
    struct Case {
        int seats, idx;
        bool placed;
        Vec2 at;
    };
    const Case cases[] = {
        { 9, 0, true, { 360, 268 } },
        { 9, 1, true, { 73, 429 } },
        { 9, 4, true, { 257, 1122 } },
        { 9, 5, true, { 463, 1122 } },
        { 9, 8, true, { 647, 429 } },
        { 6, 0, true, { 360, 214 } },
        { 6, 1, true, { 633, 1059 } },
        { 6, 2, true, { 633, 882 } },
        { 6, 3, true, { 633, 706 } },
        { 6, 4, true, { 633, 531 } },
        { 6, 5, true, { 633, 353 } },
        { 6, 6, false, {} },
        { 9, 9, false, {} },
        { 9, -1, false, {} },
        { 8, 0, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats) + " seats, position " + std::to_string(c.idx));
        // A start value that is no seat's place, so the last check also shows that a refused call
        // leaves the caller's vector untouched.
        Vec2 at(-1, -1);
        EXPECT_EQ(seatring::seatPosition(c.seats, c.idx, at), c.placed);
        EXPECT_EQ(at, c.placed ? c.at : Vec2(-1, -1));
    }
}

TEST(SeatRingRules, ArcPoints)
{
    // The points fit x = 360 - 250 cos(angle) and y = 668 + 250 sin(angle). Position 1 of nine has
    // the angle 270 + 40 = 310 degrees, which gives (360 - 160.7, 668 - 191.5) = (199.3, 476.5).
    // The minus on x is what makes rising positions run clockwise on the screen, from the bottom
    // up the left side.
    const Vec2 nine[9] = { { 360, 418 }, { 199.3f, 476.5f }, { 113.8f, 624.6f }, { 143.5f, 793 },
        { 274.5f, 902.9f }, { 445.5f, 902.9f }, { 576.5f, 793 }, { 606.2f, 624.6f }, { 520.7f, 476.5f } };
    const Vec2 six[6]
        = { { 360, 418 }, { 143.5f, 543 }, { 143.5f, 793 }, { 360, 918 }, { 576.5f, 793 }, { 576.5f, 543 } };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        expectNear(seatring::arcPoint(i, 9), nine[i]);
        // The angle is not brought back into one turn: position 8 of nine gives about 5.585 +
        // 4.712 = 10.297, more than 2 pi. Code that subtracts two of these angles has to allow for
        // that.
        EXPECT_NEAR(seatring::arcAngle(i, 9), i * 6.2831850 / 9 + 4.7123888, 1e-6);
    }
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        expectNear(seatring::arcPoint(i, 6), six[i]);
    }
}

TEST(SeatRingRules, StepsAndSides)
{
    struct Case {
        int from, to, n;
        ArcMoveBy::MoveDirection direction;
        int steps;
    };
    // Clockwise counts up and wraps at n, anticlockwise counts down. From 3 to 0 of nine that is
    // (0 - 3 + 9) % 9 = 6 one way and 3 the other; the two add up to n unless both ends are the
    // same, when either way is 0 steps.
    const Case cases[] = {
        { 3, 0, 9, ArcMoveBy::Clockwise, 6 },
        { 3, 0, 9, ArcMoveBy::CounterClockwise, 3 },
        { 0, 5, 6, ArcMoveBy::Clockwise, 5 },
        { 0, 5, 6, ArcMoveBy::CounterClockwise, 1 },
        { 4, 4, 9, ArcMoveBy::Clockwise, 0 },
        { 4, 4, 6, ArcMoveBy::CounterClockwise, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " of " + std::to_string(c.n));
        EXPECT_EQ(seatring::arcSteps(c.from, c.to, c.n, c.direction), c.steps);
    }
    EXPECT_EQ(PlayerView::getSitSide(0), 0);
    for (int idx : { 1, 4, 5, 8 })
        EXPECT_EQ(PlayerView::getSitSide(idx), 2) << idx;
}

// The arc action at t = 0, 0.5 and 1: the arc points of the positions it passes.
TEST(SeatRingRules, ArcMoveByAtItsStartMiddleAndEnd)
{
    // A director of its own, so that the autoreleased nodes and actions go with its frame.
    engine::testkit::TestKit kit;
    struct Case {
        const char* what;
        int from, to, n;
        ArcMoveBy::MoveDirection direction;
        Vec2 start, middle, end;
    };
    // The negative sweep in numbers: position 4 of six is at 4 * 60 + 270 = 510 degrees and
    // position 2 at 390, a sweep of -120. With a turn added it is 240 degrees, four positions, so
    // the middle is two positions on from 4, which is position 0.
    const Case cases[] = {
        { "nine seats, 0 to 2 clockwise: the middle is position 1", 0, 2, 9, ArcMoveBy::Clockwise,
            seatring::arcPoint(0, 9), seatring::arcPoint(1, 9), seatring::arcPoint(2, 9) },
        { "nine seats, 2 to 0 anticlockwise", 2, 0, 9, ArcMoveBy::CounterClockwise, seatring::arcPoint(2, 9),
            seatring::arcPoint(1, 9), seatring::arcPoint(0, 9) },
        { "a negative sweep gets a turn added: six seats, 4 to 2 clockwise passes the bottom", 4, 2, 6,
            ArcMoveBy::Clockwise, seatring::arcPoint(4, 6), seatring::arcPoint(0, 6),
            seatring::arcPoint(2, 6) },
        { "anticlockwise past the bottom: six seats, 1 to 5", 1, 5, 6, ArcMoveBy::CounterClockwise,
            seatring::arcPoint(1, 6), seatring::arcPoint(0, 6), seatring::arcPoint(5, 6) },
        { "same place", 3, 3, 9, ArcMoveBy::Clockwise, seatring::arcPoint(3, 9), seatring::arcPoint(3, 9),
            seatring::arcPoint(3, 9) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* node = engine::Node::create();
        // create() hands out an autoreleased object, so the test takes its own reference to the
        // node, and below to the arc, and gives both back at the end of the case.
        node->retain();
        ArcMoveBy* arc = ArcMoveBy::create(seatring::kArcRadius, seatring::arcAngle(c.from, c.n),
            seatring::arcAngle(c.to, c.n), seatring::kArcCentre, c.direction, 1.0f);
        ASSERT_NE(arc, nullptr);
        arc->retain();
        // Started by hand and not through runAction, so no frame clock drives it: update() takes
        // the share of the way done, from 0 to 1, and each point can be asked for exactly.
        arc->startWithTarget(node);
        arc->update(0);
        expectNear(node->getPosition(), c.start, 0.01f);
        arc->update(0.5f);
        expectNear(node->getPosition(), c.middle, 0.01f);
        arc->update(1);
        expectNear(node->getPosition(), c.end, 0.01f);
        arc->release();
        node->release();
    }
    // A frame passes while the kit still exists, so that the autoreleased objects of the loop are
    // let go here.
    kit.step();
    // The ring (radius 250 round (360, 668)) has position 0 straight below the centre.
    expectNear(seatring::arcPoint(0, 9), Vec2(360, 668 - 250), 0.01f);
}

// --- seat views at a table -----------------------------------------------------------------

class SeatRingTest : public SeatsTest {
protected:
    void atTable(int seatCount)
    {
        // Afterwards seat s stands at position s, which the tests below take as their starting
        // place.
        joinTable(tableOf(seatCount, false));
        placeSeats();
    }
    // Read from the model on each call. Several tests write seatCount there directly to change the
    // ring without another join, and the seats take it up at their next setLocalIdx.
    int seatCount() const { return model->GetMatchInfo()->seatCount; }
};

TEST_F(SeatRingTest, JumpsOntoTheColumnsOfBothTables)
{
    // Nine comes first on purpose: the same nine seat views then go over to six seats through a
    // second join reply, so seats 6 to 8 still carry their nine-seat places when the loop ends.
    for (int count : { 9, 6 }) {
        SCOPED_TRACE(count);
        if (count == 9)
            atTable(9);
        else {
            Snapshot six = tableOf(6, false);
            ASSERT_TRUE(deliver(kJoinReply, [&](QMessage& m) { writeSnapshot(m, six); }));
        }
        ASSERT_EQ(seatCount(), count);
        for (int s = 0; s < count; ++s) {
            SCOPED_TRACE(s);
            // No frame is stepped before the checks: a jump has to place the seat within the call
            // itself.
            EXPECT_TRUE(seats[s]->setLocalIdx(s, false, ArcMoveBy::Clockwise));
            Vec2 at;
            ASSERT_TRUE(seatring::seatPosition(count, s, at));
            EXPECT_EQ(seats[s]->getPosition(), at);
            EXPECT_EQ(seats[s]->getLocalIdx(), s);
            EXPECT_TRUE(seats[s]->isVisible());
        }
    }
    // Positions 6 to 8 have no place at six seats: hidden, and not shown again.
    for (int s = 6; s < 9; ++s) {
        // Still the place from the nine-seat round, as the six-seat round did not touch these
        // three seats.
        const Vec2 before = seats[s]->getPosition();
        EXPECT_TRUE(seats[s]->setLocalIdx(s, false, ArcMoveBy::Clockwise));
        EXPECT_FALSE(seats[s]->isVisible());
        EXPECT_EQ(seats[s]->getLocalIdx(), s) << "nothing else changes";
        EXPECT_EQ(seats[s]->getPosition(), before);
    }
    // Position 0 does exist at six seats, so this jump moves the seat, yet it stays hidden:
    // setLocalIdx can hide a seat, but a later good position does not show it again.
    EXPECT_TRUE(seats[6]->setLocalIdx(0, false, ArcMoveBy::Clockwise));
    EXPECT_FALSE(seats[6]->isVisible());
    EXPECT_EQ(seats[6]->getPosition(), Vec2(360, 214));
}

TEST_F(SeatRingTest, RefusedAndUnknownPositions)
{
    atTable(9);
    PlayerView* seat = seats[2];
    const Vec2 before = seat->getPosition();
    // Out of range means a false result and a seat left wholly as it was, index included. A true
    // result says only that the index was accepted, not that the table has a place for it, as 9
    // shows below.
    for (int idx : { -1, 10, 100 }) {
        SCOPED_TRACE(idx);
        EXPECT_FALSE(seat->setLocalIdx(idx, false, ArcMoveBy::Clockwise));
        EXPECT_EQ(seat->getLocalIdx(), 2);
        EXPECT_TRUE(seat->isVisible());
    }
    EXPECT_TRUE(seat->setLocalIdx(9, false, ArcMoveBy::Clockwise)) << "9 passes the range test";
    EXPECT_FALSE(seat->isVisible());
    EXPECT_EQ(seat->getPosition(), before);

    // A table of another count: a jump leaves the seat where it was.
    model->GetMatchInfo()->seatCount = 8;
    // There is no column for eight seats, so the point stays that of position 3 of nine while the
    // index still becomes 5. Index and place can therefore differ after a jump.
    EXPECT_TRUE(seats[3]->setLocalIdx(5, false, ArcMoveBy::Clockwise));
    EXPECT_EQ(seats[3]->getPosition(), Vec2(73, 921));
    EXPECT_EQ(seats[3]->getLocalIdx(), 5);
}

TEST_F(SeatRingTest, TheSideMovesCardsVoiceAndTheBubble)
{
    atTable(9);
    PlayerView* seat = seats[3];
    seat->setPlayerSitdown(2002);
    // The bubble is put up before the moves, so each move has to change the picture of a bubble
    // already showing, not just choose one for the next status.
    seat->showPlayerStatus(1);
    EXPECT_EQ(seat->getActionBubble()->describeText(), "bubble_follow_r.png");
    struct Case {
        int idx;
        Vec2 cards;
        const char* voice;
        Vec2 voiceAt;
        Vec2 anchor;
        const char* bubble;
    };
    // The two sides mirror each other: the x offsets change sign, the y offsets stay, and the
    // anchor goes from the left edge to the right one so that the bubble grows towards the other
    // side.
    const Case cases[] = {
        { 0, { 35, -23 }, "bg_yuyin_l.png", { 18, -62 }, { 0, 0 }, "bubble_follow_l.png" },
        { 5, { -35, -23 }, "bg_yuyin_r.png", { -18, -62 }, { 1, 0 }, "bubble_follow_r.png" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        ASSERT_TRUE(seat->setLocalIdx(c.idx, false, ArcMoveBy::Clockwise));
        EXPECT_EQ(seat->getCardGroup()->getPosition(), c.cards);
        EXPECT_EQ(seat->getVoiceBubble()->describeText(), c.voice);
        EXPECT_EQ(seat->getVoiceBubble()->getPosition(), c.voiceAt);
        EXPECT_EQ(seat->getActionBubble()->getAnchorPoint(), c.anchor);
        EXPECT_EQ(seat->getActionBubble()->describeText(), c.bubble) << "the bubble follows the side";
        // The argument is another position, not a side: position 7 shares its side with 5, and
        // position 0 with neither.
        EXPECT_EQ(seat->isSameSide(0), c.idx == 0);
        EXPECT_EQ(seat->isSameSide(7), c.idx != 0);
    }
    // A hidden bubble is not brought back by a move.
    seat->onGameWait();
    // The loop left the seat at position 5, so this jump does change sides, the case in which the
    // bubble's picture is swapped, and it still must not show the bubble.
    ASSERT_TRUE(seat->setLocalIdx(0, false, ArcMoveBy::Clockwise));
    EXPECT_FALSE(seat->getActionBubble()->isVisible());
}

TEST_F(SeatRingTest, AtTheTwoTopPlacesOfNineTheNameStandsBesideTheAvatar)
{
    // Above the avatar it would lie under the host's head block across the screen's top.
    atTable(9);
    PlayerView* seat = seats[3];
    seat->setPlayerSitdown(2002);
    engine::Node* name = kit.find(seat, "name_label");
    ASSERT_NE(name, nullptr);
    struct Case {
        int seats, idx;
        Vec2 at, anchor;
    };
    // The anchor turns the label away from the avatar: at position 4 its right edge sits at x =
    // -62 and the name runs left, at 5 its left edge sits at 62 and it runs right. Positions 4 and
    // 5 of six keep the name above, so the rule needs the seat count as well as the index.
    const Case cases[] = {
        { 9, 4, { -62, 0 }, { 1, 0.5f } },
        { 9, 5, { 62, 0 }, { 0, 0.5f } },
        { 9, 3, { 0, 61.5f }, { 0.5f, 0.5f } },
        { 9, 0, { 0, 61.5f }, { 0.5f, 0.5f } },
        { 6, 4, { 0, 61.5f }, { 0.5f, 0.5f } },
        { 6, 5, { 0, 61.5f }, { 0.5f, 0.5f } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats) + " seats, position " + std::to_string(c.idx));
        // Set before the move, because the name is laid out by the count in force when setLocalIdx
        // runs.
        model->GetMatchInfo()->seatCount = c.seats;
        ASSERT_TRUE(seat->setLocalIdx(c.idx, false, ArcMoveBy::Clockwise));
        EXPECT_EQ(name->getPosition(), c.at);
        EXPECT_EQ(name->getAnchorPoint(), c.anchor);
    }
    // A trip round the ring takes the name along at its start.
    model->GetMatchInfo()->seatCount = 9;
    // The last case left the name above the avatar, and no frame is stepped before the check, so
    // the new layout has to come from the call and not from the arrival.
    ASSERT_TRUE(seat->setLocalIdx(5, true, ArcMoveBy::Clockwise));
    EXPECT_EQ(name->getPosition(), Vec2(62, 0));
}

// The chips won rise over the seat and the winner's hand type stands on the glow's top band,
// except where that lies under the host's head block across the screen's top.
TEST_F(SeatRingTest, AtTheTopPlacesTheChipsWonAndTheHandTypeStayClearOfTheHeadBlock)
{
    atTable(9);
    PlayerView* seat = seats[3];
    seat->setPlayerSitdown(2002);
    engine::Node* won = kit.find(seat, "chips_won");
    engine::Node* type = kit.find(seat, "hand_type_label");
    ASSERT_NE(won, nullptr);
    ASSERT_NE(type, nullptr);
    struct Case {
        const char* what;
        int seats, idx;
        bool risesFull; // 115 over the seat; else as noted below
        bool sinks; // onto the felt, below the chips and the hand type
        bool typeOnTheGlow;
    };
    // The full rise of 115 would put the amount at y = 882 + 115 = 997 at the second seat of six,
    // at 1059 + 115 = 1174 at the top seat of six and at 1122 + 115 = 1237 at the top two of nine.
    // Hence three outcomes: full, shortened, or down onto the felt.
    const Case cases[] = {
        { "a left seat of nine", 9, 3, true, false, true },
        { "the bottom seat", 9, 0, true, false, true },
        { "the left top seat of nine, its avatar up to the block", 9, 4, false, true, false },
        { "the right top seat of nine", 9, 5, false, true, false },
        { "the top seat of six: a shorter rise, still above the name", 6, 1, false, false, true },
        { "the second seat of six", 6, 2, true, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->GetMatchInfo()->seatCount = c.seats;
        ASSERT_TRUE(seat->setLocalIdx(c.idx, false, ArcMoveBy::Clockwise));
        seat->onGameResult(card(9, 2), card(10, 2), 4, 120);
        seat->showChipsChangeAct(120);
        // Half a second of frames, so the boxes are read after the chips have moved and not at
        // their starting point.
        kit.step(30);
        const engine::Rect amount = won->getBoundingBox();
        const engine::Rect name = kit.find(seat, "name_label")->getBoundingBox();
        const engine::Rect avatar = seat->getAvatar()->getBoundingBox();
        // getBoundingBox answers in the parent's space, so the seat's own height is added before
        // anything is compared with the head block, which is given in screen terms.
        const float world = seat->getPositionY();
        if (c.risesFull)
            EXPECT_EQ(won->getPosition(), Vec2(0, 115));
        else if (c.sinks)
            EXPECT_LE(amount.getMaxY(), kit.find(seat, "chips_bg")->getBoundingBox().getMinY());
        else {
            EXPECT_GT(won->getPositionY(), 0);
            EXPECT_LT(won->getPositionY(), 115);
            EXPECT_GE(amount.getMinY(), std::max(name.getMaxY(), avatar.getMaxY()));
        }
        EXPECT_LE(world + amount.getMaxY(), HEAD_BLOCK_BOTTOM);
        // Wholly below or wholly above the avatar; beside it at the same height would not pass.
        EXPECT_TRUE(amount.getMaxY() < avatar.getMinY() || amount.getMinY() > avatar.getMaxY())
            << "clear of the avatar";

        // The transform to world space takes in the offset and scale of each node above the label,
        // which its own bounding box would leave out.
        const engine::Rect shown
            = type->getNodeToWorldTransform().apply(engine::Rect(Vec2::ZERO, type->getContentSize()));
        EXPECT_LE(shown.getMaxY(), HEAD_BLOCK_BOTTOM);
        if (c.typeOnTheGlow) {
            EXPECT_EQ(type->getPosition(), Vec2(64, 125));
        } else {
            const engine::Rect chips = kit.find(seat, "chips_bg")->getBoundingBox();
            EXPECT_NEAR(shown.getMaxY(), world + chips.getMinY(), 0.5f) << "right below the chips";
        }
        const engine::Rect amountShown
            = won->getNodeToWorldTransform().apply(engine::Rect(Vec2::ZERO, won->getContentSize()));
        EXPECT_TRUE(amountShown.getMaxY() <= shown.getMinY() || amountShown.getMinY() >= shown.getMaxY())
            << "the amount and the hand type apart";
        seat->onGameWait();
    }
}

// The local player sits on seat 3 of nine: seat (3 + i) mod 9 travels to position i,
// clockwise. Each trip is 0.2 s onto the circle, 0.1 s a position, 0.2 s to the seat.
TEST_F(SeatRingTest, TheRingTurnsAndOnlyTheSeatEndingAtTheBottomSaysSo)
{
    atTable(9);
    const int k = 3;
    // Seen from the seat, s goes to (s - 3 + 9) % 9: seat 3 to 0, seat 2 to 8. All nine trips
    // start before the first frame, so they run in step.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(seats[(k + i) % 9]->setLocalIdx(i, true, ArcMoveBy::Clockwise));
    EXPECT_EQ(seats[k]->getLocalIdx(), 0);
    // Every seat moves (9 - 3) = 6 positions: 12 + 36 + 12 frames.
    kit.step(12);
    // After the first 0.2 s each seat is on the circle at the arc point of the position it came
    // from, not yet of the one it is going to.
    for (int s = 0; s < 9; ++s)
        expectNear(seats[s]->getPosition(), seatring::arcPoint(s, 9), 0.01f);
    kit.step(18);
    // Halfway round: seat 3 is 3 positions on, at position 6's arc point.
    expectNear(seats[k]->getPosition(), seatring::arcPoint(6, 9), 0.05f);
    kit.step(18);
    expectNear(seats[k]->getPosition(), seatring::arcPoint(0, 9), 0.05f);
    // One frame short of the 60 (12 + 18 + 18 + 11 = 59), so an event sent on reaching the end of
    // the arc, before the seat is in its place, would be caught.
    kit.step(11);
    EXPECT_EQ(kit.eventCount(events::kPlayermoveEnded), 0u);
    kit.step(1);
    EXPECT_EQ(kit.eventCount(events::kPlayermoveEnded), 1u) << "only the seat ending at position 0";
    for (int s = 0; s < 9; ++s) {
        Vec2 at;
        seatring::seatPosition(9, (s - k + 9) % 9, at);
        EXPECT_EQ(seats[s]->getPosition(), at) << s;
    }
    EXPECT_EQ(kit.events().back().userData, nullptr);
    // Another second on, the count must still be one: the end of a turn is announced once, and the
    // seats arriving elsewhere add nothing.
    kit.step(60);
    EXPECT_EQ(kit.eventCount(events::kPlayermoveEnded), 1u);
}

TEST_F(SeatRingTest, TripsOfEveryLength)
{
    struct Case {
        const char* what;
        int seats, from, to;
        ArcMoveBy::MoveDirection direction;
        int frames;
        bool endsAtBottom;
    };
    // Frames are 12 + 6 for each position + 12. Clockwise from 2 to 0 of nine is 7 positions, 24 +
    // 42 = 66; anticlockwise it is 2, giving 36, the same as from 1 to 3 of six.
    const Case cases[] = {
        { "to its own place: no arc time, both 0.2 s moves", 9, 4, 4, ArcMoveBy::Clockwise, 24, false },
        { "anticlockwise the short way to the bottom", 9, 2, 0, ArcMoveBy::CounterClockwise, 36, true },
        { "clockwise the long way to the bottom", 9, 2, 0, ArcMoveBy::Clockwise, 24 + 42, true },
        { "six seats, onto the column", 6, 1, 3, ArcMoveBy::Clockwise, 36, false },
    };
    atTable(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model->GetMatchInfo()->seatCount = c.seats;
        PlayerView* seat = seats[8];
        ASSERT_TRUE(seat->setLocalIdx(c.from, false, ArcMoveBy::Clockwise));
        // Cleared after the jump and before the trip, so the count at the end belongs to this trip
        // alone; the cases share one seat and one kit, and two of them send the event.
        kit.clearEvents();
        ASSERT_TRUE(seat->setLocalIdx(c.to, true, c.direction));
        // Stops one frame early. An action still running here and none a frame later pins the
        // length of the trip to the exact frame.
        kit.step(c.frames - 1);
        EXPECT_GT(seat->getNumberOfRunningActions(), 0u);
        kit.step(1);
        EXPECT_EQ(seat->getNumberOfRunningActions(), 0u);
        Vec2 at;
        seatring::seatPosition(c.seats, c.to, at);
        EXPECT_EQ(seat->getPosition(), at);
        EXPECT_EQ(kit.eventCount(events::kPlayermoveEnded), c.endsAtBottom ? 1u : 0u);
    }

    // A new trip stops the one under way; an unknown count travels the nine-seat circle.
    model->GetMatchInfo()->seatCount = 8;
    PlayerView* seat = seats[5];
    ASSERT_TRUE(seat->setLocalIdx(1, true, ArcMoveBy::Clockwise));
    kit.step(20);
    // The first trip is 20 frames old and has not arrived, but its call already set the index to
    // 1. The new trip therefore enters the circle at position 1's arc point, wherever the seat
    // happens to be.
    ASSERT_TRUE(seat->setLocalIdx(7, true, ArcMoveBy::CounterClockwise));
    kit.step(12);
    expectNear(seat->getPosition(), seatring::arcPoint(1, 9), 0.01f);
    // Anticlockwise from 1 to 7 on the nine-seat circle is 3 positions, 12 + 18 + 12 = 42 frames,
    // so 12 + 60 are more than enough. Unlike a jump at a count of eight, the trip does end at a
    // new place.
    kit.step(60);
    EXPECT_EQ(seat->getPosition(), Vec2(647, 676));
}

TEST_F(SeatRingTest, RendersTheSixSeatRingMidTurn)
{
    Snapshot six = tableOf(6, false);
    joinTable(six);
    placeSeats();
    for (int s = 0; s < 6; ++s) {
        // An id of 0 means nobody sits there, and that seat is left without a player.
        const int id = GamePlayerManager::getInstance()->getSeatPlayerId(s);
        if (id)
            seats[s]->setPlayerSitdown(id);
    }
    // Seat 4 goes to the bottom, and each seat travels 2 positions, 36 frames in all.
    for (int i = 0; i < 6; ++i)
        seats[(4 + i) % 6]->setLocalIdx(i, true, ArcMoveBy::Clockwise);
    // 12 frames onto the circle and 8 along it, a third of the way past the first position: the
    // picture shows the seats between places, on the arc.
    kit.step(20);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "PlayerViewsSixSeatRingTurning"));
}

} // namespace
