// A text drawn from a char-map picture (equal cells, the first cell is startCharMap).
#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

class TextAtlas : public Widget {
public:
    ENGINE_CREATE_FUNC(TextAtlas)
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap);
    bool init() override;

    // False (nothing changed, a console line) when the picture does not exist.
    bool setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
    void setString(const std::string& text) override;
    std::string getString() const override { return m_text; }
    const std::string& getCharMapFile() const { return m_charMapFile; }
    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    TextAtlas() = default;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return TextAtlas::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    Label* m_label = nullptr;
    std::string m_text;
    std::string m_charMapFile;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    std::string m_startCharMap;
};

} // namespace engine::ui
