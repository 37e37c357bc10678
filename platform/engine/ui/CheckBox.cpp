// The check box.
#include "engine/ui/CheckBox.h"

namespace engine::ui {

// Adds toggling and a listener to the common check button: a release flips the selection first and
// then reports the new state.
CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureResType type)
{
    return create(background, "", cross, "", "", type);
}

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
    const std::string& cross, const std::string& backgroundDisabled, const std::string& crossDisabled,
    TextureResType type)
{
    CheckBox* box = create();
    if (box)
        box->loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
    return box;
}

void CheckBox::releaseUpEvent()
{
    Widget::releaseUpEvent();
    setSelected(!isSelected());
    if (m_callback) {
        // Called through a copy, so a listener that replaces itself with addEventListener() does
        // not destroy the function still running.
        ccCheckBoxCallback callback = m_callback;
        callback(this, isSelected() ? EventType::SELECTED : EventType::UNSELECTED);
    }
}

void CheckBox::copySpecialProperties(const Widget* model)
{
    // The base restores the selection through setSelected(), so copying calls no listener.
    AbstractCheckButton::copySpecialProperties(model);
    if (auto* box = dynamic_cast<const CheckBox*>(model))
        m_callback = box->m_callback;
}

} // namespace engine::ui
