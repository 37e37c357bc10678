#include "Scenes/Home/account/MyGamesPage.h"

#include "Scenes/Home/model/HomeData.h"
#include "base/Display.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"
#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ActionComposites.h"
#include "engine/scene/ActionInstants.h"
#include "engine/scene/ActionIntervals.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <cstdio>
#include <ctime>
#include <new>

using engine::extension::TableView;
using engine::extension::TableViewCell;

namespace {

constexpr float kContentWidth = 866;
constexpr float kBlindsRight = 616;

// The table's card pictures and hand names. They live with the table's functions, in the
// library that builds on this one, so the row names them itself, the same way.
std::string cardPicture(int card)
{
    if (card == -1)
        return "poker_back_2.png";
    char name[48];
    std::snprintf(name, sizeof name, "poker_%d_%d.png", card / 4 + 1, card % 4);
    return name;
}

std::string handTypeText(int category)
{
    static const char* const kIds[] = { "TYPE_TEXAS_SINGLE", "TYPE_TEXAS_PAIR", "TYPE_TEXAS_DOUBLE_PAIR",
        "TYPE_TEXAS_THREE", "TYPE_TEXAS_SORT", "TYPE_TEXAS_SAME", "TYPE_TEXAS_GOURD", "TYPE_TEXAS_KINGKONG",
        "TYPE_TEXAS_SAME_SORT", "TYPE_TEXAS_SAME_SORT_EX" };
    if (category < 0 || category >= static_cast<int>(sizeof kIds / sizeof kIds[0]))
        return std::string();
    return TextTable::getInstance()->getTextByID(kIds[category]);
}

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

engine::Sprite* cardSprite(const engine::Vec2& position)
{
    engine::Sprite* card = engine::Sprite::create(cardPicture(1));
    if (!card)
        card = engine::Sprite::create();
    card->setPosition(position);
    card->setScale(0.45f);
    return card;
}

} // namespace

// --- the row ----------------------------------------------------------------------------

MyGamesCell::~MyGamesCell()
{
    if (m_touchListener)
        getEventDispatcher()->removeEventListener(m_touchListener);
}

bool MyGamesCell::init()
{
    if (!TableViewCell::init())
        return false;
    initUI();
    if (!m_content)
        return false;
    initEvent();
    return true;
}

void MyGamesCell::initUI()
{
    m_content = engine::Scale9Sprite::create("shop_listbg2.png");
    if (!m_content)
        return;
    m_content->setName("row_content");
    m_content->setContentSize({ kContentWidth, 133 });
    m_content->setAnchorPoint({ 0, 0 });
    m_content->setPosition({ 0, 0 });
    addChild(m_content);

    engine::Node* header = engine::Scale9Sprite::create("shop_listbg1.png");
    if (!header)
        header = engine::Node::create();
    header->setContentSize({ kContentWidth, 59 });
    header->setAnchorPoint({ 0, 0 });
    header->setPosition({ 0, 133 });
    m_content->addChild(header);

    m_timeLabel = createLabel(
        "15/12/4", engine::Color4B(207, 200, 188, 255), kSystemFont, 20, { 1, 0.5f }, { 697, 30 });
    header->addChild(m_timeLabel);
    m_kindIcon = createIcon("homeGame/icon_vip.png", { 50, 30 });
    header->addChild(m_kindIcon);
    m_nameLabel = createLabel(
        "gameName", engine::Color4B(192, 163, 117, 255), kSystemFont, 28, { 0, 0.5f }, { 81, 30 });
    header->addChild(m_nameLabel);

    m_chipsIcon = createIcon("col_iconcm.png", { 395, 89 });
    m_content->addChild(m_chipsIcon);
    m_blindsLabel = createLabel(
        "1/2", engine::Color4B(255, 249, 227, 255), kSystemFont, 20, { 1, 0.5f }, { kBlindsRight, 89 });
    m_content->addChild(m_blindsLabel);
    m_resultLabel = createLabel(
        "name", engine::Color4B(207, 200, 188, 255), kSystemFont, 20, { 0.5f, 0.5f }, { 122, 20 });
    m_content->addChild(m_resultLabel);
    m_winLabel = createLabelAmber24("+2000", { kBlindsRight, 45 }, { 1, 0.5f });
    m_content->addChild(m_winLabel);

    m_openButton = engine::ui::Button::create("col_icon.png");
    m_openButton->setName("btn_open");
    m_openButton->setPosition({ 673, 66.5f });
    m_openButton->setScale(0.75f);
    m_openButton->setZoomScale(0.01f);
    m_content->addChild(m_openButton);

    for (int i = 0; i < 2; ++i) {
        m_holeCards[static_cast<size_t>(i)] = cardSprite({ 265.0f + 40.0f * static_cast<float>(i), 71 });
        m_holeCards[static_cast<size_t>(i)]->setRotation(i == 0 ? -10.0f : 10.0f);
        m_content->addChild(m_holeCards[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < 5; ++i) {
        m_boardCards[static_cast<size_t>(i)] = cardSprite({ 50.0f + 36.0f * static_cast<float>(i), 71 });
        m_content->addChild(m_boardCards[static_cast<size_t>(i)]);
    }

    m_deleteButton = engine::ui::Button::create("col_del.png");
    m_deleteButton->setName("btn_delete");
    m_deleteButton->setAnchorPoint({ 0, 0 });
    m_deleteButton->setPosition({ 720, 0 });
    m_deleteButton->setZoomScale(0.01f);
    m_content->addChild(m_deleteButton);
}

void MyGamesCell::initEvent()
{
    pagekit::onTouchEnded(m_openButton, [this] { open(); });
    // Any touch anywhere closes an open row; the touch goes on to whatever it was for.
    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(false);
    m_touchListener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        if (!m_moving)
            close();
        return false;
    };
    m_touchListener->claimTest = [](const engine::Vec2&) { return false; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, m_content);
    m_deleteButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED)
            return;
        close();
        HomeData::getInstance()->RequestDeleteHand(m_record.history.matchId, m_record.history.handNo);
    });
}

void MyGamesCell::upateInfo(const InningInfo& record)
{
    m_record = record;
    const tagTexasHistory& hand = m_record.history;
    const tagLastTexasPlayerInfo& player = hand.player;

    const std::time_t when = static_cast<std::time_t>(hand.handTime);
    std::tm local {};
    char stamp[32] = {};
    if (localtime_r(&when, &local))
        std::strftime(stamp, sizeof stamp, text("MYGAMES_TIMEFORMATE").c_str(), &local);
    m_timeLabel->setString(stamp);

    m_holeCards[0]->setTexture(cardPicture(player.card1));
    m_holeCards[1]->setTexture(cardPicture(player.card2));
    for (size_t i = 0; i < m_boardCards.size(); ++i)
        m_boardCards[i]->setTexture(cardPicture(player.boardCards[i]));

    switch (hand.matchKind) {
    case 1:
        m_kindIcon->setTexture("homeGame/manBG.png");
        break;
    case 2:
        m_kindIcon->setTexture("homeGame/icon_vip.png");
        break;
    case 3:
        m_kindIcon->setTexture("homeGame/icon_club.png");
        break;
    default:
        break;
    }
    m_nameLabel->setString(hand.matchName);

    const bool dealtIn = player.joined != 0;
    for (engine::Sprite* card : m_holeCards)
        card->setVisible(dealtIn);
    if (!dealtIn)
        m_resultLabel->setString(text("MYGAMES_NOTJOIN"));
    else
        m_resultLabel->setString(player.folded ? text("MYGAMES_GIVEUP") : handTypeText(player.handType));

    m_blindsLabel->setString(formatText(text("MYGAMES_BLINDFORMATE"), hand.smallBlind, hand.bigBlind));
    if (player.winChips >= 1) {
        m_winLabel->setString("+" + std::to_string(player.winChips));
        m_winLabel->setTextColor(engine::Color4B(255, 0, 0, 255));
    } else {
        m_winLabel->setString(std::to_string(player.winChips));
        m_winLabel->setTextColor(engine::Color4B(0, 255, 0, 255));
    }
    m_chipsIcon->setPositionX(kBlindsRight - m_blindsLabel->getContentSize().width - 30);
}

void MyGamesCell::slide(float dx)
{
    m_moving = true;
    m_content->runAction(engine::Sequence::create(engine::MoveBy::create(kSlideSeconds, { dx, 0 }),
        engine::CallFunc::create([this] { m_moving = false; })));
}

void MyGamesCell::open()
{
    if (m_content->getPositionX() >= 0)
        slide(-kSlide);
}

void MyGamesCell::close()
{
    if (m_content->getPositionX() < 0)
        slide(kSlide);
}

void MyGamesCell::resetPos()
{
    m_content->stopAllActions();
    m_content->setPositionX(0);
    m_moving = false;
}

// --- the page ---------------------------------------------------------------------------

MyGamesPage::~MyGamesPage()
{
    m_listeners.removeAll();
    if (m_list) {
        m_list->setDataSource(nullptr);
        m_list->setDelegate(nullptr);
    }
}

bool MyGamesPage::init()
{
    if (!TitleWithBackLayer::init(text("MYGAMES_COLLECOTED")))
        return false;
    initUI();
    initEvent();
    return true;
}

void MyGamesPage::initUI()
{
    if (m_optionButton) {
        m_optionButton->setTitleText("10/20");
        m_optionButton->setTitleColor(engine::Color3B(217, 171, 90));
        m_optionButton->setTitleFontSize(24);
        // Its right edge on the screen's (at 735 the last 15 points were cut off).
        m_optionButton->setPosition({ 720, 30 });
    }
    m_list = TableView::create(this, engine::Size(Display::width, 1100));
    if (m_list) {
        m_list->setName("collected_list");
        m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        m_list->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_list->setPosition({ 0, 60 });
        m_list->reloadData();
        addChild(m_list);
        m_list->setDelegate(this);
    }
    updateTitles();
}

void MyGamesPage::updateTitles()
{
    if (!m_optionButton)
        return;
    const long count = static_cast<long>(HomeData::getInstance()->getCollectedInningList().size());
    const int limit = ConfigManager::getInstance()->getCurrentVIPCfg().collectGameCount;
    m_optionButton->setTitleText(std::to_string(count) + "/" + std::to_string(limit));
}

void MyGamesPage::initEvent()
{
    m_listeners.add(events::kCollectedUpdate, [this](engine::EventCustom*) {
        if (m_list)
            m_list->reloadData();
        updateTitles();
    });
}

void MyGamesPage::show()
{
    TitleWithBackLayer::show();
    HomeData::getInstance()->RequestCollectedInning();
}

engine::Size MyGamesPage::tableCellSizeForIndex(TableView*, ssize_t)
{
    return engine::Size(Display::width, kRowHeight);
}

engine::Size MyGamesPage::cellSizeForTable(TableView*)
{
    return engine::Size(Display::width, kRowHeight);
}

ssize_t MyGamesPage::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(HomeData::getInstance()->getCollectedInningList().size());
}

TableViewCell* MyGamesPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<MyGamesCell*>(table->dequeueCell());
    if (!cell)
        cell = MyGamesCell::create();
    const std::vector<InningInfo>& hands = HomeData::getInstance()->getCollectedInningList();
    if (cell && idx >= 0 && static_cast<size_t>(idx) < hands.size()) {
        cell->upateInfo(hands[static_cast<size_t>(idx)]);
        cell->resetPos();
    }
    return cell;
}

void MyGamesPage::tableCellTouched(TableView*, TableViewCell* cell)
{
    auto* row = dynamic_cast<MyGamesCell*>(cell);
    if (!row || !m_replayCallback)
        return;
    const InningInfo record = row->getInningInfo();
    ReplayCallback callback = m_replayCallback;
    callback(record.history.matchId, record.history.handNo);
}
