// A layer filled with one colour and opacity, the window's size unless given one.
// Its colour and opacity are the node's own (setColor, setOpacity).
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    ENGINE_CREATE_FUNC(LayerColor)
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    // The fill as drawn: displayed colour and displayed opacity.
    Color4B getFillColor() const { return Color4B(getDisplayedColor(), getDisplayedOpacity()); }
    // Records a "color" command: the content rectangle, straight colour, source-alpha blend.
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    LayerColor() = default;
};

} // namespace engine
