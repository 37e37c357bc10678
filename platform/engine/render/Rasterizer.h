// The software rasteriser behind Renderer::render(): textured and flat quads mapped through
// an affine transform, filled polygons, glyph runs; blending with GL's factors; stencil
// clipping. Integer colour arithmetic; texel walks in 16.16 fixed point along each span.
#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Rect.h"
#include "engine/render/RasterTarget.h"
#include "engine/render/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class BandPool;

namespace raster {

// Targets of this many pixels or more are drawn in bands when a pool is given.
constexpr size_t kBandedPixels = 200000;

// x / 255, rounded, for products of two 0..255 values.
inline int div255(int x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Where a quad takes its colours from: RGBA8 premultiplied texels, or 8-bit coverage
// (glyphs) that scales the vertex colour; null pixels mean a flat quad.
struct Source {
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool coverage = false;
    bool gray = false; // the grey sprite program
    std::shared_ptr<const std::vector<uint8_t>> keep; // pixels made for this draw (a blur)
};

enum class Mode { Draw, Stencil };

// A quad: the rectangle in node space, nodeToPixel onto the target, nodeToTexel into the
// source (texel columns, rows from the top). colour is the vertex colour (RGBA 0..255,
// multiplied into every texel). In Stencil mode nothing is coloured: the pixels it covers
// (with texel alpha above the threshold when the threshold is below 1) get stencilBit.
struct Quad {
    AffineTransform nodeToPixel;
    Rect rect;
    const Source* source = nullptr;
    AffineTransform nodeToTexel;
    uint8_t color[4] = { 255, 255, 255, 255 };
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    Mode mode = Mode::Draw;
    uint8_t stencilBit = 0;
    float alphaThreshold = 1;
    // Radial progress: only the part swept clockwise from 12 o'clock around the centre.
    bool radial = false;
    Vec2 radialCentre;
    float sweepDegrees = 360;
    bool radialReverse = false;
    // Only pixels whose stencil matches ((stencil & clipMask) == clipValue), in these rows.
    uint8_t clipMask = 0;
    uint8_t clipValue = 0;
    int rowBegin = 0;
    int rowEnd = 1 << 30;
};
void drawQuad(RasterTarget& target, const Quad& quad);

// A polygon given in pixel coordinates, filled even-odd with a premultiplied colour.
struct Fill {
    uint8_t color[4] = { 255, 255, 255, 255 };
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    Mode mode = Mode::Draw;
    uint8_t stencilBit = 0;
    uint8_t clipMask = 0;
    uint8_t clipValue = 0;
    int rowBegin = 0;
    int rowEnd = 1 << 30;
};
void fillPolygon(RasterTarget& target, const std::vector<Vec2>& pixelPoints, const Fill& fill);

// Draws the commands in render order (see Renderer). Big targets are drawn in horizontal
// bands on the pool's threads (none: all on the calling thread); everything lazy
// (pictures, glyphs, blurs) is made first, on the calling thread, and custom commands run
// there, in order, between the bands' work.
void execute(RasterTarget& target, const std::vector<RenderCommand>& commands, BandPool* bands = nullptr);

// Test tool: false draws every span pixel by pixel, the reference the spans that blend
// four pixels at a time must match byte for byte; true (the default) uses them.
void setBlockSpans(bool on);

// Pictures: premultiplies RGBA8 in place; writes a stand-in picture's name on its pixels.
void premultiply(uint8_t* rgba, size_t length);
void writePictureName(uint8_t* rgba, int width, int height, const std::string& name);

} // namespace raster
} // namespace engine
