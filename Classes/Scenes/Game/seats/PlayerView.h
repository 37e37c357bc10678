// One seat of the poker table: an empty seat with its sit-down button, or the player on
// it with avatar, nickname and chips, the turn's countdown ring round the avatar, the
// bubble of the last action, the backs of the two hole cards, the cards shown at the end
// of a hand with the win marks and the chips won, the buy-in wait, and the player's chat
// and voice bubbles and emotes. The table scene makes nine, one per seat number, and
// drives them; a seat reads the seat registry and the match's seat count and sends
// nothing (its two buttons call back into the scene).
//
// Placement: the seat stands at its local position (0 the bottom, then clockwise) on the
// nine- or six-seat column, by a jump or along the arc round the table; an arc move that
// ends at position 0 raises "E_ID_PLAYERMOVE_ENDED". Main thread only.
#pragma once

#include "base/ArcMoveBy.h"

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

class AvartarView;
class GameTextMsgView;
struct PlayerGameInfo;

namespace engine {
class Label;
class ParticleBatchNode;
class ProgressTimer;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

class PlayerView : public engine::Node {
public:
    // The action bubbles of showPlayerStatus.
    enum ActionStatus : int {
        kActionPass = 0,
        kActionFollow = 1,
        kActionFilling = 2,
        kActionAllIn = 3,
        kActionDiscard = 4,
        kActionDelay = 7,
    };
    static constexpr int kMaxLocalIdx = 9;

    ENGINE_CREATE_FUNC(PlayerView)
    bool init() override;

    // --- buttons -----------------------------------------------------------------------
    void setSitdownBtnCallback(std::function<void()> callback) { m_sitdownCallback = std::move(callback); }
    void setAvartarClickedCallback(std::function<void()> callback) { m_avatarCallback = std::move(callback); }
    void setSitdownEnabled(bool enabled);
    // Either button's touches: a touch that ends on it runs its callback, when one is set.
    void onBtnCliked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // --- who sits here -----------------------------------------------------------------
    void reset();
    // The empty seat: always true.
    bool setWaitSitdown();
    void setPlayerStandup();
    void setPlayerSitdown(int playerId);
    void setChipsValue(int chips);
    // The buy-in state of the member on that seat number, by member type.
    void updateStatus(int seat);
    // The seconds of a buy-in wait, every frame.
    void updateTime(int seat);

    // --- the turn ----------------------------------------------------------------------
    void showCountCount();
    void hideCountDown();
    // The share of the turn left, 100 .. 0; negative hides the ring.
    void updateCountDown(float percent);

    // --- the last action ---------------------------------------------------------------
    void showPlayerStatus(int status);
    void hidePlayerStatus();
    void updatePlayerStatus(const PlayerGameInfo& game);
    void showBubble(const std::string& picture);
    int getActionStatus() const { return m_actionStatus; }

    // --- cards -------------------------------------------------------------------------
    void showHandCard();
    void hideHandCard();
    void setHandCard1(bool shown);
    void setHandCard2(bool shown);
    void showHandCardByStatus(int gameStatus);
    // The world point of card back 1 (which 0) or card back 2 (any other value).
    engine::Vec2 getHandCardPosition(int which) const;
    void showPrivateCards(int card1, int card2);
    void showPlayerDiscard();

    // --- between and after hands -------------------------------------------------------
    void onGameWait();
    void onGameBegin();
    void onGameResult(int card1, int card2, int handType, int won);
    void setGameEnd();
    void showChipsChangeAct(int amount);

    // --- chat, voice, emotes -----------------------------------------------------------
    void PlayerChat(const std::string& text);
    void Playertalk(const std::string& text, float seconds);
    void showEmote(int emoteType);

    // --- placement (PlayerViewPlacement.cpp) -------------------------------------------
    bool setLocalIdx(int idx, bool animate, ArcMoveBy::MoveDirection direction);
    int getLocalIdx() const { return m_localIdx; }
    static int getSitSide(int localIdx);
    void moveToIdx(int idx, ArcMoveBy::MoveDirection direction);
    bool isSameSide(int localIdx) const;

    // --- for the table scene and tests -------------------------------------------------
    AvartarView* getAvatar() const { return m_avatar; }
    engine::ui::Button* getSitdownButton() const { return m_sitButton; }
    engine::ProgressTimer* getCountdownRing() const { return m_ring; }
    engine::ParticleBatchNode* getRingHead() const { return m_ringHead; }
    engine::ParticleBatchNode* getRingTrail() const { return m_ringTrail; }
    engine::Node* getCardGroup() const { return m_cardGroup; }
    engine::Sprite* getActionBubble() const { return m_actionBubble; }
    engine::Sprite* getVoiceBubble() const { return m_voiceBubble; }
    GameTextMsgView* getChatBubble() const { return m_chatBubble; }

protected:
    PlayerView() = default;

private:
    void buildAvatar();
    void buildCountdown();
    void buildCards();
    void buildLabels();
    void buildResults();
    // The wait label's text for the member on the seat; false for any other member type.
    bool writeBuyInWait(int seat);
    void placeBySide(int idx);
    // The nickname's spot for a local position at a table of count seats.
    void placeName(int count, int idx);
    // How far the chips won rise over the seat (below it when negative), and the winner's
    // hand type on the glow: both clear of the host's head block at the top of the screen.
    float chipsWonRise() const;
    void placeHandType();

    std::function<void()> m_sitdownCallback;
    std::function<void()> m_avatarCallback;
    int m_actionStatus = -1;
    int m_localIdx = 0;
    bool m_sixSeats = false;
    engine::Vec2 m_arc9[9];
    engine::Vec2 m_arc6[6];

    AvartarView* m_avatar = nullptr;
    engine::ui::Button* m_sitButton = nullptr;
    engine::ProgressTimer* m_ring = nullptr;
    engine::ParticleBatchNode* m_ringHead = nullptr;
    engine::ParticleBatchNode* m_ringTrail = nullptr;
    engine::ParticleBatchNode* m_allIn = nullptr;
    engine::Node* m_cardGroup = nullptr;
    engine::Sprite* m_cardBack1 = nullptr;
    engine::Sprite* m_cardBack2 = nullptr;
    engine::Sprite* m_voiceBubble = nullptr;
    engine::Label* m_voiceLabel = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Sprite* m_actionBubble = nullptr;
    engine::Sprite* m_chipsBg = nullptr;
    engine::Label* m_chipsLabel = nullptr;
    engine::Label* m_waitLabel = nullptr;
    engine::Node* m_resultGroup = nullptr;
    engine::Sprite* m_resultCard1 = nullptr;
    engine::Sprite* m_resultCard2 = nullptr;
    engine::Sprite* m_winBg = nullptr;
    engine::Label* m_handTypeLabel = nullptr;
    engine::Sprite* m_winMark = nullptr;
    engine::Sprite* m_shownCard1 = nullptr;
    engine::Sprite* m_shownCard2 = nullptr;
    engine::Label* m_chipsWonLabel = nullptr;
    engine::ui::Button* m_avatarButton = nullptr;
    GameTextMsgView* m_chatBubble = nullptr;
};
