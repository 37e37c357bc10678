// The gift views and the in-table store opened by the table scene as a player opens them: the
// gift button (a new picker each press), the notices the scene keeps, the ranking over the host
// head block, and the store on the table's "E_S_ID_OPENSTORE": its products, the confirmation,
// the purchase read back from the stand-in front-end server, and the ways it closes. Each is
// drawn over the table.
#include "Classes/Scenes/Game/scene/TableSceneFixture.h"

#include "Scenes/Game/controls/InteractiveLayer.h"
#include "Scenes/Game/overlays/GiftInfoView.h"
#include "Scenes/Game/overlays/GiftListView.h"
#include "Scenes/Game/overlays/GiftTableView.h"
#include "Scenes/Game/overlays/GiftView.h"
#include "Scenes/Game/overlays/StoreView.h"
#include "base/KeyboardDispatcher.h"
#include "common/EventNames.h"
#include "kit/Screenshot.h"

#include "engine/text/Label.h"

using namespace tabletest;
using engine::testkit::TestKit;

namespace {

// Drives the gift views and the store through a live table scene by taps, events and server
// messages, then checks which nodes hang where, at what z-order, and which requests went out. The
// fixture replaces two interface links with recorders, so a scene switch or a message box becomes
// a vector entry instead of happening. Tests that check gifts or products parse that configuration
// first. Requests to the game server are read back through sent, those to the front-end server
// through sentFront, whose count runs over the whole test.
class OverTableTest : public TableSceneTest {
protected:
    void SetUp() override
    {
        TableSceneTest::SetUp();
        ui::Links screen;
        screen.switchScene = [this](int id) { switches.push_back(id); };
        screen.showBox = [this](const ui::Box& box) { shownBoxes.push_back(box); };
        ui::setLinks(std::move(screen));
        // Covers both purchases confirmed below, 100 and 30 diamonds.
        UserData::getInstance()->SetDiamonNum(500);
    }

    // Looks at direct children, not deeper descendants, and matches subclasses of T as well. The
    // parent must not be null, and the pointers are borrowed: one goes stale once its node is
    // removed and freed.
    template <class T> std::vector<T*> childrenOf(engine::Node* parent) const
    {
        std::vector<T*> found;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* view = dynamic_cast<T*>(child))
                found.push_back(view);
        }
        return found;
    }

    // Gives the store after one frame, or nullptr when the scene holds none or more than one. A
    // second store made by a repeated event therefore fails the caller's check instead of passing
    // unnoticed.
    StoreView* openStore()
    {
        kit.dispatcher()->dispatchCustomEvent(events::kSceneOpenstore);
        kit.step();
        const auto stores = childrenOf<StoreView>(kit.scene());
        return stores.size() == 1 ? stores[0] : nullptr;
    }

    // Takes the comma-separated JSON objects without the array brackets, which are added here.
    // Parsing follows the write at once, so a store opened afterwards lists these rows.
    void writeStore(const std::string& rows)
    {
        writeResource("config/StoreCfg.json", "{ \"AppleProduct\": [" + rows + "] }");
        ConfigManager::getInstance()->parseStoreCfg();
    }

    // Null when the list has no cell at the index or the cell is of another type, so callers
    // assert on it before reading labels.
    ProductCell* row(StoreView* store, ssize_t index) const
    {
        return dynamic_cast<ProductCell*>(store->getList()->cellAtIndex(index));
    }
    // A child of "bg" that is missing or is no label yields "(none)", which makes a failed
    // comparison readable. The cell and its "bg" must exist.
    static std::string labelOf(engine::Node* cell, const char* name)
    {
        auto* label = dynamic_cast<engine::Label*>(cell->getChildByName("bg")->getChildByName(name));
        return label ? label->getString() : std::string("(none)");
    }
    // Taps the middle of the row: half the row size in the cell's own coordinates, turned into a
    // world position, so it holds wherever the list has placed the cell.
    void tapRow(StoreView* store, ssize_t index)
    {
        kit.tap(row(store, index)
                    ->convertToWorldSpace(engine::Vec2(StoreView::kRowWidth / 2, StoreView::kRowHeight / 2)));
    }

    // Boxes asked for since the last clear. Nothing is drawn for them; a test presses a button by
    // calling the box's onFirst or onSecond itself.
    std::vector<ui::Box> shownBoxes;
};

} // namespace

TEST_F(OverTableTest, TheGiftButtonOpensANewPickerEachTime)
{
    GameScene* scene = openTable(table(6, 0));
    ASSERT_NE(scene, nullptr);
    ConfigManager::getInstance()->parseGiftCfg();
    ASSERT_TRUE(kit.tap("interactive_layer/BUTTON_GIFT"));
    // The picker covers the bar: the second press comes from the table's own handler.
    scene->onBtnGift();
    // Two pickers side by side show that a press makes a new one and does not reuse the open one.
    const auto pickers = childrenOf<GiftView>(scene);
    ASSERT_EQ(pickers.size(), 2u);
    for (GiftView* picker : pickers)
        EXPECT_EQ(picker->getLocalZOrder(), 768);
    EXPECT_FALSE(scene->getInteractiveLayer()->isMenuOpen());
    // One picker has to go first, so that the path "GiftView/Button_send" below can mean just the
    // other one. Its pointer is not used after this step.
    pickers[0]->close();
    kit.step();
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GiftViewOverTable"));
    // A send closes it; the game server gets the first gift, one of it.
    ASSERT_TRUE(kit.tap("GiftView/Button_send"));
    EXPECT_TRUE(childrenOf<GiftView>(scene).empty());
    const auto sends = sent(gamemsg::kGiftSendRequest);
    ASSERT_EQ(sends.size(), 1u);
    // The first two integers of the request are the gift's ID and the amount, 1.
    EXPECT_EQ(
        ints(sends[0], 2), (std::vector<int> { ConfigManager::getInstance()->getGiftCfg().front().ID, 1 }));
}

TEST_F(OverTableTest, TheSceneKeepsTheNoticesAndTheHeadBlockOpensTheRanking)
{
    GameScene* scene = openTable(table(6, 0));
    ASSERT_NE(scene, nullptr);
    ConfigManager::getInstance()->parseGiftCfg();
    // The notice view is already there before any notice arrives; the same object then receives
    // the one delivered below.
    const auto notices = childrenOf<GiftInfoView>(scene);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->getLocalZOrder(), 255);
    const int gift = ConfigManager::getInstance()->getGiftCfg().front().ID;
    ASSERT_TRUE(deliver(gamemsg::kGiftNotice,
        [&](QMessage& m) { m << 0 << 2002u << std::string("Bob") << 0LL << gift << 10; }));
    ASSERT_EQ(notices[0]->notices().size(), 1u);
    kit.stepSeconds(0.5);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GiftInfoViewOverTable"));

    ASSERT_TRUE(kit.tap("head_view/player_dimond"));
    sent(gamemsg::kGiftRankRequest);
    // After the leading 0 comes the row count, 2, then an id, a name and an amount for each row,
    // and last 320, the sum of 300 and 20. A changed row count needs a matching number of rows.
    ASSERT_TRUE(deliver(gamemsg::kGiftRankReply, [&](QMessage& m) {
        m << 0 << 2 << 2002u << std::string("Bob") << 300 << 2003u << std::string("Cid") << 20 << 320;
    }));
    const auto rankings = childrenOf<GiftListView>(kit.find("head_view"));
    ASSERT_EQ(rankings.size(), 1u);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GiftListViewOverTable"));

    // Bob's row asks for his gifts, which open over the ranking.
    engine::Node* bobRow = kit.find(rankings[0], "ListView_1/listview_layout");
    ASSERT_NE(bobRow, nullptr);
    kit.tap(TestKit::centreOf(bobRow));
    const auto details = sent(gamemsg::kGiftDetailRequest);
    ASSERT_EQ(details.size(), 1u);
    // The request must carry the id from the tapped row, 2002, and not the local player's.
    EXPECT_EQ(ints(details[0], 1), std::vector<int> { 2002 });
    ASSERT_TRUE(deliver(gamemsg::kGiftDetailReply,
        [&](QMessage& m) { m << 0 << 0 << std::string("Bob") << 1 << gift << 10; }));
    EXPECT_EQ(childrenOf<GiftTableView>(rankings[0]).size(), 1u);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GiftTableViewOverTable"));
}

TEST_F(OverTableTest, TheStoreListsTheProductsAndBuysOnConfirmation)
{
    GameScene* scene = openTable(table(6, 0));
    ASSERT_NE(scene, nullptr);
    writeStore(
        R"({ "GoodsType": "1", "ID": "1001", "Name": "60钻石", "Icon": "store_diamond_1.png", "Num": "60", "Price": "100.9", "Des": "可兑换600筹码", "Platform": "2" },
        { "GoodsType": "1", "ID": "1002", "Name": "GIFT_NAME_ROSE", "Icon": "store_diamond_2.png", "Num": "300", "Price": "30", "Des": "300", "Platform": "2" },
        { "GoodsType": "2", "ID": "3001", "Name": "1000记分牌", "Icon": "store_chips_1.png", "Num": "1000", "Price": "10", "Des": "x", "Platform": "2" })");
    // Three rows were written, but the one with GoodsType 2 does not belong to the diamond
    // products, so two remain.
    ASSERT_EQ(ConfigManager::getInstance()->getDiamondStoreCfg().size(), 2u);
    StoreView* store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getLocalZOrder(), 256);
    EXPECT_TRUE(TestKit::isShown(store));
    ASSERT_EQ(store->numberOfCellsInTableView(store->getList()), 2);
    ASSERT_NE(row(store, 0), nullptr);
    EXPECT_EQ(labelOf(row(store, 0), "name"), "60钻石");
    EXPECT_EQ(labelOf(row(store, 0), "description"), "可兑换600筹码");
    // World y grows upwards, so the first product has the larger y.
    EXPECT_GT(TestKit::centreOf(row(store, 0)->getChildByName("bg")).y,
        TestKit::centreOf(row(store, 1)->getChildByName("bg")).y)
        << "top down";
    EXPECT_FALSE(
        row(store, 0)->getChildByName("bg")->getChildByName("price")->getChildByName("diamond")->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "StoreViewOverTable"));

    ConnectManager::getConnect(SERVER_TYPE_FEP)->connect();
    struct Case {
        const char* what;
        ssize_t row;
        bool confirm;
        std::string text;
        // Product ID, whole price, and a third value that is 1 for the first purchase and 2 for
        // the second.
        std::vector<int> sent; // empty: nothing
    };
    // The price "100.9" loses its fraction both in the question and in the request: 100 in each.
    // The order matters, because the expected totals build up from case to case: 0, 1, then 2
    // purchases.
    const Case cases[] = {
        { "cancelled: nothing sent", 0, false, "是否花费“100钻石”购买“60钻石”?", {} },
        { "100.9 diamonds show and send 100", 0, true, "是否花费“100钻石”购买“60钻石”?", { 1001, 100, 1 } },
        { "a name that is a text id shows its text", 1, true,
            "是否花费“30钻石”购买“" + texts("GIFT_NAME_ROSE") + "”?", { 1002, 30, 2 } },
    };
    size_t sentSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that exactly one box can be put down to this tap.
        shownBoxes.clear();
        tapRow(store, c.row);
        ASSERT_EQ(shownBoxes.size(), 1u);
        EXPECT_EQ(shownBoxes[0].text, c.text);
        EXPECT_EQ(shownBoxes[0].firstButton, "取消");
        EXPECT_EQ(shownBoxes[0].secondButton, "确定");
        // The second button confirms. The first may carry no callback, and calling an empty
        // std::function would throw, hence the check.
        if (c.confirm)
            shownBoxes[0].onSecond();
        else if (shownBoxes[0].onFirst)
            shownBoxes[0].onFirst();
        EXPECT_TRUE(TestKit::isShown(store)) << "the store stays open";
        // A request that must not come cannot be waited for, so ten frames pass and the total has
        // to be unchanged.
        if (c.sent.empty()) {
            kit.step(10);
            EXPECT_EQ(front.countOf(frontmsg::kBuyProductRequest), sentSoFar);
            continue;
        }
        // The total is raised before the call, since sentFront is given the number of requests
        // expected since the start; the newest one is at the back.
        const auto purchases = sentFront(frontmsg::kBuyProductRequest, ++sentSoFar);
        ASSERT_EQ(purchases.size(), sentSoFar);
        EXPECT_EQ(ints(purchases.back(), 3), c.sent);
    }
    // The purchase done: the lobby model asks for the player's balances again and says so;
    // the store stays as it is.
    shownBoxes.clear();
    // Counted before the reply, so requests made earlier do not pass for the one the purchase
    // triggers.
    const size_t infoRequests = front.countOf(frontmsg::kUserInfoRequest);
    ASSERT_TRUE(deliverFront(frontmsg::kBuyProductReply, [](QMessage& m) { m << 0 << 0; }));
    ASSERT_EQ(shownBoxes.size(), 1u);
    EXPECT_EQ(shownBoxes[0].text, texts("BUY_CHIPS_SUCCESS"));
    EXPECT_EQ(shownBoxes[0].firstButton, texts("MSG_BTN_OK"));
    EXPECT_EQ(sentFront(frontmsg::kUserInfoRequest, infoRequests + 1).size(), infoRequests + 1);
    EXPECT_TRUE(TestKit::isShown(store));
}

TEST_F(OverTableTest, TheStoreClosesByItsButtonAndTheBackKeyNotByATouchOutside)
{
    GameScene* scene = openTable(table(6, 0));
    ASSERT_NE(scene, nullptr);
    StoreView* store = openStore();
    ASSERT_NE(store, nullptr);

    // Outside the panel, and on the table's own buttons under it: the store takes the touch.
    kit.tap(engine::Vec2(360, 60));
    // Tapping a position instead of a node path lets the touch land on whatever lies on top there,
    // which has to be the store.
    kit.tap(TestKit::centreOf(kit.find("interactive_layer/BUTTON_GIFT")));
    kit.step();
    EXPECT_TRUE(TestKit::isShown(store));
    EXPECT_TRUE(childrenOf<GiftView>(scene).empty());

    // A copy to compare with: a back key that reached the table could add a scene switch or a box,
    // and neither may appear.
    const std::vector<int> switchesBefore = switches;
    kit.pressBack();
    kit.step();
    EXPECT_FALSE(store->isVisible());
    // A hidden store still registered for keys would go on swallowing the back key meant for the
    // table.
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(store));
    EXPECT_EQ(switches, switchesBefore) << "the back key stayed with the store";
    EXPECT_TRUE(shownBoxes.empty());

    // Shown again, it is the same store; its close button hides it, and while hidden the
    // table under it takes touches again.
    EXPECT_EQ(openStore(), store);
    EXPECT_TRUE(store->isVisible());
    ASSERT_TRUE(kit.tap("StoreView/panel/close"));
    EXPECT_FALSE(store->isVisible());
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(store));
    ASSERT_TRUE(kit.tap("interactive_layer/BUTTON_GIFT"));
    EXPECT_EQ(childrenOf<GiftView>(scene).size(), 1u);
}
