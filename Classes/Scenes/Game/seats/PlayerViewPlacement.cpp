// Where a seat view stands: a jump onto its local position's column, or the trip round
// the table's circle to it, and what follows the side of the screen.
#include "Scenes/Game/seats/PlayerView.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/seats/SeatRing.h"
#include "common/EventNames.h"

#include "engine/event/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

using engine::Vec2;

namespace {

int seatCount()
{
    return GameData::getInstance()->GetMatchInfo()->seatCount;
}

// The nickname stands above the avatar; at the two top places of a nine-seat table that
// lies under the host's head block across the top of the screen, so there it stands beside
// the avatar, on the outer side, clear of the action bubble and the cards.
constexpr float kNameAbove = 61.5f;
constexpr float kNameBeside = 62;

bool isTopPlaceOfNine(int count, int idx)
{
    return count == 9 && (idx == 4 || idx == 5);
}

} // namespace

bool PlayerView::setLocalIdx(int idx, bool animate, ArcMoveBy::MoveDirection direction)
{
    if (idx < 0 || idx > kMaxLocalIdx)
        return false;
    const int count = seatCount();
    if (idx >= count) {
        // No such place at this table: the seat is not shown.
        setVisible(false);
        return true;
    }
    if (animate) {
        moveToIdx(idx, direction);
    } else {
        Vec2 at;
        if (seatring::seatPosition(count, idx, at))
            setPosition(at);
    }
    placeBySide(idx);
    placeName(count, idx);
    m_localIdx = idx;
    // The bubble's picture follows the side.
    if (m_actionBubble->isVisible())
        showPlayerStatus(m_actionStatus);
    return true;
}

void PlayerView::placeBySide(int idx)
{
    const bool bottom = idx == 0;
    m_cardGroup->setPosition(bottom ? seatring::kCardsAtBottom : seatring::kCardsElsewhere);
    m_voiceBubble->setTexture(bottom ? "bg_yuyin_l.png" : "bg_yuyin_r.png");
    m_voiceBubble->setPosition(Vec2(bottom ? 18 : -18, -62));
    m_actionBubble->setAnchorPoint(Vec2(bottom ? 0 : 1, 0));
}

void PlayerView::placeName(int count, int idx)
{
    if (!isTopPlaceOfNine(count, idx)) {
        m_nameLabel->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_nameLabel->setPosition(Vec2(0, kNameAbove));
        return;
    }
    const bool left = idx == 4;
    m_nameLabel->setAnchorPoint(Vec2(left ? 1.0f : 0.0f, 0.5f));
    m_nameLabel->setPosition(Vec2(left ? -kNameBeside : kNameBeside, 0));
}

int PlayerView::getSitSide(int localIdx)
{
    return seatring::sitSide(localIdx);
}

bool PlayerView::isSameSide(int localIdx) const
{
    return getSitSide(m_localIdx) == getSitSide(localIdx);
}

void PlayerView::moveToIdx(int idx, ArcMoveBy::MoveDirection direction)
{
    stopAllActions();
    m_sixSeats = seatCount() == 6;
    const int n = m_sixSeats ? 6 : 9;
    const int from = m_localIdx;
    if (from < 0 || from >= n || idx < 0 || idx >= n)
        return; // not a place on this circle
    const Vec2* arc = m_sixSeats ? m_arc6 : m_arc9;
    Vec2 end;
    seatring::seatPosition(n, idx, end);
    const int steps = seatring::arcSteps(from, idx, n, direction);
    ArcMoveBy* travel
        = ArcMoveBy::create(seatring::kArcRadius, seatring::arcAngle(from, n), seatring::arcAngle(idx, n),
            seatring::kArcCentre, direction, static_cast<float>(steps) * seatring::kStepSeconds);
    if (!travel)
        return;
    runAction(engine::Sequence::create(engine::MoveTo::create(seatring::kEaseSeconds, arc[from]), travel,
        engine::MoveTo::create(seatring::kEaseSeconds, end), engine::CallFunc::create([this] {
            if (m_localIdx == 0)
                engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                    events::kPlayermoveEnded, nullptr);
        })));
}
