// The avatar and match-picture cache: fetching on a miss, storing, announcing, the
// round cut and the placeholder swap.
#include "WebFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace webtest {
namespace {

// A real PNG of the given size, as the web server would send a picture.
std::string pictureBytes(int width, int height)
{
    // Every byte is 200 and the size is width * height * 4, so 40 by 30 gives 4800 bytes. The cast
    // comes first so that the whole product is computed in size_t. Tests call this again to get
    // the expected file content, which relies on equal sizes encoding to equal bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 200);
    std::vector<uint8_t> png;
    EXPECT_TRUE(engine::Image::encode(rgba.data(), width, height, engine::Image::Encoding::Png, true, png));
    return std::string(png.begin(), png.end());
}

class HeadManageTest : public WebTest {
protected:
    void SetUp() override
    {
        WebTest::SetUp();
        webRequest()->setPort(web.port());
        // recordId collects the number an event carries in receivedIds, in order of arrival, while
        // record fills received. HttpNetworkError is recorded so that a test can show it was not
        // raised.
        recordId("E_ID_AVARTAR_DONE");
        recordId("E_ID_MATCHIMG_DONE");
        record("HttpNetworkError");
    }
    HeadManage* cache() { return HeadManage::ShareManage(); }
};

TEST_F(HeadManageTest, MissingPictureIsFetchedStoredAndAnnounced)
{
    // 40 by 30 differs from the 120 of the default picture, so the width alone tells which of the
    // two a sprite shows.
    web.answer("headimg/5.jpg", pictureBytes(40, 30));
    engine::Sprite* first = cache()->GetHeadSprite(5, false, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getContentSize().width, 120); // the default picture meanwhile
    settle();

    EXPECT_EQ(web.pages(), (std::vector<std::string> { "headimg/5.jpg" }));
    EXPECT_EQ(web.calls()[0].method, "GET");
    EXPECT_EQ(readFile(cache()->getAvartarSavePath() + "5.jpg"), pictureBytes(40, 30));
    EXPECT_EQ(receivedIds["E_ID_AVARTAR_DONE"], (std::vector<long long> { 5 }));

    engine::Sprite* again = cache()->GetHeadSprite(5, false, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getContentSize().width, 40);
    EXPECT_EQ(again->getContentSize().height, 30);
    // A hit must not queue a request. The pending count shows this at once, while the call count
    // alone would miss a request that has not reached the server yet.
    EXPECT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 0u);
    EXPECT_EQ(web.calls().size(), 1u);
}

TEST_F(HeadManageTest, RequestsAreNotMergedAndClubsShareTheFolder)
{
    web.answer("clubimg/8.jpg", pictureBytes(10, 10));
    cache()->GetHeadSprite(8, true, false);
    cache()->GetHeadSprite(8, true, false);
    settle();
    // Both calls miss because neither download has finished when the second is made. Each sends
    // its own request and each answer is announced, hence two 8s below.
    EXPECT_EQ(web.callsTo("clubimg/8.jpg").size(), 2u);
    EXPECT_EQ(receivedIds["E_ID_AVARTAR_DONE"], (std::vector<long long> { 8, 8 }));

    // The player with the same number finds the club's file: one name in one folder.
    engine::Sprite* player = cache()->GetHeadSprite(8, false, false);
    EXPECT_EQ(player->getContentSize().width, 10);
    EXPECT_EQ(web.calls().size(), 2u);
}

TEST_F(HeadManageTest, FailedOrBadDownloadsLeaveTheDefault)
{
    web.answer("headimg/6.jpg", "not found", 404);
    web.answer("headimg/7.jpg", "this is no picture");
    cache()->GetHeadSprite(6, false, false);
    cache()->GetHeadSprite(7, false, false);
    settle();
    // The 404 came with a body, yet that body must not be stored as a picture. The failed status
    // does not raise HttpNetworkError either.
    EXPECT_FALSE(std::filesystem::exists(cache()->getAvartarSavePath() + "6.jpg"));
    EXPECT_TRUE(received["HttpNetworkError"].empty());
    // The stored file that is no picture reads as missing: the default again, a new download.
    engine::Sprite* sprite = cache()->GetHeadSprite(7, false, false);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize().width, 120);
    settle();
    EXPECT_EQ(web.callsTo("headimg/7.jpg").size(), 2u);
}

TEST_F(HeadManageTest, PictureNamesThatLeaveTheFolderAreRefused)
{
    // What follows the last slash is in turn a parent folder, a name with backslashes that climbs
    // out on Windows, and nothing at all.
    const char* addresses[] = { "http://h/..", "http://h/a\\..\\x.jpg", "http://h/" };
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        // The download callbacks are called directly, so the refusal is tested without a request.
        // The id 1 and the one-byte body would otherwise be enough to store and announce
        // something.
        cache()->headImageBack(address, 1, { 'x' });
        cache()->MatchImageBack(address, 1, { 'x' });
    }
    EXPECT_TRUE(receivedIds["E_ID_AVARTAR_DONE"].empty());
    EXPECT_TRUE(receivedIds["E_ID_MATCHIMG_DONE"].empty());
    EXPECT_TRUE(std::filesystem::is_empty(cache()->getAvartarSavePath()));
    EXPECT_TRUE(std::filesystem::is_empty(cache()->getMatchImageSavePath()));
}

TEST_F(HeadManageTest, MatchPictureIsNamedByItsAddress)
{
    // The body is plain text, not an image: a match picture is stored byte for byte and announced
    // without having to decode.
    web.answer("clubimg/123.jpg", "match-picture");
    webRequest()->RequestMatchImage(123);
    settle();
    EXPECT_EQ(readFile(writable("matchimg/123.jpg")), "match-picture");
    EXPECT_EQ(receivedIds["E_ID_MATCHIMG_DONE"], (std::vector<long long> { 123 }));

    // The id argument is not used: the number comes from the file name.
    cache()->MatchImageBack("http://h/clubimg/77.jpg", 5, { 'y' });
    EXPECT_EQ(receivedIds["E_ID_MATCHIMG_DONE"].back(), 77);
}

TEST_F(HeadManageTest, RoundCutStretchesToTheMask)
{
    writeFile(writable("wide.png"), pictureBytes(300, 200));
    engine::Sprite* wide = engine::Sprite::create(writable("wide.png"));
    ASSERT_NE(wide, nullptr);
    // create hands back an autoreleased sprite. The extra reference keeps it alive while its
    // scale, flip and blend are read after the cut, and release below gives it back.
    wide->retain();
    engine::Sprite* round = cache()->makeImageRound(wide);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->getContentSize().width, 120);
    EXPECT_EQ(round->getContentSize().height, 120);
    // The two axes are scaled separately, 120 / 300 = 0.4 and 120 / 200 = 0.6, so the picture is
    // distorted to fill the square rather than cropped.
    EXPECT_FLOAT_EQ(wide->getScaleX(), 120.0f / 300);
    EXPECT_FLOAT_EQ(wide->getScaleY(), 120.0f / 200);
    EXPECT_TRUE(wide->isFlippedY());
    // With these factors the result is the picture's colour times the alpha already drawn, plus
    // nothing. The picture therefore shows where the mask is opaque and vanishes where it is
    // transparent.
    EXPECT_EQ(wide->getBlendFunc(), (engine::BlendFunc { engine::gl::DST_ALPHA, engine::gl::ZERO }));
    wide->release();
}

TEST_F(HeadManageTest, UserHeadTakesThePlaceholdersPlace)
{
    engine::Sprite* placeholder = engine::Sprite::create("avatar_default_club.png");
    ASSERT_NE(placeholder, nullptr);
    // Scale, tag, position and z-order all differ from a new sprite's defaults, so the checks
    // below can tell a copied value from an untouched one.
    placeholder->setScale(100.0f / 120);
    placeholder->setTag(31);
    placeholder->setPosition(engine::Vec2(50, 60));
    kit.scene()->addChild(placeholder, 4);

    web.answer("headimg/9.jpg", pictureBytes(20, 20));
    engine::Sprite* head = cache()->GetUserHead("9.jpg", 9, false, placeholder);
    ASSERT_NE(head, nullptr);
    // This and the checks up to the position run before settle, so the swap has to happen inside
    // GetUserHead and not when the download arrives.
    EXPECT_FLOAT_EQ(head->getScaleX(), 100.0f / 120);
    EXPECT_EQ(head->getParent(), kit.scene());
    EXPECT_EQ(placeholder->getParent(), nullptr);
    EXPECT_EQ(head->getTag(), 31);
    EXPECT_EQ(head->getLocalZOrder(), 4);
    EXPECT_EQ(head->getPosition(), engine::Vec2(50, 60));
    settle();
    EXPECT_EQ(receivedIds["E_ID_AVARTAR_DONE"], (std::vector<long long> { 9 }));
}

TEST_F(HeadManageTest, PhotoRenamesAnnounceTheChange)
{
    record("HeadHaveUpdate");
    writeFile(cache()->GetTakePhotoPath(), "photo");
    cache()->ChangePhotoSuccess("88.jpg");
    EXPECT_EQ(readFile(writable("88.jpg")), "photo");
    EXPECT_FALSE(std::filesystem::exists(cache()->GetTakePhotoPath()));
    // A failed rename is announced all the same.
    cache()->ChangePhotoName(writable("x.jpg"), cache()->GetUserClubPath());
    // One event comes from ChangePhotoSuccess and one from ChangePhotoName, whose source x.jpg was
    // not written by this test.
    EXPECT_EQ(received["HeadHaveUpdate"].size(), 2u);
}

} // namespace
} // namespace webtest
