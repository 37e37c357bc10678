/*
 * Turns a per-frame count into a single true by comparing it with the count of the call before.
 */
#include "Scenes/Game/overlays/TimeWarningTrigger.h"

#include "Scenes/Game/overlays/TimeWarningView.h"

bool TimeWarningTrigger::update(int endType, int left)
{
    const int threshold = endType == TimeWarningView::kEndsByTime ? kSecondsLeft : kHandsLeft;
    const int last = m_lastLeft;
    // Saved before the early returns, so that frames above the threshold count as seen.
    m_lastLeft = left;
    if (m_fired || left <= 0 || left > threshold)
        return false;
    const bool reached = last == kNothingSeen ? left == threshold : last > threshold;
    if (reached)
        m_fired = true;
    return reached;
}
