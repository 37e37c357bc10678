// What the career pages (the own career and a club member's) draw of a player's statistics:
// the put-in and win rates over the hands played, and the radial ring that shows a rate
// inside a layout image. Main thread only (the ring).
#pragma once

#include "Scenes/Home/model/AccountRecords.h"

#include <string>

namespace engine {
class Node;
class ProgressTimer;
} // namespace engine

// A count over the hands played, in percent: the hands played count as 1 when there are
// none, and a negative count reads as none.
float careerRate(int count, int handsPlayed);

struct CareerRates {
    float putIn = 0; // hands with chips put in voluntarily
    float win = 0; // hands won
};
CareerRates careerRates(const tagAccountStatistic& statistic);

// A radial ring of the picture at the centre of the image, added to it and filled to the
// percentage; null (with a console line) when the picture is missing.
engine::ProgressTimer* addRateRing(engine::Node* image, const std::string& picture, float percentage);
