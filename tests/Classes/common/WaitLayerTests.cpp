/*
 * Shows the waiting overlay above a button and checks that its picture advances with stepped
 * frames and that taps reach the button only once the overlay is removed.
 */
#include "common/WaitLayer.h"

#include "OverlayFixture.h"

#include "engine/render/Sprite.h"

namespace {

class WaitLayerTest : public OverlayTest { };

TEST_F(WaitLayerTest, CyclesItsPicturesAndSwallowsTouches)
{
    addButtonBelow();
    WaitLayer* wait = WaitLayer::create();
    kit.scene()->addChild(wait);
    EXPECT_EQ(wait->getLocalZOrder(), 65535);
    ASSERT_NE(wait->getPicture(), nullptr);
    EXPECT_EQ(wait->getPicture()->getPosition(), engine::Vec2(360, 640));

    std::vector<std::string> pictures;
    for (int i = 0; i < 6; ++i) {
        kit.step(9); // 0.15 s
        pictures.push_back(wait->getPicture()->describeText());
    }
    // Five pictures in a ring: the first reading is already the second picture, and the fifth
    // wraps round to loading_1.png.
    EXPECT_EQ(pictures,
        (std::vector<std::string> { "loading_2.png", "loading_3.png", "loading_4.png", "loading_5.png",
            "loading_1.png", "loading_2.png" }));
    kit.tap(engine::Vec2(50, 50));
    EXPECT_EQ(tapsBelow, 0);

    wait->removeFromParent();
    kit.tap(engine::Vec2(50, 50));
    EXPECT_EQ(tapsBelow, 1);
}

} // namespace
