// The player's friends: special friends first, normal friends after them, each section
// under a header with its count (the normal one with the VIP level's friend limit), a
// name filter above the list, the new-friends row with its red dot while an application
// waits, and a red dot on each friend with unread chat. A row opens the chat with that
// friend; from there the friend's information page, which this page fills. The lobby scene
// keeps one page. Main thread only.
//
// Widget names: the base's, "friend_search", "friend_search_clear", "new_friends",
// "new_friends_dot", "friend_list"; in a row "row_bg", "header_bg", "avatar", "name",
// "header", "unread_dot".
#pragma once

#include "Scenes/Home/friends/FriendCellInfo.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <functional>
#include <vector>

class AvartarView;
class HomeScene;

namespace engine {
class EventListenerCustom;
class Label;
class Sprite;
namespace ui {
class EditBox;
}
} // namespace engine

class FriendCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(FriendCell)
    void upateInfo(const FriendCellInfo& row);
    // A section header instead of a friend.
    void showHeader(const std::string& text);
    void showMsgTip();
    void hideMsgTip();
    bool isHeader() const { return m_isHeader; }
    bool isMsgTipShown() const;
    const FriendCellInfo& getRow() const { return m_row; }
    engine::Label* getNameLabel() const { return m_nameLabel; }
    engine::Label* getHeaderLabel() const { return m_headerLabel; }

protected:
    FriendCell() = default;
    ~FriendCell() override;
    bool init() override;

private:
    void initUI();
    void initEvent();

    engine::Sprite* m_rowBackground = nullptr;
    engine::Sprite* m_headerBackground = nullptr;
    AvartarView* m_avatar = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_headerLabel = nullptr;
    engine::Sprite* m_unreadDot = nullptr;
    FriendCellInfo m_row;
    bool m_isHeader = false;
    engine::EventListenerCustom* m_listener = nullptr; // retained
};

class FriendListPage : public TitleWithBackLayer,
                       public engine::ui::EditBoxDelegate,
                       public engine::extension::TableViewDataSource,
                       public engine::extension::TableViewDelegate {
public:
    static constexpr float kHeaderHeight = 68;
    static constexpr float kRowHeight = 132;

    ENGINE_CREATE_FUNC(FriendListPage)
    void show() override;
    void hide() override;
    void setLobbyScene(HomeScene* lobby) { m_lobby = lobby; }
    void setAddFriendBtnCallback(std::function<void()> callback)
    {
        m_addFriendCallback = std::move(callback);
    }
    void setNewFriendBtnCallback(std::function<void()> callback)
    {
        m_newFriendCallback = std::move(callback);
    }
    void setFriendInfoBtnCallback(std::function<void(int, int)> callback)
    {
        m_friendInfoCallback = std::move(callback);
    }
    void updateFriendList();
    void updateNewFriendTip();
    void showUserCareerRecordPage(FriendCellInfo& row);

    const std::vector<FriendCellInfo>& getSpecialFriends() const { return m_specialFriends; }
    const std::vector<FriendCellInfo>& getNormalFriends() const { return m_normalFriends; }
    engine::extension::TableView* getTable() const { return m_table; }
    engine::ui::EditBox* getSearchBox() const { return m_searchBox; }
    engine::Sprite* getNewFriendsDot() const { return m_newFriendsDot; }

    void editBoxReturn(engine::ui::EditBox* box) override;
    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::extension::TableView*) override { return engine::Size(720, 130); }
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

protected:
    FriendListPage() = default;
    ~FriendListPage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void initUI();
    void initEvent();
    bool isHeaderRow(ssize_t idx) const;

    HomeScene* m_lobby = nullptr;
    engine::extension::TableView* m_table = nullptr;
    std::vector<FriendCellInfo> m_normalFriends;
    std::function<void()> m_addFriendCallback;
    MessageListeners m_listeners;
    std::vector<FriendCellInfo> m_specialFriends;
    std::function<void(int, int)> m_friendInfoCallback; // kept; nothing calls it
    engine::ui::EditBox* m_searchBox = nullptr;
    std::function<void()> m_newFriendCallback;
    engine::Sprite* m_newFriendsDot = nullptr;
};
