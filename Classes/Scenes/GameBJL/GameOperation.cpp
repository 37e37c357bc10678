/*
 * Turns taps on chips and bet areas into a pending bet, sends it through the model and shows how
 * the round answers. Touch callbacks wired in start() lead to addBet(), which checks the limits,
 * throws a chip and raises the area's amount; the OK button sends the amounts, and the reply
 * arrives as the hub's betResult signal. Pending state lives in two maps that change together: the
 * chips lying on the table and the amount per area. Round states from the model decide when both
 * are cleared and when the betting buttons show. Table and model are looked up afresh on use, as
 * either may be absent.
 */
#include "Scenes/GameBJL/GameOperation.h"

#include "ClientCom/AudioManager.h"
#include "Scenes/GameBJL/Chip.h"
#include "Scenes/GameBJL/GameLayer.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/GameBJL/GameModelEvent.h"
#include "base/GameFunctions.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/base/Diagnostics.h"

#include <new>

namespace {

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

void tip(const std::string& shown)
{
    if (GameLayer* table = GameLayer::peekInstance())
        table->softText(shown);
}

} // namespace

// Returns an autoreleased object, or null when the allocation fails; a caller that keeps it must
// retain it.
GameOperation* GameOperation::create()
{
    GameOperation* operation = new (std::nothrow) GameOperation();
    if (operation)
        operation->autorelease();
    return operation;
}

// The hub outlives this object and its slots capture this, so they are disconnected here too, in
// case end() was not called. clearChips() gives back the references still held on the chips.
GameOperation::~GameOperation()
{
    GameModelEvent* hub = GameModelEvent::getInstance();
    hub->gameState.disconnect(this);
    hub->gameEnter.disconnect(this);
    hub->betResult.disconnect(this);
    hub->betInfo.disconnect(this);
    clearChips();
}

// Chip indexes count from 0 but the config keys from 1: index 0 reads chip_value_1. A missing key
// is asked for with 0 as its fallback.
int GameOperation::chipValue(int chipIndex)
{
    return BJLConfig::getInstance()->getInt(fmtstr("chip_value_%d", chipIndex + 1), 0);
}

void GameOperation::start()
{
    Controller::start();
    initPageView();
    initTouchEvent();
    // The table is reset before the hub's slots are connected, so the first signal finds no chips,
    // amounts or buttons left from earlier.
    clear();
    GameModelEvent* hub = GameModelEvent::getInstance();
    hub->gameState.connect(
        this, [this] { onGameState(); }, 0, ED_RECV_DELIVER);
    hub->gameEnter.connect(
        this, [this] { onGameEnter(); }, 0, ED_RECV_DELIVER);
    hub->betResult.connect(
        this, [this] { onBetResult(); }, 0, ED_RECV_DELIVER);
    hub->betInfo.connect(
        this, [this] { onBetInfo(); }, 0, ED_RECV_DELIVER);
}

void GameOperation::end()
{
    Controller::end();
    clear();
    GameModelEvent* hub = GameModelEvent::getInstance();
    hub->gameState.disconnect(this);
    hub->gameEnter.disconnect(this);
    hub->betResult.disconnect(this);
    hub->betInfo.disconnect(this);
}

void GameOperation::initPageView()
{
    GameLayer* table = GameLayer::peekInstance();
    if (!table)
        return;
    table->initPageView([this](engine::Ref*, engine::ui::PageView::EventType) { onPageViewEvent(); });
    const int count = BJLConfig::getInstance()->getInt("chip_page_total_chip_count", 0);
    for (int i = 0; i < count; ++i)
        table->setPageChipCallback(i, [this, i](engine::Ref*) { onTouchChip(i); });
    table->setPageViewLeftCallback([this](engine::Ref*) { onTouchPageArrLeft(); });
    table->setPageViewRightCallback([this](engine::Ref*) { onTouchPageArrRight(); });
}

void GameOperation::initTouchEvent()
{
    GameLayer* table = GameLayer::peekInstance();
    if (!table)
        return;
    // Both bounds are exclusive markers, not areas; every loop over the bet areas here runs the
    // same way.
    for (int type = BACCARAT_BET_TYPE_MIN + 1; type < BACCARAT_BET_TYPE_MAX; ++type)
        table->setBetButtonCallback(type, [this, type](engine::Ref*) { onTouchBetButton(type); });
    table->setBetOKCallback([this](engine::Ref*) { onTouchBetOK(); });
    table->setBetCancelCallback([this](engine::Ref*) { onTouchBetCancel(); });
    table->setBetResetCallback([this](engine::Ref*) { onTouchBetReset(); });
}

void GameOperation::onTouchChip(int index)
{
    _chipIndex = index;
    chooseChip(index);
}

void GameOperation::chooseChip(int index)
{
    GameLayer* table = GameLayer::peekInstance();
    if (!table)
        return;
    const int count = BJLConfig::getInstance()->getInt("chip_page_total_chip_count", 0);
    for (int i = 0; i < count; ++i)
        table->setPageChipChecked(i, false);
    // An index outside the range, such as the -1 from clearAllChipData(), leaves every chip
    // unchecked.
    if (index >= 0 && index < count)
        table->setPageChipChecked(index, true);
}

void GameOperation::onTouchBetButton(int type)
{
    addBet(type, _chipIndex, true);
}

// Everything that adds a chip or shows the buttons asks this. It is false without a model, and
// turns false as soon as a bet is accepted, though the round is still in its betting state.
bool GameOperation::isBettingOpen() const
{
    GameModel* model = GameModel::peekInstance();
    return model && model->_gameState == GameModel::kStateBetting && !hasPlacedBet();
}

bool GameOperation::hasPlacedBet() const
{
    GameModel* model = GameModel::peekInstance();
    return _betAccepted || (model && !model->_selfBet.empty());
}

// Adds one chip to an area if the state, the type, the chosen chip and the limits allow it, in
// that order; a refused chip changes neither the chips nor the amount. Taps and the reset button
// both come through here, so both meet the same checks.
void GameOperation::addBet(int type, int chipIndex, bool animate)
{
    // The bet areas answer touches in every state: outside betting a chip would lie on the
    // table that no bet stands for.
    if (!isBettingOpen())
        return;
    if (!isBetType(type)) {
        ENGINE_ASSERT(false, "type > BACCARAT_BET_TYPE_MIN && type < BACCARAT_BET_TYPE_MAX");
        // Where the assertion is compiled out, this return still keeps a bad type from creating
        // entries in the maps below.
        return;
    }
    if (chipIndex < 0) {
        tip(text("BJL_NEED_CHOOSE_CHIP"));
        return;
    }
    const BetLimit limit = _chipLimit[static_cast<BACCARAT_BET_TYPE>(type)];
    // The limits apply to the area's running total, not to the single chip. With limits 100 to
    // 500, a chip of 50 on an empty area is refused, but after a chip of 100 it makes 150 and is
    // taken; a total of exactly 500 still passes. The sum is 64-bit so that it cannot overflow
    // before it is compared.
    const long long total = static_cast<long long>(getBetButtonValue(type)) + chipValue(chipIndex);
    if (total < limit.min) {
        tip(formatText(text("BJL_OUT_LIMIT_MIN"), limit.min));
        return;
    }
    if (total <= limit.max) {
        throwChip(type, chipIndex, animate);
        setBetButtonValue(type, static_cast<int>(total));
        return;
    }
    tip(formatText(text("BJL_OUT_LIMIT_MAX"), limit.max));
}

engine::Vec2 GameOperation::randomPoint(const engine::Rect& rect)
{
    return engine::Vec2(rect.origin.x + randomFloat(0, rect.size.width, 0.0001f),
        rect.origin.y + randomFloat(0, rect.size.height, 0.0001f));
}

void GameOperation::throwChip(int type, int chipIndex, bool animate)
{
    GameLayer* table = GameLayer::peekInstance();
    if (!table)
        return;
    // A chip on the visible page flies from its own button, one on another page from that side's
    // edge area. With 4 chips per page and page 1 showing, indexes 4 to 7 are visible, 3 starts at
    // the left and 8 at the right. Off-page chips occur when a recorded bet is replayed.
    const int page = table->getCurPageIdx();
    const int perPage = BJLConfig::getInstance()->getInt("chip_page_per_chip_count", 0);
    SmartWidget source;
    if (chipIndex < perPage * page)
        source = table->getWidget("source_action_left_area");
    else if (chipIndex > (page + 1) * perPage - 1)
        source = table->getWidget("source_action_right_area");
    else
        source = table->getPageChip(chipIndex);
    engine::Vec2 from;
    if (source) {
        const engine::Size size = source->getContentSize();
        const engine::Vec2 anchor = source->getAnchorPoint();
        from = source->convertToWorldSpace(engine::Vec2(size.width * anchor.x, size.height * anchor.y));
    }
    const engine::Vec2 to = randomPoint(table->getBetButtonRect(type));
    Chip* chip = Chip::create(chipIndex);
    if (!chip)
        return;
    chip->throwAction(from, to, nullptr, animate);
    // This reference belongs to _chips and is released in clearChips(); whoever removes a chip
    // from the map another way must release it too.
    chip->retain();
    _chips[static_cast<BACCARAT_BET_TYPE>(type)].push_back(chip);
    AudioManager::getInstance()->playSound("move_chip");
}

// The amount is stored even when no table is there to show it, because onTouchBetOK() sends the
// stored amounts, not the displayed ones.
void GameOperation::setBetButtonValue(int type, int value)
{
    _betButtonValue[static_cast<BACCARAT_BET_TYPE>(type)] = value;
    if (GameLayer* table = GameLayer::peekInstance())
        table->setSelfBetInfo(type, value);
}

int GameOperation::getBetButtonValue(int type) const
{
    auto it = _betButtonValue.find(static_cast<BACCARAT_BET_TYPE>(type));
    return it == _betButtonValue.end() ? 0 : it->second;
}

void GameOperation::clearBetButtonValue()
{
    for (int type = BACCARAT_BET_TYPE_MIN + 1; type < BACCARAT_BET_TYPE_MAX; ++type)
        setBetButtonValue(type, 0);
}

void GameOperation::onTouchBetOK()
{
    std::map<int, int> amounts;
    for (const auto& area : _betButtonValue) {
        // clearBetButtonValue() sets areas to 0 instead of erasing them, so the map is rarely
        // empty itself. Skipping zeros makes the empty check below mean that nothing is bet: 100
        // on area 1 and 0 elsewhere sends area 1 alone.
        if (area.second != 0)
            amounts[area.first] = area.second;
    }
    if (amounts.empty()) {
        tip(text("BJL_NO_BET"));
        return;
    }
    if (GameModel* model = GameModel::peekInstance())
        model->RequestBet(amounts);
    if (GameLayer* table = GameLayer::peekInstance())
        table->showWattingInfo(true);
}

void GameOperation::onTouchBetCancel()
{
    clearAllChipData();
}

void GameOperation::onTouchBetReset()
{
    if (_recordBet.empty())
        return;
    // Pending chips go first, so the record replaces them instead of adding to them. It is then
    // replayed chip by chip in the order thrown, which rebuilds the same running totals for the
    // limit checks; it passes no animation, as the chips were laid before.
    clearAllChipData();
    const std::map<BACCARAT_BET_TYPE, std::vector<int>> record = _recordBet;
    for (const auto& area : record) {
        for (int chipIndex : area.second)
            addBet(area.first, chipIndex, false);
    }
}

void GameOperation::onTouchPageArrLeft()
{
    if (GameLayer* table = GameLayer::peekInstance())
        table->pageToLast();
}

void GameOperation::onTouchPageArrRight()
{
    if (GameLayer* table = GameLayer::peekInstance())
        table->pageToNext();
}

void GameOperation::onPageViewEvent()
{
}

void GameOperation::onBetResult()
{
    GameModel* model = GameModel::peekInstance();
    GameLayer* table = GameLayer::peekInstance();
    if (!model || !table)
        return;
    // A refusal keeps the chips, amounts and buttons, so the player can confirm again or change
    // the bet while betting lasts.
    if (model->_retCode != 0) {
        table->softText(text("BJL_BET_FAIL"));
        table->showWattingInfo(false);
        return;
    }
    table->softText(text("BJL_BET_SUCCESS"));
    table->showWattingInfo(true);
    // From here isBettingOpen() is false, so further taps on the areas add nothing to a bet
    // already accepted. The waiting notice stays up until onGameState() hides it.
    _betAccepted = true;
    showOpertButtons(false);
    recordBet();
}

// Keeps the kinds, not the Chip objects, since those are destroyed when the next round clears the
// table. onTouchBetReset() passes the kinds back to addBet() as chip indexes.
void GameOperation::recordBet()
{
    _recordBet.clear();
    for (const auto& area : _chips) {
        std::vector<int>& kinds = _recordBet[area.first];
        for (Chip* chip : area.second)
            kinds.push_back(chip->getKind());
    }
}

void GameOperation::onGameState()
{
    GameModel* model = GameModel::peekInstance();
    if (!model)
        return;
    const int state = model->_gameState;
    // A new round starts: the accepted flag and all chips go, but _recordBet stays so that the
    // last bet can be repeated.
    if (state == GameModel::kStateWaiting) {
        _betAccepted = false;
        clearAllChipData();
        clearOtherBetInfo();
    }
    // Chips not confirmed, or refused, when the betting closes stand for no bet the server
    // holds: they go, lest the result seem to pay them. The others' totals stay.
    if (state == GameModel::kStateDealing && !hasPlacedBet())
        clearAllChipData();
    if (state == GameModel::kStateBetting || state == GameModel::kStateDealing) {
        if (GameLayer* table = GameLayer::peekInstance())
            table->showWattingInfo(false);
    }
    showOpertButtons(isBettingOpen());
}

void GameOperation::onGameEnter()
{
    loadChipLimit();
    GameModel* model = GameModel::peekInstance();
    GameLayer* table = GameLayer::peekInstance();
    if (!model || !table)
        return;
    // Own bets found on entering go straight to the display and not into _betButtonValue, so they
    // never become part of an amount to send. hasPlacedBet() sees them in the model and keeps
    // betting closed.
    for (const auto& bet : model->_selfBet)
        table->setSelfBetInfo(bet.first, bet.second);
}

// The limits depend on the room's mode, so they are loaded when the enter reply has filled
// _roomInfo. Types that are not bet areas are dropped.
void GameOperation::loadChipLimit()
{
    GameModel* model = GameModel::peekInstance();
    if (!model)
        return;
    for (const auto& limit : loadBetLimits(model->_roomInfo.roomMode)) {
        if (isBetType(limit.first))
            _chipLimit[static_cast<BACCARAT_BET_TYPE>(limit.first)] = limit.second;
    }
}

void GameOperation::onBetInfo()
{
    GameModel* model = GameModel::peekInstance();
    GameLayer* table = GameLayer::peekInstance();
    if (!model || !table)
        return;
    // Areas missing from _betInfo keep the totals they already show; only clearOtherBetInfo() sets
    // them back to 0.
    for (const auto& area : model->_betInfo) {
        table->setPlayerBetInfo(area.first, area.second.allNumber, area.second.allChip);
        table->setCreatorBetInfo(area.first, area.second.anchorNumber);
    }
}

void GameOperation::showOpertButtons(bool show)
{
    GameLayer* table = GameLayer::peekInstance();
    if (!table)
        return;
    table->showPageView(show);
    table->showBetOK(show);
    table->showBetCancel(show);
    table->showBetReset(show);
}

void GameOperation::clearChips()
{
    for (auto& area : _chips) {
        for (Chip* chip : area.second) {
            // destroy() has to come before release(), which may free the chip.
            chip->destroy();
            chip->release();
        }
    }
    _chips.clear();
}

// Drops the pending bet: marks, chips and amounts together, so that no amount is left without its
// chips. _recordBet is untouched, which onTouchBetReset() relies on.
void GameOperation::clearAllChipData()
{
    chooseChip(-1);
    clearChips();
    clearBetButtonValue();
}

void GameOperation::clearOtherBetInfo()
{
    GameLayer* table = GameLayer::peekInstance();
    if (!table)
        return;
    for (int type = BACCARAT_BET_TYPE_MIN + 1; type < BACCARAT_BET_TYPE_MAX; ++type) {
        table->setPlayerBetInfo(type, 0, 0);
        table->setCreatorBetInfo(type, 0);
    }
}

// The full reset for start() and end(). Unlike the reset between rounds it also forgets the
// recorded bet, so a bet cannot be repeated across a restart; the loaded limits stay until the
// next enter overwrites them.
void GameOperation::clear()
{
    _betAccepted = false;
    _recordBet.clear();
    clearOtherBetInfo();
    clearAllChipData();
    showOpertButtons(false);
}
