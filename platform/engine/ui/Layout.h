// The panel widget: a rectangle that holds other widgets, with an optional colour or
// picture background and an optional clip to its rectangle (children outside it are
// not drawn and take no touches). Children are placed where they are put.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class LayerColor;
class Scale9Sprite;
} // namespace engine

namespace engine::ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };

    ENGINE_CREATE_FUNC(Layout)
    bool init() override;

    void setBackGroundColorType(BackGroundColorType type);
    BackGroundColorType getBackGroundColorType() const { return m_colorType; }
    void setBackGroundColor(const Color3B& color);
    const Color3B& getBackGroundColor() const { return m_backGroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity);
    uint8_t getBackGroundColorOpacity() const { return m_backGroundOpacity; }
    void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundImageFile() const { return m_backGroundImageFile; }
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(const Rect& insets);
    Scale9Sprite* getBackGroundImage() const { return m_backGroundImage; }

    void setClippingEnabled(bool enabled) { m_clippingEnabled = enabled; }
    bool isClippingEnabled() const { return m_clippingEnabled; }
    // Only the absolute placement is offered; the others are recorded.
    void setLayoutType(Type type) { m_layoutType = type; }
    Type getLayoutType() const { return m_layoutType; }

    // With clipping on, records "clip-begin" with the rectangle and "clip-end" around the
    // children.
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

protected:
    Layout() = default;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return Layout::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void updateColorRenderer();

    BackGroundColorType m_colorType = BackGroundColorType::NONE;
    Color3B m_backGroundColor;
    uint8_t m_backGroundOpacity = 255;
    LayerColor* m_colorRenderer = nullptr;
    Scale9Sprite* m_backGroundImage = nullptr;
    std::string m_backGroundImageFile;
    TextureResType m_backGroundImageType = TextureResType::LOCAL;
    bool m_backGroundScale9 = false;
    bool m_clippingEnabled = false;
    Type m_layoutType = Type::ABSOLUTE;
};

} // namespace engine::ui
