// The loading bar: a picture shown from one end to the percentage (0 to 100, clamped)
// of its width.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {
// Declares a widget that reveals a picture from one end. The loaded picture, the percentage and
// the direction are kept as state, from which updateBar derives the visible slice; the size
// reported for the renderer is the whole picture's, whatever the percentage.
class Sprite;
}

namespace engine::ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    ENGINE_CREATE_FUNC(LoadingBar)
    static LoadingBar* create(const std::string& texture, float percentage = 0);
    static LoadingBar* create(const std::string& texture, TextureResType type, float percentage = 0);
    bool init() override;

    void loadTexture(const std::string& texture, TextureResType type = TextureResType::LOCAL);
    const std::string& getTextureFile() const { return m_file; }
    void setPercent(float percent);
    float getPercent() const { return m_percent; }
    // LEFT: the bar grows from the left edge.
    void setDirection(Direction direction);
    Direction getDirection() const { return m_direction; }
    Sprite* getBarRenderer() const { return m_bar; }
    Size getVirtualRendererSize() const override { return m_barSize; }
    Node* getVirtualRenderer() override;

protected:
    LoadingBar() = default;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return LoadingBar::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void updateBar();

    Sprite* m_bar = nullptr;
    // Stays empty until a picture has loaded, and updateBar does nothing until then.
    std::string m_file;
    TextureResType m_type = TextureResType::LOCAL;
    Size m_barSize;
    Rect m_fullRect;
    // Starts full: create() without arguments shows the whole picture, while the overloads that
    // take a texture default to 0.
    float m_percent = 100;
    Direction m_direction = Direction::LEFT;
};

} // namespace engine::ui
