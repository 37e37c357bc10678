/*
 * Puts a CoverLayer over a page-sized button and checks that touches stop at the layer for as long
 * as it is on the scene. The button's click counter tells whether a tap got through, and the
 * dispatcher's listener count tells whether the layer registers and drops its listener in step
 * with entering and leaving. Closing is followed by a frame step before the effect is checked.
 */
#include "common/CoverLayer.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

class CoverLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The picture is 720 by 1280 and the button is centred at (360, 640), so the taps used
        // here land on it unless something above claims them.
        engine::PictureManifest::getInstance()->addPicture("page.png", { 720, 1280, { 10, 10, 10, 255 } });
        kit.runScene();
        engine::ui::Button* page = engine::ui::Button::create("page.png");
        page->setName("page");
        page->setPosition({ 360, 640 });
        page->addClickEventListener([this](engine::Ref*) { ++tapsBelow; });
        kit.scene()->addChild(page);
    }
    void TearDown() override { engine::PictureManifest::getInstance()->clear(); }

    // Counts the listeners of the whole dispatcher, the layer's being one among them, so tests
    // compare with a count taken beforehand.
    size_t touchListeners() const
    {
        return kit.dispatcher()->listenerCount(engine::EventListenerTouchOneByOne::LISTENER_ID);
    }

    engine::testkit::TestKit kit;
    int tapsBelow = 0;
};

TEST_F(CoverLayerTest, ClaimsEveryTouchWhileShown)
{
    CoverLayer* cover = CoverLayer::create();
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->hasTouchListener());
    kit.scene()->addChild(cover, 10);
    EXPECT_TRUE(cover->hasTouchListener());
    kit.tap(engine::Vec2(360, 640));
    kit.drag(engine::Vec2(100, 100), engine::Vec2(600, 1000));
    EXPECT_EQ(tapsBelow, 0);
    EXPECT_FALSE(cover->onKeyReleased());

    std::vector<CoverLayer*> told;
    cover->closeCallback = [&](CoverLayer* layer) {
        told.push_back(layer);
        EXPECT_NE(layer->getParent(), nullptr); // told before it leaves
    };
    cover->closeLayer();
    EXPECT_EQ(told, (std::vector<CoverLayer*> { cover }));
    kit.step();
    kit.tap(engine::Vec2(360, 640));
    EXPECT_EQ(tapsBelow, 1);
}

TEST_F(CoverLayerTest, ShownAgainHasExactlyOneListener)
{
    const size_t before = touchListeners();
    CoverLayer* cover = CoverLayer::create();
    // The extra reference keeps the layer alive while it has no parent. Without it
    // removeFromParent would drop the last one and the layer could not be added again.
    cover->retain();
    kit.scene()->addChild(cover, 10);
    EXPECT_EQ(touchListeners(), before + 1);
    cover->removeFromParent();
    EXPECT_EQ(touchListeners(), before);
    EXPECT_FALSE(cover->hasTouchListener());
    kit.scene()->addChild(cover, 10);
    cover->registTouchEvent(); // once only
    EXPECT_EQ(touchListeners(), before + 1);
    kit.tap(engine::Vec2(360, 640));
    EXPECT_EQ(tapsBelow, 0);
    // The scene still holds its own reference here, so closeLayer runs on a live object. The
    // pointer must not be used after that.
    cover->release();
    cover->closeLayer(); // without a callback
    kit.step();
    EXPECT_EQ(touchListeners(), before);
}
