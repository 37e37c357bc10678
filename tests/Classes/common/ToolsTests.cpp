/*
 * Checks two helpers reached through the shared Tools object: the text of a float, and giving a
 * sprite a grey shader program. The grey test uses engine singletons, putting a picture into the
 * manifest and a temporary folder on the file search path. The same call is made before and after
 * the shader files exist, so its order decides which result is expected.
 */
#include "common/Tools.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/Sprite.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(Tools, FloatTextAsTheStreamWritesIt)
{
    struct Case {
        float value;
        const char* text;
    };
    // Six significant digits, with an exponent from a million up and below 0.0001: 1234567 is
    // rounded to 1.23457e+06, while 100000 still fits as it is.
    const Case cases[] = {
        { 6, "6" },
        { 12.5f, "12.5" },
        { 0.99f, "0.99" },
        { 1234567, "1.23457e+06" },
        { 0.000001f, "1e-06" },
        { 100000, "100000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tools::ShareTools()->getStringFromFloat(c.value), c.text);
    }
    EXPECT_EQ(Tools::ShareTools(), Tools::ShareTools());
}

class ToolsGreyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::PictureManifest::getInstance()->addPicture("card.png", { 80, 120, { 200, 0, 0, 255 } });
        kit.runScene();
    }
    // The manifest is a singleton and outlives the fixture, so the picture would otherwise still
    // be there for later tests.
    void TearDown() override { engine::PictureManifest::getInstance()->clear(); }

    // Declared before the kit and so destroyed after it: the folder is still there while the kit
    // shuts down.
    engine::testkit::TempFolder shaders { "qv-shaders" };
    engine::testkit::TestKit kit;
};

TEST_F(ToolsGreyTest, GreyProgramFromTheShaderFiles)
{
    engine::Sprite* sprite = engine::Sprite::create("card.png");
    ASSERT_NE(sprite, nullptr);

    // Without the shader files the sprite keeps what it had.
    EXPECT_FALSE(Tools::ShareTools()->MakeSpriteGray(sprite));
    EXPECT_EQ(sprite->getGLProgram(), nullptr);
    EXPECT_FALSE(Tools::ShareTools()->MakeSpriteGray(nullptr));

    // The temporary stream closes at the end of the statement, so the file is complete before the
    // helper reads it.
    std::ofstream(shaders.file("gray.vsh")) << "attribute vec4 a_position; void main() {}\n";
    std::ofstream(shaders.file("gray.fsh")) << "void main() {}\n";
    engine::FileUtils::getInstance()->addSearchPath(shaders.path() + "/", true);
    ASSERT_TRUE(Tools::ShareTools()->MakeSpriteGray(sprite));
    engine::GLProgram* program = sprite->getGLProgram();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->getEffect(), engine::GLProgram::Effect::Gray);
    EXPECT_TRUE(program->isLinked());
    EXPECT_EQ(program->getAttribLocation("a_position"), 0);
    // The vertex shader above declares only a_position, so slots 1 and 2 cannot come from its
    // source.
    EXPECT_EQ(program->getAttribLocation("a_color"), 1);
    EXPECT_EQ(program->getAttribLocation("a_texCoord"), 2);
    // Each call gives the sprite a new program.
    ASSERT_TRUE(Tools::ShareTools()->MakeSpriteGray(sprite));
    EXPECT_NE(sprite->getGLProgram(), program);
}
