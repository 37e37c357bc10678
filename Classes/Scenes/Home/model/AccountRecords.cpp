#include "Scenes/Home/model/AccountRecords.h"

#include "Net/Net/ByteStream.h"
#include "Scenes/Home/model/WireText.h"

using QSystem::Text::ByteStream;

void tagUnionAccountInfo::UnSerializeAll(ByteStream& stream)
{
    UnSerializeBase(stream);
    stream >> diamonds >> chips >> goldDiamonds >> tickets >> phoneNumber >> extraValue >> vipEndTime
        >> nameChangeCount >> broadcastImgId >> dealerFlag;
}

void tagUnionAccountInfo::UnSerializeBase(ByteStream& stream)
{
    stream >> accountId;
    lobbywire::readText(stream, nickName);
    stream >> sex >> photoId >> vipLevel;
}

void tagUnionAccountInfo::UnSerializePhone(ByteStream& stream)
{
    stream >> accountId >> phoneNumber;
}

void tagUnionAccountStatus::UnSerializeBase(ByteStream& stream)
{
    stream >> online >> statusTime >> inGame >> gameId;
}

void tagTexasAccountStatistic::UnSerialize(ByteStream& stream)
{
    for (int& counter : counters)
        stream >> counter;
    for (double& value : values)
        stream >> value;
    for (int& counter : moreCounters)
        stream >> counter;
}

void tagAccountStatistic::UnSerialize(ByteStream& stream)
{
    stream >> accountId >> statValue1 >> totalMatches >> totalHands >> handsWon >> statValue2 >> statValue3
        >> statValue4 >> statValue5 >> totalBringIn >> totalResult >> statValue6 >> statValue7 >> statValue8;
    texasStatistic.UnSerialize(stream);
}

void tagPhoneNumInfo::Serialize(ByteStream& stream) const
{
    stream << phoneNumber;
}
