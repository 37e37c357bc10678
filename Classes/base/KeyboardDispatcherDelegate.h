// What a page, dialog or scene implements to answer the Android back key: taken as an
// extra base beside its engine base and pushed on the KeyboardDispatcher while shown.
#pragma once

class KeyboardDispatcherDelegate {
public:
    // True when the key was consumed; false hands it to the delegate below.
    virtual bool onKeyReleased() { return false; }

protected:
    // NOTE: not virtual on purpose; nobody deletes a node through this base.
    ~KeyboardDispatcherDelegate() = default;
};
