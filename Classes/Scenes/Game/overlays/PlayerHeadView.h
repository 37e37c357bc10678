// The table host's head block across the top of the table: the creator's avatar, nickname
// and gold diamonds, the fan count with follow or unfollow, up to five watchers' avatars
// with the watcher count, and a ticker that announces each player entering the room.
// Touching the diamonds asks for the gift ranking; touching the avatar opens the player
// panel on the creator. The block keeps nothing of its own: the creator lives in the
// match record, the watchers and the fans in the table model, which this block updates
// from the messages it listens to itself. Main thread only.
#pragma once

#include "Scenes/Game/overlays/BaseView.h"

#include <cstddef>
#include <functional>
#include <list>
#include <string>

class AvartarView;
class PlayerInteractivePanel;

namespace engine {
namespace ui {
class Button;
class ImageView;
class Text;
class Widget;
} // namespace ui
} // namespace engine

class PlayerHeadView : public BaseView {
public:
    static constexpr const char* kLayout = "UIGameHead.csb";
    static constexpr int kWatcherPlaces = 5;
    // Each arrival stays this long: shown, then faded.
    static constexpr float kArrivalShownSeconds = 1.0f;
    static constexpr float kArrivalFadeSeconds = 1.0f;
    // Names waiting for the ticker beside the one on show; a flood of arrivals keeps the
    // newest (each name takes 2 s, so more would announce players long in the room).
    static constexpr size_t kArrivalsWaiting = 20;
    // The name of the gift ranking over the block: one at a time, a new answer replaces it.
    static constexpr const char* kGiftRankingName = "gift_ranking";
    // Fan counts above this are shown in tens of thousands.
    static constexpr int kFansPlainLimit = 9999;
    // The gift ranking view belongs to the table's gift views; the owner makes it from the
    // ranking answer (the message at its body start) and the block adds it over itself.
    using GiftRankingMaker = std::function<engine::Node*(engine::EventCustom* answer)>;

    ENGINE_CREATE_FUNC(PlayerHeadView)
    bool init() override;

    // The fan count as the block shows it ("fans_count_10_thousand_fmt" above 9999).
    static std::string fansText(int fans);

    void refershCreatorInfo();
    void refreshWatchers();
    void refreshFansCount();
    void showFollowButton(bool followed);
    void pushPlayerComingInfo(const std::string& nickname);
    void showPlayerPanel();
    void setGiftRankingMaker(GiftRankingMaker maker) { m_giftRankingMaker = std::move(maker); }

    // --- what the table scene and the tests look at ---------------------------------------
    PlayerInteractivePanel* getPlayerPanel() const { return m_playerPanel; }
    const std::list<std::string>& getArrivalQueue() const { return m_arrivals; }
    AvartarView* getCreatorAvatar() const { return m_creatorAvatar; }
    AvartarView* getWatcherAvatar(int place) const;

protected:
    PlayerHeadView() = default;

private:
    bool initUI();
    void initTouchEvent();
    void initEvent();
    void initComingInfo();
    void onTouchDiamond();
    void onTouchFollow();
    void onTouchUnFollow();
    void sendFollow(bool follow);
    void onGiftRankEvent(engine::EventCustom* event);
    void onGoldDiamondChangeEvent(engine::EventCustom* event);
    void onPlayerComingEvent(engine::EventCustom* event);
    void onWatcherEvent(engine::EventCustom* event);
    void onFansCountEvent(engine::EventCustom* event);
    void onFollowListEvent();
    void showArrival(const std::string& nickname);
    void endArrivalCycle();
    bool isCreatorFollowed() const;
    AvartarView* putAvatar(engine::Node* frame);

    PlayerInteractivePanel* m_playerPanel = nullptr; // a child, made on the first touch
    engine::ui::ImageView* m_arrivalBanner = nullptr;
    engine::ui::Text* m_arrivalText = nullptr;
    std::list<std::string> m_arrivals;
    engine::ui::Widget* m_creatorFrame = nullptr;
    AvartarView* m_creatorAvatar = nullptr;
    engine::ui::Text* m_creatorName = nullptr;
    engine::ui::Text* m_diamonds = nullptr;
    engine::ui::Widget* m_diamondsButton = nullptr;
    engine::ui::Text* m_fans = nullptr;
    engine::ui::Button* m_followButton = nullptr;
    engine::ui::Button* m_unfollowButton = nullptr;
    engine::ui::Widget* m_watcherPlaces[kWatcherPlaces] = {};
    AvartarView* m_watcherAvatars[kWatcherPlaces] = {};
    engine::ui::Text* m_watcherMore[kWatcherPlaces] = {};
    GiftRankingMaker m_giftRankingMaker;
};
