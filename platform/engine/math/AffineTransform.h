// A 2-D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    Vec2 apply(const Vec2& point) const
    {
        return { a * point.x + c * point.y + tx, b * point.x + d * point.y + ty };
    }
    // The bounding box of the transformed rectangle.
    Rect apply(const Rect& rect) const;
    // this applied after other: (this * other)(p) = this(other(p)).
    AffineTransform operator*(const AffineTransform& other) const;
    AffineTransform inverted() const;
    bool operator==(const AffineTransform& o) const
    {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }

    static AffineTransform translation(float x, float y) { return { 1, 0, 0, 1, x, y }; }
    static AffineTransform scaling(float sx, float sy) { return { sx, 0, 0, sy, 0, 0 }; }
    // Counter-clockwise by the angle in radians.
    static AffineTransform rotation(float radians);

    static const AffineTransform IDENTITY;
};

} // namespace engine
