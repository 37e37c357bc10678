/*
 * Lays out equally wide title buttons in a row and moves an indicator picture under the chosen
 * one. A touch on a tab goes through onSelectTitle, which moves the indicator first and then
 * reports the index, while a direct selectTitle moves it silently. Tab positions and indicator
 * targets both come from the design width divided by the number of titles, so they stay aligned.
 */
#include "common/HeadPageSwitcher.h"

#include "base/Display.h"
#include "base/PageKit.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"

using engine::ui::Button;
using engine::ui::Widget;

namespace {

const engine::Color3B kTitleColour(255, 255, 255);
const int kIndicatorMoveTag = 0x4850;

} // namespace

HeadPageSwitcher* HeadPageSwitcher::create(
    const std::vector<std::string>& titles, const std::string& indicatorPicture)
{
    auto* strip = new (std::nothrow) HeadPageSwitcher();
    return engine::finishCreate(strip, strip && strip->init(titles, indicatorPicture));
}

HeadPageSwitcher::~HeadPageSwitcher() = default;

float HeadPageSwitcher::tabWidth() const
{
    // With no tabs the full width is returned, which avoids a division by zero.
    return m_tabs.empty() ? Display::width : Display::width / static_cast<float>(m_tabs.size());
}

bool HeadPageSwitcher::init(const std::vector<std::string>& titles, const std::string& indicatorPicture)
{
    if (!Node::init() || titles.empty())
        return false;
    const float width = Display::width / static_cast<float>(titles.size());
    for (size_t i = 0; i < titles.size(); ++i) {
        Button* tab = Button::create("transparent.png");
        if (!tab)
            return false;
        tab->setScale9Enabled(true);
        tab->setContentSize(engine::Size(width, 60));
        tab->setZoomScale(0.01f);
        // Each tab is centred in its share: with four titles on a width of 1200, tab 1 sits at 300
        // * 1.5 = 450.
        tab->setPosition(engine::Vec2(width * (static_cast<float>(i) + 0.5f), 38));
        tab->setTitleFontName("幼圆");
        tab->setTitleFontSize(26);
        tab->setTitleColor(kTitleColour);
        tab->setTitleText(titles[i]);
        const int index = static_cast<int>(i);
        pagekit::onTouchEnded(tab, [this, index] { onSelectTitle(index); });
        addChild(tab);
        m_tabs.push_back(tab);
    }
    m_indicator = engine::Sprite::create(indicatorPicture);
    if (!m_indicator)
        return false;
    addChild(m_indicator);
    // Runs after the indicator exists, since selectTitle moves nothing without one; the titles'
    // callback stays silent here.
    selectTitle(0);
    return true;
}

void HeadPageSwitcher::updateTitles(const std::vector<std::string>& titles)
{
    for (size_t i = 0; i < m_tabs.size() && i < titles.size(); ++i)
        m_tabs[i]->setTitleText(titles[i]);
}

void HeadPageSwitcher::onSelectTitle(int index)
{
    selectTitle(index);
    if (m_titleCallback) {
        std::function<void(int)> callback = m_titleCallback; // it may replace itself
        callback(index);
    }
}

void HeadPageSwitcher::selectTitle(int index)
{
    // The chosen title gets the same colour as the others, so the indicator alone marks the
    // choice.
    for (Button* tab : m_tabs)
        tab->setTitleColor(kTitleColour);
    if (!m_indicator)
        return;
    const engine::Vec2 target(tabWidth() * (static_cast<float>(index) + 0.5f), 5);
    // A slide still under way is stopped by its tag first; otherwise two moves would pull the
    // indicator towards different tabs.
    m_indicator->stopActionByTag(kIndicatorMoveTag);
    engine::Action* move = engine::EaseSineIn::create(engine::MoveTo::create(0.1f, target));
    move->setTag(kIndicatorMoveTag);
    m_indicator->runAction(move);
}
