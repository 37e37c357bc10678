// The celebration over the whole table when the local player wins with a full house or
// better: the hand category's title and the five winning cards over a dark veil. Any touch
// while it is shown hides it; the table hides it too when the next hand's wait begins.
// Made once per table scene and kept. Main thread only.
#pragma once

#include "engine/scene/LayerColor.h"

#include <array>

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
} // namespace engine

class GameWinView : public engine::LayerColor {
public:
    static constexpr int kFirstCategory = 6; // full house
    static constexpr int kLastCategory = 9; // royal flush
    static constexpr int kCardCount = 5;

    ENGINE_CREATE_FUNC(GameWinView)
    ~GameWinView() override;
    bool init() override;

    // Category 6 to 9 and five card values 0 to 51, in the order the settlement gives them.
    // Anything else (or null cards) is logged and hides the view, pictures unchanged.
    void show(int category, const int* cards);
    void hide();

    // The title picture of a category; null outside 6 to 9.
    static const char* titlePictureFor(int category);

    engine::Sprite* getTitle() const { return m_title; }
    engine::Sprite* getCard(int index) const;
    bool isTouchEnabled() const;

private:
    void initUI();
    void initEvent();

    engine::Sprite* m_title = nullptr;
    std::array<engine::Sprite*, kCardCount> m_cards {};
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
