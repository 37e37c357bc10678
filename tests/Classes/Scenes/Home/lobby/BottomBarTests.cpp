// The lobby's tab bar on its own: the selected tab as the one disabled button, touches that
// select and report, the lobby's own select, and the club tab's red dot on its two events.
#include "LobbySceneFixture.h"

#include "Scenes/Home/lobby/BottomBar.h"

#include "engine/event/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

using namespace lobbyscene;

// Each test gets a fresh bar in a running scene. The listener appends every index the bar reports
// to touched, so a test can tell a reported selection from a silent one.
class BottomBarTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        kit.runScene();
        bar = BottomBar::create();
        ASSERT_NE(bar, nullptr);
        // The name is the first step of the path "bar/tab_record" that a test taps by.
        bar->setName("bar");
        bar->addEventListener([this](int index) { touched.push_back(index); });
        kit.scene()->addChild(bar);
    }

    // One flag per tab in index order, so a whole selection compares as one vector: with tab 3
    // selected it reads true, true, true, false, true.
    std::vector<bool> enabledTabs() const
    {
        std::vector<bool> enabled;
        for (int i = 0; i < BottomBar::kTabCount; ++i)
            enabled.push_back(bar->getTab(i)->isEnabled());
        return enabled;
    }

    BottomBar* bar = nullptr;
    std::vector<int> touched;
};

TEST_F(BottomBarTest, TheSelectedTabIsTheOneDisabledButton)
{
    EXPECT_EQ(enabledTabs(), std::vector<bool>({ false, true, true, true, true }));
    EXPECT_EQ(bar->getTab(0)->getDisabledFile(), "bt_found_1.png");
    EXPECT_EQ(bar->getTab(3)->getNormalFile(), "bt_record_0.png");
    for (int i = 0; i < BottomBar::kTabCount; ++i) {
        SCOPED_TRACE(i);
        // Tab centres start at 72 and lie 144 apart: tab 3 is at 72 + 432 = 504.
        EXPECT_FLOAT_EQ(bar->getTab(i)->getPositionX(), 72.0f + 144.0f * static_cast<float>(i));
    }

    ASSERT_TRUE(kit.tap("bar/tab_record"));
    EXPECT_EQ(touched, std::vector<int>({ 3 }));
    EXPECT_EQ(enabledTabs(), std::vector<bool>({ true, true, true, false, true }));
    // This tap goes by point, and its result is not asserted: the unchanged touched list is the
    // proof.
    kit.tap(engine::testkit::TestKit::centreOf(bar->getTab(3)));
    EXPECT_EQ(touched, std::vector<int>({ 3 })) << "the selected tab takes no touch";

    bar->select(4);
    EXPECT_EQ(touched, std::vector<int>({ 3 })) << "the lobby's select does not report";
    EXPECT_EQ(bar->getSelected(), 4);
    EXPECT_EQ(enabledTabs(), std::vector<bool>({ true, true, true, true, false }));
    EXPECT_TRUE(engine::testkit::screenshot(kit, bar, "LobbyTabBar"));
}

TEST_F(BottomBarTest, TheRedDotFollowsClubRequestsOnItsEvents)
{
    // A request that existed before the bar is shown only once an event arrives.
    ClubData* clubs = ClubData::getInstance();
    // One club with one request goes straight into the shared list, with no event sent.
    clubs->GetClubList().emplace_back();
    clubs->GetClubList().back().listClubReq.emplace_back();
    EXPECT_FALSE(bar->getRedDot()->isVisible());
    kit.dispatcher()->dispatchCustomEvent(events::kClubApplyListChanged);
    EXPECT_TRUE(bar->getRedDot()->isVisible());

    // The club stays and only its request goes. The dot keeps its old state until the next event,
    // so the bar reads the list on events and does not follow it by itself.
    clubs->GetClubList().back().listClubReq.clear();
    EXPECT_TRUE(bar->getRedDot()->isVisible());
    kit.dispatcher()->dispatchCustomEvent(events::kClubRedPointStatusChanged);
    EXPECT_FALSE(bar->getRedDot()->isVisible());
}
