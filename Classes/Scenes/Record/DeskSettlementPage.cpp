/*
 * Shows settlement rows held by HomeData and keeps the page's own copy of them for the table view.
 * show() sends a request; the answer comes back as an event, on which onSettlement checks the
 * type, copies the rows, reloads the list and writes the sum. The request type steers the titles,
 * the visible sum panel, the time selector and the way the page is shown, so setRequestType
 * belongs before show(). Widgets are looked up once in initUI and tested before each use, which
 * lets the page run with an incomplete layout.
 */
#include "Scenes/Record/DeskSettlementPage.h"

#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Record/UnfoldedTimeNode.h"
#include "base/StringFormat.h"
#include "base/UINode.h"
#include "common/EventNames.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <new>

using engine::extension::TableView;

namespace {

// Accepts a null widget, so callers can pass lookup results on without testing them.
void setText(engine::ui::Text* widget, const std::string& value)
{
    if (widget)
        widget->setString(value);
}

} // namespace

// --- one row -------------------------------------------------------------------------------

bool DeskSettlementCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    engine::Node* root = engine::CSLoader::createNode("Baccarat_history_cell.csb");
    // Without its layout the row still counts as created: the three labels stay null and setInfo
    // writes nothing.
    if (!root)
        return true;
    addChild(root);
    m_time = getUINode<engine::ui::Text>(root, "timeText");
    m_round = getUINode<engine::ui::Text>(root, "roundText");
    m_value = getUINode<engine::ui::Text>(root, "valueText");
    return true;
}

void DeskSettlementCell::setInfo(const BaccaratSettleInfo& row)
{
    setText(m_time, row.label);
    setText(m_round, fmtstr("%d", row.hands));
    setText(m_value, fmtstr("%d", row.winChips));
}

// --- the page ------------------------------------------------------------------------------

DeskSettlementPage::~DeskSettlementPage()
{
    // The listener captures this, so it has to go before the members it uses are destroyed.
    m_listeners.removeAll();
    if (m_tableView) {
        // The table is a child node and can outlast this body, while the page's data source and
        // delegate bases are destroyed before TitleWithBackLayer. Clearing both pointers keeps the
        // table from calling into them.
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool DeskSettlementPage::init()
{
    if (!TitleWithBackLayer::init(m_requestType == kPerDate ? "牌局详情" : ""))
        return false;
    initUI();
    initEvent();
    return true;
}

void DeskSettlementPage::initUI()
{
    m_root = engine::CSLoader::createNode("Baccarat_history.csb");
    if (m_root) {
        addChild(m_root);
        m_questionIcon = getUINode<engine::ui::Widget>(m_root, "questionIcon");
        m_timeTitle = getUINode<engine::ui::Text>(m_root, "time_txt");
        m_handsTitle = getUINode<engine::ui::Text>(m_root, "hands_txt");
        m_winningsTitle = getUINode<engine::ui::Text>(m_root, "day_winnings_txt");
        m_chipsShow = getUINode<engine::Node>(m_root, "chipsShow");
        // The number is searched for inside its panel, so a missing panel must be ruled out first.
        m_winningsNumber
            = m_chipsShow ? getUINode<engine::ui::Text>(m_chipsShow, "winnings_Number") : nullptr;
        m_ticketsShow = getUINode<engine::Node>(m_root, "ticketsShow");
        m_matchChipsNumber
            = m_ticketsShow ? getUINode<engine::ui::Text>(m_ticketsShow, "match_chips_number") : nullptr;
        m_generalize = getUINode<engine::ui::Text>(m_root, "generalize_txt");
        m_settling = getUINode<engine::ui::Text>(m_root, "settling_txt");
        for (engine::ui::Text* unused : { m_generalize, m_settling })
            if (unused)
                unused->setVisible(false);
    } else {
        engine::log("DeskSettlementPage: no layout");
    }
    m_tableView = TableView::create(this, engine::Size(720, 720));
    if (m_tableView) {
        m_tableView->setName("settle_rows");
        m_tableView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_tableView->setDelegate(this);
        m_tableView->setPosition(engine::Vec2(0, 260));
        // m_rows is still empty here, so the list starts with no rows until the first accepted
        // answer.
        m_tableView->reloadData();
        addChild(m_tableView);
    }
    m_timeNode = UnfoldedTimeNode::create();
    if (m_timeNode) {
        m_timeNode->setName("time_node");
        m_timeNode->setPosition(engine::Vec2(450, 1117));
        m_timeNode->setQequestType(m_requestType);
        addChild(m_timeNode);
    }
}

void DeskSettlementPage::initEvent()
{
    m_listeners.add(events::kGetBaccaratSettlement, [this](engine::EventCustom*) { onSettlement(); });
    // The type and the callback are read at the moment of the touch, so both may be set or changed
    // after init.
    if (m_questionIcon)
        m_questionIcon->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED && m_helperCallback)
                m_helperCallback(m_requestType == kPerDate ? 1 : 0);
        });
}

// Can be called again at any time: each call rewrites all three titles and shows one sum panel
// while hiding the other. It requests nothing, so the rows stay as they are until the next
// accepted answer.
void DeskSettlementPage::setRequestType(RequestType type)
{
    m_requestType = type;
    const bool perDate = type == kPerDate;
    setText(m_timeTitle, perDate ? "日期" : "时间");
    setText(m_handsTitle, perDate ? "局数" : "手数");
    setText(m_winningsTitle, perDate ? "获胜筹码" : "筹码收益");
    if (m_ticketsShow)
        m_ticketsShow->setVisible(perDate);
    if (m_chipsShow)
        m_chipsShow->setVisible(!perDate);
    if (m_timeNode)
        m_timeNode->setQequestType(type);
}

// Only asks for the data. Rows and sum from an earlier showing stay visible until onSettlement
// accepts an answer.
void DeskSettlementPage::show()
{
    if (m_requestType == kPerDate)
        TitleWithBackLayer::show();
    else
        setVisible(true);
    HomeData::getInstance()->RequestBaccaratTableSettlement(m_requestType, "");
}

void DeskSettlementPage::hide()
{
    if (m_requestType == kPerDate)
        TitleWithBackLayer::hide();
    else
        setVisible(false);
}

// The event's own argument is ignored and everything is read from HomeData, which both kinds of
// page share. The type is therefore tested before any member is changed.
void DeskSettlementPage::onSettlement()
{
    HomeData* home = HomeData::getInstance();
    const int answered = home->getBaccaratSettlement().kind;
    if (answered != m_requestType) {
        engine::log("DeskSettlementPage: a settlement of type %d is not this page's %d", answered,
            static_cast<int>(m_requestType));
        return;
    }
    if (m_timeNode)
        m_timeNode->loadTimeBtn();
    m_rows = home->GetBaccaratSettleInfoList();
    if (m_tableView)
        m_tableView->reloadData();
    // 64 bits: the rows' 32-bit winnings can add up past int.
    long long sum = 0;
    for (const BaccaratSettleInfo& row : m_rows)
        sum += row.winChips;
    // Both numbers get the same sum, so this needn't know which of the two panels setRequestType
    // left visible.
    setText(m_winningsNumber, fmtstr("%lld", sum));
    setText(m_matchChipsNumber, fmtstr("%lld", sum));
}

engine::Size DeskSettlementPage::tableCellSizeForIndex(TableView*, ssize_t)
{
    // With a fixed height of 75, the 720 high list shows 9.6 rows at once.
    return engine::Size(720, kRowHeight);
}

engine::extension::TableViewCell* DeskSettlementPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // class; either way a new one is created.
    auto* cell = dynamic_cast<DeskSettlementCell*>(table->dequeueCell());
    if (!cell)
        cell = DeskSettlementCell::create();
    if (!cell)
        return nullptr;
    cell->setIdx(idx);
    // setInfo overwrites all three labels, so nothing of a reused cell's former row remains.
    if (idx >= 0 && static_cast<size_t>(idx) < m_rows.size())
        cell->setInfo(m_rows[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t DeskSettlementPage::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(m_rows.size());
}
