/*
 * Turns score values and room members into what a scoreboard displays, keeping no state: each
 * result depends on the arguments alone.
 */
#include "Scenes/Game/overlays/ScoreboardRules.h"

namespace scoreboard {

engine::Color4B netColour(long long net)
{
    // A lighter red than the design's, which is lost on the dark panel.
    if (net > 0)
        return engine::Color4B(232, 72, 64, 255);
    if (net < 0)
        return engine::Color4B(0, 153, 68, 255);
    return engine::Color4B(146, 153, 176, 255);
}

engine::Color4B nameColour(bool ownLine)
{
    return ownLine ? engine::Color4B(192, 163, 117, 255) : engine::Color4B(146, 153, 176, 255);
}

const char* netSign(long long net)
{
    return net > 0 ? "+" : "";
}

std::vector<Watcher> watchersOf(const std::map<int, PlayerBaseInfo>& members)
{
    std::vector<Watcher> watchers;
    for (const auto& entry : members) {
        const PlayerBaseInfo& member = entry.second;
        if (member.playerId != 0 && member.memberType == kMemberWatcher)
            watchers.push_back({ member.photoId, member.nickname });
    }
    return watchers;
}

size_t watcherRows(size_t watchers)
{
    // Adding kWatchersPerRow - 1 rounds the division up: 4 watchers give 6 / 3 = 2 rows, 3 give 5
    // / 3 = 1, and 0 give 2 / 3 = 0.
    return (watchers + kWatchersPerRow - 1) / kWatchersPerRow;
}

} // namespace scoreboard
