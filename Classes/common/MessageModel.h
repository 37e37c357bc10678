// What the front-end message models built as singletons share: the one instance, its
// handler table (`handlerMap`) and the listeners the table became. Main thread only.
#pragma once

#include "common/HandlerTable.h"
#include "common/MessageListeners.h"

#include "engine/base/Ref.h"

#include <vector>

template <typename Model> class MessageModel : public engine::Ref {
public:
    // Tests: removes the listeners and the instance; the next getInstance starts anew.
    // Safe also after the engine's reset removed the listeners.
    static void destroyInstance()
    {
        if (!s_instance)
            return;
        s_instance->m_listeners.removeAll();
        s_instance->release();
        s_instance = nullptr;
    }

    // The message ids this model listens to, in the order their listeners were added.
    const std::vector<unsigned long>& getHandledMsgIds() const { return m_listeners.msgIds(); }

protected:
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

    // One listener per entry of handlerMap, in its listening order.
    void listenToHandlers() { m_listeners.listen(static_cast<Model&>(*this), handlerMap); }

    HandlerTable<Model> handlerMap;

private:
    inline static Model* s_instance = nullptr;
    MessageListeners m_listeners;
};
