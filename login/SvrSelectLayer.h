// The server chooser of test builds ("SelectSvr" in "client.json"): the servers of the
// client configuration by name, the chosen one in gold; touching a row makes that server
// the one the web requests, uploads and downloads of this run talk to, and closes the
// page. Kept once made. Main thread only.
//
// Names, for finding them: "server_table"; each row "server_<name>" with its "label".
#pragma once

#include "common/ConfigRecords.h"
#include "common/TitleWithBackLayer.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class SvrCell : public engine::extension::TableViewCell {
public:
    static SvrCell* create();
    void setSvrInfo(const std::string& name, const std::string& address);
    const std::string& getSvrName() const { return m_name; }
    engine::Label* getLabel() const { return m_label; }

protected:
    SvrCell() = default;
    bool initCell();

private:
    engine::Sprite* m_background = nullptr;
    engine::Label* m_label = nullptr;
    std::string m_name;
    std::string m_address;
};

class SvrSelectLayer : public TitleWithBackLayer,
                       public engine::extension::TableViewDataSource,
                       public engine::extension::TableViewDelegate {
public:
    static constexpr float kRowWidth = 680;
    static constexpr float kRowHeight = 120;

    static SvrSelectLayer* create();

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

    engine::extension::TableView* getTable() const { return m_table; }

    ~SvrSelectLayer() override = default;

protected:
    SvrSelectLayer() = default;
    bool initPage();

private:
    void initUI();
    void initEvent() { }

    engine::extension::TableView* m_table = nullptr;
    // The rows' copy of the server list, taken at the first row made.
    std::vector<ServerAddrs> m_rows;
    bool m_rowsTaken = false;
};
