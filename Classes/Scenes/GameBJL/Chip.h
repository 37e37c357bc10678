// One thrown chip of the baccarat table: a clone of the chip template of its kind that
// flies from its source to a point of a bet area along a copy of the animation "chip_fly"
// whose path is refitted to the two points. The copy goes with the chip (destroy), so the
// animation registry does not grow with every chip a long session throws.
#pragma once

#include "base/SmartWidget.h"

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <string>

class Chip : public engine::Ref {
public:
    using Callback = std::function<void()>;

    // kind: the chip index (from 0) on the chip pages.
    static Chip* create(int kind);
    bool initWithWidget(int kind);
    bool initWithWidget(const SmartWidget& templ);

    // from and to are positions inside the thrown chips' parent.
    void throwAction(
        const engine::Vec2& from, const engine::Vec2& to, const Callback& callback, bool animate);
    void destroy();

    int getKind() const { return m_kind; }
    engine::ui::Widget* getWidget() const { return m_chip.get(); }
    // The name the next animated throw gives its copy of the flight.
    static std::string nextCloneName();

protected:
    Chip() = default;

private:
    void dropFlight();

    int m_kind = 0;
    SmartWidget m_chip;
    std::string m_flight; // the name of this chip's copy of the flight, once thrown
};
