// What the table model's source files share: the error-log line of a fault; a received body
// is checked with the lobby's wire helpers. The ids are in GameMsgIds.h.
#pragma once

#include "Net/Net/QMessage.h"
#include "Scenes/Game/GameMsgIds.h"
#include "Scenes/Home/WireText.h"

namespace gamewire {

void logFault(const char* handler, const char* format, int value);

} // namespace gamewire
