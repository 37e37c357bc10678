/*
 * Checks shader programs by the pixels they leave: sprites with small generated textures are drawn
 * into a canvas of their own size, and single pixels are compared with worked values. Programs are
 * built from files or from source texts and then report an effect, grey and blur being the ones
 * tested. A fragment with no CPU version leaves the sprite unshaded and logs one line. The program
 * or its state goes on the sprite before capture(), which draws anew into a fresh canvas on each
 * call.
 */
#include "RendererFixture.h"
#include "engine/render/GLProgram.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

using engine::GLProgram;
using engine::GLProgramState;
using engine::Vec2;

namespace {

const char* const kGrayVertex
    = "attribute vec4 a_position;\nvoid main() { gl_Position = CC_PMatrix * a_position; }\n";
const char* const kGrayFragment
    = "varying vec2 v_texCoord;\nvoid main() {\n"
      "  vec4 c = texture2D(CC_Texture0, v_texCoord);\n"
      "  gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a);\n}\n";
// The text itself only copies a texel, so the softening seen in the blur test cannot come from
// these lines; it depends on the program's effect and the three uniforms.
const char* const kBlurFragment
    = "uniform vec2 resolution;\nuniform float blurRadius;\nuniform float sampleNum;\n"
      "void main() { gl_FragColor = texture2D(CC_Texture0, v_texCoord); }\n";

} // namespace

class ShaderTest : public RendererFixture {
protected:
    // The sprite drawn into a canvas of its size (rows of the canvas are design y).
    engine::RenderTexture* capture(engine::Sprite* sprite)
    {
        const engine::Size& size = sprite->getContentSize();
        auto* canvas = engine::RenderTexture::create(int(size.width), int(size.height));
        // Puts the sprite's corner, not its middle, on the canvas origin, so texel columns and
        // canvas columns agree. The sprite keeps this anchor after the capture.
        sprite->setAnchorPoint(Vec2::ZERO);
        canvas->beginWithClear(0, 0, 0, 0);
        canvas->visitNode(sprite);
        canvas->end();
        return canvas;
    }
    static Rgba canvasPixel(engine::RenderTexture* canvas, int x, int y)
    {
        // Rows are stored one after another at 4 bytes a pixel: (1, 1) on a canvas 8 wide starts
        // at byte (1 * 8 + 1) * 4 = 36. The caller must keep x and y inside the canvas.
        const uint8_t* p = canvas->getTexture()->getPixels()
            + (static_cast<size_t>(y) * canvas->getTexture()->getPixelsWide() + x) * 4;
        return { p[0], p[1], p[2], p[3] };
    }
};

TEST_F(ShaderTest, GreyProgramFromFilesPaintsTheSpriteGrey)
{
    writeResource("gray.vsh", kGrayVertex);
    writeResource("gray.fsh", kGrayFragment);
    auto* sprite = engine::Sprite::createWithTexture(makeTexture(8, 8, [](int x, int) {
        return x < 4 ? Rgba { 255, 0, 0, 255 } : Rgba { 0, 0, 255, 255 };
    }));
    GLProgram* program = GLProgram::createWithFilenames("gray.vsh", "gray.fsh");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->getEffect(), GLProgram::Effect::Gray);
    // In OpenGL an attribute binding takes effect at the next link, so the three bindings come
    // before link().
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR, GLProgram::VERTEX_ATTRIB_COLOR);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
    EXPECT_TRUE(program->link());
    program->updateUniforms();
    sprite->setGLProgram(program);
    // The vertex text declares only a_position, yet the texture coordinate still has to answer
    // with location 2.
    EXPECT_EQ(program->getAttribLocation("a_texCoord"), 2);
    auto* canvas = capture(sprite);
    // Red gives 255 * 0.299 = 76.2 and blue 255 * 0.114 = 29.1; the tolerance of 1 allows for
    // rounding.
    EXPECT_PRED3(near, canvasPixel(canvas, 1, 1), (Rgba { 76, 76, 76, 255 }), 1);
    EXPECT_PRED3(near, canvasPixel(canvas, 6, 6), (Rgba { 29, 29, 29, 255 }), 1);
    // Back to the standard program: colours again.
    sprite->setGLProgram(nullptr);
    canvas = capture(sprite);
    EXPECT_PRED3(near, canvasPixel(canvas, 1, 1), (Rgba { 255, 0, 0, 255 }), 0);

    EXPECT_EQ(GLProgram::createWithFilenames("gray.vsh", "missing.fsh"), nullptr);
    EXPECT_TRUE(m_kit.console().contains("cannot read shader \"missing.fsh\""));
}

TEST_F(ShaderTest, AnUnknownProgramDrawsUnshadedAndSaysSoOnce)
{
    writeResource("sepia.vsh", kGrayVertex);
    writeResource("sepia.fsh", "void main() { gl_FragColor = vec4(1.0); }\n");
    auto* sprite = engine::Sprite::createWithTexture(makeTexture(4, 4, [](int, int) {
        return Rgba { 255, 0, 0, 255 };
    }));
    sprite->setGLProgram(GLProgram::createWithFilenames("sepia.vsh", "sepia.fsh"));
    ASSERT_NE(sprite->getGLProgram(), nullptr);
    // The fragment would paint white; red shows that the texture was drawn and the text's output
    // was not used.
    EXPECT_PRED3(near, canvasPixel(capture(sprite), 2, 2), (Rgba { 255, 0, 0, 255 }), 0);
    // A second draw with the same program, so that the count of 1 below proves the message is not
    // repeated.
    capture(sprite);
    EXPECT_EQ(m_kit.console().count("no CPU version of the program \"sepia.fsh\""), 1u);
}

TEST_F(ShaderTest, BlurFromTextsSoftensEdgesByItsRadius)
{
    // 40 × 10: white on the left half, black on the right, opaque.
    auto* texture = makeTexture(40, 10, [](int x, int) {
        return x < 20 ? Rgba { 255, 255, 255, 255 } : Rgba { 0, 0, 0, 255 };
    });
    auto* sprite = engine::Sprite::createWithTexture(texture);
    GLProgram* program
        = GLProgram::createWithByteArrays(engine::kPositionTextureColorNoMvpVert, kBlurFragment);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->getEffect(), GLProgram::Effect::Blur);
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(program);
    // One program keeps one state, so uniforms set through either pointer reach the same draw.
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program), state);
    state->setUniformVec2("resolution", Vec2(40, 10));
    state->setUniformFloat("blurRadius", 0);
    state->setUniformFloat("sampleNum", 7);
    sprite->setGLProgramState(state);

    auto* sharp = capture(sprite);
    EXPECT_EQ(canvasPixel(sharp, 19, 5).r, 255);
    EXPECT_EQ(canvasPixel(sharp, 20, 5).r, 0);

    state->setUniformFloat("blurRadius", 4);
    auto* soft = capture(sprite);
    // Columns 18 and 21 lie equally far from the edge between 19 and 20, one on each side, so both
    // must turn grey, the white side staying brighter.
    int left = canvasPixel(soft, 18, 5).r, right = canvasPixel(soft, 21, 5).r;
    EXPECT_GT(left, right);
    EXPECT_GT(left, 128);
    EXPECT_LT(left, 255);
    EXPECT_GT(right, 0);
    EXPECT_LT(right, 128);
    EXPECT_EQ(canvasPixel(soft, 2, 5).r, 255); // far from the edge nothing changes
    EXPECT_EQ(canvasPixel(soft, 37, 5).r, 0);
    EXPECT_EQ(canvasPixel(soft, 10, 5).a, 255);

    // A wider radius reaches further; the kept blur follows the uniforms.
    EXPECT_EQ(canvasPixel(soft, 8, 5).r, 255);
    // Column 8 is 12 columns from the first black one. Radius 4 left it at 255 and radius 8 must
    // darken it, without the state being set on the sprite again.
    state->setUniformFloat("blurRadius", 8);
    int wide = canvasPixel(capture(sprite), 8, 5).r;
    EXPECT_GT(wide, 128);
    EXPECT_LT(wide, 255);

    EXPECT_EQ(GLProgram::createWithByteArrays(engine::kPositionTextureColorNoMvpVert, ""), nullptr);
}
