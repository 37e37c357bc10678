#include "kit/SightDebts.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace engine::testkit {

namespace {

struct SightDebt {
    const char* screenshot;
    const char* node; // as the finding names it
    const char* reason;
};

// clang-format off
const SightDebt kDebts[] = {
    // The world runs' screenshots, which the desktop host checks (named by their file without
    // ".png"; a label's entry without its text, since a live world's amounts, names and times
    // vary). At a table and in a replay, which seat's label shows depends on who won. An entry
    // "by design" holds what the page's own test exempts (SightExemption) and a world run's
    // script cannot, since whether it shows at the picture's moment is the world's draw.
    { "08-buy-in", "Label \"name_label\" in GameScene/seat_layer/seat_*", "by design: a winner's glow and hand type stand over the name while the result shows" },
    { "09-three-hands-to-the-showdown", "Label \"name_label\" in GameScene/seat_layer/seat_*", "by design: a winner's glow and hand type stand over the name while the result shows" },
    { "account-14-table", "Label \"name_label\" in GameScene/seat_layer/seat_*", "by design: a winner's glow and hand type stand over the name while the result shows" },
    { "records-03-hands-played", "Label \"name_label\" in GameScene/seat_layer/seat_*", "by design: a winner's glow and hand type stand over the name while the result shows" },
    { "two-hosts-1", "Label \"name_label\" in GameScene/seat_layer/seat_*", "by design: a winner's glow and hand type stand over the name while the result shows" },
    { "two-hosts-2", "Label \"name_label\" in GameScene/seat_layer/seat_*", "by design: a winner's glow and hand type stand over the name while the result shows" },
};
// clang-format on

// Where the entry's node ends in the finding, or npos when the finding does not start with it.
// A "*" in the entry stands for any one name, or part of one (no "/", space, quote or colon): at a
// live table of a world run, which seat wins a hand, what its labels say and where the hand
// stands at the picture's moment are the world's draw.
size_t nodeEnd(const std::string& node, const std::string& finding)
{
    static constexpr std::string_view kNameEnds = "/ \":";
    size_t at = 0;
    for (const char c : node) {
        if (c == '*') {
            while (at < finding.size() && kNameEnds.find(finding[at]) == std::string_view::npos)
                ++at;
            continue;
        }
        if (at >= finding.size() || finding[at] != c)
            return std::string::npos;
        ++at;
    }
    return at;
}

} // namespace

bool isSightDebt(const std::string& screenshot, const std::string& finding)
{
    // Set, the whole list of findings shows, to see which entries are still needed.
    if (std::getenv("QV_SIGHT_ALL_FINDINGS"))
        return false;
    return std::any_of(std::begin(kDebts), std::end(kDebts), [&](const SightDebt& debt) {
        return sightDebtHolds(debt.screenshot, debt.node, screenshot, finding);
    });
}

bool sightDebtHolds(const std::string& debtScreenshot, const std::string& debtNode,
    const std::string& screenshot, const std::string& finding)
{
    if (screenshot != debtScreenshot)
        return false;
    const size_t end = nodeEnd(debtNode, finding);
    // A label's entry without its text holds whatever the label says (a world run's
    // amounts, names and times vary from run to run).
    static const std::string anyText = " (text \"";
    return end != std::string::npos && finding.size() > end + 2
        && (finding.compare(end, 2, ": ") == 0 || finding.compare(end, anyText.size(), anyText) == 0);
}

} // namespace engine::testkit
