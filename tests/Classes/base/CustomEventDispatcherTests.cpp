/*
 * Drives CustomEventDispatcher through the kit's engine dispatcher, where calling the object sends
 * an event under its name to the connected callbacks. Owners are told apart by address alone, and
 * one owner holds one callback at a time. The tests also cover the numbering of unnamed
 * dispatchers, the listeners that copies share, and their removal by disconnect, by clear and at
 * the end of the object's life.
 */
#include "base/CustomEventDispatcher.h"

#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

class CustomEventDispatcherTest : public ::testing::Test {
protected:
    engine::testkit::TestKit kit;
    // Only the addresses matter, as keys for connect and disconnect; the values are never read.
    int owners[3] = {};
};

TEST_F(CustomEventDispatcherTest, OneListenerPerOwner)
{
    CustomEventDispatcher scoreChanged("E_SCORE");
    std::vector<std::string> calls;
    int payload = 5;
    scoreChanged.connect(&owners[0], [&](engine::EventCustom* e) {
        calls.push_back("first:" + std::to_string(*static_cast<int*>(e->getUserData())));
    });
    // A second connect for the same owner is ignored and the first callback stays, so "again"
    // never appears in the calls.
    scoreChanged.connect(&owners[0], [&](engine::EventCustom*) { calls.push_back("again"); });
    scoreChanged.connect(&owners[1], [&](engine::EventCustom*) { calls.push_back("second"); });
    scoreChanged(&payload);
    EXPECT_EQ(calls, (std::vector<std::string> { "first:5", "second" }));
    // One event goes out however many owners listen.
    EXPECT_EQ(kit.eventCount("E_SCORE"), 1u);

    scoreChanged.disconnect(&owners[2]); // never connected: nothing
    scoreChanged.disconnect(&owners[0]);
    calls.clear();
    scoreChanged(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string> { "second" }));

    scoreChanged.clear();
    EXPECT_FALSE(kit.dispatcher()->hasEventListener("E_SCORE"));
    calls.clear();
    scoreChanged(nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CustomEventDispatcherTest, UnnamedDispatchersAreNumbered)
{
    // The count is the process's: other tests of the program may have taken numbers before.
    const std::string prefix = "EventDisptcher_Custom_Name_";
    CustomEventDispatcher first;
    CustomEventDispatcher named("E_NAMED");
    CustomEventDispatcher second("");
    // rfind from position 0 is a starts-with test. It has to hold before the rest of the name is
    // parsed as a number.
    ASSERT_EQ(first.getName().rfind(prefix, 0), 0u) << first.getName();
    const int number = std::stoi(first.getName().substr(prefix.size()));
    EXPECT_GE(number, 0);
    EXPECT_EQ(named.getName(), "E_NAMED");
    // An empty name counts as no name, and the named dispatcher created in between uses up no
    // number.
    EXPECT_EQ(second.getName(), prefix + std::to_string(number + 1));
}

TEST_F(CustomEventDispatcherTest, CopiesShareListenersAndTheEndRemovesThem)
{
    int calls = 0;
    {
        CustomEventDispatcher original("E_BACKGROUND");
        original.connect(&owners[0], [&](engine::EventCustom*) { ++calls; });
        CustomEventDispatcher copy("other");
        // Assignment replaces the name "other" as well as the listeners.
        copy = original;
        EXPECT_EQ(copy.getName(), "E_BACKGROUND");
        copy(nullptr);
        EXPECT_EQ(calls, 1); // shared, not duplicated
        copy.clear(); // removes them for both
        original(nullptr);
        EXPECT_EQ(calls, 1);
        // The original still remembers the owner; its own clear is harmless.
    }
    {
        CustomEventDispatcher foreground("E_FOREGROUND");
        foreground.connect(&owners[1], [&](engine::EventCustom*) { ++calls; });
        // A listener disconnecting during the dispatch is safe.
        foreground.connect(&owners[2], [&](engine::EventCustom*) { foreground.disconnect(&owners[1]); });
        // The first callback runs before the second disconnects it, which takes calls from 1 to 2.
        // The listener left over goes with the object at the closing brace, so the later dispatch
        // by name adds nothing.
        foreground(nullptr);
    }
    EXPECT_FALSE(kit.dispatcher()->hasEventListener("E_FOREGROUND"));
    kit.dispatcher()->dispatchCustomEvent("E_FOREGROUND");
    EXPECT_EQ(calls, 2);
}
