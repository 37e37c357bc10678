// One pot in the middle of the table: its chips stacked by kind, largest first, and its
// amount on a stretchable plate beside them. The table keeps four; the chip sprites are
// reused from one showing to the next. Main thread only.
#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <array>
#include <vector>

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

class BetPool : public engine::Node {
public:
    static constexpr int kChipKinds = 7;
    using ChipCounts = std::array<int, kChipKinds>;
    // Each chip lies this much above the one below it.
    static constexpr float kChipRise = 3;
    static constexpr float kChipFadeDelay = 0.06f;
    static constexpr float kChipFadeSeconds = 0.1f;
    static constexpr int kChipFadeFrom = 100;
    // More chips than this for one amount would only pile off the screen: the largest
    // kinds are drawn up to it, the rest of the amount is not.
    static constexpr int kMaxChips = 100;
    // The chip kinds, largest first: values in small blinds and their pictures.
    static constexpr int chipValues[kChipKinds] = { 2000, 1000, 200, 40, 10, 2, 1 };
    static constexpr const char* chipIcons[kChipKinds] = { "icon_c_7.png", "icon_c_6.png", "icon_c_5.png",
        "icon_c_4.png", "icon_c_3.png", "icon_c_2.png", "icon_c_1.png" };

    ENGINE_CREATE_FUNC(BetPool)
    bool init() override;

    // The stack of the counts (largest kind first, with the flying chips' pictures) and
    // the amount.
    void setChipsNumber(const ChipCounts& counts, int total);
    // The pot's origin in world space: where chips fly from and to.
    engine::Vec2 getBetPosition() const;

    engine::Label* getAmountLabel() const { return m_label; }
    engine::Scale9Sprite* getPlate() const { return m_plate; }
    // Every chip sprite made so far; those past the last showing are hidden.
    const std::vector<engine::Sprite*>& getChips() const { return m_chips; }

protected:
    BetPool() = default;

private:
    engine::Sprite* m_measure = nullptr;
    engine::Scale9Sprite* m_plate = nullptr;
    engine::Label* m_label = nullptr;
    float m_plateWidth = 0;
    std::vector<engine::Sprite*> m_chips;
};
