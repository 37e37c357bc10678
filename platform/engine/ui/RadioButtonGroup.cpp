// The radio button group.
#include "engine/ui/RadioButtonGroup.h"

#include "engine/ui/RadioButton.h"

#include <algorithm>

namespace engine::ui {

// Keeps a list of retained buttons and a pointer to the selected one. Both the setters and a tap
// that selects a button end in select, which clears the others before marking the choice. Each
// button's m_group points back here from adding until removal, which limits a button to one group
// at a time.
RadioButtonGroup::~RadioButtonGroup()
{
    removeAllRadioButtons();
}

void RadioButtonGroup::addRadioButton(RadioButton* button)
{
    if (!button || button->m_group == this)
        return;
    if (button->m_group)
        button->m_group->removeRadioButton(button);
    // Balanced by the release in removeRadioButton or removeAllRadioButtons.
    button->retain();
    button->m_group = this;
    m_buttons.push_back(button);
    // Where a selection is required, the first button added is selected without an event. A button
    // that arrives already selected takes the selection over, also without one.
    if (!m_allowedNoSelection && !m_selected)
        select(button, false);
    else if (button->isSelected() && button != m_selected)
        select(button, false);
}

void RadioButtonGroup::removeRadioButton(RadioButton* button)
{
    auto found = std::find(m_buttons.begin(), m_buttons.end(), button);
    if (found == m_buttons.end())
        return;
    m_buttons.erase(found);
    button->m_group = nullptr;
    if (m_selected == button) {
        m_selected = nullptr;
        // Restores the required selection: with A, B and C, removing a selected B selects A.
        if (!m_allowedNoSelection && !m_buttons.empty())
            select(m_buttons.front(), false);
    }
    // Comes last because it may destroy the button.
    button->release();
}

void RadioButtonGroup::removeAllRadioButtons()
{
    std::vector<RadioButton*> buttons;
    buttons.swap(m_buttons);
    m_selected = nullptr;
    for (RadioButton* button : buttons) {
        button->m_group = nullptr;
        button->release();
    }
}

RadioButton* RadioButtonGroup::getRadioButtonByIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_buttons.size())
        return nullptr;
    return m_buttons[static_cast<size_t>(index)];
}

int RadioButtonGroup::getSelectedButtonIndex() const
{
    auto found = std::find(m_buttons.begin(), m_buttons.end(), m_selected);
    // Null is never in the list, so having no selection gives -1.
    return found == m_buttons.end() ? -1 : static_cast<int>(found - m_buttons.begin());
}

void RadioButtonGroup::setSelectedButton(int index)
{
    select(getRadioButtonByIndex(index), true);
}
void RadioButtonGroup::setSelectedButton(RadioButton* button)
{
    select(button, true);
}
void RadioButtonGroup::setSelectedButtonWithoutEvent(int index)
{
    select(getRadioButtonByIndex(index), false);
}
void RadioButtonGroup::setSelectedButtonWithoutEvent(RadioButton* button)
{
    select(button, false);
}

void RadioButtonGroup::select(RadioButton* button, bool tell)
{
    if (button && button->m_group != this)
        return;
    // An index out of range arrives as null: it clears the selection where none is allowed, else
    // it changes nothing.
    if (!button && !m_allowedNoSelection)
        return;
    for (RadioButton* other : m_buttons)
        if (other != button)
            other->setSelected(false);
    m_selected = button;
    if (button)
        button->setSelected(true);
    // Clearing the selection is not reported, since the event needs a button.
    if (tell && m_callback && button) {
        ccRadioButtonGroupCallback callback = m_callback;
        callback(button, getSelectedButtonIndex(), EventType::SELECT_CHANGED);
    }
}

void RadioButtonGroup::onChangedRadioButtonSelect(RadioButton* button)
{
    if (button->isSelected())
        select(button, true);
    else if (m_selected == button)
        m_selected = nullptr;
}

} // namespace engine::ui
