// The radio button: a release on an unselected one selects it and tells its listener
// and its group (which unselects the others silently); a release on a selected one
// does nothing, unless its group allows no selection, which then unselects it.
#pragma once

#include "engine/ui/AbstractCheckButton.h"

namespace engine::ui {

class RadioButtonGroup;

class RadioButton : public AbstractCheckButton {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using ccRadioButtonCallback = std::function<void(RadioButton* sender, EventType type)>;

    ENGINE_CREATE_FUNC(RadioButton)
    static RadioButton* create(
        const std::string& background, const std::string& cross, TextureResType type = TextureResType::LOCAL);
    ~RadioButton() override;

    void addEventListener(const ccRadioButtonCallback& callback) { m_callback = callback; }
    RadioButtonGroup* getGroup() const { return m_group; }

protected:
    RadioButton() = default;
    void releaseUpEvent() override;
    Widget* createCloneInstance() const override { return RadioButton::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    friend class RadioButtonGroup;
    void dispatchSelectChangedEvent(bool selected);

    RadioButtonGroup* m_group = nullptr; // not retained: the group forgets its buttons when it goes
    ccRadioButtonCallback m_callback;
};

} // namespace engine::ui
