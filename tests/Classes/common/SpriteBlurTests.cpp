// The blur sprite drawn into a canvas: a small picture comes out as a computed blur of
// itself, and the program comes back with the graphics context.
#include "common/SpriteBlur.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The texture, the canvas and the expected picture share this size, so their buffers can be
// compared byte for byte.
constexpr int kWidth = 9;
constexpr int kHeight = 6;

// Opaque, different in every row and column, with a hard edge down the middle.
std::vector<uint8_t> fixturePixels()
{
    // Rows follow one another with four bytes to a texel: (2, 1) starts at byte (1 * 9 + 2) * 4 =
    // 44.
    std::vector<uint8_t> pixels(kWidth * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &pixels[(y * kWidth + x) * 4];
            p[0] = static_cast<uint8_t>((x * 37 + y * 91) % 256);
            // The edge lies between columns 3 and 4. At radius 1 the two rounds of boxBlurred turn
            // column 3 from 255 into 170 and column 4 from 0 into 85, a change of 85 that the draw
            // test relies on.
            p[1] = x < 4 ? 255 : 0;
            // The last row gives 5 * 45 = 225, so this channel never wraps.
            p[2] = static_cast<uint8_t>(y * 45);
            p[3] = 255;
        }
    }
    return pixels;
}

// A box of 2r + 1 texels each way, edges repeated, twice over: worked out texel by texel.
std::vector<uint8_t> boxBlurred(std::vector<uint8_t> pixels, int radius)
{
    // Blurs along one axis into a fresh buffer. Writing back into the input would let texels
    // already blurred leak into the sums of their neighbours.
    auto pass = [radius](const std::vector<uint8_t>& in, bool horizontal) {
        std::vector<uint8_t> out(in.size());
        const int window = 2 * radius + 1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                for (int k = 0; k < 4; ++k) {
                    int sum = 0;
                    for (int d = -radius; d <= radius; ++d) {
                        // Clamping repeats the border texel: at x = 0 with radius 2 the columns
                        // read are 0, 0, 0, 1, 2. The window therefore keeps its full count at the
                        // edges and the divisor needs no adjusting.
                        const int sx = horizontal ? std::clamp(x + d, 0, kWidth - 1) : x;
                        const int sy = horizontal ? y : std::clamp(y + d, 0, kHeight - 1);
                        sum += in[(sy * kWidth + sx) * 4 + k];
                    }
                    // Adding half the window rounds to the nearest level: with a window of 3, a
                    // sum of 11 gives 12 / 3 = 4, where plain division would give 3.
                    out[(y * kWidth + x) * 4 + k] = static_cast<uint8_t>((sum + window / 2) / window);
                }
            }
        }
        return out;
    };
    // Two rounds of a box weigh neighbours as a tent: at radius 1 the weights along an axis are 1,
    // 2, 3, 2, 1 out of 9, reaching two texels each way.
    for (int round = 0; round < 2; ++round)
        pixels = pass(pass(pixels, true), false);
    return pixels;
}

class SpriteBlurTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<uint8_t> pixels = fixturePixels();
        // The fixture holds the reference that comes with new until TearDown releases it. The
        // pointer is set before the assertion below, so TearDown has an object to release even if
        // loading fails.
        texture = new engine::Texture2D();
        ASSERT_TRUE(texture->initWithData(pixels.data(), pixels.size(), kWidth, kHeight));
    }
    void TearDown() override { texture->release(); }

    // The sprite drawn into a canvas of its size, read back upright.
    std::vector<uint8_t> draw(engine::Sprite* sprite)
    {
        engine::RenderTexture* canvas = engine::RenderTexture::create(kWidth, kHeight);
        canvas->beginWithClear(0, 0, 0, 0);
        // Half of 9 by 6 is (4.5, 3), the middle of the canvas, so each texel of the picture lands
        // on one texel of the canvas.
        sprite->setPosition(engine::Vec2(kWidth / 2.0f, kHeight / 2.0f));
        canvas->visitNode(sprite);
        canvas->end();
        engine::Image* image = canvas->newImage();
        // The bytes are copied out first because the image is released on the next line.
        std::vector<uint8_t> out(image->getData(), image->getData() + image->getDataLen());
        image->release();
        return out;
    }

    // Gives the widest gap in a single channel, 0 to 255. Buffers of different length give 256,
    // beyond what two bytes can differ by, so the checks for 0 and for at most 1 fail on them.
    static int largestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
    {
        int largest = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            largest = std::max(largest, std::abs(a[i] - b[i]));
        return a.size() == b.size() ? largest : 256;
    }

    engine::testkit::TestKit kit;
    engine::Texture2D* texture = nullptr;
};

TEST_F(SpriteBlurTest, InstallsTheBlurProgramWithItsUniforms)
{
    SpriteBlur* sprite = SpriteBlur::createWithTexture(texture);
    ASSERT_NE(sprite, nullptr);
    engine::GLProgramState* state = sprite->getGLProgramState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getGLProgram()->getEffect(), engine::GLProgram::Effect::Blur);
    EXPECT_EQ(state->getUniformVec2("resolution"), engine::Vec2(kWidth, kHeight));
    EXPECT_FLOAT_EQ(state->getUniformFloat("blurRadius"), 0);
    // The uniform starts at 7 while the sprite's own getter reports 0.
    EXPECT_FLOAT_EQ(state->getUniformFloat("sampleNum"), 7);
    EXPECT_FLOAT_EQ(sprite->getBlurRadius(), 0);
    EXPECT_FLOAT_EQ(sprite->getBlurSampleNum(), 0);

    sprite->setBlurRadius(3);
    sprite->setBlurSampleNum(25);
    // The state fetched before the setters ran already shows the new values: they write to the
    // installed state and do not replace it.
    EXPECT_FLOAT_EQ(state->getUniformFloat("blurRadius"), 3);
    EXPECT_FLOAT_EQ(state->getUniformFloat("sampleNum"), 25);

    EXPECT_NE(SpriteBlur::create("bg.png"), nullptr);
    EXPECT_EQ(SpriteBlur::create("no_such_picture.png"), nullptr);
    EXPECT_EQ(SpriteBlur::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteBlurTest, DrawsABlurOfItsPicture)
{
    const std::vector<uint8_t> sharp = fixturePixels();
    SpriteBlur* sprite = SpriteBlur::createWithTexture(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(largestDifference(draw(sprite), sharp), 0) << "radius 0 draws the picture as it is";

    for (int radius : { 1, 2 }) {
        SCOPED_TRACE(radius);
        sprite->setBlurRadius(static_cast<float>(radius));
        sprite->setBlurSampleNum(25);
        const std::vector<uint8_t> blurred = draw(sprite);
        // The two checks work together: the first proves that the picture changed at all, the
        // second that it changed into the expected blur. The one level of slack leaves room for
        // rounding, which boxBlurred does after each of its four passes.
        EXPECT_GT(largestDifference(blurred, sharp), 40);
        EXPECT_LE(largestDifference(blurred, boxBlurred(sharp, radius)), 1);
    }

    // A sample number below 2 turns the blur off.
    sprite->setBlurSampleNum(1);
    EXPECT_EQ(largestDifference(draw(sprite), sharp), 0);
}

TEST_F(SpriteBlurTest, RebuildsItsProgramWhenTheRendererComesBack)
{
    kit.runScene();
    SpriteBlur* sprite = SpriteBlur::createWithTexture(texture);
    ASSERT_NE(sprite, nullptr);
    sprite->setBlurRadius(4);
    sprite->setBlurSampleNum(25);
    engine::GLProgramState* before = sprite->getGLProgramState();
    // Keeping the old state alive stops its address from being reused for the new one, which would
    // make the comparison of the two pointers meaningless.
    before->retain();
    // NOTE: scene-graph listeners hear events only while their node is on the stage.
    kit.scene()->addChild(sprite);

    kit.dispatcher()->dispatchCustomEvent(SpriteBlur::kRendererRecreatedEvent);
    // No frame is stepped after the dispatch, so the new state must be in place by the time the
    // event call returns.
    engine::GLProgramState* after = sprite->getGLProgramState();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_FLOAT_EQ(after->getUniformFloat("blurRadius"), 4);
    // The radius set earlier carries over to the new state, but the sample number is back at its
    // starting 7, not the 25 set above.
    EXPECT_FLOAT_EQ(after->getUniformFloat("sampleNum"), 7);
    EXPECT_EQ(after->getUniformVec2("resolution"), engine::Vec2(kWidth, kHeight));
    before->release();
}

TEST_F(SpriteBlurTest, WithoutTheShaderFileItDrawsSharp)
{
    engine::testkit::TempFolder emptyRoot("qv-noshader");
    // The root must be switched before the sprite is created, since that is when the program is
    // installed. The texture is not affected: SetUp made it from memory.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(emptyRoot.path());
    SpriteBlur* sprite = SpriteBlur::createWithTexture(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getGLProgramState(), nullptr);
    sprite->setBlurRadius(2); // nothing to set it on; no harm either
    EXPECT_EQ(largestDifference(draw(sprite), fixturePixels()), 0);
    EXPECT_TRUE(kit.console().contains("GLProgram"));
}

} // namespace
