/*
 * Shows baccarat results in a scrolling table fed by RecordData. A request goes out through
 * sendRange and returns no rows; when the data event arrives, _refreshData rereads RecordData and
 * reloads the table. The table callbacks take a row's time from RecordData's list, which sets the
 * order, and use it as the key into the map that holds the row's contents. Pointers to layout
 * nodes may be null and are tested before use.
 */
#include "Scenes/Record/BaiJiaLeStaticPage.h"

#include "Scenes/Record/DatePicker.h"
#include "Scenes/Record/RecordData.h"
#include "base/DateUtils.h"
#include "base/ErrorLog.h"
#include "base/PageKit.h"
#include "base/StringFormat.h"
#include "base/UINode.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <climits>
#include <new>

using engine::extension::TableView;

namespace {

constexpr const char* kModel = "BaiJiaLeStaticPage";
constexpr int kDaySeconds = 86400;
constexpr int kMarks = 7;

pagekit::Clock pageClock;

std::time_t now()
{
    return static_cast<std::time_t>(pageClock.now());
}

// A missing root or widget is skipped, so a layout that lacks one text still shows the others.
void setText(engine::Node* root, const char* name, const std::string& value)
{
    if (auto* widget = root ? getUINode<engine::ui::Text>(root, name) : nullptr)
        widget->setString(value);
}

// localtime_r fills the caller's own tm instead of a shared static one. tm_year counts from 1900
// and tm_mon from 0, hence the additions wherever the result is used.
std::tm localOf(long long seconds)
{
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local {};
    localtime_r(&when, &local);
    return local;
}

} // namespace

// --- one row ---------------------------------------------------------------------------------

bool BJLTongjiCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    m_root = engine::CSLoader::createNode("BaijialeTongJiCell.csb");
    if (m_root) {
        addChild(m_root);
        m_title = getUINode<engine::Node>(m_root, "title");
    }
    // Succeeds without the layout too: the cell then stays blank, since setPlayTime tests both
    // pointers.
    return true;
}

// The time is the row's key in the map, so two equal times in the list would show the same row.
void BJLTongjiCell::setPlayTime(int time)
{
    const std::map<int, BaijialeTongJiDate>* rows = RecordData::getInstance()->getBaiJiaLeTongJIMap();
    const auto found = rows->find(time);
    if (found == rows->end())
        return;
    const BaijialeTongJiDate& row = found->second;
    const std::tm local = localOf(time);
    setText(m_root, "Text_time_title",
        fmtstr("%d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
    setText(m_root, "Text_time", fmtstr("%02d:%02d", local.tm_hour, local.tm_min));
    setText(m_root, "Text_Room_id", row.info1);
    setText(m_root, "Text_table_id", row.info2);
    setText(m_root, "Text_result", row.info3);
    setText(m_root, "Text_money", BaiJiaLeStaticPage::groupThousands(row.value2));
    setText(m_root, "Text_pay_off", BaiJiaLeStaticPage::groupThousands(row.value3));
    // Set both ways, because a reused cell may still show the day header of its previous row.
    if (m_title)
        m_title->setVisible(row.firstOfDay);
    for (int k = 1; k <= kMarks; ++k)
        if (engine::Node* mark
            = m_root ? getUINode<engine::Node>(m_root, fmtstr("play_type__%d", k)) : nullptr)
            mark->setVisible(BaiJiaLeStaticPage::resultMarkShown(row.value1, k));
}

// --- the page --------------------------------------------------------------------------------

void BaiJiaLeStaticPage::setClock(std::function<std::time_t()> clock)
{
    pageClock.set(clock ? std::function<long long()>(std::move(clock)) : std::function<long long()>());
}

// Cuts three digits at a time from the right: 1234567 gives ",567", then ",234,567", and the
// remaining 1 goes in front. The %03d keeps inner zeros, so 1000500 reads "1,000,500".
std::string BaiJiaLeStaticPage::groupThousands(int value)
{
    if (value < 1000)
        return fmtstr("%d", value);
    std::string text;
    while (value >= 1000) {
        text = fmtstr(",%03d", value % 1000) + text;
        value /= 1000;
    }
    return fmtstr("%d", value) + text;
}

// The code less one packs two numbers: its remainder by 5 picks one of marks 1 to 5, and its
// quotient adds marks 6 and 7. Code 8 gives 7, so marks 3 and 6 show; code 18 gives 17, so mark 3
// shows with both 6 and 7.
bool BaiJiaLeStaticPage::resultMarkShown(int code, int mark)
{
    // 64 bits: the server's code may be INT_MIN, whose predecessor is no int.
    const long long before = static_cast<long long>(code) - 1;
    // Division truncates toward zero, so code 0 shows no mark: -1 % 5 + 1 is 0, which matches none
    // of the five, and the quotient 0 hides 6 and 7.
    if (mark >= 1 && mark <= 5)
        return before % 5 + 1 == mark;
    const long long extra = before / 5;
    if (extra == 0)
        return false;
    if (extra == 1)
        return mark == 6;
    if (extra == 2)
        return mark == 7;
    return mark == 6 || mark == 7;
}

// The event listener captures this page and the table points to it as data source and delegate.
// Both ties are cut here so that neither calls into a destroyed page.
BaiJiaLeStaticPage::~BaiJiaLeStaticPage()
{
    m_listeners.removeAll();
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool BaiJiaLeStaticPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("CAREERECORD_DATA")))
        return false;
    // Has to run before _initEvent, which looks for its buttons through the m_root and
    // m_rulesButton set here.
    _initUI();
    _initEvent();
    return true;
}

void BaiJiaLeStaticPage::_initUI()
{
    m_root = engine::CSLoader::createNode("BaijialeTongji.csb");
    if (!m_root) {
        engine::log("BaiJiaLeStaticPage: no layout");
        return;
    }
    addChild(m_root);
    struct Slot {
        const char* panel;
        const char* name;
        DatePicker** picker;
    };
    // Each slot carries the address of a member pointer, so one loop creates and places both
    // pickers.
    for (const Slot& slot : { Slot { "start_date_panel", "start_picker", &m_startPicker },
             Slot { "end_date_panel", "end_picker", &m_endPicker } }) {
        engine::Node* panel = getUINode<engine::Node>(m_root, slot.panel);
        *slot.picker = DatePicker::create();
        if (!panel || !*slot.picker)
            continue;
        (*slot.picker)->setName(slot.name);
        const engine::Size size = panel->getContentSize();
        (*slot.picker)->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        panel->addChild(*slot.picker);
    }
    m_progressText = getUINode<engine::ui::Text>(m_root, "progress_text");
    if (m_progressText)
        m_progressText->setString("0.0%");
    m_tableView = TableView::create(this, engine::Size(kListWidth, kListHeight));
    if (engine::Node* panel = getUINode<engine::Node>(m_root, "tableView_panel"); panel && m_tableView) {
        m_tableView->setName("stat_rows");
        m_tableView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        // Puts index 0 at the top, so rows appear in the order of RecordData's list.
        m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_tableView->setDelegate(this);
        m_tableView->reloadData();
        panel->addChild(m_tableView);
    }
    m_moreMarker = getUINode<engine::Node>(m_root, "Image_20");
    m_rulesButton = getUINode<engine::Node>(m_root, "Button_guize");
}

void BaiJiaLeStaticPage::_initEvent()
{
    pagekit::onTouchEnded(m_root ? getUINode<engine::ui::Widget>(m_root, "Button_confire") : nullptr, [this] {
        // The new request starts at offset 0, so rows of the earlier range must not stay in front
        // of its answer.
        RecordData::getInstance()->clearBaijiaLeData();
        requestData(0);
    });
    // The callback is looked up at the touch, so it may be set after init.
    pagekit::onTouchEnded(dynamic_cast<engine::ui::Widget*>(m_rulesButton), [this] {
        if (m_helperCallback)
            m_helperCallback(0);
    });
    m_listeners.add(events::kBaijileTongjiDataBack, [this](engine::EventCustom*) { _refreshData(); });
}

void BaiJiaLeStaticPage::show()
{
    TitleWithBackLayer::show();
    const std::tm today = localOf(now());
    const Date date { today.tm_year + 1900, today.tm_mon + 1, today.tm_mday };
    if (m_startPicker)
        m_startPicker->setDate(date);
    if (m_endPicker)
        m_endPicker->setDate(date);
    const long long start = DateUtils::DayToSeconds(date.year, date.month, date.day);
    RecordData::getInstance()->clearBaijiaLeData();
    sendRange(start, start + kDaySeconds, 0);
    // Reloads right after the clearing, without waiting for the answer's event.
    if (m_tableView)
        m_tableView->reloadData();
}

void BaiJiaLeStaticPage::hide()
{
    TitleWithBackLayer::hide();
}

// Moves the end one day on so that the last day is itself covered: the same date in both pickers
// gives a span of 86400 seconds. The offset is the number of rows already held, 0 for a new list.
void BaiJiaLeStaticPage::requestData(int offset)
{
    const Date first = m_startPicker ? m_startPicker->getDate() : Date {};
    const Date last = m_endPicker ? m_endPicker->getDate() : Date {};
    const long long start = DateUtils::DayToSeconds(first.year, first.month, first.day);
    const long long end = DateUtils::DayToSeconds(last.year, last.month, last.day) + kDaySeconds;
    sendRange(start, end, offset);
}

bool BaiJiaLeStaticPage::sendRange(long long start, long long end, int offset)
{
    // Tested in 64 bits, before the casts below could cut the values. With a 32-bit int a day
    // starting at 2147472000 still fits, but its end, 2147558400, does not, so the whole range is
    // refused.
    if (start < INT_MIN || start > INT_MAX || end < INT_MIN || end > INT_MAX) {
        log_string_safe(
            "log_error.txt", kModel, nullptr, "range %lld..%lld does not fit the request", start, end);
        ui::showToast(TextTable::getInstance()->getTextByID("baccarat_stat_range_too_late"), 2);
        return false;
    }
    RecordData::getInstance()->RequestBaiJIaleTongji(static_cast<int>(start), static_cast<int>(end), offset);
    return true;
}

void BaiJiaLeStaticPage::_refreshData()
{
    RecordData* records = RecordData::getInstance();
    if (m_progressText)
        m_progressText->setString(fmtstr("%.1f%%", static_cast<double>(records->getBaijialeWinLost())));
    if (m_tableView)
        m_tableView->reloadData();
    // Compares the rows held with the full count: 20 of 45 shows the marker, 45 of 45 hides it.
    if (m_moreMarker)
        m_moreMarker->setVisible(
            static_cast<long long>(records->getBaiJiaLeTongJIList()->size()) < records->getBaiJiaLeDataCnt());
}

void BaiJiaLeStaticPage::scrollViewDidScroll(engine::extension::ScrollView* view)
{
    if (!view)
        return;
    const engine::Vec2 most = view->maxContainerOffset();
    const engine::Vec2 offset = view->getContentOffset();
    engine::log("maxOffset:{%f,%f}   nowOffset{%f,%f}", static_cast<double>(most.x),
        static_cast<double>(most.y), static_cast<double>(offset.x), static_cast<double>(offset.y));
    // Whole units the list is pulled beyond its furthest resting offset. With a maximum of 0, an
    // offset of 101.5 gives 101 and reaches kLoadDistance, while 100.9 gives 100 and does not.
    const int past = static_cast<int>(offset.y - most.y);
    // This callback can run many times in one drag, so m_loading lets only the first crossing send
    // a request. It is set even when no rows are left, and clears once the pull drops below 1;
    // between 1 and 100 it keeps its value, so wavering around the threshold does not ask for the
    // same offset twice.
    if (past >= kLoadDistance && !m_loading) {
        m_loading = true;
        RecordData* records = RecordData::getInstance();
        const int held = static_cast<int>(records->getBaiJiaLeTongJIList()->size());
        if (held < records->getBaiJiaLeDataCnt())
            requestData(held);
    } else if (past < 1) {
        m_loading = false;
    }
}

void BaiJiaLeStaticPage::tableCellTouched(TableView*, engine::extension::TableViewCell*)
{
    engine::log("table cell touched %s", "");
}

engine::Size BaiJiaLeStaticPage::tableCellSizeForIndex(TableView*, ssize_t idx)
{
    RecordData* records = RecordData::getInstance();
    const std::vector<int>& times = *records->getBaiJiaLeTongJIList();
    // Stays false for an index outside the list or a time without a map entry, which gives the
    // plain height. setPlayTime shows the header by the same firstOfDay, so height and header must
    // go on sharing it.
    bool dayMark = false;
    if (idx >= 0 && static_cast<size_t>(idx) < times.size()) {
        const auto found = records->getBaiJiaLeTongJIMap()->find(times[static_cast<size_t>(idx)]);
        dayMark = found != records->getBaiJiaLeTongJIMap()->end() && found->second.firstOfDay;
    }
    return engine::Size(kListWidth, dayMark ? kDayRowHeight : kRowHeight);
}

engine::extension::TableViewCell* BaiJiaLeStaticPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    // The cast gives null both when there is no cell to reuse and when it is of another class;
    // either way a new one is made.
    auto* cell = dynamic_cast<BJLTongjiCell*>(table->dequeueCell());
    if (!cell)
        cell = BJLTongjiCell::create();
    if (!cell)
        return nullptr;
    cell->setIdx(idx);
    const std::vector<int>& times = *RecordData::getInstance()->getBaiJiaLeTongJIList();
    // Keeps the vector access in range; an index outside the list returns the cell without filling
    // it.
    if (idx >= 0 && static_cast<size_t>(idx) < times.size())
        cell->setPlayTime(times[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t BaiJiaLeStaticPage::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(RecordData::getInstance()->getBaiJiaLeTongJIList()->size());
}
