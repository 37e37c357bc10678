/*
 * Shows the commission taken from the winners of each hand of one bill, with a chooser that
 * narrows the list to one player. updateInfo sends two requests: the bill answer fills the header
 * through onBill, and the commission event runs updateUIByUser, which rebuilds m_shares from
 * RecordData, puts its sum in the header and reloads the list. The table callbacks read m_shares
 * alone, so a change to it needs a reload. The chooser's pick comes back through closeCallback, an
 * empty name meaning no filter. Both answers write text_match_time_win, so the later one decides
 * what it shows.
 */
#include "Scenes/Record/MatchCommissionPage.h"

#include "Scenes/Record/CommissionListPage.h"
#include "Scenes/Record/RecordData.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"
#include "base/StringFormat.h"
#include "base/UINode.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "common/StringSplitTool.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "network/FrontMsgIds.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ActionComposites.h"
#include "engine/scene/ActionInstants.h"
#include "engine/scene/ActionIntervals.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>

using engine::extension::TableView;

namespace {

constexpr const char* kModel = "MatchCommissionPage";

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

// A null root or a widget that is not found is passed over, so a missing layout costs the texts
// but not the page.
void setText(engine::Node* root, const char* name, const std::string& value)
{
    if (auto* widget = root ? getUINode<engine::ui::Text>(root, name) : nullptr)
        widget->setString(value);
}

} // namespace

// --- one hand ------------------------------------------------------------------------------

void MonthCommissionCell::updateInfo(tagChouShuiInfo& share, int index)
{
    // Ascending order gives the biggest win the last sub-row, which has the highest y and so
    // stands on top. The sort is stable, so equal wins do not change places when the row is built
    // again.
    std::stable_sort(share.players.begin(), share.players.end(),
        [](const tagChouShuiPlayerInfo& a, const tagChouShuiPlayerInfo& b) {
            return a.winChips < b.winChips;
        });
    const size_t count = share.players.size();
    for (size_t j = 0; j < count; ++j) {
        // A sub-row whose layout fails to load leaves its slot empty; the others keep their places
        // because y comes from j.
        engine::Node* line = engine::CSLoader::createNode("MatchCommissionCell.csb");
        if (!line)
            continue;
        // Three winners sit at y 38, 98 and 158, inside the 60 * 3 + 8 = 188 that
        // tableCellSizeForIndex gives the row. Both places must use the same kWinnerHeight.
        line->setPosition(engine::Vec2(360, kWinnerHeight * static_cast<float>(j) + 38));
        addChild(line);
        const tagChouShuiPlayerInfo& winner = share.players[j];
        // The stripe follows the row index, not j, so all sub-rows of one hand share a background.
        if (auto* stripe = getUINode<engine::Node>(line, "Image_1"))
            stripe->setVisible(index % 2 == 0);
        // The hand number goes on the top sub-row alone, j = 2 of three winners. The others get an
        // empty string to clear whatever text the layout holds.
        setText(line, "text_hand", j + 1 == count ? fmtstr("%d", share.handIndex) : std::string());
        setText(line, "text_winer", winner.nickName);
        setText(line, "text_win_chips", StringSplitTool::chipFormatNum(winner.winChips));
        setText(line, "text_match_connission", StringSplitTool::chipFormatNum(winner.commission));
    }
}

// --- the chooser ---------------------------------------------------------------------------

PlayerChoiceLayer::~PlayerChoiceLayer()
{
    // Base destructors run after this body, when the overrides of this class are gone, so a table
    // that is still alive must no longer have this object as source or delegate.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool PlayerChoiceLayer::init()
{
    if (!CoverLayer::init())
        return false;
    setName("PlayerChoiceLayer");
    // m_names is still empty here; the rows come with the reload in setPlayerInfo.
    m_tableView = TableView::create(this, engine::Size(720, kListTop));
    if (!m_tableView)
        return false;
    m_tableView->setName("player_names");
    m_tableView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_tableView->setBounceable(false);
    m_tableView->setDelegate(this);
    // Index 0 is the top row, which puts the first name of getPlayers, the one with the highest
    // commission, at the top.
    m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    addChild(m_tableView);
    return true;
}

void PlayerChoiceLayer::setPlayerInfo(const std::vector<std::string>& names)
{
    // The names are kept as a copy because the argument may be a temporary, as it is in
    // openChooser.
    m_names = names;
    const float all = kRowHeight * static_cast<float>(m_names.size());
    // Five names need 290, so the view is 290 high and sits at y = 704. Eighteen need 1044, so the
    // view is cut to 994 at y = 0 and the rest is reached by scrolling.
    const float height = all < kListTop ? all : kListTop;
    if (!m_tableView)
        return;
    // Hangs down from y = 994 over the page's list.
    m_tableView->setViewSize(engine::Size(720, height));
    m_tableView->setPosition(engine::Vec2(0, kListTop - height));
    m_tableView->reloadData();
}

// m_chosen is left as it stands: if no row was tapped it is empty, and playerSelected then brings
// back all hands.
bool PlayerChoiceLayer::onKeyReleased()
{
    closeLayer();
    return true;
}

void PlayerChoiceLayer::onTouchEnded(engine::Touch*, engine::Event*)
{
    // A touch on the cover outside the list: the list swallows its own.
    onKeyReleased();
}

engine::Size PlayerChoiceLayer::tableCellSizeForIndex(TableView*, ssize_t)
{
    return engine::Size(720, kRowHeight);
}

engine::extension::TableViewCell* PlayerChoiceLayer::tableCellAtIndex(TableView* table, ssize_t idx)
{
    engine::extension::TableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = engine::extension::TableViewCell::create();
    if (!cell)
        return nullptr;
    // A reused cell still holds the plate and label of its former index, so both are dropped and
    // built anew.
    cell->removeAllChildren();
    if (auto* row = engine::Sprite::create(idx % 2 == 0 ? "review_ssklist1.png" : "review_ssklist2.png")) {
        row->setPosition(engine::Vec2(360, 29));
        cell->addChild(row);
    }
    // An index outside the list gives an empty name instead of a read past the vector.
    const std::string name
        = idx >= 0 && static_cast<size_t>(idx) < m_names.size() ? m_names[static_cast<size_t>(idx)] : "";
    // The name starts 12 inside its plate (564 wide, centred: its left edge at 78).
    if (engine::Label* label = createLabelStone24(name, engine::Vec2(90, 29), engine::Vec2(0, 0.5f))) {
        label->setName("name");
        cell->addChild(label);
    }
    return cell;
}

ssize_t PlayerChoiceLayer::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(m_names.size());
}

void PlayerChoiceLayer::tableCellTouched(TableView*, engine::extension::TableViewCell* cell)
{
    // A null cell becomes -1 and falls to the same range check. The sign is tested first because a
    // negative index cast to size_t would turn into a huge number.
    const ssize_t idx = cell ? cell->getIdx() : -1;
    if (idx < 0 || static_cast<size_t>(idx) >= m_names.size())
        return;
    // Stored before the check for a running close, so a tap on another name during the fade
    // replaces the first one.
    m_chosen = m_names[static_cast<size_t>(idx)];
    // A second tap must not start a second sequence, or closeLayer would be called twice.
    if (getActionByTag(kClosingTag))
        return;
    // closeLayer runs after the 0.1 second fade. The tag has to be set on the sequence for the
    // check above to find it.
    auto* closing = engine::Sequence::create(
        engine::FadeIn::create(0.1f), engine::CallFunc::create([this] { closeLayer(); }));
    closing->setTag(kClosingTag);
    runAction(closing);
}

// --- the page ------------------------------------------------------------------------------

MatchCommissionPage::~MatchCommissionPage()
{
    // The handlers capture this, so they are removed before the members they use go away.
    m_listeners.removeAll();
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool MatchCommissionPage::init()
{
    // The title starts empty because it is the creator's name, which onBill sets once the bill is
    // there.
    if (!TitleWithBackLayer::init(""))
        return false;
    // The widgets must exist before initEvent, which hooks its touch handlers to the layout's
    // button and to m_closeButton.
    initUI();
    initEvent();
    return true;
}

void MatchCommissionPage::initUI()
{
    m_root = engine::CSLoader::createNode("MatchCommissionlPage.csb");
    if (m_root)
        addChild(m_root);
    else
        engine::log("MatchCommissionPage: no layout");
    // The prompt stands here until a name is chosen; updateUIByUser puts the same text back when
    // the filter is dropped.
    m_filterLabel = createLabelStone24(
        text("RECORDDETAIL_SEARCH_NOTE"), engine::Vec2(85, 1022.5f), engine::Vec2(0, 0.5f));
    if (m_filterLabel) {
        m_filterLabel->setName("filter_label");
        addChild(m_filterLabel);
    }
    // Bottom-up: the last hand is the top row.
    m_tableView = commissionlist::addBottomUpList(this, this, this, kListHeight, "commission_hands");
    m_closeButton = engine::ui::Button::create("search_icon_close.png");
    if (m_closeButton) {
        m_closeButton->setName("filter_close");
        m_closeButton->setPosition(engine::Vec2(671, 1023));
        addChild(m_closeButton);
    }
}

void MatchCommissionPage::initEvent()
{
    m_listeners.add(events::kMatchCommissionBack, [this](engine::EventCustom*) {
        // The event's own data is not used: the rows are read back from RecordData, and any filter
        // is dropped. A hidden page ignores the event and keeps its rows.
        if (isVisible())
            updateUIByUser("");
    });
    m_listeners.add(events::kBillInfoBack, [this](engine::EventCustom* event) {
        // The cast is unchecked, so the sender must pass a tagMatchBillInfo or null. The pointer
        // is not kept; onBill copies what it needs.
        const auto* bill = event ? static_cast<const tagMatchBillInfo*>(event->getUserData()) : nullptr;
        if (bill)
            onBill(*bill);
    });
    // A refused bill raises no event: the reply itself takes the overlay down.
    m_listeners.add(frontmsg::kBillInfoReply, [this](engine::EventCustom* event) {
        ReceivedReply reply(event, kModel);
        // Only a refusal of this page's own open request counts. After a success the overlay stays
        // until onBill takes it down.
        if (!m_waitingForBill || !reply || reply.succeeded())
            return;
        m_waitingForBill = false;
        ui::hideLoading();
    });
    auto* choose = m_root ? getUINode<engine::ui::Button>(m_root, "Button_choose_player") : nullptr;
    if (choose)
        choose->setZoomScale(0.01f);
    pagekit::onTouchEnded(choose, [this] { openChooser(); });
    pagekit::onTouchEnded(m_closeButton, [this] { updateUIByUser(""); });
}

void MatchCommissionPage::updateInfo(int billId)
{
    // The id and the waiting flag are set before the requests go out, so even an immediate answer
    // is measured against the new bill.
    m_billId = billId;
    m_waitingForBill = true;
    ui::showLoading();
    RecordData* records = RecordData::getInstance();
    records->RequestBillInfo(billId);
    records->RequestMatchCommissionDetial(billId);
}

// The asked id is an int, so only the low half of the answer's id can be compared: 4294967301,
// which is 2^32 + 5, is cut to 5 and matches a request for 5.
void MatchCommissionPage::onBill(const tagMatchBillInfo& bill)
{
    // The wire asked with the low 32 bits of the bill id.
    if (static_cast<int>(static_cast<unsigned long long>(bill.billId) & 0xffffffffULL) != m_billId) {
        // The waiting flag and the overlay stay up here, since the page's own answer is still to
        // come.
        engine::log("MatchCommissionPage: bill %lld is not the asked %d; left alone", bill.billId, m_billId);
        return;
    }
    m_bill = bill;
    m_waitingForBill = false;
    ui::hideLoading();
    setTitleText(m_bill.creatorName);
    // Dividing as double keeps the fraction: 90 minutes read 1.5H, and 100 minutes are rounded to
    // 1.7H.
    setText(
        m_root, "text_match_time_cnt", fmtstr("%.1fH", static_cast<double>(m_bill.durationMinutes) / 60.0));
    setText(m_root, "text_match_blinds", fmtstr("%d/%d", m_bill.smallBlind, m_bill.bigBlind));
    setText(m_root, "text_match_total_bring_in", StringSplitTool::chipFormatNum(m_bill.totalBringIn));
    // The eighth figure of the bill: the creator's commission.
    setText(m_root, "text_match_time_win", StringSplitTool::chipFormatNum(m_bill.spare3));
}

// Each call starts again from the full list, so going from one name straight to another needs no
// reset between.
void MatchCommissionPage::updateUIByUser(const std::string& name)
{
    m_shares.clear();
    // This is a copy, so the sorting that the cells do in m_shares does not reach the list in
    // RecordData.
    const std::vector<tagChouShuiInfo> all = RecordData::getInstance()->getCurrentMatchCommissionList();
    if (!name.empty()) {
        if (m_filterLabel)
            m_filterLabel->setString(name);
        for (const tagChouShuiInfo& share : all) {
            // Players are told apart by nickname alone, and a hand gives at most one entry, the
            // first that matches.
            const auto found = std::find_if(share.players.begin(), share.players.end(),
                [&name](const tagChouShuiPlayerInfo& p) { return name == p.nickName; });
            if (found == share.players.end())
                continue;
            // Hands without the player are skipped, so the row index no longer tells the hand;
            // handIndex has to be carried over.
            tagChouShuiInfo one;
            one.handIndex = share.handIndex;
            one.players.push_back(*found);
            m_shares.push_back(std::move(one));
        }
    } else {
        if (m_filterLabel)
            m_filterLabel->setString(text("RECORDDETAIL_SEARCH_NOTE"));
        m_shares = all;
    }
    // 64 bits: the commissions of a long table can add up past int.
    long long sum = 0;
    // Only the shown rows are added up: a chosen player with commissions of 30 and 50 gives 80,
    // whatever the others paid.
    for (const tagChouShuiInfo& share : m_shares)
        for (const tagChouShuiPlayerInfo& p : share.players)
            sum += p.commission;
    setText(m_root, "text_match_time_win", StringSplitTool::chipFormatNum(sum));
    // The reload comes last because the callbacks take row count, heights and contents from the
    // rebuilt m_shares.
    if (m_tableView)
        m_tableView->reloadData();
}

// Reads the full list and not m_shares, so the chooser offers every winner even while a filter is
// on.
std::vector<std::string> MatchCommissionPage::getPlayers() const
{
    std::map<std::string, long long> totals;
    std::vector<std::string> names;
    for (const tagChouShuiInfo& share : RecordData::getInstance()->getCurrentMatchCommissionList())
        for (const tagChouShuiPlayerInfo& p : share.players) {
            // emplace leaves a known name's total alone and returns its entry, so a name is listed
            // once while its commission is added every time.
            auto [at, fresh] = totals.emplace(p.nickName, 0);
            if (fresh)
                names.push_back(p.nickName);
            at->second += p.commission;
        }
    // With totals of 30, 45 and 30 for A, B and C the order is B, A, C: equal totals keep the
    // order of first appearance. at cannot throw, since each name was entered in both containers.
    std::stable_sort(names.begin(), names.end(),
        [&totals](const std::string& a, const std::string& b) { return totals.at(a) > totals.at(b); });
    return names;
}

void MatchCommissionPage::openChooser()
{
    if (m_closeButton)
        m_closeButton->setVisible(false);
    PlayerChoiceLayer* chooser = PlayerChoiceLayer::create();
    if (!chooser)
        return;
    chooser->closeCallback = [this](CoverLayer* layer) { playerSelected(layer); };
    // The names are read when the chooser opens; hands that arrive later do not change an open
    // list.
    chooser->setPlayerInfo(getPlayers());
    addChild(chooser, 1000);
}

void MatchCommissionPage::playerSelected(CoverLayer* chooser)
{
    if (m_closeButton)
        m_closeButton->setVisible(true);
    // The callback hands over the base type. A layer that is not a PlayerChoiceLayer counts as no
    // choice and clears the filter.
    auto* layer = dynamic_cast<PlayerChoiceLayer*>(chooser);
    updateUIByUser(layer ? layer->getChosenName() : std::string());
}

void MatchCommissionPage::show()
{
    TitleWithBackLayer::show();
}

void MatchCommissionPage::hide()
{
    TitleWithBackLayer::hide();
}

engine::Size MatchCommissionPage::tableCellSizeForIndex(TableView*, ssize_t idx)
{
    // An index out of range counts as no winners, which leaves a height of 8; two winners give
    // 128.
    const size_t winners = idx >= 0 && static_cast<size_t>(idx) < m_shares.size()
        ? m_shares[static_cast<size_t>(idx)].players.size()
        : 0;
    return engine::Size(720, MonthCommissionCell::kWinnerHeight * static_cast<float>(winners) + 8);
}

engine::extension::TableViewCell* MatchCommissionPage::tableCellAtIndex(TableView*, ssize_t idx)
{
    // Rows differ in their number of sub-rows: none is reused.
    MonthCommissionCell* cell = MonthCommissionCell::create();
    if (!cell)
        return nullptr;
    cell->setIdx(idx);
    // The entry is passed by reference and gets sorted in place, which changes the order of its
    // winners but not the row's height.
    if (idx >= 0 && static_cast<size_t>(idx) < m_shares.size())
        cell->updateInfo(m_shares[static_cast<size_t>(idx)], static_cast<int>(idx));
    return cell;
}

ssize_t MatchCommissionPage::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(m_shares.size());
}
