// The phone contacts page: the phone's address book, read once through the platform when the
// page is made, as rows of friend suggestions. Every number goes up to the front-end server,
// which names those of registered players: a registered player who is not yet a friend is
// offered a friend request, a number that is not registered an invitation by SMS whose text
// (the version answer's "sms_content") names the player's account id. No page opens it.
// Main thread only.
//
// Widget names: the list "phone_table"; in a row (PhoneFriendCell) "phone_row_bg" holding
// "phone_avatar", "phone_name", "phone_status" and "phone_add".
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

class PhoneFriendCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(PhoneFriendCell)
    bool init() override;

    engine::Sprite* background = nullptr;
    engine::Sprite* avatar = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* statusLabel = nullptr;
    engine::ui::Button* addButton = nullptr;

protected:
    PhoneFriendCell() = default;

private:
    bool initUI();
};

class PhoneAddPage : public TitleWithBackLayer,
                     public engine::extension::TableViewDataSource,
                     public engine::extension::TableViewDelegate {
public:
    static constexpr float kTableWidth = 720;
    static constexpr float kTableHeight = 1135;
    static constexpr float kRowHeight = 150;

    ENGINE_CREATE_FUNC(PhoneAddPage)
    using TitleWithBackLayer::init;
    bool init() override;

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::extension::TableView* table) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void scrollViewDidScroll(engine::extension::ScrollView*) override { }
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

    engine::extension::TableView* getTable() const { return m_table; }
    const std::vector<std::string>& getNames() const { return m_names; }
    const std::vector<int64_t>& getNumbers() const { return m_numbers; }

protected:
    PhoneAddPage() = default;
    ~PhoneAddPage() override;

private:
    bool initUI();
    void initEvent();
    void PhoneListBack(engine::EventCustom* event);
    void PhoneFriendList(engine::EventCustom* event);
    void SendSMSEND(engine::EventCustom* event);
    // The account of a registered number, 0 when the number is not registered.
    int registeredAccount(int64_t number) const;
    bool isSent(int64_t number) const;
    std::string statusOf(size_t index) const;

    engine::extension::TableView* m_table = nullptr;
    std::vector<std::string> m_names;
    std::vector<int64_t> m_numbers;
    MessageListeners m_listeners;
    std::map<int64_t, int64_t> m_registered;
    std::vector<int64_t> m_sent;
};
