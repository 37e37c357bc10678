/*
 * Exercises the nodes that draw something other than a plain sprite: progress timers, clipping
 * nodes, shapes, particles and off-screen canvases. Most checks read the state a node reports or
 * the commands it records when visited with a local renderer, so what is compared is the order and
 * content of commands and not pixels. Tests that depend on being on stage or on a later frame run
 * a scene and step the director by hand.
 */
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "PictureFixture.h"

#include <fstream>

using engine::Rect;
using engine::Size;
using engine::Vec2;

class RenderNodesTest : public PictureSceneFixture { };

TEST_F(RenderNodesTest, BarProgressGrowsFromTheMidpointAlongTheRate)
{
    auto* timer = engine::ProgressTimer::create(engine::Sprite::create("replay_progress.png"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getContentSize(), Size(420, 16));
    timer->setType(engine::ProgressTimer::Type::BAR);
    // Midpoint x of 0 pins the left edge, and a change rate of (1, 0) lets only the width follow
    // the percentage while the height stays full.
    timer->setMidpoint(Vec2(0, 0.5f));
    timer->setBarChangeRate(Vec2(1, 0));
    struct Case {
        float percentage;
        Rect shown;
    };
    // 25 percent of 420 is 105. Values outside 0 to 100 are clamped, so 140 shows the full bar and
    // -5 an empty one.
    const Case cases[] = { { 0, Rect(0, 0, 0, 16) }, { 25, Rect(0, 0, 105, 16) },
        { 100, Rect(0, 0, 420, 16) }, { 140, Rect(0, 0, 420, 16) }, { -5, Rect(0, 0, 0, 16) } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percentage);
        timer->setPercentage(c.percentage);
        EXPECT_EQ(timer->getShownRect(), c.shown);
    }
    // Midpoint x of 1 pins the right edge instead: the same 105 wide strip now starts at 420 - 105
    // = 315.
    timer->setMidpoint(Vec2(1, 0));
    timer->setPercentage(25);
    EXPECT_EQ(timer->getShownRect(), Rect(315, 0, 105, 16));
}

TEST_F(RenderNodesTest, RadialProgressSweepsAndFollowsItsSprite)
{
    auto* ring = engine::ProgressTimer::create(engine::Sprite::create("circle_thinking.png"));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getType(), engine::ProgressTimer::Type::RADIAL);
    ring->setReverseDirection(true);
    ring->setPercentage(75);
    EXPECT_TRUE(ring->isReverseDirection());
    // Reversing changes the direction and not the amount: 75 percent of 360 degrees is 270.
    EXPECT_FLOAT_EQ(ring->getSweepDegrees(), 270);
    EXPECT_EQ(ring->describeText(), "75%");
    // A new sprite brings its own size to the timer, and a colour set on the timer is passed on to
    // that sprite.
    ring->setSprite(engine::Sprite::create("cir_blue.png"));
    EXPECT_EQ(ring->getContentSize(), Size(200, 200));
    ring->setColor(engine::Color3B(255, 0, 0));
    EXPECT_EQ(ring->getSprite()->getColor(), engine::Color3B(255, 0, 0));
    engine::Renderer renderer;
    ring->visit(renderer, engine::AffineTransform::IDENTITY, 0);
    // The timer records one command of its own kind, named after its sprite's picture; the sprite
    // adds none.
    ASSERT_EQ(renderer.getCommands().size(), 1u);
    EXPECT_EQ(renderer.getCommands()[0].kind, "progress-radial");
    EXPECT_EQ(renderer.getCommands()[0].what, "cir_blue.png");
}

TEST_F(RenderNodesTest, ClippingNodeDrawsStencilThenChildrenAndCarriesTheStencilOnStage)
{
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // One frame puts the scene on stage, so that nodes added to it below start running at once.
    engine::Director::getInstance()->mainLoop();
    auto* stencil = engine::Sprite::create("btn_head_2.png");
    auto* clip = engine::ClippingNode::create(stencil);
    ASSERT_NE(clip, nullptr);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.05f);
    clip->addChild(engine::Sprite::create("avatar_default.png"));
    scene->addChild(clip);
    // The stencil was handed to create and not added as a child, so the clipping node itself has
    // to pass entering and leaving the stage on to it.
    EXPECT_TRUE(stencil->isRunning());

    engine::Renderer renderer;
    clip->visit(renderer, engine::AffineTransform::IDENTITY, 0);
    std::vector<std::string> kinds;
    for (const engine::RenderCommand& c : renderer.getCommands())
        kinds.push_back(c.kind + ":" + c.what);
    // The order is the point: the stencil has to come before the children it limits, and the end
    // command has to close the clip so that later nodes are not cut.
    EXPECT_EQ(kinds,
        (std::vector<std::string> { "clip-begin:inverted", "stencil:btn_head_2.png",
            "sprite:avatar_default.png", "clip-end:inverted" }));
    // The pool has not been cleared since these nodes were created, so the stencil can still be
    // read after its clip has left the scene.
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
}

TEST_F(RenderNodesTest, DrawNodeRecordsItsPrimitives)
{
    auto* draw = engine::DrawNode::create();
    draw->drawSolidRect(Vec2(0, 0), Vec2(100, 50), engine::Color4F(1, 0, 0, 1));
    draw->drawDot(Vec2(120, 10), 5, engine::Color4F::WHITE);
    const Vec2 triangle[] = { { 0, 0 }, { 10, 0 }, { 5, 8 } };
    draw->drawPolygon(triangle, 3, engine::Color4F::BLUE, 1, engine::Color4F::BLACK);
    ASSERT_EQ(draw->getPrimitives().size(), 3u);
    EXPECT_EQ(draw->getPrimitives()[0].kind, engine::DrawNode::Kind::SOLID_RECT);
    EXPECT_EQ(draw->getPrimitives()[2].points.size(), 3u);
    // The dot reaches furthest right, 120 + 5 = 125, and the rectangle highest, 50. The triangle's
    // border does not push the bounds below 0.
    EXPECT_EQ(draw->getDrawnBounds(), Rect(0, 0, 125, 50));
    draw->clear();
    EXPECT_TRUE(draw->getPrimitives().empty());
    EXPECT_EQ(draw->getDrawnBounds(), Rect::ZERO);
}

TEST_F(RenderNodesTest, ParticleEffectsExistByFileOrManifest)
{
    // The test writes no file of this name, so the effect has to come from the manifest, and it
    // brings a texture.
    auto* ring = engine::ParticleSystemQuad::create("radioparticle.plist");
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(ring->getTexture(), nullptr);
    auto* batch = engine::ParticleBatchNode::createWithTexture(ring->getTexture(), 500);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 500);
    batch->setScale(0.5f);
    ring->setPositionType(engine::ParticleSystem::PositionType::FREE);
    batch->addChild(ring);
    batch->setPosition(40, 60);
    // The ring sits at the batch's origin, which scaling leaves in place, so only the batch's
    // position shows.
    EXPECT_EQ(ring->convertToWorldSpace(Vec2::ZERO), Vec2(40, 60));
    EXPECT_EQ(ring->describeText(), "radioparticle.plist");

    // The temporary stream closes at the end of the statement, so the file is complete before
    // create reads it. An effect found as a file without a texture is still created.
    std::ofstream(m_root + "res/local.plist") << "<plist/>";
    auto* local = engine::ParticleSystem::create("local.plist");
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->getTexture(), nullptr);
    EXPECT_EQ(engine::ParticleSystem::create("gone.plist"), nullptr);
    EXPECT_TRUE(logged("no effect \"gone.plist\""));
}

TEST_F(RenderNodesTest, RenderTextureRecordsWhatIsDrawnBetweenBeginAndEnd)
{
    auto* canvas = engine::RenderTexture::create(120, 120);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(engine::RenderTexture::create(0, 10), nullptr);
    EXPECT_EQ(canvas->getSprite()->getContentSize(), Size(120, 120));
    EXPECT_TRUE(canvas->getSprite()->isFlippedY());

    auto* mask = engine::Sprite::create("btn_head_2.png");
    mask->setPosition(60, 60);
    // Outside begin and end the visit is dropped with a log line and leaves no command behind.
    canvas->visitNode(mask);
    EXPECT_TRUE(canvas->getDrawCommands().empty());
    EXPECT_TRUE(logged("outside begin/end"));

    canvas->clear(0, 0, 0, 0.8f);
    // Alpha 0.8 becomes 0.8 * 255 = 204, read from the fourth byte of the first pixel.
    EXPECT_EQ(canvas->getTexture()->getPixels()[3], 204);
    canvas->begin();
    canvas->visitNode(mask);
    canvas->end();
    ASSERT_EQ(canvas->getDrawCommands().size(), 1u);
    EXPECT_EQ(canvas->getDrawCommands()[0].what, "btn_head_2.png");
    // The transform takes the sprite's own coordinates to the canvas: its centre (60, 60) is the
    // anchor and lands on its position, also (60, 60).
    EXPECT_EQ(canvas->getDrawCommands()[0].transform.apply(Vec2(60, 60)), Vec2(60, 60));
    canvas->clear(0, 0, 0, 0);
    EXPECT_TRUE(canvas->getDrawCommands().empty());

    auto* round = engine::Sprite::createWithTexture(canvas->getTexture());
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->getContentSize(), Size(120, 120));
}

TEST_F(RenderNodesTest, RenderTextureSavesAndCallsBackAtTheNextFrame)
{
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    auto* canvas = engine::RenderTexture::create(8, 4);
    canvas->clear(1, 0, 0, 1);
    // The callback keeps a reference to this string and runs in a later frame, so the string has
    // to live until then.
    std::string saved;
    ASSERT_TRUE(canvas->saveToFile("match_share_code.jpg", false,
        [&saved](engine::RenderTexture*, const std::string& path) { saved = path; }));
    EXPECT_TRUE(saved.empty());
    engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(saved, m_root + "writable/match_share_code.jpg");
    engine::Image photo;
    ASSERT_TRUE(photo.initWithImageFile(saved));
    EXPECT_EQ(photo.getWidth(), 8);
    // JPEG is lossy, so the red is checked against a bound and not for 255.
    EXPECT_GT(photo.getData()[0], 240);
}
