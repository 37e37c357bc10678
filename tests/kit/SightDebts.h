// What the sight checks found on the pages' screenshots and is not mended yet, screenshot by
// screenshot: each entry lets one node's findings pass in one screenshot until its page is
// mended, when the entry goes. New findings are never added here: a page that must let a
// node off says why in its own test (SightExemption), a host script with "exempt". The world
// runs' screenshots (the desktop host's, tests/kit/HostSightCheck.h) are named by their file
// without ".png"; their labels' entries leave the text out.
#pragma once

#include <string>

namespace engine::testkit {

// The finding ("<node>: <what is wrong>") of the screenshot is one not mended yet.
bool isSightDebt(const std::string& screenshot, const std::string& finding);

// The one entry (its screenshot and node, as the list writes them) holds the finding of the
// screenshot: isSightDebt asks this of each entry in the list.
bool sightDebtHolds(const std::string& debtScreenshot, const std::string& debtNode,
    const std::string& screenshot, const std::string& finding);

} // namespace engine::testkit
