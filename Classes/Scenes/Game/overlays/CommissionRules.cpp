/*
 * Works out the numbers and row looks of the commission list from the lines it is given, keeping
 * nothing between calls. select and filterRows both go by winnerName, so a non-empty name taken
 * from filterRows and handed to select gives the same sum again.
 */
#include "Scenes/Game/overlays/CommissionRules.h"

#include <algorithm>
#include <map>

namespace commission {

Selection select(const std::vector<HostCutInfo>& lines, const std::string& name)
{
    Selection selection;
    for (size_t p = 0; p < lines.size(); ++p) {
        if (!name.empty() && lines[p].winnerName != name)
            continue;
        // With cuts of 5, 7 and 3 won by A, B and A, the name A gives sum 8 and positions 0 and 2;
        // an empty name gives 15 and no positions.
        selection.sum += lines[p].cutChips;
        if (!name.empty())
            selection.positions.push_back(static_cast<int>(p));
    }
    return selection;
}

std::vector<FilterPlayer> filterRows(const std::vector<HostCutInfo>& lines)
{
    std::map<std::string, FilterPlayer> byName;
    for (const HostCutInfo& line : lines) {
        // The first line of a winner creates his entry with a total of 0, so adding needs no
        // separate case.
        FilterPlayer& player = byName[line.winnerName];
        player.name = line.winnerName;
        player.total += line.cutChips;
    }
    std::vector<FilterPlayer> rows;
    rows.reserve(byName.size());
    for (auto& entry : byName)
        rows.push_back(std::move(entry.second));
    std::sort(rows.begin(), rows.end(),
        [](const FilterPlayer& a, const FilterPlayer& b) { return a.total < b.total; });
    return rows;
}

bool stripeShown(const HostCutInfo& line, int displayIndex)
{
    if (displayIndex == kUnfiltered)
        return line.handNo % 2 != 0;
    return displayIndex % 2 != 0;
}

bool handNumberShown(const HostCutInfo& line, int displayIndex)
{
    return displayIndex != kUnfiltered || line.lastOfHand;
}

const char* filterStripe(int row)
{
    return row % 2 != 0 ? "review_ssklist1.png" : "review_ssklist2.png";
}

} // namespace commission
