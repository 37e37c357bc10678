// The table scene's frame: the permanent widgets in their order, places and depths, the
// named events, entering and leaving the stage, the per-frame end-of-match clock and turn
// countdown, going to the background, the back key and the voice channel.
#include "Scenes/Game/scene/GameScene.h"
#include "base/PageKit.h"

#include "ClientCom/PlayMusic.h"
#include "Scenes/Game/controls/InteractiveLayer.h"
#include "Scenes/Game/model/CH_TexasAlgorithm.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/overlays/BringChipsView.h"
#include "Scenes/Game/overlays/ChatView.h"
#include "Scenes/Game/overlays/GameWaitPage.h"
#include "Scenes/Game/overlays/GiftInfoView.h"
#include "Scenes/Game/overlays/GiftListView.h"
#include "Scenes/Game/overlays/PlayerHeadView.h"
#include "Scenes/Game/overlays/StatisticsView.h"
#include "Scenes/Game/overlays/TimeWarningView.h"
#include "Scenes/Game/scene/TableLayout.h"
#include "Scenes/Game/seats/HandCards.h"
#include "Scenes/Game/seats/PlayerView.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/KeyboardDispatcher.h"
#include "base/LabelPresets.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/MatchAudioPlayer.h"
#include "common/RunningScene.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "common/VoiceChannelLinks.h"
#include "network/ConnectManager.h"
#include "network/NetConnect.h"

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Scheduler.h"
#include "engine/base/TaskPool.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <climits>
#include <iterator>

using engine::Vec2;

namespace {

// One key for both ends: onEnter schedules loopCheck under it and onExit unschedules by it, so the
// two must keep using the same string.
constexpr const char* kLoopCheckKey = "GameScene::loopCheck";
// Depths among the scene's direct children, a larger one lying in front. The seat views and the
// see-card buttons hang under nodes of their own, so they are ordered inside those parents and not
// against these numbers.
constexpr int kPublicCardDepth = 256;
constexpr int kSeatLayerDepth = 1;
// NOTE: above the seats and the chips stacked at the bet spots: at depth 0 the left column's
// amounts lay under the avatars and every amount's end under its chips.
constexpr int kBetLabelDepth = 2;
constexpr int kBarDepth = 255;
constexpr int kHeadDepth = 256;
constexpr int kGiftBannerDepth = 255;
constexpr int kChatDepth = 255;
constexpr int kDialogDepth = 256;
constexpr int kTypePromptDepth = 257;
constexpr float kPublicCardScale = 0.62f;
// With kFlipFrames pictures this gives the length of the card turn: 6 x 0.15 = 0.9 seconds for one
// loop.
constexpr float kFlipFrameSeconds = 0.15f;
constexpr int kFlipFrames = 6;
// A near-white tint of the design's navy: the navy itself is lost on the dark felt, and a
// paler blue lost its contrast under the dealt cards flying past, translucent, at the start
// of a hand.
const engine::Color4B kPotTotalColour(232, 244, 252, 255);
constexpr float kPotTotalSize = 24;

// A picture of the table, or an empty sprite when the picture is missing (the texture
// cache has said so), so that the table is whole whatever the resources.
engine::Sprite* tableSprite(const std::string& picture)
{
    engine::Sprite* sprite = engine::Sprite::create(picture);
    return sprite ? sprite : engine::Sprite::create();
}

// Passes null through untouched, so initUI can name a widget in the same expression that creates
// it and test the result afterwards. The template keeps the concrete type, which the members need.
template <class T> T* named(T* node, const std::string& name)
{
    if (node)
        node->setName(name);
    return node;
}

} // namespace

// startCountDown fixes the end of a turn with this clock and loopCheck measures against it, so
// both have to go on using it. Being wall time, it also carries any change of the device's clock
// into a running countdown.
long long GameScene::MillisecondTime()
{
    return static_cast<long long>(engine::Clock::getInstance()->wallMilliseconds());
}

GameScene::~GameScene()
{
    // A scene made and never shown must not stay registered once it is gone.
    GameData* model = GameData::peekInstance();
    // The comparison matters when another table scene has registered in the meantime: destroying
    // this one must not take the newer registration away. peekInstance is used because the model
    // may already be gone.
    if (model && model->getGameScene() == this)
        model->UnRegGameScene();
}

// The order is fixed by what the steps read: the layout comes first because initUI places the bet
// labels from it, and initEvent follows initUI because it uses the seat views, the chart and the
// buttons without testing them. A failure in initUI returns before any listener is added or the
// scene is registered.
bool GameScene::init()
{
    if (!engine::Scene::init())
        return false;
    // The hand evaluator's tables take tens of milliseconds to build: a worker builds them
    // while the table opens, so that the first flop does not hold up a frame.
    engine::TaskPool::getInstance()->enqueue(prepareHandEvaluator, nullptr);
    GameData* model = GameData::getInstance();
    const int matchSeats = model->GetMatchInfo()->seatCount;
    // Nine seats take the nine-seat tables, any other count the six-seat ones.
    const SeatLayout* layout = getSeatLayout(matchSeats == 9 ? 9 : 6);
    if (matchSeats != layout->seatCount)
        engine::log("GameScene: a match of %d seats is drawn with %d", matchSeats, layout->seatCount);
    // Taken from the layout and not from the match, because it bounds every index into the three
    // position lists. A match of 8 seats gets the six-seat layout, so seatCount is 6 and local
    // positions 6 and 7 count as not shown.
    seatCount = layout->seatCount;
    seatPositions.assign(layout->seats, layout->seats + layout->seatCount);
    betChipPositions.assign(layout->bets, layout->bets + layout->seatCount);
    dealerPositions.assign(layout->dealers, layout->dealers + layout->seatCount);
    if (!initUI()) {
        engine::log("GameScene: the table could not be built");
        return false;
    }
    initEvent();
    reset();
    model->RegGameScene(this);
    resetGame();
    scheduleUpdate();
    return true;
}

// Takes any of the nine views, also those beyond the match's seat count, and answers null for an
// index outside 0 to 8, so callers can pass -1 and test the result.
PlayerView* GameScene::seatView(int seat) const
{
    return seat >= 0 && seat < kSeatViews ? playerViews[seat] : nullptr;
}

// --- the widgets ---------------------------------------------------------------------------

bool GameScene::initUI()
{
    // Held in a member, unlike the felt, because the voice set-up hides it and onExit shows it
    // again.
    backdropSprite = named(tableSprite("bg_game.png"), "backdrop");
    backdropSprite->setPosition(Vec2(360, 640));
    addChild(backdropSprite);

    engine::Sprite* felt = named(tableSprite("game_table_bg.png"), "table_felt");
    felt->setAnchorPoint(Vec2(0, 0));
    felt->setPosition(Vec2(0, 0));
    addChild(felt);

    // Stands at the origin, so the buttons put under it can be placed in the same coordinates as
    // the scene's own children.
    tableTopNode = named(engine::Node::create(), "table_top");
    tableTopNode->setPosition(Vec2(0, 0));
    addChild(tableTopNode);

    potTotalLabel = named(
        createLabel("", kPotTotalColour, kSystemFont, kPotTotalSize, Vec2(0.5f, 0.5f), Vec2(360, 708)),
        "pot_total");
    if (!potTotalLabel)
        return false;
    addChild(potTotalLabel);

    waitBanner = named(tableSprite("wait_next_hand.png"), "wait_banner");
    waitBanner->setPosition(Vec2(360, 713));
    addChild(waitBanner);

    engine::Sprite* infoBackground = named(tableSprite("game_bg3.png"), "info_bg");
    infoBackground->setPosition(Vec2(103, 1063));
    addChild(infoBackground);

    matchTypeLabel
        = named(createLabelNavy22("私有局（小局）", Vec2(360, 632), Vec2(0.5f, 0.5f)), "match_type");
    matchNameLabel = named(createLabelNavy22("**的房间1", Vec2(360, 605), Vec2(0.5f, 0.5f)), "match_name");
    blindsLabel = named(createLabelStone22("盲注2/4", Vec2(32, 1075), Vec2(0, 0.5f)), "blinds");
    inviteCodeLabel = named(createLabelStone22("房间号11", Vec2(32, 1050), Vec2(0, 0.5f)), "invite_code");
    for (engine::Label* label : { matchTypeLabel, matchNameLabel, blindsLabel, inviteCodeLabel }) {
        if (!label)
            return false;
        addChild(label);
    }
    matchTypeLabel->setVisible(false);
    matchNameLabel->setVisible(false);

    for (int i = 0; i < kPublicCards; ++i) {
        publicCards[i] = named(tableSprite(getPokerImageName(1)), "public_card_" + std::to_string(i));
        publicCards[i]->setScale(kPublicCardScale);
        // The five cards lie 80 apart and centred on x 360: 200, 280, 360, 440 and 520. The fourth
        // and fifth share their x with the two see-card buttons, so the places must be moved
        // together.
        publicCards[i]->setPosition(Vec2(200.0f + 80.0f * static_cast<float>(i), 621));
        addChild(publicCards[i], kPublicCardDepth);
    }

    seeTurnButton = named(engine::ui::Button::create("button_see.png"), "btn_see_turn");
    seeRiverButton = named(engine::ui::Button::create("button_see.png"), "btn_see_river");
    if (!seeTurnButton || !seeRiverButton)
        return false;
    seeTurnButton->setPosition(Vec2(440, 728));
    seeRiverButton->setPosition(Vec2(520, 728));
    tableTopNode->addChild(seeTurnButton);
    tableTopNode->addChild(seeRiverButton);

    initBetPools();

    engine::Layer* seatLayer = named(engine::Layer::create(), "seat_layer");
    addChild(seatLayer, kSeatLayerDepth);
    // All nine views are made whatever the match's seat count. initEvent and loopCheck rely on it:
    // they run over kSeatViews and use every entry without a null test.
    for (int seat = 0; seat < kSeatViews; ++seat) {
        playerViews[seat] = named(PlayerView::create(), "seat_" + std::to_string(seat));
        if (!playerViews[seat])
            return false;
        // The starting local position equals the seat index; it can differ later, so code must not
        // take the one for the other.
        playerViews[seat]->setLocalIdx(seat, false, ArcMoveBy::Clockwise);
        seatLayer->addChild(playerViews[seat]);
    }

    for (int localIdx = 0; localIdx < seatCount && localIdx < kSeatViews; ++localIdx) {
        const bool bottom = localIdx == 0;
        const Vec2 spot = betChipPositions[localIdx];
        // The label at the bottom position is anchored at its left edge and grows to the right
        // with a longer amount. The others are anchored at their right edge and grow to the left.
        // The offset changes sign with the side.
        betLabels[localIdx]
            = named(createLabelCream22("", bottom ? spot + BET_LABEL_OFFSET : spot - BET_LABEL_OFFSET,
                        Vec2(bottom ? 0 : 1, 0.5f)),
                "bet_label_" + std::to_string(localIdx));
        if (!betLabels[localIdx])
            return false;
        betLabels[localIdx]->setVisible(false);
        addChild(betLabels[localIdx], kBetLabelDepth);
    }

    // Hidden until a hand places it: the waiting room has no dealer yet.
    dealerButton = named(tableSprite("delayicon.png"), "dealer_button");
    dealerButton->setVisible(false);
    addChild(dealerButton);

    handCards = named(HandCards::create(), "hand_cards");
    if (!handCards)
        return false;
    handCards->setPosition(HAND_CARDS_POS);
    addChild(handCards);

    interactiveLayer = InteractiveLayer::create();
    if (!interactiveLayer)
        return false;
    // The bar reports its buttons through InterfaceDelegate, which the scene implements with its
    // onBtn methods.
    interactiveLayer->setDelegate(this);
    addChild(interactiveLayer, kBarDepth);

    playerHeadView = named(PlayerHeadView::create(), "head_view");
    if (!playerHeadView)
        return false;
    addChild(playerHeadView, kHeadDepth);
    // The gift ranking is one of the gift views.
    playerHeadView->setGiftRankingMaker([](engine::EventCustom* answer) -> engine::Node* {
        GiftListView* ranking = GiftListView::create();
        if (ranking)
            ranking->refreshListView(answer);
        return ranking;
    });

    giftInfoView = named(GiftInfoView::create(), "GiftInfoView");
    // The table opens without this view: a null result is skipped here, where most other views
    // would make initUI fail. Code that uses giftInfoView has to allow for null.
    if (giftInfoView)
        addChild(giftInfoView, kGiftBannerDepth);

    chatView = named(ChatView::create(), "chat_view");
    if (!chatView)
        return false;
    addChild(chatView, kChatDepth);

    bringChipsView = named(BringChipsView::create(), "bring_chips");
    if (!bringChipsView)
        return false;
    addChild(bringChipsView, kDialogDepth);
    bringChipsView->hide();

    typePrompt = named(tableSprite("typeprompt.png"), "type_prompt");
    const engine::Size promptSize = typePrompt->getContentSize();
    // Puts the picture into the top left corner of a 1280 high design, given a centre anchor. A
    // chart of 400 x 600 would be centred at (200, 980), its left edge at 0 and its top at 1280.
    typePrompt->setPosition(Vec2(promptSize.width / 2, 1280 - promptSize.height / 2));
    addChild(typePrompt, kTypePromptDepth);

    authBanner = named(tableSprite("wait_auth_bg.png"), "auth_banner");
    authBanner->setPosition(Vec2(360, 790));
    addChild(authBanner);
    const engine::Size bannerSize = authBanner->getContentSize();
    // The label is a child of the banner, so half the banner's size is its centre in the banner's
    // own coordinates, wherever the banner stands on the table.
    authLabel
        = named(createLabelCream24("", Vec2(bannerSize.width / 2, bannerSize.height / 2), Vec2(0.5f, 0.5f)),
            "auth_label");
    if (!authLabel)
        return false;
    authLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    authBanner->addChild(authLabel);

    // Cached for the deal's card turn.
    engine::Animation* flip = engine::Animation::create();
    // The cache keeps the animation under its name, so no member holds it. Without it the table
    // still opens. The pictures run from flipcard_0.png to flipcard_5.png.
    if (flip) {
        for (int frame = 0; frame < kFlipFrames; ++frame)
            flip->addSpriteFrameWithFile(fmtstr("flipcard_%d.png", frame));
        flip->setDelayPerUnit(kFlipFrameSeconds);
        flip->setLoops(1);
        engine::AnimationCache::getInstance()->addAnimation(flip, "ANIMATION_FLIPCARD");
    }
    return true;
}

// --- the events ----------------------------------------------------------------------------

void GameScene::initEvent()
{
    // Many of these handlers capture this, so they must not outlive the scene's time on the stage;
    // onExit removes them through the same listeners object. They are added once, by init, and not
    // by onEnter.
    listeners.add(
        events::kAppEnterBackground, [this](engine::EventCustom* event) { onEnterBackground(event); });
    listeners.add(
        events::kAppEnterForeground, [this](engine::EventCustom* event) { onEnterForeground(event); });
    listeners.add(events::kInningStateUpdate, [this](engine::EventCustom*) { updateInningState(); });
    listeners.add(events::kMatchStatusUpdate, [this](engine::EventCustom*) { updateMatchState(); });
    listeners.add(events::kPlayerSit, [this](engine::EventCustom* event) { onPlayerSit(event); });
    listeners.add(events::kPlayerStandup, [this](engine::EventCustom* event) { onPlayerStandUp(event); });

    listeners.add(events::kConnectClosed, [](engine::EventCustom* event) {
        const auto* connection = static_cast<const NetConnect*>(event->getUserData());
        // The event is raised with the connection that closed as its data. One without data, or
        // for a server other than the game server, is ignored here and leaves the player at the
        // table.
        if (!connection || connection->getServerType() != SERVER_TYPE_GAME)
            return;
        // The button's action captures nothing, so it does not depend on this scene still existing
        // when it is pressed. Both connections are closed and the account logged out before the
        // login scene takes over.
        ui::showTextBox("SVR_CONNECT_CLOSED", "MSG_BTN_OK", [] {
            ConnectManager::getConnect(SERVER_TYPE_FEP)->closeConnect();
            ConnectManager::getConnect(SERVER_TYPE_GAME)->closeConnect();
            HomeData::getInstance()->LogOut();
            ui::switchScene(SCENE_LOGIN);
        });
    });
    listeners.add(events::kConnectFailed, [](engine::EventCustom*) {
        // There is no test of the server here, unlike for a closed connection: any failed attempt
        // brings up the box, and the loading display is taken down so that it does not stay
        // behind.
        ui::showTextBox("client_err_connet_server", "MSG_BTN_OK", [] { ui::switchScene(SCENE_LOGIN); });
        ui::hideLoading();
    });
    listeners.add(events::kInvResp, [this](engine::EventCustom*) { hideGameInvPage(); });
    listeners.add(events::kMatchbillOk, [this](engine::EventCustom* event) {
        // An event without a bill is ignored; showBillPage takes a reference and could not be
        // called with null.
        if (const auto* bill = static_cast<const tagMatchBillInfo*>(event->getUserData()))
            showBillPage(*bill);
    });
    listeners.add(events::kMatchPlayerList, [this](engine::EventCustom*) { updateDeskPlayer(); });
    listeners.add(events::kPlayermoveBegan, [this](engine::EventCustom* event) { onPlayerMove(event); });
    listeners.add(events::kPlayermoveEnded, [this](engine::EventCustom*) { updatePlayerBetChipsUI(); });
    listeners.add(events::kSceneOpenbet, [this](engine::EventCustom*) { showBringChipsView(); });
    listeners.add(events::kSceneOpenlogin, [](engine::EventCustom*) {
        ConnectManager::getConnect(SERVER_TYPE_FEP)->closeConnect();
        ConnectManager::getConnect(SERVER_TYPE_GAME)->closeConnect();
        HomeData::getInstance()->LogOut();
        ui::switchScene(SCENE_LOGIN);
    });
    // Chips short for a buy-in or a paid emote: the in-table store, to buy them here.
    listeners.add(events::kSceneOpenstore, [this](engine::EventCustom*) { showStore(); });
    listeners.add(
        events::kSceneStandup, [](engine::EventCustom*) { GameData::getInstance()->RequesetStandup(); });

    for (int seat = 0; seat < kSeatViews; ++seat) {
        // The captured number is the index into playerViews, that is the seat, and not the place
        // where the view is drawn. It therefore stays right when a view is given another local
        // position.
        playerViews[seat]->setSitdownBtnCallback([this, seat] { onSelectSit(seat); });
        playerViews[seat]->setAvartarClickedCallback([this, seat] { onClickedPlayer(seat); });
    }

    // While the chart shows, every touch of the table comes here; one outside it hides it.
    typePromptListener = pagekit::swallowTouches(typePrompt, {}, [this](engine::Touch* touch) {
        // The bounding box is in the coordinates of the chart's parent, so the touch has to be
        // brought into that space before the two can be compared.
        const Vec2 point = typePrompt->getParent()->convertToNodeSpace(touch->getLocation());
        if (!typePrompt->getBoundingBox().containsPoint(point))
            hideTypePrompt();
    });
    // The listener swallows touches even over the bare table, so it must stay off until
    // showTypePrompt; left on, it would keep touches from the widgets below.
    typePromptListener->setEnabled(false);

    // The numbers are zero-based places among the five public cards: 3 is the turn and 4 the
    // river, matching publicCards[3] and publicCards[4], above which the two buttons stand.
    pagekit::onTouchEnded(seeTurnButton, [] { GameData::getInstance()->RequestSeeCard(3); });
    pagekit::onTouchEnded(seeRiverButton, [] { GameData::getInstance()->RequestSeeCard(4); });
}

// --- on the stage --------------------------------------------------------------------------

void GameScene::onEnter()
{
    // What is set up from here on is undone in onExit: the key delegate, the model's handlers, the
    // loopCheck schedule, the music, the match audio and the voice channel. A new registration
    // needs its counterpart there.
    KeyboardDispatcher::getInstance()->addDelegate(this);
    engine::Scene::onEnter();
    GameData* model = GameData::getInstance();
    model->RegCallBackFun();
    schedule([this](float dt) { loopCheck(dt); }, 0, engine::Scheduler::REPEAT_FOREVER, 0, kLoopCheckKey);

    // Both are copies, so the branches below go by the state at entry, even if a call made on the
    // way changes the model.
    const MatchInfo match = *model->GetMatchInfo();
    const tagMatchStatus status = model->GetMatchStatus();
    // Status 0 is a match whose clock has not begun, as update shows by giving it the full length.
    // The waiting page is then opened for the owner alone; status 2 takes the page away.
    if (status.status == 0) {
        if (isMatchOwner()) {
            showGameWaitPage();
            if (match.kind == 3) {
                // The page may be missing even after showGameWaitPage, hence the test; the action
                // bar needs none, since init fails without it.
                if (gameWaitPage)
                    gameWaitPage->hidePanel();
                interactiveLayer->setClubMatch();
            }
        }
    } else if (status.status == 2) {
        hideGameWaitPage();
    }
    // init ran before the scene was on the stage, so what it drew may lag behind the model. The
    // rebuild here brings the whole table up to date on entering.
    setSnapshot();
    MatchAudioPlayer::getInstance()->startPlayAudio();
    if (UserData::getInstance()->isNewUser())
        analytics::onEvent("REG进入游戏", {});
    PlayMusic::getInstance()->PlayBackgroundMusicInGame();
    setUpAgora();
}

void GameScene::onExit()
{
    voicechannel::close();
    voicechannel::visible(false);
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    unschedule(kLoopCheckKey);
    // NOTE: no model is made here: the engine's teardown may take the scene off the stage
    // after the model is gone.
    if (GameData* model = GameData::peekInstance()) {
        model->UnRegCallBackFun();
        // When one table replaces another, the new scene registers in its init, possibly before
        // this one leaves. The test keeps that registration in place.
        if (model->getGameScene() == this)
            model->UnRegGameScene();
    }
    listeners.removeAll();
    engine::Scene::onExit();
    PlayMusic::getInstance()->StopAllBackgroundMusic();
    MatchAudioPlayer::getInstance()->stopPlayAudio();
    // Undoes the hiding done by setUpAgora or onOpenSuccessed.
    backdropSprite->setVisible(true);
    voicechannel::visible(false);
}

bool GameScene::onKeyReleased()
{
    hideTypePrompt();
    return true;
}

void GameScene::onEnterBackground(engine::EventCustom*)
{
    // Going to the background ends the visit to the table: the connections are closed and the home
    // scene takes over, so the player does not return to this scene and onEnterForeground has
    // nothing to restore.
    ConnectManager::CloseAllConnect();
    ui::switchScene(SCENE_HOME);
    voicechannel::close();
    voicechannel::visible(false);
}

void GameScene::onEnterForeground(engine::EventCustom*)
{
}

// Joins the voice channel named by the owner's account id, the same naming DealerScene uses for
// its own account. With an ownerId of 1234 the channel is "1234": the owner broadcasts on it and
// everyone else listens. When the configuration test fails, no channel is opened and the backdrop
// stays visible.
void GameScene::setUpAgora()
{
    if (!ConfigManager::isUnReviewedVersion())
        return;
    backdropSprite->setVisible(false);
    voicechannel::visible(true);
    const std::string channel = fmtstr("%d", GameData::getInstance()->GetMatchInfo()->ownerId);
    voicechannel::visible(false);
    // A channel left from before is closed ahead of opening the new one.
    voicechannel::close();
    voicechannel::visible(true);
    if (isMatchOwner())
        voicechannel::broadcast(channel);
    else
        voicechannel::audience(channel);
}

void GameScene::onOpenSuccessed()
{
    engine::log("GameScene::onOpenSuccessed");
    backdropSprite->setVisible(false);
}

void GameScene::onOpenFailed()
{
    engine::log("GameScene::onOpenFailed");
}

// --- who is who ----------------------------------------------------------------------------

bool GameScene::isSelf(int playerId) const
{
    // The account id is unsigned, so the player id is converted before comparing. A playerId of -1
    // becomes the largest unsigned value and thus matches no ordinary account.
    return static_cast<unsigned int>(playerId) == UserData::getInstance()->getAccountID();
}

bool GameScene::isSeatIdxOfSelf(int seat) const
{
    return seat == GameData::getInstance()->GetUserPost();
}

bool GameScene::isMatchOwner() const
{
    return isSelf(GameData::getInstance()->GetMatchInfo()->ownerId);
}

bool GameScene::isInningRunning() const
{
    // Only status 1 counts as running; any other value, known or not, answers false.
    return GameData::getInstance()->GetInningStatus() == 1;
}

void GameScene::showTypePrompt()
{
    // The picture and its listener are switched together, here and in hideTypePrompt. A listener
    // left on without the picture would swallow touches with nothing to be seen.
    typePrompt->setVisible(true);
    typePromptListener->setEnabled(true);
}

// May be called when the chart is already hidden, as the back key does; the state then stays as it
// is.
void GameScene::hideTypePrompt()
{
    engine::log("hideTypePrompt");
    typePrompt->setVisible(false);
    typePromptListener->setEnabled(false);
}

// --- every frame ---------------------------------------------------------------------------

void GameScene::update(float)
{
    GameData* model = GameData::getInstance();
    const MatchInfo& match = *model->GetMatchInfo();
    const tagMatchStatus status = model->GetMatchStatus();
    TextTable* texts = TextTable::getInstance();
    long long left = 0; // seconds of a timed match, else hands
    if (match.mode == MatchInfo::kTimedMode) {
        // The start time's low 32 bits, as the server counts them.
        const long long started = static_cast<long long>(static_cast<int>(status.startTime));
        // The match length is in minutes when timed and in hands otherwise; this turns the minutes
        // into seconds, the unit of the start time and the wall clock.
        const long long length = static_cast<long long>(match.length) * 60;
        long long remaining = 0; // ended, and any status the table does not know
        // Counts from the server's start time to the device's clock. With a length of 30 minutes,
        // a start at 1000 and the clock at 2500, 1800 + 1000 - 2500 leaves 300 seconds. A match
        // past its end gives a negative number, which is raised to 0 below.
        if (status.status == 1 || status.status == 2)
            remaining = length + started - static_cast<long long>(engine::Clock::getInstance()->wallTime());
        else if (status.status == 0)
            remaining = length;
        if (remaining < 0)
            remaining = 0;
        // The cast yields null while no scoreboard is open, and then just the text is skipped; the
        // time left is still needed for the warning. 3725 seconds are passed to the format as 1, 2
        // and 5.
        if (auto* board = dynamic_cast<StatisticsView*>(statisticsView)) {
            const std::string text = formatText(texts->getTextByID("GAME_LEFT_TIME_FORMAT"),
                static_cast<int>((remaining / 3600) % 3600), static_cast<int>((remaining / 60) % 60),
                static_cast<int>(remaining % 60));
            board->setTimeString(text);
        }
        left = remaining;
    } else {
        if (auto* board = dynamic_cast<StatisticsView*>(statisticsView)) {
            const std::string text
                = formatText(texts->getTextByID("GAME_LEFT_HANDS_FORMAT"), status.handsPlayed, match.length);
            board->setTimeString(text);
        }
        // Unlike the seconds above, this is not held at 0: 31 hands played of 30 give -1, which is
        // also the lower bound of the clamp below.
        left = static_cast<long long>(match.length) - status.handsPlayed;
    }
    // Far beyond either threshold counts as far beyond, whatever the server's numbers.
    const int leftNow = static_cast<int>(std::clamp<long long>(left, -1, INT_MAX));
    // The trigger stands first in the condition so that it is fed on every frame, also once the
    // warning has been shown; swapped, the && would skip it.
    if (timeWarning.update(match.mode, leftNow) && !timeWarningShown) {
        // Set before the view is made, so a view that cannot be created is not tried again on the
        // next frame.
        timeWarningShown = true;
        if (TimeWarningView* warning = TimeWarningView::create()) {
            warning->setEndType(match.mode);
            addChild(warning);
            warning->show();
        }
    }
}

void GameScene::loopCheck(float)
{
    if (countdownSeat != -1) {
        const long long now = MillisecondTime();
        // The comparison is strict: at the very end time the turn still counts, with 0 percent
        // left, and it expires on a later frame. Clearing countdownSeat makes the following frames
        // skip this block.
        if (countdownEnd < now) {
            if (PlayerView* view = seatView(countdownSeat))
                view->hideCountDown();
            countdownSeat = -1;
        } else {
            const long long left = countdownEnd - now;
            // The share of the turn still left, as 100 down to 0: 6000 of 15000 milliseconds give
            // 40. The test for a positive duration avoids dividing by zero when the match has no
            // think time.
            const double share = countdownDuration > 0
                ? static_cast<double>(left) / static_cast<double>(countdownDuration) * 100.0
                : 0.0;
            const float percent = static_cast<float>(share);
            // The local player's time runs on the action bar and another player's on the seat
            // view, so the warning sound belongs to this branch alone. The flag lets it play once
            // in a countdown, on the first frame with 3000 milliseconds or less.
            if (isSeatIdxOfSelf(countdownSeat)) {
                interactiveLayer->updateProgressTimer(percent);
                if (countdownWarnPending && left <= kTurnWarnMilliseconds) {
                    PlayMusic::getInstance()->PlayActionInGame(13);
                    countdownWarnPending = false;
                }
            } else if (PlayerView* view = seatView(countdownSeat)) {
                view->updateCountDown(percent);
            }
        }
    }
    // Runs whether or not a turn is being counted, for the timers the seat views keep themselves.
    for (int seat = 0; seat < kSeatViews; ++seat)
        playerViews[seat]->updateTime(seat);
}

// --- the turn ------------------------------------------------------------------------------

void GameScene::startCountDown(int seat)
{
    countdownSeat = seat;
    countdownWarnPending = true;
    countdownDuration = static_cast<long long>(GameData::getInstance()->GetMatchInfo()->thinkTime);
    countdownEnd = MillisecondTime() + countdownDuration;
    // The local player gets no ring on the seat view, since loopCheck drives the action bar for
    // that seat.
    if (!isSeatIdxOfSelf(seat)) {
        if (PlayerView* view = seatView(seat))
            view->showCountCount();
    }
}

void GameScene::stopCountDown()
{
    if (countdownSeat == -1)
        return;
    // For the local player, stopping also takes the action buttons away; for another seat it hides
    // the ring. countdownSeat decides which, so it is cleared last.
    if (isSeatIdxOfSelf(countdownSeat))
        interactiveLayer->HideActionBtn();
    else if (PlayerView* view = seatView(countdownSeat))
        view->hideCountDown();
    countdownSeat = -1;
}

void GameScene::showAutoOperation()
{
    // The model talks to the scene and not to the bar, so this call and the two below are handed
    // on. The bar is there on any table that init finished.
    interactiveLayer->showAutoOperation();
}

void GameScene::hideAutoOperation()
{
    interactiveLayer->hideAutoOperation();
}

void GameScene::hideActionBtn()
{
    interactiveLayer->HideActionBtn();
}

// --- for tests ----------------------------------------------------------------------------

PlayerView* GameScene::getPlayerView(int seat) const
{
    return seatView(seat);
}

engine::Label* GameScene::getBetLabel(int localIdx) const
{
    // Null has two causes: an index outside 0 to 8, and a local position from the seat count up,
    // for which initUI makes no label.
    return localIdx >= 0 && localIdx < kSeatViews ? betLabels[localIdx] : nullptr;
}

const std::vector<engine::Sprite*>& GameScene::getBetChips(int seat) const
{
    // The method returns a reference, so a bad seat needs an empty list that outlives the call;
    // the static one serves every such answer.
    static const std::vector<engine::Sprite*> none;
    return seat >= 0 && seat < kSeatViews ? betChips[seat] : none;
}

engine::Vec2 GameScene::getSeatPosition(int localIdx) const
{
    // The position lists are exactly seatCount long, so the test keeps the index inside them. On a
    // six-seat table, position 6 gives the zero vector although a seat view with that index
    // exists. The bet and dealer spots below follow the same rule.
    return isShownLocalIdx(localIdx) ? seatPositions[localIdx] : Vec2::ZERO;
}

engine::Vec2 GameScene::getBetChipPosition(int localIdx) const
{
    return isShownLocalIdx(localIdx) ? betChipPositions[localIdx] : Vec2::ZERO;
}

engine::Vec2 GameScene::getDealerPosition(int localIdx) const
{
    return isShownLocalIdx(localIdx) ? dealerPositions[localIdx] : Vec2::ZERO;
}
