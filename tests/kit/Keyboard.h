// The phone's on-screen keyboard, for tests: it types into the text input that has the
// keyboard (an edit box or a text field opened by a tap or in code), one character at a
// time as a person types, so the box applies its own rules and tells its delegate of
// each change. Every call fails the test when no box has the keyboard.
//
//   kit.tap("page/phone_box");
//   Keyboard keyboard;
//   keyboard.type("13800138000");
//   keyboard.pressReturn();
#pragma once

#include <string>

namespace engine::ui {
class TextInputTarget;
}

namespace engine::testkit {

class Keyboard {
public:
    // Whether a box has the keyboard, and which.
    static bool isShown();
    static ui::TextInputTarget* target();

    bool type(const std::string& text);
    bool deleteBackward(int times = 1);
    // The return key (done, send, search...): editing ends.
    bool pressReturn();
    // The keyboard goes away without the return key (a tap elsewhere).
    bool hide();

private:
    static ui::TextInputTarget* require(const char* what);
};

} // namespace engine::testkit
