// The back key through the engine's keyboard events, as the phone sends it.
#include "base/KeyboardDispatcher.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventKeyboard.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Named outside any anonymous namespace so that its console name is plain.
class BackProbe : public KeyboardDispatcherDelegate {
public:
    // The probe keeps a reference to the caller's list, so that list must outlive it. Probes
    // sharing one list record the order in which they were asked across the whole stack.
    BackProbe(std::vector<std::string>& asked, std::string name, bool consumes)
        : m_asked(asked)
        , m_name(std::move(name))
        , m_consumes(consumes)
    {
    }
    // The name is recorded before the hook runs, so the list shows the call even when the hook
    // takes this probe off the stack. Returning true ends the walk; false passes the key to the
    // entry below.
    bool onKeyReleased() override
    {
        m_asked.push_back(m_name);
        if (then)
            then();
        return m_consumes;
    }
    // Optional hook that runs while the dispatcher is still walking its stack; left empty, nothing
    // extra happens.
    std::function<void()> then;

private:
    std::vector<std::string>& m_asked;
    std::string m_name;
    bool m_consumes;
};

namespace {

class KeyboardDispatcherTest : public ::testing::Test {
protected:
    // The dispatcher is a singleton that outlives each test, while the probes are locals of the
    // test bodies. Clearing afterwards drops the pointers to probes that are already gone, and
    // clearing before gives a known empty start.
    void SetUp() override { keys->clear(); }
    void TearDown() override { keys->clear(); }

    engine::testkit::TestKit kit;
    KeyboardDispatcher* keys = KeyboardDispatcher::getInstance();
    std::vector<std::string> asked;
};

TEST_F(KeyboardDispatcherTest, EmptyStackIgnoresTheKey)
{
    kit.pressBack();
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(kit.console().contains("onKeyBackClicked"));
}

TEST_F(KeyboardDispatcherTest, TopIsAskedFirstAndTheWalkStopsAtTheConsumer)
{
    BackProbe bottom(asked, "bottom", true), middle(asked, "middle", true), top(asked, "top", false);
    keys->addDelegate(&bottom);
    keys->addDelegate(&middle);
    keys->addDelegate(&top);

    kit.pressBack();

    // Bottom would consume the key too, but middle does so first and the walk never gets there.
    EXPECT_EQ(asked, (std::vector<std::string> { "top", "middle" }));
    // One console line for each delegate asked: top and middle.
    EXPECT_EQ(kit.console().count("onKeyBackClicked className:BackProbe"), 2u);
}

TEST_F(KeyboardDispatcherTest, ADelegatePushedTwiceIsAskedTwiceAndRemovedFromTheBottom)
{
    // Neither probe consumes the key, so the walk covers the whole stack.
    BackProbe twice(asked, "twice", false), other(asked, "other", false);
    keys->addDelegate(&twice);
    keys->addDelegate(&other);
    keys->addDelegate(&twice);

    kit.pressBack();
    EXPECT_EQ(asked, (std::vector<std::string> { "twice", "other", "twice" }));

    keys->removeDelegate(&twice);
    // The list runs from bottom to top. Of twice, other, twice the first entry went, so other now
    // lies at the bottom and the later push stays on top.
    EXPECT_EQ(keys->getDelegates(), (std::vector<KeyboardDispatcherDelegate*> { &other, &twice }));
    keys->removeDelegate(&twice);
    keys->removeDelegate(&twice); // absent now: nothing happens
    EXPECT_EQ(keys->getDelegates(), (std::vector<KeyboardDispatcherDelegate*> { &other }));
}

TEST_F(KeyboardDispatcherTest, RemoveAllTakesOutEveryPushOfOneDelegateAndNoOther)
{
    BackProbe going(asked, "going", false), other(asked, "other", false);
    keys->addDelegate(&going);
    keys->addDelegate(&other);
    keys->addDelegate(&going);
    keys->addDelegate(&going);

    // Here the stack is going, other, going, going; one call takes out three entries.
    keys->removeAll(&going);
    EXPECT_EQ(keys->getDelegates(), (std::vector<KeyboardDispatcherDelegate*> { &other }));
    keys->removeAll(&going); // absent now: nothing happens
    EXPECT_EQ(keys->getDelegates(), (std::vector<KeyboardDispatcherDelegate*> { &other }));

    kit.pressBack();
    EXPECT_EQ(asked, (std::vector<std::string> { "other" }));
}

TEST_F(KeyboardDispatcherTest, NullEntriesAreSkippedSilently)
{
    BackProbe below(asked, "below", true);
    keys->addDelegate(&below);
    keys->addDelegate(nullptr);

    kit.pressBack();

    EXPECT_EQ(asked, (std::vector<std::string> { "below" }));
    // The text stops before the class name, so a line written for the null entry would be counted
    // as well.
    EXPECT_EQ(kit.console().count("onKeyBackClicked className:"), 1u);
}

TEST_F(KeyboardDispatcherTest, ADelegateThatClosesItselfEndsTheWalk)
{
    BackProbe below(asked, "below", true), closing(asked, "closing", true);
    // This removes the entry that is being asked at that moment, so the walk must cope with its
    // own stack shrinking.
    closing.then = [&] { keys->removeDelegate(&closing); };
    keys->addDelegate(&below);
    keys->addDelegate(&closing);

    kit.pressBack();
    EXPECT_EQ(asked, (std::vector<std::string> { "closing" }));
    // The second press finds below on top, which shows that the removal lasted.
    kit.pressBack();
    EXPECT_EQ(asked, (std::vector<std::string> { "closing", "below" }));
}

TEST_F(KeyboardDispatcherTest, EntriesRemovedDuringTheWalkAreNotAsked)
{
    BackProbe bottom(asked, "bottom", true), removed(asked, "removed", true), top(asked, "top", false);
    // Top does not consume, so the walk goes on after the removal. The removed probe would consume
    // the key, so asking it by mistake would also keep bottom out of the list.
    top.then = [&] { keys->removeDelegate(&removed); };
    keys->addDelegate(&bottom);
    keys->addDelegate(&removed);
    keys->addDelegate(&top);

    kit.pressBack();

    EXPECT_EQ(asked, (std::vector<std::string> { "top", "bottom" }));
}

TEST_F(KeyboardDispatcherTest, OnlyTheReleaseOfTheBackKeyReachesTheDelegates)
{
    BackProbe probe(asked, "probe", true);
    keys->addDelegate(&probe);

    // The true marks a press; the key is right but the direction is wrong.
    engine::EventKeyboard pressed(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    kit.dispatcher()->dispatchEvent(&pressed);
    // Now the direction is right, a release, but the key is another one.
    engine::EventKeyboard otherKey(static_cast<engine::EventKeyboard::KeyCode>(7), false);
    kit.dispatcher()->dispatchEvent(&otherKey);
    EXPECT_TRUE(asked.empty());

    // The same probe does answer a real back key, so the silence above came from the filter and
    // not from a missing delegate.
    kit.pressBack();
    EXPECT_EQ(asked, (std::vector<std::string> { "probe" }));
}

TEST_F(KeyboardDispatcherTest, ClearEmptiesTheStack)
{
    BackProbe probe(asked, "probe", true);
    keys->addDelegate(&probe);
    // Pushed twice, so that clearing has to take out repeated entries too.
    keys->addDelegate(&probe);
    keys->clear();

    kit.pressBack();
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(keys->getDelegates().empty());
}

} // namespace
