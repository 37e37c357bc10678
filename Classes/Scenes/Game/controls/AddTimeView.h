// The button that buys the local player extra think time during the turn: a clock with
// the caption, a diamond and the price of the next extension (or that it is free). It
// takes no touch while the player's diamonds do not cover the price; a tap sends the
// request and hides the button until the bar opens the next turn. The price comes from
// the table model (-1: nothing to buy, the button stays hidden). Main thread only.
#pragma once

#include "engine/ui/Button.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class AddTimeView : public engine::ui::Button {
public:
    ENGINE_CREATE_FUNC(AddTimeView)
    bool init() override;

    // Reads the price from the table model: hidden for -1, else shown with setPrice.
    void show();
    void hide();
    void setPrice(int price);

    // What a price shows to a player with some diamonds.
    struct PriceFace {
        bool visible = false; // a price of -1 offers nothing
        bool free = false; // the free text in place of the number
        bool payable = false; // the diamonds cover it: white and touchable, else red and not
    };
    static PriceFace faceFor(int price, int diamonds);

    engine::Label* getPriceLabel() const { return m_priceLabel; }
    engine::Label* getCaption() const { return m_caption; }

protected:
    AddTimeView() = default;

private:
    engine::Sprite* m_diamond = nullptr;
    engine::Label* m_caption = nullptr;
    engine::Label* m_priceLabel = nullptr;
};
