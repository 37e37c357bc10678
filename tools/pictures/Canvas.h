// A picture being drawn: logical pixels (rows from the top, y down), drawn supersampled on
// the engine's software rasteriser and averaged down at the end, so edges come out smooth.
// Every shape is filled even-odd; a paint over several shapes covers their union once, so
// translucent colours do not double up where the shapes overlap.
#pragma once

#include "engine/math/Vec2.h"
#include "engine/render/RasterTarget.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

// A straight (not premultiplied) colour.
struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
};

Rgba mix(Rgba from, Rgba to, float t);
// Towards white for amount > 0, towards black for amount < 0 (-1..1); alpha kept.
Rgba shade(Rgba colour, float amount);
Rgba withAlpha(Rgba colour, uint8_t alpha);

using Path = std::vector<engine::Vec2>;

Path rectPath(float x, float y, float w, float h);
Path roundRectPath(float x, float y, float w, float h, float radius);
Path ellipsePath(float cx, float cy, float rx, float ry);
Path circlePath(float cx, float cy, float r);
// A closed outline with a hole cut out (both filled even-odd as one path).
Path withHole(const Path& outer, const Path& hole);
// A thick segment (with round ends when rounded).
std::vector<Path> segment(engine::Vec2 a, engine::Vec2 b, float width, bool rounded = true);
// The open polyline as thick segments with round joints.
std::vector<Path> polyline(const std::vector<engine::Vec2>& points, float width);
// An arc of a ring, angles in degrees clockwise from 12 o'clock.
Path arcPath(float cx, float cy, float radius, float width, float fromDegrees, float toDegrees);
// The path moved, scaled about the origin, then moved again: p * scale + offset.
Path transformed(const Path& path, float scale, engine::Vec2 offset);

enum class Align { Left, Centre, Right };

class Canvas {
public:
    // width × height logical pixels, drawn at scale × scale samples each.
    Canvas(int width, int height, int scale);

    int width() const { return m_width; }
    int height() const { return m_height; }

    void fill(const Path& path, Rgba colour);
    void fill(const std::vector<Path>& paths, Rgba colour);
    // A vertical gradient from top to bottom over the bounds of the shapes.
    void fillVertical(const std::vector<Path>& paths, Rgba top, Rgba bottom);
    void fillVertical(const Path& path, Rgba top, Rgba bottom)
    {
        fillVertical(std::vector<Path> { path }, top, bottom);
    }
    // A radial gradient from the centre colour to the edge colour, over the shapes' bounds.
    void fillRadial(
        const std::vector<Path>& paths, engine::Vec2 centre, float radius, Rgba inner, Rgba outer);

    // Until clearClip, everything drawn lands inside the union of these shapes only.
    void clipTo(const std::vector<Path>& paths);
    void clearClip();

    // Text in the default font, size in logical pixels; y is the middle of the capitals.
    // Bold is drawn as copies shifted by a fraction of the size.
    void text(const std::string& utf8, float x, float y, float size, Rgba colour, Align align = Align::Centre,
        bool bold = false);
    // The advance width of the text in logical pixels.
    float textWidth(const std::string& utf8, float size);

    // The picture at its logical size: straight RGBA8 rows from the top.
    std::vector<uint8_t> resolve() const;

private:
    void paintThroughStencil(const std::vector<Path>& paths, const std::vector<uint8_t>& strip, bool vertical,
        engine::Vec2 centre, float radius);
    // Logical to sample coordinates.
    Path toSamples(const Path& path) const;

    int m_width;
    int m_height;
    int m_scale;
    engine::RasterTarget m_target;
    bool m_clipped = false;
};

} // namespace pictures
