// The scoreboard's watchers: the room's members who do not sit, three to a row, each with
// avatar and nickname. Rebuilt from the room's members by updateTable only (the scoreboard
// calls it when it is shown). Main thread only.
//
// Widget names: "looker_list" (the list), and in each row "avatar_0".."avatar_2",
// "name_0".."name_2".
#pragma once

#include "Scenes/Game/overlays/ScoreboardRules.h"
#include "engine/scene/Node.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"

#include <array>
#include <vector>

class AvartarView;

namespace engine {
class Label;
}

class LookerCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(LookerCell)

    // Shows the watchers from first, at most three, stopping at end; the slots after the
    // last one are hidden.
    void updateInfo(std::vector<scoreboard::Watcher>::const_iterator first,
        std::vector<scoreboard::Watcher>::const_iterator end);

    AvartarView* getAvatar(size_t slot) const { return slot < m_avatars.size() ? m_avatars[slot] : nullptr; }
    engine::Label* getName(size_t slot) const { return slot < m_names.size() ? m_names[slot] : nullptr; }

protected:
    LookerCell() = default;
    bool init() override;

private:
    std::array<AvartarView*, scoreboard::kWatchersPerRow> m_avatars {};
    std::array<engine::Label*, scoreboard::kWatchersPerRow> m_names {};
};

class LookerTable : public engine::Node, public engine::extension::TableViewDataSource {
public:
    static constexpr float kRowWidth = 614;
    static constexpr float kRowHeight = 164;
    static constexpr float kListHeight = 434;

    ENGINE_CREATE_FUNC(LookerTable)
    ~LookerTable() override;

    // Takes the room's watchers again and reloads the list.
    void updateTable();

    const std::vector<scoreboard::Watcher>& watchers() const { return m_watchers; }
    engine::extension::TableView* getList() const { return m_list; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

protected:
    LookerTable() = default;
    bool init() override;

private:
    void initUI();

    engine::extension::TableView* m_list = nullptr;
    std::vector<scoreboard::Watcher> m_watchers;
};
