// Definitions of the math types' named constants and their few out-of-line helpers.
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <algorithm>
#include <cmath>

namespace engine {

const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ONE(1, 1);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0, 0);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0, 1);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1, 0);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0);

float Vec2::length() const
{
    return std::sqrt(lengthSquared());
}
float Vec2::distance(const Vec2& other) const
{
    return (*this - other).length();
}
Vec2 Vec2::getNormalized() const
{
    float l = length();
    return l == 0 ? *this : *this / l;
}
bool Vec2::fuzzyEquals(const Vec2& other, float tolerance) const
{
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance;
}

const Size Size::ZERO(0, 0);
const Rect Rect::ZERO(0, 0, 0, 0);

bool Rect::containsPoint(const Vec2& point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const
{
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY()
        || other.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& other) const
{
    float minX = std::min(getMinX(), other.getMinX());
    float minY = std::min(getMinY(), other.getMinY());
    float maxX = std::max(getMaxX(), other.getMaxX());
    float maxY = std::max(getMaxY(), other.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

const AffineTransform AffineTransform::IDENTITY {};

Rect AffineTransform::apply(const Rect& rect) const
{
    Vec2 corners[4] = {
        apply(Vec2(rect.getMinX(), rect.getMinY())),
        apply(Vec2(rect.getMaxX(), rect.getMinY())),
        apply(Vec2(rect.getMinX(), rect.getMaxY())),
        apply(Vec2(rect.getMaxX(), rect.getMaxY())),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::operator*(const AffineTransform& o) const
{
    return {
        a * o.a + c * o.b,
        b * o.a + d * o.b,
        a * o.c + c * o.d,
        b * o.c + d * o.d,
        a * o.tx + c * o.ty + tx,
        b * o.tx + d * o.ty + ty,
    };
}

AffineTransform AffineTransform::inverted() const
{
    float determinant = a * d - b * c;
    if (determinant == 0)
        return IDENTITY; // a node scaled to nothing has no inverse; keep points as they are
    float inv = 1 / determinant;
    return { d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv };
}

AffineTransform AffineTransform::rotation(float radians)
{
    float s = std::sin(radians), co = std::cos(radians);
    return { co, s, -s, co, 0, 0 };
}

const Color3B Color3B::WHITE(255, 255, 255), Color3B::BLACK(0, 0, 0), Color3B::RED(255, 0, 0),
    Color3B::GREEN(0, 255, 0), Color3B::BLUE(0, 0, 255), Color3B::YELLOW(255, 255, 0),
    Color3B::GRAY(166, 166, 166);
const Color4B Color4B::WHITE(255, 255, 255, 255), Color4B::BLACK(0, 0, 0, 255), Color4B::RED(255, 0, 0, 255),
    Color4B::GREEN(0, 255, 0, 255), Color4B::BLUE(0, 0, 255, 255), Color4B::YELLOW(255, 255, 0, 255),
    Color4B::GRAY(166, 166, 166, 255);
const Color4F Color4F::WHITE(1, 1, 1, 1), Color4F::BLACK(0, 0, 0, 1), Color4F::RED(1, 0, 0, 1),
    Color4F::GREEN(0, 1, 0, 1), Color4F::BLUE(0, 0, 1, 1), Color4F::YELLOW(1, 1, 0, 1),
    Color4F::GRAY(166 / 255.f, 166 / 255.f, 166 / 255.f, 1);

namespace {
uint8_t toByte(float value)
{
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}
} // namespace

Color3B::Color3B(const Color4B& color)
    : r(color.r)
    , g(color.g)
    , b(color.b)
{
}
Color3B::Color3B(const Color4F& color)
    : r(toByte(color.r))
    , g(toByte(color.g))
    , b(toByte(color.b))
{
}
Color4B::Color4B(const Color4F& color)
    : r(toByte(color.r))
    , g(toByte(color.g))
    , b(toByte(color.b))
    , a(toByte(color.a))
{
}
Color4F::Color4F(const Color3B& color, float alpha)
    : r(color.r / 255.f)
    , g(color.g / 255.f)
    , b(color.b / 255.f)
    , a(alpha)
{
}
Color4F::Color4F(const Color4B& color)
    : r(color.r / 255.f)
    , g(color.g / 255.f)
    , b(color.b / 255.f)
    , a(color.a / 255.f)
{
}

} // namespace engine
