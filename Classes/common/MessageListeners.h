// The listeners of one message model: one per entry of its handler table, under the event
// named by the message id in decimal, added in the table's listening order and kept
// (retained) until removeAll or the destructor removes them. Being retained, a listener may
// be removed again after an engine reset removed it already. Main thread only.
//
// NOTE: the models' listeners are added before any page's, so a handler has read (and, on
// success, marked the message's resultFlag) before the pages that listen to the same id.
#pragma once

#include "common/HandlerTable.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class EventListenerCustom;
}

class MessageListeners {
public:
    using Callback = std::function<void(engine::EventCustom* event)>;
    // Asked before a handler whose entry needs the table scene; false skips that handler.
    using TableSceneGate = std::function<bool(unsigned long msgId)>;

    MessageListeners() = default;
    ~MessageListeners();
    MessageListeners(const MessageListeners&) = delete;
    MessageListeners& operator=(const MessageListeners&) = delete;

    template <typename Model>
    void listen(Model& model, const HandlerTable<Model>& table, const TableSceneGate& gate = {})
    {
        for (const auto* entry : table.inListeningOrder()) {
            const unsigned long msgId = entry->msgId;
            const bool needsScene = entry->scene == TableScene::Needed;
            auto call = entry->call;
            add(msgId, [&model, call, needsScene, msgId, gate](engine::EventCustom* event) {
                if (needsScene && gate && !gate(msgId))
                    return;
                call(model, event);
            });
        }
    }

    // One listener under the message id's event name.
    void add(unsigned long msgId, Callback callback);
    // One listener under a name of its own (not counted among the message ids); an events::
    // constant goes in as it is.
    void add(const std::string& eventName, Callback callback);
    void add(const char* eventName, Callback callback) { add(std::string(eventName), std::move(callback)); }
    void removeAll();

    // The message ids listened to, in the order their listeners were added.
    const std::vector<unsigned long>& msgIds() const { return m_msgIds; }
    size_t size() const { return m_listeners.size(); }

private:
    void keep(engine::EventListenerCustom* listener);

    std::vector<engine::EventListenerCustom*> m_listeners;
    std::vector<unsigned long> m_msgIds;
};
