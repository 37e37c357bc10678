/*
 * Steps through months of the player's bills and draws them as a filtered list with totals.
 * Control runs in two halves: show() and the arrows lead to refresh(), which sends the requests,
 * and the model's event leads to updateUI(), which rebuilds m_rows from the model and reloads the
 * list. The check box takes the second half alone, since filtering needs no new request. initUI
 * must succeed before anything else runs, because later methods use the required widgets without
 * testing them. The table view's callbacks and the row touches work on m_rows only.
 */
#include "Scenes/Record/GameRecordPage.h"

#include "Scenes/Record/RecordData.h"
#include "base/PageKit.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/EventNames.h"
#include "common/StringSplitTool.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "network/AvartarView.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using engine::Vec2;
using engine::ui::Text;

namespace {

// One clock for the whole file: setClock changes the time for all pages, including those already
// created.
pagekit::Clock g_clock;

std::time_t now()
{
    return static_cast<std::time_t>(g_clock.now());
}

// Uses the reentrant localtime_r with its own buffer, so showsDayMarker can hold two results side
// by side.
std::tm localOf(long long seconds)
{
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local {};
    localtime_r(&when, &local);
    return local;
}

void setText(engine::Node* root, const char* name, const std::string& text)
{
    if (Text* label = getUINode<Text>(root, name))
        label->setString(text);
}

// Null means there is no picture for this kind, and upateInfo then loads nothing.
const char* kindPicture(int kind)
{
    switch (kind) {
    case 1:
        return "homeGame/manBG.png";
    case 2:
        return "homeGame/icon_vip.png";
    case 3:
        return "homeGame/icon_club.png";
    default:
        return nullptr;
    }
}

// A node's own flag stays true while a parent is hidden, so the whole parent chain is walked. Only
// visibility counts: a visible node without a parent passes too.
bool shownOnStage(const engine::Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

} // namespace

// January wraps to December of the year before: {2024, 1} gives {2023, 12}.
YearMonth previousMonth(YearMonth shown)
{
    return shown.month <= 1 ? YearMonth { shown.year - 1, 12 } : YearMonth { shown.year, shown.month - 1 };
}

// December wraps to January: {2024, 12} gives {2025, 1}. It sets no upper limit; that is left to
// the arrow button in refresh().
YearMonth nextMonth(YearMonth shown)
{
    return shown.month >= 12 ? YearMonth { shown.year + 1, 1 } : YearMonth { shown.year, shown.month + 1 };
}

// For rows on days 5, 5 and 4, the second and third are marked, so the marker sits on the last row
// of each run of equal days.
bool showsDayMarker(const std::vector<tagPlayerBillInfo>& rows, size_t index)
{
    // Written as index + 1 because size() - 1 would wrap around for an empty list; this way an
    // empty list returns before any row is read.
    if (index + 1 >= rows.size())
        return true;
    const std::tm here = localOf(rows[index].billTime);
    const std::tm next = localOf(rows[index + 1].billTime);
    return here.tm_mon != next.tm_mon || here.tm_mday != next.tm_mday;
}

// --- one row -----------------------------------------------------------------------------------

bool RecordCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    rootNode = engine::CSLoader::createNode(kLayout);
    // Failing here, and below for the avatar, means that a created cell has both, which upateInfo
    // relies on when it uses them untested.
    if (!rootNode)
        return false;
    rootNode->setPosition(Vec2(360, 78));
    addChild(rootNode);
    if (engine::Node* head = getUINode<engine::Node>(rootNode, "head_person"))
        head->setVisible(false);
    avatar = AvartarView::create();
    if (!avatar)
        return false;
    avatar->setName("creator_avatar");
    avatar->setPosition(Vec2(259, 80));
    addChild(avatar);
    return true;
}

// Runs on new and reused cells alike. The unnamed index isn't used; whether the day is marked is
// decided by the caller, since it depends on the neighbouring row.
void RecordCell::upateInfo(const tagPlayerBillInfo& bill, int, bool dayMarker)
{
    TextTable* texts = TextTable::getInstance();
    // Visibility is set both ways, as a reused cell may come from a row with the other setting.
    for (const char* name : { "date_icon", "date_day_text" }) {
        if (engine::Node* node = getUINode<engine::Node>(rootNode, name))
            node->setVisible(dayMarker);
    }
    setText(rootNode, "date_day_text",
        formatText(texts->getTextByID("game_record_page_day_of_month"), localOf(bill.billTime).tm_mday));
    avatar->setAvartarInfo(bill.photoId, false);
    if (const char* picture = kindPicture(bill.matchKind)) {
        if (auto* icon = getUINode<engine::ui::ImageView>(rootNode, "icon_person"))
            icon->loadTexture(picture);
    }
    setText(rootNode, "cretetor_name_text", bill.creatorName);
    setText(rootNode, "bets_text",
        formatText(texts->getTextByID("club_match_blind"), bill.smallBlind, bill.bigBlind));
    // Breaking even doesn't count as won: 250 shows "+250" on the first picture, while 0 and -40
    // show "0" and "-40" on the second.
    const bool won = bill.winChips >= 1;
    auto* background = getUINode<engine::ui::ImageView>(rootNode, "winLostBg");
    Text* result = getUINode<Text>(rootNode, "winlost_text");
    if (background && result) {
        background->loadTexture(won ? "myscore/his_bgzjred.png" : "myscore/his_bgzjgrey.png");
        result->setString(fmtstr(won ? "+%d" : "%d", bill.winChips));
        // Measured only after the new string is set, so the background fits this row's text: a 64
        // by 30 label gets an 84 by 40 background.
        const engine::Size size = result->getContentSize();
        background->setContentSize(engine::Size(size.width + 20, size.height + 10));
    }
    setText(rootNode, "match_duation", fmtstr("%.1fH", bill.durationMinutes / 60.0));
}

// --- the page ----------------------------------------------------------------------------------

void GameRecordPage::setClock(std::function<std::time_t()> clock)
{
    // Adapts the time_t function to the long long one the clock takes; an empty callback is passed
    // on as an empty function.
    g_clock.set(clock ? std::function<long long()>(std::move(clock)) : std::function<long long()>());
}

GameRecordPage::~GameRecordPage()
{
    // The listener captures this and must not be called once the page's members are being
    // destroyed.
    m_listeners.removeAll();
}

bool GameRecordPage::init()
{
    // The order matters: initEvent attaches handlers to widgets that initUI has found and checked.
    if (!engine::Layer::init() || !initUI())
        return false;
    initEvent();
    return true;
}

bool GameRecordPage::initUI()
{
    if (engine::Sprite* background = engine::Sprite::create("bg.png")) {
        background->setName("record_bg");
        background->setPosition(Vec2(360, 640));
        addChild(background);
    }
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    m_caption = getUINode<Text>(m_root, "timenum");
    m_handTotal = getUINode<Text>(m_root, "totalhandnum");
    m_resultTotal = getUINode<Text>(m_root, "totalscorenum");
    m_nextButton = getUINode<engine::ui::Button>(m_root, "buttonright");
    m_previousButton = getUINode<engine::ui::Button>(m_root, "buttonleft");
    m_commissionButton = getUINode<engine::ui::Button>(m_root, "button_choushui_total");
    // These widgets are required, and the page refuses to be created without them. A widget added
    // here can be used untested elsewhere; one left out needs its own null test, as
    // "his_iconline_2" has.
    if (!m_caption || !m_handTotal || !m_resultTotal || !m_nextButton || !m_previousButton
        || !m_commissionButton || !getUINode<engine::ui::CheckBox>(m_root, "choosemygame")) {
        engine::log("GameRecordPage: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    const std::tm today = localOf(now());
    // tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 0 become 2024 and 1.
    m_year = today.tm_year + 1900;
    m_month = today.tm_mon + 1;
    writeCaption();

    m_list = engine::extension::TableView::create(this, engine::Size(kListWidth, kListHeight));
    if (!m_list)
        return false;
    m_list->setName("bill_list");
    m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_list->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_list->setDelegate(this);
    m_list->setPosition(0, 90);
    m_list->reloadData();
    addChild(m_list);
    return true;
}

void GameRecordPage::initEvent()
{
    // Tested at each touch through all parents, so that a page inside a hidden parent doesn't go
    // on swallowing touches meant for others.
    pagekit::swallowTouches(this, [this](const engine::Vec2&) { return shownOnStage(this); });

    m_listeners.add(events::kUserMonthRecordBack, [this](engine::EventCustom*) { updateUI(); });
    pagekit::onTouchEnded(m_previousButton, [this] {
        _previousMonth();
        _monthChanged();
    });
    pagekit::onTouchEnded(m_nextButton, [this] {
        _nextMonth();
        _monthChanged();
    });
    // Hands over the month on display, not the current one.
    pagekit::onTouchEnded(m_commissionButton, [this] {
        if (m_monthCommissionCallback)
            m_monthCommissionCallback(m_year, m_month);
    });
    getUINode<engine::ui::CheckBox>(m_root, "choosemygame")
        ->addEventListener([this](engine::Ref*, engine::ui::CheckBox::EventType type) {
            m_onlyMine = type == engine::ui::CheckBox::EventType::SELECTED;
            updateUI();
        });
}

void GameRecordPage::show()
{
    setVisible(true);
    refresh();
}

void GameRecordPage::hide()
{
    setVisible(false);
}

// To be called after each change of m_year or m_month, since nothing else updates the caption.
void GameRecordPage::writeCaption()
{
    m_caption->setString(
        formatText(TextTable::getInstance()->getTextByID("bill_record_year_moth"), m_year, m_month));
}

void GameRecordPage::_previousMonth()
{
    const YearMonth shown = previousMonth({ m_year, m_month });
    m_year = shown.year;
    m_month = shown.month;
    writeCaption();
}

void GameRecordPage::_nextMonth()
{
    const YearMonth shown = nextMonth({ m_year, m_month });
    m_year = shown.year;
    m_month = shown.month;
    writeCaption();
}

// Runs after the step, so refresh() already sees the new month.
void GameRecordPage::_monthChanged()
{
    refresh();
}

// Changes no rows: the former month's list stays under the new caption until the model's event
// brings updateUI().
void GameRecordPage::refresh()
{
    const std::tm today = localOf(now());
    // Counting months as year * 12 + month makes neighbours differ by 1 across a year's end too:
    // December 2024 is 24300 and January 2025 is 24301.
    const int current = (today.tm_year + 1900) * 12 + today.tm_mon + 1;
    // The strict comparison disables the arrow on the current month itself. This is the only limit
    // on stepping forward, so refresh() has to run after each step.
    m_nextButton->setEnabled(m_year * 12 + m_month < current);
    m_nextButton->setBright(m_year * 12 + m_month < current);
    RecordData* records = RecordData::getInstance();
    records->RequestBillListByMonth(m_year, m_month);
    records->RequestOwnerCommissionHistory(m_year, m_month);
}

// Redraws everything from what the model holds now. The hand and result totals come straight from
// the model and cover the month even when the list is narrowed to the player's own tables.
void GameRecordPage::updateUI()
{
    RecordData* records = RecordData::getInstance();
    TextTable* texts = TextTable::getInstance();
    m_handTotal->setString(fmtstr("%d", records->getTotalHandsCnt()));
    m_resultTotal->setString(fmtstr("%d", records->getTotalWinChips()));
    m_rows.clear();
    const unsigned int own = UserData::getInstance()->getAccountID();
    // The creator's account id is the field after the creator's name.
    for (const tagPlayerBillInfo& bill : *records->getMonthBillInfos()) {
        if (!m_onlyMine || bill.spareId == own)
            m_rows.push_back(bill);
    }
    // The narrowed view makes room for the commission button: the list drops from 882 to 784 in
    // height, and the line is moved with it.
    m_commissionButton->setVisible(m_onlyMine);
    m_list->setViewSize(engine::Size(kListWidth, m_onlyMine ? 784 : 882));
    if (engine::Node* line = getUINode<engine::Sprite>(m_root, "his_iconline_2"))
        line->setPositionY(m_onlyMine ? 431 : 534);
    setText(m_root, "text_choushui_total",
        formatText(texts->getTextByID("record_totol_commission"),
            StringSplitTool::chipFormatNum(records->getTotalCommissionCnt())));
    setText(m_root, "text_choushui_month",
        formatText(texts->getTextByID("record_month_commission"),
            StringSplitTool::chipFormatNum(records->getCurrentMonthCommissionCnt())));
    // Comes last, once rows and view size are both final, because the reload asks for the new row
    // count and cells.
    m_list->reloadData();
}

engine::Size GameRecordPage::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return { kListWidth, kRowHeight };
}

engine::Size GameRecordPage::cellSizeForTable(engine::extension::TableView*)
{
    return { kListWidth, kRowHeight };
}

ssize_t GameRecordPage::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(m_rows.size());
}

engine::extension::TableViewCell* GameRecordPage::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<RecordCell*>(table->dequeueCell());
    if (!cell)
        cell = RecordCell::create();
    // The day marker is worked out from m_rows as filtered, so hiding other players' tables can
    // move it to another row.
    if (cell && idx >= 0 && static_cast<size_t>(idx) < m_rows.size())
        cell->upateInfo(m_rows[static_cast<size_t>(idx)], static_cast<int>(idx),
            showsDayMarker(m_rows, static_cast<size_t>(idx)));
    return cell;
}

void GameRecordPage::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell)
{
    // A null cell becomes -1 and falls out with the range test, which also covers an index that no
    // longer fits m_rows.
    const ssize_t idx = cell ? cell->getIdx() : -1;
    if (idx < 0 || static_cast<size_t>(idx) >= m_rows.size() || !m_cellCallback)
        return;
    m_cellCallback(m_rows[static_cast<size_t>(idx)].billId);
}
