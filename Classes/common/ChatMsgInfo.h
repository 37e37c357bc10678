// One chat message of a club chat or a friend chat, as the chat store keeps it and the chat
// pages and bubbles show it. Read from the wire by the lobby model, in two layouts (the full
// message of the chat pushes, the short one of the history replies).
#pragma once

#include <string>

class ChatMsgInfo {
public:
    // Kinds of chat group.
    static constexpr int kClubGroup = 1;
    static constexpr int kFriendGroup = 2;
    // Kinds of content.
    static constexpr int kText = 1;
    static constexpr int kVoice = 2; // "<voice file>,<seconds>"
    static constexpr int kEmote = 3; // the emote's picture name
    static constexpr int kMatchCard = 4; // comma-separated: [0] status flag, [2] match id
    static constexpr int kNotice = 5; // "<code>,<nickname>": 1 joined the club, 2 left it

    virtual ~ChatMsgInfo() = default;
    virtual bool init() { return true; }

    // The height of the chat-list cell that shows the message, in points.
    int getCellHeight() const;
    // The text of the time line above the message, against the engine's wall clock.
    std::string _msgTimeToStr() const;

    int senderId = 0;
    int extraInt = 0; // carried, not interpreted
    int groupKind = 0;
    int groupId = 0; // the club id, or the friend's account id
    int type = 0;
    std::string senderName;
    // The wire carries 32 bits; the player's own messages keep the whole 64-bit avatar id.
    long long photoId = 0;
    int dwTime = 0; // seconds since 1970
    std::string content;
    bool showTime = false; // a time line is shown above the message
    // The player's own message that the server refused; it stays in the list marked so.
    bool refused = false;
    // Tells the player's messages apart while their answers are awaited (0: not sent here).
    unsigned int sendNumber = 0;
};
