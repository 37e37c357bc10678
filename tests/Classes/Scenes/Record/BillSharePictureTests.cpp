// The bill page's share picture: the menu from the option button, the refusal without
// WeChat, and a share that reads the page strip by strip through the frame renderer into
// "BILL_SHARE.png" in the writable folder, decoded back here (size, strips and the pixels of
// the first player row), its thumbnail cut from the new picture on a second, shorter share,
// and both handed to WeChat; a second capture while one runs is refused.
#include "SettleFixture.h"

#include "Scenes/Record/BillSharePicture.h"
#include "Scenes/Record/RecordDetailPage.h"
#include "common/PlatformLinks.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <vector>

using namespace settletest;

namespace {

tagMatchBillInfo billOf(int players)
{
    tagMatchBillInfo bill;
    bill.billId = 9001;
    bill.matchKind = 1;
    std::strcpy(bill.creatorName, "Host");
    bill.spareId = 4242; // not the signed-in player: the list is 630 high
    bill.durationMinutes = 60;
    bill.smallBlind = 5;
    bill.bigBlind = 10;
    for (int i = 0; i < players; ++i) {
        tagMatchPlayerBillInfo p;
        p.playerId = 5000u + static_cast<unsigned int>(i);
        std::snprintf(p.nickName, sizeof p.nickName, "P%d", i);
        p.bringIn = 1000;
        p.winChips = 100 * (players - i);
        bill.playerBills.push_back(p);
    }
    return bill;
}

struct Shared {
    int scene;
    std::string picture;
    std::string thumbnail;
};

} // namespace

class BillSharePictureTest : public SettleTest {
protected:
    void SetUp() override
    {
        SettleTest::SetUp();
        engine::FrameRenderer::getInstance()->install();
        platformlinks::Links links;
        links.isWeChatInstalled = [this] { return weChat; };
        links.shareImageToWeChat
            = [this](int scene, const std::string& picture, const std::string& thumbnail) {
                  shared.push_back({ scene, picture, thumbnail });
              };
        platformlinks::setLinks(std::move(links));
        bill = RecordDetailPage::create();
        ASSERT_NE(bill, nullptr);
        bill->setName("bill_page");
        lobby->addChild(bill, HomeScene::kZSubPage);
        bill->show();
        kit.stepSeconds(0.5f);
        share = bill->getSharePicture();
        ASSERT_NE(share, nullptr);
    }
    void TearDown() override
    {
        platformlinks::resetLinks();
        engine::FrameRenderer::getInstance()->reset();
        SettleTest::TearDown();
    }

    // Through the option button, shown for the test (the page keeps it hidden).
    void openMenu()
    {
        auto* option = getUINode<engine::ui::Button>(bill, "btn_option");
        ASSERT_NE(option, nullptr);
        EXPECT_FALSE(option->isVisible());
        option->setVisible(true);
        kit.step();
        ASSERT_TRUE(kit.tap("bill_page/titlebar/btn_option"));
        kit.step();
        ASSERT_TRUE(share->isVisible());
        option->setVisible(false);
    }

    // The RGBA of a frame pixel, rows from the top.
    static std::array<uint8_t, 4> framePixel(int x, int row)
    {
        const engine::FrameRenderer* frame = engine::FrameRenderer::getInstance();
        const uint8_t* p = frame->getPixels() + (static_cast<size_t>(row) * frame->getWidth() + x) * 4;
        return { p[0], p[1], p[2], p[3] };
    }
    static std::array<uint8_t, 4> imagePixel(engine::Image& image, int x, int row)
    {
        const uint8_t* p = image.getData() + (static_cast<size_t>(row) * image.getWidth() + x) * 4;
        return { p[0], p[1], p[2], 255 };
    }

    RecordDetailPage* bill = nullptr;
    BillSharePicture* share = nullptr;
    bool weChat = true;
    std::vector<Shared> shared;
};

TEST_F(BillSharePictureTest, WithoutWeChatTheMenuStaysAndNothingIsCaptured)
{
    bill->setBillInfo(billOf(3));
    openMenu();
    weChat = false;
    ASSERT_TRUE(kit.tap("bill_page/bill_share_menu/share_panel/share_friend"));
    kit.step();
    EXPECT_TRUE(share->isVisible());
    EXPECT_FALSE(share->isCapturing());
    ASSERT_FALSE(screen.empty());
    EXPECT_EQ(screen.back(), "system box " + uiText("bill_detial_page_weichat_not_installed"));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "BillShareMenu"));
    ASSERT_TRUE(kit.tap("bill_page/bill_share_menu/share_cancel"));
    EXPECT_FALSE(share->isVisible());
}

TEST_F(BillSharePictureTest, AShareWritesThePagesStripsAndAThumbnailCutFromTheNewPicture)
{
    bill->setBillInfo(billOf(10));
    kit.step();
    const engine::FrameRenderer* frame = engine::FrameRenderer::getInstance();
    ASSERT_EQ(frame->getWidth(), 360); // the kit's window: a half of the design size
    // The first player row's middle, as the frame shows it before the share.
    engine::extension::TableViewCell* first = cellsTopDown(bill->getList()).front();
    const engine::Vec2 middle = first->convertToWorldSpace(engine::Vec2(360, 72));
    const int x = static_cast<int>(middle.x / 2);
    const int row = static_cast<int>((1280 - middle.y) / 2);
    const std::array<uint8_t, 4> before = framePixel(x, row);
    // And the header under the title bar (design 1180 down to 980: frame rows 50 to 149).
    std::vector<std::array<uint8_t, 4>> header;
    for (int r = 50; r < 150; ++r) {
        for (int c = 0; c < 360; ++c)
            header.push_back(framePixel(c, r));
    }

    openMenu();
    ASSERT_TRUE(kit.tap("bill_page/bill_share_menu/share_panel/share_moments"));
    EXPECT_FALSE(share->isVisible());
    EXPECT_TRUE(share->isCapturing());
    EXPECT_FALSE(bill->getList()->isTouchEnabled());
    // Ten rows of 145 in a view of 630: three strips, the page below its title bar (1180) and
    // two views high in design units.
    EXPECT_EQ(share->getStrips(), 3);
    EXPECT_EQ(share->getImageWidth(), 360);
    EXPECT_EQ(share->getImageHeight(), 590 + 2 * 315);
    ASSERT_TRUE(stepUntil([&] { return !shared.empty(); }));
    EXPECT_FALSE(share->isCapturing());
    EXPECT_TRUE(bill->getList()->isTouchEnabled());
    const std::string folder = kit.writablePath();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].scene, 1);
    EXPECT_EQ(shared[0].picture, folder + "BILL_SHARE.png");
    EXPECT_EQ(shared[0].thumbnail, folder + "BILL_SHARE_THUMB.png");

    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(shared[0].picture));
    EXPECT_EQ(picture.getWidth(), 360);
    EXPECT_EQ(picture.getHeight(), 1220);
    // The picture's top is the design height 1180, the title bar's lower edge: a frame row r
    // is its row r - 50, the header's included.
    EXPECT_NE(before, (std::array<uint8_t, 4> { 0, 0, 0, 255 })) << "a row, not the cleared frame";
    EXPECT_EQ(imagePixel(picture, x, row - 50), before);
    ASSERT_NE(std::count(header.begin(), header.end(), header.front()), static_cast<long>(header.size()))
        << "the header drawn, not a bare ground";
    std::vector<std::array<uint8_t, 4>> shown;
    for (int r = 0; r < 100; ++r) {
        for (int c = 0; c < 360; ++c)
            shown.push_back(imagePixel(picture, c, r));
    }
    EXPECT_TRUE(shown == header) << "the picture starts with the bill's header";
    // Kept beside the screenshots, to be looked at.
    std::error_code ignored;
    std::filesystem::copy_file(shared[0].picture,
        engine::testkit::screenshotFolder() + "BillSharePicture.png",
        std::filesystem::copy_options::overwrite_existing, ignored);
    engine::Image thumb;
    ASSERT_TRUE(thumb.initWithImageFile(shared[0].thumbnail));
    EXPECT_EQ(thumb.getWidth(), 72);
    EXPECT_EQ(thumb.getHeight(), 200); // the top 1000 rows at a fifth

    // A shorter list: one strip, and the thumbnail is cut from the new picture.
    bill->setBillInfo(billOf(3));
    kit.step();
    openMenu();
    ASSERT_TRUE(kit.tap("bill_page/bill_share_menu/share_panel/share_friend"));
    EXPECT_EQ(share->getStrips(), 1);
    ASSERT_TRUE(stepUntil([&] { return shared.size() == 2; }));
    EXPECT_EQ(shared[1].scene, 0);
    ASSERT_TRUE(picture.initWithImageFile(shared[1].picture));
    EXPECT_EQ(picture.getHeight(), 590);
    ASSERT_TRUE(thumb.initWithImageFile(shared[1].thumbnail));
    EXPECT_EQ(thumb.getHeight(), 118);
}

TEST_F(BillSharePictureTest, ASecondCaptureWhileOneRunsIsRefused)
{
    bill->setBillInfo(billOf(10));
    std::vector<std::string> done;
    share->captureScreen(
        [&](bool ok, const std::string& path) { done.push_back((ok ? "ok " : "failed ") + path); },
        "first.png");
    share->captureScreen(
        [&](bool ok, const std::string& path) { done.push_back((ok ? "ok " : "failed ") + path); },
        "second.png");
    ASSERT_TRUE(stepUntil([&] { return !done.empty(); }));
    kit.stepSeconds(0.2f);
    EXPECT_EQ(done, std::vector<std::string>({ "ok " + kit.writablePath() + "first.png" }));
}
