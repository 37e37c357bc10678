// One dealt card of the baccarat table: a clone of the layout's card template that flies
// to its place along an animation of the animation file, turns over in two halves, and
// draws its picture from its state and value at the next update after either changed.
#pragma once

#include "base/SmartWidget.h"

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <string>

namespace engine {
class ActionObject;
}

class Card : public engine::Ref {
public:
    enum State : int {
        STATE_BLANK = 0,
        STATE_FACE_UP = 1,
        STATE_FACE_DOWN = 2,
    };
    using Callback = std::function<void()>;

    // Whatever the template lookup gave: a card without widgets does nothing.
    static Card* create(const std::string& templateName);
    bool initWithWidget(const std::string& templateName);
    bool initWithWidget(const SmartWidget& templ);

    void setValue(int value);
    void setState(int state);
    int getValue() const { return m_value; }
    int getState() const { return m_state; }
    void setVisible(bool visible);
    void setPosition(const engine::Vec2& position);
    engine::ActionObject* getAction(const std::string& name);
    // The flight "poker_fly_<index>" / "poker_fly_rota_<index>"; not animated, the card is
    // put where the flight ends and the callback runs at once.
    void sendAction(const Callback& callback, int index, bool animate);
    void rotateAction(const Callback& callback, int index, bool animate);
    void turnAction(const Callback& callback, bool animate);
    void update(float dt);
    void drawCard();
    void destroy();

    engine::ui::Widget* getWidget() const { return m_card.get(); }
    engine::ui::Widget* getFace() const { return m_face.get(); }
    bool needsRedraw() const { return m_redraw; }

protected:
    Card() = default;

private:
    void flight(const std::string& name, const Callback& callback, bool animate);

    int m_state = STATE_BLANK;
    int m_value = 0;
    SmartWidget m_card;
    SmartWidget m_face;
    bool m_redraw = false;
    std::string m_templateName;
};
