// Geometry drawn in code: dots, lines, rectangles, polygons and circles, kept as a list
// of primitives in the node's space until clear().
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

// A node whose picture is its primitive list. Drawing calls append and clear() empties the list;
// the node redraws the same list every time it is drawn, so a picture that changes needs a clear()
// before it is drawn anew.
class DrawNode : public Node {
public:
    enum class Kind { DOT, POINT, LINE, SEGMENT, RECT, SOLID_RECT, POLYGON, CIRCLE, SOLID_CIRCLE, TRIANGLE };
    struct Primitive {
        Kind kind;
        // One point for dots, points and circles, two for lines, segments and rectangles (opposite
        // corners), three for triangles, and as many as were given for polygons.
        std::vector<Vec2> points;
        float radius = 0; // dots, segments, circles
        Color4F fill;
        // Only drawPolygon() lets the caller choose a border; the other kinds keep a transparent
        // one of width 0.
        Color4F border;
        float borderWidth = 0;
    };

    ENGINE_CREATE_FUNC(DrawNode)

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawPoint(const Vec2& position, float pointSize, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawPolygon(
        const Vec2* vertices, int count, const Color4F& fill, float borderWidth, const Color4F& border);
    // Stored as a POLYGON with a border of width 0, not as a kind of its own.
    void drawSolidPoly(const Vec2* vertices, unsigned int count, const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
        bool drawLineToCenter, const Color4F& color);
    void drawSolidCircle(
        const Vec2& center, float radius, float angle, unsigned int segments, const Color4F& color);
    void clear() { m_primitives.clear(); }

    // The live list, not a copy: a later drawing call or clear() changes what the reference shows.
    const std::vector<Primitive>& getPrimitives() const { return m_primitives; }
    // The rectangle around everything drawn (zero when nothing is).
    Rect getDrawnBounds() const;

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    DrawNode() = default;

private:
    void add(Kind kind, std::vector<Vec2> points, float radius, const Color4F& fill, float borderWidth = 0,
        const Color4F& border = Color4F(0, 0, 0, 0));
    std::vector<Primitive> m_primitives;
};

} // namespace engine
