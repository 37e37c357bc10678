// Card notation for the evaluator's tests and a plain five-card scorer to check the
// evaluator against: written the slow, obvious way on purpose.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace texastest {

// "A3" is the ace of suit 3, "T0" the ten of suit 0; "xx" a hidden card (-1) and
// "#n" the raw value n.
inline int card(const std::string& token)
{
    if (token == "xx")
        return -1;
    if (token[0] == '#')
        return std::atoi(token.c_str() + 1);
    static const std::string ranks = "A23456789TJQK";
    const int rank = static_cast<int>(ranks.find(token[0]));
    const int suit = token[1] - '0';
    if (rank < 0 || token.size() != 2 || suit < 0 || suit > 3)
        std::abort(); // a typo in a test table
    return rank * 4 + suit;
}

inline std::vector<int> cards(const std::string& text)
{
    std::vector<int> result;
    std::istringstream in(text);
    std::string token;
    while (in >> token)
        result.push_back(card(token));
    return result;
}

inline std::array<int, 5> five(const std::string& text)
{
    const std::vector<int> parsed = cards(text);
    std::array<int, 5> result {};
    if (parsed.size() != result.size())
        std::abort();
    std::copy(parsed.begin(), parsed.end(), result.begin());
    return result;
}

// Category (0..9) in the top bits, then the ranks that break ties (ace 13, deuce 1),
// four bits each; a greater key is a better hand. Table coding in.
inline uint32_t referenceKey(const int* hand)
{
    int rank[5];
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        rank[i] = hand[i] / 4 == 0 ? 13 : hand[i] / 4;
        flush = flush && hand[i] % 4 == hand[0] % 4;
    }
    std::sort(rank, rank + 5, [](int a, int b) { return a > b; });
    int count[14] = {};
    for (int r : rank)
        ++count[r];
    // Ranks ordered by how many cards they hold, then by rank.
    std::vector<std::pair<int, int>> groups;
    for (int r = 13; r >= 1; --r) {
        if (count[r])
            groups.push_back({ count[r], r });
    }
    std::stable_sort(
        groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    const bool distinct = groups.size() == 5;
    int straightTop = 0;
    if (distinct && rank[0] - rank[4] == 4)
        straightTop = rank[0];
    if (distinct && rank[0] == 13 && rank[1] == 4 && rank[4] == 1)
        straightTop = 4;

    int category = 0;
    if (straightTop && flush)
        category = straightTop == 13 ? 9 : 8;
    else if (groups[0].first == 4)
        category = 7;
    else if (groups[0].first == 3 && groups[1].first == 2)
        category = 6;
    else if (flush)
        category = 5;
    else if (straightTop)
        category = 4;
    else if (groups[0].first == 3)
        category = 3;
    else if (groups[0].first == 2 && groups[1].first == 2)
        category = 2;
    else if (groups[0].first == 2)
        category = 1;

    uint32_t key = static_cast<uint32_t>(category);
    if (straightTop) {
        key = (key << 4) | static_cast<uint32_t>(straightTop);
        return key << 16;
    }
    int places = 0;
    for (const auto& group : groups) {
        key = (key << 4) | static_cast<uint32_t>(group.second);
        ++places;
    }
    return key << (4 * (5 - places));
}

inline int referenceCategory(uint32_t key)
{
    return static_cast<int>(key >> 20);
}

// The best key over every five of count cards.
inline uint32_t referenceBest(const int* hand, int count)
{
    uint32_t best = 0;
    int pick[5];
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            for (int c = b + 1; c < count; ++c)
                for (int d = c + 1; d < count; ++d)
                    for (int e = d + 1; e < count; ++e) {
                        pick[0] = hand[a], pick[1] = hand[b], pick[2] = hand[c];
                        pick[3] = hand[d], pick[4] = hand[e];
                        best = std::max(best, referenceKey(pick));
                    }
    return best;
}

} // namespace texastest
