// The hold'em hand evaluator: the category 0..9 and the best five of two to seven
// cards. The table only names and highlights hands with it; the game server decides
// every pot. It looks hands up in tables built at the first use: one by the suit's ranks
// for a flush, one by the count of each rank for every other hand. The seven-card roads
// are inline (TexasHandLookup.h), so that a caller's loop keeps the tables at hand.
#pragma once

#include <cstdint>

// Hand categories; their captions are "TYPE_TEXAS_SINGLE" .. "TYPE_TEXAS_SAME_SORT_EX".
enum TexasCardType : int {
    kTexasHighCard = 0,
    kTexasOnePair = 1,
    kTexasTwoPairs = 2,
    kTexasThreeOfAKind = 3,
    kTexasStraight = 4,
    kTexasFlush = 5,
    kTexasFullHouse = 6,
    kTexasFourOfAKind = 7,
    kTexasStraightFlush = 8,
    kTexasRoyalFlush = 9,
};

// Cards are the table's values: 0..51, rank = value / 4 (0 ace .. 12 king), suit =
// value % 4, -1 hidden. One object evaluates one hand: create, calc, read, destroy.
class CH_TexasAlgorithm {
public:
    static constexpr int kBestCount = 5;
    static constexpr int kMaxCards = 7;

    CH_TexasAlgorithm()
        : best_cards {}
        , card_type(0)
    {
    }
    virtual ~CH_TexasAlgorithm() = default;

    // count follows the street: 2 pre-flop (only a pair is looked for and nothing
    // is stored), then 5, 6 or 7. Only the first seven entries are read. Hidden or
    // out-of-range values and repeats of a card are left out, so a hand with
    // unknown cards is judged on the cards it shows; a place of the best five that
    // no card fills holds -1.
    int calc_best_texas_card(const int* cards, int count);
    // Five values in the order of the category, aces in the table's coding.
    void get_best_texas_card(int* out) const
    {
        if (!out)
            return;
        for (int i = 0; i < kBestCount; ++i)
            out[i] = best_cards[i];
    }
    int get_best_card_type() const { return card_type; }

    // +1 when hand A is better, -1 when B is, 0 on a tie; each hand is its best five
    // as handed out above, with its category. Suits never decide.
    static int card_compare(const int* cardsA, int typeA, const int* cardsB, int typeB);
    // Order of the flush step: higher suit first, then higher value within a suit.
    static bool greater_flush_first(int a, int b);
    // Aces (0..3) to 52 + suit, so that value / 4 runs from 1 (deuce) to 13 (ace),
    // and back.
    static void card_a_to_max(int* cards, int count);
    static void card_a_to_min(int* cards, int count);

private:
    int best_cards[kBestCount]; // in the table's coding, -1 for an empty place
    int card_type;
};

// The table model's two ways in, straight to the lookups, with no evaluator object.
// The category of count cards (the two hole cards, then the public cards dealt).
inline int evaluateHandType(const int* cards, int count);
// cards holds seven values (two hole cards, five public cards); the best five are
// written over the first five entries, and the category is returned.
inline int evaluateBestHand(int* cards);
// Builds the tables the evaluator looks hands up in, once a run (tens of milliseconds), unless
// they are built already; any thread may call it, and an evaluation meanwhile waits for it. The
// table has a worker call it as it opens, so that the first flop does not hold up a frame.
void prepareHandEvaluator();

#include "Scenes/Game/model/TexasHandLookup.h"
