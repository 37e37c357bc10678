// What the models put on the screen, watched through the ui links instead of the widgets:
// the overlay around a request, the boxes of failed replies with their button actions, the
// chat toasts and the scene switches. Nothing is drawn: the recorder takes every call.
#include "HomeTopicFixture.h"
#include "common/UiLinks.h"
#include "network/FrontMsgIds.h"

using namespace modeltest;

namespace {

// Every call of the ui links, in order, as one line each.
struct ScreenRecorder {
    std::vector<std::string> calls;
    std::vector<ui::Box> boxes;

    void link()
    {
        ui::Links links;
        links.showLoading = [this] { calls.push_back("overlay"); };
        links.showLoadingFor
            = [this](float seconds) { calls.push_back("overlay " + std::to_string(int(seconds))); };
        links.hideLoading = [this] { calls.push_back("hide overlay"); };
        links.showBox = [this](const ui::Box& box) {
            calls.push_back("box " + box.text + " [" + box.firstButton + "]");
            boxes.push_back(box);
        };
        links.showToast = [this](const std::string& text, float seconds) {
            calls.push_back("toast " + text + " " + std::to_string(int(seconds)));
        };
        links.switchScene = [this](int id) { calls.push_back("scene " + std::to_string(id)); };
        links.openProfilePage
            = [this](bool showBack) { calls.push_back(showBack ? "profile" : "profile, no back"); };
        ui::setLinks(std::move(links));
    }
};

// Text ids stand for themselves without a text table: a box shows "@id@".
class ModelScreenTest : public HomeTopicTest {
protected:
    void SetUp() override
    {
        HomeTopicTest::SetUp();
        screen.link();
    }
    void TearDown() override
    {
        ui::resetLinks();
        HomeTopicTest::TearDown();
    }

    ScreenRecorder screen;
};

TEST_F(ModelScreenTest, ARequestShowsTheOverlayAndItsReplyHidesIt)
{
    clubs->RequestQuitClub(5);
    deliver(frontmsg::kClubCreateReply, [](QMessage& m) { m << 102; });
    EXPECT_EQ(screen.calls,
        (std::vector<std::string> {
            "overlay", "hide overlay", "box @create_club_count_limit@ [@create_club_err_msg_btn@]" }));
    ASSERT_EQ(screen.boxes.size(), 1u);
    EXPECT_TRUE(screen.boxes[0].secondButton.empty());
    // Nothing on the widgets themselves.
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(overlayShown());
}

TEST_F(ModelScreenTest, BoxButtonsSwitchScenesThroughTheLinksOnlyWhenPressed)
{
    struct Case {
        const char* what;
        unsigned int msgId;
        Body body;
        std::string box;
        std::vector<std::string> afterPress;
    };
    const Case cases[] = {
        { "disabled account", frontmsg::kAccountDisabledPush, {}, "box @ACCOUNT_DISABLED@ [@MSG_BTN_OK@]",
            { "scene 1" } },
        { "maintenance in 5 minutes", frontmsg::kMaintenancePush, [](QMessage& m) { m << 5; },
            "box 服务器将在5分钟后维护，请各位牌友尽快下线。 [确定]", {} },
        { "maintenance now", frontmsg::kMaintenancePush, [](QMessage& m) { m << 0; },
            "box 服务器已关闭维护，请稍后登录。 [确定]", { "scene 1" } },
        { "login refused elsewhere", frontmsg::kLoginReply, [](QMessage& m) { m << 1019LL; },
            "box @ACCOUNT_DISABLED@ [@MSG_BTN_OK@]", { "scene 1" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen = ScreenRecorder();
        screen.link();
        deliver(c.msgId, c.body);
        ASSERT_EQ(screen.calls, std::vector<std::string> { c.box });
        screen.calls.clear();
        if (screen.boxes[0].onFirst)
            screen.boxes[0].onFirst();
        EXPECT_EQ(screen.calls, c.afterPress);
    }
}

TEST_F(ModelScreenTest, TheLoginReplyInTheLoginSceneEntersTheLobbyWithTheProfilePage)
{
    SceneSwitcher::reset();
    ASSERT_NE(SceneSwitcher::switchScene(SCENE_LOGIN), nullptr);
    kit.step();
    deliver(frontmsg::kLoginReply, [](QMessage& m) { m << 0LL << 30 << false; });
    EXPECT_EQ(screen.calls, (std::vector<std::string> { "scene 2", "overlay", "profile, no back" }));
}

TEST_F(ModelScreenTest, AFailedChatSendIsAToast)
{
    deliver(frontmsg::kFriendChatReply, [](QMessage& m) { m << 100; });
    EXPECT_EQ(screen.calls, std::vector<std::string> { "toast 不是好友关系，消息发送失败 2" });
}

} // namespace
