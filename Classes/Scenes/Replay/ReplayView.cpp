/*
 * Builds the replay screen's nodes, passes touches and the hand's data message on to a
 * ReplayControl, and turns a recorded hand into changes of seats, pot and board. init() makes the
 * nodes first, then the listeners, then the control, which is why the callbacks test m_control. A
 * hand runs through reset(), which seats the players, playerOperation() for an action,
 * updateRound() when a round opens and showResult() at the end. They share m_potTotal: reset() and
 * showResult() zero it, playerOperation() adds to it and updateRound() copies it to the pool.
 */
#include "Scenes/Replay/ReplayView.h"

#include "Scenes/Home/model/HandRecords.h"
#include "Scenes/Replay/ReplayControl.h"
#include "Scenes/Replay/ReplaySeatViews.h"
#include "base/PageKit.h"
#include "base/StringFormat.h"
#include "base/WidgetFactory.h"
#include "common/EventNames.h"

#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <functional>
#include <iterator>

using engine::Vec2;
using engine::ui::Button;

namespace {

// Length of the nine-seat tables and of the per-seat array in updateRound(); seat indices run from
// 0 to 8.
constexpr int kSeats = 9;
// The two actions after which a player makes no more decisions; updateRound() counts them apart
// from the rest.
constexpr int kAllInAction = 3;
constexpr int kFoldAction = 4;

// Seat 0 is at the bottom middle, and the index then runs clockwise: up the left side, across the
// top and down the right.
const Vec2 kNineSeats[kSeats] = { Vec2(360, 268), Vec2(73, 429), Vec2(73, 676), Vec2(73, 921),
    Vec2(257, 1122), Vec2(463, 1122), Vec2(647, 921), Vec2(647, 676), Vec2(647, 429) };
// Seat 0 is at the bottom, and the other five stand in one column at x 633, only about 176 apart,
// hence their Column place.
const Vec2 kSixSeats[6]
    = { Vec2(360, 214), Vec2(633, 1059), Vec2(633, 882), Vec2(633, 706), Vec2(633, 531), Vec2(633, 353) };
// Matches kNineSeats index by index: x 73 is the left edge and x 647 the right edge. Moving a seat
// there may need a new place here.
const ReplaySeatPlace kNineSeatPlaces[kSeats] = { ReplaySeatPlace::Free, ReplaySeatPlace::LeftEdge,
    ReplaySeatPlace::LeftEdge, ReplaySeatPlace::LeftEdge, ReplaySeatPlace::Free, ReplaySeatPlace::Free,
    ReplaySeatPlace::RightEdge, ReplaySeatPlace::RightEdge, ReplaySeatPlace::RightEdge };
const ReplaySeatPlace kSixSeatPlaces[6] = { ReplaySeatPlace::Free, ReplaySeatPlace::Column,
    ReplaySeatPlace::Column, ReplaySeatPlace::Column, ReplaySeatPlace::Column, ReplaySeatPlace::Column };

// Seat numbers come from the record, so they pass this test before they index an array.
bool isSeat(int seat)
{
    return seat >= 0 && seat < kSeats;
}

// Returns null, with nothing added to the parent, when the button can't be created. Otherwise the
// parent owns the button, and the pointer is good only as long as the parent keeps it.
Button* makeButton(const char* picture, const char* name, const Vec2& position, engine::Node* parent)
{
    Button* button = Button::create(picture);
    if (!button)
        return nullptr;
    button->setName(name);
    button->setPosition(position);
    parent->addChild(button);
    return button;
}

} // namespace

// The listeners go first because their callbacks capture this. The control's pointer back is
// cleared before the release, since the control may outlive this view if something else still
// holds it.
ReplayView::~ReplayView()
{
    m_listeners.removeAll();
    if (m_control) {
        m_control->setReplayView(nullptr);
        m_control->release();
        m_control = nullptr;
    }
}

bool ReplayView::init()
{
    if (!engine::Layer::init())
        return false;
    initUI();
    initEvent();
    m_control = ReplayControl::create();
    if (!m_control)
        return false;
    // create() hands out an autoreleased object, so without this reference the control would be
    // gone once the pool drains. The destructor gives it back.
    m_control->retain();
    m_control->setReplayView(this);
    return true;
}

// Null for a number outside 0..8, and also before initUI() has filled m_seats, so callers test the
// result instead of the number.
ReplayPlayer* ReplayView::getSeat(int seat) const
{
    return isSeat(seat) && seat < static_cast<int>(m_seats.size()) ? m_seats[seat] : nullptr;
}

// Built anew at each call, so the match and hand set after create() count. Match 12 and hand 3
// give "12_3".
std::string ReplayView::ownKey() const
{
    return fmtstr("%lld_%d", m_matchId, m_handNo);
}

void ReplayView::initUI()
{
    m_background = engine::Sprite::create("bg_game.png");
    if (!m_background)
        m_background = engine::Sprite::create();
    m_background->setName("background");
    m_background->setPosition(Vec2(360, 640));
    addChild(m_background);

    m_poolView = PoolView::create();
    m_poolView->setName("pool_view");
    m_poolView->setPosition(Vec2(290, 990));
    m_poolView->setVisible(false);
    m_background->addChild(m_poolView);

    // A near-white tint of the design's navy, which is lost on the dark room; a paler blue
    // lost its contrast under the cards and chips flying past.
    m_potLabel = createLabel(
        "", engine::Color4B(232, 244, 252, 255), kSystemFont, 24, Vec2(0.5f, 0.5f), Vec2(360, 910));
    m_potLabel->setName("pot_label");
    m_potLabel->setVisible(false);
    m_background->addChild(m_potLabel);

    m_board = PublicCardView::create();
    m_board->setName("board");
    m_board->setVisible(false);
    addChild(m_board);

    // Added after the board and before the control panel, so seats draw over the board and under
    // the controls.
    engine::Node* seatLayer = engine::Node::create();
    seatLayer->setName("seats");
    addChild(seatLayer);
    // All nine seats are made once, at their nine-seat places; setPlayerNum() later hides or moves
    // them, so m_seats keeps its length.
    for (int i = 0; i < kSeats; ++i) {
        ReplayPlayer* seat = ReplayPlayer::create();
        seat->setName(fmtstr("seat_%d", i));
        seat->setPosition(kNineSeats[i]);
        seat->setPlace(kNineSeatPlaces[i]);
        seatLayer->addChild(seat);
        m_seats.push_back(seat);
    }

    m_controlPanel = engine::Layer::create();
    m_controlPanel->setName("control_panel");
    // The fade runs on this panel alone. Opacity reaches the nested pictures only if each level
    // between passes it on, so the band, the progress background and the bar switch cascading on
    // too.
    m_controlPanel->setCascadeOpacityEnabled(true);
    addChild(m_controlPanel);

    // A translucent band, no wider than its two buttons' places ask: the lowest seats' names,
    // chips and plates lie under it and read through it while the controls show.
    m_controlBackground = engine::Sprite::create("replay_control_bg.png");
    if (!m_controlBackground)
        m_controlBackground = engine::Sprite::create();
    m_controlBackground->setName("control_bg");
    m_controlBackground->setPosition(Vec2(360, 340));
    m_controlBackground->setCascadeOpacityEnabled(true);
    m_controlPanel->addChild(m_controlBackground);

    engine::Sprite* progressBackground = engine::Sprite::create("replay_progress_bg.png");
    if (!progressBackground)
        progressBackground = engine::Sprite::create();
    progressBackground->setName("progress_bg");
    progressBackground->setPosition(Vec2(m_controlBackground->getContentSize().width / 2, 100));
    progressBackground->setCascadeOpacityEnabled(true);
    m_controlBackground->addChild(progressBackground);

    engine::Sprite* bar = engine::Sprite::create("replay_progress.png");
    m_progress = engine::ProgressTimer::create(bar ? bar : engine::Sprite::create());
    m_progress->setName("progress");
    const engine::Size size = progressBackground->getContentSize();
    m_progress->setPosition(Vec2(size.width / 2, size.height / 2));
    m_progress->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint at the left end and a change rate in x only make the bar grow from left to
    // right: at 50 its left half shows.
    m_progress->setMidpoint(Vec2(0, 0.5f));
    m_progress->setBarChangeRate(Vec2(1, 0));
    m_progress->setPercentage(0);
    m_progress->setCascadeOpacityEnabled(true);
    progressBackground->addChild(m_progress);

    m_replayButton = makeButton("replay_replay.png", "replay_button", Vec2(100, 40), m_controlBackground);
    m_speedButton = makeButton("replay_speed_1.png", "speed_button", Vec2(480, 40), m_controlBackground);
    m_playButton = makeButton("replay_play.png", "play_button", Vec2(360, 780), m_controlPanel);
    // A child of the screen itself and not of the panel, so it doesn't fade out with the controls.
    m_backButton = makeButton("replay_back.png", "back_button", Vec2(65, 1200), this);
}

void ReplayView::initEvent()
{
    m_modalListener = pagekit::swallowTouches(this, [this](const engine::Vec2&) { return isVisible(); });

    // Added last, this layer lies above the other nodes, so its listener hears a touch before the
    // buttons do. It must not swallow the touch, or no button below would get it.
    engine::Layer* touchLayer = engine::Layer::create();
    touchLayer->setName("touch_layer");
    addChild(touchLayer);
    m_controlListener = engine::EventListenerTouchOneByOne::create();
    m_controlListener->setSwallowTouches(false);
    m_controlListener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        showControl();
        if (m_control)
            m_control->userTouch();
        return true;
    };
    m_controlListener->claimTest = [](const engine::Vec2&) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_controlListener, touchLayer);

    // The back button's touch ends inside the button's own handler: the screen goes at the
    // end of this frame's touch, not while the button still runs.
    pagekit::onTouchEnded(m_backButton, [this] {
        // Removal gives up the parent's reference, which may be the last one. This extra reference
        // keeps the view alive until the autorelease pool drops it.
        retain();
        removeFromParentAndCleanup(true);
        autorelease();
    });
    pagekit::onTouchEnded(m_playButton, [this] {
        if (m_control)
            m_control->playpause();
    });
    pagekit::onTouchEnded(m_replayButton, [this] {
        if (m_control)
            m_control->replay();
    });
    pagekit::onTouchEnded(m_speedButton, [this] {
        if (m_control)
            m_control->changeSpeed();
    });
    // The message reaches every listener of that name, so the key decides whether the data is for
    // this hand. The sender must pass a pointer to a std::string, as the cast can't check it; null
    // is ignored.
    m_listeners.add(events::kReplayData, [this](engine::EventCustom* event) {
        const auto* key = static_cast<const std::string*>(event->getUserData());
        if (key && *key == ownKey() && m_control)
            m_control->startPlay(*key);
    });
}

// --- controls ---------------------------------------------------------------------------------

void ReplayView::setIsPlaying(bool playing)
{
    // The picture shows what a tap will do, not the present state: pause while playing, play while
    // stopped.
    if (m_playButton)
        m_playButton->loadTextureNormal(playing ? "replay_pause.png" : "replay_play.png");
}

// Only speeds 1 and 2 have a picture; with another value the button keeps the one it has.
void ReplayView::setSpeed(int speed)
{
    if (!m_speedButton || (speed != 1 && speed != 2))
        return;
    m_speedButton->loadTextureNormal(speed == 1 ? "replay_speed_1.png" : "replay_speed_2.png");
}

void ReplayView::updatePlayProgress(float percent)
{
    m_progress->setPercentage(percent);
}

// Undoes hideControl() at whatever stage it is: the bar may be hidden already, the wait or fade
// may still be running, and the opacity may be anywhere between 255 and 0.
void ReplayView::showControl()
{
    m_progress->setVisible(true);
    m_controlPanel->stopAllActions();
    m_controlPanel->setOpacity(255);
}

// The bar vanishes after 2 seconds and the rest fades over the next half second, 2.5 in all.
// Stopping the earlier actions restarts the wait, so repeated calls don't pile up fades. The raw
// pointer holds because the bar lives under the panel that runs the action.
void ReplayView::hideControl()
{
    engine::ProgressTimer* progress = m_progress;
    m_controlPanel->stopAllActions();
    m_controlPanel->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f),
        engine::CallFunc::create([progress] { progress->setVisible(false); }),
        engine::FadeOut::create(0.5f)));
}

// --- the hand ---------------------------------------------------------------------------------

void ReplayView::setPlayerNum(int count)
{
    // Shows seats 0 to count - 1. Only counts 6 and 9 have a layout; with another count the seats
    // stay where the last layout put them.
    for (int i = 0; i < kSeats; ++i)
        m_seats[i]->setVisible(i < count);
    if (count == 6) {
        for (int i = 0; i < 6; ++i) {
            m_seats[i]->setPosition(kSixSeats[i]);
            m_seats[i]->setPlace(kSixSeatPlaces[i]);
        }
    } else if (count == kSeats) {
        for (int i = 0; i < kSeats; ++i) {
            m_seats[i]->setPosition(kNineSeats[i]);
            m_seats[i]->setPlace(kNineSeatPlaces[i]);
        }
    }
}

// All seats are emptied before the new hand's players sit down, so nobody from the last hand
// stays. A null record leaves an empty table.
void ReplayView::reset(const tagTexasVideo* record)
{
    for (ReplayPlayer* seat : m_seats)
        seat->standup();
    m_poolView->setVisible(false);
    m_potLabel->setVisible(false);
    m_potLabel->setString("");
    m_board->setVisible(false);
    m_potTotal = 0;
    if (!record)
        return;
    setPlayerNum(record->base.seatCount);
    for (int i = 0; i < record->playerCount; ++i) {
        // A copy, because the record must keep the real cards: updateRound() and showResult() read
        // them later to turn the hands over. Here, only the owner's seat gets its own cards from
        // the start.
        tagTexasBeginPlayerInfo player = record->beginPlayers[i];
        if (player.seat != record->base.ownSeat) {
            player.card1 = -1;
            player.card2 = -1;
        }
        if (ReplayPlayer* seat = getSeat(player.seat))
            seat->sitdown(player);
    }
    if (ReplayPlayer* dealer = getSeat(record->base.dealerSeat))
        dealer->showBanker();
}

void ReplayView::playerOperation(const tagTexasOperInfo& operation)
{
    if (ReplayPlayer* seat = getSeat(operation.seat))
        seat->doOperation(operation);
    // Bets are summed as they come, so bet has to be the chips this action adds: 50 and then 100
    // give 150. The sum grows even when the seat number is not on the table.
    m_potTotal += operation.bet;
    m_potLabel->setVisible(m_potTotal > 0);
    m_potLabel->setString(fmtstr("底池：%lld", m_potTotal));
}

// Opens the given round by closing the one before: round 1 reads the actions of rounds[0] and the
// board of rounds[1]. Round 0 has nothing to close and is turned away, as is a round past the end.
void ReplayView::updateRound(int round, const tagTexasVideo* record)
{
    if (!record || round <= 0 || round >= record->roundCount)
        return;
    // Later actions overwrite earlier ones, so each seat ends with its last action of the closed
    // round, or -1 if it did nothing.
    int lastActions[kSeats];
    std::fill(std::begin(lastActions), std::end(lastActions), -1);
    for (const tagTexasOperInfo& operation : record->rounds[round - 1].actions) {
        if (isSeat(operation.seat))
            lastActions[operation.seat] = operation.action;
    }
    int acting = 0;
    int staying = 0;
    for (int action : lastActions) {
        if (action != -1 && action != kAllInAction && action != kFoldAction)
            ++acting;
        if (action != -1 && action != kFoldAction)
            ++staying;
    }
    // Cards are turned up early when at least two players stay in but at most one can still bet.
    // Last actions call (1), all-in (3) and fold (4) give acting 1 and staying 2, so they show;
    // two calls give acting 2, so they don't.
    if (acting <= 1 && staying >= 2) {
        for (int i = 0; i < record->playerCount; ++i) {
            const tagTexasBeginPlayerInfo& begin = record->beginPlayers[i];
            for (int j = 0; j < record->playerCount; ++j) {
                // The cards stand in the begin record and the fold in the end record, so the two
                // are paired by seat number. A player who folds in a later round is passed over as
                // well.
                const tagTexasEndPlayerInfo& end = record->endPlayers[j];
                if (end.seat != begin.seat || end.folded)
                    continue;
                if (ReplayPlayer* seat = getSeat(begin.seat))
                    seat->showCard(begin.card1, begin.card2);
            }
        }
    }
    for (ReplayPlayer* seat : m_seats)
        seat->roundEnd();
    m_board->setVisible(true);
    m_board->updateCards(record->rounds[round].boardCards);
    // The pool gets the total of the hand so far, not of this round alone: 150 after the first
    // round and 100 more in the second show as 250.
    m_poolView->setChipsValue(m_potTotal);
}

void ReplayView::showResult(const tagTexasVideo* record)
{
    for (ReplayPlayer* seat : m_seats)
        seat->roundEnd();
    m_potTotal = 0;
    m_potLabel->setVisible(false);
    m_poolView->setChipsValue(0);
    if (!record)
        return;
    int folded = 0;
    for (int i = 0; i < record->playerCount; ++i) {
        if (record->endPlayers[i].folded)
            ++folded;
    }
    // False when all but one folded, so the hand was won without comparing cards. With 6 players,
    // 5 folds give 5 + 1 = 6 and no showdown; 4 folds give one.
    const bool showdown = folded + 1 != record->playerCount;
    for (int i = 0; i < record->playerCount; ++i) {
        const tagTexasEndPlayerInfo& end = record->endPlayers[i];
        if (ReplayPlayer* seat = getSeat(end.seat))
            seat->showResult(end, showdown, record->beginPlayers[i].card1, record->beginPlayers[i].card2);
    }
}
