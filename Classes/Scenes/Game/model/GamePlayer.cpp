/*
 * Fills player records from a byte stream and copies an identity from one record to another. The
 * order of the reads is the wire format: a seated player starts with the plain member's fields, so
 * GamePlayer runs the base parser first and reads on from there.
 */
#include "Scenes/Game/model/GamePlayer.h"

#include "Net/Net/ByteStream.h"

void PlayerBaseInfo::parseBaseFromMsg(QSystem::Text::ByteStream& stream)
{
    stream >> playerId >> nickname >> baseOpaque1 >> photoId >> baseOpaque2 >> baseOpaque3;
}

void PlayerBaseInfo::setPlayerBaseInfo(const PlayerBaseInfo& other)
{
    playerId = other.playerId;
    nickname = other.nickname;
    baseOpaque1 = other.baseOpaque1;
    photoId = other.photoId;
    memberType = other.memberType;
    baseOpaque2 = other.baseOpaque2;
}

void GamePlayer::parseDetailFromMsg(QSystem::Text::ByteStream& stream)
{
    base.parseBaseFromMsg(stream);
    stream >> base.seat >> base.memberType >> base.bringDeadline >> base.chips;
    stream >> game.status >> game.card1 >> game.card2 >> game.gameOpaque >> game.roundBet;
}
