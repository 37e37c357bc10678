/*
 * Shows a flat list of watchers as rows of three. updateTable takes a fresh copy of the watchers
 * and reloads; the list view then asks back for the number of rows, their size and their cells,
 * all answered from that copy. Cells are reused while scrolling, so updateInfo sets every slot of
 * a row again, filled or not.
 */
#include "Scenes/Game/overlays/LookerTable.h"

#include "Scenes/Game/model/GamePlayerManager.h"
#include "base/LabelPresets.h"
#include "network/AvartarView.h"

#include "engine/text/Label.h"

#include <algorithm>
#include <new>
#include <string>

using engine::Vec2;

namespace {

// Slot centres fall at 115, 307 and 499, which leaves the same 115 on both sides of a row 614
// wide.
constexpr float kFirstSlotX = 115;
constexpr float kSlotStep = 192;
constexpr float kAvatarY = 96;
constexpr float kNameY = 21;

} // namespace

// --- one row ---------------------------------------------------------------------------

bool LookerCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    for (size_t k = 0; k < scoreboard::kWatchersPerRow; ++k) {
        const float x = kFirstSlotX + kSlotStep * static_cast<float>(k);
        AvartarView* avatar = AvartarView::create();
        engine::Label* name = createLabelCream22("", Vec2(x, kNameY), Vec2(0.5f, 0.5f));
        // One missing child fails the whole cell, which lets updateInfo use the pointers without
        // testing them.
        if (!avatar || !name)
            return false;
        avatar->setName("avatar_" + std::to_string(k));
        avatar->setPosition(Vec2(x, kAvatarY));
        addChild(avatar);
        name->setName("name_" + std::to_string(k));
        addChild(name);
        m_avatars[k] = avatar;
        m_names[k] = name;
    }
    return true;
}

void LookerCell::updateInfo(std::vector<scoreboard::Watcher>::const_iterator first,
    std::vector<scoreboard::Watcher>::const_iterator end)
{
    for (size_t k = 0; k < scoreboard::kWatchersPerRow; ++k) {
        // first moves on only for a filled slot, so once it meets end the remaining slots are
        // hidden as well. One watcher left gives one visible slot and two hidden ones.
        const bool filled = first != end;
        m_avatars[k]->setVisible(filled);
        m_names[k]->setVisible(filled);
        if (!filled)
            continue;
        m_avatars[k]->setAvartarInfo(first->photoId, false);
        m_names[k]->setString(first->nickname);
        ++first;
    }
}

// --- the list --------------------------------------------------------------------------

LookerTable::~LookerTable()
{
    // The list holds a plain pointer to this object as its data source; clearing it keeps a list
    // that lives longer from calling back into a destroyed one.
    if (m_list)
        m_list->setDataSource(nullptr);
}

bool LookerTable::init()
{
    if (!engine::Node::init())
        return false;
    initUI();
    // Failing without a list is what allows updateTable to use m_list untested.
    return m_list != nullptr;
}

void LookerTable::initUI()
{
    m_list = engine::extension::TableView::create(this, engine::Size(kRowWidth, kListHeight));
    if (!m_list)
        return;
    m_list->setName("looker_list");
    m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_list->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_list->setPosition(Vec2::ZERO);
    addChild(m_list);
    m_list->reloadData();
}

void LookerTable::updateTable()
{
    // The copy must be replaced before the reload, because the reload reads its row count from it.
    m_watchers = scoreboard::watchersOf(GamePlayerManager::getInstance()->getAllPlayerMap());
    m_list->reloadData();
}

engine::Size LookerTable::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return engine::Size(kRowWidth, kRowHeight);
}

engine::extension::TableViewCell* LookerTable::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    // Null when there is no cell to reuse; a new one is made then.
    LookerCell* cell = dynamic_cast<LookerCell*>(table->dequeueCell());
    if (!cell)
        cell = LookerCell::create();
    if (!cell)
        return nullptr;
    // Row 2 starts at watcher 6, so with seven watchers it shows one. The start is limited to the
    // list's size, since an iterator past the end would be invalid; a row beyond the list comes
    // out with all slots hidden.
    const size_t first = static_cast<size_t>(idx < 0 ? 0 : idx) * scoreboard::kWatchersPerRow;
    const auto begin = m_watchers.cbegin() + static_cast<long>(std::min(first, m_watchers.size()));
    cell->updateInfo(begin, m_watchers.cend());
    return cell;
}

ssize_t LookerTable::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(scoreboard::watcherRows(m_watchers.size()));
}
