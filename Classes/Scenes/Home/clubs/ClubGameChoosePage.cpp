/*
 * Shows a club's matches in a table, lets the player join one by touching its row and passes on
 * the wish to create a new one. loadData asks the club model for the list, and the model's event
 * reloads the table once the answer is in. The rows are drawn from the model's current list, so
 * the page itself keeps just the club id.
 */
#include "Scenes/Home/clubs/ClubGameChoosePage.h"

#include "Scenes/Home/clubs/ClubGameCell.h"
#include "Scenes/Home/model/ClubData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "base/UINode.h"
#include "common/EventNames.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"

ClubGameChoosePage::~ClubGameChoosePage()
{
    m_listeners.removeAll();
}

bool ClubGameChoosePage::init()
{
    // The table has to exist before initEvent, whose list listener reloads it without a null
    // check.
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("club_match_page_title"))
        || !initUI())
        return false;
    initEvent();
    return true;
}

bool ClubGameChoosePage::initUI()
{
    // The layout is added before the table, which places the table above it among children of
    // equal order.
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    m_table = engine::extension::TableView::create(this, engine::Size(kTableWidth, kTableHeight));
    if (!m_table)
        return false;
    m_table->setName("match_table");
    m_table->setAnchorPoint({ 0, 0 });
    m_table->setPosition(0, 0);
    m_table->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setDelegate(this);
    addChild(m_table);
    return true;
}

void ClubGameChoosePage::initEvent()
{
    // A layout without this button is only logged: the list still works, but no match can be
    // created from here.
    if (auto* create = getUINode<engine::ui::Button>(m_root, "button_create_match")) {
        create->addClickEventListener([this](engine::Ref*) {
            // The club id is read at the click, so the callback gets the club of the latest
            // loadData.
            if (m_createMatch)
                m_createMatch(kClubTable, m_clubId);
        });
    } else {
        engine::log("ClubGameChoosePage: \"%s\" has no button_create_match", kLayout);
    }
    m_listeners.add(events::kClubMatchListBack, [this](engine::EventCustom*) { m_table->reloadData(); });
}

// Sends the request and returns at once. The table keeps its rows until the list event arrives.
void ClubGameChoosePage::loadData(int clubId)
{
    m_clubId = clubId;
    ClubData::getInstance()->RequestClubMatchList(clubId);
}

void ClubGameChoosePage::show()
{
    // Fills the table from what the model holds now, before the page appears; a later answer
    // reloads it again.
    m_table->reloadData();
    TitleWithBackLayer::show();
}

void ClubGameChoosePage::hide()
{
    TitleWithBackLayer::hide();
}

engine::Size ClubGameChoosePage::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return { kTableWidth, kRowHeight };
}

// Counts the same list that tableCellAtIndex indexes, so the two agree as long as the table
// reloads after a change.
ssize_t ClubGameChoosePage::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(ClubData::getInstance()->getClubMatchList().size());
}

engine::extension::TableViewCell* ClubGameChoosePage::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<ClubGameCell*>(table->dequeueCell());
    if (!cell)
        cell = ClubGameCell::create();
    const std::vector<MatchInfo>& matches = ClubData::getInstance()->getClubMatchList();
    // The bounds test covers a list that became shorter since the last count. Only the id is
    // handed over, and the cell finds the match itself.
    if (cell && idx >= 0 && static_cast<size_t>(idx) < matches.size())
        cell->setMatchID(matches[static_cast<size_t>(idx)].matchId);
    return cell;
}

void ClubGameChoosePage::tableCellTouched(
    engine::extension::TableView*, engine::extension::TableViewCell* cell)
{
    // The match is taken from the touched row and not from its index, so the player joins the one
    // the row was given even if the list has changed since.
    if (auto* row = dynamic_cast<ClubGameCell*>(cell))
        LobbyLinks::JoinMatchById(row->getMatchID());
}
