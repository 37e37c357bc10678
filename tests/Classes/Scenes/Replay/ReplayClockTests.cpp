// The replay clock frame by frame on the kit's clock: a step every 120 ticks, chained
// operations sharing a step, rounds without operations, a hand without rounds, a speed
// change carrying the remainder, and the buttons in each state.
#include "ReplayFixture.h"

using namespace replaytest;

namespace {

// Two rounds of 3 and 2 operations between seats 0 and 1; `chainFirstTwo` gives the first
// two operations action 5.
Hand twoRounds(bool chainFirstTwo)
{
    Hand hand;
    hand.seatCount = 6;
    hand.dealerSeat = 1;
    hand.players = { { 0, "Ann", 1000, 0, 1, false, 1, 50 }, { 1, "Bo", 1000, 2, 3, false, 0, -50 } };
    const int first = chainFirstTwo ? 5 : 2;
    hand.rounds = { { kNoBoard, { { 0, first, 10, 990 }, { 1, first, 20, 980 }, { 0, 1, 10, 980 } } },
        { { 4, 5, 6, -1, -1 }, { { 0, 0, 0, 980 }, { 1, 0, 0, 980 } } } };
    return hand;
}

class ReplayClockTest : public ReplayTest {
public:
    struct Place {
        int round, operation;
        long long pot;
        bool paused;
        bool operator==(const Place& o) const
        {
            return round == o.round && operation == o.operation && pot == o.pot && paused == o.paused;
        }
    };

protected:
    void SetUp() override
    {
        ReplayTest::SetUp();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        view = openScreen(lobby, 77, 5);
        ASSERT_NE(view, nullptr);
        clock = view->getControl();
        ASSERT_NE(clock, nullptr);
    }

    void load(const Hand& hand) { deliver(handFrame(77, 5, hand)); }

    // Steps until the frame number (counted from the load) and reports the clock's place.
    Place at(int frame)
    {
        kit.step(frame - frames);
        frames = frame;
        return { clock->getRoundIndex(), clock->getOperationIndex(), view->getPotTotal(), clock->isPaused() };
    }

    HomeScene* lobby = nullptr;
    ReplayView* view = nullptr;
    ReplayControl* clock = nullptr;
    int frames = 0;
};

std::ostream& operator<<(std::ostream& os, const ReplayClockTest::Place& p)
{
    return os << "{round " << p.round << ", operation " << p.operation << ", pot " << p.pot
              << (p.paused ? ", paused}" : ", playing}");
}

TEST_F(ReplayClockTest, StepsEvery120FramesAndPausesAtTheEnd)
{
    struct Case {
        const char* what;
        bool chained;
        std::vector<std::pair<int, Place>> timeline;
        int resultFrame;
    };
    const Case cases[] = {
        { "seven steps of 2 s", false,
            { { 119, { 0, 0, 0, false } }, { 120, { 0, 1, 10, false } }, { 240, { 0, 2, 30, false } },
                { 360, { 0, 3, 40, false } }, { 479, { 0, 3, 40, false } }, { 480, { 1, 0, 40, false } },
                { 720, { 1, 2, 40, false } }, { 839, { 1, 2, 40, false } }, { 840, { 2, 0, 0, true } },
                { 1000, { 2, 0, 0, true } } },
            840 },
        { "two chained operations share the first step with the third", true,
            { { 119, { 0, 0, 0, false } }, { 120, { 0, 3, 40, false } }, { 240, { 1, 0, 40, false } },
                { 480, { 1, 2, 40, false } }, { 599, { 1, 2, 40, false } }, { 600, { 2, 0, 0, false } },
                { 839, { 2, 0, 0, false } }, { 840, { 2, 0, 0, true } } },
            600 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frames = 0;
        load(twoRounds(c.chained));
        EXPECT_EQ(clock->getStepCount(), 7);
        EXPECT_EQ(clock->getTotalTicks(), 840);
        EXPECT_EQ(playPicture(view), "replay_pause.png");
        for (const auto& [frame, place] : c.timeline) {
            SCOPED_TRACE(frame);
            EXPECT_EQ(at(frame), place);
            // The result (the winner's plate) appears at its own step and not a frame before.
            EXPECT_EQ(seatShows(view, 0, "upper_plate"), frame >= c.resultFrame);
        }
        EXPECT_FLOAT_EQ(progress(view), 100);
        EXPECT_EQ(playPicture(view), "replay_play.png");
        EXPECT_EQ(view->getPotTotal(), 0);
    }
}

TEST_F(ReplayClockTest, RoundsWithoutOperationsAndHandsWithoutRounds)
{
    // A round with no operations closes in one step; its board shows.
    Hand empty = twoRounds(false);
    empty.rounds[0].ops.clear();
    load(empty);
    EXPECT_EQ(clock->getTotalTicks(), 4 * 120);
    EXPECT_EQ(at(119), (Place { 0, 0, 0, false }));
    EXPECT_EQ(at(120), (Place { 1, 0, 0, false }));
    EXPECT_TRUE(part(view, "board")->isVisible());
    EXPECT_TRUE(part(view, "board/card_2")->isVisible());
    EXPECT_FALSE(part(view, "board/card_3")->isVisible());

    // No rounds: paused in the first frame with the bar full, no step, no result.
    Hand none = twoRounds(false);
    none.rounds.clear();
    frames = 0;
    load(none);
    EXPECT_EQ(clock->getTotalTicks(), 0);
    EXPECT_FALSE(clock->isPaused());
    EXPECT_EQ(at(1), (Place { 0, 0, 0, true }));
    EXPECT_FLOAT_EQ(progress(view), 100);
    EXPECT_EQ(at(300), (Place { 0, 0, 0, true }));
    EXPECT_FALSE(seatShows(view, 0, "upper_plate"));
    EXPECT_FALSE(part(view, "board")->isVisible());
}

TEST_F(ReplayClockTest, ASpeedChangeInAStepCarriesTheRemainder)
{
    load(twoRounds(false));
    EXPECT_EQ(at(59), (Place { 0, 0, 0, false }));
    EXPECT_EQ(clock->getStepTick(), 59);
    clock->changeSpeed();
    EXPECT_EQ(part<engine::ui::Button>(view, "speed_button")->getNormalFile(), "replay_speed_2.png");
    // 59 + 2 × 30 = 119: not yet; one frame more makes 121, one tick over.
    EXPECT_EQ(at(89), (Place { 0, 0, 0, false }));
    EXPECT_EQ(at(90), (Place { 0, 1, 10, false }));
    EXPECT_EQ(clock->getStepTick(), 1);
    EXPECT_EQ(clock->getTick(), 59 + 62);
    EXPECT_EQ(at(149), (Place { 0, 1, 10, false }));
    EXPECT_EQ(at(150), (Place { 0, 2, 30, false }));
    EXPECT_EQ(clock->getTick(), 59 + 2 * 91);
    EXPECT_FLOAT_EQ(progress(view), (59 + 2 * 91) / 840.0f * 100);
    clock->changeSpeed();
    EXPECT_EQ(part<engine::ui::Button>(view, "speed_button")->getNormalFile(), "replay_speed_1.png");
    EXPECT_EQ(at(268), (Place { 0, 2, 30, false }));
    EXPECT_EQ(at(269), (Place { 0, 3, 40, false }));
}

TEST_F(ReplayClockTest, ButtonsInEachState)
{
    // Waiting for data: play and replay do nothing, the speed still changes.
    ASSERT_TRUE(kit.tap("play_button"));
    ASSERT_TRUE(kit.tap("replay_button"));
    kit.step(200);
    EXPECT_TRUE(clock->isPaused());
    EXPECT_EQ(playPicture(view), "replay_play.png");
    EXPECT_FLOAT_EQ(progress(view), 0);
    ASSERT_TRUE(kit.tap("speed_button"));
    EXPECT_EQ(clock->getSpeed(), 2);
    ASSERT_TRUE(kit.tap("speed_button"));
    EXPECT_EQ(clock->getSpeed(), 1);

    load(twoRounds(false));
    engine::Node* panel = part(view, "control_panel");
    EXPECT_EQ(at(60).paused, false);
    EXPECT_EQ(panel->getOpacity(), 255);
    at(125);
    EXPECT_FALSE(part(view, "progress")->isVisible()); // after 2 s the bar goes
    EXPECT_GT(panel->getOpacity(), 0);
    EXPECT_EQ(at(160).operation, 1);
    EXPECT_EQ(panel->getOpacity(), 0); // then the panel fades in 0.5 s

    // A touch while playing shows the controls and hides them 2 s later.
    kit.tap(engine::Vec2(360, 640));
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_TRUE(part(view, "progress")->isVisible());
    EXPECT_EQ(at(160).operation, 1); // the touch took no step
    at(160 + 110);
    EXPECT_EQ(panel->getOpacity(), 255);
    at(160 + 160);
    EXPECT_EQ(panel->getOpacity(), 0);

    // Pausing while playing leaves the controls shown; so does a touch while paused.
    ASSERT_TRUE(kit.tap("play_button"));
    EXPECT_TRUE(clock->isPaused());
    EXPECT_EQ(playPicture(view), "replay_play.png");
    const Place paused = at(600);
    EXPECT_TRUE(paused.paused);
    EXPECT_EQ(panel->getOpacity(), 255);
    kit.tap(engine::Vec2(360, 640));
    at(900);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_EQ(at(900), paused);

    // Resuming goes on where it stopped.
    ASSERT_TRUE(kit.tap("play_button"));
    EXPECT_FALSE(clock->isPaused());
    const int stepTick = clock->getStepTick();
    at(900 + (120 - stepTick));
    EXPECT_EQ(clock->getOperationIndex(), paused.operation + 1);

    // Replay in the middle: the opening position, an empty pot, counting from 0.
    ASSERT_TRUE(kit.tap("replay_button"));
    EXPECT_EQ(clock->getTick(), 0);
    EXPECT_EQ(view->getPotTotal(), 0);
    EXPECT_FALSE(part(view, "pot_label")->isVisible());
    EXPECT_EQ(seatText(view, 0, "chips"), "1000");
    frames = 0;
    EXPECT_EQ(at(120), (Place { 0, 1, 10, false }));

    // After the end, play starts the hand again from its opening position.
    at(840);
    ASSERT_TRUE(clock->isPaused());
    EXPECT_TRUE(seatShows(view, 0, "upper_plate"));
    ASSERT_TRUE(kit.tap("play_button"));
    EXPECT_FALSE(clock->isPaused());
    EXPECT_EQ(clock->getTick(), 0);
    EXPECT_FALSE(seatShows(view, 0, "upper_plate"));
    EXPECT_TRUE(seatShows(view, 0, "hole_card_1"));
    EXPECT_EQ(playPicture(view), "replay_pause.png");
}

TEST_F(ReplayClockTest, OnlyItsOwnHandStartsTheClockAndTheSameHandRestartsIt)
{
    deliver(handFrame(77, 6, twoRounds(false)));
    deliver(handFrame(78, 5, twoRounds(false)));
    kit.step(200);
    EXPECT_TRUE(clock->isPaused());
    EXPECT_FALSE(seatShows(view, 0, "avatar"));

    load(twoRounds(false));
    EXPECT_EQ(at(250).operation, 2);
    deliver(handFrame(78, 5, twoRounds(true)));
    EXPECT_EQ(at(260).operation, 2);
    Hand other = twoRounds(false);
    other.players[0].name = "Cy";
    load(other);
    EXPECT_EQ(clock->getTick(), 0);
    EXPECT_EQ(seatText(view, 0, "name"), "Cy");
}

} // namespace
