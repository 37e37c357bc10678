// A widget the on-screen keyboard types into. One target at a time has the keyboard:
// attaching a second one ends the first one's editing. The keyboard (on the phone the
// system's; in tests the kit's) calls these on the focused target.
#pragma once

#include <string>

namespace engine::ui {

class TextInputTarget {
public:
    virtual ~TextInputTarget();

    // Characters typed (UTF-8); the target keeps what its rules allow.
    virtual void insertText(const std::string& text) = 0;
    // The delete key: one character off the end.
    virtual void deleteBackward() = 0;
    // The return key (done, send, search...): editing ends.
    virtual void pressReturn() = 0;
    // The keyboard went away without the return key (a tap elsewhere, the back key).
    virtual void keyboardDidHide() = 0;

    // The target that has the keyboard now, or null.
    static TextInputTarget* focused();
    bool hasKeyboard() const { return focused() == this; }

protected:
    // Gives this target the keyboard; the previous one hears keyboardDidHide first.
    void attachKeyboard();
    // Takes the keyboard away, without a call.
    void detachKeyboard();
};

} // namespace engine::ui
