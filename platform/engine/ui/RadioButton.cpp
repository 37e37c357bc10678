// The radio button.
#include "engine/ui/RadioButton.h"

#include "engine/ui/RadioButtonGroup.h"

namespace engine::ui {

// Turns a release on the button into a change of selection, which goes first to the button's own
// listener and then to its group. The new state is set before either is told, because the group
// reads isSelected to learn which way the change went.
RadioButton* RadioButton::create(const std::string& background, const std::string& cross, TextureResType type)
{
    RadioButton* button = create();
    if (button)
        button->loadTextures(background, "", cross, "", "", type);
    return button;
}

RadioButton::~RadioButton() = default;

void RadioButton::releaseUpEvent()
{
    Widget::releaseUpEvent();
    if (!isSelected()) {
        setSelected(true);
        dispatchSelectChangedEvent(true);
    } else if (m_group && m_group->isAllowedNoSelection()) {
        setSelected(false);
        dispatchSelectChangedEvent(false);
    }
}

void RadioButton::dispatchSelectChangedEvent(bool selected)
{
    // The listener may drop the last other reference; this one keeps m_group readable after the
    // callback.
    retain();
    if (m_callback) {
        // Calls a copy, so the listener may replace m_callback while it runs.
        ccRadioButtonCallback callback = m_callback;
        callback(this, selected ? EventType::SELECTED : EventType::UNSELECTED);
    }
    if (m_group)
        m_group->onChangedRadioButtonSelect(this);
    release();
}

void RadioButton::copySpecialProperties(const Widget* model)
{
    AbstractCheckButton::copySpecialProperties(model);
    if (auto* button = dynamic_cast<const RadioButton*>(model))
        m_callback = button->m_callback;
}

} // namespace engine::ui
