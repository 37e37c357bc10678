/*
 * Asks the plugged-in maker for a replay view; the result is null when no maker is set, so callers
 * must test it before use.
 */
#include "Scenes/Home/RecordPageLinks.h"

#include "engine/base/Console.h"

std::function<engine::Node*(long long, int)> RecordPageLinks::makeReplayView;

engine::Node* RecordPageLinks::MakeReplayView(long long matchId, int handNo)
{
    if (makeReplayView)
        return makeReplayView(matchId, handNo);
    engine::log("RecordPageLinks: no replay screen for hand %lld_%d", matchId, handNo);
    return nullptr;
}

void RecordPageLinks::reset()
{
    makeReplayView = nullptr;
}
