// A node's own touch listener: switched on and off by the node, its swallowing kept.
#include "TouchPad.h"

#include "engine/event/NodeTouchListener.h"
#include "engine/event/TouchTarget.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Touch;
using engine::Vec2;
using engine::testkit::TestKit;
using Journal = std::vector<std::string>;

namespace {

// Claims every touch and writes the phases it hears into the journal.
class HeldPad : public engine::Node, public engine::TouchTarget {
public:
    static HeldPad* create(Journal* journal)
    {
        auto* pad = new (std::nothrow) HeldPad(journal);
        return engine::finishCreate(pad, pad && pad->init());
    }

    engine::NodeTouchListener listener { this, this, true };

private:
    explicit HeldPad(Journal* journal)
        : m_journal(journal)
    {
    }
    bool onTouchBegan(Touch*) override
    {
        m_journal->push_back("held:began");
        return true;
    }
    bool claimsTouchAt(const Vec2&) const override { return true; }
    void onTouchMoved(Touch*) override { m_journal->push_back("held:moved"); }
    void onTouchEnded(Touch*) override { m_journal->push_back("held:ended"); }
    void onTouchCancelled(Touch*) override { m_journal->push_back("held:cancelled"); }

    Journal* m_journal;
};

class NodeTouchListenerTest : public ::testing::Test {
protected:
    void SetUp() override { kit.runScene(); }

    TestKit kit;
    Journal journal;
};

TEST_F(NodeTouchListenerTest, EnabledOnceHeardOnceAndOffUntilEnabledAgain)
{
    HeldPad* pad = HeldPad::create(&journal);
    kit.scene()->addChild(pad);
    EXPECT_FALSE(pad->listener.isRegistered());
    EXPECT_FALSE(pad->listener.disable()) << "nothing to take off yet";

    pad->listener.enable();
    pad->listener.enable();
    EXPECT_TRUE(pad->listener.isRegistered());
    kit.drag(Vec2(10, 10), Vec2(20, 10), 1);
    EXPECT_EQ(journal, (Journal { "held:began", "held:moved", "held:ended" }));

    journal.clear();
    EXPECT_TRUE(pad->listener.disable());
    EXPECT_FALSE(pad->listener.disable());
    kit.tap(Vec2(10, 10));
    EXPECT_TRUE(journal.empty());

    pad->listener.enable();
    kit.touchBegan(Vec2(10, 10));
    kit.touchCancelled(Vec2(10, 10));
    EXPECT_EQ(journal, (Journal { "held:began", "held:cancelled" }));
}

TEST_F(NodeTouchListenerTest, SwallowingChosenBeforeOrAfterTheListenerIsMadeHolds)
{
    struct Case {
        const char* what;
        bool swallow;
        bool chosenBeforeEnable;
        Journal expected;
    };
    const Case cases[] = {
        { "not swallowing, chosen before", false, true, { "held:began", "back:began" } },
        { "not swallowing, chosen after", false, false, { "held:began", "back:began" } },
        { "swallowing, chosen before", true, true, { "held:began" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.runScene();
        journal.clear();
        kit.scene()->addChild(TouchPad::create(&journal, "back", Rect(0, 0, 100, 100), false), 0);
        HeldPad* pad = HeldPad::create(&journal);
        kit.scene()->addChild(pad, 1);
        if (c.chosenBeforeEnable)
            pad->listener.setSwallowTouches(c.swallow);
        pad->listener.enable();
        if (!c.chosenBeforeEnable)
            pad->listener.setSwallowTouches(c.swallow);
        EXPECT_EQ(pad->listener.isSwallowTouches(), c.swallow);
        kit.touchBegan(Vec2(50, 50));
        EXPECT_EQ(journal, c.expected);
        kit.touchEnded(Vec2(50, 50));
    }
}

} // namespace
