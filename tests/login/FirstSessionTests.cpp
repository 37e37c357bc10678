// A new player's first session, from the registration page to a table being made, without
// going back to the login form: the registration's own sign-in loads what the login form's
// loads (the table presets, the VIP levels with their quotas and friend limits), so the
// games tab's create page has its blinds and its create button asks for the game server.
#include "login/LoginFixture.h"
#include "login/RegisterPage.h"

#include "Scenes/Home/createMatch/CreateMatchPage.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "base/UINode.h"
#include "network/FrontMsgIds.h"

#include "engine/ui/Text.h"

namespace logintest {
namespace {

class FirstSessionTest : public LoginTest {
protected:
    std::string pageText(CreateMatchPage* page, const char* name) const
    {
        auto* label = getUINode<engine::ui::Text>(page, name);
        return label ? label->getString() : std::string("<none>");
    }
};

TEST_F(FirstSessionTest, ARegisteredPlayerCreatesATableInTheSameSession)
{
    web.answer("RequestVerifyCode.aspx", "{\"code\": 0}");
    web.answer("register.aspx", "{\"code\": 0}");
    web.answer("login.aspx",
        "{\"code\": 0, \"userToken\": \"dG9rZW4=\", \"id\": 31, \"unionIP\": \"127.0.0.1\", \"unionPort\": "
            + std::to_string(front.port()) + "}");
    front.answer(NetConnect::kFepLoginId,
        peers::StandInServer::frame(
            frontmsg::kLoginReply, [](QSystem::Net::QMessage& m) { m << 0LL << 5 << true; }));

    ASSERT_NO_FATAL_FAILURE(enterLogin());
    ASSERT_TRUE(kit.tap("btn_register"));
    kit.stepSeconds(0.3);
    typeInto("register_page/reg_phone", "13800138000");
    ASSERT_TRUE(kit.tap("register_page/btn_get_code"));
    settle();
    typeInto("register_page/reg_code", "246810");
    typeInto("register_page/reg_password", "secret1");
    ASSERT_TRUE(kit.tap("register_page/btn_reg"));
    settle();
    ASSERT_EQ(onlyBoxText(), text("USER_REGIST_SUCESS"));
    pressFirstButton(boxes()[0]);
    settle();
    ASSERT_TRUE(fixture::stepUntil(
        kit, [] { return SceneSwitcher::getRunningSceneId() == SCENE_HOME; }, kWait));
    kit.step();
    auto* lobby = dynamic_cast<HomeScene*>(kit.scene());
    ASSERT_NE(lobby, nullptr);

    // The quotas of the player's level came with the sign-in: clubs and friends may be had.
    const VipCfg level = ConfigManager::getInstance()->getCurrentVIPCfg();
    EXPECT_GT(level.createClubCount, 0);
    EXPECT_GT(level.friendUpbound, 0);

    // The stand-in leaves the lobby's own requests unanswered: the account status answer
    // would take the overlay down, the user information would bring the broadcaster
    // picture (the world draws one for every new account).
    ui::hideLoading();
    UserData::getInstance()->setBroastImgId(555);
    ASSERT_TRUE(kit.tap("bottom_bar/tab_home"));
    kit.stepSeconds(0.3);
    ASSERT_TRUE(kit.tap("create_private_btn")) << kit.dumpTree();
    kit.stepSeconds(0.5);
    CreateMatchPage* page = lobby->getCreateMatchPage();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(pageText(page, "bet_text"), "--");
    EXPECT_NE(pageText(page, "take_text"), "--");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "FirstSessionCreateTable"));

    page->getNameBox()->setText("First table");
    const size_t boxesBefore = systemBoxes().size();
    ASSERT_TRUE(kit.tap("create_match_page/button_create_match"));
    EXPECT_TRUE(fixture::stepUntil(
        kit, [this] { return front.countOf(frontmsg::kGameServerAddrRequest) == 1; }, kWait))
        << "the create asks for the game server";
    EXPECT_EQ(systemBoxes().size(), boxesBefore) << systemBoxes().back().text;
}

} // namespace
} // namespace logintest
