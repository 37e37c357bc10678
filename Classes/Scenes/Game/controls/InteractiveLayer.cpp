/*
 * Builds the table's betting bar and menu, and turns taps into GameData requests or delegate
 * calls. Most buttons are wired to onButton with an id; the quick raises, the auto toggles and the
 * slider have handlers of their own. A turn opens with showActionBtn, which reads the bet status,
 * rebuilds m_raiseSteps and sets the controls from it; slider positions are indexes into that
 * vector. A betting choice closes the controls with HideActionBtn and then sends its request. The
 * actionbar functions decide amounts, pictures and what is allowed, so the bar itself holds little
 * more than widgets, the steps and the open fold question.
 */
#include "Scenes/Game/controls/InteractiveLayer.h"

#include "ClientCom/PlayMusic.h"
#include "Scenes/Game/controls/ActionBarRules.h"
#include "Scenes/Game/controls/AddTimeView.h"
#include "Scenes/Game/controls/BetControlSlider.h"
#include "Scenes/Game/controls/InterfaceDelegate.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/KeyboardDispatcher.h"
#include "base/PageKit.h"
#include "base/UINode.h"
#include "base/WidgetFactory.h"
#include "common/EventNames.h"
#include "common/MsgBox.h"
#include "common/TextTable.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/layout/CSLoader.h"
#include "engine/layout/NodeFinder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <iterator>
#include <string>

using engine::Vec2;
using engine::ui::Button;

namespace {

constexpr float kZoomScale = 0.01f;
// Over the controls, so that while it is open its listener comes before all of them.
constexpr int kMenuZOrder = 1;

// The fold and call places are shared with the two auto toggles, which stand there while the
// action layer is hidden.
const Vec2 kFoldPosition(203, 241);
const Vec2 kCallPosition(516, 241);
// Used by both the raise button and the slider, whose raise picture is drawn at its origin.
const Vec2 kRaisePosition(360, 286);
const Vec2 kRingPosition(46, 54.5f);
// NOTE: the bar's own layout puts the add-time button here, in line with the hole cards
// (386, 94) and clear of the call button; the button's own description said (570, 160).
const Vec2 kAddTimePosition(570, 106);
const Vec2 kApplicationsPosition(643, 1070);
// The three buttons stand at x = 250, 360 and 470; the middle one shares its x with the raise
// control.
constexpr float kQuickRaiseX = 250;
constexpr float kQuickRaiseStep = 110;
constexpr float kQuickRaiseY = 411;
constexpr float kAmountLabelY = 55;
const engine::Color4B kAmountColour(37, 69, 105, 255);
constexpr float kAmountSize = 18;
constexpr int kRingStartPercent = 50;
constexpr int kParticleCapacity = 500;
constexpr float kParticleScale = 0.5f;
constexpr float kPi = 3.14159265f;

struct TableButton {
    const char* name;
    int id; // 0: no handler
};
// The order must match fields[] in buildTableButtons, which pairs the two arrays by index; a new
// entry needs its field at the same place there.
const TableButton kTableButtons[] = {
    { "BUTTON_SETTING", InteractiveLayer::kBtnSetting },
    { "BUTTON_REVIEW", InteractiveLayer::kBtnReview },
    { "BUTTON_SHARE", InteractiveLayer::kBtnShare },
    { "BUTTON_RECORD", InteractiveLayer::kBtnRecord },
    { "BUTTON_VOICE", 0 }, // no push-to-talk at the table: it stays hidden
    { "BUTTON_CHAT", InteractiveLayer::kBtnChat },
    { "BUTTON_GIFT", InteractiveLayer::kBtnGift },
};

// The label is a child of the button's normal renderer, so it moves and scales with the picture.
// It is centred across the button at a fixed height, which leaves room for a caption below it.
engine::Label* amountLabel(Button* button)
{
    const float width = button->getContentSize().width;
    engine::Label* label = createLabel(
        "", kAmountColour, kSystemFont, kAmountSize, Vec2(0.5f, 0.5f), Vec2(width / 2, kAmountLabelY));
    if (label && button->getRendererNormal())
        button->getRendererNormal()->addChild(label);
    return label;
}

// The menu entries' captions, by entry (BUTTON_i's TEXT_i).
const char* const kMenuCaptions[InteractiveLayer::kMenuEntryCount]
    = { "GAME_MENU_STANDUP", "GAME_MENU_HOST", "GAME_MENU_TYPE", "GAME_MENU_BRING", "GAME_MENU_SHARE",
          "GAME_MENU_INVITE", "GAME_MENU_SOUND", "GAME_MENU_QUIT", "GAME_MENU_END" };
constexpr const char* kCaptionName = "caption";
const engine::Color4B kCaptionColour(255, 249, 227, 255);
constexpr float kCaptionSize = 26;
// Below the amount, when the call button shows one.
constexpr float kCaptionUnderAmountY = 24;
// The toggles' captions stand right of the box drawn at their left.
constexpr float kToggleCaptionShift = 24;

// A betting button's caption in the middle of its picture (it follows the press).
engine::Label* captionLabel(Button* button, const char* textId)
{
    const engine::Size size = button->getContentSize();
    engine::Label* label = createLabel(TextTable::getInstance()->getTextByID(textId), kCaptionColour,
        kSystemFont, kCaptionSize, Vec2(0.5f, 0.5f), Vec2(size.width / 2, size.height / 2));
    // Callers take null as "no caption" and go on without it.
    if (!label || !button->getRendererNormal())
        return nullptr;
    // setCallFace and updateAutoOperation look the caption up by this name to change its text and
    // place.
    label->setName(kCaptionName);
    button->getRendererNormal()->addChild(label);
    return label;
}

// Accepts null, so a button that the layout lacks is passed over instead of being checked at each
// call.
void enableButton(Button* button, bool enabled)
{
    if (button)
        button->enable(enabled);
}

} // namespace

InteractiveLayer::~InteractiveLayer()
{
    // NOTE: the bar leaving the stage took an open box away already; one still kept here
    // is taken away only from a running scene, never from a scene being torn down.
    if (m_foldConfirmation) {
        if (m_foldConfirmation->isRunning())
            m_foldConfirmation->removeFromParent();
        // Balances the retain made in onFold.
        m_foldConfirmation->release();
    }
}

bool InteractiveLayer::init()
{
    if (!Layer::init())
        return false;
    setName("interactive_layer");
    buildTableButtons();
    m_actionLayer = engine::Layer::create();
    // A missing action layer fails the whole bar, because later methods use m_actionLayer without
    // a check. The widgets built below may be missing; their users test for null.
    if (!m_actionLayer)
        return false;
    m_actionLayer->setName("action_layer");
    addChild(m_actionLayer);
    buildActionControls();
    buildAutoToggles();
    buildMenu();
    buildApplicationsButton();

    m_listeners.add(
        events::kApplyChipCountChange, [this](engine::EventCustom*) { refreshApplicationsButton(); });

    // The starting state is set after the builders have run, since these calls act on the widgets
    // found there and would silently do nothing before.
    hideMenu();
    setPlayerSitdown(false);
    setMute(PlayMusic::getInstance()->IsPlayMusic());
    m_actionLayer->setVisible(false);
    hideAutoOperation();
    return true;
}

void InteractiveLayer::onEnter()
{
    Layer::onEnter();
    // Registered only while on stage; onExit takes the registration back, so the dispatcher keeps
    // no pointer to a bar that has left.
    KeyboardDispatcher::getInstance()->addDelegate(this);
}

void InteractiveLayer::onExit()
{
    // Its buttons call back into this bar: the box goes with it, unanswered.
    forgetFoldConfirmation(true);
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    Layer::onExit();
}

// Closes an open menu and returns true for a key that was used; with the menu closed it changes
// nothing and returns false.
bool InteractiveLayer::onKeyReleased()
{
    if (!isMenuOpen())
        return false;
    hideMenu();
    return true;
}

// --- building -------------------------------------------------------------------------

Button* InteractiveLayer::makeButton(
    const char* picture, const char* name, const Vec2& position, engine::Node* parent, int id)
{
    // Returns null when the picture cannot be loaded, and nothing is added to the parent then. The
    // parent owns the button; the bar keeps plain pointers.
    Button* button = Button::create(picture);
    if (!button)
        return nullptr;
    button->setName(name);
    button->setPosition(position);
    wireButton(button, id);
    parent->addChild(button);
    return button;
}

void InteractiveLayer::wireButton(Button* button, int id)
{
    button->setZoomScale(kZoomScale);
    // The id is captured by value, so one handler serves all the buttons wired here.
    pagekit::onTouchEnded(button, [this, id] { onButton(id); });
}

void InteractiveLayer::buildTableButtons()
{
    engine::Node* root = engine::CSLoader::createNode("UIGameInteractive.csb");
    if (!root)
        return; // the loader said why; the bar still bets
    addChild(root);
    Button** fields[] = { &m_settingButton, &m_reviewButton, &m_shareButton, &m_recordButton, &m_voiceButton,
        &m_chatButton, &m_giftButton };
    for (size_t i = 0; i < std::size(kTableButtons); ++i) {
        // The field is set even when the lookup fails, so it holds null and later code can test
        // it.
        Button* button = engine::NodeFinder::childAs<Button>(root, kTableButtons[i].name);
        *fields[i] = button;
        if (!button) {
            engine::log(
                "InteractiveLayer: \"UIGameInteractive.csb\" has no button \"%s\"", kTableButtons[i].name);
            continue;
        }
        // An entry with id 0 gets its field but no handler.
        if (kTableButtons[i].id != 0)
            wireButton(button, kTableButtons[i].id);
    }
}

void InteractiveLayer::buildActionControls()
{
    m_foldButton = makeButton("game_op_giveup.png", "btn_fold", kFoldPosition, m_actionLayer, kBtnFold);
    if (m_foldButton)
        captionLabel(m_foldButton, "GAME_BTN_FOLD");
    m_raiseButton = makeButton("game_op_raise.png", "btn_raise", kRaisePosition, m_actionLayer, kBtnRaise);
    if (m_raiseButton) {
        captionLabel(m_raiseButton, "GAME_BTN_RAISE");
        m_raiseButton->setVisible(false); // the slider's picture is the raise control
    }
    m_callButton = makeButton("game_op_follow.png", "btn_call", kCallPosition, m_actionLayer, kBtnCall);
    if (m_callButton) {
        captionLabel(m_callButton, "GAME_BTN_CALL");
        m_callLabel = amountLabel(m_callButton);
        // The ring is created only inside the call button's branch, so a ring implies a call
        // button and the code below adds to m_callButton without another check.
        if (engine::Sprite* ringPicture = engine::Sprite::create("self_thinking.png"))
            m_countdownRing = engine::ProgressTimer::create(ringPicture);
    }
    if (m_countdownRing) {
        m_countdownRing->setName("countdown_ring");
        m_countdownRing->setType(engine::ProgressTimer::Type::RADIAL);
        m_countdownRing->setReverseDirection(true);
        m_countdownRing->setPercentage(kRingStartPercent);
        m_countdownRing->setPosition(kRingPosition);
        m_callButton->addChild(m_countdownRing);
        // Both arrays are read by the same index: the head effect goes into the first batch, the
        // trail into the second. An effect that fails to load leaves its batch null, and
        // updateProgressTimer skips it.
        engine::ParticleBatchNode** batches[] = { &m_ringHeadBatch, &m_ringTrailBatch };
        const char* effects[] = { "radioparticlehead.plist", "radioparticle.plist" };
        for (int i = 0; i < 2; ++i) {
            engine::ParticleSystemQuad* effect = engine::ParticleSystemQuad::create(effects[i]);
            if (!effect)
                continue;
            // The effect stays at its batch's origin; updateProgressTimer moves the batch, which
            // carries the effect along the ring.
            effect->setPosition(Vec2::ZERO);
            effect->setPositionType(engine::ParticleSystem::PositionType::FREE);
            engine::ParticleBatchNode* batch
                = engine::ParticleBatchNode::createWithTexture(effect->getTexture(), kParticleCapacity);
            if (!batch)
                continue;
            batch->setScale(kParticleScale);
            batch->setPosition(Vec2::ZERO);
            batch->addChild(effect);
            m_countdownRing->addChild(batch);
            *batches[i] = batch;
        }
    }

    for (int i = 0; i < 3; ++i) {
        // Pictures count from 1 and names from 0: the first button is btn_blind_1.png, named
        // btn_quick_raise_0. The picture is a placeholder until setQuickRaises loads the ones for
        // the turn.
        const std::string picture = "btn_blind_" + std::to_string(i + 1) + ".png";
        const std::string name = "btn_quick_raise_" + std::to_string(i);
        Button* button = Button::create(picture);
        if (!button)
            continue;
        button->setName(name);
        button->setPosition(Vec2(kQuickRaiseX + kQuickRaiseStep * static_cast<float>(i), kQuickRaiseY));
        button->setZoomScale(kZoomScale);
        // The index is captured by value and later picks the amount in onQuickRaise, so it has to
        // match the order in which setQuickRaises fills the buttons.
        pagekit::onTouchEnded(button, [this, i] { onQuickRaise(i); });
        m_actionLayer->addChild(button);
        m_quickRaiseButtons[i] = button;
    }

    m_slider = BetControlSlider::create();
    if (m_slider) {
        m_slider->setName("bet_slider");
        m_slider->setPosition(kRaisePosition);
        m_slider->setValueChagneCallback([this](int position) { onSliderValue(position); });
        m_slider->setConfirmCallback([this] { onSliderConfirm(); });
        // The middle quick raise lies under the open track.
        m_slider->setTouchBeganCallback([this] {
            for (Button* button : m_quickRaiseButtons) {
                if (button)
                    button->setVisible(false);
            }
        });
        m_slider->setTouchEndedCallback([this] {
            // After a confirmed gesture the action layer is already hidden when this runs. The
            // buttons' own flags still go back to visible, so the next turn shows them without
            // further work.
            for (Button* button : m_quickRaiseButtons) {
                if (button)
                    button->setVisible(true);
            }
        });
        // Turns its touch listener off as well, so it stays deaf until showActionBtn opens a turn.
        m_slider->hide();
        m_actionLayer->addChild(m_slider);
    }

    m_addTimeView = AddTimeView::create();
    if (m_addTimeView) {
        m_addTimeView->setPosition(kAddTimePosition);
        m_actionLayer->addChild(m_addTimeView);
    }
}

void InteractiveLayer::buildAutoToggles()
{
    m_autoFoldToggle = Button::create("game_auto_giveup_0.png");
    m_autoCallToggle = Button::create("game_auto_pass_0.png");
    Button* toggles[] = { m_autoFoldToggle, m_autoCallToggle };
    const char* names[] = { "btn_auto_fold", "btn_auto_call" };
    const Vec2 positions[] = { kFoldPosition, kCallPosition };
    for (int i = 0; i < 2; ++i) {
        if (!toggles[i])
            continue;
        const bool fold = i == 0;
        toggles[i]->setName(names[i]);
        toggles[i]->setPosition(positions[i]);
        toggles[i]->setZoomScale(kZoomScale);
        pagekit::onTouchEnded(toggles[i], [this, fold] { onAutoToggle(fold); });
        // Added to the bar and not to the action layer, because the toggles are for the time when
        // that layer is hidden.
        addChild(toggles[i]);
    }
    if (m_autoCallToggle)
        m_autoCallLabel = amountLabel(m_autoCallToggle);
    // Cream as the caption beside it: the navy of the call button's amount is lost on the
    // toggle's grey.
    if (m_autoCallLabel)
        m_autoCallLabel->setTextColor(kCaptionColour);
    // Beside each toggle's box.
    const char* captions[] = { "GAME_AUTO_FOLD", "GAME_AUTO_CHECK" };
    for (int i = 0; i < 2; ++i) {
        // captionLabel centres the text; the shift moves it off the box. A toggle or caption that
        // could not be made is skipped.
        if (engine::Label* caption = toggles[i] ? captionLabel(toggles[i], captions[i]) : nullptr)
            caption->setPosition(caption->getPosition() + Vec2(kToggleCaptionShift, 0));
    }
}

void InteractiveLayer::buildMenu()
{
    m_menuRoot = engine::CSLoader::createNode("UIGameMenu.csb");
    // Without the layout m_menuPanel stays null, and showMenu, hideMenu and isMenuOpen treat the
    // menu as absent.
    if (!m_menuRoot)
        return;
    addChild(m_menuRoot, kMenuZOrder);
    m_menuPanel = getUINode<engine::ui::Layout>(m_menuRoot, "BACKGROUND");
    if (!m_menuPanel) {
        engine::log("InteractiveLayer: \"UIGameMenu.csb\" has no panel \"BACKGROUND\"");
        return;
    }
    for (int i = 0; i < kMenuEntryCount; ++i) {
        const std::string name = "BUTTON_" + std::to_string(i);
        Button* button = getUINode<Button>(m_menuPanel, name);
        if (!button) {
            engine::log("InteractiveLayer: \"UIGameMenu.csb\" has no button \"%s\"", name.c_str());
            continue;
        }
        // BUTTON_i gets the id kBtnMenuStandup + i, so the menu ids have to be consecutive and in
        // the order of the layout and of kMenuCaptions. Inserting an id in the middle would shift
        // the entries after it onto wrong actions.
        wireButton(button, kBtnMenuStandup + i);
        m_menuButtons[kBtnMenuStandup + i] = button;
        if (auto* caption = getUINode<engine::ui::Text>(button, "TEXT_" + std::to_string(i)))
            caption->setString(TextTable::getInstance()->getTextByID(kMenuCaptions[i]));
    }

    // Reached only with a panel in place, so wherever m_menuPanel is set after building, the
    // listener is too; showMenu and hideMenu rely on that.
    m_menuTouchListener = pagekit::swallowTouches(m_menuRoot, {}, [this](engine::Touch* touch) {
        // The panel's bounding box is given in its parent's space, so the touch is converted to
        // that space and not to the panel's own. A touch on the panel beside an entry leaves the
        // menu open.
        const Vec2 point = m_menuPanel->getParent()->convertToNodeSpace(touch->getLocation());
        if (!m_menuPanel->getBoundingBox().containsPoint(point))
            hideMenu();
    });
}

void InteractiveLayer::buildApplicationsButton()
{
    m_applicationsButton = makeButton("applychip.png", "btn_apply", kApplicationsPosition, this, kBtnApply);
    refreshApplicationsButton();
}

// --- touches --------------------------------------------------------------------------

void InteractiveLayer::onButton(int id)
{
    engine::log("BtnID : %d\n", id);
    GameData* model = GameData::getInstance();
    // The first switch handles what the bar does itself and works without a delegate. The other
    // ids fall through to the second switch, which needs one.
    switch (id) {
    case kBtnFold:
        onFold();
        return;
    case kBtnCall:
        // The controls close before the request goes out, so a second tap finds no button. The
        // other betting choices keep the same order.
        HideActionBtn();
        model->RequestFollow();
        return;
    case kBtnRaise:
        onRaiseButton();
        return;
    case kBtnSetting:
        showMenu();
        return;
    case kBtnMenuSound:
        setMute(PlayMusic::getInstance()->SwitchMute());
        // The result is read as soundOn, like that of IsPlayMusic in init.
        return;
    default:
        break;
    }
    if (!m_delegate)
        return;
    switch (id) {
    case kBtnChat:
        m_delegate->onBtnChat();
        break;
    case kBtnReview:
        m_delegate->onBtnReview();
        break;
    // The table's share button and the menu's share entry lead to the same call.
    case kBtnShare:
    case kBtnMenuShare:
        m_delegate->onBtnShare();
        break;
    case kBtnGift:
        m_delegate->onBtnGift();
        break;
    case kBtnRecord:
        m_delegate->onBtnStatistic();
        break;
    case kBtnApply:
        m_delegate->onBtnRequest();
        break;
    case kBtnMenuStandup:
        m_delegate->onBtnStandup();
        break;
    case kBtnMenuHost:
        m_delegate->onBtnHost();
        break;
    case kBtnMenuType:
        m_delegate->onBtnType();
        break;
    case kBtnMenuBring:
        m_delegate->onBtnBring();
        break;
    case kBtnMenuInvite:
        m_delegate->onBtnInv();
        break;
    case kBtnMenuQuit:
        m_delegate->onBtnQuit();
        break;
    case kBtnMenuEnd:
        m_delegate->onBtnEnd();
        break;
    default:
        break;
    }
}

void InteractiveLayer::onFold()
{
    const BetStatus bet = GameData::getInstance()->GetBetStatus();
    // With a highest bet of 40 and 20 already put in, 20 are owed and the fold goes out at once.
    // With 40 against 40 nothing is owed, and the player is asked first.
    if (bet.maxBet - bet.selfBet != 0) {
        HideActionBtn();
        GameData::getInstance()->RequestGiveup();
        return;
    }
    if (m_foldConfirmation)
        return; // already asking
    // A free check is on offer: folding is confirmed first.
    TextTable* texts = TextTable::getInstance();
    // Either answer drops the kept pointer first, passing false so that the box is not removed
    // from within its own button callback.
    MsgBox* box = MsgBox::create(
        texts->getTextByID("GAME_SURE_GIVEUP"), texts->getTextByID("MSG_BTN_CANCEL"),
        [this] { forgetFoldConfirmation(false); }, texts->getTextByID("MSG_BTN_OK"),
        [this] {
            // Comes before HideActionBtn, whose own forgetFoldConfirmation(true) then finds no box
            // and leaves it alone.
            forgetFoldConfirmation(false);
            HideActionBtn();
            GameData::getInstance()->RequestGiveup();
        });
    if (!box)
        return;
    // Keeps the pointer valid even if the box leaves the stage by itself; forgetFoldConfirmation
    // or the destructor releases it.
    box->retain();
    m_foldConfirmation = box;
    box->show();
}

// Drops the bar's hold on the fold question, and with takeAway also removes the box from the
// stage. Does nothing when no question is open.
void InteractiveLayer::forgetFoldConfirmation(bool takeAway)
{
    MsgBox* box = m_foldConfirmation;
    if (!box)
        return;
    // Cleared before the removal, so a call coming back here meanwhile finds nothing and the box
    // is released once.
    m_foldConfirmation = nullptr;
    if (takeAway)
        box->removeFromParent();
    box->release();
}

void InteractiveLayer::onRaiseButton()
{
    // With the slider up, the button stands for a confirm at the slider's position. Otherwise it
    // opens the slider, or goes all in when canRaise refuses a raise.
    if (m_slider && m_slider->isVisible()) {
        const int position = m_slider->getValue();
        HideActionBtn();
        requestPosition(position);
        return;
    }
    const BetStatus bet = GameData::getInstance()->GetBetStatus();
    if (actionbar::canRaise(bet.maxBet - bet.selfBet, bet.bigBlind, bet.selfChips)) {
        if (m_slider)
            m_slider->show();
        return;
    }
    HideActionBtn();
    GameData::getInstance()->RequestALLIn();
}

void InteractiveLayer::onQuickRaise(int index)
{
    GameData* model = GameData::getInstance();
    const BetStatus bet = model->GetBetStatus();
    // Computed again with the same inputs as in setQuickRaises, so the amount sent belongs to the
    // status at the tap and not to that of the turn's start. The index is one of 0..2, from the
    // loop that built the buttons.
    const actionbar::QuickRaise quick = actionbar::quickRaises(
        bet.maxBet - bet.selfBet, bet.bigBlind, bet.selfChips, model->GetPoolTotalChips());
    HideActionBtn();
    model->RequestRaise(quick.amounts[index]);
}

void InteractiveLayer::onAutoToggle(bool fold)
{
    if (m_actionLayer->isVisible())
        return; // the player's own turn: the buttons themselves act
    // The model is switched first, because updateAutoOperation draws the toggles from what the
    // model then says.
    GameData::getInstance()->SwitchAutoOperation(fold);
    updateAutoOperation();
}

void InteractiveLayer::onSliderValue(int position)
{
    // Positions are checked against the current steps, since they index m_raiseSteps below.
    if (!m_slider || position < 0 || position >= static_cast<int>(m_raiseSteps.size()))
        return;
    // The last step stands for all the chips: with five steps, positions 0 to 3 show their number
    // and position 4 shows the all-in thumb.
    if (position == static_cast<int>(m_raiseSteps.size()) - 1)
        m_slider->setChipsValue("ALL IN", true);
    else
        m_slider->setChipsValue(std::to_string(m_raiseSteps[position]), false);
}

void InteractiveLayer::onSliderConfirm()
{
    // m_slider is not checked, because only the slider's own callback leads here.
    const int position = m_slider->getValue();
    if (position <= 0 || position >= static_cast<int>(m_raiseSteps.size()))
        return; // 0 raises nothing: the controls stay open
    HideActionBtn();
    // Uses the position read before the controls closed; m_raiseSteps is left as it is by
    // HideActionBtn.
    requestPosition(position);
}

void InteractiveLayer::requestPosition(int position)
{
    const int last = static_cast<int>(m_raiseSteps.size()) - 1;
    // With five steps, position 4 asks for all in, and positions 1 to 3 ask for a raise by
    // m_raiseSteps[position]. A position outside the steps sends nothing.
    if (position == last)
        GameData::getInstance()->RequestALLIn();
    else if (position > 0 && position < last)
        GameData::getInstance()->RequestRaise(m_raiseSteps[position]);
}

// --- the turn -------------------------------------------------------------------------

void InteractiveLayer::showActionBtn()
{
    m_actionLayer->setVisible(true);
    // Shown before the new steps are set, so a gesture left over from earlier ends first, without
    // a confirm.
    if (m_slider)
        m_slider->show();
    GameData* model = GameData::getInstance();
    const BetStatus bet = model->GetBetStatus();
    // What the player still owes: a highest bet of 100 with 40 already in leaves 60 to call, and 0
    // means a check is possible.
    const int call = bet.maxBet - bet.selfBet;
    // The code below relies on at least one step: size() - 1 would wrap around on an empty vector,
    // and front() would be undefined.
    m_raiseSteps = actionbar::raiseSteps(call, bet.bigBlind, bet.selfChips);
    if (m_slider) {
        // Five steps make four intervals, positions 0..4. The count goes in before setValue, which
        // places the thumb by the interval height.
        m_slider->setApartNumber(static_cast<unsigned int>(m_raiseSteps.size() - 1));
        m_slider->setPlayerChips(bet.selfChips);
        m_slider->setValue(0);
    }
    enableButton(m_raiseButton, actionbar::canRaise(call, bet.bigBlind, bet.selfChips));
    setCallFace(call, bet.selfChips);
    // setValue runs no callback, so the text for position 0 is set here. Passing false also brings
    // back the normal thumb if the last turn ended on the all-in one.
    if (m_slider)
        m_slider->setChipsValue(std::to_string(m_raiseSteps.front()), false);
    setQuickRaises(call, bet.bigBlind, bet.selfChips);
    if (m_addTimeView)
        m_addTimeView->show();
}

void InteractiveLayer::setCallFace(int call, int chips)
{
    if (!m_callButton)
        return;
    const actionbar::CallFace face = actionbar::callFace(call, chips);
    m_callButton->loadTextureNormal(actionbar::callPicture(face));
    if (m_callLabel) {
        // The amount appears only for a plain call; for a check or an all-in the text is cleared
        // as well as hidden.
        m_callLabel->setVisible(face == actionbar::CallFace::CALL);
        m_callLabel->setString(face == actionbar::CallFace::CALL ? std::to_string(call) : std::string());
    }
    if (engine::Node* renderer = m_callButton->getRendererNormal()) {
        // The caption hangs on the renderer under a fixed name; if captionLabel made none, the
        // button simply keeps its picture.
        if (auto* caption = dynamic_cast<engine::Label*>(renderer->getChildByName(kCaptionName))) {
            const engine::Size& size = m_callButton->getContentSize();
            const bool calls = face == actionbar::CallFace::CALL;
            caption->setString(TextTable::getInstance()->getTextByID(calls ? "GAME_BTN_CALL"
                    : face == actionbar::CallFace::CHECK                   ? "GAME_BTN_CHECK"
                                                                           : "GAME_BTN_ALLIN"));
            // For a call the caption drops to y = 24, beneath the amount at 55; for the other
            // faces it takes the middle.
            caption->setPosition(Vec2(size.width / 2, calls ? kCaptionUnderAmountY : size.height / 2));
        }
    }
    if (!m_countdownRing)
        return;
    // The ring's picture goes with the button's face. If the new one cannot be loaded, the ring
    // keeps the one it has.
    if (engine::Sprite* picture = engine::Sprite::create(actionbar::ringPicture(face)))
        m_countdownRing->setSprite(picture);
    const engine::Size& size = m_callButton->getContentSize();
    // The call face has its own ring centre, while the other faces put the ring in the middle of
    // the button.
    m_countdownRing->setPosition(
        face == actionbar::CallFace::CALL ? kRingPosition : Vec2(size.width / 2, size.height / 2));
}

void InteractiveLayer::setQuickRaises(int call, int unit, int chips)
{
    // The pot enters the calculation beside the call, the blind and the chips, so this has to run
    // again for each turn; showActionBtn does so.
    const actionbar::QuickRaise quick
        = actionbar::quickRaises(call, unit, chips, GameData::getInstance()->GetPoolTotalChips());
    for (int i = 0; i < 3; ++i) {
        Button* button = m_quickRaiseButtons[i];
        if (!button)
            continue;
        button->loadTextures(quick.normalPictures[i], quick.pressedPictures[i], "");
        button->enable(true);
        button->enable(quick.enabled[i]);
    }
}

void InteractiveLayer::HideActionBtn()
{
    if (m_countdownRing)
        m_countdownRing->setPercentage(0);
    m_actionLayer->setVisible(false);
    // Ends a gesture under way without a confirm. When the slider itself confirmed, its touch is
    // already let go and this just hides it.
    if (m_slider)
        m_slider->hide();
    // An open fold question belongs to the turn that is closing, so its box is taken off the stage
    // too.
    forgetFoldConfirmation(true);
}

void InteractiveLayer::showAutoOperation()
{
    if (m_autoFoldToggle)
        m_autoFoldToggle->setVisible(true);
    if (m_autoCallToggle)
        m_autoCallToggle->setVisible(true);
    // Bets may have changed while the toggles were hidden, so their faces are drawn afresh.
    updateAutoOperation();
}

void InteractiveLayer::updateAutoOperation()
{
    GameData* model = GameData::getInstance();
    const BetStatus bet = model->GetBetStatus();
    // The faces depend on three things: what is owed, the chips left and the operation the player
    // chose in advance.
    const actionbar::AutoFaces faces
        = actionbar::autoFaces(bet.maxBet - bet.selfBet, bet.selfChips, model->GetAutoOperation());
    if (m_autoFoldToggle)
        m_autoFoldToggle->loadTextureNormal(faces.foldPicture);
    if (m_autoCallToggle)
        m_autoCallToggle->loadTextureNormal(faces.callPicture);
    if (m_autoCallLabel)
        m_autoCallLabel->setString(faces.callLabel);
    // The call toggle's caption names what it would do; under the amount when it shows one.
    engine::Node* renderer = m_autoCallToggle ? m_autoCallToggle->getRendererNormal() : nullptr;
    // Covers three cases at once: no toggle, no renderer or no caption leaves caption null and
    // skips the block.
    if (auto* caption
        = renderer ? dynamic_cast<engine::Label*>(renderer->getChildByName(kCaptionName)) : nullptr) {
        const actionbar::CallFace face = actionbar::callFace(bet.call(), bet.selfChips);
        const engine::Size& size = m_autoCallToggle->getContentSize();
        caption->setString(
            TextTable::getInstance()->getTextByID(face == actionbar::CallFace::CHECK ? "GAME_AUTO_CHECK"
                    : face == actionbar::CallFace::CALL                              ? "GAME_AUTO_CALL"
                                                                                     : "GAME_AUTO_ALLIN"));
        // The same sideways shift as in buildAutoToggles is added again, because this sets the
        // place anew instead of moving it.
        caption->setPosition(Vec2(size.width / 2 + kToggleCaptionShift,
            face == actionbar::CallFace::CALL ? kCaptionUnderAmountY : size.height / 2));
    }
}

void InteractiveLayer::hideAutoOperation()
{
    if (m_autoFoldToggle)
        m_autoFoldToggle->setVisible(false);
    if (m_autoCallToggle)
        m_autoCallToggle->setVisible(false);
}

void InteractiveLayer::resetGame()
{
    HideActionBtn();
    hideAutoOperation();
}

void InteractiveLayer::updateProgressTimer(float percent)
{
    // Without a ring there are no particle batches either, as they are its children.
    if (!m_countdownRing)
        return;
    m_countdownRing->setPercentage(percent);
    // The effects ride on the moving end of the ring; at 100 % the head is at the top.
    const float sweep = (100 - percent) * 2 * kPi / 100 + kPi / 2;
    // Traced around the ring, leaving out the small extra 0.01: at 100 % the angle is pi/2 and the
    // end is at the top; at 75 % it is pi, at the right; at 50 % it is 3 pi/2, at the bottom; at
    // 25 % it is 2 pi, at the left. So the effects run clockwise as the time goes down.
    const double angle = static_cast<double>(sweep) + 0.01;
    const engine::Size& size = m_countdownRing->getContentSize();
    // The radius is taken from the width alone, so the end lies on the ring only for a round
    // picture.
    const double radius = size.width / 2;
    const Vec2 end(static_cast<float>(size.width / 2 - std::cos(angle) * radius),
        static_cast<float>(size.height / 2 + std::sin(angle) * radius));
    if (m_ringHeadBatch)
        m_ringHeadBatch->setPosition(end);
    if (m_ringTrailBatch)
        m_ringTrailBatch->setPosition(end);
}

// --- the table's state -----------------------------------------------------------------

engine::ui::Button* InteractiveLayer::getMenuButton(int id) const
{
    // Looked up with find, so an id without a button gives null and adds no empty entry to the
    // map.
    const auto found = m_menuButtons.find(id);
    return found == m_menuButtons.end() ? nullptr : found->second;
}

void InteractiveLayer::setPlayerSitdown(bool seated)
{
    // Hidden whether seated or not; the seat decides only about the menu entries below.
    if (m_voiceButton)
        m_voiceButton->setVisible(false);
    enableButton(getMenuButton(kBtnMenuStandup), seated);
    enableButton(getMenuButton(kBtnMenuHost), seated);
    enableButton(getMenuButton(kBtnMenuBring), seated);
}

// Switches sharing and inviting off; nothing in this class switches them on again.
void InteractiveLayer::setClubMatch()
{
    enableButton(getMenuButton(kBtnMenuShare), false);
    enableButton(getMenuButton(kBtnMenuInvite), false);
}

void InteractiveLayer::setMute(bool soundOn)
{
    if (Button* sound = getMenuButton(kBtnMenuSound))
        sound->loadTextureNormal(soundOn ? "menu_close.png" : "menu_open.png");
}

bool InteractiveLayer::isMenuOpen() const
{
    return m_menuPanel && m_menuPanel->isVisible();
}

void InteractiveLayer::showMenu()
{
    if (!m_menuPanel)
        return;
    m_menuPanel->setVisible(true);
    // The listener goes on and off together with the panel. Left on, it would go on handling
    // touches for a menu that is not shown.
    m_menuTouchListener->setEnabled(true);
    const bool owner = isOwner();
    // Ownership is read afresh on each opening, and it replaces whatever setPlayerSitdown last set
    // for this entry.
    enableButton(getMenuButton(kBtnMenuHost), owner);
    // Quit and end exclude each other: the owner gets the end entry, everyone else the quit entry.
    if (Button* quit = getMenuButton(kBtnMenuQuit))
        quit->setVisible(!owner);
    if (Button* end = getMenuButton(kBtnMenuEnd))
        end->setVisible(owner);
}

void InteractiveLayer::hideMenu()
{
    if (!m_menuPanel)
        return;
    m_menuPanel->setVisible(false);
    m_menuTouchListener->setEnabled(false);
}

// An unsigned id of 3000000000 compares as -1294967296, which is what the signed field holds for
// the same account; comparing without the cast would mix signed and unsigned values.
bool InteractiveLayer::isOwner() const
{
    // Account ids are int32 on the wire; the signed-in user keeps the same bits unsigned.
    return GameData::getInstance()->GetMatchInfo()->ownerId
        == static_cast<int>(UserData::getInstance()->getAccountID());
}

// Runs once while the bar is built and again with each change event, so the button follows the
// list in both directions: it appears with the first application and goes when the list is empty.
void InteractiveLayer::refreshApplicationsButton()
{
    // NOTE: the owner test holds here as when the bar was built: the list gathers the
    // applications of every table the player hosts, which are not this table's business
    // when someone else hosts it.
    if (m_applicationsButton)
        m_applicationsButton->setVisible(isOwner() && !HomeData::getInstance()->applyList.empty());
}
