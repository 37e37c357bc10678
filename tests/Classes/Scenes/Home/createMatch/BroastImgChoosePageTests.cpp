// The broadcaster picture chooser against the stand-in web server: opened from the create
// page's picture button, the picture of the player's id downloaded (only its own download
// shown) or taken from the writable folder at once, the picker, the upload with its answers
// (a 64-bit picture id among them), the listeners held only while shown, and the close
// callback once on the back key; screenshots.
#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "Scenes/Home/createMatch/BroastImgChoosePage.h"
#include "Scenes/Home/createMatch/CreateMatchPage.h"
#include "common/PlatformLinks.h"
#include "network/WebRequest.h"
#include "peers/WebStandIn.h"

#include "engine/network/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

#include <filesystem>
#include <fstream>

using namespace lobbyscene;

namespace {

std::string jpegBytes(uint8_t shade)
{
    std::vector<uint8_t> pixels(72 * 70 * 4, shade);
    std::vector<uint8_t> out;
    if (!engine::Image::encode(pixels.data(), 72, 70, engine::Image::Encoding::Jpeg, false, out))
        return {};
    return std::string(out.begin(), out.end());
}

} // namespace

class BroastImgChoosePageTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        ASSERT_TRUE(web.start());
        fixture::writeResource(resources, "client.json",
            "{\"LocalVersion\": 1, \"AppName\": \"app\", \"Apps\": [{\"Name\": \"app\", \"ResourcesPath\": "
            "\"\","
            " \"WeXinAppID\": \"wx\", \"GameID\": 3}], \"DefaultSvr\": \"main\", \"ServerAddrs\": [{\"Name\":"
            " \"main\", \"WebSvr\": \""
                + web.webSvr() + "\", \"GameID\": 7}]}");
        ConfigManager::destroyInstance();
        ConfigManager::getInstance();
        WebRequest::ShareWebRequest()->setPort(web.port());
        platformlinks::Links links;
        links.selectBroadcasterPicture = [this](int width, int height) { picks.emplace_back(width, height); };
        platformlinks::setLinks(std::move(links));
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
    }
    void TearDown() override
    {
        engine::HttpClient::destroyInstance();
        WebRequest::destroyInstance();
        platformlinks::resetLinks();
        LobbySceneTest::TearDown();
        web.stop();
    }

    // Steps frames until the web server's answers have all been handled.
    void settleWeb()
    {
        engine::HttpClient* client = engine::HttpClient::getInstance();
        for (int round = 0; round < 50 && client->getPendingCount() > 0; ++round) {
            ASSERT_TRUE(client->waitForResponses(kWait));
            kit.step();
        }
    }
    BroastImgChoosePage* openFromCreatePage()
    {
        lobby->showCreateGamePage(1, static_cast<int>(kSelfId));
        kit.stepSeconds(0.5);
        // No frame after the tap: a download's answer waits for the next one.
        if (!kit.tap("create_match_page/Button_Upload_photo"))
            return nullptr;
        return lobby->getBroastImgChoosePage();
    }
    std::string face(engine::ui::Button* button) const { return button->getNormalFile(); }

    peers::WebStandIn web;
    HomeScene* lobby = nullptr;
    std::vector<std::pair<int, int>> picks;
};

TEST(BroastImgId, TheUploadAnswersIdIsAWholeDecimalNumber)
{
    const std::vector<std::pair<std::string, long long>> cases = { { "77", 77 },
        { "8589934593", 8589934593LL }, { "9223372036854775807", 9223372036854775807LL },
        { "9223372036854775808", 0 }, { "", 0 }, { "12x", 0 }, { " 12", 0 }, { "+12", 0 }, { "abc", 0 } };
    for (const auto& [text, id] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(BroastImgChoosePage::parseImageId(text), id);
    }
}

TEST_F(BroastImgChoosePageTest, AMissingPictureIsDownloadedAndOnlyItsOwnDownloadIsShown)
{
    web.answer("clubimg/555.jpg", jpegBytes(180));
    BroastImgChoosePage* page = openFromCreatePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(page->getListenerCount(), 3u);
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(face(page->getSaveButton()), "broast/create_btn_changephoto_0.png");

    // Another picture's download leaves the page as it was.
    long long other = 556;
    std::ofstream(kit.writablePath() + "556.jpg", std::ios::binary) << jpegBytes(40);
    kit.dispatcher()->dispatchCustomEvent(events::kWriteBroastImgFileDone, &other);
    EXPECT_EQ(page->getShownFile(), "transparent.png");

    settleWeb();
    EXPECT_EQ(web.callsTo("clubimg/555.jpg").size(), 1u);
    EXPECT_EQ(page->getShownFile(), kit.writablePath() + "555.jpg");
    EXPECT_FALSE(overlayShown());
    kit.stepSeconds(0.5);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "BroadcasterPictureChooser"));

    // Shown again: the file is there, so no download and no overlay.
    ASSERT_TRUE(kit.tap("broast_img_page/Button_close"));
    kit.stepSeconds(0.5);
    EXPECT_EQ(page->getListenerCount(), 0u);
    screen.clear();
    ASSERT_TRUE(kit.tap("create_match_page/Button_Upload_photo"));
    EXPECT_EQ(page->getShownFile(), kit.writablePath() + "555.jpg");
    EXPECT_TRUE(std::find(screen.begin(), screen.end(), "overlay") == screen.end());
    EXPECT_EQ(web.callsTo("clubimg/555.jpg").size(), 1u);
}

TEST_F(BroastImgChoosePageTest, AnUploadGivesTheNewIdToThePlayerAndTheCreatePageAcceptsThem)
{
    UserData::getInstance()->setBroastImgId(0);
    BroastImgChoosePage* page = openFromCreatePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getShownFile(), "transparent.png");
    EXPECT_EQ(face(page->getSaveButton()), "broast/create_btn_upphoto_0.png");
    kit.stepSeconds(0.5);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "BroadcasterPictureChooserEmpty"));

    ASSERT_TRUE(kit.tap("broast_img_page/Button_save"));
    EXPECT_EQ(picks, (std::vector<std::pair<int, int>> { { 720, 700 } }));

    // A refused upload keeps the old picture.
    const std::string picked = kit.writablePath() + "picked.jpg";
    std::ofstream(picked, std::ios::binary) << jpegBytes(90);
    web.answer("UploadClubImg.aspx", R"({"code":3})");
    std::string path = picked;
    kit.dispatcher()->dispatchCustomEvent(events::kSelectBorastLogoSuccess, &path);
    EXPECT_TRUE(overlayShown());
    settleWeb();
    ASSERT_EQ(web.callsTo("UploadClubImg.aspx").size(), 1u);
    EXPECT_NE(
        web.callsTo("UploadClubImg.aspx")[0].body.find("Content-Type: image/jpeg\r\n"), std::string::npos);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(UserData::getInstance()->getBroastImgId(), 0);

    // A 64-bit id from the answer; the new picture is downloaded.
    const long long id = 0x200000001LL;
    web.answer("UploadClubImg.aspx", R"({"code":0,"imgId":")" + std::to_string(id) + "\"}");
    web.answer("clubimg/" + std::to_string(id) + ".jpg", jpegBytes(120));
    kit.dispatcher()->dispatchCustomEvent(events::kSelectBorastLogoSuccess, &path);
    settleWeb();
    EXPECT_EQ(UserData::getInstance()->getBroastImgId(), id);
    EXPECT_EQ(page->getPhotoId(), id);
    EXPECT_EQ(face(page->getSaveButton()), "broast/create_btn_changephoto_0.png");
    settleWeb();
    EXPECT_EQ(page->getShownFile(), kit.writablePath() + std::to_string(id) + ".jpg");

    // An answer that is not JSON: the system box.
    std::string broken = "not json";
    kit.dispatcher()->dispatchCustomEvent(events::kUpdateBroastImg, &broken);
    EXPECT_EQ(screen.back(), "system box UserManage::LoadUsers parse json error!");

    // The back key: the close callback (the create page's face) once, then the slide out.
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(
        lobby->getCreateMatchPage()->getPictureButton()->getNormalFile(), "broast/create_btn_photo2.png");
    // Hidden, the page handles no answer.
    web.answer("UploadClubImg.aspx", R"({"code":0,"imgId":"9"})");
    kit.dispatcher()->dispatchCustomEvent(events::kSelectBorastLogoSuccess, &path);
    settleWeb();
    EXPECT_EQ(web.callsTo("UploadClubImg.aspx").size(), 2u);
    EXPECT_EQ(UserData::getInstance()->getBroastImgId(), id);
}
