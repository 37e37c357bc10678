// The event's waits and signals, and the two pointer containers against simple models.
#include "Net/Net/QEvent.h"
#include "Net/Net/QPointerList.h"
#include "Net/Net/QPointerQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <thread>
#include <vector>

using QSystem::Collections::QPointerList;
using QSystem::Collections::QPointerQueue;
using QSystem::Thread::QEvent;

namespace {

TEST(QEvent, TimedWaitWithoutSetTimesOutAndKeepsState)
{
    QEvent event(true);
    const unsigned long start = QSystem::Thread::GetTickCount();
    EXPECT_FALSE(event.Wait(50));
    // One less than the 50 asked for leaves a unit of slack between the clock behind the wait and
    // the tick counter.
    EXPECT_GE(QSystem::Thread::GetTickCount() - start, 49UL);
    event.Set();
    EXPECT_TRUE(event.Wait(0)); // already signalled: at once
}

// The set may land before or during the wait, and either order must give true. The 10000 limit
// makes a lost signal fail the test instead of hanging it.
TEST(QEvent, SetDuringWaitWakesAndAutoResetConsumes)
{
    QEvent event(true);
    QEvent started(false);
    std::thread setter([&] {
        started.Wait();
        event.Set();
    });
    started.Set();
    EXPECT_TRUE(event.Wait(10000));
    // Joining here ensures the setter is done with both events before the last wait, and before
    // they are destroyed.
    setter.join();
    EXPECT_FALSE(event.Wait(1)); // the signal was consumed
}

// An auto-reset event holds a flag, not a count, so one wait uses up both sets.
TEST(QEvent, TwoSetsLeaveOneSignal)
{
    QEvent event(true);
    event.Set();
    event.Set();
    EXPECT_TRUE(event.Wait(1000));
    EXPECT_FALSE(event.Wait(20));
}

TEST(QEvent, ManualResetStaysSignalledUntilReset)
{
    // Passing false selects manual reset, so a successful wait leaves the signal for the next one.
    QEvent event(false);
    event.Set();
    EXPECT_TRUE(event.Wait());
    EXPECT_TRUE(event.Wait(0));
    event.Reset();
    EXPECT_FALSE(event.Wait(10));
}

TEST(QPointerQueue, WrapsThenGrowsAWrappedRingInOrder)
{
    int a = 0, b = 0, c = 0, d = 0;
    QPointerQueue<int> queue(2, 2);
    ASSERT_TRUE(queue.AddTail(&a));
    ASSERT_TRUE(queue.AddTail(&b));
    // Frees the first slot while b stays in the second, so the full ring later starts at b.
    // Growing it by a plain copy of the slots would give c, b instead of b, c.
    queue.RemoveHead();
    ASSERT_TRUE(queue.AddTail(&c)); // wraps to the first slot
    ASSERT_TRUE(queue.AddTail(&d)); // enlarges the wrapped ring
    ASSERT_EQ(queue.GetCount(), 3);
    EXPECT_EQ(queue.GetAt(0), &b);
    EXPECT_EQ(queue.GetAt(1), &c);
    EXPECT_EQ(queue.GetAt(2), &d);
    EXPECT_EQ(queue.GetAt(3), nullptr);
    EXPECT_EQ(queue.GetAt(-1), nullptr);
    EXPECT_EQ(queue.GetHead(), &b);
}

TEST(QPointerQueue, MatchesADequeOverRandomOperations)
{
    std::vector<int> values(4096);
    for (const auto& shape :
        { std::make_pair(1, 1), std::make_pair(2, 2), std::make_pair(64, 64), std::make_pair(3, 7) }) {
        SCOPED_TRACE(shape.first * 100 + shape.second);
        QPointerQueue<int> queue(shape.first, shape.second);
        std::deque<int*> model;
        // The seed comes from the shape, 100 for (3, 7), so a failing run repeats.
        std::mt19937 random(shape.first * 31 + shape.second);
        size_t next = 0;
        for (int step = 0; step < 4000; ++step) {
            // Two draws in three add, so the queue tends to grow. Once the values run out, each
            // step removes instead, and a removal from an empty queue must leave it empty.
            if (random() % 3 != 0 && next < values.size()) {
                ASSERT_TRUE(queue.AddTail(&values[next]));
                model.push_back(&values[next++]);
            } else {
                queue.RemoveHead();
                if (!model.empty())
                    model.pop_front();
            }
            ASSERT_EQ(queue.GetCount(), static_cast<int>(model.size()));
            ASSERT_EQ(queue.GetHead(), model.empty() ? nullptr : model.front());
            // Comparing all positions takes time in proportion to the length, so it is done only
            // at steps 0, 97, 194 and so on.
            if (step % 97 == 0) {
                for (size_t i = 0; i < model.size(); ++i)
                    ASSERT_EQ(queue.GetAt(static_cast<int>(i)), model[i]);
            }
        }
    }
}

TEST(QPointerQueue, ABurstKeepsItsOrderAcrossGrowthsOfAWrappedRing)
{
    struct Case {
        const char* what;
        int capacity;
        int grow;
        int burst;
        int takenFirst; // taken before the burst so that every growth meets a wrapped ring
    };
    const Case cases[] = {
        { "the socket manager's shape, a burst of 100,000", 64, 64, 100000, 40 },
        { "one slot growing", 1, 1, 5000, 0 },
        { "a step larger than the ring", 3, 50, 2000, 2 },
        { "an odd size, wrapped near its end", 7, 3, 3000, 6 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sized up front because the queue holds addresses into it, which a later resize could
        // invalidate.
        std::vector<int> values(static_cast<size_t>(c.capacity + c.burst));
        QPointerQueue<int> queue(c.capacity, c.grow);
        size_t next = 0;
        for (; next < static_cast<size_t>(c.capacity); ++next)
            ASSERT_TRUE(queue.AddTail(&values[next]));
        for (int i = 0; i < c.takenFirst; ++i)
            queue.RemoveHead();
        size_t head = static_cast<size_t>(c.takenFirst);
        // Take one item every three, so the head keeps moving while the ring grows.
        for (int i = 0; i < c.burst; ++i, ++next) {
            ASSERT_TRUE(queue.AddTail(&values[next]));
            if (i % 3 == 0) {
                ASSERT_EQ(queue.GetHead(), &values[head++]);
                queue.RemoveHead();
            }
        }
        // In the first case 64 + 100000 are added and 40 + 33334 taken, which leaves 66690.
        ASSERT_EQ(queue.GetCount(), static_cast<int>(next - head));
        for (; head < next; ++head) {
            ASSERT_EQ(queue.GetHead(), &values[head]);
            queue.RemoveHead();
        }
        EXPECT_EQ(queue.GetCount(), 0);
        EXPECT_EQ(queue.GetHead(), nullptr);
    }
}

TEST(QPointerList, KeepsOrderAndRefusesOutOfRange)
{
    int items[25];
    QPointerList<int> list(10);
    EXPECT_EQ(list.GetHead(), nullptr);
    EXPECT_FALSE(list.RemoveHead());
    for (int& item : items)
        ASSERT_TRUE(list.AddTail(&item));
    ASSERT_EQ(list.GetCount(), 25);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetAt(25), nullptr);
    EXPECT_EQ(list.GetAt(24), &items[24]);

    // Later items move down one: items[4] is now at 3, and index 24 is past the end.
    EXPECT_TRUE(list.RemoveAt(3));
    EXPECT_EQ(list.GetAt(3), &items[4]);
    EXPECT_FALSE(list.RemoveAt(24));
    EXPECT_TRUE(list.RemoveHead());
    EXPECT_EQ(list.GetHead(), &items[1]);

    int absent = 0;
    EXPECT_EQ(list.FindItem(&absent), -1);
    EXPECT_FALSE(list.DeleteItem(&absent));
    // items[0] and items[3] are gone from in front of it, so index 10 has become 8.
    EXPECT_EQ(list.FindItem(&items[10]), 8);
    EXPECT_TRUE(list.DeleteItem(&items[10]));
    EXPECT_EQ(list.FindItem(&items[10]), -1);
    EXPECT_EQ(list.GetCount(), 22);
}

// Adds one to the caller's counter when destroyed. The counter is not owned and must outlive the
// object.
struct Counted {
    explicit Counted(int* deaths)
        : deaths(deaths)
    {
    }
    ~Counted() { ++*deaths; }
    int* deaths;
};

TEST(QPointerList, DeleteAllDeletesEachObjectAndEmpties)
{
    int deaths = 0;
    QPointerList<Counted> list(2);
    for (int i = 0; i < 5; ++i)
        list.AddTail(new Counted(&deaths));
    list.AddTail(nullptr);
    list.DeleteAll();
    EXPECT_EQ(deaths, 5);
    EXPECT_EQ(list.GetCount(), 0);
    // On the stack, so a delete through the list would destroy it twice. Its own destructor raises
    // the count to 6 only when the test ends.
    Counted kept(&deaths);
    list.AddTail(&kept);
    EXPECT_TRUE(list.DeleteItem(&kept)); // removes the pointer, not the object
    EXPECT_EQ(deaths, 5);
}

} // namespace
