/*
 * Turns hand counts into percentages and shows a percentage as a radial ring inside a layout
 * image.
 */
#include "Scenes/Home/model/CareerStatistics.h"

#include "engine/base/Console.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

float careerRate(int count, int handsPlayed)
{
    const int hands = handsPlayed > 0 ? handsPlayed : 1;
    if (count < 0)
        count = 0;
    // The division is done in double: 1 of 4 hands gives 25, where integer division would give 0.
    return static_cast<float>(static_cast<double>(count) / hands * 100.0);
}

CareerRates careerRates(const tagAccountStatistic& statistic)
{
    const int putIn = statistic.texasStatistic.counters[tagTexasAccountStatistic::kPotEntryCounter];
    return { careerRate(putIn, statistic.totalHands), careerRate(statistic.handsWon, statistic.totalHands) };
}

engine::ProgressTimer* addRateRing(engine::Node* image, const std::string& picture, float percentage)
{
    // A null image skips the sprite as well, so both failures end in the log line and null below.
    engine::Sprite* sprite = image ? engine::Sprite::create(picture) : nullptr;
    if (!sprite) {
        engine::log("addRateRing: no ring of \"%s\"", picture.c_str());
        return nullptr;
    }
    engine::ProgressTimer* ring = engine::ProgressTimer::create(sprite);
    ring->setType(engine::ProgressTimer::Type::RADIAL);
    ring->setPercentage(percentage);
    const engine::Size size = image->getContentSize();
    // Half the image's content size puts the ring at its centre.
    ring->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    image->addChild(ring);
    return ring;
}
