/*
 * Brackets the children's render commands between "clip-begin" and "clip-end", with the stencil's
 * own commands first inside the bracket. The stencil is owned through one reference, and its enter
 * and exit follow this node's, guarded by isRunning() so neither happens twice.
 */
#include "engine/render/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil)
{
    auto* node = new (std::nothrow) ClippingNode();
    bool ok = node && node->init();
    if (ok)
        node->setStencil(stencil);
    return finishCreate(node, ok);
}

bool ClippingNode::init()
{
    return Node::init();
}

ClippingNode::~ClippingNode()
{
    if (m_stencil) {
        if (m_stencil->isRunning())
            m_stencil->onExit();
        m_stencil->release();
    }
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil == m_stencil)
        return;
    // Retained before the old stencil is released, so that releasing the old one cannot free the
    // new one.
    if (stencil)
        stencil->retain();
    if (m_stencil) {
        if (m_stencil->isRunning())
            m_stencil->onExit();
        m_stencil->release();
    }
    m_stencil = stencil;
    if (m_stencil && isRunning() && !m_stencil->isRunning())
        m_stencil->onEnter();
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (m_stencil && !m_stencil->isRunning())
        m_stencil->onEnter();
}

void ClippingNode::onExit()
{
    if (m_stencil && m_stencil->isRunning())
        m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!isVisible())
        return;
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    RenderCommand begin;
    begin.kind = "clip-begin";
    begin.node = this;
    begin.what = m_inverted ? "inverted" : "";
    begin.transform = transform;
    begin.rect = Rect(Vec2::ZERO, getContentSize());
    begin.inverted = m_inverted;
    begin.alphaThreshold = m_alphaThreshold;
    begin.globalZOrder = getGlobalZOrder();
    renderer.addCommand(begin);
    if (m_stencil) {
        // The stencil visits a renderer of its own so its commands can be relabelled before they
        // join the real queue: a "draw" arrives as kind "stencil" with baseKind "draw".
        Renderer stencilPass;
        m_stencil->visit(stencilPass, transform, parentFlags);
        for (RenderCommand command : stencilPass.getCommands()) {
            command.baseKind = command.kind;
            command.kind = "stencil";
            renderer.addCommand(command);
        }
    }
    Node::visit(renderer, parentTransform, parentFlags);
    // Copied from the begin command, so both ends carry the same node, rectangle and global z
    // order.
    RenderCommand end = begin;
    end.kind = "clip-end";
    renderer.addCommand(end);
}

} // namespace engine
