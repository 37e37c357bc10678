// The lobby model's collected hands and recorded hands: the list, the delete answer and the
// replay cache with its record read field by field.
#include "HomeTopicFixture.h"

using namespace modeltest;

namespace {

// Appends one collected hand in the order the model reads it. The numbers differ from field to
// field, so a skipped or doubled read shows up in a later field: with these values the big blind
// must come out as 10, the second card as 4, the last board card as 14, the hand type as 6 and the
// winnings as -300.
void writeHistory(QMessage& m, long long match, int hand)
{
    m << match << hand << 1700000000 << std::string("桌") << 2 << 5 << 10;
    m << 1 << true << 3 << 4;
    for (int c : { 10, 11, 12, 13, 14 })
        m << c;
    m << 6;
    for (int c : { 20, 21, 22, 23, 24 })
        m << c;
    m << -300;
}

struct Round {
    int extras;
    int actions;
};

// Appends the part of a recorded hand that follows result, match and hand number, which the caller
// writes first. The two counts come from the arguments and are followed by exactly that many
// entries, so a test can go over a limit with an otherwise well-formed frame. The seat count
// inside the base stays 6 whatever the number of players.
void writeVideo(QMessage& m, int players, const std::vector<Round>& rounds, const std::string& name = "p")
{
    m << 2 << 6 << std::string("base") << 1 << 2 << 3 << 4; // base
    m << players;
    for (int i = 0; i < players; ++i) {
        // Values grow with the seat so that mixed-up records are noticed: seat 3 gets avatar 1003,
        // chips 503 and cards 6 and 7.
        m << i << name << 1000LL + i << 500 + i << 0 << 2 * i << 2 * i + 1; // begin
        // Odd seats fold and lose 10, even seats stay and win 10.
        m << i << (i % 2 == 1) << 3 << 1 << 2 << 3 << 4 << 5 << (i % 2 ? -10 : 10); // end
    }
    m << static_cast<int>(rounds.size());
    for (const Round& r : rounds) {
        for (int c = 0; c < 5; ++c)
            m << -1;
        m << r.extras;
        // Extra values count up from 100, so the one at index 8 must read back as 108.
        for (int e = 0; e < r.extras; ++e)
            m << 100 + e;
        m << r.actions;
        // Action 2 carries bet 20 and 998 chips left, the pair checked for the second round.
        for (int a = 0; a < r.actions; ++a)
            m << a << a % 6 << 10 * a << 1000 - a << 0;
    }
}

class HomeHandsTest : public HomeTopicTest { };

TEST_F(HomeHandsTest, RequestsGoOutWithTheirFields)
{
    home->RequestCollectedInning();
    // The match id needs more than 32 bits; narrowed on the way out it would arrive as 0xffffff12
    // and the body check would fail.
    home->RequestDeleteHand(0x7fffffff12LL, 12);
    home->RequestMatchTexasVideo(1234567, 13);
    // The expected ids below hold only the three requests before this one: this call puts nothing
    // on the wire.
    home->RequestInningList();
    EXPECT_EQ(requestIds(), (std::vector<unsigned int> { 0x101501, 0x101503, 0x101505 }));
    EXPECT_EQ(sentBody(0x101501), std::vector<Wire> { I(kOwnId) });
    EXPECT_EQ(sentBody(0x101503), (std::vector<Wire> { I(0x7fffffff12LL), I(12) }));
    EXPECT_EQ(sentBody(0x101505), (std::vector<Wire> { I(1234567), I(13) }));
}

TEST_F(HomeHandsTest, CollectedHandsAreReplacedBySuccessfulLists)
{
    // Hand 1 is in the list before the cases start, so the first case proves replacement:
    // appending would give 1, 7, 8.
    deliver(0x101502, [](QMessage& m) {
        m << 0 << 1;
        writeHistory(m, 1, 1);
    });
    struct Case {
        const char* what;
        peers::Bytes frame;
        std::vector<int> hands;
        bool announced, logged;
    };
    // The cases build on each other. The failed reply must still show 7 and 8 from the case before
    // it, and the empty list then has something to clear.
    const Case cases[] = {
        { "two hands",
            peers::StandInServer::frame(0x101502,
                [](QMessage& m) {
                    m << 0 << 2;
                    writeHistory(m, 0x100000001LL, 7);
                    writeHistory(m, 5, 8);
                }),
            { 7, 8 }, true, false },
        { "a failed list keeps the old one",
            peers::StandInServer::frame(0x101502, [](QMessage& m) { m << 1; }), { 7, 8 }, false, false },
        { "an empty list", peers::StandInServer::frame(0x101502, [](QMessage& m) { m << 0 << 0; }), {}, true,
            false },
        { "a count beyond the body",
            cutShort(peers::StandInServer::frame(0x101502,
                         [](QMessage& m) {
                             // The count promises 99 entries, but only two follow and the second
                             // loses its end. Hand 9 is kept, hand 10 is dropped, and the
                             // shortened list is still announced, with an error line.
                             m << 0 << 99;
                             writeHistory(m, 5, 9);
                             writeHistory(m, 5, 10);
                         }),
                1),
            { 9 }, true, true },
    };
    // Counted after the first delivery, so its own event is not charged to a case.
    size_t announced = kit.eventCount("E_ID_COLLECTED_UPDATE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t linesBefore = errorLines();
        deliverBytes(c.frame);
        std::vector<int> hands;
        for (const InningInfo& h : home->getCollectedInningList())
            hands.push_back(h.history.handNo);
        EXPECT_EQ(hands, c.hands);
        // The running total is raised inside the check; the macro evaluates its arguments once, so
        // each case adds at most one.
        EXPECT_EQ(kit.eventCount("E_ID_COLLECTED_UPDATE"), announced += c.announced ? 1 : 0);
        EXPECT_EQ(errorLines() > linesBefore, c.logged);
    }
    // The last case left only hand 9, so a whole entry is delivered again for the field checks.
    deliver(0x101502, [](QMessage& m) {
        m << 0 << 1;
        writeHistory(m, 0x100000001LL, 7);
    });
    const tagTexasHistory& h = home->getCollectedInningList().front().history;
    EXPECT_EQ(h.matchId, 0x100000001LL);
    EXPECT_EQ(h.matchName, "桌");
    EXPECT_EQ(h.bigBlind, 10);
    EXPECT_EQ(h.player.joined, 1);
    EXPECT_TRUE(h.player.folded);
    EXPECT_EQ(h.player.card2, 4);
    EXPECT_EQ(h.player.boardCards[4], 14);
    EXPECT_EQ(h.player.handType, 6);
    EXPECT_EQ(h.player.bestCards[0], 20);
    EXPECT_EQ(h.player.winChips, -300);
}

TEST_F(HomeHandsTest, ADeletedHandRefreshesTheList)
{
    // Result 3 and then an empty body: neither may open a box. Only result 0 does, and it also
    // asks for the collected list again.
    deliver(0x101504, [](QMessage& m) { m << 3; });
    deliver(0x101504);
    EXPECT_TRUE(systemBoxTitles().empty());
    deliver(0x101504, [](QMessage& m) { m << 0; });
    EXPECT_EQ(systemBoxTitles(), std::vector<std::string> { "@CANCEL_COLLECT_SUC@" });
    EXPECT_EQ(requestIds(), std::vector<unsigned int> { 0x101501 });
}

TEST_F(HomeHandsTest, RecordedHandsAreCachedByMatchAndHand)
{
    std::vector<std::string> keys;
    // The event's user data points to a std::string holding match and hand joined by an
    // underscore, the same key the lookup takes.
    listen("E_ID_REPLAY_DATA",
        [&](engine::EventCustom* e) { keys.push_back(*static_cast<std::string*>(e->getUserData())); });
    EXPECT_EQ(home->GetReplayDataByID("1234567_12"), nullptr);

    // 250 characters go out and 199 come back, so the name is cut to its field and still
    // terminated.
    const std::string longName(250, 'z');
    deliver(0x101506, [&](QMessage& m) {
        m << 0 << 1234567LL << 12;
        // The second round has 12 extras against the 9 that are kept. Its three actions come after
        // them on the wire, so they read correctly only if the surplus is consumed too.
        writeVideo(m, 6, { { 0, 2 }, { 12, 3 } }, longName);
    });
    EXPECT_EQ(keys, std::vector<std::string> { "1234567_12" });
    const tagTexasVideo* video = home->GetReplayDataByID("1234567_12");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->base.ownSeat, 2);
    EXPECT_EQ(video->base.seatCount, 6);
    EXPECT_STREQ(video->base.baseText, "base");
    EXPECT_EQ(video->base.dealerSeat, 4);
    EXPECT_EQ(video->playerCount, 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Begin and end records alternate on the wire.
        EXPECT_EQ(video->beginPlayers[i].seat, i);
        EXPECT_EQ(video->beginPlayers[i].avatarId, 1000 + i);
        EXPECT_EQ(video->beginPlayers[i].chips, 500 + i);
        EXPECT_EQ(video->beginPlayers[i].card2, 2 * i + 1);
        EXPECT_EQ(video->endPlayers[i].folded, i % 2 == 1);
        EXPECT_EQ(video->endPlayers[i].winChips, i % 2 ? -10 : 10);
    }
    EXPECT_EQ(std::string(video->beginPlayers[0].name), std::string(199, 'z'));
    EXPECT_EQ(video->beginPlayers[6].seat, 0); // beyond the count: as created
    EXPECT_EQ(video->roundCount, 2);
    EXPECT_EQ(video->rounds[0].actionCount, 2);
    EXPECT_EQ(video->rounds[1].boardCards[0], -1);
    EXPECT_EQ(video->rounds[1].extraCount, 9); // the surplus three are read and dropped
    EXPECT_EQ(video->rounds[1].extraValues[8], 108);
    ASSERT_EQ(video->rounds[1].actions.size(), 3u);
    EXPECT_EQ(video->rounds[1].actions[2].bet, 20);
    EXPECT_EQ(video->rounds[1].actions[2].chipsLeft, 998);

    // A second reply for the hand replaces its record.
    deliver(0x101506, [&](QMessage& m) {
        m << 0 << 1234567LL << 12;
        // Fewer players and no rounds: a count left over from the first record would show as 6 or
        // 2. The same key is announced a second time.
        writeVideo(m, 2, {});
    });
    EXPECT_EQ(home->GetReplayDataByID("1234567_12")->playerCount, 2);
    EXPECT_EQ(home->GetReplayDataByID("1234567_12")->roundCount, 0);
    EXPECT_EQ(keys.size(), 2u);

    struct Case {
        const char* what;
        peers::Bytes frame;
    };
    // None of these may reach the cache or raise the event, which is why the number of keys stays
    // at 2 throughout.
    const Case refused[] = {
        { "a failed reply", peers::StandInServer::frame(0x101506, [](QMessage& m) { m << 1; }) },
        { "ten players",
            peers::StandInServer::frame(0x101506,
                [](QMessage& m) {
                    m << 0 << 9LL << 1;
                    writeVideo(m, 10, {});
                }) },
        { "five rounds",
            peers::StandInServer::frame(0x101506,
                [](QMessage& m) {
                    m << 0 << 9LL << 2;
                    writeVideo(m, 2, { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } });
                }) },
        { "cut short",
            cutShort(peers::StandInServer::frame(0x101506,
                         [](QMessage& m) {
                             m << 0 << 9LL << 3;
                             // Unlike a collected list, which keeps its whole entries, a recorded
                             // hand that misses its end is dropped entirely and logged.
                             writeVideo(m, 3, { { 1, 4 } });
                         }),
                1) },
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        deliverBytes(c.frame);
        EXPECT_EQ(keys.size(), 2u);
    }
    EXPECT_EQ(home->GetReplayDataByID("9_1"), nullptr);
    EXPECT_EQ(home->GetReplayDataByID("9_3"), nullptr);
    EXPECT_NE(errorLog().find("recorded hand cut short"), std::string::npos);
}

} // namespace
