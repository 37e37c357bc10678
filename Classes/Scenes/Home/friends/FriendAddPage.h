// Finding players and asking them to be friends: a search box whose return key asks the
// server, a row per account found with its avatar, nickname and id and either the add
// button or why there is none (the player, a friend already, a request just sent), and the
// not-found panel when nothing came. A request's answer shows a box even when the page is
// closed. The lobby scene keeps one page. Main thread only.
//
// Widget names: the base's, "friend_search", "friend_search_clear", "search_results",
// "not_found"; in a row "row_bg", "avatar", "name", "id", "status", "btn_add".
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"

#include <functional>

class AvartarView;
struct tagUnionAccountInfo;

namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
class EditBox;
} // namespace ui
} // namespace engine

class FriendSearchCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(FriendSearchCell)
    void upateInfo(const tagUnionAccountInfo& account);
    unsigned int getAccountId() const { return m_accountId; }
    engine::Label* getNameLabel() const { return m_nameLabel; }
    engine::Label* getIdLabel() const { return m_idLabel; }
    engine::Label* getStatusLabel() const { return m_statusLabel; }
    engine::ui::Button* getAddButton() const { return m_addButton; }

protected:
    FriendSearchCell() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();
    void onAdd();

    engine::Sprite* m_background = nullptr;
    AvartarView* m_avatar = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_idLabel = nullptr;
    engine::Label* m_statusLabel = nullptr;
    engine::ui::Button* m_addButton = nullptr;
    // The account the row shows: what the add button asks for, whatever answer came since.
    unsigned int m_accountId = 0;
};

class FriendAddPage : public TitleWithBackLayer,
                      public engine::ui::EditBoxDelegate,
                      public engine::extension::TableViewDataSource {
public:
    ENGINE_CREATE_FUNC(FriendAddPage)
    void setPhoneAddClickedCallback(std::function<void()> callback)
    {
        m_phoneAddCallback = std::move(callback);
    }
    void setApplyRecordClickedCallback(std::function<void()> callback)
    {
        m_applyRecordCallback = std::move(callback);
    }
    void setSearchResultVisible(bool visible);
    void searchFriendEnd(engine::EventCustom* event);

    engine::ui::EditBox* getSearchBox() const { return m_searchBox; }
    engine::extension::TableView* getTable() const { return m_table; }
    engine::Node* getNotFoundPanel() const { return m_notFound; }

    void editBoxReturn(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    engine::Size tableCellSizeForIndex(engine::extension::TableView*, ssize_t) override
    {
        return engine::Size(680, 130);
    }
    engine::Size cellSizeForTable(engine::extension::TableView*) override { return engine::Size(720, 130); }
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

protected:
    FriendAddPage() = default;
    ~FriendAddPage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void initUI();
    void initEvent();

    engine::ui::EditBox* m_searchBox = nullptr;
    engine::extension::TableView* m_table = nullptr;
    std::function<void()> m_phoneAddCallback; // kept; no control calls it
    std::function<void()> m_applyRecordCallback; // kept; no control calls it
    MessageListeners m_listeners;
    engine::Node* m_notFound = nullptr;
};
