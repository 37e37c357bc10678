// A group of radio buttons of which at most one is selected. A button's index is the
// order in which it was added. setSelectedButton tells the group's listener;
// setSelectedButtonWithoutEvent does not. The group holds a reference to each button.
#pragma once

#include "engine/ui/Widget.h"

#include <vector>

namespace engine::ui {

class RadioButton;

class RadioButtonGroup : public Widget {
public:
    enum class EventType { SELECT_CHANGED };
    using ccRadioButtonGroupCallback = std::function<void(RadioButton* button, int index, EventType type)>;

    ENGINE_CREATE_FUNC(RadioButtonGroup)
    ~RadioButtonGroup() override;

    void addRadioButton(RadioButton* button);
    void removeRadioButton(RadioButton* button);
    void removeAllRadioButtons();
    size_t getNumberOfRadioButtons() const { return m_buttons.size(); }
    RadioButton* getRadioButtonByIndex(int index) const;
    // -1 when none is selected.
    int getSelectedButtonIndex() const;
    void setSelectedButton(int index);
    void setSelectedButton(RadioButton* button);
    void setSelectedButtonWithoutEvent(int index);
    void setSelectedButtonWithoutEvent(RadioButton* button);
    void setAllowedNoSelection(bool allowed) { m_allowedNoSelection = allowed; }
    bool isAllowedNoSelection() const { return m_allowedNoSelection; }
    void addEventListener(const ccRadioButtonGroupCallback& callback) { m_callback = callback; }

protected:
    RadioButtonGroup() = default;
    Widget* createCloneInstance() const override { return RadioButtonGroup::create(); }

private:
    friend class RadioButton;
    void onChangedRadioButtonSelect(RadioButton* button);
    void select(RadioButton* button, bool tell);

    std::vector<RadioButton*> m_buttons;
    RadioButton* m_selected = nullptr;
    bool m_allowedNoSelection = false;
    ccRadioButtonGroupCallback m_callback;
};

} // namespace engine::ui
