/*
 * Outlines are built as point lists in logical pixels, scaled up to samples and filled into the
 * canvas's one raster target. Opaque fills go straight to the pixels; gradients and translucent
 * fills first mark their shapes in a stencil bit, then lay one textured quad over the marked
 * samples. A second stencil bit holds the clip, which fills, gradients and text all respect until
 * it is cleared. Colours come in straight, are premultiplied for the rasteriser, and are turned
 * back to straight when resolve averages the samples. Text also takes a lock shared by all
 * canvases, because the font tables are global.
 */
#include "Canvas.h"

#include "engine/render/Rasterizer.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/FontTable.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace pictures {

using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;
// Stencil bits: the shapes of the paint under way, and the clip.
constexpr uint8_t kPaintBit = 1;
constexpr uint8_t kClipBit = 2;

// FreeType faces are not thread-safe; pictures are drawn on several threads.
std::mutex& fontLock()
{
    // A function-local static is set up once, on first use, even when several threads arrive
    // together, and every canvas then gets the same mutex.
    static std::mutex lock;
    return lock;
}

// Limits to 0..255 before rounding, so an out-of-range value saturates instead of wrapping in the
// cast: 177.5 gives 178, 300 gives 255.
uint8_t clampByte(float v)
{
    return static_cast<uint8_t>(std::lround(std::min(255.0f, std::max(0.0f, v))));
}

// Each channel is scaled by alpha, so 200 at alpha 128 becomes 100. Fill colours, quad colours and
// gradient texels all pass through here; resolve does the reverse.
void premultiplied(Rgba c, uint8_t out[4])
{
    out[0] = static_cast<uint8_t>(engine::raster::div255(c.r * c.a));
    out[1] = static_cast<uint8_t>(engine::raster::div255(c.g * c.a));
    out[2] = static_cast<uint8_t>(engine::raster::div255(c.b * c.a));
    out[3] = c.a;
}

// Points along an arc, angles in radians from the +x axis, y down.
void appendArc(Path& path, float cx, float cy, float rx, float ry, float from, float to, int steps)
{
    // Both ends are included, so this adds steps + 1 points; steps must not be 0, as it is the
    // divisor.
    for (int i = 0; i <= steps; ++i) {
        float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        path.push_back({ cx + rx * std::cos(t), cy + ry * std::sin(t) });
    }
}

// Points for a full circle, growing with the radius in logical pixels: radius 4 gives the minimum
// 8, radius 20 gives 30, radius 200 the maximum 160.
int stepsFor(float radius)
{
    return std::max(8, std::min(160, static_cast<int>(radius * 1.5f)));
}

} // namespace

// The channels are blended as straight values, alpha among them. The difference is taken in int,
// so going down works: 200 to 100 at t = 0.25 gives 175. A t outside 0..1 overshoots, then
// saturates in clampByte.
Rgba mix(Rgba from, Rgba to, float t)
{
    auto lerp = [t](uint8_t a, uint8_t b) { return clampByte(a + (b - a) * t); };
    return { lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a) };
}

// The target carries the colour's own alpha, which is why mix leaves alpha alone. A channel of 100
// becomes 178 at 0.5 and 80 at -0.2.
Rgba shade(Rgba colour, float amount)
{
    Rgba target = amount >= 0 ? Rgba { 255, 255, 255, colour.a } : Rgba { 0, 0, 0, colour.a };
    return mix(colour, target, std::fabs(amount));
}

Rgba withAlpha(Rgba colour, uint8_t alpha)
{
    colour.a = alpha;
    return colour;
}

Path rectPath(float x, float y, float w, float h)
{
    return { { x, y }, { x + w, y }, { x + w, y + h }, { x, y + h } };
}

Path roundRectPath(float x, float y, float w, float h, float radius)
{
    // The radius is held to half the shorter side so that neighbouring corners cannot overlap;
    // zero or less falls back to the plain rectangle.
    radius = std::max(0.0f, std::min(radius, std::min(w, h) / 2));
    if (radius <= 0)
        return rectPath(x, y, w, h);
    Path path;
    // Each corner gets a quarter of the full circle's steps, at least 4: radius 20 gives 30 / 4 =
    // 7. The corners run clockwise on screen from the top right, and the straight sides come from
    // joining the end of one arc to the start of the next, so the order matters.
    int steps = std::max(4, stepsFor(radius) / 4);
    appendArc(path, x + w - radius, y + radius, radius, radius, -kPi / 2, 0, steps);
    appendArc(path, x + w - radius, y + h - radius, radius, radius, 0, kPi / 2, steps);
    appendArc(path, x + radius, y + h - radius, radius, radius, kPi / 2, kPi, steps);
    appendArc(path, x + radius, y + radius, radius, radius, kPi, 1.5f * kPi, steps);
    return path;
}

Path ellipsePath(float cx, float cy, float rx, float ry)
{
    Path path;
    int steps = stepsFor(std::max(rx, ry));
    // Stops one step short of the full turn, because the outline closes itself and the first point
    // must not come twice: 30 steps give 30 points, the last at 29/30 of the turn.
    appendArc(path, cx, cy, rx, ry, 0, 2 * kPi * (1 - 1.0f / static_cast<float>(steps)), steps - 1);
    return path;
}

Path circlePath(float cx, float cy, float r)
{
    return ellipsePath(cx, cy, r, r);
}

Path withHole(const Path& outer, const Path& hole)
{
    // Outer loop, a bridge to the hole and back: the bridge's two edges cancel out.
    Path path = outer;
    // Without this, front() and back() below would be called on an empty vector; the outer path is
    // returned unchanged.
    if (outer.empty() || hole.empty())
        return path;
    // Closes the outer loop before crossing over. The crossing runs from outer.front() to
    // hole.back(), and the way back must use the same two points to cancel. Two four-point paths
    // give 11 points.
    path.push_back(outer.front());
    path.insert(path.end(), hole.rbegin(), hole.rend());
    path.push_back(hole.back());
    path.push_back(outer.front());
    return path;
}

std::vector<Path> segment(Vec2 a, Vec2 b, float width, bool rounded)
{
    float dx = b.x - a.x, dy = b.y - a.y;
    float length = std::sqrt(dx * dx + dy * dy);
    std::vector<Path> parts;
    float h = width / 2;
    // Guards the division by length. Two points that coincide get no body: with round ends a dot
    // remains, without them the list is empty.
    if (length > 1e-4f) {
        // The normal, scaled to half the width. From (0,0) to (10,0) at width 4 it is (0,2), so
        // the body spans y = -2 to 2.
        float nx = -dy / length * h, ny = dx / length * h;
        parts.push_back({ { a.x + nx, a.y + ny }, { b.x + nx, b.y + ny }, { b.x - nx, b.y - ny },
            { a.x - nx, a.y - ny } });
    }
    if (rounded) {
        parts.push_back(circlePath(a.x, a.y, h));
        parts.push_back(circlePath(b.x, b.y, h));
    }
    return parts;
}

std::vector<Path> polyline(const std::vector<Vec2>& points, float width)
{
    std::vector<Path> parts;
    // Written as i + 1 < size so that an empty list does not wrap the unsigned count; fewer than
    // two points give no parts. The pieces overlap at the joints, so translucent lines need the
    // whole list passed to one fill call.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        std::vector<Path> piece = segment(points[i], points[i + 1], width, true);
        parts.insert(parts.end(), piece.begin(), piece.end());
    }
    return parts;
}

Path arcPath(float cx, float cy, float radius, float width, float fromDegrees, float toDegrees)
{
    // Clockwise from 12 o'clock with y down is the angle - 90 degrees from +x.
    float from = (fromDegrees - 90) * kPi / 180, to = (toDegrees - 90) * kPi / 180;
    // The arc's share of a full circle's steps, at least 2: radius 20 over 90 degrees gives 7.
    int steps = std::max(2, static_cast<int>(stepsFor(radius) * std::fabs(to - from) / (2 * kPi)));
    Path path;
    appendArc(path, cx, cy, radius + width / 2, radius + width / 2, from, to, steps);
    Path inner;
    appendArc(inner, cx, cy, radius - width / 2, radius - width / 2, from, to, steps);
    // The inner edge is added backwards, so the outline goes out along one rim and returns along
    // the other; in forward order the sides would cross.
    path.insert(path.end(), inner.rbegin(), inner.rend());
    return path;
}

Path transformed(const Path& path, float scale, Vec2 offset)
{
    Path out;
    out.reserve(path.size());
    for (const Vec2& p : path)
        out.push_back({ p.x * scale + offset.x, p.y * scale + offset.y });
    return out;
}

// Sizes and scale below 1 are raised to 1, so the target has at least one sample and resolve never
// divides by a zero count.
Canvas::Canvas(int width, int height, int scale)
    : m_width(std::max(1, width))
    , m_height(std::max(1, height))
    , m_scale(std::max(1, scale))
{
    m_target.allocate(m_width * m_scale, m_height * m_scale);
}

Path Canvas::toSamples(const Path& path) const
{
    return transformed(path, static_cast<float>(m_scale), { 0, 0 });
}

void Canvas::fill(const Path& path, Rgba colour)
{
    fill(std::vector<Path> { path }, colour);
}

void Canvas::fill(const std::vector<Path>& paths, Rgba colour)
{
    if (colour.a == 255) {
        // Opaque shapes cannot double up: straight onto the pixels.
        engine::raster::Fill fill;
        premultiplied(colour, fill.color);
        // Mask and value both hold the clip bit while a clip is set, and both are 0 otherwise,
        // which turns the test off.
        fill.clipMask = fill.clipValue = m_clipped ? kClipBit : 0;
        for (const Path& path : paths)
            engine::raster::fillPolygon(m_target, toSamples(path), fill);
        return;
    }
    // Two equal ends make a flat colour, and the stencil route merges the shapes before any colour
    // is laid down.
    fillVertical(paths, colour, colour);
}

void Canvas::fillVertical(const std::vector<Path>& paths, Rgba top, Rgba bottom)
{
    // A strip one texel wide. Dividing by kSteps - 1 makes the first row exactly top and the last
    // exactly bottom; blending comes before premultiplying, so mix sees straight colours.
    constexpr int kSteps = 256;
    std::vector<uint8_t> strip(kSteps * 4);
    for (int i = 0; i < kSteps; ++i)
        premultiplied(
            mix(top, bottom, static_cast<float>(i) / (kSteps - 1)), &strip[static_cast<size_t>(i) * 4]);
    paintThroughStencil(paths, strip, true, {}, 0);
}

void Canvas::fillRadial(const std::vector<Path>& paths, Vec2 centre, float radius, Rgba inner, Rgba outer)
{
    constexpr int kSide = 256;
    std::vector<uint8_t> square(static_cast<size_t>(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The distance of the texel's middle from the square's centre, in units of the radius.
            // The corners reach about 1.4 and are cut to 1, so they hold the outer colour.
            float dx = (x + 0.5f - kSide / 2.0f) / (kSide / 2.0f),
                  dy = (y + 0.5f - kSide / 2.0f) / (kSide / 2.0f);
            float t = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            premultiplied(mix(inner, outer, t), &square[(static_cast<size_t>(y) * kSide + x) * 4]);
        }
    paintThroughStencil(paths, square, false, centre, radius);
}

// Marks all shapes in the paint bit, draws one quad over their common bounds where the mark is
// set, then removes the mark. The texels are premultiplied RGBA8: a one-wide column when vertical,
// otherwise a square whose side is worked out from the size.
void Canvas::paintThroughStencil(const std::vector<Path>& paths, const std::vector<uint8_t>& texels,
    bool vertical, Vec2 centre, float radius)
{
    // The bounds start inside out, so an empty list fails the test after the loop and nothing is
    // drawn. They are kept in samples, not logical pixels.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    engine::raster::Fill mark;
    mark.mode = engine::raster::Mode::Stencil;
    mark.stencilBit = kPaintBit;
    mark.clipMask = mark.clipValue = m_clipped ? kClipBit : 0;
    for (const Path& logical : paths) {
        Path path = toSamples(logical);
        for (const Vec2& p : path) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        engine::raster::fillPolygon(m_target, path, mark);
    }
    if (!(maxX > minX) || !(maxY > minY))
        return;
    engine::raster::Source source;
    source.pixels = texels.data();
    engine::raster::Quad quad;
    quad.rect = engine::Rect(minX, minY, maxX - minX, maxY - minY);
    if (vertical) {
        source.width = 1;
        source.height = static_cast<int>(texels.size() / 4);
        float k = static_cast<float>(source.height) / (maxY - minY);
        // Texel x stays at 0.5, the middle of the only column, and texel y is (y - minY) * k. With
        // bounds from 100 to 164, k is 4 and sample row 132 reads texel row 128.
        quad.nodeToTexel = { 0, 0, 0, k, 0.5f, -minY * k };
    } else {
        source.width = source.height = static_cast<int>(std::lround(std::sqrt(texels.size() / 4.0)));
        // The centre and radius arrive in logical pixels and are scaled here. With radius 32,
        // scale 2 and centre x 50, k is 2 and the offset -72: sample 100 reads texel 128, the
        // middle, and sample 164 reads 256, the rim.
        float r = radius * static_cast<float>(m_scale);
        float k = static_cast<float>(source.width) / (2 * r);
        quad.nodeToTexel = { k, 0, 0, k, source.width / 2.0f - centre.x * m_scale * k,
            source.height / 2.0f - centre.y * m_scale * k };
    }
    quad.source = &source;
    quad.clipMask = quad.clipValue = static_cast<uint8_t>(kPaintBit | (m_clipped ? kClipBit : 0));
    engine::raster::drawQuad(m_target, quad);
    // Clear the mark for the next paint, over the rows it covered.
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    // Bounds are rounded outwards, so 10.3 to 20.6 clears rows 10 to 21. A mark left behind would
    // let the next paint show through there. Only the paint bit is dropped; the clip bit stays.
    int y1 = std::min(m_target.height, static_cast<int>(std::ceil(maxY)) + 1);
    for (size_t i = static_cast<size_t>(y0) * m_target.width; i < static_cast<size_t>(y1) * m_target.width;
         ++i)
        m_target.stencil[i] &= static_cast<uint8_t>(~kPaintBit);
}

void Canvas::clipTo(const std::vector<Path>& paths)
{
    // A new clip replaces the old one rather than narrowing it, and the marks below are made with
    // no clip test. An empty list still turns clipping on, so nothing drawn after it shows.
    clearClip();
    engine::raster::Fill mark;
    mark.mode = engine::raster::Mode::Stencil;
    mark.stencilBit = kClipBit;
    for (const Path& path : paths)
        engine::raster::fillPolygon(m_target, toSamples(path), mark);
    m_clipped = true;
}

void Canvas::clearClip()
{
    for (uint8_t& bit : m_target.stencil)
        bit &= static_cast<uint8_t>(~kClipBit);
    m_clipped = false;
}

// Sums the advances at the logical size, whereas text measures at the sample size, so the two may
// differ slightly. Without a face the width is 0.
float Canvas::textWidth(const std::string& utf8, float size)
{
    std::lock_guard<std::mutex> hold(fontLock());
    const engine::FontFace* face = engine::FontMetrics::getInstance()->faceForFile(
        engine::FontTable::getInstance()->getDefault(), size);
    if (!face)
        return 0;
    float width = 0;
    for (char32_t c : engine::decodeUtf8(utf8))
        width += face->advance(c);
    return width;
}

void Canvas::text(const std::string& utf8, float x, float y, float size, Rgba colour, Align align, bool bold)
{
    // Held to the end, as glyph bitmaps are read throughout. The width is summed here because
    // calling textWidth would lock the same non-recursive mutex twice.
    std::lock_guard<std::mutex> hold(fontLock());
    float samples = size * static_cast<float>(m_scale);
    const engine::FontFace* face = engine::FontMetrics::getInstance()->faceForFile(
        engine::FontTable::getInstance()->getDefault(), samples);
    if (!face)
        return;
    std::u32string codes = engine::decodeUtf8(utf8);
    float width = 0;
    for (char32_t c : codes)
        width += face->advance(c);
    const engine::GlyphBitmap* capital = face->glyph(U'H');
    // The top of the H bitmap stands for the capital height. With y 8, scale 2 and capitals 14
    // samples high, the baseline is 16 + 7 = 23 and the capitals are centred on 16.
    float capHeight = capital ? static_cast<float>(capital->top) : samples * 0.7f;
    float pen = x * m_scale;
    if (align == Align::Centre)
        pen -= width / 2;
    else if (align == Align::Right)
        pen -= width;
    float baseline = y * m_scale + capHeight / 2;
    engine::raster::Quad quad;
    premultiplied(colour, quad.color);
    quad.clipMask = quad.clipValue = m_clipped ? kClipBit : 0;
    const float weight = bold ? samples * 0.035f : 0;
    for (char32_t c : codes) {
        const engine::GlyphBitmap* glyph = face->glyph(c);
        if (glyph && glyph->width > 0 && glyph->height > 0) {
            engine::raster::Source source;
            source.pixels = glyph->coverage.data();
            source.width = glyph->width;
            source.height = glyph->height;
            source.coverage = true;
            quad.source = &source;
            quad.rect
                = engine::Rect(0, 0, static_cast<float>(glyph->width), static_cast<float>(glyph->height));
            // Steps are at least one sample, since closer copies could round to the same place. At
            // 60 samples the weight is 2.1, giving copies at 0, 1.05 and 2.1.
            for (float shift = 0; shift <= weight; shift += std::max(1.0f, weight / 2)) {
                quad.nodeToPixel = engine::AffineTransform::translation(
                    std::round(pen + glyph->left + shift), std::round(baseline - glyph->top));
                engine::raster::drawQuad(m_target, quad);
                if (weight <= 0)
                    break;
            }
        }
        // The pen also moves for glyphs with no bitmap, such as a space. Bold adds nothing to the
        // advance, so alignment is the same for both weights.
        pen += face->advance(c);
    }
}

std::vector<uint8_t> Canvas::resolve() const
{
    std::vector<uint8_t> out(static_cast<size_t>(m_width) * m_height * 4);
    const int s = m_scale, count = s * s;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            int sum[4] = { 0, 0, 0, 0 };
            for (int sy = 0; sy < s; ++sy) {
                const uint8_t* row
                    = m_target.pixels + (static_cast<size_t>(y * s + sy) * m_target.width + x * s) * 4;
                for (int sx = 0; sx < s * 4; sx += 4)
                    for (int k = 0; k < 4; ++k)
                        sum[k] += row[sx + k];
            }
            uint8_t* p = &out[(static_cast<size_t>(y) * m_width + x) * 4];
            // Alpha is the rounded mean over all samples, clear ones included.
            int a = (sum[3] + count / 2) / count;
            p[3] = static_cast<uint8_t>(a);
            // Dividing by the summed alpha, not the sample count, undoes the premultiplying. At
            // scale 2, two opaque red samples and two clear ones give red 255 at alpha 128, not a
            // darkened red.
            for (int k = 0; k < 3; ++k)
                p[k] = a == 0
                    ? 0
                    : static_cast<uint8_t>(std::min(255, (sum[k] * 255 + sum[3] / 2) / std::max(1, sum[3])));
        }
    return out;
}

} // namespace pictures
