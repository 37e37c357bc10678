// The table scene's views that the deal, the chips and the board animate: the scene builds
// them once (its initUI) and hands them over in this record, so that each animation can
// also run on views a test builds by hand. Nothing here is owned: the scene graph owns
// every node, and the record lives as long as the scene.
#pragma once

#include "engine/math/Vec2.h"

#include <cstddef>
#include <vector>

class BetPool;
class HandCards;
class PlayerView;

namespace engine {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

struct TableViews {
    static constexpr int kSeats = 9;
    static constexpr int kPublicCards = 5;
    static constexpr int kPools = 4;

    // Flying cards and chips are its children (the scene).
    engine::Node* stage = nullptr;
    // By server seat, 0..8, also at a six-seat table.
    PlayerView* seats[kSeats] = {};
    HandCards* handCards = nullptr;
    engine::Sprite* publicCards[kPublicCards] = {};
    engine::ui::Button* seeTurnButton = nullptr;
    engine::ui::Button* seeRiverButton = nullptr;
    BetPool* pools[kPools] = {};
    engine::Label* potTotalLabel = nullptr;
    // By local position; null at and above the seat count.
    engine::Label* betLabels[kSeats] = {};
    // The chips lying on each seat's bet spot, by server seat: the scene's kSeats lists.
    std::vector<engine::Sprite*>* betChips = nullptr;
    // By local position. NOTE: the scene's own lists, read at each use: the bottom seat's
    // entries move when the local player takes or leaves his cards.
    const std::vector<engine::Vec2>* seatPositions = nullptr;
    const std::vector<engine::Vec2>* betChipPositions = nullptr;
    int seatCount = 9;

    // The seat view of a server seat; null outside 0..8.
    PlayerView* seat(int seat) const { return seat >= 0 && seat < kSeats ? seats[seat] : nullptr; }
    // Entry localIdx of a position list; false when the list lacks it.
    static bool at(const std::vector<engine::Vec2>* list, int localIdx, engine::Vec2& out)
    {
        if (!list || localIdx < 0 || localIdx >= static_cast<int>(list->size()))
            return false;
        out = (*list)[static_cast<std::size_t>(localIdx)];
        return true;
    }
};
