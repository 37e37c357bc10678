// The language page: one check box per language the player can choose, the current one
// ticked. Ticking another switches the whole application to it (ConfigManager::setLanguage
// rebuilds the lobby); touching the ticked one keeps it. Main thread only.
#pragma once

#include "common/TitleWithBackLayer.h"

#include "engine/ui/CheckBox.h"

#include <vector>

class LanguageChoosePage : public TitleWithBackLayer {
public:
    static constexpr const char* kLayout = "languagepage.csb";

    ENGINE_CREATE_FUNC(LanguageChoosePage)

    void initUI();
    void initEvent();
    void buyItemCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType type);
    // Slides in, then ticks the box of the current language only.
    void show() override;

    const std::vector<engine::ui::CheckBox*>& getCheckBoxes() const { return m_checkBoxes; }

protected:
    LanguageChoosePage() = default;
    ~LanguageChoosePage() override = default;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void markCurrentLanguage();

    engine::Node* m_root = nullptr;
    // The layout's boxes, in language order; the layout owns them.
    std::vector<engine::ui::CheckBox*> m_checkBoxes;
};
