// The host's settings over the table: opened anew from the action bar's menu with the
// table model's values, the confirm request read back from the stand-in game server, the
// answers closing the view with their toast, and the touches outside and inside the panel.
#include "HostToolsFixture.h"

#include "Scenes/Game/overlays/MatchManagerSettingView.h"
#include "common/MutilValueSelector.h"
#include "common/Switcher.h"
#include "kit/Screenshot.h"

#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace {

using namespace tabletest;
using engine::testkit::TestKit;

struct Settings {
    bool approval;
    int low;
    int high;
    bool operator==(const Settings& o) const
    {
        return approval == o.approval && low == o.low && high == o.high;
    }
};

void PrintTo(const Settings& s, std::ostream* os)
{
    *os << "{" << s.approval << "," << s.low << "," << s.high << "}";
}

class HostSettingsTest : public HostToolsTest {
protected:
    static Snapshot tableWithSettings(bool approval, int low, int high)
    {
        Snapshot s = hostedTable();
        s.match.approval = approval;
        s.match.bringMin = low;
        s.match.bringMax = high;
        return s;
    }

    MatchManagerSettingView* openView()
    {
        EXPECT_TRUE(touchMenu(InteractiveLayer::kBtnMenuHost));
        const std::vector<MatchManagerSettingView*> views = childrenOf<MatchManagerSettingView>();
        return views.empty() ? nullptr : views.back();
    }

    std::vector<Settings> requests(size_t count)
    {
        std::vector<Settings> all;
        for (const peers::ReceivedFrame& frame : sent(gamemsg::kSettingRequest, count)) {
            QMessage m = frame.message();
            Settings s {};
            m >> s.approval >> s.low >> s.high;
            EXPECT_FALSE(m.HasError());
            all.push_back(s);
        }
        return all;
    }

    void confirm(MatchManagerSettingView* view)
    {
        engine::Node* ok = kit.find(view, "BUTTON_OK");
        ASSERT_NE(ok, nullptr);
        kit.tap(TestKit::centreOf(ok));
    }

    bool answer(int result)
    {
        return deliver(gamemsg::kSettingReply, [&](QMessage& m) { m << result << 0; });
    }
};

TEST_F(HostSettingsTest, TheMenuEntryOpensANewViewWithTheTablesValues)
{
    GameScene* scene = openTable(tableWithSettings(true, 2, 6));
    ASSERT_NE(scene, nullptr);
    MatchManagerSettingView* view = openView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), 512);
    EXPECT_FALSE(scene->getInteractiveLayer()->isMenuOpen());
    ASSERT_NE(view->getSwitch(), nullptr);
    ASSERT_NE(view->getRangeSlider(), nullptr);
    EXPECT_TRUE(view->getSwitch()->isOn());
    EXPECT_EQ(view->getRangeSlider()->getValueRange(), engine::Vec2(2, 6));
    EXPECT_EQ(view->getPanel()->getParent()->getPosition(), engine::Vec2(360, 640));
    kit.step();
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MatchManagerSettingView"));

    // A settings notice while it is open leaves the shown values alone.
    ASSERT_TRUE(deliver(gamemsg::kSettingNotice, [](QMessage& m) { m << false << 3 << 8; }));
    EXPECT_TRUE(view->getSwitch()->isOn());
    EXPECT_EQ(view->getRangeSlider()->getValueRange(), engine::Vec2(2, 6));

    // Each press makes a new view, with the values the table holds now: an off switch
    // shows off at once, with no knob travel. (The open view covers the menu: the table's
    // handler stands for the press.)
    scene->onBtnHost();
    MatchManagerSettingView* second = childrenOf<MatchManagerSettingView>().back();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, view);
    EXPECT_EQ(childrenOf<MatchManagerSettingView>().size(), 2u);
    Switcher* off = second->getSwitch();
    EXPECT_FALSE(off->isOn());
    EXPECT_TRUE(off->isReady());
    EXPECT_EQ(off->getKnob()->getPositionX(), off->getKnob()->getContentSize().width / 2);
    EXPECT_EQ(second->getRangeSlider()->getValueRange(), engine::Vec2(3, 8));
}

TEST_F(HostSettingsTest, ConfirmSendsTheSettingsAndTheAnswerClosesWithOneToast)
{
    ASSERT_NE(openTable(tableWithSettings(false, 1, 4)), nullptr);
    loading.clear(); // the join's overlay
    MatchManagerSettingView* view = openView();
    ASSERT_NE(view, nullptr);
    // The host turns approval on and drags the range: values are sent as whole steps.
    kit.tap(TestKit::centreOf(view->getSwitch()));
    kit.stepSeconds(0.5);
    EXPECT_TRUE(view->getSwitch()->isOn());
    view->getRangeSlider()->setValueRange(engine::Vec2(2.7f, 5.9f));
    confirm(view);
    confirm(view);
    EXPECT_EQ(requests(2), (std::vector<Settings> { { true, 2, 5 }, { true, 2, 5 } }));
    EXPECT_TRUE(loading.empty());
    EXPECT_EQ(childrenOf<MatchManagerSettingView>().size(), 1u) << "the view waits for the answer";

    ASSERT_TRUE(answer(0));
    EXPECT_TRUE(childrenOf<MatchManagerSettingView>().empty());
    EXPECT_EQ(toasts, (std::vector<std::string> { texts("HOST_MODIFY_SUCCESS") }));
    EXPECT_EQ(toastSeconds, (std::vector<float> { 2 }));
    // The second answer finds no view.
    ASSERT_TRUE(answer(0));
    EXPECT_EQ(toasts.size(), 1u);

    // Refused: closed with the other toast; the table keeps its values.
    MatchManagerSettingView* again = openView();
    ASSERT_NE(again, nullptr);
    confirm(again);
    ASSERT_EQ(requests(3).size(), 3u);
    ASSERT_TRUE(answer(1));
    EXPECT_TRUE(childrenOf<MatchManagerSettingView>().empty());
    EXPECT_EQ(toasts.back(), texts("HOST_MODIFY_FAIL"));
    EXPECT_FALSE(model->GetMatchInfo()->approval);
    EXPECT_EQ(model->GetMatchInfo()->bringMax, 4);
}

TEST_F(HostSettingsTest, ATouchOutsideThePanelClosesItAndNoTouchReachesTheTable)
{
    GameScene* scene = openTable(hostedTable());
    ASSERT_NE(scene, nullptr);
    MatchManagerSettingView* view = openView();
    ASSERT_NE(view, nullptr);
    const engine::Rect panel = view->getPanel()->getBoundingBox();
    const engine::Vec2 origin = view->getPanel()->getParent()->convertToWorldSpace(panel.origin);

    // Inside the panel where no widget lies: the view stays.
    kit.tap(origin + engine::Vec2(30, 30));
    EXPECT_EQ(childrenOf<MatchManagerSettingView>().size(), 1u);
    // The back key is not the view's: it stays, the table keeps it.
    kit.pressBack();
    EXPECT_EQ(childrenOf<MatchManagerSettingView>().size(), 1u);
    EXPECT_EQ(kit.scene(), scene);

    // Outside, on the action bar's menu button: the view closes, the menu does not open
    // and nothing is sent.
    const engine::Vec2 menuButton = TestKit::centreOf(kit.find("interactive_layer/BUTTON_SETTING"));
    ASSERT_FALSE(panel.containsPoint(view->getPanel()->getParent()->convertToNodeSpace(menuButton)));
    kit.tap(menuButton);
    EXPECT_TRUE(childrenOf<MatchManagerSettingView>().empty());
    EXPECT_FALSE(scene->getInteractiveLayer()->isMenuOpen());
    fence();
    EXPECT_EQ(server.countOf(gamemsg::kSettingRequest), 0u);
}

} // namespace
