/*
 * Lets the host change a running match's buy-in range and approval switch. The controls start from
 * the current match's values, and confirm reads them back and sends them. The outcome arrives
 * later as one of two events, both of which close the view with a toast. A touch outside the panel
 * closes it without sending.
 */
#include "Scenes/Game/overlays/MatchManagerSettingView.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Home/model/MatchInfo.h"
#include "base/Display.h"
#include "base/PageKit.h"
#include "common/EventNames.h"
#include "common/MutilValueSelector.h"
#include "common/Switcher.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"

#include "engine/event/Touch.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"

#include <new>
#include <string>

namespace {

// Both positions are in the panel's own coordinates, since the controls are added to the panel and
// not to the view.
const engine::Vec2 kSliderPosition(334.5f, 194);
const engine::Vec2 kSwitchPosition(569, 400);

} // namespace

MatchManagerSettingView::~MatchManagerSettingView()
{
    // The listeners capture this, so they must be gone before the view's members are.
    m_listeners.removeAll();
}

bool MatchManagerSettingView::init()
{
    if (!CoverLayer::init())
        return false;
    initUI();
    initEvent();
    return true;
}

void MatchManagerSettingView::initUI()
{
    const MatchInfo* match = GameData::getInstance()->GetMatchInfo();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 150)));

    engine::Node* root = engine::CSLoader::createNode(kLayoutFile);
    // A missing layout or panel does not fail init; the view opens with its dimming alone, and
    // onTouchBegan then closes it on the first touch.
    if (!root)
        return;
    addChild(root);
    root->setPosition(Display::center);
    m_panel = root->getChildByName("BACKGROUND");
    if (!m_panel)
        return;
    m_okButton = dynamic_cast<engine::ui::Button*>(m_panel->getChildByName("BUTTON_OK"));

    m_rangeSlider = MutilValueSelector::create("tq_scrobg.png", "tq_scroll.png", "createMatch/circle.png");
    if (m_rangeSlider) {
        m_rangeSlider->setName("range_slider");
        m_rangeSlider->setPosition(kSliderPosition);
        // The range travels as a vector, x the minimum and y the maximum, and confirm unpacks it
        // the same way. Limits of 200 and 800 start the slider at (200, 800).
        m_rangeSlider->setValueRange(
            engine::Vec2(static_cast<float>(match->bringMin), static_cast<float>(match->bringMax)));
        m_panel->addChild(m_rangeSlider);
    }
    m_switch = Switcher::create("onoff.png", "yuan.png", "yuan.png");
    if (m_switch) {
        m_switch->setName("approval_switch");
        m_switch->setPosition(kSwitchPosition);
        m_switch->switchTo(match->approval, 0);
        m_panel->addChild(m_switch);
    }
}

void MatchManagerSettingView::initEvent()
{
    if (m_okButton) {
        pagekit::onTouchEnded(m_okButton, [this] { confirm(); });
    }
    m_listeners.add(events::kModiyMatchAdvanceSettingSucess,
        [this](engine::EventCustom*) { finish("HOST_MODIFY_SUCCESS"); });
    m_listeners.add(events::kModiyMatchAdvanceSettingFailed,
        [this](engine::EventCustom*) { finish("HOST_MODIFY_FAIL"); });
}

void MatchManagerSettingView::confirm()
{
    // The view stays open, unguarded: a second press sends a second request.
    const bool approval = m_switch ? m_switch->isOn() : false;
    const engine::Vec2 range = m_rangeSlider ? m_rangeSlider->getValueRange() : engine::Vec2::ZERO;
    GameData::getInstance()->RequestModifyMatchAdvanceSetting(
        approval, static_cast<int>(range.x), static_cast<int>(range.y));
}

void MatchManagerSettingView::finish(const char* textId)
{
    // The text is fetched into a local before closing, because closeLayer may release the view;
    // the toast then uses only that local and a constant.
    const std::string text = TextTable::getInstance()->getTextByID(textId);
    closeLayer();
    ui::showToast(text, kToastSeconds);
}

void MatchManagerSettingView::onTouchBegan(engine::Touch* touch)
{
    // With no panel there is no inside to touch, so any touch closes the view.
    if (!m_panel || !m_panel->getParent()) {
        closeLayer();
        return;
    }
    // The bounding box is expressed in the space of the panel's parent, so the touch is converted
    // to that space and not to the panel's own; otherwise the panel's offset would shift the test.
    const engine::Vec2 at = m_panel->getParent()->convertToNodeSpace(touch->getLocation());
    if (!m_panel->getBoundingBox().containsPoint(at))
        closeLayer();
}
