// One friend's page: avatar, name and id, the play statistics with the win and voluntary
// put-in rings, the button that makes the friend special or takes that back (at most five
// special friends), the paid style analysis, and the delete button in the title bar. The
// lobby scene keeps one page and refills it for each friend (setFriendData). Statistics
// are taken only for the friend shown. Main thread only.
//
// Layout "friendinfo.csb"; widget names: the base's and the layout's.
#pragma once

#include "Scenes/Home/model/AccountRecords.h"
#include "Scenes/Home/model/ClubRecords.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

class AvartarView;
class HomeScene;

namespace engine {
class ProgressTimer;
namespace ui {
class Button;
}
} // namespace engine

class FriendInfoPage : public TitleWithBackLayer {
public:
    static constexpr int kMostSpecialFriends = 5;
    static constexpr int kAnalysisCost = 10; // diamonds

    ENGINE_CREATE_FUNC(FriendInfoPage)
    void setOwner(HomeScene* owner) { m_owner = owner; }
    void setFriendData(stClubMebData member);
    void refreshData();
    void show() override;
    void hide() override;

    const stClubMebData& getFriend() const { return m_friend; }
    const tagAccountStatistic& getStatistic() const { return m_statistic; }
    engine::ui::Button* getSpecialButton() const { return m_specialButton; }
    engine::ProgressTimer* getWinRing() const { return m_winRing; }
    engine::ProgressTimer* getInPoolRing() const { return m_inPoolRing; }
    AvartarView* getAvatar() const { return m_avatar; }

protected:
    FriendInfoPage() = default;
    ~FriendInfoPage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void initUI();
    void initEvent();
    void onSpecialClicked();
    void onDataClicked();
    void onDeleteClicked();
    void setText(const char* name, const std::string& text);

    engine::Node* m_root = nullptr;
    AvartarView* m_avatar = nullptr;
    engine::ui::Button* m_specialButton = nullptr;
    engine::ProgressTimer* m_winRing = nullptr;
    engine::ProgressTimer* m_inPoolRing = nullptr;
    stClubMebData m_friend;
    tagAccountStatistic m_statistic;
    MessageListeners m_listeners;
    HomeScene* m_owner = nullptr;
};
