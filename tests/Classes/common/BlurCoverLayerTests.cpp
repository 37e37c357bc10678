// The frosted cover over a running scene: a blurred, upright still of what lies below it,
// taken again on demand.
#include "common/BlurCoverLayer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

std::ostream& operator<<(std::ostream& out, const Rgba& c)
{
    return out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

class BlurCoverLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        // Red above, blue below the middle of the screen.
        kit.scene()->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 720, 1280));
        blue = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 720, 640);
        kit.scene()->addChild(blue);
    }

    // The whole scene drawn into a canvas of the window, read back upright (row 0 on top).
    engine::Image* capture()
    {
        engine::RenderTexture* canvas = engine::RenderTexture::create(720, 1280);
        canvas->begin();
        canvas->visitNode(kit.scene());
        canvas->end();
        return canvas->newImage();
    }
    static Rgba at(engine::Image* image, int x, int rowFromTop)
    {
        const uint8_t* p = image->getData() + (static_cast<size_t>(rowFromTop) * image->getWidth() + x) * 4;
        return { p[0], p[1], p[2], p[3] };
    }

    engine::testkit::TestKit kit;
    engine::LayerColor* blue = nullptr;
    const Rgba red { 255, 0, 0, 255 };
    const Rgba blueColour { 0, 0, 255, 255 };
};

TEST_F(BlurCoverLayerTest, ShowsABlurredUprightStillOfTheSceneBelow)
{
    engine::Image* sharp = capture();
    BlurCoverLayer* cover = BlurCoverLayer::create();
    ASSERT_NE(cover, nullptr);
    kit.scene()->addChild(cover);
    ASSERT_NE(cover->getPicture(), nullptr);
    EXPECT_EQ(cover->getPicture()->getParent(), cover);
    EXPECT_EQ(cover->getPicture()->getPosition(), engine::Vec2(360, 640));
    EXPECT_EQ(cover->getPicture()->getContentSize(), engine::Size(720, 1280));
    EXPECT_TRUE(cover->isVisible());

    engine::Image* frosted = capture();
    // Far from the edge the colours stay; the picture is not upside down.
    EXPECT_EQ(at(frosted, 360, 100), red);
    EXPECT_EQ(at(frosted, 360, 1200), blueColour);
    // Next to the edge the two run into each other, where the sharp scene has none.
    for (int row : { 636, 639, 640, 643 }) {
        SCOPED_TRACE(row);
        const Rgba was = at(sharp, 360, row);
        const Rgba now = at(frosted, 360, row);
        EXPECT_TRUE(was == red || was == blueColour) << was;
        EXPECT_GT(now.r, 40) << now;
        EXPECT_GT(now.b, 40) << now;
        EXPECT_EQ(now.a, 255);
    }
    // The blur is even across the edge: as much blue above it as red below it.
    EXPECT_EQ(at(frosted, 360, 639).b, at(frosted, 360, 640).r);
    sharp->release();
    frosted->release();
}

TEST_F(BlurCoverLayerTest, ANewStillLeavesTheCoverItselfOut)
{
    BlurCoverLayer* cover = BlurCoverLayer::create();
    ASSERT_NE(cover, nullptr);
    kit.scene()->addChild(cover);
    engine::Sprite* picture = cover->getPicture();

    blue->setVisible(false);
    engine::Image* stale = capture();
    EXPECT_EQ(at(stale, 360, 1200), blueColour) << "a still, not a live blur";
    stale->release();

    cover->updateTex();
    EXPECT_EQ(cover->getPicture(), picture) << "the same picture, with the new still";
    EXPECT_TRUE(cover->isVisible());
    engine::Image* fresh = capture();
    for (int row : { 0, 640, 1279 }) {
        SCOPED_TRACE(row);
        EXPECT_EQ(at(fresh, 360, row), red);
    }
    fresh->release();
}

} // namespace
