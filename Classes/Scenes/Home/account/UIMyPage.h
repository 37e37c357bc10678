// The lobby's personal tab: the player's avatar, name and id, the four balances, the VIP
// line with its card, a red dot on the friends entry while applications wait or friend
// chats are unread, and the entries to the personal pages. It opens nothing itself: each
// entry calls the callback the lobby set. Its listeners live as long as the page, so it
// follows the balances also while another tab is shown. Main thread only.
#pragma once

#include "common/MessageListeners.h"

#include "engine/scene/Layer.h"

#include <array>
#include <functional>

class AvartarView;
namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class UIMyPage : public engine::Layer {
public:
    static constexpr const char* kLayout = "mypage.csb";
    static constexpr const char* kNewsDateKey = "NEWS-DATE";
    using Callback = std::function<void()>;

    ENGINE_CREATE_FUNC(UIMyPage)
    ~UIMyPage() override;
    bool init() override;

    void initUI();
    void initEvent();
    void refreshData();
    void updateVipInfo();
    void updateRedDot();
    void show();
    void hide();

    void setChangeUserInfoBtnCallback(const Callback& callback) { m_callbacks[kProfile] = callback; }
    void setVipBtnCallback(const Callback& callback) { m_callbacks[kVip] = callback; }
    void setShopBtnCallback(const Callback& callback) { m_callbacks[kStore] = callback; }
    void setCollectBtnCallback(const Callback& callback) { m_callbacks[kCollect] = callback; }
    void setDataBtnCallback(const Callback& callback) { m_callbacks[kData] = callback; }
    void setFriendBtnCallback(const Callback& callback) { m_callbacks[kFriends] = callback; }
    void setSettingBtnCallback(const Callback& callback) { m_callbacks[kSettings] = callback; }
    void setNewsBtnCallback(const Callback& callback) { m_callbacks[kNews] = callback; }
    void setCashBtnCallback(const Callback& callback) { m_callbacks[kCash] = callback; }
    void setSettleBtnCallback(const Callback& callback) { m_callbacks[kSettle] = callback; }

    engine::ui::Button* getVipTouchArea() const { return m_vipTouchArea; }
    // Tests: the clock in seconds for the VIP time and the news day (null: the system's).
    static void setClock(std::function<long long()> clock);

protected:
    UIMyPage() = default;

private:
    enum Entry {
        kProfile,
        kVip,
        kStore,
        kCollect,
        kData,
        kFriends,
        kSettings,
        kNews,
        kCash,
        kSettle,
        kEntryCount
    };
    void onEntry(Entry entry);
    void onNews();

    engine::Node* m_root = nullptr;
    AvartarView* m_avatar = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_id = nullptr;
    engine::ui::Text* m_diamonds = nullptr;
    engine::ui::Text* m_chips = nullptr;
    engine::ui::Text* m_tickets = nullptr;
    engine::ui::Text* m_goldDiamonds = nullptr;
    engine::ui::ImageView* m_friendDot = nullptr;
    engine::ui::ImageView* m_newsBadge = nullptr;
    MessageListeners m_listeners;
    std::array<Callback, kEntryCount> m_callbacks;
    engine::ui::Button* m_vipTouchArea = nullptr;
};
