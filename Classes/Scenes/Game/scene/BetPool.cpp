/*
 * Draws one pot as a column of chip sprites with an amount plate to its right. init builds the
 * fixed parts; setChipsNumber can then be called repeatedly, restarting the sprites it has, adding
 * more when short and hiding the rest, so the stock of sprites only grows.
 */
#include "Scenes/Game/scene/BetPool.h"

#include "base/LabelPresets.h"
#include "base/TextFormat.h"

#include "engine/base/Random.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/text/Label.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr const char* kMeasure = "cm_4.png";
constexpr const char* kPlate = "bg_w100.png";
constexpr float kPlateGap = 5;
// The plate grows with a long amount, keeping this much room round it.
constexpr float kPlateMargin = 20;

} // namespace

bool BetPool::init()
{
    if (!Node::init())
        return false;
    // Never shown: it lends its width, so that the plate starts clear of the chips.
    m_measure = engine::Sprite::create(kMeasure);
    m_plate = engine::Scale9Sprite::create(kPlate);
    if (!m_measure || !m_plate)
        return false;
    m_measure->setVisible(false);
    addChild(m_measure);
    const float width = m_measure->getContentSize().width;
    m_plate->setName("pool_plate");
    // Anchored at its left edge, so a wider plate grows away from the chips.
    m_plate->setAnchorPoint(Vec2(0, 0.5f));
    m_plate->setPosition(Vec2(width / 2 + kPlateGap, 0));
    addChild(m_plate);
    const engine::Size plate = m_plate->getContentSize();
    m_plateWidth = plate.width;
    m_label = createLabelCream22("", Vec2(plate.width / 2, plate.height / 2), Vec2(0.5f, 0.5f));
    if (!m_label)
        return false;
    m_label->setName("pool_amount");
    m_plate->addChild(m_label);
    return true;
}

void BetPool::setChipsNumber(const ChipCounts& counts, int total)
{
    size_t shown = 0;
    for (int kind = 0; kind < kChipKinds; ++kind) {
        for (int i = 0; i < counts[static_cast<size_t>(kind)] && shown < static_cast<size_t>(kMaxChips);
             ++i, ++shown) {
            engine::Sprite* chip = nullptr;
            if (shown < m_chips.size()) {
                chip = m_chips[shown];
                // A fade still running from the last showing would otherwise go on changing the
                // opacity beside the new one.
                chip->stopAllActions();
                chip->setTexture(chipIcons[kind]);
            } else {
                chip = engine::Sprite::create(chipIcons[kind]);
                if (!chip)
                    return;
                addChild(chip);
                m_chips.push_back(chip);
            }
            // A draw of 0 shifts the chip by -2 and a draw of 1 by 0, so the stack looks uneven.
            const float x = static_cast<float>(2 * (engine::Random::nextInt(0, 2) - 1));
            chip->setPosition(Vec2(x, kChipRise * static_cast<float>(shown)));
            chip->setVisible(true);
            // Chip 10 waits 0.6 s, drops to opacity 100 and fades back to 255, so a shimmer climbs
            // the stack.
            chip->runAction(engine::Sequence::create(
                engine::DelayTime::create(kChipFadeDelay * static_cast<float>(shown)),
                engine::CallFunc::create([chip] { chip->setOpacity(kChipFadeFrom); }),
                engine::FadeTo::create(kChipFadeSeconds, 255)));
        }
    }
    for (size_t i = shown; i < m_chips.size(); ++i)
        m_chips[i]->setVisible(false);

    m_label->setString(formatText("%d", total));
    engine::Size plate = m_plate->getContentSize();
    // The picture's own width is the least; a label 95 wide asks for 95 + 20 = 115, which leaves
    // 10 on each side.
    plate.width = std::max(m_plateWidth, m_label->getContentSize().width + kPlateMargin);
    m_plate->setContentSize(plate);
    m_label->setPosition(Vec2(plate.width / 2, plate.height / 2));
}

Vec2 BetPool::getBetPosition() const
{
    return convertToWorldSpace(Vec2::ZERO);
}
