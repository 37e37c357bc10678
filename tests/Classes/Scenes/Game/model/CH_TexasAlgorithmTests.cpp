/*
 * Feeds poker hands to the evaluator and checks the category it returns, the category it stores
 * and the best five it hands back. Hands and expected fives are mostly written as short strings
 * that the test-card helpers turn into card values, and the table tests run each row through a
 * fresh evaluator. The free functions evaluateHandType and evaluateBestHand are held to the same
 * answers. Two random tests close the file: one scores hands against a slow reference, the other
 * against the direct evaluation in texasbits. The order of the best five counts throughout,
 * because card_compare reads the cards place by place.
 */
#include "Scenes/Game/model/CH_TexasAlgorithm.h"
#include "Scenes/Game/model/TexasBitEvaluator.h"
#include "TexasTestCards.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using texastest::cards;
using texastest::five;

namespace {

// The returned category and the stored one are kept apart because they can differ: for two aces
// the call returns 1 while the stored category stays 0.
struct Evaluated {
    int returned;
    int type;
    std::array<int, 5> best;
};

// Builds a new evaluator for each hand, so no row can lean on the one before. The count is
// separate from the vector's size, but must not exceed it for the cards the evaluator reads.
Evaluated evaluate(const std::vector<int>& hand, int count)
{
    CH_TexasAlgorithm algorithm;
    // Zeroed so that the five have a defined value even when no best five is stored; the two-card
    // test compares them with zeros.
    Evaluated result {};
    result.returned = algorithm.calc_best_texas_card(hand.data(), count);
    result.type = algorithm.get_best_card_type();
    algorithm.get_best_texas_card(result.best.data());
    return result;
}

// A whole hand, its category and its best five cards.
struct HandCase {
    const char* what;
    const char* hand;
    int type;
    const char* best;
};

// The array is taken by reference so that its length N is deduced and a new row needs no count
// changed.
template <size_t N> void expectEvaluated(const HandCase (&cases)[N])
{
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> hand = cards(c.hand);
        const Evaluated result = evaluate(hand, static_cast<int>(hand.size()));
        EXPECT_EQ(result.returned, c.type);
        EXPECT_EQ(result.type, c.type);
        // Arrays compare element by element, so a right set of five in the wrong order fails as
        // well.
        EXPECT_EQ(result.best, five(c.best));
    }
}

} // namespace

TEST(TexasAlgorithm, CategoryAndBestFiveOfEveryShape)
{
    // A card is its rank, then its suit 0 to 3; its value is four times the rank's place counted
    // from the ace, plus the suit, so A0 is 0, 20 is 4 and K3 is 51. In the best five, groups come
    // before kickers, equal ranks run from the highest suit down, and the wheel's ace stands last.
    // With three pairs, A0 A1 K2 K3 Q0 Q1 20, the third pair supplies the kicker, and Q1 is taken
    // over Q0 for its higher suit.
    const HandCase cases[] = {
        { "royal flush", "A2 K2 Q2 J2 T2", 9, "A2 K2 Q2 J2 T2" },
        { "the same five in mixed suits", "T0 J3 Q2 K1 A0", 4, "A0 K1 Q2 J3 T0" },
        { "wheel in mixed suits", "A1 20 33 42 50", 4, "50 42 33 20 A1" },
        { "wheel in one suit", "33 A3 53 23 43", 8, "53 43 33 23 A3" },
        { "six-high straight, not the wheel", "A0 21 32 43 50 61", 4, "61 50 43 32 21" },
        { "six of one suit", "A1 91 71 51 31 21 K0", 5, "A1 91 71 51 31" },
        { "seven of one suit", "22 K2 J2 92 72 52 32", 5, "K2 J2 92 72 52" },
        { "six suited holding a straight flush", "A2 92 82 72 62 52 K0", 8, "92 82 72 62 52" },
        { "seven suited, highest straight flush", "92 82 72 62 52 42 32", 8, "92 82 72 62 52" },
        { "seven suited holding a royal flush", "82 92 T2 J2 Q2 K2 A2", 9, "A2 K2 Q2 J2 T2" },
        { "suited wheel under an ace-king flush", "A1 K1 51 41 31 21 Q0", 8, "51 41 31 21 A1" },
        { "six-high straight flush over the wheel", "A3 23 33 43 53 63", 8, "63 53 43 33 23" },
        { "flush beats a straight", "90 80 70 61 50 20 K2", 5, "90 80 70 50 20" },
        { "straight beats three of a kind", "70 71 72 83 90 T1 J2", 4, "J2 T1 90 83 72" },
        { "straight takes each rank's highest suit", "T0 T3 J0 Q1 K2 A0 20", 4, "A0 K2 Q1 J0 T3" },
        { "three pairs give the two highest", "A0 A1 K2 K3 Q0 Q1 20", 2, "A1 A0 K3 K2 Q1" },
        { "two threes give a full house", "K0 K1 K2 50 51 52 20", 6, "K2 K1 K0 52 51" },
        { "two pairs above a three", "A0 A1 K2 K3 50 51 52", 6, "52 51 50 A1 A0" },
        { "three and a pair", "Q0 Q1 Q2 30 33 T0 20", 6, "Q2 Q1 Q0 33 30" },
        { "four with a pair beside", "90 91 92 93 K0 K1 20", 7, "93 92 91 90 K1" },
        { "four with a three beside", "50 51 52 53 A0 A1 A2", 7, "53 52 51 50 A2" },
        { "four deuces, kicker above", "20 21 22 23 30 40 60", 7, "23 22 21 20 60" },
        { "three of a kind", "70 71 73 K0 90 41 20", 3, "73 71 70 K0 90" },
        { "two pairs of five cards", "50 51 90 93 K2", 2, "93 90 51 50 K2" },
        { "one pair", "J0 J3 A2 90 71 41 20", 1, "J3 J0 A2 90 71" },
        { "high card", "A0 Q1 T2 83 60 41 31", 0, "A0 Q1 T2 83 60" },
        { "six cards, straight among a pair", "60 71 82 93 T0 T1", 4, "T1 93 82 71 60" },
    };
    expectEvaluated(cases);
}

TEST(TexasAlgorithm, HiddenOutOfRangeAndRepeatedCardsAreLeftOut)
{
    // Places that no known card can fill come back as xx at the end of the five. Repeats are
    // dropped before anything is counted: A0 K0 Q0 J0 J0 has five entries of suit 0 but only four
    // cards, so it is no flush, and 90 90 91 92 is three of a kind, not four.
    const HandCase cases[] = {
        { "hidden hole cards, full board", "xx xx A0 A1 K2 K3 70", 2, "A1 A0 K3 K2 70" },
        { "before the first street: hole cards and a hidden card", "A0 A1 xx", 1, "A1 A0 xx xx xx" },
        { "hand ended on the flop", "A0 K0 Q0 J0 T1 xx xx", 4, "A0 K0 Q0 J0 T1" },
        { "four of a kind of four known cards", "90 91 xx 92 93", 7, "93 92 91 90 xx" },
        { "values outside 0..51", "A0 A1 #52 #99 #-7 K0 K1", 2, "A1 A0 K1 K0 xx" },
        { "a card twice counts once", "A0 A0 K1 Q2 J3 90 20", 0, "A0 K1 Q2 J3 90" },
        { "a repeat makes no flush", "A0 K0 Q0 J0 J0 51 32", 0, "A0 K0 Q0 J0 51" },
        { "a repeat makes no four", "90 90 91 92 K0", 3, "92 91 90 K0 xx" },
        { "nothing known", "xx xx xx xx xx xx xx", 0, "xx xx xx xx xx" },
    };
    expectEvaluated(cases);
}

// A value that is no card but whose low bits name one, at each of the seven places and
// through each way in: it is left out as a hidden card would be, so the hand is judged on
// the six it shows. The seven are read in pairs, so both halves of each pair are covered.
TEST(TexasAlgorithm, AValuePastTheCardsIsLeftOutAtEveryPlace)
{
    const std::vector<int> seven = cards("A0 A1 K2 K3 70 51 32");
    // In the low six bits, 64 + 51 = 115 reads as 51, the K3 already in the hand, and -64 + 9 =
    // -55 reads as 9, the three of suit 1. The high bit patterns and negative numbers would slip
    // through a check that looks at the low bits alone. The plain -1 is the ordinary hidden card.
    const int bad[] = { 64 + 51, 256 + 3, 1 << 28 | 45, INT32_MIN | 3, -64 + 9, -1 };
    for (int place = 0; place < 7; ++place) {
        std::vector<int> hidden = seven;
        // The expectation comes from the same hand with -1 at this place, so a bad value must act
        // exactly like a hidden card, whatever category the remaining six make.
        hidden[place] = -1;
        const Evaluated expected = evaluate(hidden, 7);
        for (int value : bad) {
            SCOPED_TRACE("place " + std::to_string(place) + ", value " + std::to_string(value));
            // A fresh copy for each value, since evaluateBestHand below writes into the hand.
            std::vector<int> hand = seven;
            hand[place] = value;
            const Evaluated result = evaluate(hand, 7);
            EXPECT_EQ(result.type, expected.type);
            EXPECT_EQ(result.best, expected.best);
            EXPECT_EQ(evaluateHandType(hand.data(), 7), expected.type);
            // This has to be the last evaluation of the hand: it overwrites the first five
            // entries, which the next line then compares with the expected five.
            EXPECT_EQ(evaluateBestHand(hand.data()), expected.type);
            EXPECT_TRUE(std::equal(expected.best.begin(), expected.best.end(), hand.begin()));
        }
    }
}

// With a count of 2 the evaluator answers through its return value alone; the stored category
// stays 0 and the five stay at zero. A caller that wants the pair must use the returned value.
TEST(TexasAlgorithm, TwoCardsOnlyLookForAPairAndStoreNothing)
{
    struct Case {
        const char* what;
        const char* hand;
        int type;
    };
    // Equal values are not enough for a pair: two hidden cards and the same card given twice both
    // return 0. The value 52 stands for the ace of suit 0 only in the ace-high coding of
    // card_a_to_max; as input it is past the deck, so it does not pair with A0.
    const Case cases[] = {
        { "pocket aces", "A0 A3", 1 },
        { "pocket deuces", "21 22", 1 },
        { "suited connectors", "K2 Q2", 0 },
        { "ace and king of a suit", "A0 K0", 0 },
        { "both hidden", "xx xx", 0 },
        { "one hidden", "A0 xx", 0 },
        { "the same card twice", "A0 A0", 0 },
        { "an ace and a value past the deck", "A0 #52", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Evaluated result = evaluate(cards(c.hand), 2);
        EXPECT_EQ(result.returned, c.type);
        EXPECT_EQ(result.type, 0);
        EXPECT_EQ(result.best, (std::array<int, 5> {}));
    }
}

TEST(TexasAlgorithm, ReadsAtMostSevenCards)
{
    // The eighth card would complete a flush of suit 1.
    const std::vector<int> hand = cards("A1 K1 Q1 J1 30 40 60 91");
    // With the eighth card 91 counted, suit 1 would have five cards and the type would be 5;
    // reading stops after seven, which leaves ace high with 60 as the last kicker.
    const Evaluated result = evaluate(hand, 8);
    EXPECT_EQ(result.type, 0);
    EXPECT_EQ(result.best, five("A1 K1 Q1 J1 60"));

    CH_TexasAlgorithm algorithm;
    // A null hand and a negative count are treated as a hand with nothing known. They return 0,
    // and the getter afterwards writes five hidden cards over the zeros in best.
    EXPECT_EQ(algorithm.calc_best_texas_card(nullptr, 7), 0);
    EXPECT_EQ(algorithm.calc_best_texas_card(hand.data(), -3), 0);
    std::array<int, 5> best {};
    algorithm.get_best_texas_card(best.data());
    EXPECT_EQ(best, five("xx xx xx xx xx"));
}

TEST(TexasAlgorithm, ASecondEvaluationDoesNotMixInTheFirstHand)
{
    CH_TexasAlgorithm algorithm;
    // The stronger hand goes first on purpose: any rank count or card left over from the four
    // nines would lift the second hand above category 0 or show up in its five.
    const std::vector<int> quads = cards("90 91 92 93 K0 K1 20");
    const std::vector<int> plain = cards("A0 Q1 T2 83 60 41 31");
    ASSERT_EQ(algorithm.calc_best_texas_card(quads.data(), 7), 7);
    EXPECT_EQ(algorithm.calc_best_texas_card(plain.data(), 7), 0);
    std::array<int, 5> best {};
    algorithm.get_best_texas_card(best.data());
    EXPECT_EQ(best, five("A0 Q1 T2 83 60"));
}

TEST(TexasAlgorithm, CardCompare)
{
    struct Case {
        const char* what;
        const char* a;
        int typeA;
        const char* b;
        int typeB;
        int result;
    };
    // The category decides first; only when it is equal are the five compared from the front, by
    // rank and not by suit. That is why the order matters: the wheel 50 41 32 23 A0 starts with a
    // five and loses to a six-high straight although it holds an ace, and threes full beat deuces
    // full although both have a pair of aces.
    const Case cases[] = {
        { "same ranks, other suits", "A0 K1 Q2 J3 90", 0, "A3 K2 Q1 J0 92", 0, 0 },
        { "wheel against six-high", "50 41 32 23 A0", 4, "61 50 42 33 22", 4, -1 },
        { "six-high against wheel", "61 50 42 33 22", 4, "50 41 32 23 A0", 4, 1 },
        { "higher category wins on any ranks", "20 21 30 40 50", 1, "A0 K0 Q0 J0 91", 0, 1 },
        { "lower category loses on any ranks", "A0 K0 Q0 J0 91", 0, "20 21 30 40 50", 1, -1 },
        { "last kicker decides", "A0 A1 K2 Q3 50", 1, "A2 A3 K0 Q1 40", 1, 1 },
        { "ace pair above king pair", "A0 A1 40 30 20", 1, "K0 K1 Q0 J0 90", 1, 1 },
        { "two royal flushes", "A0 K0 Q0 J0 T0", 9, "A3 K3 Q3 J3 T3", 9, 0 },
        { "full house: the three first", "30 31 32 A0 A1", 6, "20 21 22 A2 A3", 6, 1 },
        { "a missing kicker ranks below a deuce", "A0 A1 K0 xx xx", 1, "A2 A3 K1 20 xx", 1, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::array<int, 5> a = five(c.a);
        const std::array<int, 5> b = five(c.b);
        EXPECT_EQ(CH_TexasAlgorithm::card_compare(a.data(), c.typeA, b.data(), c.typeB), c.result);
    }
}

TEST(TexasAlgorithm, FlushOrderAndAceCoding)
{
    // As values the hand is 4, 1, 51, 3, 45, 16, 19. Moving aces up adds 52 to values 0 to 3, so
    // A1 becomes 53 and A3 becomes 55, while the suit is still the value modulo 4.
    std::vector<int> hand = cards("20 A1 K3 A3 Q1 50 53");
    CH_TexasAlgorithm::card_a_to_max(hand.data(), static_cast<int>(hand.size()));
    EXPECT_EQ(hand, (std::vector<int> { 4, 53, 51, 55, 45, 16, 19 }));
    // The comparison needs the ace-high coding: left at 3, the A3 would sort behind 51 and 19
    // instead of leading suit 3.
    std::sort(hand.begin(), hand.end(), CH_TexasAlgorithm::greater_flush_first);
    // Suit 3 first, the ace (52 + suit) leading its suit.
    EXPECT_EQ(hand, (std::vector<int> { 55, 51, 19, 53, 45, 16, 4 }));
    CH_TexasAlgorithm::card_a_to_min(hand.data(), static_cast<int>(hand.size()));
    EXPECT_EQ(hand, cards("A3 K3 53 A1 Q1 50 20"));

    // Only aces move; hidden cards stay hidden.
    std::vector<int> others = { -1, 4, 51, 56 };
    // These four values border the two ace ranges, 0 to 3 and 52 to 55, so a limit that is off by
    // one shows here.
    CH_TexasAlgorithm::card_a_to_max(others.data(), 4);
    CH_TexasAlgorithm::card_a_to_min(others.data(), 4);
    EXPECT_EQ(others, (std::vector<int> { -1, 4, 51, 56 }));
}

TEST(TexasAlgorithm, TableModelWaysIn)
{
    // Hole cards {0, 1}, two aces, then the public cards as the streets deal them.
    std::vector<int> hand = cards("A0 A1 K2 73 40 #-1 #-1");
    EXPECT_EQ(evaluateHandType(hand.data(), 2), 1);
    // Three entries with a hidden third still find the pair, so this state does not depend on the
    // special handling of two cards.
    const int beforeFirstStreet[3] = { hand[0], hand[1], -1 };
    EXPECT_EQ(evaluateHandType(beforeFirstStreet, 3), 1);
    EXPECT_EQ(evaluateHandType(hand.data(), 5), 1);
    hand[5] = texastest::card("K0");
    EXPECT_EQ(evaluateHandType(hand.data(), 6), 2);
    hand[6] = texastest::card("A2");
    EXPECT_EQ(evaluateHandType(hand.data(), 7), 6);

    // Only the first five entries are rewritten. K0 and A2 now stand twice and 73 and 40 are gone,
    // so the array no longer holds the seven cards that were dealt.
    EXPECT_EQ(evaluateBestHand(hand.data()), 6);
    EXPECT_EQ(hand, cards("A2 A1 A0 K2 K0 K0 A2")); // the last two entries untouched

    // Any flop keeps the pocket aces at least a pair.
    std::mt19937 random(101);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> deck;
        // Values 0 and 1 are left out because they are the two aces in the hole; a flop holding
        // one of them would repeat a card.
        for (int value = 2; value < 52; ++value)
            deck.push_back(value);
        std::shuffle(deck.begin(), deck.end(), random);
        const int flop[5] = { 0, 1, deck[0], deck[1], deck[2] };
        // The flop can improve the pair but not take it away, so only a lower bound holds for each
        // random board.
        EXPECT_GE(evaluateHandType(flop, 5), 1);
    }
}

// The best five of random hands against every five of the hand, scored the slow way.
TEST(TexasAlgorithm, BestFiveIsTheBestOfEveryFiveOnRandomHands)
{
#ifdef QV_SANITIZED
    // This is the number of hands for each length 5, 6 and 7, so 60,000 in all here and 600,000 in
    // the other build.
    const int perCount = 20000;
#else
    const int perCount = 200000;
#endif
    std::mt19937_64 random(20240521);
    // The deck is not restored between rounds. Swaps keep it a permutation of 0 to 51, so the
    // first entries are still distinct cards.
    std::array<int, 52> deck;
    for (int value = 0; value < 52; ++value)
        deck[value] = value;
    std::array<int, 5> previous {};
    uint32_t previousKey = 0;
    // A type of -1 means there is no earlier hand yet, so the first round skips the comparison.
    int previousType = -1;
    int failures = 0;
    for (int count = 5; count <= 7; ++count) {
        for (int round = 0; round < perCount && failures < 10; ++round) {
            // A partial shuffle: the first count entries are a random hand.
            for (int i = 0; i < count; ++i)
                std::swap(deck[i], deck[i + random() % (52 - i)]);
            CH_TexasAlgorithm algorithm;
            const int type = algorithm.calc_best_texas_card(deck.data(), count);
            std::array<int, 5> best {};
            algorithm.get_best_texas_card(best.data());

            bool fromHand = true;
            for (int i = 0; i < 5; ++i) {
                const bool inHand
                    = std::find(deck.begin(), deck.begin() + count, best[i]) != deck.begin() + count;
                // Membership and uniqueness are checked apart from the key, because the key is
                // matched with card_compare, which ignores suits; a card of the right rank but a
                // suit not in the hand would pass on the key alone.
                fromHand = fromHand && inHand && std::count(best.begin(), best.end(), best[i]) == 1;
            }
            const uint32_t key = texastest::referenceKey(best.data());
            // For seven cards the reference looks at 21 possible fives, for six cards at 6, and
            // for five cards at just one.
            const uint32_t expected = texastest::referenceBest(deck.data(), count);
            if (!fromHand || key != expected || type != texastest::referenceCategory(expected)) {
                ++failures;
                ADD_FAILURE() << "hand of " << count << " starting " << deck[0] << "," << deck[1] << ","
                              << deck[2] << "," << deck[3] << "," << deck[4] << ": type " << type;
            }
            if (previousType >= 0) {
                const int order
                    = CH_TexasAlgorithm::card_compare(best.data(), type, previous.data(), previousType);
                // Equal keys must give 0, so ties between hands of different suits are covered
                // too. The previous hand may have had another length, which does not matter once
                // both are fives.
                const int expectedOrder = key > previousKey ? 1 : key < previousKey ? -1 : 0;
                if (order != expectedOrder) {
                    ++failures;
                    ADD_FAILURE() << "card_compare gave " << order << ", expected " << expectedOrder;
                }
            }
            previous = best;
            previousKey = key;
            previousType = type;
        }
    }
    EXPECT_EQ(failures, 0);
}

// The tables against the direct evaluation they are built from, on hands of every
// length with hidden, out-of-range and repeated values mixed in.
TEST(TexasAlgorithm, LookupsAgreeWithTheDirectEvaluationOnHandsOfEveryLength)
{
    std::mt19937_64 random(20261229);
    int failures = 0;
    for (int round = 0; round < 100000 && failures < 10; ++round) {
        // Counts run from 0 to 8, so empty hands and hands one card too long are compared as well.
        const int count = static_cast<int>(random() % 9);
        int hand[8] = {};
        for (int& card : hand) {
            // Draws 0 to 51 are cards and 52 to 57 hidden. Draws 58 and 59 become 110 and 111,
            // whose low six bits, 46 and 47, name real cards. Draws 60 to 63 repeat the first
            // entry.
            const int draw = static_cast<int>(random() % 64);
            // Mostly cards, some hidden, some past the deck, a repeat of the first now and
            // then (the first itself then hidden).
            card = draw < 52 ? draw : draw < 58 ? -1 : draw < 60 ? 52 + draw : &card == hand ? -1 : hand[0];
        }
        if (count == 2)
            continue; // two cards only look for a pair, checked above
        int expectedBest[5];
        const int expectedType = texasbits::evaluate(hand, count, expectedBest);
        CH_TexasAlgorithm algorithm;
        const int type = algorithm.calc_best_texas_card(hand, count);
        std::array<int, 5> best {};
        algorithm.get_best_texas_card(best.data());
        // Aces must have the same coding on both sides before the fives are compared: one coded 52
        // would not equal the 0 that the evaluator hands back for the same card.
        CH_TexasAlgorithm::card_a_to_min(expectedBest, 5);
        const bool right = type == expectedType && evaluateHandType(hand, count) == expectedType
            && std::equal(best.begin(), best.end(), expectedBest);
        if (!right) {
            ++failures;
            ADD_FAILURE() << "hand of " << count << " starting " << hand[0] << "," << hand[1] << ","
                          << hand[2] << ": type " << type << ", expected " << expectedType;
        }
    }
    EXPECT_EQ(failures, 0);
}
