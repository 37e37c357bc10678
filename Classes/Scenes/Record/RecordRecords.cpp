/*
 * Fills the record structs from a WireReader by chained reads whose order is the wire format, so
 * moving one field shifts the ones after it. Lists are a count followed by that many rows, and
 * each reader returns the reader's final ok() state.
 */
#include "Scenes/Record/RecordRecords.h"

#include "common/WireReader.h"

bool tagPlayerBillInfo::unSerialize(WireReader& in)
{
    in >> billId >> matchKind;
    in.text(creatorName) >> spareId;
    in.text(secondName) >> photoId >> billTime >> spare1 >> durationMinutes >> spare2 >> smallBlind
        >> bigBlind >> winChips >> spare3;
    return in.ok();
}

bool tagMatchPlayerBillInfo::unSerialize(WireReader& in)
{
    in >> playerId;
    in.text(nickName) >> photoId >> bringIn >> winChips >> spare;
    return in.ok();
}

bool tagMatchBillInfo::unSerialize(WireReader& in)
{
    in >> billId >> matchKind;
    in.text(creatorName) >> spareId;
    in.text(secondName) >> photoId >> billTime >> spare1 >> durationMinutes >> spare2 >> smallBlind
        >> bigBlind >> totalHands >> totalBringIn >> spare3;
    int count = 0;
    in >> count;
    playerBills.clear();
    // A count of zero or below reads no rows, and a failed read ends the loop whatever the count
    // claims. With a count of 5 and the third row cut short, two rows stay and the result is
    // false.
    for (int i = 0; i < count && in.ok(); ++i) {
        tagMatchPlayerBillInfo player;
        if (player.unSerialize(in))
            playerBills.push_back(player);
    }
    return in.ok();
}

bool tagOwnerChouShuiInfo::unSerialize(WireReader& in)
{
    in >> spare1 >> spare2 >> day >> startTime >> durationMinutes >> smallBlind >> bigBlind >> commission;
    return in.ok();
}

bool tagChouShuiPlayerInfo::unSerialize(WireReader& in)
{
    in >> spare;
    in.text(nickName) >> playerId >> winChips >> commission;
    return in.ok();
}

bool tagChouShuiInfo::unSerialize(WireReader& in)
{
    int count = 0;
    in >> handIndex >> count;
    players.clear();
    for (int i = 0; i < count && in.ok(); ++i) {
        tagChouShuiPlayerInfo player;
        if (player.unSerialize(in))
            players.push_back(player);
    }
    return in.ok();
}

// firstOfDay isn't read from the wire and keeps the value it had.
bool BaijialeTongJiDate::unSerialize(WireReader& in)
{
    in >> playTime >> info1 >> info2 >> info3 >> value1 >> value2 >> value3;
    return in.ok();
}
