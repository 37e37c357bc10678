/*
 * Keeps a copy of the last search answer and serves it to a table as the table's data source and
 * delegate. An answer event replaces the copy, drops the selection, switches the notice and
 * reloads the rows. Touching a row remembers its index, opens the application page with the record
 * already held and requests the club's details; the later member event uses that index to refresh
 * the same page.
 */
#include "Scenes/Home/clubs/ClubSearchResultPage.h"

#include "Scenes/Home/clubs/ClubReqInfoPage.h"
#include "Scenes/Home/clubs/ClubSearchCell.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "Scenes/Home/model/ClubData.h"
#include "base/Display.h"
#include "base/LabelPresets.h"
#include "common/EventNames.h"
#include "common/TextTable.h"

#include "engine/event/EventCustom.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

const engine::Vec2 kWarningPlace(360, 800);
const engine::Vec2 kNoticePlace(360, 965);

} // namespace

ClubSearchResultPage::~ClubSearchResultPage()
{
    // The callbacks capture this page, so they must be gone before its members are.
    m_listeners.removeAll();
}

bool ClubSearchResultPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("club_search_page_title"))
        || !initUI())
        return false;
    // Comes after initUI because the handlers write to the table and the notice node, which must
    // exist by then.
    initEvent();
    setSearchResultVisible(true);
    return true;
}

bool ClubSearchResultPage::initUI()
{
    m_table = engine::extension::TableView::create(this, engine::Size(kTableWidth, kTableHeight));
    if (!m_table)
        return false;
    m_table->setName("result_table");
    m_table->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setPosition(0, 0);
    m_table->setDelegate(this);
    addChild(m_table);

    m_noResult = engine::Node::create();
    m_noResult->setName("no_result");
    m_noResult->setContentSize(Display::visibleSize);
    addChild(m_noResult);
    if (engine::Sprite* warning = engine::Sprite::create("icon_warning.png")) {
        warning->setPosition(kWarningPlace);
        m_noResult->addChild(warning);
    }
    engine::Label* notice = createLabelCream28(
        TextTable::getInstance()->getTextByID("club_search_page_no_club"), kNoticePlace, { 0.5f, 0.5f });
    if (notice) {
        notice->setName("no_result_notice");
        m_noResult->addChild(notice);
    }
    m_noResult->setVisible(false);
    return true;
}

void ClubSearchResultPage::initEvent()
{
    m_listeners.add(events::kSearchClubBakc, [this](engine::EventCustom* event) {
        searchFriendEnd(static_cast<const std::vector<ClubInfo>*>(event->getUserData()));
    });
    m_listeners.add(events::kClubMemberRecieve, [this](engine::EventCustom*) {
        // The handler reads no club from the event and relies on the remembered row. A new search
        // answer resets that row to -1, so a late member event then changes nothing.
        if (m_selected >= 0 && static_cast<size_t>(m_selected) < m_results.size() && m_reqInfoPage)
            m_reqInfoPage->UpdateLayerInfo(&m_results[static_cast<size_t>(m_selected)]);
    });
}

void ClubSearchResultPage::searchFriendEnd(const std::vector<ClubInfo>* found)
{
    setSearchResultVisible(true);
    m_results.clear();
    // The list lives only during the dispatch: the clubs are copied.
    if (!found || found->empty()) {
        m_noResult->setVisible(true);
    } else {
        m_noResult->setVisible(false);
        m_results = *found;
    }
    // A row chosen from the earlier answer names nothing in this one.
    m_selected = -1;
    // The reload must follow the change of m_results, since the table asks this page for row count
    // and contents.
    m_table->reloadData();
}

void ClubSearchResultPage::setSearchResultVisible(bool visible)
{
    // Switches the table alone; the notice node is governed by the answer, so an empty answer
    // leaves a visible table without rows beside the notice.
    m_table->setVisible(visible);
}

engine::Size ClubSearchResultPage::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    // At 160 a row, the 1170 high view shows seven whole rows and 50 units of an eighth.
    return { kTableWidth, kRowHeight };
}

ssize_t ClubSearchResultPage::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(m_results.size());
}

engine::extension::TableViewCell* ClubSearchResultPage::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // type; either way a new one is made.
    auto* cell = dynamic_cast<ClubSearchCell*>(table->dequeueCell());
    if (!cell)
        cell = ClubSearchCell::create();
    if (cell && idx >= 0 && static_cast<size_t>(idx) < m_results.size())
        cell->updateInfo(m_results[static_cast<size_t>(idx)]);
    return cell;
}

void ClubSearchResultPage::tableCellTouched(
    engine::extension::TableView*, engine::extension::TableViewCell* cell)
{
    const ssize_t idx = cell->getIdx();
    if (!m_homeScene || idx < 0 || static_cast<size_t>(idx) >= m_results.size())
        return;
    m_reqInfoPage = m_homeScene->showClubReqInfoPage();
    // Set before the request below, so that the member event finds the row it belongs to.
    m_selected = static_cast<int>(idx);
    if (!m_reqInfoPage)
        return;
    m_reqInfoPage->UpdateLayerInfo(&m_results[static_cast<size_t>(idx)]);
    m_reqInfoPage->fromSearch = true;
    ClubData::getInstance()->RequestClubInfo(m_results[static_cast<size_t>(idx)].clubId);
}
