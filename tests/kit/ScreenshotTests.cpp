#include "kit/Screenshot.h"

#include "engine/base/Console.h"
#include "engine/render/Image.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::Color4B;
using engine::testkit::screenshot;
using engine::testkit::screenshotFolder;
using engine::testkit::TestKit;

namespace {

// The pixel at design point (x, y) of a decoded 720 x 1280 screenshot (rows from the top).
Color4B pixelAt(engine::Image& image, int x, int y)
{
    const uint8_t* p = image.getData() + (static_cast<size_t>(1279 - y) * 720 + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        std::filesystem::remove(screenshotFolder() + "KitScreenshotScene.png");
    }
    TestKit kit;
};

} // namespace

TEST_F(ScreenshotTest, WritesTheSceneAsADesignSizedPngInTheBuildFolder)
{
    auto* red = engine::LayerColor::create(Color4B(255, 0, 0, 255), 100, 50);
    red->setPosition(20, 30);
    kit.scene()->addChild(red);

    ::testing::AssertionResult result = screenshot(kit, "KitScreenshotScene");
    ASSERT_TRUE(result);
    const std::string path = screenshotFolder() + "KitScreenshotScene.png";
    EXPECT_EQ(std::string(result.message()), path);
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    ASSERT_EQ(image.getWidth(), 720);
    ASSERT_EQ(image.getHeight(), 1280);
    EXPECT_EQ(pixelAt(image, 20, 30), Color4B(255, 0, 0, 255)); // design y upwards
    EXPECT_EQ(pixelAt(image, 119, 79), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(image, 120, 30), Color4B(0, 0, 0, 255));
    EXPECT_EQ(pixelAt(image, 20, 80), Color4B(0, 0, 0, 255));
}

TEST_F(ScreenshotTest, ANodeIsDrawnWhereItsAncestorsPlaceIt)
{
    auto* holder = engine::Node::create();
    holder->setPosition(300, 600);
    kit.scene()->addChild(holder);
    auto* green = engine::LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    holder->addChild(green);
    kit.scene()->addChild(engine::LayerColor::create(Color4B(0, 0, 255, 255), 720, 1280), -1);

    ASSERT_TRUE(screenshot(kit, green, "KitScreenshotNode"));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(screenshotFolder() + "KitScreenshotNode.png"));
    EXPECT_EQ(pixelAt(image, 305, 605), Color4B(0, 255, 0, 255));
    EXPECT_EQ(pixelAt(image, 5, 5), Color4B(0, 0, 0, 255)) << "only the node is drawn";
}

TEST_F(ScreenshotTest, FailsOnABlankFrameARenderErrorAndABadName)
{
    struct Case {
        const char* what;
        const char* name;
        bool drawSomething;
        bool logWhileDrawing;
        const char* failure;
    };
    const Case cases[] = {
        { "nothing drawn", "KitScreenshotBlank", false, false, "blank frame" },
        { "one flat colour everywhere", "KitScreenshotFlat", true, false, "blank frame" },
        { "a console line while drawing", "KitScreenshotError", true, true, "the renderer reported" },
        { "a path for a name", "../outside", true, false, "not a plain file name" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.runScene(engine::Scene::create());
        if (c.drawSomething) {
            const bool flat = std::string(c.name) == "KitScreenshotFlat";
            kit.scene()->addChild(
                engine::LayerColor::create(Color4B(9, 9, 9, 255), flat ? 720 : 50, flat ? 1280 : 50));
        }
        if (c.logWhileDrawing) {
            // A node whose drawing complains, as a missing program or font would.
            struct Complaining : engine::Node {
                void draw(engine::Renderer&, const engine::AffineTransform&, uint32_t) override
                {
                    engine::log("cannot draw this");
                }
            };
            auto* node = new Complaining();
            node->autorelease();
            kit.scene()->addChild(node);
        }
        ::testing::AssertionResult result = screenshot(kit, c.name);
        EXPECT_FALSE(result);
        EXPECT_NE(std::string(result.message()).find(c.failure), std::string::npos) << result.message();
        EXPECT_FALSE(std::filesystem::exists(screenshotFolder() + c.name + ".png"));
    }
}
