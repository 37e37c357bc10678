// What the front-end message models share: the one instance, its table of reply handlers by
// message id, and one listener per handler for the event named by the id in decimal. The
// listeners are held, so that the tests' destroyInstance may name them even after an engine
// reset removed them already. Main thread only.
#pragma once

#include "base/HeaderFunctions.h"

#include "engine/base/Ref.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {
class EventCustom;
}

template <typename Model> class MessageModel : public engine::Ref {
public:
    // Tests: removes the listeners and the instance; the next getInstance starts anew.
    // Safe also after the engine's reset removed the listeners.
    static void destroyInstance()
    {
        if (!s_instance)
            return;
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        for (engine::EventListenerCustom* listener : s_instance->m_listeners) {
            events->removeEventListener(listener);
            listener->release();
        }
        s_instance->release();
        s_instance = nullptr;
    }

    // The message ids this model listens to, ascending.
    std::vector<unsigned long> getHandledMsgIds() const
    {
        std::vector<unsigned long> ids;
        for (const auto& entry : handlerMap)
            ids.push_back(static_cast<unsigned long>(entry.first));
        return ids;
    }

protected:
    using Handler = std::function<void(engine::EventCustom*)>;

    // The model's getInstance: the first call creates the instance and then calls its
    // registration, which fills handlerMap and calls listenToHandlers.
    static Model* instance(void (Model::*registration)())
    {
        if (!s_instance) {
            s_instance = new Model();
            (s_instance->*registration)();
        }
        return s_instance;
    }

    // One listener per entry of handlerMap, in ascending id order.
    void listenToHandlers()
    {
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        for (const auto& [msgId, handler] : handlerMap) {
            engine::EventListenerCustom* listener = events->addCustomEventListener(
                MakeCustomEventName(static_cast<unsigned long>(msgId)), handler);
            if (!listener)
                continue;
            listener->retain();
            m_listeners.push_back(listener);
        }
    }

    std::map<long, Handler> handlerMap;

private:
    inline static Model* s_instance = nullptr;
    std::vector<engine::EventListenerCustom*> m_listeners;
};
