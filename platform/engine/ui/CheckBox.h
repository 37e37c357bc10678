// The check box: a release on it toggles the selection and tells the listener
// SELECTED or UNSELECTED; setSelected tells nobody.
#pragma once

#include "engine/ui/AbstractCheckButton.h"

namespace engine::ui {

class CheckBox : public AbstractCheckButton {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using ccCheckBoxCallback = std::function<void(Ref* sender, EventType type)>;

    ENGINE_CREATE_FUNC(CheckBox)
    static CheckBox* create(
        const std::string& background, const std::string& cross, TextureResType type = TextureResType::LOCAL);
    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
        const std::string& cross, const std::string& backgroundDisabled, const std::string& crossDisabled,
        TextureResType type = TextureResType::LOCAL);

    void addEventListener(const ccCheckBoxCallback& callback) { m_callback = callback; }

protected:
    CheckBox() = default;
    void releaseUpEvent() override;
    Widget* createCloneInstance() const override { return CheckBox::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    ccCheckBoxCallback m_callback;
};

} // namespace engine::ui
