#include "Scenes/Home/lobby/TitleBar.h"

#include "engine/math/Color.h"

#include "engine/ui/Button.h"

#include <array>

namespace {

constexpr std::array<const char*, 3> kTitles = { "最新消息", "好友牌局", "俱乐部牌局" };
const engine::Color3B kTitleColour(255, 255, 255);

} // namespace

TitleBar::~TitleBar()
{
    m_listener = nullptr;
    m_tabs.clear();
}

bool TitleBar::init()
{
    if (!engine::Layer::init())
        return false;
    initUI();
    select(0);
    return true;
}

void TitleBar::initUI()
{
    m_tabCount = static_cast<int>(kTitles.size());
    const float tabWidth = 720.0f / static_cast<float>(m_tabCount);
    for (int i = 0; i < m_tabCount; ++i) {
        engine::ui::Button* tab = engine::ui::Button::create();
        tab->setName("tab_" + std::to_string(i));
        tab->setPosition({ (static_cast<float>(i) + 0.5f) * tabWidth, kTabY });
        tab->setTitleText(kTitles[static_cast<size_t>(i)]);
        tab->setTitleFontName("幼圆");
        tab->setTitleFontSize(kTitleSize);
        tab->setTitleColor(kTitleColour);
        tab->addTouchEventListener([this, i](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onSelectTitle(sender, type, i);
        });
        addChild(tab);
        m_tabs.push_back(tab);
    }
}

void TitleBar::select(int)
{
    for (engine::ui::Button* tab : m_tabs)
        tab->setTitleColor(kTitleColour);
}

void TitleBar::onSelectTitle(engine::Ref*, engine::ui::Widget::TouchEventType type, int index)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    select(index);
    if (m_listener)
        m_listener(index);
}

engine::ui::Button* TitleBar::getTab(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_tabs.size()))
        return nullptr;
    return m_tabs[static_cast<size_t>(index)];
}
