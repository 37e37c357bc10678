// What the lobby model's topic files share: the received message of an event.
#pragma once

namespace engine {
class EventCustom;
}
namespace QSystem {
namespace Net {
class QMessage;
}
} // namespace QSystem

namespace homewire {

// The event's message, or null (with an error-log line naming the handler) when the event
// carries none.
QSystem::Net::QMessage* messageOf(engine::EventCustom* event, const char* handler);

} // namespace homewire
