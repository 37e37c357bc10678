// The scoreboard's pure rules: the colours and the sign of a score line, and who the
// watchers are and how they fill rows of three. The views read them; tests hold them to
// their tables.
#pragma once

#include "Scenes/Game/model/GamePlayer.h"
#include "engine/math/Color.h"

#include <map>
#include <string>
#include <vector>

namespace scoreboard {

inline constexpr size_t kWatchersPerRow = 3;

struct Watcher {
    long long photoId = 0;
    std::string nickname;
};

// The net result's colour: red above 0, grey at 0, green below.
engine::Color4B netColour(long long net);
// The nickname's and the total's colour: gold on the signed-in player's own line.
engine::Color4B nameColour(bool ownLine);
// "+" before a gain; a loss carries its own minus sign, 0 none.
const char* netSign(long long net);

// The room's members who do not sit (member type 1), in ascending player id, without the
// empty id 0.
std::vector<Watcher> watchersOf(const std::map<int, PlayerBaseInfo>& members);
// Rows of three, the last one partly filled.
size_t watcherRows(size_t watchers);

} // namespace scoreboard
