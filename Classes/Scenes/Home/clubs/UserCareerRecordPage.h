// The career page of a club member, as the club members page opens it: the member's avatar,
// name, id and role, the member's hold'em statistics asked for on every fill (tables, hands,
// bring-in, the put-in and win rates as texts and rings), and the analysis button, free for
// the player's own record when the VIP level allows detailed statistics and paid (10
// diamonds) for anyone else's. For the club's creator looking at somebody else it offers the
// manager button and the title bar's remove button, whose actions the members page plugs
// in. It hides itself when the player leaves or loses the club, or a member is removed. A
// friend mode (special-friend and delete-friend buttons) is built in; nothing opens it.
// Main thread only.
//
// Widget names (layout "ClubMemberInfoPage.csb"): "text_nickname", "text_id",
// "text_member_role", "button_grand", "text_total_match", "text_total_hands",
// "text_total_bring_in", "text_win_rate" (the put-in rate), "text_ruchi_rate" (the win
// rate), the images "ru_chi_lv_bg" and "win_rate_bg" holding the rings, "btn_analysis",
// "text_vip"; the avatar is "career_avatar", the remove button the base's "btn_option".
#pragma once

#include "Scenes/Home/model/AccountRecords.h"
#include "Scenes/Home/model/ClubRecords.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include <functional>

class AvartarView;
class HomeScene;
namespace engine {
class ProgressTimer;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class UserCareerRecordPage : public TitleWithBackLayer {
public:
    static constexpr const char* kLayout = "ClubMemberInfoPage.csb";
    // 0 the club member page; any other value the friend mode.
    enum EN_PAGE_TYPE : int { kClubMember = 0, kFriend = 1 };
    // Diamonds another member's analysis costs.
    static constexpr int kAnalysisPrice = 10;

    ENGINE_CREATE_FUNC(UserCareerRecordPage)
    using TitleWithBackLayer::init;
    bool init() override;
    void show() override;
    void hide() override;

    // Fills the page for the member and asks for the member's statistics.
    void UpdataUserData(const stClubMebData& member, EN_PAGE_TYPE pageType);
    void setHomeScene(HomeScene* scene) { m_homeScene = scene; }

    // The grant (or special-friend) button's and the option (remove or delete-friend)
    // button's actions; empty until set, and a touch then does nothing.
    std::function<void(UserCareerRecordPage* page)> roleButtonCallback;
    std::function<void(UserCareerRecordPage* page)> optionButtonCallback;

    engine::ui::Button* getRoleButton() const { return m_roleButton; }
    engine::ui::Button* getOptionButton() const { return m_optionButton; }
    engine::ui::Text* getRoleText() const { return m_roleText; }
    const stClubMebData& getMember() const { return m_member; }
    const tagAccountStatistic& getStatistic() const { return m_statistic; }
    EN_PAGE_TYPE getPageType() const { return m_pageType; }
    engine::ProgressTimer* getPutInRing() const { return m_putInRing; }
    engine::ProgressTimer* getWinRing() const { return m_winRing; }

protected:
    UserCareerRecordPage() = default;
    ~UserCareerRecordPage() override;

private:
    bool initUI();
    void initEvent();
    void showStatistic(const tagAccountStatistic& statistic);
    void onAnalysisButton();
    void openAnalysis();
    bool showsViewer() const;

    engine::Node* m_root = nullptr;
    engine::ui::Text* m_putInRateText = nullptr;
    engine::ui::Text* m_winRateText = nullptr;
    engine::ui::Text* m_handsText = nullptr;
    engine::ui::Text* m_matchesText = nullptr;
    engine::ui::Text* m_bringInText = nullptr;
    engine::ProgressTimer* m_putInRing = nullptr;
    engine::ProgressTimer* m_winRing = nullptr;
    engine::ui::Button* m_analysisButton = nullptr;
    engine::ui::Text* m_vipText = nullptr;
    AvartarView* m_avatar = nullptr;
    engine::ui::Text* m_nameText = nullptr;
    engine::ui::Text* m_idText = nullptr;
    engine::ui::Text* m_roleText = nullptr;
    EN_PAGE_TYPE m_pageType = kClubMember;
    MessageListeners m_listeners;
    tagAccountStatistic m_statistic;
    HomeScene* m_homeScene = nullptr;
    stClubMebData m_member;
    engine::ui::Button* m_roleButton = nullptr;
    // This page's paid request is under way: only its answer opens the analysis from here.
    bool m_analysisAsked = false;
};
