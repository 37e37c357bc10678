// The table scene's match state and seating: the match labels and the waiting banner, the
// steps between, at the start and at the end of a hand, the rebuild from the snapshot, who
// sits where with the ring turned so that the local player sits at the bottom, the bet
// labels and chip stacks that follow the seats, the dealer button, bets, emotes, extra
// thinking time and the local player's turn.
#include "ClientCom/PlayMusic.h"
#include "Scenes/Game/controls/InteractiveLayer.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/overlays/BringChipsView.h"
#include "Scenes/Game/overlays/PlayerInteractivePanel.h"
#include "Scenes/Game/scene/GameScene.h"
#include "Scenes/Game/scene/ShowdownBoard.h"
#include "Scenes/Game/scene/TableLayout.h"
#include "Scenes/Game/seats/EmoteActionManager.h"
#include "Scenes/Game/seats/HandCards.h"
#include "Scenes/Game/seats/PlayerView.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "common/EventNames.h"
#include "common/RunningScene.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"

#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <random>

using engine::Vec2;

namespace {

// How far each chip of a stack lies above the one below, in points. stackChips and
// showPlayerBetAction both use it, so that chips flown in land where a restacking would put them.
constexpr int kStackStep = 3;

// The dealer-button spots lie half under the seat's chips plate (wide enough for a six-digit
// amount beside its coin), and the own seat's, once it holds its cards, under its avatar; the
// seat layer draws both over the button. It moves sideways off the nearer end of each, by the
// least that frees it. The spot in the button's parent's points.
Vec2 clearOfSeat(const PlayerView* view, const engine::Node* button, Vec2 spot)
{
    // Without a parent there is no space to convert into, so the spot comes back unchanged.
    const engine::Node* parent = button->getParent();
    if (!parent)
        return spot;
    // The box is already in the parent's points, the same as the spot. The halves below treat the
    // spot as the button's centre.
    const engine::Size size = button->getBoundingBox().size;
    const float halfWidth = size.width / 2;
    const float halfHeight = size.height / 2;
    // The avatar is tested against the spot as already moved off the plate, so both moves can add
    // up. A part the view lacks is passed over.
    for (const char* part : { "chips_bg", "avatar" }) {
        const engine::Node* node = view->getChildByName(part);
        if (!node)
            continue;
        const engine::Rect box = node->getBoundingBox();
        // The part's box is in the seat view's points; its lower left and upper right corners go
        // through world space into the button's parent. Two corners are enough as long as nothing
        // on the way is rotated.
        const Vec2 low = parent->convertToNodeSpace(view->convertToWorldSpace(box.origin));
        const Vec2 high
            = parent->convertToNodeSpace(view->convertToWorldSpace(Vec2(box.getMaxX(), box.getMaxY())));
        // Clear on either axis means no overlap. Edges that just touch count as clear, so a spot
        // this loop has just moved would pass the same test.
        if (spot.y - halfHeight >= high.y || spot.y + halfHeight <= low.y || spot.x - halfWidth >= high.x
            || spot.x + halfWidth <= low.x)
            continue;
        // The side is chosen by the part's middle, and y stays as it was. With a plate from x 100
        // to 180 and a button 30 wide, a spot at 130 goes to 85 and one at 150 to 195; a spot
        // exactly at the middle goes right.
        spot.x = spot.x < (low.x + high.x) / 2 ? low.x - halfWidth : high.x + halfWidth;
    }
    return spot;
}
constexpr int kExtraTimeBubble = PlayerView::kActionDelay;
constexpr int kTurnSound = 12;

// The sideways jitter of stacked chips: 0..5, any generator will do.
int chipJitter()
{
    // Static, so the series runs on from call to call. A generator made anew with this fixed seed
    // would give each chip the same offset.
    static std::minstd_rand generator(20240601u);
    return std::uniform_int_distribution<int>(0, 5)(generator);
}

// Reads the seat number the event carries by pointer. A missing event or missing data gives -1;
// the callers hand the result to seatView and leave if no view comes back.
int seatOf(engine::EventCustom* event)
{
    const auto* seat = event ? static_cast<const int*>(event->getUserData()) : nullptr;
    return seat ? *seat : -1;
}

const char* kindText(int kind)
{
    switch (kind) {
    case 1:
        return "GAME_MATCH_PRIVATE";
    case 2:
        return "GAME_MATCH_PUBLIC";
    case 3:
        return "GAME_MATCH_CLUB";
    default:
        return nullptr;
    }
}

const char* sizeText(int sizeClass)
{
    switch (sizeClass) {
    case 1:
        return "GAME_MATCH_S";
    case 2:
        return "GAME_MATCH_M";
    case 3:
        return "GAME_MATCH_L";
    default:
        return nullptr;
    }
}

// A null id becomes an empty string, so updateMatchInfo can join the two parts without checks:
// kind 3 with an unknown size class shows the club text alone.
std::string textOf(const char* textId)
{
    return textId ? TextTable::getInstance()->getTextByID(textId) : std::string();
}

GamePlayerManager* registry()
{
    return GameData::getInstance()->GetPlayerManager();
}

} // namespace

// --- labels and states ---------------------------------------------------------------------

void GameScene::updateMatchInfo()
{
    const MatchInfo& match = *GameData::getInstance()->GetMatchInfo();
    TextTable* texts = TextTable::getInstance();
    matchTypeLabel->setString(textOf(kindText(match.kind)) + textOf(sizeText(match.sizeClass)));
    matchNameLabel->setString(match.name);
    blindsLabel->setString(
        formatText(texts->getTextByID("GAME_BLIND_FORMAT"), match.smallBlind, match.bigBlind));
    // The other kinds clear the label instead of skipping it, since it may still hold the code of
    // an earlier state.
    if (match.kind == 1 || match.kind == 2)
        inviteCodeLabel->setString(formatText(texts->getTextByID("GAME_INV_CODE_FORMAT"), match.inviteCode));
    else
        inviteCodeLabel->setString("");
}

void GameScene::updateMatchState()
{
    switch (GameData::getInstance()->GetMatchStatus().status) {
    case 0:
        // The creator has the waiting room instead.
        if (!isMatchOwner()) {
            waitBanner->setTexture("wait_host_begin.png");
            waitBanner->setVisible(true);
        } else {
            waitBanner->setVisible(false);
        }
        break;
    case 1:
        waitBanner->setTexture("wait_player_join.png");
        waitBanner->setVisible(true);
        break;
    case 2:
        // The banner is left alone here. During the match it follows the hand: setInningWait sets
        // it and setInningStart hides it.
        hideGameWaitPage();
        break;
    default:
        waitBanner->setVisible(false);
        break;
    }
}

void GameScene::updateInningState()
{
    switch (GameData::getInstance()->GetInningStatus()) {
    case 0:
        setInningWait();
        break;
    case 1:
        setInningStart();
        break;
    case 2:
        setInningFinal();
        break;
    default:
        break;
    }
}

void GameScene::setInningWait()
{
    handCards->setVisible(false);
    handCards->setCardTypeVisible(false);
    seeTurnButton->setVisible(false);
    seeRiverButton->setVisible(false);
    // Outside a running match the banner keeps what updateMatchState gave it; without this test
    // the next-hand text would replace the wait for the host or for players.
    if (GameData::getInstance()->GetMatchStatus().status == 2) {
        waitBanner->setTexture("wait_next_hand.png");
        waitBanner->setVisible(true);
    }
    // Tests the field and does not call getShowdownBoard: a board that was never made has no show
    // to stop. It is stopped before the cards are hidden, as a show still running could bring them
    // back.
    if (showdownBoard)
        showdownBoard->stopShows();
    for (engine::Sprite* card : publicCards)
        card->setVisible(false);
    for (PlayerView* view : playerViews)
        view->onGameWait();
    hideWinView();
}

void GameScene::setInningStart()
{
    if (showdownBoard)
        showdownBoard->stopShows();
    for (engine::Sprite* card : publicCards) {
        card->setVisible(false);
        // White is the neutral tint, so a card that was coloured during the last hand starts again
        // in its own colours.
        card->setColor(engine::Color3B::WHITE);
    }
    for (PlayerView* view : playerViews)
        view->onGameBegin();
    waitBanner->setVisible(false);
    handCards->setCard1Gray(false);
    handCards->setCard2Gray(false);
    handCards->setVisible(false);
    handCards->setCardTypeVisible(false);
    // The dealer's seat is read from the model anew for this hand. If there is none, or its view
    // is not shown, the button is hidden.
    setBankerIndex(GameData::getInstance()->GetDelayIndex());
    hidePools();
}

// Ends the turn and takes away the own controls, but leaves the public and hand cards standing for
// the showdown; setInningWait clears them afterwards.
void GameScene::setInningFinal()
{
    countdownSeat = -1;
    hideActionBtn();
    hideAutoOperation();
    potTotalLabel->setVisible(false);
    for (PlayerView* view : playerViews)
        view->setGameEnd();
}

// The full clearing that setSnapshot starts from. It goes further than resetGame: it also empties
// the seats, removes the bet chips, hides the own hand and puts the bottom seat back to its
// standing place. It uses the views unchecked, so they must all have been made.
void GameScene::reset()
{
    for (engine::Node* node : std::initializer_list<engine::Node*> {
             potTotalLabel, waitBanner, handCards, typePrompt, authBanner, seeTurnButton, seeRiverButton })
        node->setVisible(false);
    handCards->setCardTypeVisible(false);
    // The chart's listener goes with it, or it would keep every touch of the table.
    typePromptListener->setEnabled(false);
    // Runs over all seat views and not just the seatCount in use, so nothing stays behind at a
    // seat beyond the count.
    for (int seat = 0; seat < kSeatViews; ++seat) {
        for (engine::Sprite* chip : betChips[seat])
            chip->removeFromParent();
        // The list holds plain pointers to sprites that may be gone once removed, so it is emptied
        // before anything walks it again, as onSelfStandUp does below.
        betChips[seat].clear();
        playerViews[seat]->setPlayerStandup();
        playerViews[seat]->setWaitSitdown();
    }
    for (engine::Sprite* card : publicCards) {
        card->setVisible(false);
        card->setColor(engine::Color3B::WHITE);
    }
    hidePools();
    interactiveLayer->resetGame();
    hideAutoOperation();
    // Runs whether or not the local player was seated. Besides the places it makes the seats
    // selectable again and sets selfSeat to -1.
    onSelfStandUp();
    timeWarningShown = false;
    countdownSeat = -1;
}

// The lighter reset: seated players, bet chips, the own hand and the bottom seat's places stay as
// they are.
void GameScene::resetGame()
{
    timeWarningShown = false;
    countdownSeat = -1;
    for (engine::Sprite* card : publicCards)
        card->setVisible(false);
    hidePools();
    for (PlayerView* view : playerViews)
        view->setWaitSitdown();
    seeTurnButton->setVisible(false);
    seeRiverButton->setVisible(false);
    interactiveLayer->resetGame();
}

// --- the snapshot ------------------------------------------------------------------------

void GameScene::setSnapshot()
{
    GameData* model = GameData::getInstance();
    // The order matters. The clearing comes first, and updateDeskPlayer must run before the bets
    // are laid out, because it may turn the ring and so change the local index by which labels and
    // chip spots are found.
    reset();
    updateMatchInfo();
    updateMatchState();
    updateInningState();
    updateDeskPlayer();
    for (int seat = 0; seat < kSeatViews; ++seat)
        playerViews[seat]->updateStatus(seat);

    if (isInningRunning()) {
        const std::vector<int> board = model->GetPublicCard();
        // Bounded by both the board and the card sprites. With three cards out, sprites 0 to 2 are
        // shown and the other two stay hidden from reset.
        for (size_t i = 0; i < board.size() && i < static_cast<size_t>(kPublicCards); ++i) {
            publicCards[i]->setTexture(getPokerImageName(board[i]));
            publicCards[i]->setVisible(true);
        }
        selfSeat = model->GetUserPost();
        if (selfSeat != -1) {
            // Called directly, since no deal is played here: the bottom seat goes straight to its
            // holding place.
            onSelfGetCard();
            const std::vector<int> own = model->GetSelfCard();
            // Relies on the model having two own cards whenever the player has a seat in a running
            // hand.
            handCards->setHandPoker(own[0], own[1]);
        }
        showPools(model->GetPoolChips());
        for (int seat = 0; seat < kSeatViews; ++seat) {
            if (seat < seatCount) {
                const PlayerBaseInfo& member = registry()->getPlayerBaseInfoByIndex(seat);
                if (member.playerId != 0 && member.memberType != kMemberWatcher) {
                    const PlayerGameInfo& game = registry()->getPlayerGameInfoByIndex(seat);
                    playerViews[seat]->updatePlayerStatus(game);
                    // The own cards are already in handCards, so only the other seats show cards
                    // at the seat view.
                    if (!isSeatIdxOfSelf(seat))
                        playerViews[seat]->showHandCardByStatus(game.status);
                }
            }
            const std::vector<engine::Sprite*> chips
                = createMoveChips(registry()->getPlayerGameInfoByIndex(seat).roundBet);
            // The chips are only made and listed here, not placed. updatePlayerBetChipsUI stacks
            // them after the loop, once each seat's list is filled.
            betChips[seat].insert(betChips[seat].end(), chips.begin(), chips.end());
        }
        updatePlayerBetChipsUI();
        const int toAct = model->GetWaitOpSeat();
        if (toAct != -1) {
            // The end time is set after this call, so the model's remaining seconds decide. With 7
            // left the turn ends 7000 ms from now; the cast to long long comes before the
            // multiplication, which is therefore not done in int.
            startCountDown(toAct);
            // The ring shows the part of the turn already used.
            countdownEnd = MillisecondTime() + static_cast<long long>(model->GetWaitOpTime()) * 1000;
            if (isSeatIdxOfSelf(toAct)) {
                waitSelfOperation();
                hideAutoOperation();
            } else {
                model->CheckShowAutoOperation();
            }
        }
    }
    // Outside the test for a running hand, so the loading view also closes between hands.
    ui::hideLoading();
}

// --- seats ---------------------------------------------------------------------------------

void GameScene::updateDeskPlayer()
{
    for (int seat = 0; seat < seatCount; ++seat) {
        const PlayerBaseInfo& member = registry()->getPlayerBaseInfoByIndex(seat);
        // An id of 0 marks an empty seat, and a watcher does not count as seated either; both
        // leave the seat open.
        if (member.playerId != 0 && member.memberType != kMemberWatcher) {
            playerViews[seat]->setPlayerSitdown(member.playerId);
            if (isSelf(member.playerId))
                onSelfSitdown(seat, false);
        } else {
            playerViews[seat]->setPlayerStandup();
        }
    }
}

void GameScene::onPlayerSit(engine::EventCustom* event)
{
    const int seat = seatOf(event);
    PlayerView* view = seatView(seat);
    if (!view)
        return;
    // The registry must already know the new player when the event arrives, since the event itself
    // carries just the seat.
    const int playerId = registry()->getSeatPlayerId(seat);
    view->setPlayerSitdown(playerId);
    if (playerId != 0 && isSelf(playerId))
        onSelfSitdown(seat, true);
}

void GameScene::onPlayerStandUp(engine::EventCustom* event)
{
    const int seat = seatOf(event);
    PlayerView* view = seatView(seat);
    if (!view)
        return;
    // The model raises the event before the registry forgets who sat there.
    const int playerId = registry()->getSeatPlayerId(seat);
    view->setPlayerStandup();
    if (playerId != 0 && isSelf(playerId))
        onSelfStandUp();
}

void GameScene::onSelfSitdown(int seat, bool /*animate*/)
{
    // There can be more views than seats in play, so having a view is not enough. The second test
    // also keeps the modulo below from running with a seatCount of 0.
    if (!seatView(seat) || seat >= seatCount)
        return;
    selfSeat = seat;
    engine::EventDispatcher* events = getEventDispatcher();
    events->dispatchCustomEvent(events::kPlayermoveBegan, nullptr);
    // Turns the ring so that the own seat gets local index 0, the bottom. With six seats and the
    // own seat 4, seats 4, 5, 0, 1, 2, 3 get the indexes 0 to 5.
    for (int i = 0; i < seatCount; ++i)
        playerViews[(seat + i) % seatCount]->setLocalIdx(i, false, ArcMoveBy::Clockwise);
    // Every seat view jumps to its place, so the movement is over at once, whether the seat
    // was at the bottom already or not, and the dealer button, bet labels and chips come back
    // now (waiting for an arc move's end here would keep them hidden).
    events->dispatchCustomEvent(events::kPlayermoveEnded, nullptr);
    for (PlayerView* view : playerViews)
        view->setSitdownEnabled(false);
    interactiveLayer->setPlayerSitdown(true);
}

void GameScene::onSelfStandUp()
{
    // Entry 0 of the place tables belongs to the bottom of the screen, whoever sits there. It goes
    // back to the standing layout first, because the lines below place the view and its chips by
    // it.
    betChipPositions[0] = STANDING_BET_POS;
    if (betLabels[0])
        betLabels[0]->setPosition(STANDING_BET_POS + BET_LABEL_OFFSET);
    seatPositions[0] = STANDING_SEAT_POS;
    const int ownSeat = GameData::getInstance()->GetUserPost();
    PlayerView* own = seatView(ownSeat);
    // The view is moved only if the model still names an own seat and that seat is at the bottom.
    // If the player had no seat, just the tables and the label change.
    if (own && own->getLocalIdx() == 0) {
        own->setPosition(seatPositions[0]);
        stackChips(ownSeat, betChipPositions[0]);
    }
    for (int seat = 0; seat < seatCount; ++seat)
        playerViews[seat]->setSitdownEnabled(true);
    handCards->setVisible(false);
    handCards->setCardTypeVisible(false);
    interactiveLayer->setPlayerSitdown(false);
    bringChipsView->hide();
    // The scene's own seat goes with the seat: a stale one would be taken for the player's.
    selfSeat = -1;
}

// The counterpart of onSelfStandUp: puts the bottom place into its holding layout. The dealer's
// callback, setSnapshot and updatePlayerBetChipsUI all come here, so it must bear being called
// repeatedly; it sets fixed places and adds nothing up.
void GameScene::onSelfGetCard()
{
    betChipPositions[0] = HOLDING_BET_POS;
    if (betLabels[0])
        betLabels[0]->setPosition(HOLDING_BET_POS + BET_LABEL_OFFSET);
    seatPositions[0] = HOLDING_SEAT_POS;
    if (PlayerView* own = seatView(GameData::getInstance()->GetUserPost())) {
        // Stopped before the view is placed, or a move still running could carry it away again on
        // a later frame.
        own->stopAllActions();
        own->setPosition(HOLDING_SEAT_POS);
    }
    // Its avatar and plate moved with it: the button stays clear of them.
    if (dealerButton && dealerButton->isVisible())
        setBankerIndex(GameData::getInstance()->GetDelayIndex());
}

// Hides what hangs on the seats' places while the ring turns; updatePlayerBetChipsUI brings it
// back. Labels are kept by local index and chips by seat, but as the loop covers the whole range,
// one counter serves both.
void GameScene::onPlayerMove(engine::EventCustom*)
{
    setBankerIndex(-1);
    for (int seat = 0; seat < seatCount; ++seat) {
        if (betLabels[seat])
            betLabels[seat]->setVisible(false);
        for (engine::Sprite* chip : betChips[seat])
            chip->setVisible(false);
    }
}

void GameScene::stackChips(int seat, const Vec2& spot)
{
    int n = 0;
    for (engine::Sprite* chip : betChips[seat]) {
        chip->setVisible(true);
        // The jitter of 0 to 5 less 3 shifts a chip by -3 to 2 points sideways. At a spot of (100,
        // 200) the third chip lies at y 206, with x between 97 and 102.
        chip->setPosition(
            Vec2(spot.x + static_cast<float>(chipJitter() - 3), spot.y + static_cast<float>(kStackStep * n)));
        ++n;
    }
}

void GameScene::updatePlayerBetChipsUI()
{
    setBankerIndex(GameData::getInstance()->GetDelayIndex());
    for (int seat = 0; seat < seatCount; ++seat) {
        const int localIdx = playerViews[seat]->getLocalIdx();
        // Tested before the index is used: the label and spot tables are read by local index,
        // which serves only while the seat has a shown place.
        if (!isShownLocalIdx(localIdx))
            continue;
        const int bet = registry()->getPlayerGameInfoByIndex(seat).roundBet;
        // The bet is looked up by seat and the label by local index. With six seats and the own
        // seat 4, the bet of seat 5 goes to label 1.
        if (engine::Label* label = betLabels[localIdx]) {
            label->setVisible(bet > 0);
            label->setString(fmtstr("%d", bet));
        }
        stackChips(seat, betChipPositions[localIdx]);
    }
    // While the own cards are on show the bottom seat is held to its holding layout. onSelfGetCard
    // does not call back into this method, so there is no loop.
    if (handCards->isVisible())
        onSelfGetCard();
}

// The button is hidden for -1, for a seat without a view and for a view without a shown place.
// onPlayerMove passes -1 for just that purpose.
void GameScene::setBankerIndex(int seat)
{
    PlayerView* view = seatView(seat);
    if (seat == -1 || !view || !isShownLocalIdx(view->getLocalIdx())) {
        dealerButton->setVisible(false);
        return;
    }
    // The final spot depends on where the seat's plate and avatar are now, so this has to be
    // called again after a seat view has moved, as onSelfGetCard does.
    dealerButton->setPosition(clearOfSeat(view, dealerButton, dealerPositions[view->getLocalIdx()]));
    dealerButton->setVisible(true);
}

void GameScene::onSelectSit(int seat)
{
    // Only the request goes out and no view changes here; the seat is filled when onPlayerSit
    // hears of it.
    GameData::getInstance()->RequesetSitdown(seat);
}

void GameScene::onClickedPlayer(int seat)
{
    showPlayerInteractivePanel();
    if (interactivePanel)
        interactivePanel->setPlayer(registry()->getPlayerBaseInfoByIndex(seat), seat);
}

// --- the model's calls ---------------------------------------------------------------------

void GameScene::updatePlayerChips(int seat, int chips)
{
    if (PlayerView* view = seatView(seat))
        view->setChipsValue(chips);
}

void GameScene::updatePlayerState(int seat)
{
    PlayerView* view = seatView(seat);
    if (!view)
        return;
    view->updateStatus(seat);
    const PlayerBaseInfo& member = registry()->getPlayerBaseInfoByIndex(seat);
    // The own seat is taken but still waits for its chips, so the view for bringing them opens by
    // itself.
    if (member.playerId != 0 && isSelf(member.playerId) && member.memberType == kMemberWaitBring)
        showBringChipsView();
}

void GameScene::showPlayerBetAction(int seat, int amount, int roundBet)
{
    PlayerView* view = seatView(seat);
    // An amount below 1 moves no chips and leaves the label as it is.
    if (amount < 1 || !view)
        return;
    const int localIdx = view->getLocalIdx();
    if (!isShownLocalIdx(localIdx))
        return;
    if (engine::Label* label = betLabels[localIdx]) {
        label->setVisible(true);
        // The label shows the whole bet of the round, while only the newly added amount flies in
        // as chips.
        label->setString(fmtstr("%d", roundBet));
    }
    const Vec2 start = seatPositions[localIdx];
    // Aims at the top of the chips already there: with four lying, 12 points above the spot. It
    // has to be worked out before the new chips join the list, or they would raise their own
    // target.
    const Vec2 target = betChipPositions[localIdx]
        + Vec2(0, static_cast<float>(kStackStep) * static_cast<float>(betChips[seat].size()));
    const std::vector<engine::Sprite*> chips = createMoveChips(amount);
    // Listed before they fly, so that hiding, restacking and clearing the seat's chips take in
    // those still on their way.
    betChips[seat].insert(betChips[seat].end(), chips.begin(), chips.end());
    showMoveChips(chips, start, target, false);
}

void GameScene::performanceEmote(int fromSeat, int toSeat, int emoteId, int kind)
{
    PlayerView* to = seatView(toSeat);
    if (!to)
        return;
    // Kind 0 concerns the receiving seat alone, so the sender need not have a view. The other
    // kinds run between two seat views and are dropped if the sender has none.
    if (kind == 0) {
        to->showEmote(emoteId);
        return;
    }
    if (PlayerView* from = seatView(fromSeat))
        EmoteActionManager::getInstance()->runMagicEmote(from, to, this, emoteId);
}

void GameScene::addThinkTime(int seat, int milliseconds)
{
    // Moves the end of the turn, then makes what is left the new full length. With 4000 ms left
    // and 15000 added, the duration becomes 19000. This happens for any seat; the bubble is for
    // the others only.
    countdownEnd += milliseconds;
    // The ring starts again from full.
    countdownDuration = countdownEnd - MillisecondTime();
    if (!isSeatIdxOfSelf(seat)) {
        if (PlayerView* view = seatView(seat))
            view->showPlayerStatus(kExtraTimeBubble);
    }
}

void GameScene::waitSelfOperation()
{
    interactiveLayer->showActionBtn();
    PlayMusic::getInstance()->PlayActionInGame(kTurnSound);
}

// The own discard greys the two hand cards and leaves them in view; setInningStart takes the grey
// off for the next hand.
void GameScene::onPlayerDiscard(int seat)
{
    if (isSeatIdxOfSelf(seat)) {
        handCards->setCard1Gray(true);
        handCards->setCard2Gray(true);
    } else if (PlayerView* view = seatView(seat)) {
        view->showPlayerDiscard();
    }
}

// Switches the scene without telling the model anything, so onBtnEnd and onBtnQuit send their
// requests before calling it.
void GameScene::backToHome()
{
    ui::switchScene(SCENE_HOME);
}
