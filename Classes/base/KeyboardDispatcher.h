// The one place the Android back key is handled: a stack of delegates, asked from the one
// pushed last down until one consumes the key. Delegates are not owned. Main thread only.
#pragma once

#include "base/KeyboardDispatcherDelegate.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class EventListenerKeyboard;
}

class KeyboardDispatcher : public engine::Ref {
public:
    // Created on first use and kept for the whole run.
    static KeyboardDispatcher* getInstance();

    // Pushes on top, duplicates and null included.
    void addDelegate(KeyboardDispatcherDelegate* delegate);
    // Takes out the occurrence nearest the bottom; nothing when absent.
    void removeDelegate(KeyboardDispatcherDelegate* delegate);
    // Takes out every occurrence: for an owner going away, so that no push of it is left behind.
    void removeAll(const KeyboardDispatcherDelegate* delegate);
    void clear();

    // The back-key walk, top of the stack first.
    virtual void onKeyBackClicked();

    // Bottom first; for tests and for owners making sure they are gone.
    std::vector<KeyboardDispatcherDelegate*> getDelegates() const;
    bool hasDelegate(const KeyboardDispatcherDelegate* delegate) const;

protected:
    KeyboardDispatcher();
    ~KeyboardDispatcher() override;

private:
    // Registers the key listener when the engine's dispatcher does not hold it (the first
    // use; and again after a test tore the dispatcher's listeners down).
    void attachListener();

    struct Entry {
        KeyboardDispatcherDelegate* delegate;
        uint64_t serial; // tells two pushes of one delegate apart during a walk
    };
    std::vector<Entry> m_stack;
    uint64_t m_nextSerial = 1;
    engine::EventListenerKeyboard* m_listener = nullptr;
};
