/*
 * Follows a sprite's picture from creation to drawing: where its size and name come from, how it
 * swaps textures and frames, and what command it records when visited. A swap to something that
 * cannot be found leaves the sprite showing what it had, while creating one from nothing gives
 * null. Nine-slice sprites add a size chosen apart from the picture's, and the animation test
 * steps the director to see frames replaced over time.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "PictureFixture.h"

using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

class SpriteTest : public PictureSceneFixture { };

TEST_F(SpriteTest, SizeAndBoundsComeFromThePicture)
{
    Sprite* title = Sprite::create("titlebg.png");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getContentSize(), Size(720, 100));
    EXPECT_EQ(title->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The picture is 100 high, so y is 1280 - 50 = 1230. With the anchor in the middle the box
    // starts at 360 - 360 = 0 and 1230 - 50 = 1180, flush with the top of a 1280 high page.
    title->setPosition(360, 1280 - title->getContentSize().height / 2);
    EXPECT_EQ(title->getBoundingBox(), Rect(0, 1180, 720, 100));
    EXPECT_EQ(title->getPictureName(), "titlebg.png");
    EXPECT_EQ(title->describeText(), "titlebg.png");

    // This picture exists only as a file, so its size has to be read from the PNG.
    writePng(m_root + "writable/matchimg/42.jpg.png", 12, 8, 0);
    Sprite* photo = Sprite::create(m_root + "writable/matchimg/42.jpg.png");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getContentSize(), Size(12, 8));
    EXPECT_EQ(photo->getPictureName(), m_root + "writable/matchimg/42.jpg.png");
    writePng(m_root + "res/real.png", 3, 3, 0);
    // The name stays as the caller gave it, even though the file was found under the resource
    // folder.
    EXPECT_EQ(Sprite::create("real.png")->getPictureName(), "real.png");
}

TEST_F(SpriteTest, MissingPictureGivesNullAndKeepsTheOldOne)
{
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing"), nullptr);

    Sprite* card = Sprite::create("poker_1_0.png");
    ASSERT_NE(card, nullptr);
    // A failed swap is logged and changes nothing; the good one below replaces the name and the
    // size together.
    card->setTexture("missing.png");
    EXPECT_TRUE(logged("no picture \"missing.png\""));
    EXPECT_EQ(card->getPictureName(), "poker_1_0.png");
    card->setTexture("bg.png");
    EXPECT_EQ(card->getPictureName(), "bg.png");
    EXPECT_EQ(card->getContentSize(), Size(720, 1280));
}

TEST_F(SpriteTest, TextureRectFramesFlipsAndBlend)
{
    Sprite* bar = Sprite::create("bg.png");
    ASSERT_NE(bar, nullptr);
    // Choosing a part of the texture also resizes the sprite to that part.
    bar->setTextureRect(Rect(0, 0, 300, 50));
    EXPECT_EQ(bar->getContentSize(), Size(300, 50));
    EXPECT_EQ(bar->getTextureRect(), Rect(0, 0, 300, 50));

    // The sprite cut from a texture shares it and does not copy it.
    Sprite* sub = Sprite::createWithTexture(bar->getTexture(), Rect(10, 20, 30, 40));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->getTexture(), bar->getTexture());
    EXPECT_EQ(sub->getContentSize(), Size(30, 40));

    engine::SpriteFrame* frame = engine::SpriteFrame::create("loading2.png");
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, "spin");
    sub->setSpriteFrame("spin");
    EXPECT_EQ(sub->getContentSize(), Size(209, 230));
    // The sprite takes the name the frame was cached under, not the file the frame was made from.
    EXPECT_EQ(sub->getPictureName(), "spin");
    EXPECT_TRUE(sub->isFrameDisplayed(frame));
    // Compared by texture and not by pointer: the sprite need not hand back the same frame object
    // it was given.
    engine::SpriteFrame* current = sub->getSpriteFrame();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getTexture(), frame->getTexture());
    sub->setSpriteFrame("unknown");
    EXPECT_EQ(sub->getPictureName(), "spin");

    // The round-avatar recipe: a flipped picture with destination-alpha blending.
    sub->setFlippedY(true);
    sub->setBlendFunc({ engine::gl::DST_ALPHA, engine::gl::ONE });
    EXPECT_TRUE(sub->isFlippedY());
    EXPECT_FALSE(sub->isFlippedX());
    // 772 and 1 are OpenGL's own values for GL_DST_ALPHA and GL_ONE.
    EXPECT_EQ(sub->getBlendFunc().src, 772u);
    EXPECT_EQ(sub->getBlendFunc().dst, 1u);

    engine::Renderer renderer;
    sub->visit(renderer, engine::AffineTransform::IDENTITY, 0);
    ASSERT_EQ(renderer.getCommands().size(), 1u);
    EXPECT_EQ(renderer.getCommands()[0].kind, "sprite");
    EXPECT_EQ(renderer.getCommands()[0].what, "spin");
    // The blend factors have to travel with the command, since the renderer works from the
    // commands and not from the sprite.
    EXPECT_EQ(renderer.getCommands()[0].blend.src, 772u);
}

TEST_F(SpriteTest, NineSliceKeepsItsSizeAndInsets)
{
    engine::Scale9Sprite* bubble = engine::Scale9Sprite::create("prompt.png");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getContentSize(), Size(200, 100));
    // With no insets given, the stretchable centre is the middle third each way: 200 / 3 by 100 /
    // 3.
    EXPECT_EQ(bubble->getEffectiveCapInsets(), Rect(200.0f / 3, 100.0f / 3, 200.0f / 3, 100.0f / 3));
    // The rectangle is the centre part, and the borders are what is left: 20 on the left, 200 - 20
    // - 160 = 20 on the right, 20 below and 100 - 20 - 60 = 20 above.
    bubble->setCapInsets(Rect(20, 20, 160, 60));
    bubble->setContentSize(Size(430, 66));
    EXPECT_EQ(bubble->getContentSize(), Size(430, 66));
    // Stretching changes only the drawn size. The original size stays the picture's, and the
    // borders keep their width.
    EXPECT_EQ(bubble->getOriginalSize(), Size(200, 100));
    EXPECT_FLOAT_EQ(bubble->getInsetLeft(), 20);
    EXPECT_FLOAT_EQ(bubble->getInsetRight(), 20);
    EXPECT_FLOAT_EQ(bubble->getInsetBottom(), 20);
    // One border can be moved alone; the other three keep their values.
    bubble->setInsetBottom(35);
    EXPECT_FLOAT_EQ(bubble->getInsetBottom(), 35);
    EXPECT_FLOAT_EQ(bubble->getInsetTop(), 20);
    EXPECT_FLOAT_EQ(bubble->getInsetLeft(), 20);

    // A frame swap keeps the size chosen; an unsized one takes the new picture's.
    bubble->setSpriteFrame(engine::SpriteFrame::create("bg_talk_self.png"));
    EXPECT_EQ(bubble->getContentSize(), Size(430, 66));
    EXPECT_EQ(bubble->getOriginalSize(), Size(120, 80));
    // Only insets are given here and setContentSize is not called, so no size counts as chosen and
    // the next frame's 120 by 80 is taken over.
    engine::Scale9Sprite* plain
        = engine::Scale9Sprite::create("prompt.png", Rect::ZERO, Rect(20, 20, 160, 60));
    ASSERT_NE(plain, nullptr);
    plain->setSpriteFrame(engine::SpriteFrame::create("bg_talk_self.png"));
    EXPECT_EQ(plain->getContentSize(), Size(120, 80));
    EXPECT_EQ(engine::Scale9Sprite::create("absent.png"), nullptr);
}

TEST_F(SpriteTest, FrameAnimationShowsEachPictureInTurn)
{
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    // The scene has to be on stage before the sprite is added, or its action would not run with
    // the frames below.
    director->mainLoop();
    Sprite* spinner = Sprite::create("loading1.png");
    ASSERT_NE(spinner, nullptr);
    scene->addChild(spinner);
    engine::Animation* animation = engine::Animation::create();
    for (const char* name : { "loading1.png", "loading2.png", "loading3.png" })
        ASSERT_TRUE(animation->addSpriteFrameWithFile(name));
    // A picture that cannot be found is refused and leaves the three frames already added.
    EXPECT_FALSE(animation->addSpriteFrameWithFile("loading9.png"));
    // At half a second each, the pictures begin at 0, 0.5 and 1 second, and the loop below has to
    // run past the last of these.
    animation->setDelayPerUnit(0.5f);
    spinner->runAction(engine::Animate::create(animation));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 100; ++frame) {
        director->mainLoop();
        // Only changes are recorded, so the list does not depend on how many frames a picture
        // stays up. A jump back to an earlier picture would add a fourth entry and fail the test.
        if (shown.empty() || shown.back() != spinner->getPictureName())
            shown.push_back(spinner->getPictureName());
    }
    EXPECT_EQ(shown, (std::vector<std::string> { "loading1.png", "loading2.png", "loading3.png" }));
}
