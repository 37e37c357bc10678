// The big-hand win view over a plain table: its pictures by category, the cards in the
// settlement's order, the touch that hides it (and is swallowed), the hide of the next
// hand's wait, the refused inputs, and its picture.
#include "Scenes/Game/overlays/GameWinView.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "kit/Screenshot.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <string>

using engine::Vec2;

namespace {

// Two layers share the scene: a table at -1 that counts touches and the view at 256 above it. A
// touch that leaves touchesOnTable unchanged was swallowed by the view; one that raises it passed
// through.
class GameWinViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resource root and the picture manifest come first, since the view names its pictures
        // as soon as it is created.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        ASSERT_TRUE(engine::PictureManifest::getInstance()->loadFile(QV_SHIPPED_RESOURCES "/pictures.json"));
        kit.runScene();
        // The table below, counting the touches that reach it.
        table = engine::LayerColor::create(engine::Color4B(16, 84, 52, 255), 720, 1280);
        kit.scene()->addChild(table, -1);
        auto* tableTouches = engine::EventListenerTouchOneByOne::create();
        // Counting at the beginning of a touch makes one tap one count, whatever happens at its
        // end.
        tableTouches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesOnTable;
            return true;
        };
        // The table claims every point, so a missing count can only mean that something above took
        // the touch.
        tableTouches->claimTest = [](const engine::Vec2&) { return true; };
        // With scene graph priority the node drawn on top is asked first, which puts the view
        // before the table.
        table->getEventDispatcher()->addEventListenerWithSceneGraphPriority(tableTouches, table);

        view = GameWinView::create();
        ASSERT_NE(view, nullptr);
        kit.scene()->addChild(view, 256);
    }

    // As the table scene opens it: visible, then show.
    void showWin(int category, const int (&cards)[5])
    {
        // The view is already visible when show runs, so a refusing show has to hide it again, not
        // just return.
        view->setVisible(true);
        view->show(category, cards);
    }

    engine::testkit::TestKit kit;
    engine::LayerColor* table = nullptr;
    GameWinView* view = nullptr;
    int touchesOnTable = 0;
};

TEST_F(GameWinViewTest, IsBuiltAsADarkVeilWithTitleAndFiveCardsAndClaimsNoTouchBeforeShown)
{
    EXPECT_EQ(view->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(view->getOpacity(), 170);
    EXPECT_EQ(view->getContentSize(), engine::Size(720, 1280));

    ASSERT_NE(view->getTitle(), nullptr);
    // This title and the card picture checked below are what the view starts with; the refusal
    // test relies on them to see that nothing was changed.
    EXPECT_EQ(view->getTitle()->getPictureName(), "win_tonghua.png");
    EXPECT_EQ(view->getTitle()->getPosition(), Vec2(360, 667));
    auto* close = dynamic_cast<engine::Sprite*>(view->getTitle()->getChildByName("win_close"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getPictureName(), "win_close.png");
    const engine::Size corner = view->getTitle()->getContentSize();
    // A child's position counts from its parent's lower left corner, so width and height together
    // put the close mark on the title's upper right corner.
    EXPECT_EQ(close->getPosition(), Vec2(corner.width, corner.height));

    for (int i = 0; i < GameWinView::kCardCount; ++i) {
        SCOPED_TRACE(i);
        engine::Sprite* card = view->getCard(i);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getPictureName(), "poker_1_1.png");
        EXPECT_FLOAT_EQ(card->getScale(), 0.65f);
        // The centres run 200, 280, 360, 440, 520, which puts the middle card at half the width of
        // 720.
        EXPECT_EQ(card->getPosition(), Vec2(200 + 80 * i, 640));
    }
    // One past the last index gives null instead of reading beyond the five cards.
    EXPECT_EQ(view->getCard(5), nullptr);

    // Listener off until the first show: the table gets the touch.
    EXPECT_FALSE(view->isTouchEnabled());
    kit.tap(Vec2(360, 640));
    EXPECT_EQ(touchesOnTable, 1);
}

TEST_F(GameWinViewTest, ShowsTheTitleOfEachBigCategoryAndTheCardsInTheGivenOrder)
{
    struct Case {
        int category;
        const char* title;
        int cards[5];
        const char* pictures[5];
    };
    // A card number n shows the picture n / 4 + 1 and n % 4: 22 is poker_6_2, as 22 / 4 is 5 with
    // 2 left over, and 51 is poker_13_3.
    const Case cases[] = {
        { 6, "win_hulu.png", { 0, 1, 2, 4, 5 },
            { "poker_1_0.png", "poker_1_1.png", "poker_1_2.png", "poker_2_0.png", "poker_2_1.png" } },
        { 7, "win_jingang.png", { 48, 49, 50, 51, 3 },
            { "poker_13_0.png", "poker_13_1.png", "poker_13_2.png", "poker_13_3.png", "poker_1_3.png" } },
        { 8, "win_tonghua.png", { 22, 18, 14, 10, 6 },
            { "poker_6_2.png", "poker_5_2.png", "poker_4_2.png", "poker_3_2.png", "poker_2_2.png" } },
        // A royal flush as the settlement gives it, not sorted again.
        { 9, "win_huangjia.png", { 51, 35, 47, 39, 43 },
            { "poker_13_3.png", "poker_9_3.png", "poker_12_3.png", "poker_10_3.png", "poker_11_3.png" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // Hiding first makes sure that the visibility and the listener checked below come from
        // this round's show.
        view->hide();
        EXPECT_EQ(GameWinView::titlePictureFor(c.category), std::string(c.title));
        showWin(c.category, c.cards);
        EXPECT_TRUE(view->isVisible());
        EXPECT_TRUE(view->isTouchEnabled());
        EXPECT_EQ(view->getTitle()->getPictureName(), c.title);
        for (int i = 0; i < GameWinView::kCardCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(view->getCard(i)->getPictureName(), c.pictures[i]);
        }
    }
    // None of the four accepted hands may leave a line with the view's name in the console.
    EXPECT_FALSE(kit.console().contains("GameWinView"));
}

TEST_F(GameWinViewTest, AnyTouchHidesItAndIsSwallowedThenTouchesReachTheTableAgain)
{
    showWin(9, { 51, 47, 43, 39, 35 });
    // The touch is split in two to show that the view hides at its beginning. The end of the same
    // touch comes when the view is already gone and still must not count for the table.
    kit.touchBegan(Vec2(40, 1200));
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(view->isTouchEnabled());
    kit.touchEnded(Vec2(40, 1200));
    EXPECT_EQ(touchesOnTable, 0);

    kit.tap(Vec2(40, 1200));
    EXPECT_EQ(touchesOnTable, 1);
    EXPECT_FALSE(view->isVisible());

    // Shown again at the next big win with the new hand.
    showWin(6, { 0, 1, 2, 4, 5 });
    EXPECT_EQ(view->getTitle()->getPictureName(), "win_hulu.png");
    // A touch right on a card hides the view like one on the bare veil, and the table's count
    // stays at 1.
    kit.tap("win_card_2");
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(touchesOnTable, 1);
}

TEST_F(GameWinViewTest, TheNextHandsWaitHidesItWithoutATouch)
{
    showWin(7, { 48, 49, 50, 51, 3 });
    // Thirty frames pass and the view is still there: it does not go by itself in that time.
    kit.step(30);
    EXPECT_TRUE(view->isVisible());
    view->hide();
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(view->isTouchEnabled());
    kit.tap(Vec2(360, 640));
    EXPECT_EQ(touchesOnTable, 1);
    // A second hide on a hidden view changes nothing, so callers need not ask first whether it is
    // open.
    view->hide();
    EXPECT_FALSE(view->isVisible());
}

TEST_F(GameWinViewTest, RefusesCategoriesBelowAFullHouseAndCardsThatAreNoCards)
{
    view->hide();
    struct Case {
        int category;
        int cards[5];
        const char* line;
    };
    // Accepted are the categories 6 to 9 and the cards 0 to 51. Each row breaks one rule only, and
    // a card's line gives its index before its value: "card 4 is 52" is the fifth card.
    const Case cases[] = {
        { 5, { 0, 4, 8, 12, 20 }, "category 5 is not a big win" },
        { 0, { 0, 1, 2, 3, 4 }, "category 0 is not a big win" },
        { -1, { 0, 1, 2, 3, 4 }, "category -1 is not a big win" },
        { 10, { 0, 1, 2, 3, 4 }, "category 10 is not a big win" },
        { 6, { 0, 1, 2, 4, 52 }, "card 4 is 52" },
        { 9, { -1, 47, 43, 39, 35 }, "card 0 is -1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // Cleared each round, so the line found belongs to this case and not to an earlier one.
        kit.console().clear();
        showWin(c.category, c.cards);
        EXPECT_TRUE(kit.console().contains(c.line));
        EXPECT_FALSE(view->isVisible());
        EXPECT_FALSE(view->isTouchEnabled());
        // Category 6 has a title of its own, yet the starting title stays when its fifth card is
        // bad: all cards are checked before any picture is set.
        EXPECT_EQ(view->getTitle()->getPictureName(), "win_tonghua.png");
        EXPECT_EQ(view->getCard(4)->getPictureName(), "poker_1_1.png");
    }
    EXPECT_EQ(GameWinView::titlePictureFor(5), nullptr);
    // Touches go on to the table: no veil is left behind.
    kit.tap(Vec2(360, 640));
    EXPECT_EQ(touchesOnTable, 1);

    kit.console().clear();
    view->setVisible(true);
    // showWin takes an array of exactly five and cannot pass null, so show is called directly. The
    // category is a good one, which leaves the missing cards as the reason for the refusal.
    view->show(8, nullptr);
    EXPECT_TRUE(kit.console().contains("no cards"));
    EXPECT_FALSE(view->isVisible());
}

TEST_F(GameWinViewTest, RendersOverTheTable)
{
    showWin(9, { 51, 47, 43, 39, 35 });
    kit.step();
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GameWinView"));
}

} // namespace
