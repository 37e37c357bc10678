// A text drawn with a bitmap font (".fnt").
#pragma once

#include "engine/ui/LabelWidget.h"

namespace engine::ui {

class TextBMFont : public LabelWidget {
public:
    ENGINE_CREATE_FUNC(TextBMFont)
    static TextBMFont* create(const std::string& text, const std::string& fntFile);

    // False (nothing changed, a console line) when the font file is missing or bad.
    bool setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return m_fntFile; }

protected:
    TextBMFont() = default;
    Widget* createCloneInstance() const override { return TextBMFont::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    std::string m_fntFile;
};

} // namespace engine::ui
