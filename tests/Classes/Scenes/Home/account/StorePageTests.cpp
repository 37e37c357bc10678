// The store opened from the personal tab: the balance bar from the signed-in user and the
// events that rewrite it (some texts only), the VIP time and card for each end time and
// level, and the VIP pane below; screenshot.
#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "Scenes/Home/account/StorePage.h"
#include "Scenes/Home/account/VIPPurchasePage.h"
#include "common/EventNames.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

#include <climits>

using namespace lobbyscene;

namespace {

constexpr long long kClockNow = 1780000000LL;

} // namespace

class StorePageTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        StorePage::setClock([] { return kClockNow; });
        UserData* user = UserData::getInstance();
        user->SetDiamonNum(88);
        user->SetChipsNum(12000);
        user->SetGoldDiamonds(7);
        user->SetTickets(3);
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(kit.tap("bottom_bar/tab_person"));
        ASSERT_TRUE(kit.tap("my_page/button_shop"));
        kit.stepSeconds(0.3);
        page = lobby->getStorePage();
        ASSERT_NE(page, nullptr);
    }

    void TearDown() override
    {
        StorePage::setClock(nullptr);
        LobbySceneTest::TearDown();
    }

    std::string text(const std::string& name) const
    {
        auto* found = dynamic_cast<engine::ui::Text*>(kit.find("store_page/BG_BAR/" + name));
        return found ? found->getString() : std::string("<none>");
    }

    std::vector<std::string> balances() const
    {
        return { text("TEXT_CHIPS"), text("TEXT_DIAMOND"), text("TEXT_GOLD_DIAMOND"), text("TEXT_TICKETS") };
    }

    HomeScene* lobby = nullptr;
    StorePage* page = nullptr;
};

TEST_F(StorePageTest, TheBarShowsTheBalancesAndTheirEventsRewriteThem)
{
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(balances(), std::vector<std::string>({ "12000", "88", "7", "3" }));
    ASSERT_NE(page->getVipPane(), nullptr);
    EXPECT_TRUE(page->getVipPane()->isVisible());

    UserData* user = UserData::getInstance();
    user->SetGoldDiamonds(9);
    user->SetTickets(5);
    user->SetDiamonNum(90);
    user->SetChipsNum(11000);
    EXPECT_EQ(balances(), std::vector<std::string>({ "11000", "90", "7", "3" }))
        << "the diamond and chips events leave gold diamonds and tickets";
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(events::kUserScoreChange);
    EXPECT_EQ(balances(), std::vector<std::string>({ "11000", "90", "9", "5" }));

    kit.pressBack();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page->isVisible());
    user->SetDiamonNum(120);
    EXPECT_EQ(text("TEXT_DIAMOND"), "120") << "the hidden page follows";
}

TEST_F(StorePageTest, TheVipTimeAndCardFollowTheVipEvents)
{
    auto* card = dynamic_cast<engine::Sprite*>(kit.find("store_page/BG_BAR/ICON_VIP"));
    ASSERT_NE(card, nullptr);
    struct Case {
        long long endTime;
        int level;
        std::string line;
        std::string picture;
    };
    const Case cases[] = {
        { 0, 0, "未开通VIP", "store/card1.png" },
        { -30, 0, "未开通VIP", "store/card1.png" },
        { kClockNow + 93540, 3, "VIP剩余1天1小时", "store/card4.png" },
        { kClockNow - 7200, 1, "VIP剩余0天-2小时", "store/card2.png" },
        // The server's level and end time at the ends of their kinds: nothing wraps, and a
        // level without a card picture ("store/card2147483648.png") keeps the card shown.
        { LLONG_MAX, INT_MAX, "VIP剩余106751991146698天19小时", "store/card2.png" },
        { kClockNow + 86400LL * INT_MAX * 2, INT_MIN, "VIP剩余4294967294天0小时", "store/card2.png" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        UserData::getInstance()->SetVipLevel(c.level);
        UserData::getInstance()->SetVipEndTime(c.endTime);
        EXPECT_EQ(text("TEXT_VIP_TIME"), c.line);
        EXPECT_EQ(card->describeText(), c.picture);
    }
    UserData::getInstance()->SetVipEndTime(kClockNow + 30 * 86400);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "StorePage"));
}
