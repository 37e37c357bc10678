// A drag bar that selects one of max stops (the table's buy-in dialog, the create-match
// page). The stops lie at x = 10 + step × i; a touch within 40 points above or below the
// bar starts a drag, and the bar fills up to the thumb. Touches are not swallowed.
// Owners call setValueTo(0) or their saved stop after setMaxValue; the value is -1 until.
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class ProgressTimer;
class Sprite;
class Touch;
} // namespace engine

class BlockValueSelector : public engine::Node {
public:
    static BlockValueSelector* create(
        unsigned int max, const std::string& background, const std::string& bar, const std::string& thumb);

    using engine::Node::init;
    virtual bool init(
        unsigned int max, const std::string& background, const std::string& bar, const std::string& thumb);

    void setValueChangeCallback(const std::function<void(int)>& callback) { m_callback = callback; }
    void setMaxValue(unsigned int max);
    // A stop beyond the last is taken as the last.
    void setValueTo(unsigned int value);

    int getValue() const { return m_value; }
    unsigned int getMaxValue() const { return m_max; }
    unsigned int getStep() const { return m_step; }
    engine::ProgressTimer* getBar() const { return m_bar; }
    engine::Sprite* getThumb() const { return m_thumb; }

protected:
    BlockValueSelector() = default;

private:
    // The point on the bar, with some slack above and below (the listener's claim test).
    bool claimsTouchAt(const engine::Vec2& worldLocation) const;
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void updateValue(const engine::Vec2& worldPoint);
    float barWidth() const;

    engine::ProgressTimer* m_bar = nullptr; // a child
    engine::Sprite* m_thumb = nullptr; // a child
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr; // the dispatcher holds it
    int m_value = -1;
    std::function<void(int)> m_callback;
    unsigned int m_max = 0;
    unsigned int m_step = 0;
};
