// The table's share card over the felt: the four targets touched, the card of the joined
// match drawn off screen and saved with its thumbnail in the writable folder (decoded and
// measured here), the platform's share calls recorded, the Facebook refusals' box, and the
// ways it closes.
#include "PanelsFixture.h"

#include "Scenes/Game/overlays/GameShareLayer.h"
#include "Scenes/Home/model/MatchInfo.h"
#include "base/KeyboardDispatcher.h"
#include "base/TextFormat.h"
#include "common/PlatformLinks.h"
#include "kit/Screenshot.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

#include <cstdlib>

using namespace tabletest;

namespace {

// One recorded call to the platform. The Facebook call takes no thumbnail, so that field stays
// empty for it.
struct ShareCall {
    std::string what; // "wx" or "fb"
    int scene;
    std::string picture;
    std::string thumbnail;
};

// The platform's share functions and the screen's links are replaced by recorders, so a touch on a
// target ends in shares or shownBoxes instead of leaving the program. Tests touch a button, step
// until the share has arrived and then look at the record and the saved pictures.
class ShareTest : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        platformlinks::Links links;
        links.shareImageToWeChat = [this](int scene, const std::string& picture, const std::string& thumb) {
            shares.push_back({ "wx", scene, picture, thumb });
        };
        links.sharePhotoToFacebook = [this](int scene, const std::string& picture) {
            shares.push_back({ "fb", scene, picture, {} });
            // Read at the time of the call, so a test can change the answer between two presses on
            // the same layer.
            return facebookAnswer;
        };
        platformlinks::setLinks(std::move(links));
        ui::Links screen;
        screen.switchScene = [this](int id) { switches.push_back(id); };
        screen.showBox = [this](const ui::Box& box) { shownBoxes.push_back(box); };
        ui::setLinks(std::move(screen));
    }

    void TearDown() override
    {
        // The recorders hold this fixture's address, so the links must be reset before it is
        // destroyed.
        platformlinks::resetLinks();
        PanelsTest::TearDown();
    }

    GameShareLayer* openLayer()
    {
        addFelt();
        GameShareLayer* layer = GameShareLayer::create();
        EXPECT_NE(layer, nullptr);
        if (!layer)
            return nullptr;
        // The name is the root of the paths used to find the buttons,
        // "share/UIGameShare/BACKGROUND/...".
        layer->setName("share");
        layer->setLocalZOrder(256);
        kit.scene()->addChild(layer);
        layer->show();
        kit.step();
        return layer;
    }

    static Snapshot timedMatch()
    {
        Snapshot s = tableWith(true);
        s.match.mode = MatchInfo::kTimedMode;
        s.match.length = 90;
        s.match.inviteCode = 424242;
        s.smallBlind = 25;
        s.bigBlind = 50;
        return s;
    }

    static std::string writable(const char* file)
    {
        return engine::FileUtils::getInstance()->getWritablePath() + file;
    }

    std::vector<ShareCall> shares;
    std::vector<ui::Box> shownBoxes;
    bool facebookAnswer = true;
};

// Compares the first three bytes of a pixel, each with its own tolerance. Exact equality would
// fail, because the card is read back from a JPEG, which alters colours slightly.
bool near(const uint8_t* pixel, int r, int g, int b, int slack)
{
    return std::abs(pixel[0] - r) <= slack && std::abs(pixel[1] - g) <= slack
        && std::abs(pixel[2] - b) <= slack;
}

} // namespace

TEST_F(ShareTest, TheLengthLine)
{
    struct Case {
        const char* what;
        int mode;
        int length;
        std::string text;
    };
    const std::string hands = TextTable::getInstance()->getTextByID("GAME_SHARE_HANDS_FORMAT");
    // The expected texts below are built from this same format; if the lookup gave back just the
    // id, both sides could agree without any real text.
    ASSERT_NE(hands, "GAME_SHARE_HANDS_FORMAT");
    // In the timed mode the length is in minutes, divided by 60 and shown with one decimal: 90
    // gives 1.5, and 45 gives 0.75, shown as 0.8. In the other modes the number is put into the
    // hands format undivided.
    const Case cases[] = {
        { "90 minutes", MatchInfo::kTimedMode, 90, "1.5h" },
        { "120 minutes", MatchInfo::kTimedMode, 120, "2.0h" },
        { "45 minutes", MatchInfo::kTimedMode, 45, "0.8h" },
        { "no length", MatchInfo::kTimedMode, 0, "0.0h" },
        { "30 hands: the hands, not 0.5h", 2, 30, formatText(hands, 30) },
        { "any other limit kind counts hands", 0, 200, formatText(hands, 200) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchInfo match;
        match.mode = c.mode;
        match.length = c.length;
        EXPECT_EQ(GameShareLayer::lengthText(match), c.text);
    }
    MatchInfo thirtyHands;
    thirtyHands.mode = 2;
    thirtyHands.length = 30;
    // Checks the number itself, since a format that dropped it would pass the comparison above.
    EXPECT_NE(GameShareLayer::lengthText(thirtyHands).find("30"), std::string::npos);
}

TEST_F(ShareTest, TheCardAndItsThumbnailAreSavedAndShared)
{
    joinTable(timedMatch());
    GameShareLayer* layer = openLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(kit.tap("share/UIGameShare/BACKGROUND/BUTTON_WX"));
    // The share follows some frames after the touch, once the card is drawn and saved, so the test
    // steps until it is recorded.
    ASSERT_TRUE(stepUntil([&] { return !shares.empty(); }));
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].what, "wx");
    EXPECT_EQ(shares[0].scene, 0);
    EXPECT_EQ(shares[0].picture, writable("match_share_code.jpg"));
    EXPECT_EQ(shares[0].thumbnail, writable("match_code_small.jpg"));
    EXPECT_TRUE(engine::testkit::TestKit::isShown(layer));

    engine::Image background;
    ASSERT_TRUE(background.initWithImageFile("bg_share.png"));
    engine::Image card;
    ASSERT_TRUE(card.initWithImageFile(shares[0].picture));
    // The expected sizes are taken from the background picture, so a new picture of another size
    // needs no change here.
    EXPECT_EQ(card.getWidth(), background.getWidth());
    EXPECT_EQ(card.getHeight(), background.getHeight());
    EXPECT_FALSE(card.hasAlpha());
    engine::Image thumb;
    ASSERT_TRUE(thumb.initWithImageFile(shares[0].thumbnail));
    // The product is cut to a whole number, not rounded: a width of 725 would give 217, not 218.
    EXPECT_EQ(thumb.getWidth(), static_cast<int>(background.getWidth() * 0.3f));
    EXPECT_EQ(thumb.getHeight(), static_cast<int>(background.getHeight() * 0.3f));

    // Rows from the top; y counted from the card's bottom.
    auto pixel = [](engine::Image& image, int x, int y) {
        // The picture's rows are stored from the top while y counts from the bottom, so y = 40 in
        // a picture 1000 high is row 959. A pixel takes four bytes.
        return image.getData() + (static_cast<size_t>(image.getHeight() - 1 - y) * image.getWidth() + x) * 4;
    };
    // Away from the labels the card is its background picture.
    const uint8_t* plain = pixel(background, 40, 40);
    EXPECT_TRUE(near(pixel(card, 40, 40), plain[0], plain[1], plain[2], 16));
    // The invitation code in cream across the middle at 498.
    int cream = 0;
    // The exact place of the strokes depends on the font, so the test counts cream pixels in a
    // window of 320 by 60 around the code and asks for more than 50 of them.
    for (int x = 200; x < 520; ++x)
        for (int y = 470; y < 530; ++y)
            cream += near(pixel(card, x, y), 255, 249, 227, 30) ? 1 : 0;
    EXPECT_GT(cream, 50);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GameShareLayer"));
}

TEST_F(ShareTest, EachTargetGoesToItsShare)
{
    joinTable(timedMatch());
    GameShareLayer* layer = openLayer();
    ASSERT_NE(layer, nullptr);
    // The scene is the number passed to the platform and is used by both services, 0 and 1 for
    // each; the target is the layer's own number, 0 to 3, and tells all four buttons apart.
    struct Case {
        const char* button;
        bool facebookAnswer;
        const char* what;
        int scene;
        int target;
        const char* boxText; // null: no box
    };
    const Case cases[] = {
        { "BUTTON_WX", true, "wx", 0, 0, nullptr },
        { "BUTTON_TL", true, "wx", 1, 1, nullptr },
        { "BUTTON_FB", true, "fb", 0, 2, nullptr },
        { "BUTTON_MES", true, "fb", 1, 3, nullptr },
        { "BUTTON_FB", false, "fb", 0, 2, "FRIENDADD_NO_FACEBOOK" },
        { "BUTTON_MES", false, "fb", 1, 3, "FRIENDADD_NO_MESSAGER" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.facebookAnswer ? "" : ", refused"));
        // The layer stays open for all cases. A record left from the previous one would end the
        // wait below at once and be taken for this press.
        shares.clear();
        shownBoxes.clear();
        facebookAnswer = c.facebookAnswer;
        ASSERT_TRUE(kit.tap(std::string("share/UIGameShare/BACKGROUND/") + c.button));
        EXPECT_EQ(layer->getShareTarget(), c.target);
        ASSERT_TRUE(stepUntil([&] { return !shares.empty(); }));
        // A second share or an unexpected box gets a few frames to appear before they are counted.
        kit.step(3);
        ASSERT_EQ(shares.size(), 1u);
        EXPECT_EQ(shares[0].what, c.what);
        EXPECT_EQ(shares[0].scene, c.scene);
        EXPECT_EQ(shares[0].picture, writable("match_share_code.jpg"));
        if (!c.boxText) {
            EXPECT_TRUE(shownBoxes.empty());
            continue;
        }
        ASSERT_EQ(shownBoxes.size(), 1u);
        EXPECT_EQ(shownBoxes[0].text, texts(c.boxText));
        EXPECT_EQ(shownBoxes[0].firstButton, texts("FRIENDADD_SURE"));
        EXPECT_TRUE(shownBoxes[0].secondButton.empty());
    }
}

TEST_F(ShareTest, ASecondPressBeforeTheFirstShareSendsBothToTheLastTarget)
{
    joinTable(timedMatch());
    GameShareLayer* layer = openLayer();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(kit.tap("share/UIGameShare/BACKGROUND/BUTTON_WX"));
    ASSERT_TRUE(kit.tap("share/UIGameShare/BACKGROUND/BUTTON_TL"));
    ASSERT_TRUE(stepUntil([&] { return shares.size() >= 2; }));
    kit.step(5);
    // Both presses lead to a share, but the layer keeps a single target and reads it when the
    // share is made. The second press has replaced target 0 by 1 by then, so both calls carry
    // scene 1.
    ASSERT_EQ(shares.size(), 2u);
    for (const ShareCall& call : shares) {
        EXPECT_EQ(call.what, "wx");
        EXPECT_EQ(call.scene, 1);
    }
}

TEST_F(ShareTest, ClosesOnATouchEndingOutsideThePanelAndOnTheBackKey)
{
    joinTable(timedMatch());
    GameShareLayer* layer = openLayer();
    ASSERT_NE(layer, nullptr);
    const engine::Vec2 onPanel(360, 20);
    const engine::Vec2 above(360, 900);

    kit.tap(onPanel);
    kit.step();
    EXPECT_TRUE(engine::testkit::TestKit::isShown(layer));

    // Only the end point counts: begun on the panel, ended above it.
    kit.touchBegan(onPanel);
    kit.touchMoved(above);
    kit.touchEnded(above);
    kit.step();
    EXPECT_FALSE(layer->isVisible());

    layer->show();
    // The reverse of the touch before: begun above the panel and ended on it, so the layer stays
    // open.
    kit.touchBegan(above);
    kit.touchEnded(onPanel);
    kit.step();
    EXPECT_TRUE(layer->isVisible());

    kit.pressBack();
    kit.step();
    EXPECT_FALSE(layer->isVisible());
    // Shown twice, one back key hides it and the next one is no longer its own.
    layer->show();
    // The second show must not register the layer for the back key again, or one registration
    // would be left after the single press below.
    layer->show();
    kit.pressBack();
    kit.step();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(layer));
    // None of these ways of closing, nor the touch on the panel, may start a share.
    EXPECT_TRUE(shares.empty());
}
