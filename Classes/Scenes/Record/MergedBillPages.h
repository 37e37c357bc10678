// Merged bills, bills that gather several hold'em tables into one: the list of the tables
// merged into one bill (from the lobby model's merged-bill cache) and the list of merged
// bills (fixed sample rows). No message delivers merged bills yet, so the cache stays empty
// and the lobby offers no way to either page. Main thread only.
//
// Widget names: the list "merged_tables" with rows "MergeMatchCell" holding "bg",
// "table_name", "table_id", "creator"; the list "merged_bills" with rows holding "bg",
// "avatar", "title", "bill_id", "tables", "time_top", "time_bottom".
#pragma once

#include "Scenes/Home/model/MergeMatchInfo.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/scene/Layer.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <functional>

class AvartarView;

namespace engine {
class Label;
class Node;
} // namespace engine

class MergeMatchCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(MergeMatchCell)
    void updateInfo(const MergeMatchInfo& info);
    engine::Label* getNameLabel() const { return m_name; }
    engine::Label* getIdLabel() const { return m_id; }
    engine::Label* getCreatorLabel() const { return m_creator; }

protected:
    MergeMatchCell() = default;
    bool init() override;

private:
    engine::Node* m_background = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_id = nullptr;
    engine::Label* m_creator = nullptr;
};

class MergedMatchListPage : public TitleWithBackLayer, public engine::extension::TableViewDataSource {
public:
    static constexpr float kRowWidth = 680;
    static constexpr float kRowHeight = 160;

    ENGINE_CREATE_FUNC(MergedMatchListPage)
    void setBillID(long long billId);
    long long getBillID() const { return m_billId; }
    engine::extension::TableView* getTable() const { return m_tableView; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView*, ssize_t) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override;

protected:
    MergedMatchListPage() = default;
    ~MergedMatchListPage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void initUI();
    void initEvent();

    long long m_billId = -1;
    engine::extension::TableView* m_tableView = nullptr;
    MessageListeners m_listeners;
};

class MergedRecordCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(MergedRecordCell)
    long long getBillID() const { return m_billId; }

protected:
    MergedRecordCell() = default;
    bool init() override;

private:
    engine::Node* m_background = nullptr;
    AvartarView* m_avatar = nullptr;
    long long m_billId = 303;
};

class MergedRecordPage : public engine::Layer,
                         public engine::extension::TableViewDataSource,
                         public engine::extension::TableViewDelegate {
public:
    static constexpr int kSampleRows = 10;

    ENGINE_CREATE_FUNC(MergedRecordPage)
    void setMergedCellCallback(std::function<void(long long billId)> callback)
    {
        m_mergedCellCallback = std::move(callback);
    }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    engine::extension::TableView* getTable() const { return m_tableView; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView*, ssize_t) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override;
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell) override;

protected:
    MergedRecordPage() = default;
    ~MergedRecordPage() override;
    bool init() override;

private:
    engine::extension::TableView* m_tableView = nullptr;
    std::function<void(long long)> m_mergedCellCallback;
    MessageListeners m_listeners;
};
