#include "base/EventDisptcher.h"

#include "kit/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Signal = EventDisptcher<void()>;
using Tick = EventDisptcher<void(float)>;

// Owners are only keys: plain ints whose addresses the signal never reads through.
struct Owners {
    int a = 0, b = 0, c = 0, d = 0, e = 0;
};

std::vector<const void*> order(const Signal& signal)
{
    return signal.owners();
}

TEST(EventDisptcher, EqualPrioritiesAreReversedByEveryConnect)
{
    Owners o;
    Signal signal;
    std::vector<char> called;
    auto record = [&](char name) { return [&called, name] { called.push_back(name); }; };

    signal.connect(&o.a, record('A'));
    EXPECT_EQ(order(signal), (std::vector<const void*> { &o.a }));
    signal.connect(&o.b, record('B'));
    EXPECT_EQ(order(signal), (std::vector<const void*> { &o.b, &o.a }));
    signal.connect(&o.c, record('C'));
    EXPECT_EQ(order(signal), (std::vector<const void*> { &o.c, &o.a, &o.b }));
    signal.connect(&o.d, record('D'));
    EXPECT_EQ(order(signal), (std::vector<const void*> { &o.d, &o.b, &o.a, &o.c }));
    signal();
    EXPECT_EQ(called, (std::vector<char> { 'D', 'B', 'A', 'C' }));

    struct Case {
        const char* what;
        std::vector<int> priorities; // connected in this order, owners a, b, c, d
        std::vector<char> expected;
    };
    const Case cases[] = {
        { "5, -1, 0 run lowest first", { 5, -1, 0 }, { 'B', 'C', 'A' } },
        { "distinct ascending stay", { -3, 0, 7, 9 }, { 'A', 'B', 'C', 'D' } },
        { "an equal pair inside distinct ones turns", { 1, 0, 1, 2 }, { 'B', 'C', 'A', 'D' } },
        { "negative priorities compare signed", { 0, -2147483647, 2147483647 }, { 'B', 'A', 'C' } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Signal ordered;
        const int* keys[] = { &o.a, &o.b, &o.c, &o.d };
        for (size_t i = 0; i < c.priorities.size(); ++i)
            ordered.connect(keys[i], record(static_cast<char>('A' + i)), c.priorities[i]);
        called.clear();
        ordered();
        EXPECT_EQ(called, c.expected);
    }
}

TEST(EventDisptcher, ConnectingAnOwnerAgainReplacesItsReceiver)
{
    Owners o;
    Signal signal;
    std::vector<std::string> called;
    signal.connect(
        &o.a, [&] { called.push_back("a1"); }, 0);
    signal.connect(
        &o.b, [&] { called.push_back("b"); }, 1);
    signal.connect(
        &o.a, [&] { called.push_back("a2"); }, 2, ED_RECV_DELIVER);
    EXPECT_EQ(signal.receiverCount(), 2u);
    signal();
    EXPECT_EQ(called, (std::vector<std::string> { "b", "a2" }));

    // The replacement drops the old receiver's held calls and takes the new status.
    signal.setStatus(&o.b, ED_RECV_HOLD);
    signal();
    EXPECT_EQ(signal.heldCount(&o.b), 1u);
    signal.connect(
        &o.b, [&] { called.push_back("b2"); }, 1, ED_RECV_DROP);
    EXPECT_EQ(signal.heldCount(&o.b), 0u);
    called.clear();
    signal();
    EXPECT_EQ(called, (std::vector<std::string> { "a2" }));

    signal.disconnect(&o.c); // never connected: nothing happens
    signal.disconnect(&o.a);
    EXPECT_FALSE(signal.isConnected(&o.a));
    EXPECT_EQ(signal.receiverCount(), 1u);
}

TEST(EventDisptcher, ChangesInsideAReceiverWaitForTheRaiseToEnd)
{
    Owners o;
    Signal signal;
    std::vector<std::string> called;

    // a runs first (priority -1) and disconnects c, connects d and reconnects itself.
    signal.connect(
        &o.b, [&] { called.push_back("b"); }, 0);
    signal.connect(
        &o.c, [&] { called.push_back("c"); }, 1);
    signal.connect(
        &o.a,
        [&] {
            called.push_back("a");
            signal.disconnect(&o.c);
            signal.connect(
                &o.d, [&] { called.push_back("d"); }, -5);
            signal.disconnect(&o.a);
            signal.connect(
                &o.a, [&] { called.push_back("a-new"); }, 3);
            EXPECT_EQ(signal.receiverCount(), 3u) << "nothing changes during the walk";
        },
        -1);
    signal();
    EXPECT_EQ(called, (std::vector<std::string> { "a", "b" })) << "c skipped, d and the new a wait";
    EXPECT_FALSE(signal.isConnected(&o.c));
    EXPECT_EQ(order(signal), (std::vector<const void*> { &o.d, &o.b, &o.a }));

    called.clear();
    signal();
    EXPECT_EQ(called, (std::vector<std::string> { "d", "b", "a-new" }));

    // A connect and then a disconnect of a new owner in one raise leave it out.
    Signal other;
    other.connect(&o.a, [&] {
        other.connect(&o.e, [&] { called.push_back("e"); });
        other.disconnect(&o.e);
    });
    other();
    EXPECT_FALSE(other.isConnected(&o.e));
    EXPECT_EQ(other.receiverCount(), 1u);
}

TEST(EventDisptcher, HeldCallsReplayInOrderWithTheirArguments)
{
    Owners o;
    Tick tick;
    std::vector<float> got;
    tick.connect(
        &o.a, [&](float dt) { got.push_back(dt); }, 10, ED_RECV_HOLD);
    tick(1.0f);
    tick(2.0f);
    tick(3.0f);
    EXPECT_TRUE(got.empty());

    // Drop: new calls vanish, held ones stay.
    tick.setStatus(&o.a, ED_RECV_DROP);
    tick(4.0f);
    EXPECT_EQ(tick.heldCount(&o.a), 3u);

    // Reorder and grow the list so the holder moves from the front to the back.
    for (int* owner : { &o.b, &o.c, &o.d })
        tick.connect(
            owner, [](float) {}, 0);
    ASSERT_EQ(tick.owners().back(), &o.a);

    tick.setStatus(&o.a, ED_RECV_DELIVER);
    EXPECT_EQ(got, (std::vector<float> { 1.0f, 2.0f, 3.0f }));
    EXPECT_EQ(tick.heldCount(&o.a), 0u);
    tick(5.0f);
    EXPECT_EQ(got.back(), 5.0f);

    // clearFuncCache drops held calls at once; a later deliver replays nothing.
    tick.setStatus(&o.a, ED_RECV_HOLD);
    tick(6.0f);
    tick.clearFuncCache(&o.a);
    tick.setStatus(&o.a, ED_RECV_DELIVER);
    EXPECT_EQ(got.size(), 4u);
}

TEST(EventDisptcher, StatusChangesInsideAReceiverApplyAfterTheRaise)
{
    Owners o;
    Signal signal;
    std::vector<std::string> called;
    signal.connect(
        &o.b, [&] { called.push_back("b"); }, 1);
    signal.connect(
        &o.a,
        [&] {
            called.push_back("a");
            signal.setStatus(&o.b, ED_RECV_HOLD);
        },
        0);
    signal();
    EXPECT_EQ(called, (std::vector<std::string> { "a", "b" })) << "b is still delivering in this raise";
    signal();
    EXPECT_EQ(signal.heldCount(&o.b), 1u);

    // A replayed call may disconnect its own owner and connect others.
    signal.disconnect(&o.a);
    signal.connect(
        &o.b,
        [&] {
            called.push_back("b-held");
            signal.disconnect(&o.b);
            signal.connect(&o.c, [&] { called.push_back("c"); });
        },
        1, ED_RECV_HOLD);
    signal();
    called.clear();
    signal.setStatus(&o.b, ED_RECV_DELIVER);
    EXPECT_EQ(called, (std::vector<std::string> { "b-held" }));
    EXPECT_FALSE(signal.isConnected(&o.b));
    signal();
    EXPECT_EQ(called.back(), "c");
}

TEST(EventDisptcher, ClearAndRaiseInsideAReceiverAreSafe)
{
    Owners o;
    engine::testkit::ConsoleCapture console;
    Signal signal;
    std::vector<std::string> called;
    signal.connect(
        &o.c, [&] { called.push_back("c"); }, 2);
    signal.connect(
        &o.b,
        [&] {
            called.push_back("b");
            signal(); // refused
            signal.setStatus(&o.c, ED_RECV_HOLD); // queued before the clear: dropped
            signal.clear();
            signal.connect(&o.d, [&] { called.push_back("d"); }); // after it: kept
        },
        1);
    signal.connect(
        &o.a, [&] { called.push_back("a"); }, 0);

    signal();
    EXPECT_EQ(called, (std::vector<std::string> { "a", "b" }));
    EXPECT_EQ(console.count("raised inside its own raise"), 1u);
    EXPECT_EQ(console.count("clear while raising"), 1u);
    EXPECT_EQ(order(signal), (std::vector<const void*> { &o.d }));

    called.clear();
    signal();
    EXPECT_EQ(called, (std::vector<std::string> { "d" }));

    signal.clear();
    signal();
    EXPECT_EQ(signal.receiverCount(), 0u);
}

TEST(EventDisptcher, VectormapKeepsItsIndexInStep)
{
    Vectormap<int, std::string> map;
    for (int key : { 7, 3, 9, 1 })
        map.append(key, std::to_string(key));
    map.append(3, "three");
    map.remove(7);
    map.remove(42);
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map.getKeys(), (std::vector<int> { 3, 9, 1 }));
    for (int key : { 3, 9, 1 }) {
        SCOPED_TRACE(key);
        ASSERT_NE(map.find(key), nullptr);
    }
    EXPECT_EQ(*map.find(3), "three");
    EXPECT_EQ(map.find(7), nullptr);

    map.sort([](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    EXPECT_EQ(map.getKeys(), (std::vector<int> { 1, 9, 3 }));
    EXPECT_EQ(*map.find(9), "9");
    EXPECT_EQ(*map.find(1), "1");
    map.clear();
    EXPECT_EQ(map.find(1), nullptr);
}

} // namespace
