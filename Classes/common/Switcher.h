// An on/off switch built in code: either two pictures swapped on each tap, or a
// background with a knob that slides to the right end (on) or the left end (off).
// It starts on; owners set their state with switchTo(state, 0).
//
//   form     | tap (released on the switch)       | while the knob moves
//   pictures | flip, report, swap the picture     | (never moves)
//   knob     | flip, report, slide over 0.2 s     | taps ignored, nothing reported
#pragma once

#include "engine/ui/Button.h"

#include <functional>
#include <string>

namespace engine {
class Sprite;
}

class Switcher : public engine::ui::Button {
public:
    static Switcher* create(const char* onPicture, const char* offPicture);
    static Switcher* create(const char* background, const char* onKnob, const char* offKnob);

    ~Switcher() override;

    using engine::ui::Button::init;
    virtual bool init(const char* onPicture, const char* offPicture);
    virtual bool init(const char* background, const char* onKnob, const char* offKnob);

    // Flips the state (nothing while the knob moves); the state after the call.
    bool doSwitch(float seconds);
    void switchTo(bool state, float seconds);
    void setStatusChangeListener(std::function<void(bool)> listener) { m_listener = std::move(listener); }

    bool isOn() const { return m_state; }
    bool isReady() const { return m_ready; }
    engine::Sprite* getKnob() const { return m_knob; }

protected:
    Switcher() = default;
    void releaseUpEvent() override;

private:
    engine::Vec2 knobPosition(bool on) const;
    void knobArrived();

    std::string m_firstPicture;
    std::string m_secondPicture;
    bool m_state = true;
    std::function<void(bool)> m_listener;
    int m_form = 0;
    bool m_ready = true;
    engine::Sprite* m_knob = nullptr; // a child
};
