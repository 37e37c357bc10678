/*
 * Builds two list pages for merged bills. The first shows the tables behind one bill: setBillID
 * stores the id, reloads, and asks the server through HomeData when nothing is cached; the event
 * that follows reloads the list. It keeps no rows of its own, so what it shows is whatever
 * HomeData holds for m_billId at the time of a callback. The second page shows a fixed number of
 * identical sample rows and passes the bill id of a tapped row to a callback set from outside.
 */
#include "Scenes/Record/MergedBillPages.h"

#include "Scenes/Home/model/HomeData.h"
#include "base/LabelPresets.h"
#include "base/StringFormat.h"
#include "common/EventNames.h"
#include "network/AvartarView.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <new>

using engine::extension::TableView;

namespace {

// With this anchor a position marks the left end of the text at half its height, so a longer text
// grows to the right only.
const engine::Vec2 kMiddleLeft(0, 0.5f);
// The navy of the presets is meant for pale rows; these rows are dark, so a pale blue.
const engine::Color4B kOnDarkRow(150, 170, 200, 255);

// Returns the label even when it is null or was not attached, so callers can store or recolour the
// result but have to check it first.
engine::Label* named(engine::Label* label, const char* name, engine::Node* parent)
{
    if (label && parent) {
        label->setName(name);
        parent->addChild(label);
    }
    return label;
}

} // namespace

// --- one merged table ------------------------------------------------------------------------

bool MergeMatchCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    setName("MergeMatchCell");
    auto* background = engine::Scale9Sprite::create("bg_140_1.png");
    // Without the image the cell is still valid, only empty: the labels stay null, and updateInfo
    // checks each before use.
    if (!background)
        return true;
    background->setName("bg");
    background->setContentSize(engine::Size(MergedMatchListPage::kRowWidth, MergedMatchListPage::kRowHeight));
    // With anchor and position at zero, the background's lower left corner is the cell's origin,
    // and the labels inside it can use cell coordinates.
    background->setAnchorPoint(engine::Vec2(0, 0));
    background->setPosition(engine::Vec2(0, 0));
    addChild(background);
    m_background = background;
    // The texts given here are placeholders that updateInfo replaces.
    m_name = named(
        createLabelCream26("牌局的名字", engine::Vec2(60, 95), kMiddleLeft), "table_name", background);
    // The name starts at x = 60, so nameWidth + 70 leaves a gap of 10 behind it. Without a name
    // label the width counts as 0 and the id starts at 70.
    const float nameWidth = m_name ? m_name->getContentSize().width : 0;
    m_id = named(createLabelCream26("(ID:123456)", engine::Vec2(nameWidth + 70, 95), kMiddleLeft), "table_id",
        background);
    m_creator = named(
        createLabelNavy24("创建者：用户昵称", engine::Vec2(60, 40), kMiddleLeft), "creator", background);
    if (m_creator)
        m_creator->setTextColor(kOnDarkRow);
    return true;
}

void MergeMatchCell::updateInfo(const MergeMatchInfo& info)
{
    // The name has to be set before the id is placed, since the id's x is taken from the new
    // width: a name 200 wide that starts at 60 puts the id at 260.
    if (m_name)
        m_name->setString(info.tableName);
    if (m_id) {
        m_id->setString(fmtstr("(ID:%lld)", info.tableId));
        // Right behind the name.
        if (m_name)
            m_id->setPositionX(m_name->getPositionX() + m_name->getContentSize().width);
    }
    if (m_creator)
        m_creator->setString("创建者：" + info.creatorName);
}

// --- the tables of one merged bill -----------------------------------------------------------

MergedMatchListPage::~MergedMatchListPage()
{
    // The handler captures this, so it is removed before the page's members go.
    m_listeners.removeAll();
    // The page is the table's data source but not its delegate, so this is the one link to cut.
    if (m_tableView)
        m_tableView->setDataSource(nullptr);
}

bool MergedMatchListPage::init()
{
    if (!TitleWithBackLayer::init("合并的牌局"))
        return false;
    initUI();
    initEvent();
    return true;
}

void MergedMatchListPage::initUI()
{
    m_tableView = TableView::create(this, engine::Size(kRowWidth, 1130));
    if (!m_tableView)
        return;
    m_tableView->setName("merged_tables");
    m_tableView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_tableView->setPosition(engine::Vec2(20, 0));
    // m_billId is still -1 here, so the callbacks ask HomeData for that id until setBillID gives a
    // real one.
    m_tableView->reloadData();
    addChild(m_tableView);
}

void MergedMatchListPage::initEvent()
{
    // The event is not checked for its bill. The reload looks up m_billId again, so details of
    // another bill merely redraw the same rows.
    m_listeners.add(events::kMergeDetailOk, [this](engine::EventCustom*) {
        if (m_tableView)
            m_tableView->reloadData();
    });
}

void MergedMatchListPage::setBillID(long long billId)
{
    // Must come before the reload, because the row count and the cells are looked up by m_billId.
    m_billId = billId;
    if (m_tableView)
        m_tableView->reloadData();
    HomeData* home = HomeData::getInstance();
    // A cached bill is shown without a request. An empty result is the sign for not loaded, so a
    // bill without tables is asked for again on each call.
    if (home->getMergeDetailByBillID(billId).empty())
        home->RequestBillMergeDetail(billId);
}

engine::Size MergedMatchListPage::tableCellSizeForIndex(TableView*, ssize_t)
{
    return engine::Size(kRowWidth, kRowHeight);
}

engine::extension::TableViewCell* MergedMatchListPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    // The cast gives null both when there is no cell to reuse and when the cell is of another
    // type, so one check covers both.
    auto* cell = dynamic_cast<MergeMatchCell*>(table->dequeueCell());
    if (!cell)
        cell = MergeMatchCell::create();
    if (!cell)
        return nullptr;
    // A reused cell still carries its former index.
    cell->setIdx(idx);
    // Looked up on each call, so the cell follows the cache. The range check covers a list that
    // has become shorter since the table last counted its rows.
    const std::vector<MergeMatchInfo>& tables = HomeData::getInstance()->getMergeDetailByBillID(m_billId);
    if (idx >= 0 && static_cast<size_t>(idx) < tables.size())
        cell->updateInfo(tables[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t MergedMatchListPage::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(HomeData::getInstance()->getMergeDetailByBillID(m_billId).size());
}

// --- one merged bill (sample content) --------------------------------------------------------

bool MergedRecordCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    auto* background = engine::Sprite::create("bg_h150.png");
    // As in MergeMatchCell, a missing image leaves an empty but usable cell.
    if (!background)
        return true;
    background->setName("bg");
    background->setAnchorPoint(engine::Vec2(0, 0));
    background->setPosition(engine::Vec2(0, 0));
    addChild(background);
    m_background = background;
    m_avatar = AvartarView::create();
    if (m_avatar) {
        m_avatar->setName("avatar");
        m_avatar->setScale(0.93f);
        m_avatar->setPosition(engine::Vec2(155, 95));
        background->addChild(m_avatar);
    }
    // For the two times, x is the middle of the text and y its top edge, so both stay centred on x
    // = 70.
    const engine::Vec2 topMiddle(0.5f, 1);
    named(createLabelGold26("合并统计", engine::Vec2(210, 110), kMiddleLeft), "title", background);
    // The colour is changed only if the label was made; named passes a null straight through.
    if (engine::Label* id
        = named(createLabelNavy22("(ID:123456)", engine::Vec2(210, 80), kMiddleLeft), "bill_id", background))
        id->setTextColor(kOnDarkRow);
    named(createLabelStone22("牌局名、牌局名、牌局名、牌局名...", engine::Vec2(210, 45), kMiddleLeft),
        "tables", background);
    named(createLabelGold24("03:04", engine::Vec2(70, 120), topMiddle), "time_top", background);
    named(createLabelGold22("03:04", engine::Vec2(70, 80), topMiddle), "time_bottom", background);
    return true;
}

// --- the merged bills ------------------------------------------------------------------------

MergedRecordPage::~MergedRecordPage()
{
    // The handler and the table both point back to this page, so all these links are cut before
    // the base destructors run.
    m_listeners.removeAll();
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool MergedRecordPage::init()
{
    if (!engine::Layer::init())
        return false;
    m_tableView = TableView::create(this, engine::Size(720, 1100));
    // Without a table the page still comes up, only empty; the handler below checks the pointer
    // again for that reason.
    if (m_tableView) {
        m_tableView->setName("merged_bills");
        m_tableView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_tableView->setDelegate(this);
        m_tableView->setPosition(engine::Vec2(0, 25));
        m_tableView->reloadData();
        addChild(m_tableView);
    }
    // The row count does not depend on the model, so for now a reload draws the same kSampleRows
    // rows again.
    m_listeners.add(events::kMergedbillUpdate, [this](engine::EventCustom*) {
        if (m_tableView)
            m_tableView->reloadData();
    });
    return true;
}

engine::Size MergedRecordPage::tableCellSizeForIndex(TableView*, ssize_t)
{
    return engine::Size(720, 150);
}

engine::extension::TableViewCell* MergedRecordPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<MergedRecordCell*>(table->dequeueCell());
    if (!cell)
        cell = MergedRecordCell::create();
    // The index is all that a reused cell needs, since init gives every row the same content.
    if (cell)
        cell->setIdx(idx);
    return cell;
}

ssize_t MergedRecordPage::numberOfCellsInTableView(TableView*)
{
    return kSampleRows;
}

void MergedRecordPage::tableCellTouched(TableView*, engine::extension::TableViewCell* cell)
{
    // A null cell or one of another type ends as a null row and is ignored.
    auto* row = dynamic_cast<MergedRecordCell*>(cell);
    // The callback may never have been set, and calling an empty std::function throws.
    if (row && m_mergedCellCallback)
        m_mergedCellCallback(row->getBillID());
}
