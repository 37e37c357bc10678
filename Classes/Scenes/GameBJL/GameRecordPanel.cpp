/*
 * Shows the room's bet limits and its road history, and keeps the history current while the panel
 * is open. init builds the widgets and connects to the event hub; onEnter then shows the limits
 * and requests the record. The answer comes back as a gameRecord event, which makes refreshWay
 * pass the model's results to the roads and recount the six counters. The connections last until
 * the destructor, not just until the panel leaves the scene.
 */
#include "Scenes/GameBJL/GameRecordPanel.h"

#include "Scenes/GameBJL/BJLConfig.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/GameBJL/GameModelEvent.h"
#include "Scenes/GameBJL/RoadPic.h"
#include "Scenes/GameBJL/RoomLayout.h"
#include "base/StringFormat.h"
#include "common/ConfigManager.h"

#include "engine/base/Console.h"

namespace {

// The order must match the values array in refreshRecordValue, which pairs the two by index.
const char* const kCounters[]
    = { "All_number", "P_number", "B_number", "T_number", "Pp_number", "Bp_number" };

} // namespace

// Winner 1 is the player, 2 the banker, 3 a tie. Any other value still counts as a round, so the
// rounds can exceed the sum of the three results.
GameRecordPanel::Counts GameRecordPanel::count(const std::vector<tagBaccaratResultRecord>& record)
{
    Counts counts;
    for (const tagBaccaratResultRecord& round : record) {
        ++counts.rounds;
        if (round.winner == 1)
            ++counts.playerWins;
        else if (round.winner == 2)
            ++counts.bankerWins;
        else if (round.winner == 3)
            ++counts.ties;
        // A round with both pairs is a player pair and a banker pair.
        if (round.playerPair)
            ++counts.playerPairs;
        if (round.bankerPair)
            ++counts.bankerPairs;
    }
    return counts;
}

std::string GameRecordPanel::getLimitString(int amount)
{
    // Integer division drops the rest: 1500 becomes "1k" and 20000 "20k", while 999 stays "999".
    return amount >= 1000 ? fmtstr("%dk", amount / 1000) : std::to_string(amount);
}

GameRecordPanel::~GameRecordPanel()
{
    // The hub's handlers capture this, so they must go before the object does.
    GameModelEvent* hub = GameModelEvent::getInstance();
    hub->gameRecord.disconnect(this);
    hub->gameState.disconnect(this);
}

bool GameRecordPanel::init()
{
    if (!engine::Layer::init())
        return false;
    bjlroom::attachLayout(this, m_root, kLayout);
    initUI();
    initEvent();
    initTouchEvent();
    return true;
}

SmartWidget GameRecordPanel::getWidget(const std::string& name)
{
    return bjlroom::findWidget(m_root, kLayout, name);
}

void GameRecordPanel::initUI()
{
    m_roads = RoadPicTotal::create();
    if (SmartWidget railway = getWidget("railway_bg")) {
        m_roads->setAnchorPoint(engine::Vec2(0, 0));
        m_roads->setPosition(0, 0);
        // The parent widget keeps the roads alive; m_roads is a plain pointer used to pass them
        // new results.
        railway->addChild(m_roads);
    }
    // The counters stay blank until the first record arrives, rather than showing the layout's
    // text.
    for (const char* name : kCounters) {
        if (SmartWidget text = getWidget(name))
            text->setString("");
    }
}

void GameRecordPanel::initEvent()
{
    GameModelEvent* hub = GameModelEvent::getInstance();
    hub->gameRecord.connect(
        this, [this] { refreshWay(); }, 0, ED_RECV_DELIVER);
    hub->gameState.connect(
        this, [this] { requestRecordOnGameStart(); }, 0, ED_RECV_DELIVER);
}

void GameRecordPanel::initTouchEvent()
{
    const bjlroom::ButtonWire<GameRecordPanel> wires[] = {
        { "Railway_button", &GameRecordPanel::onTouchWay },
        { "Limit_button", &GameRecordPanel::onTouchLimit },
        { "Click_Panel", &GameRecordPanel::onTouchBG },
    };
    bjlroom::wireButtons(this, m_root, kLayout, wires);
}

void GameRecordPanel::onEnter()
{
    engine::Layer::onEnter();
    // Opens on the limits by reusing the touch handler, which ignores its sender.
    onTouchLimit(nullptr);
    if (GameModel* model = GameModel::peekInstance())
        model->RequestGameRecord();
}

// Hides the limits, and swaps the two buttons so that the one leading back is visible.
// onTouchLimit does the reverse.
void GameRecordPanel::onTouchWay(engine::Ref*)
{
    if (SmartWidget button = getWidget("Railway_button"))
        button->setVisible(false);
    if (SmartWidget button = getWidget("Limit_button"))
        button->setVisible(true);
    if (SmartWidget limits = getWidget("limit_bg"))
        limits->setVisible(false);
}

void GameRecordPanel::onTouchLimit(engine::Ref*)
{
    if (SmartWidget button = getWidget("Limit_button"))
        button->setVisible(false);
    if (SmartWidget button = getWidget("Railway_button"))
        button->setVisible(true);
    if (SmartWidget limits = getWidget("limit_bg"))
        limits->setVisible(true);
    // The limits are read again each time they are shown, so they follow the room's present mode.
    refreshLimit();
}

void GameRecordPanel::onTouchBG(engine::Ref*)
{
    // This can destroy the panel when the parent holds the last reference, so nothing may touch a
    // member after it.
    removeFromParent();
}

void GameRecordPanel::refreshLimit()
{
    GameModel* model = GameModel::peekInstance();
    // Without a model the limits of mode 0 are looked up. A mode with no configured rows leaves
    // the texts unchanged.
    const int mode = model ? model->_roomInfo.roomMode : 0;
    engine::log("GameRecordPanel::refreshLimit   %d", mode);
    const auto& byMode = ConfigManager::getInstance()->getBJLBetLimitCfg();
    auto rows = byMode.find(mode);
    if (rows == byMode.end())
        return;
    // Every type's limits, the banker's pair (4) too: the betting enforces them all.
    for (const BJLBetCfg& row : rows->second) {
        // The bet type is part of the widget's name: type 4 with 100 to 20000 writes "100-20k"
        // into "limit_4". Types without a widget are skipped.
        if (SmartWidget text = getWidget(fmtstr("limit_%d", row.BetType)))
            text->setString(getLimitString(row.BetMin) + "-" + getLimitString(row.BetMax));
    }
}

void GameRecordPanel::requestRecordOnGameStart()
{
    GameModel* model = GameModel::peekInstance();
    // The waiting state marks the new round. This only sends the request; drawing waits for the
    // gameRecord event.
    if (model && model->_gameState == GameModel::kStateWaiting)
        model->RequestGameRecord();
}

void GameRecordPanel::refreshWay()
{
    GameModel* model = GameModel::peekInstance();
    // Without a model the roads and counters keep what they last showed.
    if (!model)
        return;
    if (m_roads)
        m_roads->setInfo(model->_gameResult);
    refreshRecordValue();
}

void GameRecordPanel::refreshRecordValue()
{
    GameModel* model = GameModel::peekInstance();
    // An empty record stands in for a missing model, so a direct call then writes zeros.
    const Counts counts = count(model ? model->_gameResult : std::vector<tagBaccaratResultRecord>());
    const int values[] = { counts.rounds, counts.playerWins, counts.bankerWins, counts.ties,
        counts.playerPairs, counts.bankerPairs };
    for (size_t i = 0; i < 6; ++i) {
        if (SmartWidget text = getWidget(kCounters[i]))
            text->setString(std::to_string(values[i]));
    }
}
