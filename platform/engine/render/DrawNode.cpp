/*
 * Turns every drawing call into a stored primitive through add(), without rendering anything at
 * that moment. When the node is drawn, the whole list goes to the renderer as a single "draw"
 * command, which carries the node, the primitive count and the bounds around the points.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>

namespace engine {

// The points are taken by value and moved into the list, so a primitive owns its geometry and the
// caller's data may go once the call returns.
void DrawNode::add(Kind kind, std::vector<Vec2> points, float radius, const Color4F& fill, float borderWidth,
    const Color4F& border)
{
    Primitive p { kind, std::move(points), radius, fill, border, borderWidth };
    m_primitives.push_back(std::move(p));
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color)
{
    add(Kind::DOT, { position }, radius, color);
}

void DrawNode::drawPoint(const Vec2& position, float pointSize, const Color4F& color)
{
    // The size is a full width and the radius half of it: a point of size 6 is stored with radius
    // 3.
    add(Kind::POINT, { position }, pointSize / 2, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color)
{
    add(Kind::LINE, { from, to }, 0, color);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    add(Kind::SEGMENT, { from, to }, radius, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    add(Kind::RECT, { origin, destination }, 0, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color)
{
    add(Kind::SOLID_RECT, { origin, destination }, 0, color);
}

void DrawNode::drawPolygon(
    const Vec2* vertices, int count, const Color4F& fill, float borderWidth, const Color4F& border)
{
    // A null array or an empty polygon adds nothing, so a stored polygon has at least one point.
    if (!vertices || count <= 0)
        return;
    add(Kind::POLYGON, std::vector<Vec2>(vertices, vertices + count), 0, fill, borderWidth, border);
}

void DrawNode::drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color)
{
    drawPolygon(vertices, static_cast<int>(count), color, 0, Color4F(0, 0, 0, 0));
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color)
{
    add(Kind::TRIANGLE, { p1, p2, p3 }, 0, color);
}

// The unnamed angle, segment count and centre-line flag do not reach the primitive; a circle is
// stored as its centre and radius.
void DrawNode::drawCircle(const Vec2& center, float radius, float, unsigned int, bool, const Color4F& color)
{
    add(Kind::CIRCLE, { center }, radius, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float, unsigned int, const Color4F& color)
{
    add(Kind::SOLID_CIRCLE, { center }, radius, color);
}

Rect DrawNode::getDrawnBounds() const
{
    // The first point sets the bounds instead of being compared with zero, otherwise geometry far
    // from the origin would get a rectangle stretched to it. A dot at (10, 10) with radius 4 and a
    // line from (0, 0) to (20, 5) give the rectangle at (0, 0), 20 wide and 14 high.
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Primitive& p : m_primitives) {
        for (const Vec2& v : p.points) {
            float r = p.radius;
            if (!any) {
                minX = v.x - r, minY = v.y - r, maxX = v.x + r, maxY = v.y + r;
                any = true;
                continue;
            }
            minX = std::min(minX, v.x - r);
            minY = std::min(minY, v.y - r);
            maxX = std::max(maxX, v.x + r);
            maxY = std::max(maxY, v.y + r);
        }
    }
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect::ZERO;
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    // An empty list queues no command at all.
    if (m_primitives.empty())
        return;
    RenderCommand command;
    command.kind = "draw";
    command.node = this;
    command.what = std::to_string(m_primitives.size());
    command.transform = transform;
    command.rect = getDrawnBounds();
    command.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    command.globalZOrder = getGlobalZOrder();
    renderer.addCommand(command);
}

} // namespace engine
