#include "RendererFixture.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Image.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"

using engine::Color3B;
using engine::Color4B;
using engine::Vec2;

namespace {

const Rgba kClear { 0, 0, 0, 255 };
const Rgba kRed { 255, 0, 0, 255 };
const Rgba kGreen { 0, 255, 0, 255 };

} // namespace

class RasterTest : public RendererFixture { };

TEST_F(RasterTest, TintedRotatedSpriteLandsWhereItsTransformPutsIt)
{
    // 20 × 10: the left half white, the right half black, opaque.
    auto* texture = makeTexture(20, 10, [](int x, int) {
        return x < 10 ? Rgba { 255, 255, 255, 255 } : Rgba { 0, 0, 0, 255 };
    });
    auto* sprite = engine::Sprite::createWithTexture(texture);
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(50, 50);
    sprite->setColor(Color3B(255, 0, 0));
    struct Case {
        const char* name;
        float rotation;
        bool flipX;
        Vec2 red, black, outside;
    };
    // Clockwise degrees: a quarter turn carries the left half to the top.
    const Case cases[] = {
        { "upright", 0, false, Vec2(45, 50), Vec2(55, 50), Vec2(50, 57) },
        { "quarter turn", 90, false, Vec2(50, 55), Vec2(50, 44), Vec2(57, 50) },
        { "quarter turn, mirrored", 90, true, Vec2(50, 44), Vec2(50, 55), Vec2(43, 50) },
        { "half turn", 180, false, Vec2(55, 50), Vec2(45, 50), Vec2(50, 43) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->setRotation(c.rotation);
        sprite->setFlippedX(c.flipX);
        draw(sprite);
        EXPECT_PRED3(near, at(int(c.red.x), int(c.red.y)), kRed, 0);
        EXPECT_PRED3(near, at(int(c.black.x), int(c.black.y)), (Rgba { 0, 0, 0, 255 }), 0);
        EXPECT_PRED3(near, at(int(c.outside.x), int(c.outside.y)), kClear, 0);
    }
    // Seen edge-on (a card flip at 90 degrees) it draws nothing; at 60 it is half as wide.
    sprite->setRotation(0);
    sprite->setRotation3D(engine::Vec3(0, 90, 0));
    draw(sprite, 100, 100, { 0, 0, 255, 255 });
    EXPECT_PRED3(near, at(45, 50), (Rgba { 0, 0, 255, 255 }), 0);
    sprite->setRotation3D(engine::Vec3(0, 60, 0));
    draw(sprite, 100, 100, { 0, 0, 255, 255 });
    EXPECT_PRED3(near, at(46, 50), kRed, 0);
    EXPECT_PRED3(near, at(44, 50), (Rgba { 0, 0, 255, 255 }), 0);
}

TEST_F(RasterTest, ClippingNodeDrawsItsChildrenOnlyWhereTheStencilSays)
{
    // Stencil: 100 × 50 over the upper half, its left half opaque, its right half clear.
    auto* stencilTexture = makeTexture(100, 50, [](int x, int) {
        return x < 50 ? Rgba { 255, 255, 255, 255 } : Rgba { 0, 0, 0, 0 };
    });
    auto* stencil = engine::Sprite::createWithTexture(stencilTexture);
    stencil->setAnchorPoint(Vec2::ZERO);
    stencil->setPosition(0, 50);
    auto* clip = engine::ClippingNode::create(stencil);
    auto* fill = engine::LayerColor::create(Color4B(0, 255, 0, 255), 100, 100);
    clip->addChild(fill);
    struct Case {
        const char* name;
        bool inverted;
        float threshold;
        bool upperLeft, upperRight, lower;
    };
    const Case cases[] = {
        // Threshold 1: the whole stencil quad counts, transparent or not.
        { "plain", false, 1, true, true, false },
        { "alpha threshold", false, 0.5f, true, false, false },
        { "inverted", true, 1, false, false, true },
        { "inverted with threshold", true, 0.5f, false, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clip->setInverted(c.inverted);
        clip->setAlphaThreshold(c.threshold);
        draw(clip);
        EXPECT_PRED3(near, at(20, 80), c.upperLeft ? kGreen : kClear, 0);
        EXPECT_PRED3(near, at(80, 80), c.upperRight ? kGreen : kClear, 0);
        EXPECT_PRED3(near, at(50, 20), c.lower ? kGreen : kClear, 0);
    }
    // Nested: a second clip inside keeps only the overlap of both stencils.
    clip->setInverted(false);
    clip->setAlphaThreshold(1);
    fill->removeFromParent();
    auto* inner = engine::DrawNode::create();
    inner->drawSolidRect(Vec2(0, 0), Vec2(30, 100), engine::Color4F(1, 1, 1, 1));
    auto* innerClip = engine::ClippingNode::create(inner);
    innerClip->addChild(engine::LayerColor::create(Color4B(0, 255, 0, 255), 100, 100));
    clip->addChild(innerClip);
    draw(clip);
    EXPECT_PRED3(near, at(20, 80), kGreen, 0);
    EXPECT_PRED3(near, at(40, 80), kClear, 0);
    EXPECT_PRED3(near, at(20, 20), kClear, 0);
    // A clipping node without a stencil does not clip.
    auto* open = engine::ClippingNode::create();
    open->addChild(engine::LayerColor::create(Color4B(0, 255, 0, 255), 100, 100));
    draw(open);
    EXPECT_PRED3(near, at(50, 20), kGreen, 0);
}

TEST_F(RasterTest, ClippingLayoutsAndClipRectanglesKeepChildrenInsideTheirBox)
{
    auto* layout = engine::ui::Layout::create();
    layout->setContentSize(engine::Size(50, 50));
    layout->setPosition(Vec2(10, 10));
    auto* fill = engine::LayerColor::create(Color4B(0, 255, 0, 255), 100, 100);
    layout->addChild(fill);
    draw(layout);
    EXPECT_PRED3(near, at(80, 80), kGreen, 0); // no clipping yet
    layout->setClippingEnabled(true);
    draw(layout);
    EXPECT_PRED3(near, at(30, 30), kGreen, 0);
    EXPECT_PRED3(near, at(80, 80), kClear, 0);
    EXPECT_PRED3(near, at(5, 5), kClear, 0);

    // The renderer's own clip rectangle, turned with its node.
    m_target.allocate(100, 100);
    m_target.clear(Color4B(0, 0, 0, 255));
    m_renderer.beginFrame();
    m_renderer.setTarget(&m_target);
    engine::AffineTransform turned
        = engine::AffineTransform::translation(50, 50) * engine::AffineTransform::rotation(0.7853982f);
    m_renderer.pushClipRect(nullptr, turned, engine::Rect(-20, -20, 40, 40));
    fill->visit(m_renderer, engine::AffineTransform::IDENTITY, 0);
    m_renderer.popClipRect(nullptr);
    m_renderer.render();
    EXPECT_PRED3(near, at(50, 50), kGreen, 0);
    EXPECT_PRED3(near, at(50, 75), kGreen, 0); // a diamond: 28 up from the centre is inside
    EXPECT_PRED3(near, at(72, 72), kClear, 0); // the square's corner is cut off
}

TEST_F(RasterTest, OpacityCascadesAndBlendFactorsActAsOnTheGpu)
{
    auto* parent = engine::Node::create();
    parent->setCascadeOpacityEnabled(true);
    auto* white = engine::LayerColor::create(Color4B(255, 255, 255, 255), 100, 100);
    parent->addChild(white);
    parent->setOpacity(128);
    draw(parent);
    // A colour layer blends by source alpha, alpha included: 128 × 128 + 255 × 127, / 255.
    EXPECT_PRED3(near, at(50, 50), (Rgba { 128, 128, 128, 191 }), 1);
    parent->setCascadeOpacityEnabled(false);
    parent->setOpacity(128);
    draw(parent);
    EXPECT_PRED3(near, at(50, 50), (Rgba { 255, 255, 255, 255 }), 0);

    // The round-picture recipe: the mask with (SRC_ALPHA, ZERO) leaves its alpha squared,
    // the picture with (DST_ALPHA, ZERO) keeps it, on a canvas cleared to opaque black.
    auto* maskTexture = makeTexture(40, 40, [](int x, int y) {
        return x < 20 && y < 20 ? Rgba { 255, 255, 255, 0 } : Rgba { 255, 255, 255, 255 };
    });
    auto* group = engine::Node::create();
    auto* mask = engine::Sprite::createWithTexture(maskTexture);
    mask->setAnchorPoint(Vec2::ZERO);
    mask->setBlendFunc({ 770, 0 });
    auto* picture = engine::Sprite::createWithTexture(makeTexture(40, 40, [](int, int) { return kRed; }));
    picture->setAnchorPoint(Vec2::ZERO);
    picture->setBlendFunc({ 772, 0 });
    group->addChild(mask);
    group->addChild(picture);
    draw(group, 40, 40);
    EXPECT_PRED3(near, at(5, 35), (Rgba { 0, 0, 0, 0 }), 0); // the mask's clear corner (top-left)
    EXPECT_PRED3(near, at(30, 10), kRed, 0);
}

TEST_F(RasterTest, GlobalZOrderWinsOverTheWalkAndEqualZKeepsIt)
{
    auto* root = engine::Node::create();
    auto* first = engine::LayerColor::create(Color4B(255, 0, 0, 255), 60, 60);
    auto* second = engine::LayerColor::create(Color4B(0, 255, 0, 255), 60, 60);
    second->setPosition(30, 30);
    root->addChild(first);
    root->addChild(second);
    draw(root);
    EXPECT_PRED3(near, at(45, 45), kGreen, 0);
    first->setGlobalZOrder(1);
    draw(root);
    EXPECT_PRED3(near, at(45, 45), kRed, 0);
    EXPECT_PRED3(near, at(80, 80), kGreen, 0);
}

TEST_F(RasterTest, NineSliceKeepsItsCornersAndStretchesTheCentre)
{
    // 30 × 30: a red border 10 wide round a blue centre.
    auto* texture = makeTexture(30, 30, [](int x, int y) {
        bool border = x < 10 || x >= 20 || y < 10 || y >= 20;
        return border ? kRed : Rgba { 0, 0, 255, 255 };
    });
    auto* frame = engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 30, 30));
    auto* panel = engine::Scale9Sprite::createWithSpriteFrame(frame, engine::Rect(10, 10, 10, 10));
    ASSERT_NE(panel, nullptr);
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setContentSize(engine::Size(90, 60));
    draw(panel);
    struct Probe {
        int x, y;
        bool red;
    };
    const Probe probes[] = { { 5, 5, true }, { 12, 30, false }, { 45, 30, false }, { 78, 30, false },
        { 45, 5, true }, { 85, 55, true }, { 45, 55, true }, { 95, 30, false } };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        Rgba expected = p.x >= 90 ? kClear : (p.red ? kRed : Rgba { 0, 0, 255, 255 });
        EXPECT_PRED3(near, at(p.x, p.y), expected, 0);
    }
}

TEST_F(RasterTest, DrawNodesAndProgressTimersFillWhatTheyDescribe)
{
    auto* shapes = engine::DrawNode::create();
    shapes->drawDot(Vec2(50, 50), 10, engine::Color4F(1, 0, 0, 1));
    shapes->drawSegment(Vec2(10, 10), Vec2(90, 10), 2, engine::Color4F(1, 0, 0, 1));
    draw(shapes);
    const struct {
        int x, y;
        bool red;
    } probes[] = { { 50, 50, true }, { 50, 58, true }, { 50, 62, false }, { 50, 10, true }, { 50, 14, false },
        { 95, 10, false } };
    for (const auto& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_PRED3(near, at(p.x, p.y), p.red ? kRed : kClear, 0);
    }

    auto* picture = engine::Sprite::createWithTexture(makeTexture(40, 40, [](int, int) { return kRed; }));
    auto* timer = engine::ProgressTimer::create(picture);
    ASSERT_NE(timer, nullptr);
    timer->setAnchorPoint(Vec2::ZERO);
    // Radial, a quarter: clockwise from 12 o'clock, the upper-right quarter only.
    timer->setPercentage(25);
    draw(timer, 40, 40);
    EXPECT_PRED3(near, at(30, 30), kRed, 0);
    EXPECT_PRED3(near, at(10, 30), kClear, 0);
    EXPECT_PRED3(near, at(30, 10), kClear, 0);
    timer->setReverseDirection(true);
    draw(timer, 40, 40);
    EXPECT_PRED3(near, at(10, 30), kRed, 0);
    EXPECT_PRED3(near, at(30, 30), kClear, 0);
    // A bar growing from the left, half full.
    timer->setType(engine::ProgressTimer::Type::BAR);
    timer->setMidpoint(Vec2(0, 0.5f));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(50);
    draw(timer, 40, 40);
    EXPECT_PRED3(near, at(15, 20), kRed, 0);
    EXPECT_PRED3(near, at(25, 20), kClear, 0);
}

TEST_F(RasterTest, LabelsDrawTheirGlyphsInsideTheirBoxInTheirColour)
{
    auto* label = engine::Label::createWithSystemFont("HH", "Arial", 40);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(10, 20);
    label->setColor(Color3B(255, 0, 0));
    draw(label, 200, 100);
    const engine::Size& size = label->getContentSize();
    int lit = 0, litOutside = 0, wrongColour = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            Rgba p = at(x, y);
            if (p.r == 0 && p.g == 0 && p.b == 0)
                continue;
            bool inside = x >= 10 && x < 10 + size.width && y >= 20 && y < 20 + size.height;
            ++(inside ? lit : litOutside);
            if (p.g != 0 || p.b != 0)
                ++wrongColour;
        }
    EXPECT_GT(lit, 200); // two bold-ish capitals at 40 points
    EXPECT_EQ(litOutside, 0);
    EXPECT_EQ(wrongColour, 0);
    // The left stem of the first H is solid red somewhere in the lower half.
    bool solid = false;
    for (int x = 10; x < 30 && !solid; ++x)
        solid = near(at(x, 20 + int(size.height / 3)), kRed, 0);
    EXPECT_TRUE(solid);
}

TEST_F(RasterTest, ManifestPicturesAreTheirColourWithTheirNameOnThem)
{
    engine::PictureManifest::getInstance()->setDrawnFolder(""); // the flat stand-in itself
    auto* card = engine::Sprite::create("Baccarat_poker/poker_back.png"); // 100 × 136, #1a6e54
    ASSERT_NE(card, nullptr);
    card->setAnchorPoint(Vec2::ZERO);
    draw(card, 100, 136);
    EXPECT_PRED3(near, at(90, 10), (Rgba { 0x1a, 0x6e, 0x54, 255 }), 0);
    int ink = 0; // the name, written small along the top
    for (int y = 120; y < 136; ++y)
        for (int x = 0; x < 100; ++x)
            ink += near(at(x, y), (Rgba { 0x1a, 0x6e, 0x54, 255 }), 0) ? 0 : 1;
    EXPECT_GT(ink, 20);
}

TEST_F(RasterTest, TheFrameMapsTheDesignAreaOntoTheWindowAndCapturesIt)
{
    // The kit's view: a 360 × 640 window showing the 720 × 1280 design area, exact fit.
    auto* frame = engine::FrameRenderer::getInstance();
    frame->install();
    auto* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(Color4B(255, 0, 0, 255), 360, 640)); // lower-left quarter
    m_kit.runScene(scene);
    ASSERT_EQ(frame->getWidth(), 360);
    ASSERT_EQ(frame->getHeight(), 640);
    auto pixel = [frame](int column, int row) {
        const uint8_t* p = frame->getPixels() + (static_cast<size_t>(row) * 360 + column) * 4;
        return Rgba { p[0], p[1], p[2], p[3] };
    };
    EXPECT_PRED3(near, pixel(0, 639), kRed, 0);
    EXPECT_PRED3(near, pixel(179, 320), kRed, 0);
    EXPECT_PRED3(near, pixel(180, 320), kClear, 0);
    EXPECT_PRED3(near, pixel(179, 319), kClear, 0);
    uint8_t read[4] = {};
    ASSERT_TRUE(frame->readPixels(0, 0, 1, 1, read)); // GL read-back counts from the bottom
    EXPECT_EQ(read[0], 255);
    EXPECT_FALSE(frame->readPixels(300, 600, 100, 100, read));

    // A command queued after the frame is drawn and rendered at once sees that frame.
    bool ranOnFrame = false;
    auto* listener = m_kit.dispatcher()->addCustomEventListener(
        engine::FrameRenderer::EVENT_AFTER_DRAW, [&](engine::EventCustom*) {
            engine::RenderCommand command;
            command.kind = "custom";
            command.callback = [&] {
                uint8_t p[4] = {};
                ranOnFrame = frame->readPixels(10, 10, 1, 1, p) && p[0] == 255;
            };
            frame->getRenderer()->addCommand(command);
            frame->getRenderer()->render();
        });
    m_kit.step();
    EXPECT_TRUE(ranOnFrame);
    m_kit.dispatcher()->removeEventListener(listener);

    bool called = false, succeeded = false;
    std::string path;
    engine::utils::captureScreen(
        [&](bool ok, const std::string& file) {
            called = true;
            succeeded = ok;
            path = file;
        },
        "capture.png");
    m_kit.step();
    EXPECT_FALSE(called); // written after that frame, reported at the next
    m_kit.step();
    ASSERT_TRUE(called);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(path, m_kit.writablePath() + "capture.png");
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    EXPECT_EQ(image.getWidth(), 360);
    EXPECT_EQ(image.getHeight(), 640);
    const uint8_t* data = image.getData();
    EXPECT_EQ(data[(639 * 360) * 4], 255); // bottom-left red
    EXPECT_EQ(data[0], 0); // top-left black
}

// The notification node is drawn over whatever scene runs, from the frame it is set in until
// it is taken away, and stays with the director across a scene change.
TEST_F(RasterTest, TheNotificationNodeIsDrawnOverEveryScene)
{
    auto* frame = engine::FrameRenderer::getInstance();
    frame->install();
    auto* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(Color4B(255, 0, 0, 255), 720, 1280));
    m_kit.runScene(scene);
    auto pixel = [frame](int column, int row) {
        const uint8_t* p = frame->getPixels() + (static_cast<size_t>(row) * 360 + column) * 4;
        return Rgba { p[0], p[1], p[2], p[3] };
    };
    auto* over = engine::LayerColor::create(Color4B(0, 0, 255, 255), 360, 640); // lower-left quarter
    engine::Director* director = engine::Director::getInstance();
    director->setNotificationNode(over);
    m_kit.step();
    EXPECT_PRED3(near, pixel(10, 630), (Rgba { 0, 0, 255, 255 }), 0);
    EXPECT_PRED3(near, pixel(350, 10), kRed, 0);

    auto* next = engine::Scene::create();
    next->addChild(engine::LayerColor::create(Color4B(0, 255, 0, 255), 720, 1280));
    m_kit.runScene(next);
    m_kit.step();
    EXPECT_PRED3(near, pixel(10, 630), (Rgba { 0, 0, 255, 255 }), 0);
    EXPECT_PRED3(near, pixel(350, 10), (Rgba { 0, 255, 0, 255 }), 0);
    EXPECT_EQ(over->getReferenceCount(), 1u) << "the director holds it once the pool has let go";

    director->setNotificationNode(nullptr);
    m_kit.step();
    EXPECT_PRED3(near, pixel(10, 630), (Rgba { 0, 255, 0, 255 }), 0);
}

// The frame is cleared by the bands with its first commands, and at once when a frame has
// none: nothing of the frame before stays.
TEST_F(RasterTest, EachFrameStartsFromTheClearColourWithOrWithoutCommands)
{
    auto* frame = engine::FrameRenderer::getInstance();
    frame->install();
    auto* scene = engine::Scene::create();
    auto* layer = engine::LayerColor::create(Color4B(255, 0, 0, 255), 360, 640); // lower-left quarter
    scene->addChild(layer);
    m_kit.runScene(scene);
    ASSERT_EQ(frame->getWidth() * frame->getHeight(), 360 * 640); // drawn in bands
    auto pixel = [frame](int column, int row) {
        const uint8_t* p = frame->getPixels() + (static_cast<size_t>(row) * 360 + column) * 4;
        return Rgba { p[0], p[1], p[2], p[3] };
    };
    EXPECT_PRED3(near, pixel(10, 630), kRed, 0);
    frame->setClearColor(Color4B(0, 0, 255, 255));
    layer->setPosition(360, 640); // to the upper-right quarter
    m_kit.step();
    EXPECT_PRED3(near, pixel(10, 630), (Rgba { 0, 0, 255, 255 }), 0);
    EXPECT_PRED3(near, pixel(350, 10), kRed, 0);
    layer->removeFromParent();
    m_kit.step();
    int left = 0;
    for (int row = 0; row < 640; ++row)
        for (int column = 0; column < 360; ++column)
            left += near(pixel(column, row), (Rgba { 0, 0, 255, 255 }), 0) ? 0 : 1;
    EXPECT_EQ(left, 0);
    frame->setClearColor(Color4B(0, 0, 0, 255));
}

// Unclipped pictures are blended four pixels at a time: an unturned one at its own size
// takes its texels a row at a time, a mirrored one fetches them pixel by pixel. Both must
// give the pixels of the one-pixel-at-a-time blend that a clipped picture goes through,
// byte for byte, over a backdrop of many colours, tinted or not, whole or cut by the
// frame's edges.
TEST_F(RasterTest, PicturesBlendedFourPixelsAtATimeMatchThePixelByPixelBlend)
{
    const int w = 37, h = 5;
    // Opaque columns, then columns of zeros, then translucent ones of every kind.
    const auto texel = [](int x, int y) {
        const int a = x < 9 ? 255 : x < 13 ? 0 : (x * 53 + y * 31) % 256;
        return Rgba { a * x / 40, a * (40 - x) / 40, a * y / 5, a };
    };
    auto* picture = makeTexture(w, h, texel);
    auto* mirrored = makeTexture(w, h, [&](int x, int y) { return texel(w - 1 - x, y); });
    auto* backdrop = makeTexture(60, 12, [](int x, int y) {
        return Rgba { x * 4, 255 - x * 4, y * 20, 255 };
    });
    struct Case {
        const char* name;
        float x;
        bool tinted;
    };
    const Case cases[] = {
        { "inside", 10, false },
        { "inside, tinted and translucent", 10, true },
        { "cut by the left edge", -7, false },
        { "cut by the right edge, tinted", 41, true },
    };
    enum Way { kRow, kMirrored, kClipped, kWays };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> drawn[kWays];
        for (int way = kRow; way < kWays; ++way) {
            auto* root = engine::ui::Layout::create();
            root->setContentSize(engine::Size(60, 12));
            root->setClippingEnabled(way == kClipped);
            auto* back = engine::Sprite::createWithTexture(backdrop);
            back->setAnchorPoint(Vec2::ZERO);
            root->addChild(back);
            auto* sprite = engine::Sprite::createWithTexture(way == kMirrored ? mirrored : picture);
            sprite->setAnchorPoint(Vec2::ZERO);
            sprite->setPosition(c.x, 3);
            sprite->setFlippedX(way == kMirrored);
            if (c.tinted) {
                sprite->setColor(Color3B(155, 100, 230));
                sprite->setOpacity(150);
            }
            root->addChild(sprite);
            draw(root, 60, 12);
            drawn[way].assign(m_target.pixels, m_target.pixels + 60 * 12 * 4);
        }
        EXPECT_EQ(drawn[kRow], drawn[kClipped]);
        EXPECT_EQ(drawn[kMirrored], drawn[kClipped]);
        // The picture did draw: its opaque first column is not the backdrop.
        if (!c.tinted && c.x >= 0) {
            EXPECT_PRED3(near, at(static_cast<int>(c.x), 4), (texel(0, 3)), 0);
        }
    }
}

// A big target is drawn in bands on the renderer's threads; the pixels are those of one
// band on one thread, byte for byte, frame after frame.
TEST_F(RasterTest, BandsOnThreadsDrawTheSamePixelsAsOneBand)
{
    auto* picture = makeTexture(50, 30, [](int x, int y) {
        const int a = x % 7 == 0 ? 128 : 255;
        return Rgba { x * 5 * a / 255, y * 8 * a / 255, (x * y) % 200 * a / 255, a };
    });
    auto* root = engine::Node::create();
    root->addChild(engine::LayerColor::create(Color4B(20, 90, 50, 255), 720, 400));
    for (int i = 0; i < 40; ++i) {
        auto* sprite = engine::Sprite::createWithTexture(picture);
        sprite->setPosition(static_cast<float>(i * 17 % 720), static_cast<float>(i * 37 % 400));
        sprite->setRotation(static_cast<float>(i % 3 == 0 ? i * 7 : 0));
        if (i % 4 == 0)
            sprite->setOpacity(150);
        root->addChild(sprite);
    }
    // A picture one or two rows high on every row, so that some start and some end on
    // each edge between the strips the rows are handed out in.
    auto* line = makeTexture(4, 2, [](int x, int y) { return Rgba { 255, x * 60, y * 200, 255 }; });
    for (int row = 0; row < 400; ++row) {
        auto* sprite = engine::Sprite::createWithTexture(line);
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(static_cast<float>(row % 97 * 7), static_cast<float>(row));
        sprite->setScaleY(row % 2 ? 1.0f : 0.5f);
        root->addChild(sprite);
    }
    std::vector<uint8_t> drawn[2];
    for (int round = 0; round < 3; ++round) {
        for (int way = 0; way < 2; ++way) {
            m_renderer.setMaxBands(way == 0 ? 1 : 4);
            draw(root, 720, 400);
            drawn[way].assign(m_target.pixels, m_target.pixels + 720 * 400 * 4);
        }
        EXPECT_EQ(drawn[0], drawn[1]) << "round " << round;
    }
    EXPECT_PRED3(near, at(719, 399), (Rgba { 20, 90, 50, 255 }), 0);
}

// Every span that blends four pixels at a time against the same scene drawn pixel by
// pixel, byte for byte: pictures at their own size, turned and scaled, tinted or not,
// with opaque, empty and translucent texels; glyphs; translucent and opaque colour
// layers; each on its own and under a triangular stencil whose edge crosses every column
// of a block, over a backdrop of many colours and alphas, in a target of an odd width
// with widths and cuts that leave 1 to 3 pixels over.
TEST_F(RasterTest, SpansFourPixelsAtATimeMatchThePixelByPixelSpans)
{
    const int w = 61, h = 29;
    // Opaque, empty and translucent columns; premultiplied.
    const auto texel = [](int x, int y) {
        const int a = x % 11 < 4 ? 255 : x % 11 < 6 ? 0 : (x * 53 + y * 31) % 256;
        return Rgba { a * (x % 9) / 9, a * (9 - x % 9) / 9, a * (y % 5) / 5, a };
    };
    auto* picture = makeTexture(23, 9, texel);
    auto* narrow = makeTexture(3, 7, texel);
    auto* backdrop = makeTexture(w, h, [](int x, int y) {
        const int a = (x * 7 + y * 13) % 256;
        return Rgba { a * x / w, a * (w - x) / w, a * y / h, a };
    });
    using Build = std::function<void(engine::Node*)>;
    const auto sprite = [](engine::Texture2D* texture, float x, float y) {
        auto* s = engine::Sprite::createWithTexture(texture);
        s->setAnchorPoint(Vec2::ZERO);
        s->setPosition(x, y);
        return s;
    };
    struct Case {
        const char* name;
        Build build;
    };
    const Case cases[] = {
        { "pictures at their own size, whole and cut by every edge",
            [&](engine::Node* root) {
                root->addChild(sprite(picture, 2, 1));
                root->addChild(sprite(picture, -5, 12));
                root->addChild(sprite(picture, 45, 4));
                root->addChild(sprite(picture, 20, 24));
                for (int i = 0; i < 6; ++i)
                    root->addChild(sprite(narrow, 27.0f + i * 5, 10.0f + i));
            } },
        { "tinted and translucent pictures",
            [&](engine::Node* root) {
                const Color3B tints[]
                    = { Color3B(155, 100, 230), Color3B(255, 255, 255), Color3B(0, 255, 9) };
                const uint8_t opacities[] = { 150, 255, 1 };
                for (int i = 0; i < 6; ++i) {
                    auto* s = sprite(i % 2 ? narrow : picture, -3.0f + i * 11, 2.0f + i * 4);
                    s->setColor(tints[i % 3]);
                    s->setOpacity(opacities[(i / 2) % 3]);
                    root->addChild(s);
                }
            } },
        { "turned, mirrored and scaled pictures",
            [&](engine::Node* root) {
                const float rotations[] = { 17, -33, 90, 0, 0, 181 };
                const float scales[] = { 1, 1.3f, 0.7f, 2.2f, 0.45f, 1 };
                for (int i = 0; i < 6; ++i) {
                    auto* s = sprite(picture, 4.0f + i * 10, 3.0f + (i % 3) * 8);
                    s->setRotation(rotations[i]);
                    s->setScale(scales[i], scales[(i + 1) % 6]);
                    s->setFlippedX(i % 2 == 1);
                    if (i >= 3)
                        s->setColor(Color3B(200, 120, 255));
                    root->addChild(s);
                }
            } },
        { "glyphs upright, turned and in colours",
            [&](engine::Node* root) {
                const Color3B colours[]
                    = { Color3B(255, 255, 255), Color3B(255, 40, 0), Color3B(10, 200, 90) };
                for (int i = 0; i < 3; ++i) {
                    auto* label = engine::Label::createWithSystemFont("Hig 8,5", "Arial", 11.0f + i * 3);
                    label->setAnchorPoint(Vec2::ZERO);
                    label->setPosition(-2.0f + i * 19, 1.0f + i * 8);
                    label->setColor(colours[i]);
                    label->setRotation(i == 1 ? 12.0f : 0.0f);
                    if (i == 2)
                        label->setOpacity(170);
                    root->addChild(label);
                }
            } },
        { "colour layers, translucent and opaque",
            [&](engine::Node* root) {
                root->addChild(engine::LayerColor::create(Color4B(200, 30, 90, 120), 37, 13));
                auto* opaque = engine::LayerColor::create(Color4B(10, 250, 60, 255), 22, 9);
                opaque->setPosition(31, 15);
                root->addChild(opaque);
                auto* faint = engine::LayerColor::create(Color4B(255, 255, 255, 3), 59, 5);
                faint->setPosition(1, 22);
                root->addChild(faint);
            } },
    };
    // Stencils: none, a triangle, and inside the triangle's clip a turned picture whose
    // every covered pixel counts (its stencil quad is itself clipped).
    const char* const stencils[] = { "", ", under a triangle", ", under a turned picture in the triangle" };
    for (const Case& c : cases) {
        for (int clipped = 0; clipped < 3; ++clipped) {
            SCOPED_TRACE(std::string(c.name) + stencils[clipped]);
            std::vector<uint8_t> drawn[2];
            for (bool blocks : { false, true }) {
                engine::raster::setBlockSpans(blocks);
                auto* root = engine::Node::create();
                root->addChild(sprite(backdrop, 0, 0));
                engine::Node* parent = root;
                if (clipped) {
                    auto* triangle = engine::DrawNode::create();
                    const Vec2 corners[] = { Vec2(-1, -1), Vec2(w + 1.0f, 2), Vec2(9, h + 1.0f) };
                    triangle->drawSolidPoly(corners, 3, engine::Color4F(1, 1, 1, 1));
                    auto* clip = engine::ClippingNode::create(triangle);
                    root->addChild(clip);
                    parent = clip;
                }
                if (clipped == 2) {
                    auto* shape = sprite(picture, 8, -6);
                    shape->setScale(2.1f, 2.9f);
                    shape->setRotation(23);
                    auto* clip = engine::ClippingNode::create(shape);
                    parent->addChild(clip);
                    parent = clip;
                }
                c.build(parent);
                draw(root, w, h, { 40, 50, 60, 200 });
                drawn[blocks].assign(m_target.pixels, m_target.pixels + w * h * 4);
            }
            engine::raster::setBlockSpans(true);
            EXPECT_EQ(drawn[1], drawn[0]);
            // The scene drew over the backdrop.
            auto* plain = engine::Node::create();
            plain->addChild(sprite(backdrop, 0, 0));
            draw(plain, w, h, { 40, 50, 60, 200 });
            EXPECT_NE(drawn[0], std::vector<uint8_t>(m_target.pixels, m_target.pixels + w * h * 4));
        }
    }
}
