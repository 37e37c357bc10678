// The host's commission records, their pure rules: which lines a winner's name selects and
// what they add up to, the player filter's rows (each winner once with his commission
// total, smallest first), and the stripes and hand numbers of the rows.
#pragma once

#include "Scenes/Game/model/GameRecords.h"

#include <string>
#include <vector>

// One row of the player filter.
struct FilterPlayer {
    std::string name;
    // NOTE: 64 bits: the server's int32 commissions of many lines may add up past int.
    long long total = 0;
};

namespace commission {

// The display index of a row shown without a filter.
inline constexpr int kUnfiltered = -1;

struct Selection {
    // Positions in the line list, in order; only filled for a winner's name.
    std::vector<int> positions;
    long long sum = 0;
};

// An empty name selects every line; any other the lines whose winner is that name, byte
// for byte.
Selection select(const std::vector<HostCutInfo>& lines, const std::string& name);

// Each winner once, with the sum of his commissions, ordered by that sum, smallest first;
// equal sums in no particular order.
std::vector<FilterPlayer> filterRows(const std::vector<HostCutInfo>& lines);

// A row's stripe: hand by hand (odd hand numbers) without a filter, else every other row.
bool stripeShown(const HostCutInfo& line, int displayIndex);
// The hand number once per hand (on its last line) without a filter, else on every row.
bool handNumberShown(const HostCutInfo& line, int displayIndex);
// The filter row's stripe picture.
const char* filterStripe(int row);

} // namespace commission
