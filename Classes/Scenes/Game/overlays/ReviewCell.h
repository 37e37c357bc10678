// One player's line in the hand review: avatar and nickname, the two hole cards, the five
// board cards (greyed where they are not in the best five), the hand category or "folded",
// the chips won or lost and the service fee. Built once; a reused line only changes its
// pictures, texts, colours and visibility. Main thread only.
//
// Child names, for finding them: "hole_0", "hole_1", "board_0".."board_4", "category",
// "chips", "fee", "avatar", "name_bg" and inside it "name".
#pragma once

#include "engine/ui/extension/TableViewCell.h"

#include <array>

class AvartarView;
struct ReviewInfo;

namespace engine {
class Label;
class Sprite;
} // namespace engine

class ReviewCell : public engine::extension::TableViewCell {
public:
    static constexpr float kWidth = 614;
    static constexpr float kHeight = 147;

    ENGINE_CREATE_FUNC(ReviewCell)
    ~ReviewCell() override;

    void updateInfo(const ReviewInfo& line);
    // A row the hand has no line for: nothing is drawn until the next updateInfo.
    void showNothing();

protected:
    ReviewCell() = default;
    bool init() override;

private:
    void initUI();
    void initEvent() { }

    std::array<engine::Sprite*, 2> m_holeCards {};
    std::array<engine::Sprite*, 5> m_boardCards {};
    AvartarView* m_avatar = nullptr;
    engine::Label* m_category = nullptr;
    engine::Label* m_chips = nullptr;
    engine::Label* m_fee = nullptr;
    engine::Label* m_name = nullptr;
};
