#include "Scenes/Home/account/SettingPage.h"

#include "ClientCom/PlayMusic.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/UINode.h"
#include "common/RunningScene.h"
#include "common/Switcher.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "network/ConnectManager.h"
#include "network/NetConnect.h"

#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <new>

namespace {

constexpr float kKnobSeconds = 0.2f;

// The captions come from the text table, so that they follow a language switch.
struct Caption {
    const char* node;
    const char* textId;
};
constexpr Caption kCaptions[] = {
    { "text_music", "SETTING_MUSIC" },
    { "text_suggestion", "SETTING_SUGGESTION" },
    { "text_language", "SETTING_LANGUAGE" },
    { "text_exit", "SETTING_EXIT" },
};

} // namespace

bool SettingPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("SETTING_TITLE")))
        return false;
    initUI();
    initEvent();
    return true;
}

void SettingPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return;
    addChild(m_root);
    TextTable* texts = TextTable::getInstance();
    for (const Caption& caption : kCaptions)
        if (auto* text = getUINode<engine::ui::Text>(m_root, caption.node))
            text->setString(texts->getTextByID(caption.textId));

    engine::Node* panel = getUINode<engine::Node>(m_root, "panel_music");
    m_musicSwitch = Switcher::create("res/onoff.png", "res/yuan.png", "res/yuan.png");
    if (!panel || !m_musicSwitch)
        return;
    m_musicSwitch->setName("music_switch");
    m_musicSwitch->setPosition(
        engine::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
    panel->addChild(m_musicSwitch);
    m_musicSwitch->switchTo(PlayMusic::getInstance()->IsPlayMusic(), kKnobSeconds);
}

void SettingPage::initEvent()
{
    if (m_musicSwitch)
        m_musicSwitch->setStatusChangeListener([](bool on) {
            // The switch and the player can disagree when the music was switched
            // elsewhere; only a real change flips it.
            PlayMusic* music = PlayMusic::getInstance();
            if (on != music->IsPlayMusic())
                music->SwitchMute();
        });
    if (!m_root)
        return;
    using TouchType = engine::ui::Widget::TouchEventType;
    if (auto* exit = getUINode<engine::ui::Button>(m_root, "button_exit"))
        exit->addTouchEventListener([this](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED)
                logOut();
        });
    const auto entry = [](const Callback& callback) {
        return [&callback](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED && callback) {
                const Callback copy = callback;
                copy();
            }
        };
    };
    if (auto* suggestion = getUINode<engine::ui::Button>(m_root, "button_suggestion"))
        suggestion->addTouchEventListener(entry(m_suggestionCallback));
    if (auto* language = getUINode<engine::ui::Button>(m_root, "button_language"))
        language->addTouchEventListener(entry(m_languageCallback));
}

void SettingPage::logOut()
{
    HomeData::getInstance()->LogOut();
    engine::UserDefault::getInstance()->setBoolForKey(kAutoLoginKey, false);
    // The switch takes effect at the next frame, so the page is still whole below.
    ui::switchScene(SCENE_LOGIN);
    ConnectManager::getConnect(SERVER_TYPE_FEP)->closeConnect();
    ConnectManager::getConnect(SERVER_TYPE_GAME)->closeConnect();
}
