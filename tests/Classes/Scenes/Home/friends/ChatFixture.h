// The chat pages and rows on the lobby scene against the stand-in front-end server, with
// the shipped layouts, pictures and texts: the player "Ann" (1001) in the club "Poker
// nights" (31), chat messages built in one line, received through the server's chat push.
#pragma once

#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "Scenes/Home/friends/ClubChatCell.h"
#include "common/ChatMsgInfo.h"
#include "common/ChatMsgItem.h"

#include "engine/base/Clock.h"
#include "engine/event/Touch.h"
#include "engine/text/Label.h"

namespace chattest {

using namespace lobbyscene;
using lobbyscene::kSelfId;

constexpr int kClubId = 31;
constexpr int kFriendId = 2002;
constexpr int kChatNow = 1700000000; // the chat clock (the lobby fixture has its own)

inline ChatMsgInfo message(int type, const std::string& content, int sender = kFriendId,
    const std::string& name = "Bob", int time = kChatNow, int group = kClubId,
    int kind = ChatMsgInfo::kClubGroup)
{
    ChatMsgInfo m;
    m.groupKind = kind;
    m.groupId = group;
    m.type = type;
    m.content = content;
    m.senderId = sender;
    m.senderName = name;
    m.dwTime = time;
    return m;
}

class ChatTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        engine::Clock::getInstance()->setWallTime(kChatNow + 60);
        ChatInfoManager::getInstance()->clearData();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        ClubInfo club;
        club.clubId = kClubId;
        club.clubName = "Poker nights";
        club.runningMatchCount = 3;
        ClubData::getInstance()->GetClubList().push_back(club);
        settle(front, SERVER_TYPE_FEP);
    }
    void TearDown() override
    {
        ChatInfoManager::getInstance()->clearData();
        ChatInfoManager::getInstance()->clearMessageObervers();
        LobbySceneTest::TearDown();
    }

    // The server's chat push of one message, read by the lobby model into the store.
    void push(const ChatMsgInfo& m)
    {
        const size_t before = ChatInfoManager::getInstance()->getChatMsgByGroup(m.groupId).size();
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kChatPush, [&](QMessage& q) {
            q << 0 << m.groupKind << m.groupId << m.type << m.senderId << m.senderName
              << static_cast<int>(m.photoId) << m.dwTime << m.content;
        })));
        ASSERT_TRUE(stepUntil(
            [&] { return ChatInfoManager::getInstance()->getChatMsgByGroup(m.groupId).size() > before; }));
    }

    // A club match in the lobby's cache, as the club's match list puts it there.
    static void cacheMatch(long long matchId)
    {
        MatchInfo match;
        match.matchId = matchId;
        HomeData::getInstance()->cacheClubMatch(match);
    }

    // A row on its own, laid out for the message (kept alive by the test's scene).
    ClubChatCell* row(ChatMsgInfo& m)
    {
        ClubChatCell* cell = ClubChatCell::create();
        kit.scene()->addChild(cell);
        cell->showMsg(&m);
        return cell;
    }

    HomeScene* lobby = nullptr;
};

} // namespace chattest
