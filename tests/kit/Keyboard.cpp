// The test keyboard.
#include "kit/Keyboard.h"

#include "engine/ui/TextInputTarget.h"
#include "engine/ui/TextRules.h"

#include <gtest/gtest.h>

namespace engine::testkit {

bool Keyboard::isShown()
{
    return ui::TextInputTarget::focused() != nullptr;
}

ui::TextInputTarget* Keyboard::target()
{
    return ui::TextInputTarget::focused();
}

// ADD_FAILURE records the failure without ending the test, so execution goes on and callers must
// handle the null returned here.
ui::TextInputTarget* Keyboard::require(const char* what)
{
    ui::TextInputTarget* focused = ui::TextInputTarget::focused();
    if (!focused)
        ADD_FAILURE() << "Keyboard: " << what << " with no box open for typing";
    return focused;
}

bool Keyboard::type(const std::string& text)
{
    if (!require("typing"))
        return false;
    for (const std::string& character : ui::textrules::splitCharacters(text)) {
        // A delegate may close the box while we type: stop then.
        ui::TextInputTarget* focused = ui::TextInputTarget::focused();
        // Closing midway returns false with no failure recorded, and what was typed stays: if the
        // box closes on the "2" of "123", the "3" is never inserted. Closing on the last character
        // still returns true.
        if (!focused)
            return false;
        focused->insertText(character);
    }
    return true;
}

bool Keyboard::deleteBackward(int times)
{
    if (!require("deleting"))
        return false;
    // Focus is looked up afresh each time, so once the box closes the remaining deletions do
    // nothing, yet the result stays true, unlike in type().
    for (int i = 0; i < times; ++i)
        if (ui::TextInputTarget* focused = ui::TextInputTarget::focused())
            focused->deleteBackward();
    return true;
}

bool Keyboard::pressReturn()
{
    ui::TextInputTarget* focused = require("pressing return");
    if (focused)
        focused->pressReturn();
    // Compares the pointer taken before the call, so a return key that closes the box still counts
    // as success.
    return focused != nullptr;
}

bool Keyboard::hide()
{
    ui::TextInputTarget* focused = require("hiding the keyboard");
    if (focused)
        focused->keyboardDidHide();
    return focused != nullptr;
}

} // namespace engine::testkit
