// The slot minigame: a full-screen page with three reels played with the player's chips.
// The player picks a bet of 30, 100, 300 or 1000, pulls the lever, the reels spin and rest on
// the symbols of the server's result, the win is counted into the chips figure and the pool
// shows at the top. While a spin runs the page takes no touch (the back key still hides
// it); without an answer within 4 s of the lever a box says the server is busy and its
// button hides the page. The lobby model's requests behind it send nothing yet, so the
// answers are the named events "Game777BufScore" and "Game777BeginGameBack". Main thread.
//
// Number rolls: a label counts one unit every duration / |difference| seconds. The targets are
// the server's, so the units due in a frame are counted together: the label is set at most
// once a frame, to where the roll has reached by then, and a roll takes its duration (to
// the frame) whatever the difference; it stops at its target in the frame that shows it.
//
// Names, for finding them: "m_back", "m_shop", "m_lever", "m_selectbox", "bet_0" .. "bet_3",
// "label_win", "label_chips", "label_pool", "reel_0" .. "reel_2", "mask".
#pragma once

#include "base/KeyboardDispatcherDelegate.h"
#include "common/MessageListeners.h"

#include "engine/scene/Layer.h"
#include "engine/ui/CheckBox.h"

#include <array>
#include <functional>
#include <string>

class ScrollNode;
namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

// A spin's answer: the user data of "Game777BeginGameBack".
struct Game777Result {
    // 0 .. 6 a line win (kind 0 also empties the pool), 7 a win with coins only, 8 no win,
    // 9 a failed request.
    enum Kind { kLineWinLast = 6, kCoinWin = 7, kNoWin = 8, kFailed = 9 };

    int kind = kFailed;
    int win = 0;
    int reel1 = 0;
    int reel2 = 1;
    int reel3 = 2;
    int pool = 0;
};

class MinigamePage : public engine::Layer, public KeyboardDispatcherDelegate {
public:
    static constexpr int kReels = 3;
    static constexpr int kBets = 4;
    static constexpr int kMaskIdleZOrder = 0;
    static constexpr int kMaskSpinZOrder = 250;
    static constexpr float kAnswerTimeout = 4;
    static constexpr float kStopDelay = 1.3f;
    static constexpr const char* kTimeoutKey = "requestBack";

    ENGINE_CREATE_FUNC(MinigamePage)
    ~MinigamePage() override;

    bool onKeyReleased() override;
    void show();
    void hide();
    void setShopBtnCallback(std::function<void()> callback) { m_shopCallback = std::move(callback); }

    void coinButtonClick(engine::Ref* sender, engine::ui::CheckBox::EventType type);
    void gameBeginBack(engine::EventCustom* event);
    void lastScrollDoneCall(int index);
    void showSelectBox();
    void playAnimation(const std::string& file, const engine::Vec2& position, std::function<void()> callback);
    void playLaGanAnimation(std::function<void()> callback);
    void playJinBiAnimation(std::function<void()> callback);
    void labelNumberActionTo(engine::Label* label, int target, float duration);

    // What the tests look at.
    int getBet() const { return m_bet; }
    bool isAnswered() const { return m_answered; }
    const Game777Result& getLastResult() const { return m_lastResult; }
    ScrollNode* getReel(int i) const { return m_reels[static_cast<size_t>(i)]; }
    engine::Layer* getMask() const { return m_maskLayer; }
    engine::Label* getWinLabel() const { return m_winLabel; }
    engine::Label* getChipsLabel() const { return m_chipsLabel; }
    engine::Label* getPoolLabel() const { return m_poolLabel; }
    // The number a label shows: its leading digits, 0 without any.
    static long long labelNumber(const engine::Label* label);
    // Rolls started in this run; the next roll's timer key ends with this number + 1.
    static int getRollCount();

protected:
    MinigamePage() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();
    void initMaskLayer();
    void spin();
    void onAnswerTimeout();
    void lowerMask();
    // The coins, then the win counted down and the chips up.
    void countWinIntoChips();

    engine::ui::Button* m_backButton = nullptr;
    engine::ui::Button* m_shopButton = nullptr;
    engine::Sprite* m_selectBox = nullptr;
    engine::ui::Button* m_lever = nullptr;
    std::array<engine::ui::CheckBox*, kBets> m_betBoxes {};
    std::array<int, kBets> m_betValues { { 30, 100, 300, 1000 } };
    int m_bet = 30;
    engine::Label* m_winLabel = nullptr;
    engine::Label* m_chipsLabel = nullptr;
    engine::Label* m_poolLabel = nullptr;
    std::array<ScrollNode*, kReels> m_reels {};
    std::function<void()> m_shopCallback;
    engine::Layer* m_maskLayer = nullptr;
    engine::EventListenerTouchOneByOne* m_maskListener = nullptr;
    MessageListeners m_listeners;
    Game777Result m_lastResult;
    bool m_answered = false;
};
