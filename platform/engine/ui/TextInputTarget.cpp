// The one keyboard focus.
#include "engine/ui/TextInputTarget.h"

namespace engine::ui {

namespace {
TextInputTarget* g_focused = nullptr;
}

TextInputTarget::~TextInputTarget()
{
    if (g_focused == this)
        g_focused = nullptr;
}

TextInputTarget* TextInputTarget::focused()
{
    return g_focused;
}

void TextInputTarget::attachKeyboard()
{
    if (g_focused == this)
        return;
    if (TextInputTarget* previous = g_focused) {
        g_focused = nullptr;
        previous->keyboardDidHide();
    }
    g_focused = this;
}

void TextInputTarget::detachKeyboard()
{
    if (g_focused == this)
        g_focused = nullptr;
}

} // namespace engine::ui
