/*
 * Fills the baccarat room records from a byte stream; nothing marks the fields, so a read added,
 * dropped or moved here shifts every value after it.
 */
#include "Scenes/Home/model/LobbyMatchRecords.h"

#include "Net/Net/ByteStream.h"
#include "Scenes/Home/model/WireText.h"

using QSystem::Text::ByteStream;

void tagBaccaratRoomInfo::UnSerialzie(ByteStream& stream)
{
    stream >> roomId >> roomName >> imageId >> creatorId >> creatorName >> creatorPhotoId;
    stream >> creatorDiamonds >> roomMode >> extra1 >> extra2 >> liveChannelId >> extraFlag;
}

void tagUnionBaccaratRoomInfo::UnSerialize(ByteStream& stream)
{
    room.UnSerialzie(stream);
    stream >> opaque;
    lobbywire::readText(stream, serverHost);
    stream >> serverPort;
}
