// The client side of a live baccarat room on the game server: it sends the room's requests,
// turns the server's baccarat messages into its own state and announces every change on
// GameModelEvent. One model per room: the lobby's first create or join request makes it,
// the end of the room destroys it. The views and controllers read the fields directly;
// only the model writes them. Main thread only.
//
// NOTE: two handlers end with the model destroyed (a failed enter, the room closed): the
// model then leaves its listeners at once and is freed when the handler has returned.
#pragma once

#include "Scenes/GameBJL/BaccaratRecords.h"
#include "Scenes/Home/model/LobbyMatchRecords.h"
#include "base/CustomEventDispatcher.h"

#include "engine/base/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class EventCustom;
}

class ReceivedMessage;

class GameModel : public engine::Ref {
public:
    // A round's states.
    static constexpr int kStateWaiting = 5;
    static constexpr int kStateBetting = 6;
    static constexpr int kStateDealing = 7;
    static constexpr int kStateResult = 8;
    static constexpr int kMaxCardsPerSide = 3;

    static GameModel* getInstance();
    // The model when one lives, else null.
    static GameModel* peekInstance();
    static void destroyInstance();

    void RequestCreateMatch(const std::string& name, long long pictureId, int roomMode);
    void RequestJoinMatch(long long roomId, const std::string& host, int port);
    void RequestGameRecord();
    // n, then type and amount per area, ascending by type.
    void RequestBet(const std::map<int, int>& amounts);
    void RequestLeave();
    void RequestCloseRoom();
    void clearServerData();

    std::map<long long, std::unique_ptr<CustomEventDispatcher>> _msgCalls;
    int _gameState = -1;
    int _retCode = 0;
    tagMatchBaseInfo _matchBaseInfo;
    tagBaccaratRoomInfo _roomInfo;
    tagBaccarat _baccarat;
    tagBaccaratResult _result;
    int _stateArg = 0;
    int _betTimeLeft = 0;
    std::vector<int> _playerCard;
    std::vector<int> _bankerCard;
    int _cardSide = 0;
    int _cardValue = 0;
    std::map<BACCARAT_BET_TYPE, int> _selfBet;
    std::map<BACCARAT_BET_TYPE, GameBetInfo> _betInfo;
    std::vector<tagBaccaratResultRecord> _gameResult;
    // The join reply's last number; nothing reads it.
    int _joinTailLast = 0;

protected:
    GameModel() = default;
    ~GameModel() override;

private:
    using Handler = void (GameModel::*)(engine::EventCustom* event);

    bool init();
    void runloop(float dt);
    void initServerMsg();
    void addMsgCall(long long msgId, Handler handler);
    // Leaves the scheduler and every listener.
    void detach();

    void ResponseCreateMatch(engine::EventCustom* event);
    void ResponseJoinMatch(engine::EventCustom* event);
    void NotifyRoomClosed(engine::EventCustom* event);
    void NotifyGameState(engine::EventCustom* event);
    void NotifySendCard(engine::EventCustom* event);
    void NotifyRoundResult(engine::EventCustom* event);
    void ResponseBet(engine::EventCustom* event);
    void NotifyBetInfo(engine::EventCustom* event);
    void ResponseGameRecord(engine::EventCustom* event);

    void enter(engine::EventCustom* event, bool created);
    bool readJoinTail(ReceivedMessage& received);
    void showEnterFailure();

    int m_handling = 0; // handlers running now
    bool m_destroyPending = false;
};
