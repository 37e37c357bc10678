// Draws its children only where its stencil node draws (or only where it does not, when
// inverted); with an alpha threshold below 1 the stencil's transparent pixels do not count.
// The stencil is held, not a child, and goes on and off the stage with the clipping node.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    ENGINE_CREATE_FUNC(ClippingNode)
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;
    bool init() override;

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }
    // 0..1; 1 (the default) lets every stencil pixel count.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float getAlphaThreshold() const { return m_alphaThreshold; }

    void onEnter() override;
    void onExit() override;
    // Records "clip-begin", the stencil's commands as "stencil" (their own kind kept as the
    // base kind), the children, "clip-end"; the raster target turns them into a stencil.
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

protected:
    ClippingNode() = default;

private:
    Node* m_stencil = nullptr;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
};

} // namespace engine
