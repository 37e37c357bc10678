// The world's hold'em dealer for one table of 2 to 9 seats: a shuffled deck, the button
// and the blinds, four betting rounds with the minimum raise and the rule that a short
// all-in does not reopen the betting, side pots, the showdown by the world's evaluator and
// the settlement. It knows nothing of sockets or players' names: the game server drives
// it and turns what it reports into messages. Deterministic for a given seed.
#pragma once

#include "world/HandEvaluator.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace world {

constexpr int kMaxSeats = 9;

// The action codes of the wire; the blinds go out with the two codes that leave the seat
// still to act.
enum class Act { Check = 0, Call = 1, Raise = 2, AllIn = 3, Fold = 4 };
constexpr int kCodeSmallBlind = 5;
constexpr int kCodeBigBlind = 6;

// Seat status as the client knows it: 0 out of the hand, 1 to act, 2 checked, 3 called,
// 4 raised, 5 all-in, 6 folded.
enum SeatStatus { kOut = 0, kToAct = 1, kChecked = 2, kCalled = 3, kRaised = 4, kAllIn = 5, kFolded = 6 };

struct Pot {
    int amount = 0;
    std::vector<int> seats; // the seats that may win it
};

// The pots of a hand from what every seat put in (0: not in the hand); the chips of folded
// seats go into the pots, but only seats that did not fold may win them.
std::vector<Pot> splitPots(
    const std::array<int, kMaxSeats>& putIn, const std::array<bool, kMaxSeats>& folded);

struct SeatResult {
    bool dealt = false;
    bool folded = false;
    bool shown = false; // its cards were shown at the showdown
    int cards[2] = { -1, -1 };
    int putIn = 0;
    int won = 0; // chips received from the pots (a returned uncalled bet is not counted)
    std::array<int, kMaxSeats> wonByPot {};
    int chipsAfter = 0;
    int category = -1;
    int best[5] = { -1, -1, -1, -1, -1 };
};

struct ActionRecord {
    int street = 0;
    int seat = 0;
    int code = 0;
    int amount = 0;
};

struct HandResult {
    int button = -1;
    int board[5] = { -1, -1, -1, -1, -1 }; // -1 for the cards not dealt
    bool showdown = false;
    std::vector<int> pots;
    std::array<SeatResult, kMaxSeats> seats {};
    std::vector<ActionRecord> actions;
};

// What the dealer reports, in the order it happens; the game server answers each with its
// messages. The dealer's state may be read during a call.
class DealerListener {
public:
    virtual ~DealerListener() = default;
    virtual void onHandStarted(int /*button*/) { }
    virtual void onHoleCards(int /*seat*/, int /*card1*/, int /*card2*/) { }
    virtual void onStreet(int /*street*/) { }
    virtual void onAction(int /*seat*/, int /*code*/, int /*amount*/) { }
    virtual void onTurn(int /*seat*/) { }
    virtual void onRoundEnded(const std::vector<int>& /*pots*/) { }
    virtual void onPublicCards(const int* /*five*/) { }
    virtual void onHandEnded(const HandResult& /*result*/) { }
};

class HoldemDealer {
public:
    enum class Result { Ok, NoHand, NotYourTurn, NotAllowed, TooSmall };

    HoldemDealer(int seatCount, int smallBlind, int bigBlind, uint64_t seed);

    void setListener(DealerListener* listener) { m_listener = listener; }
    // The next hand is dealt from these cards (tests); the rest of the deck stays shuffled.
    void stackDeck(std::vector<int> top) { m_stacked = std::move(top); }

    int seatCount() const { return m_seatCount; }
    int smallBlind() const { return m_smallBlind; }
    int bigBlind() const { return m_bigBlind; }

    // Seats: a seat taken or given chips during a hand plays from the next hand on.
    bool seatPlayer(int seat, int chips);
    void addChips(int seat, int chips);
    // Folds the seat first when it is in a hand; its chips are handed back.
    int removePlayer(int seat);
    // A seat sitting out is not dealt in.
    void setSittingOut(int seat, bool out);
    bool isTaken(int seat) const { return valid(seat) && m_seats[seat].taken; }
    // Free, and not left during the running hand it was dealt into (its cards still out).
    bool canSeat(int seat) const
    {
        return valid(seat) && !m_seats[seat].taken && !(m_running && m_seats[seat].dealt);
    }
    int chips(int seat) const { return valid(seat) ? m_seats[seat].chips : 0; }

    bool canStartHand() const;
    bool startHand();
    bool handRunning() const { return m_running; }

    Result act(int seat, Act act, int amount);
    // Folds a seat whether or not it is its turn (a player who left or dropped).
    void foldSeat(int seat);

    // --- state of the running hand ------------------------------------------------------
    int street() const { return m_street; }
    int button() const { return m_button; }
    int seatToAct() const { return m_running ? m_toAct : -1; }
    int status(int seat) const { return valid(seat) ? m_seats[seat].status : kOut; }
    int streetBet(int seat) const { return valid(seat) ? m_seats[seat].streetBet : 0; }
    int putIn(int seat) const { return valid(seat) ? m_seats[seat].putIn : 0; }
    bool isDealt(int seat) const { return valid(seat) && m_seats[seat].dealt; }
    int card(int seat, int index) const { return valid(seat) ? m_seats[seat].cards[index] : -1; }
    const int* board() const { return m_board; }
    int currentBet() const { return m_currentBet; }
    int minRaise() const { return m_minRaise; }
    int toCall(int seat) const;
    // The chips in the middle and in front of the seats.
    int potTotal() const;
    // The pots as they stand (bets of the current street included).
    std::vector<int> potAmounts() const;
    int handsPlayed() const { return m_handsPlayed; }

private:
    struct Seat {
        bool taken = false;
        bool sittingOut = false;
        int chips = 0;
        bool dealt = false;
        bool folded = false;
        bool allIn = false;
        bool needsAction = false;
        bool mayRaise = true;
        bool actedSinceFullRaise = false;
        int streetBet = 0;
        int putIn = 0;
        int status = kOut;
        int cards[2] = { -1, -1 };
    };

    bool valid(int seat) const { return seat >= 0 && seat < m_seatCount; }
    bool live(int seat) const { return m_seats[seat].dealt && !m_seats[seat].folded; }
    int nextSeat(int from, bool (HoldemDealer::*test)(int) const) const;
    bool canBeDealt(int seat) const;
    bool canAct(int seat) const;
    int liveCount() const;
    int actorCount() const;
    int drawCard();
    void post(int seat, int amount, int code);
    void put(int seat, int amount);
    void advance();
    void endRound();
    void dealStreet();
    void finish();

    int m_seatCount;
    int m_smallBlind;
    int m_bigBlind;
    std::mt19937_64 m_random;
    DealerListener* m_listener = nullptr;
    std::array<Seat, kMaxSeats> m_seats {};
    std::vector<int> m_stacked;
    std::vector<int> m_deck;
    bool m_running = false;
    int m_button = -1;
    int m_street = 0;
    int m_toAct = -1;
    int m_currentBet = 0;
    int m_minRaise = 0;
    int m_board[5] = { -1, -1, -1, -1, -1 };
    int m_handsPlayed = 0;
    HandResult m_result;
};

} // namespace world
