// Node's geometry, appearance and drawing walk: transforms between spaces, bounding box,
// opacity and colour with their cascade, visit().
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.f;
} // namespace

// --- geometry ------------------------------------------------------------------------

void Node::markTransformDirty()
{
    // Two flags because they are cleared in different places: this one when the matrix is rebuilt,
    // the next when the node is visited. A position query between two frames rebuilds the matrix,
    // yet the renderer must still hear of the change. Children are not marked: their matrices are
    // relative to this node, and visit() hands the flag down.
    m_transformDirty = true;
    m_changedSinceVisit = true;
}

void Node::setPosition(const Vec2& position)
{
    if (position == m_position)
        return;
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    if (anchor == m_anchorPoint)
        return;
    m_anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const
{
    // For example, anchor (0.5, 0.5) on a 40 x 20 content gives (20, 10).
    return { m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height };
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignore == m_ignoreAnchor)
        return;
    m_ignoreAnchor = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size)
{
    if (size == m_contentSize)
        return;
    m_contentSize = size;
    markTransformDirty();
    // Runs last, so an override already sees the new size, and only on a real change, since an
    // equal size returned above.
    onContentSizeChanged();
}

void Node::setScale(float scale)
{
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    // Goes through the two virtual setters, so a subclass that overrides them also sees a uniform
    // setScale().
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX)
{
    m_scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY)
{
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees)
{
    m_rotationZ = degrees;
    markTransformDirty();
}

void Node::setRotation3D(const Vec3& degrees)
{
    m_rotationX = degrees.x;
    m_rotationY = degrees.y;
    m_rotationZ = degrees.z;
    markTransformDirty();
}

// Rebuilt only on the first call after a change. The returned reference is to the member, so a
// later rebuild changes what it shows; copy it to keep a value.
const AffineTransform& Node::getNodeToParentTransform() const
{
    if (!m_transformDirty)
        return m_transform;
    // Clockwise degrees become a counter-clockwise angle; the turns about the x and y
    // axes narrow the node by their cosines (seen straight on, without perspective).
    float radians = -m_rotationZ * kDegreesToRadians;
    float sx = m_scaleX, sy = m_scaleY;
    // At 60 degrees the width halves; past 90 the cosine is negative and the node shows mirrored.
    if (m_rotationY != 0)
        sx *= std::cos(m_rotationY * kDegreesToRadians);
    if (m_rotationX != 0)
        sy *= std::cos(m_rotationX * kDegreesToRadians);
    float cosine = 1, sine = 0;
    if (radians != 0) {
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    AffineTransform& t = m_transform;
    t.a = cosine * sx;
    t.b = sine * sx;
    t.c = -sine * sy;
    t.d = cosine * sy;
    Vec2 anchor = getAnchorPointInPoints();
    // An ignored anchor is added here and taken off again below, so at scale 1 without rotation
    // the bottom-left corner lands on the position. Scaling and turning still happen about the
    // anchor.
    Vec2 position = m_ignoreAnchor ? m_position + anchor : m_position;
    // Shifts the matrix so that the anchor point lands on the position. Position (100, 50), anchor
    // (20, 10) in points and scale 2 give tx = 100 - 40 = 60 and ty = 50 - 20 = 30.
    t.tx = position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position.y - (t.b * anchor.x + t.d * anchor.y);
    m_transformDirty = false;
    return m_transform;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform transform = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last. The product is not cached, so the cost grows with the depth.
    for (const Node* p = m_parent; p; p = p->m_parent)
        transform = p->getNodeToParentTransform() * transform;
    return transform;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // The anchor is in node units, so it is subtracted after the conversion;
    // convertToWorldSpaceAR() adds it before.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// Covers this node's own content only; children that reach beyond it are not counted.
Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// --- appearance ------------------------------------------------------------------------

void Node::setVisible(bool visible)
{
    m_visible = visible;
}

void Node::setOpacity(uint8_t opacity)
{
    m_realOpacity = opacity;
    // A parent that does not cascade counts as fully opaque.
    uint8_t parentOpacity = (m_parent && m_parent->m_cascadeOpacity) ? m_parent->m_displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity)
{
    // The product is computed as int, so it cannot overflow, and the division rounds down: 200
    // under a parent at 128 shows as 25600 / 255 = 100.
    m_displayedOpacity = static_cast<uint8_t>(m_realOpacity * parentOpacity / 255);
    if (m_cascadeOpacity)
        cascadeOpacityToChildren();
}

void Node::cascadeOpacityToChildren()
{
    // When the cascade has just been switched off, 255 goes down once so the children return to
    // their own opacity. The walk goes on below a child only if that child cascades too.
    uint8_t opacity = m_cascadeOpacity ? m_displayedOpacity : 255;
    for (Node* child : m_children)
        child->updateDisplayedOpacity(opacity);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (enabled == m_cascadeOpacity)
        return;
    m_cascadeOpacity = enabled;
    cascadeOpacityToChildren();
}

void Node::setColor(const Color3B& color)
{
    m_realColor = color;
    Color3B parentColor
        = (m_parent && m_parent->m_cascadeColor) ? m_parent->m_displayedColor : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    // Each channel is scaled on its own, as opacity is; a white parent leaves the colour as it is.
    m_displayedColor.r = static_cast<uint8_t>(m_realColor.r * parentColor.r / 255);
    m_displayedColor.g = static_cast<uint8_t>(m_realColor.g * parentColor.g / 255);
    m_displayedColor.b = static_cast<uint8_t>(m_realColor.b * parentColor.b / 255);
    if (m_cascadeColor)
        cascadeColorToChildren();
}

void Node::cascadeColorToChildren()
{
    Color3B color = m_cascadeColor ? m_displayedColor : Color3B::WHITE;
    for (Node* child : m_children)
        child->updateDisplayedColor(color);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (enabled == m_cascadeColor)
        return;
    m_cascadeColor = enabled;
    cascadeColorToChildren();
}

// --- drawing -----------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    // Leaves m_changedSinceVisit alone, so a move made while hidden is still reported at the next
    // visible visit.
    if (!m_visible)
        return;
    uint32_t flags = parentFlags | (m_changedSinceVisit ? FLAGS_TRANSFORM_DIRTY : 0);
    // Cleared before drawing, so a change made during draw() counts for the next visit.
    m_changedSinceVisit = false;
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    // Both loops share the index. The first stops at the first child with z 0 or more, which
    // relies on the children being sorted: z values -1, 0, 2 draw as -1, the node, 0, 2.
    size_t i = 0;
    // Index walk: a draw hook must not remove nodes, but a bad one must not crash us.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i)
        m_children[i]->visit(renderer, transform, flags);
    draw(renderer, transform, flags);
    for (; i < m_children.size(); ++i)
        m_children[i]->visit(renderer, transform, flags);
}

void Node::draw(Renderer&, const AffineTransform&, uint32_t)
{
}

} // namespace engine
