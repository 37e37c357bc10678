// What the table model's source files share: the ids (GameMsgIds.h), the received message
// every handler reads through, and the error-log line of a value the table cannot take (a
// seat outside the table) found outside a reading.
#pragma once

#include "Net/Net/QMessage.h"
#include "Scenes/Home/model/WireText.h"
#include "common/ReceivedMessage.h"
#include "network/GameMsgIds.h"

namespace gamewire {

void logFault(const char* handler, const char* format, int value);

} // namespace gamewire
