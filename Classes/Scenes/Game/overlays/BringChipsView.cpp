/*
 * Offers the match's buy-in amounts on a step selector and turns the chosen one into a request to
 * the table model. The amount is not stored: getAmount works it out from the current match info
 * and the selector's position, so the label, the OK state and the request share one calculation.
 * init leaves the dialog built but hidden; show and hide switch visibility, touches and the key
 * delegate together. A match-setting event resets the selector even while the dialog is hidden.
 */
#include "Scenes/Game/overlays/BringChipsView.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/model/GamePlayerManager.h"
#include "base/Display.h"
#include "base/ErrorLog.h"
#include "base/KeyboardDispatcher.h"
#include "base/PageKit.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/BlockValueSelector.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

using engine::Vec2;

namespace {

const engine::Color4B kDimming(0, 0, 0, 150);
const engine::Color4B kChipsShort(255, 0, 0, 255);
const engine::Color4B kChipsEnough(192, 163, 117, 255);

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

} // namespace

// Both ends count, hence the + 1: with unit 100, lowest 2 and highest 5 there are 4 positions,
// worth 200, 300, 400 and 500. With lowest 5 and highest 3 the single position is worth 500.
BringChipsView::Range BringChipsView::rangeOf(const MatchInfo& match)
{
    Range range;
    range.unit = match.bringUnit;
    range.low = match.bringMin;
    if (match.bringMax < match.bringMin) {
        log_string_safe("log_error.txt", "BringChipsView", nullptr,
            "buy-in range %d..%d ends below its start; only %d steps are offered", match.bringMin,
            match.bringMax, match.bringMin);
        range.positions = 1;
    } else {
        range.positions = match.bringMax - match.bringMin + 1;
    }
    return range;
}

BringChipsView::~BringChipsView()
{
    m_listeners.removeAll();
    // The dialog may be destroyed while shown, so the key dispatcher has to lose its pointer here
    // as well as in hide.
    KeyboardDispatcher::getInstance()->removeDelegate(this);
}

bool BringChipsView::init()
{
    if (!LayerColor::initWithColor(kDimming))
        return false;
    setName("bring_view");
    engine::Node* root = engine::CSLoader::createNode(kLayout);
    if (!root)
        return false; // the loader said why
    addChild(root);
    m_panel = getUINode<engine::Node>(root, "BACKGROUND");
    // Without the panel or the selector init fails, which is why later code uses both unchecked;
    // the button and the two texts may be missing and are tested at each use.
    if (!m_panel) {
        engine::log("BringChipsView: \"%s\" has no \"BACKGROUND\"", kLayout);
        return false;
    }
    m_panel->setPosition(Display::center);
    m_okButton = getUINode<engine::ui::Button>(m_panel, "BUTTON_OK");
    m_amountText = getUINode<engine::ui::Text>(m_panel, "TEXT_BRING_VALUE");
    m_chipsText = getUINode<engine::ui::Text>(m_panel, "TEXT_CHIPS_VALUE");

    m_selector = BlockValueSelector::create(1, "add_bghuadongtiao.png", "add_huadongt.png", "add_cir.png");
    if (!m_selector)
        return false;
    m_selector->setName("bring_selector");
    // The layout's SLIDER node marks the place: its position goes to the selector before the node
    // is removed.
    if (engine::Node* place = getUINode<engine::Node>(m_panel, "SLIDER")) {
        m_selector->setPosition(place->getPosition());
        place->removeFromParent();
    }
    m_panel->addChild(m_selector);
    m_selector->setValueChangeCallback([this](int value) { slideCallback(value); });

    if (m_okButton) {
        pagekit::onTouchEnded(m_okButton, [this] { AddScore(); });
    }

    m_touchListener = pagekit::swallowTouches(
        this, {}, [this](engine::Touch* touch) { onTouchDown(touch->getLocation()); });
    // A hidden dialog must not swallow the table's touches, so the listener stays off until show.
    m_touchListener->setEnabled(false);
    setVisible(false);

    m_listeners.add(events::kMatchSetting, [this](engine::EventCustom*) { updateSetting(); });
    return true;
}

void BringChipsView::show()
{
    KeyboardDispatcher::getInstance()->addDelegate(this);
    setVisible(true);
    m_touchListener->setEnabled(true);
    if (m_chipsText)
        m_chipsText->setString(
            formatText(text("GAME_BRING_TOTAL_FORMAT"), UserData::getInstance()->GetChipsNum()));
    // Puts the selector back at its first position on each opening and checks the amount against
    // the chips held now.
    updateSetting();
}

void BringChipsView::hide()
{
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    setVisible(false);
    m_touchListener->setEnabled(false);
}

bool BringChipsView::onKeyReleased()
{
    hide();
    return true;
}

void BringChipsView::updateSetting()
{
    const Range range = rangeOf(*GameData::getInstance()->GetMatchInfo());
    m_selector->setMaxValue(static_cast<unsigned int>(range.positions));
    m_selector->setValueTo(0);
    updateChipsNumber();
}

long long BringChipsView::getAmount() const
{
    // A negative selector value counts as position 0.
    return rangeOf(*GameData::getInstance()->GetMatchInfo()).amountAt(std::max(0, m_selector->getValue()));
}

void BringChipsView::updateChipsNumber()
{
    const long long amount = getAmount();
    if (m_amountText)
        m_amountText->setString(std::to_string(amount));
    // Exactly the amount is enough: 500 chips pay for 500, 499 do not.
    const bool tooFew = UserData::getInstance()->GetChipsNum() < amount;
    if (m_okButton) {
        m_okButton->enable(!tooFew);
        m_okButton->setTitleText(text(tooFew ? "BRING_CHIPS_SHORT" : "MSG_BTN_OK"));
    }
    if (m_chipsText)
        m_chipsText->setTextColor(tooFew ? kChipsShort : kChipsEnough);
}

void BringChipsView::slideCallback(int)
{
    updateChipsNumber();
}

void BringChipsView::AddScore()
{
    hide();
    // hide leaves the selector alone, so this is still the chosen amount.
    const long long amount = getAmount();
    if (UserData::getInstance()->GetChipsNum() < amount) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(events::kSceneOpenstore);
        return;
    }
    GameData::getInstance()->RequestBring(static_cast<int>(amount));
}

void BringChipsView::onTouchDown(const Vec2& worldPoint)
{
    // getBoundingBox is in the parent's coordinates, so the world point is converted to the
    // parent's space, not the panel's own.
    const Vec2 point = m_panel->getParent()->convertToNodeSpace(worldPoint);
    if (m_panel->getBoundingBox().containsPoint(point))
        return;
    hide();
    GameData* model = GameData::getInstance();
    const int seat = model->GetUserPost();
    // The seat is checked first because it is the index of the player look-up that follows.
    if (GamePlayerManager::isSeat(seat)
        && GamePlayerManager::getInstance()->getPlayerBaseInfoByIndex(seat).memberType == kMemberWaitBring)
        model->RequesetStandup();
}
