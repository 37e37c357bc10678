// The table's share card: a dimmed pop-up with four share targets (WeChat chat, WeChat
// timeline, Facebook, Messenger). A target draws an invitation card of the running match
// (code, blinds, length) off screen into "match_share_code.jpg" in the writable folder,
// then its 30 % thumbnail "match_code_small.jpg" at the next tick, and hands them to the
// platform's share of the target pressed last. A touch ending outside the panel or the
// back key hides it. The table keeps one for its life. Main thread only.
//
//   GameShareLayer* share = GameShareLayer::create();
//   share->setLocalZOrder(256);
//   scene->addChild(share);
//   share->show();
#pragma once

#include "base/KeyboardDispatcherDelegate.h"
#include "engine/scene/LayerColor.h"

#include <string>

struct MatchInfo;

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
namespace ui {
class Button;
class Layout;
} // namespace ui
} // namespace engine

class GameShareLayer : public engine::LayerColor, public KeyboardDispatcherDelegate {
public:
    // The chosen target.
    enum Target : int { WX_FRIEND = 0, WX_TIMELINE = 1, FACEBOOK = 2, MESSENGER = 3 };

    static constexpr const char* kLayoutFile = "UIGameShare.csb";
    static constexpr const char* kCardPicture = "bg_share.png";
    static constexpr const char* kCardFile = "match_share_code.jpg";
    static constexpr const char* kThumbFile = "match_code_small.jpg";
    static constexpr float kThumbScale = 0.3f;

    ENGINE_CREATE_FUNC(GameShareLayer)
    ~GameShareLayer() override;

    void show();
    void hide();
    bool onKeyReleased() override;

    // Draws the card of the current match and saves it; the thumbnail and the share follow.
    void captureShareCode();
    void saveThumbImage(float delay);

    // The card's length line: hours with one decimal for a timed match, the hand limit for
    // a match that ends by hands.
    static std::string lengthText(const MatchInfo& match);

    int getShareTarget() const { return m_shareTarget; }
    engine::ui::Layout* getPanel() const { return m_background; }

protected:
    GameShareLayer() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();
    void choose(int target);
    void share();

    engine::ui::Button* m_fbButton = nullptr;
    engine::ui::Button* m_messengerButton = nullptr;
    engine::ui::Button* m_wxButton = nullptr;
    engine::ui::Button* m_timelineButton = nullptr;
    engine::ui::Layout* m_background = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    engine::Sprite* m_card = nullptr;
    int m_shareTarget = WX_FRIEND;
    unsigned int m_pendingThumbs = 0;
};
