// The table's invitation page: a full-screen sub-page listing the player's friends, one
// radio mark each; the title bar's invite button hands the marked friends' account ids to
// the lobby model's match invitation. The table keeps one for its life: the friend copy
// and the marks are taken once, at creation, and survive hiding and showing. Show, hide
// and the back key are the base's. Main thread only.
//
//   GameInvPage* page = GameInvPage::create();
//   page->setLocalZOrder(256);
//   scene->addChild(page);
//   page->show();
//
// Widget names: the base's, "inv_list" (the list), and in each row "bg", "avatar",
// "name", "radio".
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <vector>

class AvartarView;

namespace engine {
class Label;
class Ref;
class Sprite;
} // namespace engine

class InvCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(InvCell)

    void setAccountID(unsigned int accountId) { m_accountId = accountId; }
    unsigned int getAccountID() const { return m_accountId; }
    // The cached profile's photo and name; a friend without one shows the default
    // picture and the account id.
    void updateInfo();
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

protected:
    InvCell() = default;
    bool init() override;

private:
    void initUI();
    void initEvent() { }

    engine::Sprite* m_background = nullptr;
    AvartarView* m_avatar = nullptr;
    engine::Label* m_name = nullptr;
    engine::Sprite* m_radio = nullptr;
    unsigned int m_accountId = 0;
    bool m_selected = false;
};

class GameInvPage : public TitleWithBackLayer,
                    public engine::extension::TableViewDataSource,
                    public engine::extension::TableViewDelegate {
public:
    // The marks the page starts with; a longer friend list gets one mark per friend.
    static constexpr size_t kSelectionFlags = 1000;
    static constexpr float kRowWidth = 720;
    static constexpr float kRowHeight = 150;
    static constexpr float kListHeight = 1140;

    ENGINE_CREATE_FUNC(GameInvPage)
    ~GameInvPage() override;

    // Takes the lobby model's friend list again and reloads the list; marks stay by row.
    void updateFriendList();
    // The marked rows' account ids, in row order: what the invite button sends.
    std::vector<unsigned int> markedAccountIds() const;
    bool isMarked(size_t row) const { return row < m_selected.size() && m_selected[row] != 0; }
    const std::vector<unsigned int>& friends() const { return m_friends; }
    engine::extension::TableView* getList() const { return m_list; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

protected:
    GameInvPage() = default;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void initUI();
    void initEvent();
    void onClickedInv(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::extension::TableView* m_list = nullptr;
    std::vector<unsigned int> m_friends;
    MessageListeners m_listeners;
    std::vector<unsigned char> m_selected;
};
