// The friend applications not answered yet, the last of the friend-list answer first, each
// with the applicant's avatar and name and the accept and refuse buttons. The page asks
// nothing itself: it shows the applications that came with the friend list and rebuilds
// its rows at every new friend list. Main thread only.
//
// Widget names: the base's, "apply_list"; in a row "row_bg", "avatar", "name", "request",
// "status", "btn_accept", "btn_refuse".
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <string>
#include <vector>

class AvartarView;

namespace engine {
class Label;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

struct ApplyRecordCellInfo {
    int accountId = 0;
    std::string name;
    long long photoId = 0;
    int status = 0; // 0 while the application is not answered
};

class ApplyRecordCell : public engine::extension::TableViewCell {
public:
    static constexpr int kAccept = 1;
    static constexpr int kRefuse = 2;

    ENGINE_CREATE_FUNC(ApplyRecordCell)
    void upateInfo(const ApplyRecordCellInfo& row);
    int getAccountId() const { return m_accountId; }
    engine::Label* getNameLabel() const { return m_nameLabel; }
    engine::Label* getStatusLabel() const { return m_statusLabel; }
    engine::ui::Button* getAgreeButton() const { return m_agreeButton; }
    engine::ui::Button* getRefuseButton() const { return m_refuseButton; }

protected:
    ApplyRecordCell() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();
    void answer(int decision);

    engine::Sprite* m_bgSprite = nullptr;
    AvartarView* m_avatarView = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_requestLabel = nullptr;
    engine::Label* m_statusLabel = nullptr;
    engine::ui::Button* m_agreeButton = nullptr;
    engine::ui::Button* m_refuseButton = nullptr;
    int m_accountId = 0;
};

class ApplyRecordPage : public TitleWithBackLayer,
                        public engine::extension::TableViewDataSource,
                        public engine::extension::TableViewDelegate {
public:
    static constexpr float kRowHeight = 136;

    ENGINE_CREATE_FUNC(ApplyRecordPage)
    void updateRecordList();
    const std::vector<ApplyRecordCellInfo>& getRecords() const { return m_records; }
    engine::extension::TableView* getTable() const { return m_tableView; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView*, ssize_t) override;
    engine::Size cellSizeForTable(engine::extension::TableView*) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override { }

protected:
    ApplyRecordPage() = default;
    ~ApplyRecordPage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void initUI();
    void initEvent();

    engine::extension::TableView* m_tableView = nullptr;
    std::vector<ApplyRecordCellInfo> m_records;
    MessageListeners m_listeners;
};
