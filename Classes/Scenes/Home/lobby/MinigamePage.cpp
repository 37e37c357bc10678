/*
 * Runs each spin of a three-reel slot page as a chain of timed callbacks. The end of the lever's
 * animation starts the reels and requests the result; the answer event stores it and, after a
 * pause, stops the reels in turn; the last reel's callback shows the win, the pool and the coins.
 * The mask is raised over the page at the pull and lowered when the outcome is done, so that spins
 * sharing m_answered and m_lastResult don't overlap. The figures live in the labels' own texts,
 * which a roll reads, steps and writes back.
 */
#include "Scenes/Home/lobby/MinigamePage.h"

#include "Scenes/Home/lobby/ScrollNode.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/KeyboardDispatcher.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"
#include "common/EventNames.h"
#include "common/UiLinks.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ActionComposites.h"
#include "engine/scene/ActionEases.h"
#include "engine/scene/ActionInstants.h"
#include "engine/scene/ActionIntervals.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

constexpr float kWidth = 720;
constexpr float kHeight = 1280;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideRate = 0.2f;
// Draw order: background at 0, panel and reels at 50, controls and figures at 100. kMaskSpinZOrder
// (250) has to stay above all of these and kMaskIdleZOrder (0) below the controls, since raising
// and lowering the mask is what locks and frees the page.
constexpr int kTopZ = 100;
constexpr int kPanelZ = 50;
constexpr const char* kDigitFont = "digifaw.ttf";
const engine::Color3B kDigitColour(242, 87, 32);
constexpr float kRollSeconds = 1.5f;
constexpr float kPoolRollSeconds = 0.5f;
constexpr const char* kNoChips = "筹码不足，请充值后再试！";
constexpr const char* kBusy = "服务器繁忙，请稍后再试！";
constexpr const char* kOk = "确定";

// Counts the rolls of all pages in the run and is never reset, so that each roll gets a timer key
// of its own.
int s_rolls = 0;
// More units than any two ints apart: a roll of no duration takes them all in its first frame.
constexpr double kUnitsAtOnce = 1e18;

// Plain digits without grouping, because labelNumber() reads the text back with strtoll, which
// would take "1,000" as 1. The longest value needs 20 characters and the closing zero, so 24 are
// enough.
std::string number(long long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%lld", value);
    return text;
}

// Adds nothing and returns null when no sprite can be made; blink() accepts that null, so the two
// calls can be nested.
engine::Sprite* addPicture(engine::Node* page, const char* file, const engine::Vec2& position, int z)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite)
        return nullptr;
    sprite->setPosition(position);
    page->addChild(sprite, z);
    return sprite;
}

// A sprite that shows its frames one after the other for ever.
void blink(engine::Sprite* sprite, std::initializer_list<const char*> frames, float seconds)
{
    if (!sprite)
        return;
    engine::Animation* animation = engine::Animation::create();
    for (const char* frame : frames)
        animation->addSpriteFrameWithFile(frame);
    // The time is per frame: two frames at 0.3 s make a cycle of 0.6 s.
    animation->setDelayPerUnit(seconds);
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

engine::ui::Button* addButton(
    engine::Node* page, const char* file, const engine::Vec2& position, const char* name)
{
    engine::ui::Button* button = engine::ui::Button::create(file);
    if (!button)
        return nullptr;
    button->setName(name);
    button->setPosition(position);
    button->setZoomScale(0.01f);
    page->addChild(button, kTopZ);
    return button;
}

engine::Label* addDigits(engine::Node* page, const std::string& text, float size,
    const engine::Vec2& position, const engine::Vec2& anchor, const char* name)
{
    engine::Label* label = engine::Label::createWithTTF(text, kDigitFont, size);
    if (!label) // the font file is not shipped everywhere: the system's font draws the digits
        label = engine::Label::createWithSystemFont(text, kDigitFont, size);
    if (!label)
        return nullptr;
    label->setName(name);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setTextColor(engine::Color4B(kDigitColour, 255));
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    label->setVerticalAlignment(engine::TextVAlignment::TOP);
    page->addChild(label, kTopZ);
    return label;
}

} // namespace

MinigamePage::~MinigamePage()
{
    // These listeners capture the page, so they have to be gone before its members are.
    m_listeners.removeAll();
    if (m_maskListener) {
        getEventDispatcher()->removeEventListener(m_maskListener);
        // Gives back the reference taken in initMaskLayer(), which kept the pointer valid for the
        // removal above.
        m_maskListener->release();
    }
    // hide() does this as well; here it covers a page destroyed while it is still shown.
    KeyboardDispatcher::getInstance()->removeDelegate(this);
}

bool MinigamePage::init()
{
    if (!engine::Layer::init())
        return false;
    setContentSize({ kWidth, kHeight });
    // The controls have to exist before initEvent() hooks up their touches.
    initUI();
    initEvent();
    initMaskLayer();
    return true;
}

void MinigamePage::initUI()
{
    addPicture(this, "m_bg.png", { 360, 640 }, 0);
    m_backButton = addButton(this, "m_back.png", { 50, 1208.5f }, "m_back");
    addPicture(this, "m_title.png", { 360, 1214 }, kTopZ);
    m_shopButton = addButton(this, "m_shop.png", { 662, 1208.5f }, "m_shop");
    blink(addPicture(this, "m_star1_0.png", { 99, 1046.5f }, 0), { "m_star1_0.png", "m_star1_1.png" }, 0.3f);
    blink(addPicture(this, "m_star2_0.png", { 571, 1128 }, 0), { "m_star2_0.png", "m_star2_1.png" }, 0.35f);
    addPicture(this, "m_detail_down.png", { 360, 243 }, kPanelZ);
    addPicture(this, "m_detail_up.png", { 360, 610 }, kPanelZ);
    blink(addPicture(this, "m_light0.png", { 360, 755 }, kPanelZ), { "m_light0.png", "m_light1.png" }, 0.4f);
    addPicture(this, "m_shadow.png", { 360, 809 }, kPanelZ);
    m_selectBox = addPicture(this, "m_selectbox.png", { 360, 807 }, kTopZ);
    if (m_selectBox) {
        m_selectBox->setName("m_selectbox");
        m_selectBox->setOpacity(0);
    }
    m_lever = addButton(this, "m_lagan.png", { 681, 560 }, "m_lever");
    if (m_lever)
        m_lever->setAnchorPoint({ 0.5f, 0.13f });

    for (int i = 0; i < kBets; ++i) {
        engine::ui::CheckBox* box = engine::ui::CheckBox::create("m_btnu.png", "m_btns.png");
        if (!box)
            continue;
        box->setName("bet_" + std::to_string(i));
        // The index into m_betValues, which coinButtonClick() reads back from the box.
        box->setTag(i);
        box->setPosition({ 120.5f + 159.0f * static_cast<float>(i), 166.5f });
        box->addEventListener([this](engine::Ref* sender, engine::ui::CheckBox::EventType type) {
            coinButtonClick(sender, type);
        });
        if (engine::Label* value
            = createLabelCream30(number(m_betValues[static_cast<size_t>(i)]), { 68, 65.5f }, { 0.5f, 0.5f }))
            box->addChild(value);
        addChild(box, kTopZ);
        m_betBoxes[static_cast<size_t>(i)] = box;
    }
    // Has to agree with the starting value of m_bet, which is 30, the bet of box 0.
    if (m_betBoxes[0])
        m_betBoxes[0]->setSelected(true);

    // Win and chips are anchored at their right edge, so longer figures grow to the left; the pool
    // is anchored at the left and grows to the right.
    m_winLabel = addDigits(this, "0", 36, { 315, 313 }, { 1, 0.5f }, "label_win");
    m_chipsLabel = addDigits(
        this, number(UserData::getInstance()->GetChipsNum()), 36, { 630, 313 }, { 1, 0.5f }, "label_chips");
    m_poolLabel = addDigits(this, "0", 46, { 298, 1055 }, { 0, 0.5f }, "label_pool");

    for (int i = 0; i < kReels; ++i) {
        ScrollNode* reel = ScrollNode::create({ 160, 270 });
        if (!reel)
            continue;
        reel->setName("reel_" + std::to_string(i));
        reel->setTag(i);
        reel->setPosition({ 195.0f + 165.0f * static_cast<float>(i), 809 });
        addChild(reel, kPanelZ);
        m_reels[static_cast<size_t>(i)] = reel;
    }
    // Only the last reel reports. gameBeginBack() gives it the longest stop delay, so its rest
    // marks the end of the spin.
    if (m_reels[2])
        m_reels[2]->setScrollDoneCall([this](int index) { lastScrollDoneCall(index); });
}

void MinigamePage::initEvent()
{
    pagekit::onTouchEnded(m_backButton, [this] { hide(); });
    pagekit::onTouchEnded(m_shopButton, [this] {
        if (m_shopCallback)
            m_shopCallback();
    });
    pagekit::onTouchEnded(m_lever, [this] { spin(); });
    m_listeners.add(events::kGame777BufScore, [this](engine::EventCustom* event) {
        // The pool travels in the pointer itself.
        const auto pool = reinterpret_cast<uintptr_t>(event->getUserData());
        if (m_poolLabel) {
            char text[32];
            std::snprintf(text, sizeof text, "%zu", static_cast<size_t>(pool));
            m_poolLabel->setString(text);
        }
    });
    m_listeners.add(
        events::kGame777BeginGameBack, [this](engine::EventCustom* event) { gameBeginBack(event); });
}

void MinigamePage::initMaskLayer()
{
    m_maskLayer = engine::Layer::create();
    m_maskLayer->setName("mask");
    m_maskLayer->setContentSize({ kWidth, kHeight });
    addChild(m_maskLayer, kMaskIdleZOrder);
    // The condition reads the mask's visibility when asked, so hide() lets touches through just by
    // hiding the mask, with the listener still in place.
    m_maskListener = pagekit::swallowTouches(
        m_maskLayer, [this](const engine::Vec2&) { return m_maskLayer && m_maskLayer->isVisible(); });
    m_maskListener->retain();
}

void MinigamePage::show()
{
    KeyboardDispatcher::getInstance()->addDelegate(this);
    m_maskLayer->setVisible(true);
    // A spin that got no answer leaves the mask raised when the page is hidden; this puts it back
    // under the controls.
    m_maskLayer->setLocalZOrder(kMaskIdleZOrder);
    setVisible(true);
    // Stops a hide() that is still sliding out, whose last step would make the page invisible
    // again.
    stopAllActions();
    setPosition({ kWidth, 0 });
    runAction(engine::EaseIn::create(engine::MoveTo::create(kSlideSeconds, { 0, 0 }), kSlideRate));
    // The pool figure comes back through the kGame777BufScore listener, not from this call.
    HomeData::getInstance()->RequestGame777BufScore();
}

// The key delegate and the mask go first, so that neither acts during the slide. The reels are
// stopped and reset only after the slide, when the page is already invisible.
void MinigamePage::hide()
{
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    m_maskLayer->setVisible(false);
    runAction(engine::Sequence::create(
        engine::EaseOut::create(engine::MoveTo::create(kSlideSeconds, { kWidth, 0 }), kSlideRate),
        engine::CallFunc::create([this] {
            setVisible(false);
            for (ScrollNode* reel : m_reels) {
                if (!reel)
                    continue;
                reel->stopScroll();
                reel->resetScrollToOrign();
            }
        })));
}

bool MinigamePage::onKeyReleased()
{
    hide();
    return true;
}

// Makes the check boxes act as one choice: all are cleared, then the touched one is set. Its tag
// picks the bet, so tag 2 gives m_betValues[2], which is 300.
void MinigamePage::coinButtonClick(engine::Ref* sender, engine::ui::CheckBox::EventType type)
{
    // The box already chosen stays chosen.
    engine::ui::CheckBox* touched = pagekit::chosenBox(sender, type);
    if (!touched)
        return;
    const int tag = touched->getTag();
    if (tag >= 0 && tag < kBets)
        m_bet = m_betValues[static_cast<size_t>(tag)];
    for (engine::ui::CheckBox* box : m_betBoxes)
        if (box)
            box->setSelected(false);
    touched->setSelected(true);
}

void MinigamePage::spin()
{
    // Compares the player's real chips, not the label, which may differ from them after a bet or
    // during a roll.
    if (UserData::getInstance()->GetChipsNum() < m_bet) {
        ui::showBox({ kNoChips, kOk, [] {} });
        return;
    }
    // Cleared before the timer starts, so that the answer to an earlier spin does not count for
    // this one.
    m_answered = false;
    scheduleOnce([this](float) { onAnswerTimeout(); }, kAnswerTimeout, kTimeoutKey);
    // Raised before the animation starts, so that no second pull or change of bet can be touched
    // in while it plays.
    m_maskLayer->setLocalZOrder(kMaskSpinZOrder);
    if (m_lever)
        m_lever->setVisible(false);
    playLaGanAnimation([this] {
        if (m_lever)
            m_lever->setVisible(true);
        // The reels start 0, 0.1 and 0.2 s after the lever's animation ends.
        for (int i = 0; i < kReels; ++i)
            if (ScrollNode* reel = m_reels[static_cast<size_t>(i)])
                reel->startScrollWithDelay(0.1f * static_cast<float>(i), 22);
        HomeData::getInstance()->RequestGame777Begin(m_bet);
        // The figure only: the player's chips are the server's to change.
        if (m_chipsLabel)
            m_chipsLabel->setString(number(labelNumber(m_chipsLabel) - m_bet)); // 64 bits
    });
}

// An answer does not cancel the timer, so this runs after every spin's 4 s and m_answered decides
// whether it does anything.
void MinigamePage::onAnswerTimeout()
{
    if (m_answered)
        return;
    // Without an answer the reels have no index to stop at; they turn until the box's button calls
    // hide(), which stops and resets them.
    ui::showBox({ kBusy, kOk, [this] {
                     hide();
                     unschedule(kTimeoutKey);
                 } });
}

void MinigamePage::gameBeginBack(engine::EventCustom* event)
{
    const auto* result = event ? static_cast<const Game777Result*>(event->getUserData()) : nullptr;
    if (!result) {
        // m_answered stays false here, so the busy box still comes up when the timer ends.
        engine::log("MinigamePage: a spin's answer without its result");
        return;
    }
    m_answered = true;
    // Kept by value because lastScrollDoneCall() and showSelectBox() read it long after the event
    // is over.
    m_lastResult = *result;
    const Game777Result copy = m_lastResult;
    // Lets the reels turn for a while even when the answer is quick. The stops are then ordered
    // 1.3, 1.8 and 2.3 s after the answer, left to right.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kStopDelay), engine::CallFunc::create([this, copy] {
            const int indices[kReels] = { copy.reel1, copy.reel2, copy.reel3 };
            for (int i = 0; i < kReels; ++i)
                if (ScrollNode* reel = m_reels[static_cast<size_t>(i)])
                    reel->stopScrollAtIndexWithDelay(indices[i], 0.5f * static_cast<float>(i));
        })));
}

// Ends a spin's touch lock. Kinds 8 and 9 get here as soon as the last reel rests, kind 7 after
// its coins and a 1.6 s wait, kinds below 7 at the end of the select box's sequence.
void MinigamePage::lowerMask()
{
    if (m_maskLayer)
        m_maskLayer->setLocalZOrder(kMaskIdleZOrder);
}

// The chips label starts from the figure spin() left, with the bet already taken off. With 1000
// chips, a bet of 100 and a win of 300 it shows 900 and rolls up to 1200, once UserData holds
// that, while the win rolls from 300 to 0.
void MinigamePage::countWinIntoChips()
{
    labelNumberActionTo(m_winLabel, 0, kRollSeconds);
    labelNumberActionTo(m_chipsLabel, UserData::getInstance()->GetChipsNum(), kRollSeconds);
}

void MinigamePage::lastScrollDoneCall(int)
{
    const Game777Result& result = m_lastResult;
    // A failed request carries no figures worth showing, so the win and pool labels keep what they
    // had.
    if (result.kind != Game777Result::kFailed) {
        // Set at once, not rolled, because countWinIntoChips() later counts down from this text.
        if (m_winLabel)
            m_winLabel->setString(number(result.win));
        labelNumberActionTo(m_poolLabel, result.pool, kPoolRollSeconds);
    }
    if (result.kind == Game777Result::kNoWin || result.kind == Game777Result::kFailed)
        lowerMask();
    // Takes in the line wins only, as no win (8) and failed (9) lie above kCoinWin (7).
    if (result.kind < Game777Result::kCoinWin) {
        showSelectBox();
        if (result.kind == 0)
            labelNumberActionTo(m_poolLabel, 0, kRollSeconds);
    }
    if (result.kind == Game777Result::kCoinWin)
        playJinBiAnimation([this] {
            countWinIntoChips();
            // Slightly longer than the 1.5 s rolls, so the figures are at rest before the next
            // spin can take its bet off the chips label.
            runAction(engine::Sequence::create(
                engine::DelayTime::create(1.6f), engine::CallFunc::create([this] { lowerMask(); })));
        });
}

void MinigamePage::showSelectBox()
{
    if (!m_selectBox)
        return;
    // The box appears and pulses for 1.3 s, then the coins start; after 2 s more and a fade of 0.5
    // s the mask is lowered, 3.8 s in all. The scale ends at 1 and the opacity at 0, so the next
    // win finds the box as this one did.
    m_selectBox->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f),
        engine::ScaleTo::create(0.5f, 1.2f), engine::ScaleTo::create(0.3f, 1.0f),
        engine::CallFunc::create([this] { playJinBiAnimation([this] { countWinIntoChips(); }); }),
        engine::DelayTime::create(2), engine::FadeOut::create(0.5f), engine::CallFunc::create([this] {
            lowerMask();
            if (m_lastResult.kind == 0 && m_poolLabel)
                m_poolLabel->setString(number(m_lastResult.win));
        })));
}

// Plays a layout once and calls back after its last frame. If the layout cannot be built the
// callback runs before this returns, so callers must have their state set up before the call.
void MinigamePage::playAnimation(
    const std::string& file, const engine::Vec2& position, std::function<void()> callback)
{
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* node = engine::CSLoader::createNode(file, &timeline);
    if (!node || !timeline) {
        // Without its animation the spin goes on at once rather than hang.
        engine::log("MinigamePage: no animation \"%s\"", file.c_str());
        if (callback)
            callback();
        return;
    }
    node->setPosition(position);
    addChild(node, kTopZ);
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
    // Taking the node off here keeps finished animations from piling up on the page spin after
    // spin.
    timeline->setLastFrameCallFunc([node, callback] {
        node->removeFromParent();
        if (callback)
            callback();
    });
}

void MinigamePage::playLaGanAnimation(std::function<void()> callback)
{
    playAnimation("lagan.csb", { 681, 565 }, std::move(callback));
}

void MinigamePage::playJinBiAnimation(std::function<void()> callback)
{
    playAnimation("jinbi.csb", { 360, 665 }, std::move(callback));
}

long long MinigamePage::labelNumber(const engine::Label* label)
{
    // strtoll, not atoi: a figure past int (chips less a bet) is read whole.
    return label ? std::strtoll(label->getString().c_str(), nullptr, 10) : 0;
}

int MinigamePage::getRollCount()
{
    return s_rolls;
}

// Rolls a label to the target by a timer that works out, from the time passed, how many units are
// due, and moves the label by those not yet counted. Several rolls may run on one label, since
// each rereads its text in every step.
void MinigamePage::labelNumberActionTo(engine::Label* label, int target, float duration)
{
    if (!label)
        return;
    const long long difference = static_cast<long long>(target) - labelNumber(label);
    // Also keeps the division below from having a zero divisor.
    if (difference == 0)
        return;
    char key[40];
    std::snprintf(key, sizeof key, "labelNumberActionTo%d", ++s_rolls);
    const std::string timerKey = key;
    const long long step = difference < 0 ? -1 : 1;
    // Seconds per unit: from 0 to 300 in 1.5 s gives 0.005. With frames of 0.018 s, 3 units are
    // due after the first and 7 after the second, so the label moves by 3, then by 4; the fraction
    // is not lost, as elapsed keeps the whole time.
    const double interval
        = static_cast<double>(duration) / static_cast<double>(difference < 0 ? -difference : difference);
    // NOTE: every frame, not every interval: a timer faster than a frame would run once per
    // unit, each through a font search, and a server's target of billions held the frame.
    schedule(
        [this, label, target, step, interval, timerKey, elapsed = 0.0, counted = 0LL](float dt) mutable {
            // The units due so far. Not capped at the difference: another roll on the label
            // may hold it back, and this one goes on until the label shows its target.
            elapsed += dt;
            // A duration of 0 gives an interval of 0, which must not divide. The cap keeps the
            // conversion to long long within its range, and adding that many units to a label's
            // figure does not overflow either.
            const double reached = interval > 0 ? std::floor(elapsed / interval) : kUnitsAtOnce;
            const long long due = reached >= kUnitsAtOnce ? static_cast<long long>(kUnitsAtOnce)
                                                          : static_cast<long long>(reached);
            const long long ticks = due - counted;
            counted = due;
            if (ticks == 0)
                return;
            // Each unit moves the label one toward the target, never past it, from what it
            // shows now (another roll may move it too).
            long long next = labelNumber(label) + step * ticks;
            // Works from either side: a late frame that would overshoot, or another roll that has
            // already carried the label past the target, ends exactly on it.
            if ((step > 0 && next > target) || (step < 0 && next < target))
                next = target;
            label->setString(number(next));
            // The timer repeats until it is taken off, so reaching the target is what ends the
            // roll; the key removes this roll alone.
            if (next == target)
                unschedule(timerKey);
        },
        0, timerKey);
}
