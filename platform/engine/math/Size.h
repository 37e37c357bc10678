// A width and a height in design units.
#pragma once

namespace engine {

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h)
        : width(w)
        , height(h)
    {
    }

    void setSize(float w, float h)
    {
        width = w;
        height = h;
    }
    bool equals(const Size& other) const { return width == other.width && height == other.height; }

    constexpr Size operator*(float s) const { return { width * s, height * s }; }
    constexpr Size operator/(float s) const { return { width / s, height / s }; }
    constexpr Size operator+(const Size& o) const { return { width + o.width, height + o.height }; }
    constexpr Size operator-(const Size& o) const { return { width - o.width, height - o.height }; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }

    static const Size ZERO;
};

} // namespace engine
