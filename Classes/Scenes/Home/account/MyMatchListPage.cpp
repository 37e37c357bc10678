#include "Scenes/Home/account/MyMatchListPage.h"

#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "Scenes/Home/model/MatchInfo.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"
#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <new>

using engine::extension::TableView;
using engine::extension::TableViewCell;

namespace {

constexpr const char* kLabelFont = "幼圆";
constexpr float kLabelSize = 24;
constexpr int kCardsPerLine = 2;

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

std::tm localTime(long long seconds)
{
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local {};
    localtime_r(&when, &local);
    return local;
}

int lines(size_t cards)
{
    return static_cast<int>((cards + kCardsPerLine - 1) / kCardsPerLine);
}

engine::Sprite* picture(
    engine::Node* parent, const char* file, const engine::Vec2& position, const char* name)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite)
        return nullptr;
    sprite->setName(name);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

engine::Label* cardLabel(
    engine::Node* parent, const engine::Vec2& anchor, const engine::Vec2& position, const char* name)
{
    engine::Label* label
        = createLabel("", engine::Color4B(255, 255, 255, 255), kLabelFont, kLabelSize, anchor, position);
    if (!label)
        return nullptr;
    label->setName(name);
    parent->addChild(label);
    return label;
}

} // namespace

// --- a card's record ---------------------------------------------------------------------

void MatchItemInfo::setInfo(const MatchInfo* match)
{
    if (!match)
        return;
    matchId = match->matchId;
    name = match->name;
    finished = false;
    creatorName = match->ownerName;
    time = match->createTime;
    kind = match->kind;
    limitType = match->mode;
    limit = match->length;
    smallBlind = match->smallBlind;
    bigBlind = match->bigBlind;
    billId = 0;
}

// --- a card ------------------------------------------------------------------------------

MyMatchNode* MyMatchNode::create()
{
    auto* node = new (std::nothrow) MyMatchNode();
    if (node && node->initCard()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

MyMatchNode::~MyMatchNode()
{
    if (m_touchListener) {
        getEventDispatcher()->removeEventListener(m_touchListener);
        m_touchListener->release();
    }
}

bool MyMatchNode::initCard()
{
    if (!initWithFile("table.png"))
        return false;
    _initUI();
    _initEvent();
    return true;
}

void MyMatchNode::_initUI()
{
    // The blinds' icon and label 26 further right than their places, so that a length such
    // as "1.5小时" ends clear of the icon.
    picture(this, "icon_club_c.png", { 226, 85 }, "match_club_icon");
    picture(this, "icon_t.png", { 108, 86 }, "match_limit_icon");
    m_nameLabel = cardLabel(this, { 0.5f, 0.5f }, { 166, 127 }, "match_name");
    m_blindsLabel = cardLabel(this, { 0, 0.5f }, { 243, 85 }, "match_blinds");
    m_limitLabel = cardLabel(this, { 0, 0.5f }, { 123, 85 }, "match_limit");
    m_finishedPicture = picture(this, "gameover.png", { 260, 68 }, "match_over");
    m_kindBadge = picture(this, "si.png", { 65, 100 }, "match_kind");
    m_unclickedBadge = picture(this, "match_unclikc.png", { 275, 150 }, "match_unclicked");
}

void MyMatchNode::_initEvent()
{
    // The list under the cards still scrolls.
    m_touchListener = pagekit::controlTouches(this, false, &MyMatchNode::claimsTouchAt,
        &MyMatchNode::onTouchBegan, &MyMatchNode::onTouchMove, &MyMatchNode::onTouchEnd);
    if (m_touchListener)
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

std::string MyMatchNode::clickedKey(long long matchId)
{
    return "match_node_click__" + std::to_string(matchId);
}

bool MyMatchNode::isNodeClicked() const
{
    return engine::UserDefault::getInstance()->getBoolForKey(clickedKey(m_info.matchId).c_str(), false);
}

void MyMatchNode::setNodeClicked()
{
    engine::UserDefault::getInstance()->setBoolForKey(clickedKey(m_info.matchId).c_str(), true);
}

void MyMatchNode::updateInfo(const MatchItemInfo& info)
{
    m_info = info;
    TextTable* texts = TextTable::getInstance();
    if (m_nameLabel)
        m_nameLabel->setString(m_info.name);
    if (m_blindsLabel)
        m_blindsLabel->setString(
            formatText(texts->getTextByID("HOME_MATCH_BLIND_FORMAT"), m_info.smallBlind, m_info.bigBlind));
    if (m_limitLabel) {
        if (m_info.limitType == MatchInfo::kTimedMode) {
            // Hours, counted in single precision: 90 minutes is 1.5.
            const float hours = static_cast<float>(m_info.limit) / 60.0f;
            m_limitLabel->setString(
                formatText(texts->getTextByID("HOME_MATCH_TIME_FORMAT"), static_cast<double>(hours)));
        } else {
            m_limitLabel->setString(formatText(texts->getTextByID("HOME_MATCH_HANDS_FORMAT"), m_info.limit));
        }
    }
    if (m_kindBadge) {
        if (m_info.kind == 1)
            m_kindBadge->setTexture("si.png");
        else if (m_info.kind == 3)
            m_kindBadge->setTexture("ju.png");
    }
    const bool clicked = m_info.finished && isNodeClicked();
    if (m_finishedPicture)
        m_finishedPicture->setVisible(m_info.finished && clicked);
    if (m_unclickedBadge)
        m_unclickedBadge->setVisible(m_info.finished && !clicked);
}

bool MyMatchNode::claimsTouchAt(const engine::Vec2& worldLocation) const
{
    for (const engine::Node* node = this; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    const engine::Vec2 point = convertToNodeSpace(worldLocation);
    const engine::Size size = getContentSize();
    return point.x >= 0 && point.y >= 0 && point.x <= size.width && point.y <= size.height;
}

bool MyMatchNode::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (!claimsTouchAt(touch->getLocation()))
        return false;
    m_pressed = true;
    return true;
}

void MyMatchNode::onTouchMove(engine::Touch* touch, engine::Event*)
{
    if (!m_pressed)
        return;
    const float moveY = touch->getLocation().y - touch->getStartLocation().y;
    engine::log("%s moveY:%f", "MyMatchNode::onTouchMove", static_cast<double>(moveY));
    if (std::fabs(moveY) > kMoveTolerance)
        m_pressed = false;
}

void MyMatchNode::onTouchEnd(engine::Touch*, engine::Event*)
{
    if (!m_pressed || !m_listener)
        return;
    // The listener gets a copy: joining may rebuild the list and with it this card.
    MatchItemInfo info = m_info;
    retain();
    m_listener(info);
    setNodeClicked();
    updateInfo(m_info);
    release();
}

// --- a day's row -------------------------------------------------------------------------

bool TableViewCellMatchesOfDay::init()
{
    if (!TableViewCell::init())
        return false;
    _initUI();
    return true;
}

engine::Size TableViewCellMatchesOfDay::rowSize(size_t cards)
{
    return engine::Size(kRowWidth, static_cast<float>(lines(cards)) * kLineHeight + kDateHeight);
}

void TableViewCellMatchesOfDay::updateCell(const std::vector<MatchItemInfo>& cards)
{
    _rebuildCell(cards);
    m_matches = cards;
}

void TableViewCellMatchesOfDay::_updateEachMatch(const std::vector<MatchItemInfo>& cards)
{
    for (size_t i = 0; i < cards.size() && i < m_cards.size(); ++i)
        m_cards[i]->updateInfo(cards[i]);
}

void TableViewCellMatchesOfDay::_rebuildCell(const std::vector<MatchItemInfo>& cards)
{
    removeAllChildren();
    m_cards.clear();
    m_dateLabel = nullptr;
    const int rowLines = lines(cards.size());

    m_dateLabel
        = createLabelNavy28("", { 360, static_cast<float>(rowLines) * kLineHeight + 20 }, { 0.5f, 0.5f });
    if (m_dateLabel) {
        m_dateLabel->setName("match_day");
        // The navy of the preset is meant for a pale row; the row is dark, so a pale blue.
        m_dateLabel->setTextColor(engine::Color4B(150, 170, 200, 255));
        addChild(m_dateLabel);
        if (!cards.empty()) {
            // The day's first card is its latest.
            const std::tm local = localTime(cards.front().time);
            char date[64] = {};
            if (std::strftime(date, sizeof date, text("HOME_MATCH_DATE_FORMAT").c_str(), &local) == 0)
                date[0] = '\0';
            m_dateLabel->setString(date);
        }
        if (engine::Sprite* back = engine::Sprite::create("bg_200.png")) {
            back->setPosition(
                { m_dateLabel->getContentSize().width / 2, m_dateLabel->getContentSize().height / 2 });
            m_dateLabel->addChild(back, -1);
        }
    }

    for (size_t i = 0; i < cards.size(); ++i) {
        MyMatchNode* card = MyMatchNode::create();
        if (!card)
            continue;
        card->setMatchClickListener(m_listener);
        card->updateInfo(cards[i]);
        const int column = static_cast<int>(i % kCardsPerLine);
        const int line = static_cast<int>(i / kCardsPerLine);
        card->setPosition({ 349.0f * static_cast<float>(column) + 186,
            kLineHeight * static_cast<float>(rowLines - 1 - line) + 85 });
        card->setName("match_card_" + std::to_string(i));
        addChild(card);
        m_cards.push_back(card);
    }
}

// --- the page ----------------------------------------------------------------------------

MyMatchListPage::~MyMatchListPage()
{
    m_listeners.removeAll();
    if (m_list)
        m_list->setDataSource(nullptr);
}

bool MyMatchListPage::init()
{
    if (!TitleWithBackLayer::init(text("HOME_TITLE_MYGAME")))
        return false;
    _initUI();
    _initEvent();
    return true;
}

void MyMatchListPage::_initUI()
{
    m_list = TableView::create(this, engine::Size(720, 1140));
    if (m_list) {
        m_list->setName("my_match_list");
        m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        m_list->setPosition({ 0, 0 });
        addChild(m_list);
        m_list->reloadData();
    }
    m_applyButton = engine::ui::Button::create("applychip_1.png");
    if (m_applyButton) {
        m_applyButton->setName("my_match_apply");
        m_applyButton->setPosition({ 620, 1080 });
        addChild(m_applyButton);
    }
    showApplyButton();
}

void MyMatchListPage::showApplyButton()
{
    if (m_applyButton)
        m_applyButton->setVisible(!HomeData::getInstance()->applyList.empty());
}

void MyMatchListPage::_initEvent()
{
    if (m_applyButton)
        m_applyButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED && m_applyListCallback)
                m_applyListCallback();
        });
    m_listeners.add(events::kApplyChipCountChange, [this](engine::EventCustom*) { showApplyButton(); });
}

void MyMatchListPage::show()
{
    TitleWithBackLayer::show();
    HomeData::getInstance()->RequestMatchBillList(1);
}

int MyMatchListPage::dayKey(long long time)
{
    const std::tm local = localTime(time);
    return (local.tm_year + 1900) * 1000 + local.tm_yday;
}

std::vector<MatchItemInfo> MyMatchListPage::_getMyMatches() const
{
    HomeData* lobby = HomeData::getInstance();
    const std::vector<long long> ids = lobby->getMatchIDList();
    const long long self = static_cast<long long>(UserData::getInstance()->getAccountID());
    std::vector<MatchItemInfo> cards;
    for (long long id : ids) {
        const MatchInfo* match = lobby->getMatchInfoByMatchID(id);
        if (!match || static_cast<long long>(static_cast<unsigned int>(match->ownerId)) != self)
            continue;
        MatchItemInfo card;
        card.setInfo(match);
        cards.push_back(card);
    }
    std::sort(cards.begin(), cards.end(),
        [](const MatchItemInfo& a, const MatchItemInfo& b) { return b.time < a.time; });
    return cards;
}

void MyMatchListPage::_refresh()
{
    m_days.clear();
    for (const MatchItemInfo& card : _getMyMatches())
        m_days[dayKey(card.time)].push_back(card);
    m_dayKeys.clear();
    for (const auto& day : m_days)
        m_dayKeys.push_back(day.first);
    if (m_list)
        m_list->reloadData();
}

void MyMatchListPage::onMatchClick(MatchItemInfo& card)
{
    if (card.finished) {
        if (m_billDetailCallback)
            m_billDetailCallback(card.billId);
        return;
    }
    LobbyLinks::JoinMatchById(card.matchId);
}

engine::Size MyMatchListPage::tableCellSizeForIndex(TableView*, ssize_t idx)
{
    const auto found = idx >= 0 && idx < static_cast<ssize_t>(m_dayKeys.size())
        ? m_days.find(m_dayKeys[static_cast<size_t>(idx)])
        : m_days.end();
    if (found == m_days.end()) {
        engine::log("%s,%s matches not found", __FILE__, "tableCellSizeForIndex");
        return engine::Size(0, 0);
    }
    return TableViewCellMatchesOfDay::rowSize(found->second.size());
}

TableViewCell* MyMatchListPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    auto* row = dynamic_cast<TableViewCellMatchesOfDay*>(table->dequeueCell());
    if (!row) {
        row = TableViewCellMatchesOfDay::create();
        if (!row)
            return nullptr;
        row->setMatchClickListener([this](MatchItemInfo& card) { onMatchClick(card); });
    }
    const auto found = idx >= 0 && idx < static_cast<ssize_t>(m_dayKeys.size())
        ? m_days.find(m_dayKeys[static_cast<size_t>(idx)])
        : m_days.end();
    if (found == m_days.end()) {
        engine::log("%s,%s matches not found", __FILE__, "tableCellAtIndex");
        return row;
    }
    row->updateCell(found->second);
    return row;
}
