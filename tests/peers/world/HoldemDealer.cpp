// One hand: start (button, blinds, hole cards), turns until each betting round is closed,
// the next street or the showdown, the settlement. advance() is the one place that decides
// what comes next after any change.
#include "world/HoldemDealer.h"

#include <algorithm>

namespace world {

std::vector<Pot> splitPots(const std::array<int, kMaxSeats>& putIn, const std::array<bool, kMaxSeats>& folded)
{
    std::vector<int> levels;
    for (int s = 0; s < kMaxSeats; ++s) {
        if (putIn[s] > 0 && !folded[s])
            levels.push_back(putIn[s]);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::vector<Pot> pots;
    int previous = 0;
    for (int level : levels) {
        Pot pot;
        for (int s = 0; s < kMaxSeats; ++s) {
            pot.amount += std::min(putIn[s], level) - std::min(putIn[s], previous);
            if (putIn[s] >= level && !folded[s])
                pot.seats.push_back(s);
        }
        pots.push_back(std::move(pot));
        previous = level;
    }
    // Folded chips above every live seat's: dead money for the top pot.
    int dead = 0;
    for (int s = 0; s < kMaxSeats; ++s)
        dead += std::max(0, putIn[s] - previous);
    if (dead > 0 && !pots.empty())
        pots.back().amount += dead;
    return pots;
}

HoldemDealer::HoldemDealer(int seatCount, int smallBlind, int bigBlind, uint64_t seed)
    : m_seatCount(std::clamp(seatCount, 2, kMaxSeats))
    , m_smallBlind(std::max(1, smallBlind))
    , m_bigBlind(std::max(m_smallBlind, bigBlind))
    , m_random(seed)
{
}

bool HoldemDealer::seatPlayer(int seat, int chips)
{
    if (!canSeat(seat))
        return false;
    m_seats[seat] = Seat();
    m_seats[seat].taken = true;
    m_seats[seat].chips = std::max(0, chips);
    return true;
}

void HoldemDealer::addChips(int seat, int chips)
{
    if (valid(seat) && m_seats[seat].taken && chips > 0)
        m_seats[seat].chips += chips;
}

int HoldemDealer::removePlayer(int seat)
{
    if (!valid(seat) || !m_seats[seat].taken)
        return 0;
    foldSeat(seat);
    Seat& s = m_seats[seat];
    const int back = s.chips;
    s.chips = 0;
    s.taken = false;
    return back;
}

void HoldemDealer::setSittingOut(int seat, bool out)
{
    if (valid(seat))
        m_seats[seat].sittingOut = out;
}

bool HoldemDealer::canBeDealt(int seat) const
{
    const Seat& s = m_seats[seat];
    return s.taken && !s.sittingOut && s.chips > 0;
}

bool HoldemDealer::canAct(int seat) const
{
    return live(seat) && !m_seats[seat].allIn;
}

int HoldemDealer::nextSeat(int from, bool (HoldemDealer::*test)(int) const) const
{
    for (int i = 1; i <= m_seatCount; ++i) {
        const int seat = ((from + i) % m_seatCount + m_seatCount) % m_seatCount;
        if ((this->*test)(seat))
            return seat;
    }
    return -1;
}

int HoldemDealer::liveCount() const
{
    int n = 0;
    for (int s = 0; s < m_seatCount; ++s)
        n += live(s);
    return n;
}

int HoldemDealer::actorCount() const
{
    int n = 0;
    for (int s = 0; s < m_seatCount; ++s)
        n += canAct(s);
    return n;
}

bool HoldemDealer::canStartHand() const
{
    if (m_running)
        return false;
    int n = 0;
    for (int s = 0; s < m_seatCount; ++s)
        n += canBeDealt(s);
    return n >= 2;
}

int HoldemDealer::drawCard()
{
    const int card = m_deck.back();
    m_deck.pop_back();
    return card;
}

int HoldemDealer::toCall(int seat) const
{
    if (!valid(seat))
        return 0;
    return std::max(0, m_currentBet - m_seats[seat].streetBet);
}

int HoldemDealer::potTotal() const
{
    int total = 0;
    for (int s = 0; s < m_seatCount; ++s)
        total += m_seats[s].putIn;
    return total;
}

std::vector<int> HoldemDealer::potAmounts() const
{
    std::array<int, kMaxSeats> putIn {};
    std::array<bool, kMaxSeats> folded {};
    for (int s = 0; s < m_seatCount; ++s) {
        putIn[s] = m_seats[s].putIn;
        folded[s] = m_seats[s].folded;
    }
    std::vector<int> amounts;
    for (const Pot& pot : splitPots(putIn, folded))
        amounts.push_back(pot.amount);
    return amounts;
}

void HoldemDealer::put(int seat, int amount)
{
    Seat& s = m_seats[seat];
    amount = std::min(amount, s.chips);
    s.chips -= amount;
    s.streetBet += amount;
    s.putIn += amount;
    if (s.chips == 0) {
        s.allIn = true;
        s.status = kAllIn;
    }
}

void HoldemDealer::post(int seat, int amount, int code)
{
    const int before = m_seats[seat].chips;
    put(seat, amount);
    const int posted = before - m_seats[seat].chips;
    m_result.actions.push_back({ m_street, seat, code, posted });
    if (m_listener)
        m_listener->onAction(seat, code, posted);
}

bool HoldemDealer::startHand()
{
    if (!canStartHand())
        return false;
    m_result = HandResult();
    for (int s = 0; s < m_seatCount; ++s) {
        Seat& seat = m_seats[s];
        seat.dealt = canBeDealt(s);
        seat.folded = false;
        seat.allIn = false;
        seat.needsAction = seat.dealt;
        seat.mayRaise = true;
        seat.actedSinceFullRaise = false;
        seat.streetBet = 0;
        seat.putIn = 0;
        seat.status = seat.dealt ? kToAct : kOut;
        seat.cards[0] = seat.cards[1] = -1;
    }
    for (int& c : m_board)
        c = -1;

    // The stacked cards come first, in order; the rest of the deck is shuffled.
    std::vector<int> rest;
    for (int c = 0; c < 52; ++c) {
        if (std::find(m_stacked.begin(), m_stacked.end(), c) == m_stacked.end())
            rest.push_back(c);
    }
    std::shuffle(rest.begin(), rest.end(), m_random);
    m_deck.assign(rest.begin(), rest.end());
    m_deck.insert(m_deck.end(), m_stacked.rbegin(), m_stacked.rend());
    m_stacked.clear();

    m_button = nextSeat(m_button, &HoldemDealer::isDealt);
    int dealtCount = 0;
    for (int s = 0; s < m_seatCount; ++s)
        dealtCount += m_seats[s].dealt;
    // Heads-up the button posts the small blind and acts first before the flop.
    const int small = dealtCount == 2 ? m_button : nextSeat(m_button, &HoldemDealer::isDealt);
    const int big = nextSeat(small, &HoldemDealer::isDealt);

    m_running = true;
    m_street = 1;
    m_result.button = m_button;
    if (m_listener)
        m_listener->onHandStarted(m_button);
    for (int i = 1; i <= m_seatCount; ++i) {
        const int s = (m_button + i) % m_seatCount;
        if (!m_seats[s].dealt)
            continue;
        m_seats[s].cards[0] = drawCard();
        m_seats[s].cards[1] = drawCard();
        if (m_listener)
            m_listener->onHoleCards(s, m_seats[s].cards[0], m_seats[s].cards[1]);
    }
    if (m_listener)
        m_listener->onStreet(m_street);
    post(small, m_smallBlind, kCodeSmallBlind);
    post(big, m_bigBlind, kCodeBigBlind);
    m_currentBet = m_bigBlind;
    m_minRaise = m_bigBlind;
    m_toAct = big;
    advance();
    return true;
}

HoldemDealer::Result HoldemDealer::act(int seat, Act act, int amount)
{
    if (!m_running)
        return Result::NoHand;
    if (seat != m_toAct)
        return Result::NotYourTurn;
    Seat& s = m_seats[seat];
    const int call = toCall(seat);
    int code = static_cast<int>(act);
    int added = 0;

    if (act == Act::Call && call == 0)
        act = Act::Check;
    if (act == Act::Call && call >= s.chips)
        act = Act::AllIn;
    if (act == Act::Raise && amount >= s.chips)
        act = Act::AllIn;

    switch (act) {
    case Act::Check:
        if (call > 0)
            return Result::NotAllowed;
        code = 0;
        s.status = kChecked;
        break;
    case Act::Call:
        code = 1;
        added = call;
        put(seat, call);
        s.status = kCalled;
        break;
    case Act::Raise: {
        if (!s.mayRaise)
            return Result::NotAllowed;
        if (amount - call < m_minRaise)
            return Result::TooSmall;
        code = 2;
        added = amount;
        put(seat, amount);
        m_minRaise = amount - call;
        m_currentBet = s.streetBet;
        s.status = kRaised;
        for (int o = 0; o < m_seatCount; ++o) {
            if (o != seat && canAct(o)) {
                m_seats[o].needsAction = true;
                m_seats[o].mayRaise = true;
                m_seats[o].actedSinceFullRaise = false;
            }
        }
        break;
    }
    case Act::AllIn: {
        const int newBet = s.streetBet + s.chips;
        const int raise = newBet - m_currentBet;
        if (raise > 0 && !s.mayRaise)
            return Result::NotAllowed;
        code = 3;
        added = s.chips;
        put(seat, s.chips);
        if (raise > 0) {
            const bool full = raise >= m_minRaise;
            if (full)
                m_minRaise = raise;
            m_currentBet = newBet;
            for (int o = 0; o < m_seatCount; ++o) {
                if (o == seat || !canAct(o))
                    continue;
                Seat& other = m_seats[o];
                other.needsAction = true;
                // A short all-in does not reopen the betting for those who have acted.
                if (full) {
                    other.mayRaise = true;
                    other.actedSinceFullRaise = false;
                } else {
                    other.mayRaise = !other.actedSinceFullRaise;
                }
            }
        }
        break;
    }
    case Act::Fold:
        code = 4;
        s.folded = true;
        s.status = kFolded;
        break;
    }
    s.needsAction = false;
    s.actedSinceFullRaise = true;
    m_result.actions.push_back({ m_street, seat, code, added });
    if (m_listener)
        m_listener->onAction(seat, code, added);
    advance();
    return Result::Ok;
}

void HoldemDealer::foldSeat(int seat)
{
    if (!m_running || !valid(seat) || !live(seat))
        return;
    if (seat == m_toAct) {
        act(seat, Act::Fold, 0);
        return;
    }
    Seat& s = m_seats[seat];
    s.folded = true;
    s.status = kFolded;
    s.needsAction = false;
    m_result.actions.push_back({ m_street, seat, 4, 0 });
    if (m_listener)
        m_listener->onAction(seat, 4, 0);
    // The player whose turn it is may now have nobody left to bet against.
    const Seat& actor = m_seats[m_toAct];
    const bool stillToAct
        = actor.needsAction && canAct(m_toAct) && !(actorCount() == 1 && toCall(m_toAct) <= 0);
    if (liveCount() == 1 || !stillToAct)
        advance();
}

void HoldemDealer::advance()
{
    for (;;) {
        if (liveCount() <= 1) {
            finish();
            return;
        }
        const bool alone = actorCount() == 1;
        int next = -1;
        for (int i = 1; i <= m_seatCount && next < 0; ++i) {
            const int s = (m_toAct + i) % m_seatCount;
            if (m_seats[s].needsAction && canAct(s) && !(alone && toCall(s) <= 0))
                next = s;
        }
        if (next >= 0) {
            m_toAct = next;
            if (m_listener)
                m_listener->onTurn(next);
            return;
        }
        endRound();
        if (m_street == 4) {
            finish();
            return;
        }
        dealStreet();
        m_toAct = m_button;
    }
}

void HoldemDealer::endRound()
{
    // A bet nobody matched goes back to the seat that made it.
    int top = -1;
    int second = 0;
    for (int s = 0; s < m_seatCount; ++s) {
        if (!m_seats[s].dealt)
            continue;
        if (top < 0 || m_seats[s].streetBet > m_seats[top].streetBet) {
            if (top >= 0)
                second = std::max(second, m_seats[top].streetBet);
            top = s;
        } else {
            second = std::max(second, m_seats[s].streetBet);
        }
    }
    if (top >= 0 && m_seats[top].streetBet > second) {
        Seat& s = m_seats[top];
        const int back = s.streetBet - second;
        s.streetBet -= back;
        s.putIn -= back;
        s.chips += back;
        if (s.allIn && s.chips > 0) {
            s.allIn = false;
            s.status = kCalled;
        }
    }
    if (m_listener)
        m_listener->onRoundEnded(potAmounts());
}

void HoldemDealer::dealStreet()
{
    ++m_street;
    if (m_street == 2) {
        m_board[0] = drawCard();
        m_board[1] = drawCard();
        m_board[2] = drawCard();
    } else {
        m_board[m_street] = drawCard();
    }
    m_currentBet = 0;
    m_minRaise = m_bigBlind;
    const bool betting = actorCount() >= 2;
    for (int s = 0; s < m_seatCount; ++s) {
        Seat& seat = m_seats[s];
        seat.streetBet = 0;
        seat.needsAction = betting && canAct(s);
        seat.mayRaise = true;
        seat.actedSinceFullRaise = false;
        if (canAct(s))
            seat.status = kToAct;
    }
    if (m_listener) {
        m_listener->onStreet(m_street);
        m_listener->onPublicCards(m_board);
    }
}

void HoldemDealer::finish()
{
    // Bets of the last street still in front of the seats: the unmatched part goes back.
    bool betsOut = false;
    for (int s = 0; s < m_seatCount; ++s)
        betsOut = betsOut || m_seats[s].streetBet > 0;
    if (betsOut)
        endRound();

    std::array<int, kMaxSeats> putIn {};
    std::array<bool, kMaxSeats> folded {};
    for (int s = 0; s < m_seatCount; ++s) {
        putIn[s] = m_seats[s].putIn;
        folded[s] = m_seats[s].folded || !m_seats[s].dealt;
    }
    const std::vector<Pot> pots = splitPots(putIn, folded);
    const bool showdown = liveCount() > 1;
    HandResult& result = m_result;
    result.showdown = showdown;
    std::copy(m_board, m_board + 5, result.board);

    std::array<HandValue, kMaxSeats> hands {};
    for (int s = 0; s < m_seatCount; ++s) {
        if (showdown && live(s)) {
            const int seven[7] = { m_seats[s].cards[0], m_seats[s].cards[1], m_board[0], m_board[1],
                m_board[2], m_board[3], m_board[4] };
            hands[s] = evaluateBest(seven, 7);
        }
    }
    for (size_t p = 0; p < pots.size(); ++p) {
        const Pot& pot = pots[p];
        result.pots.push_back(pot.amount);
        std::vector<int> winners;
        uint32_t best = 0;
        // Seats from the one left of the button: the odd chips go to the first of them.
        for (int i = 1; i <= m_seatCount; ++i) {
            const int s = (m_button + i) % m_seatCount;
            if (std::find(pot.seats.begin(), pot.seats.end(), s) == pot.seats.end())
                continue;
            const uint32_t value = showdown ? hands[s].value : 0;
            if (winners.empty() || value > best) {
                winners.assign(1, s);
                best = value;
            } else if (value == best) {
                winners.push_back(s);
            }
        }
        if (winners.empty())
            continue;
        const int share = pot.amount / static_cast<int>(winners.size());
        int odd = pot.amount % static_cast<int>(winners.size());
        for (int s : winners) {
            const int amount = share + (odd > 0 ? 1 : 0);
            odd = std::max(0, odd - 1);
            m_seats[s].chips += amount;
            result.seats[s].won += amount;
            result.seats[s].wonByPot[p] += amount;
        }
    }
    for (int s = 0; s < m_seatCount; ++s) {
        SeatResult& line = result.seats[s];
        const Seat& seat = m_seats[s];
        line.dealt = seat.dealt;
        line.folded = seat.folded;
        line.cards[0] = seat.cards[0];
        line.cards[1] = seat.cards[1];
        line.putIn = seat.putIn;
        line.chipsAfter = seat.chips;
        line.shown = showdown && live(s);
        if (line.shown) {
            line.category = hands[s].category;
            std::copy(hands[s].best, hands[s].best + 5, line.best);
        }
    }
    ++m_handsPlayed;
    m_running = false;
    m_toAct = -1;
    for (int s = 0; s < m_seatCount; ++s) {
        m_seats[s].streetBet = 0;
        m_seats[s].needsAction = false;
    }
    if (m_listener)
        m_listener->onHandEnded(result);
}

} // namespace world
