/*
 * Shows the player's created matches in a table and leads to joining or creating one. The page is
 * both data source and delegate of its table: a reload asks it for the number of rows and for
 * cells, and each GameCell looks up its match in HomeData by id. Requests are sent by show and by
 * the code join; the rows are rebuilt later, when one of the events registered in initEvent
 * arrives. initUI must succeed before anything else is used, as the other methods take its widgets
 * for granted.
 */
#include "Scenes/Home/lobby/GamePage.h"

#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "Scenes/Home/model/MatchInfo.h"
#include "base/DateUtils.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <ctime>

namespace kbz {

namespace {

constexpr float kListY = 88;
constexpr float kListHeight = 470;
constexpr float kCodeFontSize = 33;
const engine::Vec2 kRowLayoutPosition(360, 63);
const engine::Color4B kRunningColour(192, 163, 117, 255);
const engine::Color4B kWaitingColour(156, 227, 157, 255);
constexpr int kStatusWaiting = 0;
constexpr int kStatusRunning = 2;

// One clock serves all the cells, which is why it can be replaced through a static method.
pagekit::Clock pageClock;

long long now()
{
    return pageClock.now();
}

int clampToInt(long long value)
{
    // Minutes are counted in 64 bits but formatted as an int; 3000000000 would become 2147483647
    // instead of wrapping round.
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

} // namespace

// --- the row -------------------------------------------------------------------------------

void GameCell::setClock(std::function<long long()> clock)
{
    pageClock.set(std::move(clock));
}

long long GameCell::_getMinutesForm(long long t)
{
    return DateUtils::minutesBetween(t, now());
}

std::string GameCell::timeText(int durationMinutes, long long startTime)
{
    // A start time of 0 means no time has been used, so the whole length remains.
    const float elapsed = startTime != 0 ? static_cast<float>(_getMinutesForm(startTime)) : 0.f;
    const float remaining = (static_cast<float>(durationMinutes) - elapsed) / 60.f;
    const float hours = static_cast<float>(durationMinutes) / 60.f;
    // From one hour up the length is printed as a whole number, below that with a decimal. A
    // length of 120 minutes with 30 elapsed gives "1.5H/2H"; 30 minutes with 12 elapsed gives
    // "0.3H/0.5H".
    if (hours >= 1)
        return fmtstr("%.1fH/%dH", remaining, durationMinutes / 60);
    return fmtstr("%.1fH/%.1fH", remaining, hours);
}

bool GameCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    // A row is as large as the list gives it, so that touches find it.
    setContentSize({ GamePage::kRowWidth, GamePage::kRowHeight });
    m_root->setPosition(kRowLayoutPosition);
    addChild(m_root);
    m_name = getUINode<engine::ui::Text>(m_root, "match_name_text");
    m_blinds = getUINode<engine::ui::Text>(m_root, "blinds_text");
    m_people = getUINode<engine::ui::Text>(m_root, "people_text");
    m_time = getUINode<engine::ui::Text>(m_root, "time_text");
    m_createTime = getUINode<engine::ui::Text>(m_root, "create_time_text");
    // A row lacking one of the texts is refused here, so setMatchID can write to all five without
    // checking.
    if (!m_name || !m_blinds || !m_people || !m_time || !m_createTime) {
        engine::log("GameCell: \"%s\" lacks a named text", kLayout);
        return false;
    }
    return true;
}

void GameCell::setMatchID(long long matchId)
{
    // Kept before the lookup, so a touch on the row joins by this id even when no record was
    // found.
    m_matchId = matchId;
    const MatchInfo* match = HomeData::getInstance()->getMatchInfoByMatchID(matchId);
    if (!match)
        return;
    TextTable* texts = TextTable::getInstance();
    m_name->setString(match->name);
    m_blinds->setString(
        formatText(texts->getTextByID("GAME_CELL_BLIND_FORMAT"), match->smallBlind, match->bigBlind));
    // The minutes shown for a running match count from its creation, while the remaining time
    // further down counts from its start.
    if (match->status == kStatusRunning) {
        m_createTime->setTextColor(kRunningColour);
        m_createTime->setFontSize(18);
        m_createTime->setString(formatText(
            texts->getTextByID("GAME_CELL_TIME_MIN_FORMAT"), clampToInt(_getMinutesForm(match->createTime))));
    } else if (match->status == kStatusWaiting) {
        m_createTime->setTextColor(kWaitingColour);
        m_createTime->setFontSize(20);
        m_createTime->setString(texts->getTextByID("HOME_GAME_WAITING"));
    }
    // These nodes are optional: a layout without them still makes a valid row.
    if (engine::Node* info = m_root->getChildByName("control_info"))
        info->setVisible(false);
    if (engine::Node* image = m_root->getChildByName("Image_15"))
        image->setVisible(false);
    if (auto* kind = dynamic_cast<engine::ui::ImageView*>(m_root->getChildByName("vip_img"))) {
        if (match->kind == 1)
            kind->loadTexture("homeGame/manBG.png");
        else if (match->kind == 2)
            kind->loadTexture("homeGame/icon_vip.png");
        else if (match->kind == 3)
            kind->loadTexture("homeGame/icon_club.png");
    }
    m_people->setString(fmtstr("%d/%d", match->playerCount, match->seatCount));
    m_time->setString(timeText(match->length, match->startTime));
}

// --- the page ------------------------------------------------------------------------------

GamePage::~GamePage()
{
    // The handlers capture this and must not outlive the page.
    m_listeners.removeAll();
}

bool GamePage::init()
{
    if (!engine::Layer::init() || !initUI())
        return false;
    initEvent();
    return true;
}

bool GamePage::initUI()
{
    engine::Sprite* background = engine::Sprite::create("bg.png");
    engine::Sprite* titleBar = engine::Sprite::create("titlebg.png");
    if (!background || !titleBar)
        return false;
    background->setPosition(360, 640);
    addChild(background);
    // The bar is placed by its centre, so half its height is taken off to put its top edge at
    // 1280; a bar 80 high would sit at y = 1240.
    titleBar->setPosition(360, 1280 - titleBar->getContentSize().height / 2);
    // The high order keeps the title above the layout and the list, which are added after it.
    addChild(titleBar, 255);
    if (engine::Label* title
        = createLabelGold30(TextTable::getInstance()->getTextByID("HOME_GAME"), { 360, 40 }, { 0.5f, 0.5f }))
        titleBar->addChild(title);

    m_root = engine::CSLoader::createNode(kLayout);
    m_selector = engine::CSLoader::createNode(kSelectorLayout);
    if (!m_root || !m_selector)
        return false;
    addChild(m_root);
    m_selector->setPosition({ m_root->getContentSize().width / 2, m_root->getContentSize().height / 2 });
    m_selector->setVisible(false);
    m_root->addChild(m_selector);
    m_pokeButton = dynamic_cast<engine::ui::Button*>(m_selector->getChildByName("pokeBtn"));
    m_baccaratButton = dynamic_cast<engine::ui::Button*>(m_selector->getChildByName("baccaratBtn"));

    auto* panel = dynamic_cast<engine::Sprite*>(m_root->getChildByName("invitation_code_panel"));
    m_joinButton = dynamic_cast<engine::ui::Button*>(m_root->getChildByName("Button_1"));
    m_privateButton = dynamic_cast<engine::ui::Button*>(m_root->getChildByName("create_private_btn"));
    m_publicButton = dynamic_cast<engine::ui::Button*>(m_root->getChildByName("create_public_btn"));
    auto* tips = getUINode<engine::ui::Text>(m_root, "tips_text");
    // One test for all the widgets lets initEvent and the later handlers use them unchecked.
    if (!m_pokeButton || !m_baccaratButton || !panel || !m_joinButton || !m_privateButton || !m_publicButton
        || !tips) {
        engine::log("GamePage: \"%s\" or \"%s\" lacks a named widget", kLayout, kSelectorLayout);
        return false;
    }

    const engine::Size panelSize = panel->getContentSize();
    // The box takes its size from the panel and is centred in it, so a change to the panel in the
    // layout carries over to the box.
    m_codeBox = engine::ui::EditBox::create(panelSize, "input_340.png");
    if (!m_codeBox)
        return false;
    m_codeBox->setName("code_box");
    m_codeBox->setAnchorPoint({ 0.5f, 0.5f });
    m_codeBox->setPosition({ panelSize.width / 2, panelSize.height / 2 });
    m_codeBox->setInputMode(engine::ui::EditBox::InputMode::NUMERIC);
    // The same constant is tested by isValidCode, so typing stops at the one length that can be
    // accepted.
    m_codeBox->setMaxLength(kCodeLength);
    m_codeBox->setFontSize(kCodeFontSize);
    m_codeBox->setPlaceholderFontSize(kCodeFontSize);
    panel->addChild(m_codeBox);

    // With the fitting to content off, the text keeps this fixed area and wraps inside it instead
    // of widening its widget.
    tips->ignoreContentAdaptWithSize(false);
    tips->setContentSize({ 540, 300 });

    m_list = engine::extension::TableView::create(this, engine::Size(kRowWidth, kListHeight));
    if (!m_list)
        return false;
    m_list->setName("created_list");
    m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_list->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_list->setDelegate(this);
    m_list->setPosition(0, kListY);
    addChild(m_list);
    // Fills the table with the ids the model already holds, before any request is sent.
    m_list->reloadData();
    return true;
}

void GamePage::initEvent()
{
    m_privateButton->addClickEventListener([this](engine::Ref*) {
        m_selector->setVisible(false);
        if (m_newPrivate)
            m_newPrivate();
    });
    // With baccarat rooms on offer the public button asks which game: the chooser's hold'em
    // button is the public table, its baccarat button the room; a second press closes it.
    m_publicButton->addClickEventListener([this](engine::Ref*) {
        // Tested at each press and not at set-up, so the callback may be set or removed after
        // init.
        if (m_createBaccarat) {
            m_selector->setVisible(!m_selector->isVisible());
            return;
        }
        if (m_newPublic)
            m_newPublic();
    });
    m_pokeButton->addClickEventListener([this](engine::Ref*) {
        m_selector->setVisible(false);
        if (m_newPublic)
            m_newPublic();
    });
    m_baccaratButton->addClickEventListener([this](engine::Ref*) {
        // The chooser is closed before the callback runs, so it is not left open behind the page
        // that follows.
        m_selector->setVisible(false);
        if (m_createBaccarat)
            m_createBaccarat();
    });
    m_joinButton->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        onClickedJoin(sender, type);
    });
    // A row copies its texts from the model when it is filled and does not follow later changes,
    // so each of these events rebuilds the table.
    for (const char* name :
        { events::kCreateedMatchListUpdate, events::kApplyChipCountChange, events::kMatchRecoredSuccess })
        m_listeners.add(name, [this](engine::EventCustom*) { reload(); });
}

void GamePage::reload()
{
    ++m_reloads;
    m_list->reloadData();
}

void GamePage::show()
{
    setVisible(true);
    // Only the request is sent here. The table keeps its present rows until an event calls reload.
    HomeData::getInstance()->RequestCreatedMatch();
}

void GamePage::hide()
{
    setVisible(false);
    // Closed here so that the next show does not begin with the chooser open.
    m_selector->setVisible(false);
}

bool GamePage::isValidCode(const std::string& text, int& code)
{
    // Read as the C library's atoi would: blanks, a sign, digits; then printed back.
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    long long value = 0;
    // The limit is tested before each digit, so the value stays below about 21.5 billion and
    // cannot overflow a long long. For "99999999999" the loop stops after ten digits, already
    // above INT_MAX.
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value <= INT_MAX)
        value = value * 10 + (text[at++] - '0');
    // Leaves code unwritten; on the other path code is set even when the text turns out invalid,
    // so callers must go by the return value.
    if (value > INT_MAX)
        return false;
    code = static_cast<int>(negative ? -value : value);
    // Both tests are needed. "123" reads back unchanged but is too short; "012345" has six
    // characters but prints as "12345", and "12ab56" prints as "12". "123456" passes both.
    return text.size() == static_cast<size_t>(kCodeLength) && fmtstr("%d", code) == text;
}

void GamePage::onClickedJoin(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    // The listener reports each phase of a touch; acting on the last one alone gives one join per
    // press.
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    int code = 0;
    if (!isValidCode(m_codeBox->getText(), code)) {
        TextTable* texts = TextTable::getInstance();
        // The wrong code is not cleared here but in the callback handed to the box, so it stays in
        // place until that runs.
        ui::showBox({ texts->getTextByID("game_page_invent_code_err"), texts->getTextByID("APPLYRECORD_SURE"),
            [this] { m_codeBox->setText(""); } });
        return;
    }
    HomeData::getInstance()->RequestPrivateMatchInfo(code);
}

engine::Size GamePage::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return engine::Size(kRowWidth, kRowHeight);
}

engine::extension::TableViewCell* GamePage::tableCellAtIndex(engine::extension::TableView* table, ssize_t idx)
{
    // The cast gives null both when there is no cell to reuse and when the cell is the plain one
    // returned below, so in either case a new row is tried.
    auto* cell = dynamic_cast<GameCell*>(table->dequeueCell());
    if (!cell)
        cell = GameCell::create();
    // If the row layout cannot be loaded, the table still gets a cell, an empty one, instead of
    // null.
    if (!cell)
        return engine::extension::TableViewCell::create();
    const std::vector<long long>& ids = HomeData::getInstance()->getcreatedMatchList();
    // The bounds are tested against the list as it is now, which may have shrunk since the table
    // last asked for the count.
    if (idx >= 0 && static_cast<size_t>(idx) < ids.size())
        cell->setMatchID(ids[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t GamePage::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(HomeData::getInstance()->getcreatedMatchList().size());
}

void GamePage::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell)
{
    if (auto* row = dynamic_cast<GameCell*>(cell))
        LobbyLinks::JoinMatchById(row->getMatchID());
}

} // namespace kbz
