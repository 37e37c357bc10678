// A text drawn from a char-map picture (equal cells, the first cell is startCharMap).
#pragma once

#include "engine/ui/LabelWidget.h"

namespace engine::ui {

class TextAtlas : public LabelWidget {
public:
    ENGINE_CREATE_FUNC(TextAtlas)
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
        int itemHeight, const std::string& startCharMap);

    // False (nothing changed, a console line) when the picture does not exist.
    bool setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
        const std::string& startCharMap);
    const std::string& getCharMapFile() const { return m_charMapFile; }

protected:
    TextAtlas() = default;
    Widget* createCloneInstance() const override { return TextAtlas::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    std::string m_charMapFile;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    std::string m_startCharMap;
};

} // namespace engine::ui
