// The settings and language pages opened from the personal tab: the music switch and the
// player's music state kept in step, the entries to the suggestions and language pages,
// signing out (what is forgotten, the stored "autoLogin", the login scene asked for before
// both connections close), the language boxes, a language change that rebuilds the lobby in
// the new language, and what a restart of the application finds stored; screenshots.
#include "PersonalPagesFixture.h"

#include "Scenes/Home/account/LanguageChoosePage.h"
#include "Scenes/Home/account/SettingPage.h"
#include "Scenes/Home/account/SuggestionsPage.h"
#include "Scenes/Home/account/UIMyPage.h"
#include "Scenes/Home/lobby/BottomBar.h"
#include "base/UINode.h"
#include "common/Switcher.h"

#include "engine/text/Label.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"

using namespace personalpages;

namespace {

size_t muteCalls()
{
    // SwitchMute stops the music when it turns it off and starts it when it turns it on.
    engine::AudioRecorder* audio = engine::AudioRecorder::getInstance();
    return audio->count("stopBackgroundMusic") + audio->count("playBackgroundMusic");
}

std::vector<bool> ticks(LanguageChoosePage* page)
{
    std::vector<bool> selected;
    for (const char* name : { "checkbox_chinese", "checkbox_ftchinese", "checkbox_english" })
        selected.push_back(getUINode<engine::ui::CheckBox>(page, name)->isSelected());
    return selected;
}

} // namespace

class SettingPagesTest : public PersonalPagesTest {
protected:
    SettingPage* openSettings()
    {
        lobby = openFromPersonalTab("button_setting");
        return lobby ? lobby->getSettingPage() : nullptr;
    }
    LanguageChoosePage* openLanguages()
    {
        if (!openSettings())
            return nullptr;
        EXPECT_TRUE(kit.tap("setting_page/button_language"));
        kit.stepSeconds(0.3);
        return lobby->getLanguagePage();
    }
    std::string title(engine::Node* page) const
    {
        auto* label = getUINode<engine::Label>(page, "title");
        return label ? label->getString() : std::string("<none>");
    }

    HomeScene* lobby = nullptr;
};

TEST_F(SettingPagesTest, OpensFromThePersonalTabWithItsCaptionsAndGoesWithTheBackKey)
{
    SettingPage* page = openSettings();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(title(page), text("SETTING_TITLE"));
    const std::pair<const char*, const char*> captions[]
        = { { "text_music", "SETTING_MUSIC" }, { "text_suggestion", "SETTING_SUGGESTION" },
              { "text_language", "SETTING_LANGUAGE" }, { "text_exit", "SETTING_EXIT" } };
    for (const auto& [name, id] : captions)
        EXPECT_EQ(getUINode<engine::ui::Text>(page, name)->getString(), text(id)) << name;
    // The switch sits at the centre of its panel and shows the music state.
    engine::Node* panel = getUINode<engine::Node>(page, "panel_music");
    ASSERT_NE(page->getMusicSwitch(), nullptr);
    EXPECT_EQ(page->getMusicSwitch()->getParent(), panel);
    EXPECT_EQ(page->getMusicSwitch()->getPosition(),
        engine::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
    EXPECT_TRUE(page->getMusicSwitch()->isOn());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "SettingsPage"));

    kit.pressBack();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page->isVisible());
    ASSERT_TRUE(kit.tap("my_page/button_setting"));
    EXPECT_EQ(lobby->getSettingPage(), page) << "made once and kept";
    EXPECT_TRUE(page->isVisible());
}

TEST_F(SettingPagesTest, TheSwitchStartsFromTheStoredMusicState)
{
    engine::UserDefault::getInstance()->setBoolForKey("audioflag", false);
    SettingPage* page = openSettings();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getMusicSwitch()->isOn());
    EXPECT_EQ(muteCalls(), 0u) << "building the page changes no music";
}

TEST_F(SettingPagesTest, TheSwitchFlipsTheMusicOnlyWhenTheyDisagree)
{
    SettingPage* page = openSettings();
    ASSERT_NE(page, nullptr);
    PlayMusic* music = PlayMusic::getInstance();
    ASSERT_TRUE(music->IsPlayMusic());

    ASSERT_TRUE(kit.tap("setting_page/music_switch"));
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page->getMusicSwitch()->isOn());
    EXPECT_FALSE(music->IsPlayMusic());
    EXPECT_EQ(muteCalls(), 1u);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("audioflag", true));
    ASSERT_TRUE(kit.tap("setting_page/music_switch"));
    kit.stepSeconds(0.3);
    EXPECT_TRUE(music->IsPlayMusic());
    EXPECT_EQ(muteCalls(), 2u);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("audioflag", false));

    // Muted elsewhere while the switch still shows on: turning it off only agrees.
    music->SwitchMute();
    const size_t before = muteCalls();
    ASSERT_TRUE(kit.tap("setting_page/music_switch"));
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page->getMusicSwitch()->isOn());
    EXPECT_FALSE(music->IsPlayMusic());
    EXPECT_EQ(muteCalls(), before);
}

TEST_F(SettingPagesTest, TheEntriesOpenTheSuggestionsAndLanguagePages)
{
    ASSERT_NE(openSettings(), nullptr);
    const size_t before = lobby->getPageCalls().size();
    ASSERT_TRUE(kit.tap("setting_page/button_suggestion"));
    ASSERT_GT(lobby->getPageCalls().size(), before);
    EXPECT_EQ(lobby->getPageCalls()[before].operation, "showSuggestionPage");
    EXPECT_EQ(lobby->getPageCalls()[before].zOrder, HomeScene::kZSubPage);
    kit.stepSeconds(0.3);
    ASSERT_NE(lobby->getSuggestionsPage(), nullptr);
    EXPECT_TRUE(lobby->getSuggestionsPage()->isVisible());
    EXPECT_EQ(lobby->getSuggestionsPage()->getLocalZOrder(), HomeScene::kZSubPage);
    kit.pressBack();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(lobby->getSuggestionsPage()->isVisible());
    EXPECT_TRUE(lobby->getSettingPage()->isVisible());

    ASSERT_TRUE(kit.tap("setting_page/button_language"));
    kit.stepSeconds(0.3);
    LanguageChoosePage* languages = lobby->getLanguagePage();
    ASSERT_NE(languages, nullptr);
    EXPECT_TRUE(languages->isVisible());
    EXPECT_EQ(languages->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(title(languages), text("LANGUAGE_LAGUAGECHOOSE"));
    EXPECT_EQ(ticks(languages), std::vector<bool>({ true, false, false }));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "LanguagePage"));
}

TEST_F(SettingPagesTest, SigningOutForgetsTheSessionAndClosesBothConnectionsAfterTheSwitch)
{
    UserData* user = UserData::getInstance();
    user->SetToken(kToken);
    user->SetDiamonNum(88);
    user->SetChipsNum(12000);
    user->SetGoldDiamonds(7);
    user->SetTickets(3);
    engine::UserDefault::getInstance()->setBoolForKey(SettingPage::kAutoLoginKey, true);
    ASSERT_NE(openSettings(), nullptr);
    settle(front, SERVER_TYPE_FEP);
    settle(game, SERVER_TYPE_GAME);
    ASSERT_NE(ConnectManager::getConnect(SERVER_TYPE_FEP)->getState() & NetConnect::kStateConnected, 0);

    // What the connections were when the login scene was asked for.
    std::vector<std::pair<int, int>> atSwitch;
    ui::Links links = ui::widgetLinks();
    links.switchScene = [&](int id) {
        atSwitch.emplace_back(id,
            (ConnectManager::getConnect(SERVER_TYPE_FEP)->getState() & NetConnect::kStateConnected)
                | (ConnectManager::getConnect(SERVER_TYPE_GAME)->getState() & NetConnect::kStateConnected));
    };
    ui::setLinks(std::move(links));
    kit.clearEvents();
    ASSERT_TRUE(kit.tap("setting_page/button_exit"));

    ASSERT_EQ(atSwitch.size(), 1u);
    EXPECT_EQ(atSwitch[0].first, SCENE_LOGIN);
    EXPECT_NE(atSwitch[0].second, 0) << "still connected when the switch is asked for";
    for (ServerType type : { SERVER_TYPE_FEP, SERVER_TYPE_GAME })
        EXPECT_EQ(ConnectManager::getConnect(type)->getState() & NetConnect::kStateConnected, 0) << type;
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(SettingPage::kAutoLoginKey, true));
    EXPECT_EQ(user->GetUserName(), "");
    EXPECT_EQ(user->GetPhotoID(), 0);
    EXPECT_EQ(user->GetToken(), "");
    EXPECT_EQ(user->getAccountID(), 0u);
    EXPECT_EQ(std::vector<int>(
                  { user->GetChipsNum(), user->GetDiamonNum(), user->GetGoldDiamonds(), user->GetTickets() }),
        std::vector<int>({ 0, 0, 0, 0 }));
    // The pages still shown hear of the emptied balances.
    EXPECT_GE(kit.eventCount(events::kDiamondChange), 1u);
    EXPECT_EQ(getUINode<engine::ui::Text>(lobby->getMyPage(), "diamondnum")->getString(), "0");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SettingPagesTest, TheLanguageBoxesShowTheCurrentLanguageAndTheTickedOneStays)
{
    LanguageChoosePage* page = openLanguages();
    ASSERT_NE(page, nullptr);
    // The current language's box, touched: it stays ticked, nothing switches.
    ASSERT_TRUE(kit.tap("language_page/checkbox_chinese"));
    kit.step();
    EXPECT_EQ(ticks(page), std::vector<bool>({ true, false, false }));
    EXPECT_TRUE(shellSwitches.empty());
    EXPECT_EQ(SceneSwitcher::getRunningScene(), lobby);

    // Showing the page again ticks the configuration's language only, whatever was ticked.
    shell::setSwitchScene(nullptr);
    ConfigManager::getInstance()->setLanguage(LANGUAGE_TRADITIONAL_CHINESE);
    getUINode<engine::ui::CheckBox>(page, "checkbox_english")->setSelected(true);
    page->hide();
    kit.stepSeconds(0.3);
    page->show();
    EXPECT_EQ(ticks(page), std::vector<bool>({ false, true, false }));
    const std::vector<engine::ui::CheckBox*>& boxes = page->getCheckBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->getTag(), static_cast<int>(i)) << "the tag is the language value";
}

TEST_F(SettingPagesTest, TickingEnglishRebuildsTheLobbyInEnglishWithTheLanguagePageSlidingOut)
{
    LanguageChoosePage* page = openLanguages();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(kit.tap("language_page/checkbox_english"));
    EXPECT_EQ(ticks(page), std::vector<bool>({ false, false, true }));
    EXPECT_EQ(shellSwitches, std::vector<int>({ SCENE_LOGIN, SCENE_HOME }));
    EXPECT_EQ(ConfigManager::getInstance()->getLanguage(), LANGUAGE_ENGLISH);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("LANGUAGE", -1), 2);
    EXPECT_EQ(text("SETTING_TITLE"), "Settings") << "the text table reads the English column";
    kit.step(2);

    HomeScene* rebuilt = runningLobby();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, lobby);
    EXPECT_FALSE(UserData::getInstance()->isSwitchLanguage());
    EXPECT_EQ(rebuilt->getCurrentTab(), HomeScene::kTabMy);
    EXPECT_EQ(rebuilt->getBottomBar()->getSelected(), HomeScene::kTabMy);
    SettingPage* settings = rebuilt->getSettingPage();
    LanguageChoosePage* languages = rebuilt->getLanguagePage();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(title(settings), "Settings");
    EXPECT_EQ(getUINode<engine::ui::Text>(settings, "text_exit")->getString(), "Sign out");
    EXPECT_EQ(title(languages), "Choose a language");
    EXPECT_EQ(ticks(languages), std::vector<bool>({ false, false, true }));
    // The language page slides out from where it stood, over the settings page.
    EXPECT_TRUE(languages->isVisible());
    EXPECT_LT(languages->getPositionX(), 20) << "it leaves from where it stood";
    EXPECT_EQ(languages->getPositionY(), 0);
    kit.step(6);
    EXPECT_GT(languages->getPositionX(), 20);
    // Caught mid-slide: both pages stand part-way along their way out, so their right edges
    // lie past the screen's for these frames.
    EXPECT_TRUE(engine::testkit::screenshot(kit, "LanguageChangedToEnglish",
        { { "language_page", "it is caught sliding out, part-way past the right edge" },
            { "setting_page", "it is caught sliding, part-way past the right edge" } }));
    kit.stepSeconds(0.3);
    EXPECT_FALSE(languages->isVisible());
    EXPECT_TRUE(settings->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "SettingsPageEnglish"));
    // The back key now closes the settings page.
    kit.pressBack();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(settings->isVisible());
}

TEST_F(SettingPagesTest, ARestartFindsTheStoredSettings)
{
    ASSERT_NE(openLanguages(), nullptr);
    ASSERT_TRUE(kit.tap("language_page/checkbox_english"));
    kit.step(2);
    ASSERT_NE(runningLobby(), nullptr);
    lobby = runningLobby();
    kit.stepSeconds(0.5);
    ASSERT_TRUE(kit.tap("setting_page/music_switch"));
    kit.stepSeconds(0.3);
    ASSERT_FALSE(PlayMusic::getInstance()->IsPlayMusic());

    // The application ends: its singletons and the preferences in memory go; the writable
    // folder stays.
    SceneSwitcher::reset();
    kit.runScene();
    kit.step();
    PlayMusic::destroyInstance();
    ConfigManager::destroyInstance();
    TextTable::destroyInstance();
    engine::UserDefault::destroyInstance();

    EXPECT_FALSE(PlayMusic::getInstance()->IsPlayMusic());
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("LANGUAGE", -1), 2);
    // The configuration starts every run in simplified Chinese; the stored value is kept.
    EXPECT_EQ(ConfigManager::getInstance()->getLanguage(), LANGUAGE_SIMPLIFIED_CHINESE);
    SettingPage* page = openSettings();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getMusicSwitch()->isOn());
    EXPECT_EQ(title(page), text("SETTING_TITLE"));
}
