/*
 * Draws into an off-screen canvas and checks the pixels, mainly which way up they come out. The
 * picture is red over blue, so a vertical flip shows at once, and it is followed along three
 * routes: saved as a JPEG and decoded, shown by the canvas's own sprite, and shown by a plain
 * sprite made from the same texture. The kit supplies the scene, the frame steps and the console.
 */
#include "RendererFixture.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

using engine::Color4B;
using engine::Vec2;

class CanvasTest : public RendererFixture {
protected:
    // Red above, blue below, drawn into a 64 × 32 canvas from nodes never on the stage.
    engine::RenderTexture* twoBands()
    {
        auto* canvas = engine::RenderTexture::create(64, 32);
        auto* group = engine::Node::create();
        auto* top = engine::LayerColor::create(Color4B(255, 0, 0, 255), 64, 16);
        // Y grows upwards, so 16 puts the red band in the upper half; the blue one stays at the
        // origin.
        top->setPosition(0, 16);
        group->addChild(top);
        group->addChild(engine::LayerColor::create(Color4B(0, 0, 255, 255), 64, 16));
        canvas->beginWithClear(0, 0, 0, 1);
        canvas->visitNode(group);
        canvas->end();
        return canvas;
    }
};

TEST_F(CanvasTest, SavedJpegDecodesBackUprightAfterTheFrame)
{
    // Saving reports back during a later frame, so a scene has to be running for the step below.
    m_kit.runScene();
    auto* canvas = twoBands();
    std::string saved;
    ASSERT_TRUE(canvas->saveToFile(
        "bands.jpg", false, [&saved](engine::RenderTexture*, const std::string& path) { saved = path; }));
    EXPECT_TRUE(saved.empty());
    m_kit.step();
    ASSERT_EQ(saved, m_kit.writablePath() + "bands.jpg");
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(saved));
    ASSERT_EQ(image.getWidth(), 64);
    ASSERT_EQ(image.getHeight(), 32);
    // Decoded rows count from the top: row 4 lies in the red band (0 to 15) and row 27 in the blue
    // one, both in the middle column. The top sample starts at byte (4 * 64 + 32) * 4 = 1152.
    const uint8_t* top = image.getData() + (4 * 64 + 32) * 4;
    const uint8_t* bottom = image.getData() + (27 * 64 + 32) * 4;
    // JPEG shifts colours a little, most near an edge, so the samples sit away from the seam and
    // are checked against bounds.
    EXPECT_GT(top[0], 230);
    EXPECT_LT(top[2], 30);
    EXPECT_LT(bottom[0], 30);
    EXPECT_GT(bottom[2], 230);
    EXPECT_EQ(top[3], 255); // JPEG has no alpha
}

TEST_F(CanvasTest, TheCanvasSpriteShowsTheCanvasUprightAndPlainSpritesOfItsTextureDoNot)
{
    auto* canvas = twoBands();
    engine::Sprite* shown = canvas->getSprite();
    shown->setAnchorPoint(Vec2::ZERO);
    draw(shown, 64, 32);
    // Here y counts from the bottom, so 28 is in the upper band and 3 in the lower. Nothing was
    // compressed on this route, so the match is exact.
    EXPECT_PRED3(near, at(32, 28), (Rgba { 255, 0, 0, 255 }), 0);
    EXPECT_PRED3(near, at(32, 3), (Rgba { 0, 0, 255, 255 }), 0);
    // A sprite made straight from the texture shows GL's rows as they lie: upside down.
    auto* plain = engine::Sprite::createWithTexture(canvas->getTexture());
    plain->setAnchorPoint(Vec2::ZERO);
    draw(plain, 64, 32);
    EXPECT_PRED3(near, at(32, 28), (Rgba { 0, 0, 255, 255 }), 0);
    // Clearing paints the canvas over and forgets the draws.
    canvas->clear(0, 1, 0, 1);
    EXPECT_TRUE(canvas->getDrawCommands().empty());
    // The same sprite picks up the new pixels without being made again, because it shares the
    // canvas's texture.
    draw(shown, 64, 32);
    EXPECT_PRED3(near, at(32, 28), (Rgba { 0, 255, 0, 255 }), 0);
}

TEST_F(CanvasTest, DrawingOutsideBeginAndEndLeavesThePixelsAlone)
{
    auto* canvas = engine::RenderTexture::create(8, 8);
    canvas->clear(0, 0, 0, 0);
    canvas->visitNode(engine::LayerColor::create(Color4B(255, 0, 0, 255), 8, 8));
    // The layer is pure red, so the first byte would be 255 had the visit drawn anything.
    EXPECT_EQ(canvas->getTexture()->getPixels()[0], 0);
    EXPECT_TRUE(m_kit.console().contains("outside begin/end"));
}
