/*
 * Rebuilds collected and recorded hands from the wire, with nested records reading on from the
 * same stream. A collected hand ends with the player's part; a recorded one gives the table, each
 * player's start and end records in pairs, then the rounds with their actions. Player and round
 * counts are checked against the fixed arrays before a slot is filled. A reader that answers false
 * can leave its record partly filled.
 */
#include "Scenes/Home/model/HandRecords.h"

#include "common/WireReader.h"

namespace {

// N comes from the member's declared length, so resizing such an array also changes how many
// values are taken from the wire.
template <size_t N> void readInts(WireReader& in, int (&values)[N])
{
    for (int& value : values)
        in >> value;
}

} // namespace

bool tagLastTexasPlayerInfo::unSerialize(WireReader& in)
{
    in >> joined >> folded >> card1 >> card2;
    readInts(in, boardCards);
    in >> handType;
    readInts(in, bestCards);
    in >> winChips;
    return in.ok();
}

bool tagTexasHistory::unSerialize(WireReader& in)
{
    in >> matchId >> handNo >> handTime >> matchName >> matchKind >> smallBlind >> bigBlind;
    return player.unSerialize(in);
}

bool tagTexasBaseInfo::unSerialize(WireReader& in)
{
    in >> ownSeat >> seatCount;
    in.text(baseText);
    readInts(in, baseOpaque);
    in >> dealerSeat;
    return in.ok();
}

bool tagTexasBeginPlayerInfo::unSerialize(WireReader& in)
{
    in >> seat;
    in.text(name) >> avatarId >> chips >> beginOpaque >> card1 >> card2;
    return in.ok();
}

bool tagTexasEndPlayerInfo::unSerialize(WireReader& in)
{
    in >> seat >> folded >> handType;
    readInts(in, endCards);
    in >> winChips;
    return in.ok();
}

bool tagTexasOperInfo::unSerialize(WireReader& in)
{
    in >> seat >> action >> bet >> chipsLeft >> operOpaque;
    return in.ok();
}

bool tagTexasRoundInfo::unSerialize(WireReader& in)
{
    readInts(in, boardCards);
    int extras = 0;
    in >> extras;
    extraCount = 0;
    for (int i = 0; i < extras && in.ok(); ++i) {
        int value = 0;
        in >> value;
        // With 11 extras the loop reads 11 values, stores the first 9 and leaves extraCount at 9.
        if (in.ok() && i < kMaxExtraValues)
            extraValues[extraCount++] = value;
    }
    int count = 0;
    in >> count;
    actions.clear();
    // No fixed limit applies here: a count larger than the data ends at the first failed read, and
    // a negative one gives no actions.
    for (int i = 0; i < count && in.ok(); ++i) {
        tagTexasOperInfo action;
        if (action.unSerialize(in))
            actions.push_back(action);
    }
    actionCount = static_cast<int>(actions.size());
    return in.ok();
}

bool tagTexasVideo::unSerialize(WireReader& in)
{
    if (!base.unSerialize(in))
        return false;
    int players = 0;
    in >> players;
    if (in.failed() || players < 0 || players > kMaxPlayers)
        return false;
    playerCount = 0;
    for (int i = 0; i < players; ++i) {
        if (!beginPlayers[i].unSerialize(in) || !endPlayers[i].unSerialize(in))
            return false;
        // Raised only once both halves are read: a failure in the third player's end record leaves
        // 2.
        playerCount = i + 1;
    }
    int rounds = 0;
    in >> rounds;
    if (in.failed() || rounds < 0 || rounds > kMaxRounds)
        return false;
    roundCount = 0;
    for (int i = 0; i < rounds; ++i) {
        // The local count hides the member array of the same name, hence this->.
        if (!this->rounds[i].unSerialize(in))
            return false;
        roundCount = i + 1;
    }
    return true;
}
