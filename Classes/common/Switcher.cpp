/*
 * Implements a two-state switch on top of a button, in a picture form (m_form 0) and a knob form
 * (m_form 1). A released tap and switchTo both go through doSwitch, which flips the state, reports
 * it and then updates the display. In the knob form m_ready is false during a slide and blocks
 * further flips until knobArrived sets it again.
 */
#include "common/Switcher.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"

namespace {

const float kTapSeconds = 0.2f;
const int kKnobMoveTag = 0x5317;

// Building a std::string from a null pointer is undefined, so null becomes an empty name.
std::string orEmpty(const char* text)
{
    return text ? text : "";
}

} // namespace

Switcher* Switcher::create(const char* onPicture, const char* offPicture)
{
    auto* switcher = new (std::nothrow) Switcher();
    return engine::finishCreate(switcher, switcher && switcher->init(onPicture, offPicture));
}

Switcher* Switcher::create(const char* background, const char* onKnob, const char* offKnob)
{
    auto* switcher = new (std::nothrow) Switcher();
    return engine::finishCreate(switcher, switcher && switcher->init(background, onKnob, offKnob));
}

Switcher::~Switcher()
{
    // NOTE: the knob's move calls back into the switch; a knob that outlives it (held by
    // the action manager) must not.
    if (m_knob)
        m_knob->stopAllActions();
}

bool Switcher::init(const char* onPicture, const char* offPicture)
{
    if (!Button::init())
        return false;
    m_firstPicture = orEmpty(onPicture);
    m_secondPicture = orEmpty(offPicture);
    loadTextureNormal(m_firstPicture);
    m_form = 0;
    m_ready = true;
    m_state = true;
    m_listener = nullptr;
    setZoomScale(0);
    return true;
}

bool Switcher::init(const char* background, const char* onKnob, const char* offKnob)
{
    if (!Button::init())
        return false;
    m_firstPicture = orEmpty(onKnob);
    m_secondPicture = orEmpty(offKnob);
    loadTextureNormal(orEmpty(background));
    m_form = 1;
    m_ready = true;
    m_state = true;
    setZoomScale(0);
    m_knob = engine::Sprite::create(m_firstPicture);
    if (!m_knob)
        return false;
    addChild(m_knob);
    m_knob->setPosition(knobPosition(true));
    return true;
}

engine::Vec2 Switcher::knobPosition(bool on) const
{
    // For a switch 100 wide and a knob 40 wide, half is 20, so on gives x 80 and off gives x 20.
    const engine::Size& size = getContentSize();
    const float half = m_knob ? m_knob->getContentSize().width / 2 : 0;
    return engine::Vec2(on ? size.width - half : half, size.height / 2);
}

void Switcher::releaseUpEvent()
{
    // The switch flips before the owner's own ENDED and click callbacks see the touch.
    doSwitch(kTapSeconds);
    Button::releaseUpEvent();
}

bool Switcher::doSwitch(float seconds)
{
    if (!m_ready)
        return m_state;
    // Flipped before the report, so isOn() inside the listener already gives the new state.
    m_state = !m_state;
    if (m_listener) {
        std::function<void(bool)> listener = m_listener; // it may replace itself
        listener(m_state);
    }
    if (m_form == 0) {
        loadTextureNormal(m_state ? m_firstPicture : m_secondPicture);
    } else if (m_knob) {
        m_ready = false;
        // The listener may itself have called doSwitch and started a slide, since m_ready was
        // still true during the report. Stopping that slide leaves a single one, aimed at whatever
        // m_state holds now.
        m_knob->stopActionByTag(kKnobMoveTag);
        if (seconds <= 0) {
            // Owners set the first state with 0 s: it shows at once, not a frame later.
            m_knob->setPosition(knobPosition(m_state));
            knobArrived();
        } else {
            engine::Action* move
                = engine::Sequence::create(engine::MoveTo::create(seconds, knobPosition(m_state)),
                    engine::CallFunc::create([this] { knobArrived(); }));
            move->setTag(kKnobMoveTag);
            m_knob->runAction(move);
        }
    }
    return m_state;
}

void Switcher::knobArrived()
{
    m_ready = true;
    // The picture changes only on arrival, so a sliding knob still shows the one for the old
    // state.
    if (m_knob)
        m_knob->setTexture(m_state ? m_firstPicture : m_secondPicture);
}

void Switcher::switchTo(bool state, float seconds)
{
    // An equal state is not reported to the listener. A different one is reported like a tap, but
    // is dropped while the knob moves.
    if (state != m_state)
        doSwitch(seconds);
}
