/*
 * Turns touches on a row of picture buttons into one selected index. initUI has to run before
 * initEvent, because the touch handlers and the red dot refresh use the buttons and the sprite it
 * creates. A finished touch passes through onItemTouched to select, which updates the buttons and
 * m_selected, and then to the listener.
 */
#include "Scenes/Home/lobby/BottomBar.h"

#include "Scenes/Home/model/ClubData.h"
#include "common/ChatInfoManager.h"
#include "common/EventNames.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

#include <string>

namespace {

// The position in this array is the tab index throughout: it picks the name, the slot and the
// number reported. A reordering must be made in kTabNames and kClubTab too.
const char* const kTabPictures[BottomBar::kTabCount]
    = { "bt_found", "bt_club", "bt_home", "bt_record", "bt_person" };
const char* const kTabNames[BottomBar::kTabCount]
    = { "tab_found", "tab_club", "tab_home", "tab_record", "tab_person" };
constexpr int kClubTab = 1;

} // namespace

BottomBar::~BottomBar()
{
    // The handlers capture this, so they must be gone before the object is.
    m_listeners.removeAll();
}

bool BottomBar::init()
{
    if (!engine::Layer::init())
        return false;
    initUI();
    initEvent();
    return true;
}

void BottomBar::initUI()
{
    // Without its pictures the bar still works: empty nodes stand in for them.
    engine::Node* background = engine::Scale9Sprite::create("bg_bar.png");
    if (!background)
        background = engine::Node::create();
    background->setName("bg_bar");
    const engine::Size size = background->getContentSize();
    background->setPosition(size.width / 2, size.height / 2);
    addChild(background);

    for (int i = 0; i < kTabCount; ++i) {
        const std::string base = kTabPictures[i];
        // The normal and pressed states share one picture and the disabled state has the other, so
        // disabling a tab is all it takes to show it as selected.
        auto* tab = engine::ui::Button::create(base + "_0.png", base + "_0.png", base + "_1.png");
        tab->setName(kTabNames[i]);
        // The half slot centres the button: tab 0 sits at x = 72 and tab 4 at 144 * 4.5 = 648.
        tab->setPosition(engine::Vec2(kSlotWidth * (i + 0.5f), kButtonY));
        background->addChild(tab);
        m_tabs[i] = tab;
    }
    m_redDot = engine::Sprite::create("myresource/icon_messege.png");
    if (!m_redDot)
        m_redDot = engine::Sprite::create();
    m_redDot->setName("red_dot");
    m_redDot->setPosition(110, 64);
    m_redDot->setVisible(false);
    m_tabs[kClubTab]->addChild(m_redDot);
    select(0);
}

void BottomBar::initEvent()
{
    for (int i = 0; i < kTabCount; ++i)
        m_tabs[i]->addTouchEventListener(
            [this, i](engine::Ref* sender, engine::ui::Widget::TouchEventType phase) {
                onItemTouched(sender, phase, i);
            });
    m_listeners.add(events::kClubRedPointStatusChanged, [this](engine::EventCustom*) { refreshRedDot(); });
    m_listeners.add(events::kClubApplyListChanged, [this](engine::EventCustom*) { refreshRedDot(); });
}

engine::ui::Button* BottomBar::getTab(int index) const
{
    return index >= 0 && index < kTabCount ? m_tabs[index] : nullptr;
}

void BottomBar::select(int index)
{
    // Enabling all of them first frees the previous tab without having to know which it was.
    for (engine::ui::Button* tab : m_tabs)
        tab->enable(true);
    if (engine::ui::Button* tab = getTab(index)) {
        tab->enable(false);
        m_selected = index;
    } else {
        // An index such as 5 ends here with all tabs enabled.
        m_selected = -1;
    }
}

void BottomBar::onItemTouched(engine::Ref*, engine::ui::Widget::TouchEventType phase, int index)
{
    if (phase != engine::ui::Widget::TouchEventType::ENDED)
        return;
    // Selecting first means getSelected() already gives the new index inside the listener.
    select(index);
    if (m_listener)
        m_listener(index);
}

void BottomBar::refreshRedDot()
{
    m_redDot->setVisible(
        ChatInfoManager::getInstance()->hasClubNewChat() || ClubData::getInstance()->hasClubApplyInfo());
}
