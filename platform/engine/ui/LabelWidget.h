// The common part of the widgets that show their text through one engine Label made
// from a picture font (TextAtlas, TextBMFont): the label is swapped whole when the font
// changes, and the text is kept here so it survives a font that failed to load.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

class LabelWidget : public Widget {
public:
    bool init() override;

    void setString(const std::string& text) override;
    std::string getString() const override { return m_text; }
    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    LabelWidget() = default;
    void onSizeChanged() override;
    // Puts label in place of the current one, centred on the widget.
    void adoptLabel(Label* label);

    Label* m_label = nullptr;
    std::string m_text;
};

} // namespace engine::ui
