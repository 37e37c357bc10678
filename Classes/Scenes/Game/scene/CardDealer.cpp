/*
 * Schedules a whole deal in one call: showFaPaiAction walks the seats twice and hands one step
 * counter by reference to dealToSeat and dealToSelf, which turn it into start delays and move it
 * on. Timed actions then fly temporary sprites over the stage, and a callback at the end of each
 * card's flight swaps it for the real hole card. setViews must have supplied the stage first. The
 * waits for the local cards and the message gate run on this node, the flights on the sprites.
 */
#include "Scenes/Game/scene/CardDealer.h"

#include "ClientCom/PlayMusic.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/seats/HandCards.h"
#include "Scenes/Game/seats/PlayerView.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "base/Display.h"

#include "engine/math/Vec3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"

#include <cmath>

using engine::Vec2;
using engine::Vec3;

const Vec2 CardDealer::kOrigin(Display::cx, Display::height * 0.8f);

namespace {

constexpr int kSoundDeal = 2;
// Each pass turns its cards a little further.
constexpr float kPassDegrees = 15;
constexpr float kFadeSeconds = 0.1f;
// The own card: to the turning point, then onto the hole card.
constexpr float kToTurnSeconds = 0.4f;
// Twice this must stay equal to kToTurnSeconds: the own card waits 0.2 s and turns for 0.2 s, so
// it is edge-on at 0.4 s, just as it reaches the turning point.
constexpr float kGrowSeconds = 0.2f;
constexpr float kLandSeconds = 0.1f;
constexpr float kTurnShare = 0.8f;
constexpr float kTrailRate = 0.4f;

float stepDelay(int step)
{
    return static_cast<float>(step) * CardDealer::kStepSeconds;
}

void playDealSound()
{
    PlayMusic::getInstance()->PlayActionInGame(kSoundDeal);
}

// The stage must not be null, and the opacity must lie in 0 to 255 or the cast wraps it.
engine::Sprite* makeBack(engine::Node* stage, int opacity, const char* name)
{
    engine::Sprite* back = engine::Sprite::create(CardDealer::kCardBack);
    if (!back)
        return nullptr;
    back->setName(name);
    back->setPosition(stage->convertToNodeSpace(CardDealer::kOrigin));
    back->setScale(CardDealer::kCardScale);
    back->setOpacity(static_cast<uint8_t>(opacity));
    stage->addChild(back);
    return back;
}

} // namespace

int CardDealer::firstSeat() const
{
    for (int seat = 0; seat < TableViews::kSeats; ++seat) {
        const PlayerView* view = m_views.seats[seat];
        if (view && view->getLocalIdx() == kFirstLocalIdx)
            return seat;
    }
    return 0;
}

Vec2 CardDealer::toStage(const Vec2& world) const
{
    return m_views.stage->convertToNodeSpace(world);
}

void CardDealer::showFaPaiAction(int card1, int card2)
{
    GameData* model = GameData::getInstance();
    model->SetCanHandleMsg(false);
    const int ownSeat = model->GetUserPost();
    const bool selfDealt = ownSeat != -1 && model->IsInGameOfSeat(ownSeat);
    // Runs before the loop, because dealToSeat reads its target positions at once and not when the
    // card leaves.
    if (selfDealt && m_selfGetCard)
        m_selfGetCard();

    const int first = firstSeat();
    const int cards[2] = { card1, card2 };
    int step = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < TableViews::kSeats; ++k) {
            // Wraps round the table: from seat 3 it runs to the last seat, then on from 0 to 2.
            const int seat = (first + k) % TableViews::kSeats;
            // Seats outside the hand take no step, so they leave no gap in the rhythm.
            if (!model->IsInGameOfSeat(seat))
                continue;
            if (selfDealt && seat == ownSeat)
                dealToSelf(pass, cards[pass], step);
            else
                dealToSeat(seat, pass, step);
        }
    }
    // step now counts both passes. With the local player and two others that is 2 x (1 + 2 + 2) =
    // 10, so the gate opens after 1.0 + 0.2 = 1.2 s.
    runAction(engine::Sequence::create(engine::DelayTime::create(stepDelay(step) + kFlightSeconds),
        engine::CallFunc::create([] { GameData::getInstance()->SetCanHandleMsg(true); })));
}

void CardDealer::dealToSeat(int seat, int pass, int& step)
{
    PlayerView* view = m_views.seat(seat);
    if (!view || !m_views.stage)
        return;
    // Both passes are scheduled within one frame, before a card lands, so the second pass hides
    // nothing the first has dealt.
    view->setHandCard1(false);
    view->setHandCard2(false);
    const Vec2 target = toStage(view->getHandCardPosition(pass));
    const float turn = static_cast<float>(pass) * kPassDegrees;

    engine::Sprite* card = makeBack(m_views.stage, kStartOpacity, "deal_card");
    engine::Sprite* trail = makeBack(m_views.stage, kStartOpacity, "deal_trail");
    if (!card || !trail)
        return;
    // Each back waits hidden, or all of them would lie piled at the origin from the first frame.
    card->setVisible(false);
    trail->setVisible(false);

    // Card and trail take a step each: entered with 4, the card leaves at 0.4 s, the trail at 0.5
    // s, and the next seat starts at 6.
    card->runAction(engine::Sequence::create(engine::DelayTime::create(stepDelay(step++)),
        engine::Show::create(), engine::CallFunc::create(playDealSound),
        engine::Spawn::create(engine::FadeTo::create(kFadeSeconds, 255),
            engine::RotateTo::create(kFlightSeconds, turn),
            engine::EaseIn::create(engine::MoveTo::create(kFlightSeconds, target), 1.0f)),
        engine::CallFunc::create([card, view, pass] {
            card->removeFromParent();
            view->showHandCard();
            if (pass == 0)
                view->setHandCard1(true);
            else
                view->setHandCard2(true);
        })));
    trail->runAction(
        engine::Sequence::create(engine::DelayTime::create(stepDelay(step++)), engine::Show::create(),
            engine::Spawn::create(engine::RotateTo::create(kFlightSeconds, turn),
                engine::EaseIn::create(engine::MoveTo::create(kFlightSeconds, target), kTrailRate)),
            engine::RemoveSelf::create()));
}

void CardDealer::dealToSelf(int pass, int card, int& step)
{
    HandCards* hand = m_views.handCards;
    if (!hand)
        return;
    hand->setHandCard1(HandCards::kNoCard);
    hand->setHandCard2(HandCards::kNoCard);
    // The wait is on this node because the card's sprite doesn't exist yet; sendCardToSelf makes
    // it when its turn comes and reads the hole card's place only then.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(stepDelay(step++)), engine::CallFunc::create([this, hand, pass, card] {
            if (pass == 0)
                hand->setVisible(true);
            sendCardToSelf(pass, card);
        })));
}

void CardDealer::sendCardToSelf(int index, int card)
{
    HandCards* hand = m_views.handCards;
    engine::Node* stage = m_views.stage;
    if (!hand || !stage)
        return;
    playDealSound();
    const Vec2 origin = toStage(kOrigin);
    const Vec2 target = toStage(hand->getHandCardPosition(index));
    // The turning point, four fifths of the way by the absolute offsets.
    const Vec2 turn(origin.x + kTurnShare * std::fabs(target.x - origin.x),
        origin.y - kTurnShare * std::fabs(target.y - origin.y));

    engine::Sprite* flying = makeBack(stage, kStartOpacity, "own_card");
    engine::Sprite* shadow = makeBack(stage, kShadowOpacity, "own_shadow");
    if (!flying || !shadow)
        return;

    // A Spawn lasts as long as its longest part, so the growing ends at 0.2 s and the move at 0.4
    // s. The landing takes 0.1 s more, and the real card is set at 0.5 s.
    flying->runAction(engine::Sequence::create(
        engine::EaseIn::create(
            engine::Spawn::create(engine::FadeTo::create(kGrowSeconds, 255),
                engine::ScaleTo::create(kGrowSeconds, kOwnCardScale),
                engine::RotateTo::create(kToTurnSeconds, 0.0f), engine::MoveTo::create(kToTurnSeconds, turn)),
            1.0f),
        engine::Spawn::create(engine::MoveTo::create(kLandSeconds, target),
            engine::RotateTo::create(kLandSeconds, Vec3(0, 180, 0))),
        engine::CallFunc::create([flying, hand, index, card] {
            flying->removeFromParent();
            if (index == 0)
                hand->setHandCard1(card);
            else
                hand->setHandCard2(card);
        })));
    // Edge-on at the turning point, where the back becomes the face; mirrored, so that it
    // reads right once the turn reaches 180 degrees.
    flying->runAction(engine::Sequence::create(engine::DelayTime::create(kGrowSeconds),
        engine::RotateTo::create(kGrowSeconds, Vec3(0, 90, 0)), engine::CallFunc::create([flying, card] {
            flying->setTexture(getPokerImageName(card));
            flying->setFlippedX(true);
        })));

    // The shadow ends at the turning point, 0.4 s in, and does not follow the landing.
    shadow->runAction(engine::Sequence::create(
        engine::EaseIn::create(
            engine::Spawn::create(engine::ScaleTo::create(kGrowSeconds, kOwnCardScale),
                engine::RotateTo::create(kToTurnSeconds, 0.0f), engine::MoveTo::create(kToTurnSeconds, turn)),
            kTrailRate),
        engine::RemoveSelf::create()));
    // Turns in step with the card and is edge-on at the moment of its removal.
    shadow->runAction(engine::Sequence::create(
        engine::DelayTime::create(kGrowSeconds), engine::RotateTo::create(kGrowSeconds, Vec3(0, 90, 0))));
}
