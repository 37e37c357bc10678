/*
 * Lists the host's commission lines kept by GameData and narrows them to one winner's. show() asks
 * for fresh lines; their arrival event, the filter's callback and the clear button all end in
 * filterByName, which selects the lines, sets the total and reloads the table. With an empty
 * filter name the table reads GameData's list directly; otherwise m_shownLines holds positions in
 * that list, so it has to be rebuilt whenever the list changes. initUI must come before initEvent,
 * which hooks onto the widgets it made.
 */
#include "Scenes/Game/overlays/RecordDetail.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/overlays/RecordFilter.h"
#include "base/Display.h"
#include "base/KeyboardDispatcher.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"
#include "base/TextFormat.h"
#include "common/EventNames.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <functional>
#include <iterator>
#include <new>

using engine::Vec2;

namespace {

// Seen only until the first filterByName, which puts the text table's note or the chosen name in
// its place.
constexpr const char* kSearchPlaceholder = "玩家昵称";
// Half of RecordDetail::kRowHeight (60 / 2 = 30), so the labels sit on the row's centre line;
// change both together.
constexpr float kRowMiddle = 30;
constexpr float kHeaderY = 1039;
// The four columns: hand number, winner, chips won, commission.
constexpr float kColumnX[] = { 60, 209, 392, 547 };

// For decoration only: a missing picture gives nullptr, which the callers here ignore, and the
// page opens without it.
engine::Sprite* addPicture(engine::Node* parent, const char* picture, const Vec2& place)
{
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite)
        return nullptr;
    sprite->setPosition(place);
    parent->addChild(sprite);
    return sprite;
}

engine::Label* addRowLabel(engine::Node* parent, const char* name, float x)
{
    engine::Label* label = createLabelStone20("0", Vec2(x, kRowMiddle), Vec2(0.5f, 0.5f));
    if (label) {
        label->setName(name);
        parent->addChild(label);
    }
    return label;
}

} // namespace

// --- one row ---------------------------------------------------------------------------

bool GameRecordCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    initUI();
    // A row lacking any of its five parts is refused here, which is why updateInfo uses the
    // pointers without checking them.
    return m_stripe && m_hand && m_winner && m_won && m_cut;
}

// The stripe is added before the labels, so at equal z-order they are drawn over it.
void GameRecordCell::initUI()
{
    m_stripe = engine::Sprite::create("review_bg2.png");
    if (m_stripe) {
        m_stripe->setName("stripe");
        m_stripe->setAnchorPoint(Vec2::ZERO);
        m_stripe->setPosition(Vec2::ZERO);
        addChild(m_stripe);
    }
    m_hand = addRowLabel(this, "hand", kColumnX[0]);
    m_winner = addRowLabel(this, "winner", kColumnX[1]);
    m_won = addRowLabel(this, "won", kColumnX[2]);
    m_cut = addRowLabel(this, "cut", kColumnX[3]);
}

// Sets every part on each call, because a reused cell still carries the texts and visibility of
// the row it showed before.
void GameRecordCell::updateInfo(const HostCutInfo& line, int displayIndex)
{
    m_stripe->setVisible(commission::stripeShown(line, displayIndex));
    m_hand->setString(std::to_string(line.handNo));
    m_hand->setVisible(commission::handNumberShown(line, displayIndex));
    m_winner->setString(line.winnerName);
    m_won->setString(std::to_string(line.winChips));
    m_cut->setString(std::to_string(line.cutChips));
}

// --- the records -----------------------------------------------------------------------

RecordDetail::~RecordDetail()
{
    // The listener's lambda captures this object, so it has to be gone before the members it uses
    // are destroyed.
    m_listeners.removeAll();
    KeyboardDispatcher::getInstance()->removeAll(this);
    // The list is a descendant node and is released only by the base class destructor, after this
    // body; until then it would keep a pointer to a data source that no longer exists.
    if (m_list)
        m_list->setDataSource(nullptr);
}

bool RecordDetail::init()
{
    if (!engine::Layer::init())
        return false;
    initUI();
    // The back button is left out on purpose of what is required: initEvent checks it, and the
    // back key hides the page as well. The others are used unchecked later.
    if (!m_background || !m_searchBox || !m_searchText || !m_clearButton || !m_totalLabel || !m_list)
        return false;
    initEvent();
    setVisible(false);
    return true;
}

void RecordDetail::initUI()
{
    m_background = engine::Sprite::create("review_bg.png");
    if (!m_background) {
        engine::log("RecordDetail: no picture \"review_bg.png\"");
        return;
    }
    m_background->setName("review_bg");
    // Puts the picture's right edge on the screen's right edge: a picture 614 wide on a screen 720
    // wide is centred at x 413 and spans 106 to 720.
    m_background->setPosition(Vec2(Display::width - m_background->getContentSize().width / 2, Display::cy));
    addChild(m_background);

    m_backButton = engine::ui::Button::create("button_back.png");
    if (m_backButton) {
        m_backButton->setName("back_button");
        m_backButton->setPosition(Vec2(38, 1194));
        m_background->addChild(m_backButton);
    }
    addPicture(m_background, "review_line.png", Vec2(307, 1155));

    m_searchBox = engine::ui::Button::create("review_ssk.png");
    if (m_searchBox) {
        m_searchBox->setName("search_box");
        // No zoom on press, since the search text and the clear button are children of the box and
        // would be scaled with it.
        m_searchBox->setZoomScale(0);
        m_searchBox->setPosition(Vec2(307, 1114));
        m_background->addChild(m_searchBox);
        m_searchText = createLabelStone24(kSearchPlaceholder, Vec2(74, 29), Vec2(0, 0.5f));
        if (m_searchText) {
            m_searchText->setName("search_text");
            m_searchBox->addChild(m_searchText);
        }
        m_clearButton = engine::ui::Button::create("review_icon_close.png");
        if (m_clearButton) {
            m_clearButton->setName("search_clear");
            m_clearButton->setPosition(Vec2(525, 30));
            m_searchBox->addChild(m_clearButton);
        }
    }

    TextTable* texts = TextTable::getInstance();
    const char* headers[] = { "HOSTCUT_HANDS_NUM", "HOSTCUT_WINER", "HOSTCUT_WINCHIPS", "HOSTCUT_CUTCHIPS" };
    // Each header shares its x with the row label of the same index, so the ids must stay in the
    // order of kColumnX.
    for (size_t i = 0; i < std::size(headers); ++i) {
        if (engine::Label* header = createLabelCream24(
                texts->getTextByID(headers[i]), Vec2(kColumnX[i], kHeaderY), Vec2(0.5f, 0.5f)))
            m_background->addChild(header);
    }

    m_list = engine::extension::TableView::create(this, engine::Size(kRowWidth, kListHeight));
    if (m_list) {
        // The default bottom-up order: the newest hands, at the list's end, read at the top.
        m_list->setName("record_list");
        m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        m_list->setPosition(Vec2(0, 105));
        // The filter name is still empty here, so this first load takes whatever lines GameData
        // already holds and doesn't need m_shownLines.
        m_list->reloadData();
        m_background->addChild(m_list);
    }
    addPicture(m_background, "review_line.png", Vec2(307, 104));
    // Anchored at its right end, so a longer sum grows to the left. It stays empty until the first
    // filterByName.
    m_totalLabel = createLabelGold30("", Vec2(593, 68), Vec2(1, 0.5f));
    if (m_totalLabel) {
        m_totalLabel->setName("total_label");
        m_background->addChild(m_totalLabel);
    }
}

void RecordDetail::initEvent()
{
    if (m_backButton)
        pagekit::onTouchEnded(m_backButton, [this] { hide(); });
    pagekit::onTouchEnded(m_searchBox, [this] { showFilter(); });
    pagekit::onTouchEnded(m_clearButton, [this] { filterByName(std::string()); });

    // The condition is asked on each touch, so a hidden page lets touches through to what lies
    // under it.
    m_touchListener = pagekit::swallowTouches(this, [this](const engine::Vec2&) { return isVisible(); });

    // A fresh answer is shown under the filter chosen before.
    m_listeners.add(events::kHostcutResp, [this](engine::EventCustom*) { filterByName(m_filterName); });
}

void RecordDetail::show()
{
    setVisible(true);
    KeyboardDispatcher* keys = KeyboardDispatcher::getInstance();
    // show() may be called while the page is already shown; the check keeps it from being
    // registered for the back key twice.
    if (!keys->hasDelegate(this))
        keys->addDelegate(this);
    GameData::getInstance()->RequestMatchOwnerChips();
}

// Only hides: the filter name and the selected lines are kept, so the next show starts from them.
void RecordDetail::hide()
{
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    setVisible(false);
}

bool RecordDetail::onKeyReleased()
{
    hide();
    return true;
}

// If the filter can't be made, m_filter stays null and the next tap tries again. show() runs on
// every opening because that is where the filter rebuilds its rows.
void RecordDetail::showFilter()
{
    if (!m_filter) {
        m_filter = RecordFilter::create();
        if (!m_filter)
            return;
        addChild(m_filter);
        m_filter->setFilterCallback([this](std::string name) { filterByName(std::move(name)); });
    }
    m_filter->show();
}

// Taken by value: the event handler passes m_filterName itself, and the copy keeps the assignment
// below from moving a string onto itself.
void RecordDetail::filterByName(std::string name)
{
    m_filterName = std::move(name);
    const bool all = m_filterName.empty();
    m_searchText->setString(
        all ? TextTable::getInstance()->getTextByID("RECORDDETAIL_SEARCH_NOTE") : m_filterName);
    m_clearButton->setVisible(!all);

    commission::Selection selection
        = commission::select(*GameData::getInstance()->GetHostCutList(), m_filterName);
    m_shownLines = std::move(selection.positions);
    m_totalLabel->setString(
        formatText(TextTable::getInstance()->getTextByID("HOSTCUT_SUM_FORMAT"), selection.sum));
    // Comes last, because the reload asks this object for the row count and cells, which depend on
    // the name and positions set above.
    m_list->reloadData();
}

engine::Size RecordDetail::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return engine::Size(kRowWidth, kRowHeight);
}

engine::extension::TableViewCell* RecordDetail::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    // With no cell to reuse the cast gives null as well, and a new one is made.
    GameRecordCell* cell = dynamic_cast<GameRecordCell*>(table->dequeueCell());
    if (!cell)
        cell = GameRecordCell::create();
    if (!cell || idx < 0)
        return cell;
    const std::vector<HostCutInfo>& lines = *GameData::getInstance()->GetHostCutList();
    const size_t row = static_cast<size_t>(idx);
    if (m_filterName.empty()) {
        if (row < lines.size())
            cell->updateInfo(lines[row], commission::kUnfiltered);
    } else if (row < m_shownLines.size() && static_cast<size_t>(m_shownLines[row]) < lines.size()) {
        // Both bounds count: the row must lie within the selection, and its position within the
        // present list, which may have become shorter since the selection. A negative position
        // turns into a huge size_t and fails too.
        cell->updateInfo(lines[static_cast<size_t>(m_shownLines[row])], static_cast<int>(row));
    }
    return cell;
}

ssize_t RecordDetail::numberOfCellsInTableView(engine::extension::TableView*)
{
    // Must choose its source by the same test as tableCellAtIndex, or the count and the rows would
    // come from different lists.
    if (m_filterName.empty())
        return static_cast<ssize_t>(GameData::getInstance()->GetHostCutList()->size());
    return static_cast<ssize_t>(m_shownLines.size());
}
