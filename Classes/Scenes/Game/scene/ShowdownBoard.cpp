/*
 * Plays the public cards' turning over and the steps that close a hand, on views that setViews
 * hands over and the board keeps in m_views. A street goes from showDealingPubCard through flip,
 * whose callback puts the real card on the table and, for the flop, starts the fan. While that
 * runs the model's message gate is shut; the last callback opens it, or stopShows does when it
 * cuts the show short. The turning card, the win banner and the celebration are children of the
 * stage, while the flop's waits run on the board itself.
 */
#include "Scenes/Game/scene/ShowdownBoard.h"

#include "ClientCom/PlayMusic.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/overlays/GameWinView.h"
#include "Scenes/Game/seats/HandCards.h"
#include "Scenes/Game/seats/PlayerView.h"
#include "Scenes/Game/seats/PokerFunctions.h"

#include "engine/base/Console.h"
#include "engine/math/Vec3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/OrbitCamera.h"
#include "engine/ui/Button.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr int kSoundFlip = 3;
constexpr float kTurnOutSeconds = 0.3f;
constexpr float kTurnInSeconds = 0.2f;
constexpr float kFlopHold = 0.5f;
constexpr float kStreetHold = 0.3f;
constexpr float kFanSeconds = 0.5f;
// Runs beside the fan, not after it: both start when the flip ends, so this must not be shorter
// than kFanSeconds or messages would be handled while the cards still slide.
constexpr float kFlopSettle = 0.5f;
const engine::Color3B kGrey(155, 155, 155);
// Start and rise are shares of the window's height: at 720 the banner starts at 216 and climbs 72,
// to 288.
constexpr float kBannerStart = 0.3f;
constexpr float kBannerRise = 0.1f;
constexpr float kBannerRiseSeconds = 0.5f;

void openGate()
{
    // Reached from delayed callbacks, so the model is only peeked at, and with none there is
    // nothing to open.
    if (GameData* model = GameData::peekInstance())
        model->SetCanHandleMsg(true);
}

bool isOwnSeat(int seat)
{
    return GameData::getInstance()->GetUserPost() == seat;
}

} // namespace

void ShowdownBoard::setViews(const TableViews& views)
{
    m_views = views;
    // The resting places are kept because the fan moves the cards: flip, the fan and stopShows all
    // work from m_places. Call this while the cards lie still, or a point halfway along the fan is
    // stored as a card's home. A missing card leaves its entry as it was.
    for (int i = 0; i < TableViews::kPublicCards; ++i) {
        if (engine::Sprite* card = views.publicCards[i])
            m_places[i] = card->getPosition();
    }
}

void ShowdownBoard::flip(int place, int face, float hold, std::function<void()> done)
{
    engine::Sprite* target = m_views.publicCards[place];
    engine::Node* stage = m_views.stage;
    engine::Sprite* card = stage && target ? engine::Sprite::create(kBackPicture) : nullptr;
    if (!card) {
        // With no stage, target or picture the callback runs at once, inside this call. Callers
        // therefore shut the gate before calling flip; shut afterwards, it could undo the opening
        // done by the callback.
        done();
        return;
    }
    card->setName(kTurningCardName);
    card->setScale(kFlipCardScale);
    // The stored place is in the space of the public card's parent, the turning card in that of
    // the stage, so the point goes through world space.
    card->setPosition(stage->convertToNodeSpace(target->getParent()->convertToWorldSpace(m_places[place])));
    stage->addChild(card);
    // Edge-on at 100 degrees the back becomes the face; from 280 the face reads right.
    card->runAction(engine::Sequence::create(engine::OrbitCamera::create(kTurnOutSeconds, 1, 0, 0, 100, 0, 0),
        engine::CallFunc::create([card, face] {
            card->setRotation3D(engine::Vec3(0, 280, card->getRotation()));
            card->setTexture(getPokerImageName(face));
        }),
        engine::OrbitCamera::create(kTurnInSeconds, 1, 0, 280, 80, 0, 0), engine::DelayTime::create(hold),
        engine::CallFunc::create([card, done = std::move(done)] {
            card->removeFromParent();
            done();
        })));
}

void ShowdownBoard::stopShows()
{
    if (engine::Node* stage = m_views.stage) {
        // The name is looked up until nothing answers, as more than one flip may be turning.
        // Removing a card drops its sequence, and with it the done() callback.
        while (engine::Node* turning = stage->getChildByName(kTurningCardName))
            turning->removeFromParent();
    }
    if (engine::Node* fanning = getChildByName(kFanningName))
        fanning->removeFromParent();
    // Cancels the flop's settle wait, which runs on the board and not on a card.
    stopAllActions();
    for (int i = 0; i < TableViews::kPublicCards; ++i) {
        if (engine::Sprite* card = m_views.publicCards[i]) {
            card->stopAllActions();
            card->setPosition(m_places[i]);
        }
    }
    // The steps just cancelled were the ones that would have opened the gate, so it has to be
    // opened here.
    openGate();
}

void ShowdownBoard::showDealingPubCard(const std::vector<int>& fiveCards, int street)
{
    // All five entries are required at each street, even for the flop, which reads only the first
    // three.
    if (fiveCards.size() < TableViews::kPublicCards)
        return;
    HandCards* hand = m_views.handCards;
    auto refreshType = [hand] {
        if (hand)
            hand->updateCardType();
    };
    if (street == kFlop) {
        GameData::getInstance()->SetCanHandleMsg(false);
        for (int i = 0; i < 3; ++i) {
            if (engine::Sprite* card = m_views.publicCards[i])
                card->setTexture(getPokerImageName(fiveCards[static_cast<size_t>(i)]));
        }
        // The card turns over place 0 but shows the third face. The callback then lays all three
        // cards on place 0 and slides them out; the first one's move covers no distance.
        flip(0, fiveCards[2], kFlopHold, [this, refreshType] {
            for (int i = 0; i < 3; ++i) {
                engine::Sprite* card = m_views.publicCards[i];
                if (!card)
                    continue;
                card->stopAllActions();
                card->setPosition(m_places[0]);
                card->setVisible(true);
                card->runAction(engine::MoveTo::create(kFanSeconds, m_places[i]));
            }
            if (engine::Node* fanning = engine::Node::create()) {
                fanning->setName(kFanningName);
                addChild(fanning);
                fanning->runAction(engine::Sequence::create(
                    engine::DelayTime::create(kFanSeconds), engine::RemoveSelf::create()));
            }
            runAction(engine::Sequence::create(
                engine::DelayTime::create(kFlopSettle), engine::CallFunc::create([refreshType] {
                    openGate();
                    refreshType();
                })));
        });
        PlayMusic::getInstance()->PlayActionInGame(kSoundFlip);
        return;
    }
    if (street == kTurn || street == kRiver) {
        GameData::getInstance()->SetCanHandleMsg(false);
        // Street values double as indexes for these two: kTurn is 3 and kRiver 4, the fourth and
        // fifth cards in both fiveCards and publicCards. The flop's value, 2, is not used this
        // way.
        const int place = street;
        const int face = fiveCards[static_cast<size_t>(place)];
        if (engine::Sprite* card = m_views.publicCards[place])
            card->setTexture(getPokerImageName(face));
        flip(place, face, kStreetHold, [this, place, refreshType] {
            if (engine::Sprite* card = m_views.publicCards[place])
                card->setVisible(true);
            openGate();
            refreshType();
        });
        PlayMusic::getInstance()->PlayActionInGame(kSoundFlip);
    }
}

void ShowdownBoard::showPlayersCards(const std::vector<std::pair<int, int>>& cards)
{
    GameData* model = GameData::getInstance();
    // The smallest of the three limits keeps both the list and the seats array in range: 6 seats
    // with 9 pairs visits seats 0 to 5.
    const int seats = std::min({ m_views.seatCount, static_cast<int>(cards.size()), TableViews::kSeats });
    for (int seat = 0; seat < seats; ++seat) {
        const std::pair<int, int>& pair = cards[static_cast<size_t>(seat)];
        // A -1 in either half skips the whole pair, so one known card is not shown alone.
        if (isOwnSeat(seat) || !model->IsInGameOfSeat(seat) || pair.first == -1 || pair.second == -1)
            continue;
        if (PlayerView* view = m_views.seats[seat])
            view->showPrivateCards(pair.first, pair.second);
    }
}

void ShowdownBoard::showPlayerHandCards(int seat, int card1, int card2)
{
    // Unlike showPlayersCards this filters nothing: the own seat and -1 cards are passed on as
    // given.
    if (PlayerView* view = m_views.seat(seat))
        view->showPrivateCards(card1, card2);
}

void ShowdownBoard::setPlayerGameResult(int seat, int card1, int card2, int category, int won)
{
    PlayerView* view = m_views.seat(seat);
    if (!view)
        return;
    // Winnings are shown at any seat, the own one included; the result with its cards goes to the
    // other seats only.
    if (won > 0)
        view->showChipsChangeAct(won);
    if (!isOwnSeat(seat))
        view->onGameResult(card1, card2, category, won);
}

void ShowdownBoard::highlightGreatCard(const std::vector<int>& sevenCards, const std::vector<int>& bestFive)
{
    // Places 0 and 1 are the own cards, 2 to 6 the public ones, so place 5 is publicCards[3], the
    // turn. A shorter list is handled as far as it goes. Cards are matched by value, and those in
    // bestFive are left untouched, so a grey set earlier is not cleared here.
    const size_t places = std::min<size_t>(sevenCards.size(), 2 + TableViews::kPublicCards);
    for (size_t place = 0; place < places; ++place) {
        if (std::find(bestFive.begin(), bestFive.end(), sevenCards[place]) != bestFive.end())
            continue;
        if (place < 2) {
            if (HandCards* hand = m_views.handCards)
                place == 0 ? hand->setCard1Gray(true) : hand->setCard2Gray(true);
        } else if (engine::Sprite* card = m_views.publicCards[place - 2]) {
            card->setColor(kGrey);
        }
    }
}

void ShowdownBoard::showSelfWin()
{
    engine::Node* stage = m_views.stage;
    engine::Sprite* banner = stage ? engine::Sprite::create(kWinBanner) : nullptr;
    // Checked before the old banner is removed, so a failed creation leaves that one on show.
    if (!banner)
        return;
    // Hands shorter than the banner's time would stack a second one rising over the first.
    if (engine::Node* shown = stage->getChildByName(kWinBannerName))
        shown->removeFromParent();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    banner->setName(kWinBannerName);
    banner->setPosition(Vec2(window.width / 2, window.height * kBannerStart));
    stage->addChild(banner, kBannerDepth);
    banner->runAction(engine::MoveBy::create(kBannerRiseSeconds, Vec2(0, window.height * kBannerRise)));
    // Its own removal, so that one taken away early leaves no timer behind.
    banner->runAction(
        engine::Sequence::create(engine::DelayTime::create(kBannerSeconds), engine::RemoveSelf::create()));
}

void ShowdownBoard::showWinView(int category, const std::vector<int>& bestFive)
{
    // show() gets a bare pointer without a length, so a short list has to be stopped here.
    if (bestFive.size() < GameWinView::kCardCount) {
        engine::log("ShowdownBoard: %d best cards for the celebration", static_cast<int>(bestFive.size()));
        return;
    }
    // Made once and then reused; the stage owns it and m_winView only points to it.
    if (!m_winView) {
        engine::Node* stage = m_views.stage;
        m_winView = stage ? GameWinView::create() : nullptr;
        if (!m_winView)
            return;
        stage->addChild(m_winView);
    }
    m_winView->setLocalZOrder(kWinViewDepth);
    m_winView->setVisible(true);
    m_winView->show(category, bestFive.data());
}

void ShowdownBoard::hideWinView()
{
    if (m_winView)
        m_winView->hide();
}

void ShowdownBoard::seeHideCard(int kind)
{
    engine::ui::Button* turn = m_views.seeTurnButton;
    engine::ui::Button* river = m_views.seeRiverButton;
    if (!turn || !river)
        return;
    // 5 minus the place of the first undealt card: a hand that ended on the flop gives 5 - 3 = 2,
    // one that ended on the turn 5 - 4 = 1. For 2 both buttons appear, but the river's stays
    // disabled until onGetHideCard brings the turn.
    if (kind == 1) {
        river->setVisible(true);
        river->setEnabled(true);
    } else if (kind == 2) {
        turn->setVisible(true);
        river->setVisible(true);
        river->setEnabled(false);
    }
}

void ShowdownBoard::onGetHideCard(int place, int card)
{
    engine::ui::Button* turn = m_views.seeTurnButton;
    engine::ui::Button* river = m_views.seeRiverButton;
    // Has to come before publicCards is indexed, as place is used as the index unchanged.
    if (place != kTurn && place != kRiver)
        return;
    engine::Sprite* shown = m_views.publicCards[place];
    if (place == kTurn) {
        if (turn)
            turn->setVisible(false);
        if (river)
            river->setEnabled(true);
    } else if (river) {
        river->setVisible(false);
    }
    if (shown) {
        shown->setTexture(getPokerImageName(card));
        shown->setVisible(true);
    }
}
