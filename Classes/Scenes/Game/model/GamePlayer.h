// The records of the people in a poker room: a member as the room knows him, a seat's
// state in the hand, and a seated player as the join snapshot sends both.
#pragma once

#include <string>

namespace QSystem {
namespace Text {
class ByteStream;
}
} // namespace QSystem

// Member types: who a member is at the table.
enum PlayerMemberType : int {
    kMemberWatcher = 1, // in the room, not seated
    kMemberWaitBring = 2, // seated, waiting to buy in
    kMemberWaitAccept = 3, // seated, waiting for the owner's approval of the buy-in
    kMemberPlaying = 4, // 4 and 5: seated with chips
    kMemberPlayingToo = 5,
};

struct PlayerBaseInfo {
    static constexpr const char* kNoNickname = "未设置昵称";

    int playerId = 0; // 0: no player
    std::string nickname = kNoNickname;
    int baseOpaque1 = 0;
    long long photoId = 0;
    int memberType = kMemberWatcher;
    int baseOpaque2 = 0;
    int chips = 0;
    int seat = -1;
    int bringDeadline = 0; // seconds since the epoch
    int baseOpaque3 = 0;

    void clear() { *this = PlayerBaseInfo(); }
    // id, nickname, opaque 1, photo id, opaque 2, opaque 3; the rest keep their values.
    void parseBaseFromMsg(QSystem::Text::ByteStream& stream);
    // Takes the identity of another record (id, nickname, opaques 1 and 2, photo id, member
    // type); chips, seat, deadline and opaque 3 stay.
    void setPlayerBaseInfo(const PlayerBaseInfo& other);
};

struct PlayerGameInfo {
    int gameOpaque = 0;
    int roundBet = 0; // chips bet on this street
    int status = 0; // seat status 0..6
    int card1 = -1;
    int card2 = -1;

    void clear() { *this = PlayerGameInfo(); }
};

struct GamePlayer {
    PlayerBaseInfo base;
    PlayerGameInfo game;

    void clear()
    {
        base.clear();
        game.clear();
    }
    // The member, then seat, member type, deadline, chips, status, both cards, the opaque
    // value and the street's bet.
    void parseDetailFromMsg(QSystem::Text::ByteStream& stream);
};
