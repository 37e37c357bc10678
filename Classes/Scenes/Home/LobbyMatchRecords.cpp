/*
 * Reads the two room records straight from the stream. The order of the reads is the wire order,
 * so moving one would shift the values of those after it.
 */
#include "Scenes/Home/LobbyMatchRecords.h"

#include "Net/Net/ByteStream.h"
#include "Scenes/Home/WireText.h"

using QSystem::Text::ByteStream;

void tagBaccaratRoomInfo::UnSerialzie(ByteStream& stream)
{
    stream >> roomId >> name >> pictureId >> value4 >> text5 >> value6;
    for (int& value : values7)
        stream >> value;
    stream >> value11 >> flag12;
}

void tagUnionBaccaratRoomInfo::UnSerialize(ByteStream& stream)
{
    room.UnSerialzie(stream);
    stream >> opaque;
    lobbywire::readText(stream, serverHost);
    stream >> serverPort;
}
