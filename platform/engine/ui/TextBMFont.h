// A text drawn with a bitmap font (".fnt").
#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

class TextBMFont : public Widget {
public:
    ENGINE_CREATE_FUNC(TextBMFont)
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;

    // False (nothing changed, a console line) when the font file is missing or bad.
    bool setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return m_fntFile; }
    void setString(const std::string& text) override;
    std::string getString() const override { return m_text; }
    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    TextBMFont() = default;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return TextBMFont::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    Label* m_label = nullptr;
    std::string m_text;
    std::string m_fntFile;
};

} // namespace engine::ui
