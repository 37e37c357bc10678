// Commands to pixels: the render order, clip levels and the building of quads and polygons
// from each kind of command (on the calling thread), then the drawing in bands.
#include "engine/base/Console.h"
#include "engine/render/BandPool.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/GLProgram.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

namespace engine {
namespace raster {

namespace {

// Both clip kinds add to one nesting depth in order(), so a rectangle clip inside a stencil clip
// pairs up by position. A new opening kind must be added here with its closing kind below, or
// groups end at the wrong command.
bool opensClip(const std::string& kind)
{
    return kind == "clip-begin" || kind == "clip-rect-begin";
}

bool closesClip(const std::string& kind)
{
    return kind == "clip-end" || kind == "clip-rect-end";
}

// One entry of the flattened render order. For Open, Activate and Close the index is that of the
// group's opening command; for Draw and Stencil it is the command to draw.
struct Step {
    enum Kind { Draw, Open, Stencil, Activate, Close } kind;
    size_t index;
};

// Render order: commands sorted by global z, stably; a clipping group sorts by its own z
// and keeps its stencil pass ahead of its children, which sort among themselves.
void order(const std::vector<RenderCommand>& commands, size_t begin, size_t end, std::vector<Step>& out)
{
    // A single command has first equal to last. For a group, last is the position of its closing
    // command, or the end of the range when it was left open.
    struct Item {
        size_t first, last;
        float z;
        bool group;
    };
    std::vector<Item> items;
    for (size_t i = begin; i < end;) {
        const std::string& kind = commands[i].kind;
        if (opensClip(kind)) {
            // Finds the closer that matches this opener. With begin, sprite, begin, end, end at 0
            // to 4, depth goes 1, 2, 1, 0 and j stops at 4, so the inner group stays inside the
            // item.
            int depth = 1;
            size_t j = i + 1;
            for (; j < end; ++j) {
                if (opensClip(commands[j].kind))
                    ++depth;
                else if (closesClip(commands[j].kind) && --depth == 0)
                    break;
            }
            items.push_back({ i, j, commands[i].globalZOrder, true });
            i = j < end ? j + 1 : end;
        } else {
            // A closer met here has no opener in this range. It is dropped, so the steps contain
            // no Close without its Open.
            if (!closesClip(kind))
                items.push_back({ i, i, commands[i].globalZOrder, false });
            ++i;
        }
    }
    // Stability matters: commands with equal z must keep the order they were recorded in, or
    // siblings would swap places on the screen.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.z < b.z; });
    for (const Item& item : items) {
        if (!item.group) {
            out.push_back({ Step::Draw, item.first });
            continue;
        }
        out.push_back({ Step::Open, item.first });
        size_t k = item.first + 1;
        size_t last = std::min(item.last, end);
        // Takes just the run of stencil commands directly behind the opener. One recorded later in
        // the group becomes a Draw step, and drawCommand() draws nothing for the kind "stencil".
        for (; k < last && commands[k].kind == "stencil"; ++k)
            out.push_back({ Step::Stencil, k });
        // Comes after the stencil steps because they must be drawn under the outer clips alone;
        // with the new bit already in the mask they would be tested against the very bit they are
        // about to set.
        out.push_back({ Step::Activate, item.first });
        // The children are sorted within this call, so a child's high z cannot lift it out of its
        // group or past the Close step.
        order(commands, k, last, out);
        out.push_back({ Step::Close, item.first });
    }
}

// Vertex colour of a textured draw: premultiplied, as the engine feeds premultiplied pictures.
void premultipliedColor(const Color4B& c, uint8_t out[4])
{
    // With a red of 200 and an alpha of 128, div255(25600) gives 100, so the channel never ends up
    // above the alpha.
    out[0] = static_cast<uint8_t>(div255(c.r * c.a));
    out[1] = static_cast<uint8_t>(div255(c.g * c.a));
    out[2] = static_cast<uint8_t>(div255(c.b * c.a));
    out[3] = c.a;
}

// Picture space (columns, rows from the top, of the untrimmed picture) to texels.
AffineTransform imageToTexel(const Rect& rect, bool rotated)
{
    // The plain case is a shift to the frame's corner. In the rotated case picture columns run
    // down the sheet and picture rows run back from the right edge: for a 30 by 40 frame at (10,
    // 20), picture point (0, 0) lands on (50, 20) and (30, 40) on (10, 50).
    if (!rotated)
        return AffineTransform { 1, 0, 0, 1, rect.origin.x, rect.origin.y };
    // A rotated frame lies turned a quarter clockwise in the sheet.
    return AffineTransform { 0, 1, -1, 0, rect.origin.x + rect.size.height, rect.origin.y };
}

// What the building pass turns commands into; the drawing pass runs these per band.
struct Op {
    // The kind decides which of the fields below are meaningful; the others keep their defaults.
    enum Kind { QuadOp, PolygonOp, ClearBit, ClearPixels, Custom } kind = QuadOp;
    Quad quad;
    // Held by value, with hasSource telling whether it counts. A pointer from quad to this field
    // would go stale when the vector of ops moves its elements, so runOp() sets it just before
    // drawing.
    Source source;
    bool hasSource = false;
    std::vector<Vec2> points;
    Fill fill;
    uint8_t bit = 0;
    // Rows the op can touch, rowTo excluded. The defaults cover every strip, so an op without
    // known bounds is not skipped.
    int rowFrom = std::numeric_limits<int>::min(), rowTo = std::numeric_limits<int>::max();
    Color4B clearColor;
    // Points into the command list given to execute(), which therefore has to outlive the ops.
    const std::function<void()>* callback = nullptr;
};

// State that the draw functions read while ops are being built. Stencil passes work on a copy with
// another mode and bit; the copy shares the ops pointer, so its output lands in the same list in
// order.
struct Context {
    RasterTarget& target;
    const AffineTransform& toPixels;
    Mode mode = Mode::Draw;
    uint8_t stencilBit = 0;
    float alphaThreshold = 1;
    std::vector<Op>* ops = nullptr;
    uint8_t clipMask = 0;
    uint8_t clipValue = 0;

    void emit(const Quad& quad) const
    {
        Op op;
        op.kind = Op::QuadOp;
        op.quad = quad;
        // The clip state is frozen into the op here. Later Open and Close steps change the context
        // but not ops already emitted.
        op.quad.clipMask = clipMask;
        op.quad.clipValue = clipValue;
        if (quad.source) {
            op.source = *quad.source;
            op.hasSource = true;
        }
        // The source given by the caller is a local that is gone by the time the op runs, so the
        // pointer is dropped and the copy above stands in for it.
        op.quad.source = nullptr;
        // The rows the quad can touch, as drawQuad bounds them, so that a strip it misses
        // skips it.
        const Rect box = quad.nodeToPixel.apply(quad.rect);
        const double top = std::floor(box.origin.y), bottom = std::ceil(box.origin.y + box.size.height);
        // Converting a non-finite or huge double to int is undefined, so such a quad keeps the
        // unlimited default rows. Otherwise a box from 10.2 to 19.5 gives rows 10 up to 20.
        if (std::isfinite(top) && std::isfinite(bottom) && top > -1e9 && bottom < 1e9) {
            op.rowFrom = static_cast<int>(top);
            op.rowTo = static_cast<int>(bottom);
        }
        ops->push_back(std::move(op));
    }
    // Takes the points by value, so a caller can pass a scratch vector and refill it afterwards.
    // No row bounds are set, which means each strip runs the polygon and fillPolygon() limits the
    // rows.
    void emitPolygon(std::vector<Vec2> pixelPoints, const uint8_t color[4], const BlendFunc& blend) const
    {
        Op op;
        op.kind = Op::PolygonOp;
        op.points = std::move(pixelPoints);
        std::memcpy(op.fill.color, color, 4);
        op.fill.blend = blend;
        op.fill.mode = mode;
        op.fill.stencilBit = stencilBit;
        op.fill.clipMask = clipMask;
        op.fill.clipValue = clipValue;
        ops->push_back(std::move(op));
    }
};

Quad baseQuad(const Context& ctx, const RenderCommand& c)
{
    Quad q;
    // The command's transform applies first, then the target's, so rectangles can stay in node
    // space up to the drawing.
    q.nodeToPixel = ctx.toPixels * c.transform;
    q.blend = c.blend;
    q.mode = ctx.mode;
    q.stencilBit = ctx.stencilBit;
    q.alphaThreshold = ctx.alphaThreshold;
    return q;
}

// Fills in the source and returns false when there are no pixels to draw, in which case the
// callers emit nothing. It runs in the building pass since blurredPixels() may have to produce its
// picture.
bool textureSource(const RenderCommand& c, Texture2D* texture, Source& source)
{
    if (!texture)
        return false;
    source.width = texture->getPixelsWide();
    source.height = texture->getPixelsHigh();
    source.pixels = texture->getDrawPixels();
    if (c.program) {
        switch (c.program->effectForDrawing()) {
        case GLProgram::Effect::Gray:
            source.gray = true;
            break;
        case GLProgram::Effect::Blur:
            // The shared pointer travels with the Source into the op and keeps the blurred pixels
            // alive until the op has been drawn.
            source.keep = c.program->blurredPixels(texture);
            source.pixels = source.keep ? source.keep->data() : nullptr;
            break;
        case GLProgram::Effect::None:
        case GLProgram::Effect::Unknown:
            break;
        }
    }
    return source.pixels != nullptr;
}

void drawSprite(const Context& ctx, const RenderCommand& c)
{
    Source source;
    if (!textureSource(c, c.texture, source))
        return;
    Quad q = baseQuad(ctx, c);
    q.rect = c.rect;
    q.source = &source;
    premultipliedColor(c.color, q.color);
    float w = c.rect.size.width, h = c.rect.size.height;
    // Written as a negated test so that NaN is turned away together with zero and negative sizes,
    // before the divisions below.
    if (!(w > 0) || !(h > 0))
        return;
    const Rect& tr = c.textureRect;
    // Node space (y up) to picture space (rows from the top), flips included.
    float ax = tr.size.width / w * (c.flippedX ? -1.0f : 1.0f);
    // A flipped axis starts at the far edge and runs back. For 64 texels over a width of 32, ax is
    // -2 and bx 64, so node x 0 maps to column 64 and x 32 to column 0.
    float bx = c.flippedX ? tr.size.width : 0.0f;
    float ay = tr.size.height / h * (c.flippedY ? 1.0f : -1.0f);
    float by = c.flippedY ? 0.0f : tr.size.height;
    // Subtracting the scaled origin makes the rectangle's own corner the start of the picture.
    // With origin y 5, height 10 and 20 texel rows, ay is -2 and the offset 30: y 5 gives row 20,
    // the bottom, and y 15 gives row 0.
    AffineTransform nodeToImage { ax, 0, 0, ay, bx - ax * c.rect.origin.x, by - ay * c.rect.origin.y };
    q.nodeToTexel = imageToTexel(tr, c.textureRotated) * nodeToImage;
    ctx.emit(q);
}

// Cuts the picture into three by three pieces and emits a quad for each piece that has an area:
// corners keep their size, edges stretch one way, the middle both ways. A node that is not a
// Scale9Sprite is drawn as one stretched sprite.
void drawScale9(const Context& ctx, const RenderCommand& c)
{
    const auto* sprite = dynamic_cast<const Scale9Sprite*>(c.node);
    Source source;
    if (!sprite || !textureSource(c, c.texture, source)) {
        drawSprite(ctx, c);
        return;
    }
    const Rect& tr = c.textureRect;
    float pw = tr.size.width, ph = tr.size.height;
    float W = c.rect.size.width, H = c.rect.size.height;
    float l = sprite->getInsetLeft(), r = sprite->getInsetRight();
    float t = sprite->getInsetTop(), b = sprite->getInsetBottom();
    l = std::max(0.0f, l), r = std::max(0.0f, r), t = std::max(0.0f, t), b = std::max(0.0f, b);
    // Corners shrink together when the size is smaller than both caps.
    float kx = l + r > W && l + r > 0 ? W / (l + r) : 1.0f;
    float ky = t + b > H && t + b > 0 ? H / (t + b) : 1.0f;
    // Node edges use the shrunk caps, image edges the full ones, so a cap is squeezed rather than
    // cropped. With caps of 20 and 20 in a width of 30, kx is 0.75, the edges are 0, 15, 15, 30
    // and the middle column vanishes.
    const float nodeX[4] = { 0, l * kx, W - r * kx, W };
    const float imageX[4] = { 0, l, pw - r, pw };
    const float nodeY[4] = { H, H - t * ky, b * ky, 0 }; // top to bottom
    const float imageY[4] = { 0, t, ph - b, ph };
    Quad q = baseQuad(ctx, c);
    q.source = &source;
    premultipliedColor(c.color, q.color);
    AffineTransform toTexel = imageToTexel(tr, c.textureRotated);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            float nx0 = nodeX[col], nx1 = nodeX[col + 1];
            float ny0 = nodeY[row + 1], ny1 = nodeY[row];
            float ix0 = imageX[col], ix1 = imageX[col + 1];
            float iy0 = imageY[row], iy1 = imageY[row + 1];
            // Skips pieces without area on either side, which also keeps the two divisions below
            // from dividing by zero.
            if (!(nx1 > nx0) || !(ny1 > ny0) || !(ix1 > ix0) || !(iy1 > iy0))
                continue;
            float sx = (ix1 - ix0) / (nx1 - nx0);
            float sy = (iy1 - iy0) / (ny1 - ny0);
            // Anchored at the piece's top edge: node y ny1 maps to image row iy0 and ny0 to iy1,
            // so neighbouring pieces meet at the same row.
            AffineTransform nodeToImage { sx, 0, 0, -sy, ix0 - sx * nx0, iy0 + sy * ny1 };
            q.rect = Rect(nx0, ny0, nx1 - nx0, ny1 - ny0);
            q.nodeToTexel = toTexel * nodeToImage;
            ctx.emit(q);
        }
}

void drawFlat(const Context& ctx, const RenderCommand& c)
{
    Quad q = baseQuad(ctx, c);
    q.rect = c.rect;
    // A colour layer's colour is straight; its blend (source alpha) weighs it.
    q.color[0] = c.color.r, q.color[1] = c.color.g, q.color[2] = c.color.b, q.color[3] = c.color.a;
    ctx.emit(q);
}

void drawProgress(const Context& ctx, const RenderCommand& c, bool radial)
{
    const auto* timer = dynamic_cast<const ProgressTimer*>(c.node);
    const Sprite* sprite = timer ? timer->getSprite() : nullptr;
    if (!sprite || !sprite->getTexture())
        return;
    // The picture and its flips come from the timer's sprite, while the program, transform and
    // colour stay those of the command. The rectangle is the timer's full content size, even when
    // just a part is shown.
    RenderCommand whole = c;
    whole.texture = sprite->getTexture();
    whole.textureRect = sprite->getTextureRect();
    whole.textureRotated = sprite->isTextureRectRotated();
    whole.flippedX = sprite->isFlippedX();
    whole.flippedY = sprite->isFlippedY();
    whole.rect = Rect(Vec2::ZERO, timer->getContentSize());
    Source source;
    if (!textureSource(whole, whole.texture, source))
        return;
    float w = whole.rect.size.width, h = whole.rect.size.height;
    if (!(w > 0) || !(h > 0))
        return;
    Quad q = baseQuad(ctx, c);
    q.source = &source;
    premultipliedColor(c.color, q.color);
    const Rect& tr = whole.textureRect;
    float ax = tr.size.width / w * (whole.flippedX ? -1.0f : 1.0f);
    float ay = tr.size.height / h * (whole.flippedY ? 1.0f : -1.0f);
    AffineTransform nodeToImage { ax, 0, 0, ay, whole.flippedX ? tr.size.width : 0.0f,
        whole.flippedY ? 0.0f : tr.size.height };
    q.nodeToTexel = imageToTexel(tr, whole.textureRotated) * nodeToImage;
    if (radial) {
        q.rect = whole.rect;
        q.radial = true;
        // The midpoint is a fraction of the size: (0.5, 0.5) on a 100 by 40 timer puts the centre
        // at (50, 20) in node space.
        q.radialCentre = Vec2(timer->getMidpoint().x * w, timer->getMidpoint().y * h);
        q.sweepDegrees = timer->getSweepDegrees();
        q.radialReverse = timer->isReverseDirection();
    } else {
        // The texel mapping was made for the whole bar, so a smaller rectangle reveals part of the
        // picture without squeezing it. With 200 texels over a width of 100, a rectangle from 0 to
        // 30 shows columns 0 to 60.
        q.rect = c.rect; // the shown part of the bar
    }
    ctx.emit(q);
}

// Emits one coverage quad per visible glyph. Bitmaps come from the device face and are divided by
// scale to get node units; advances come from the design face, so spacing does not shift with the
// size on the target.
void drawGlyphRun(const Context& ctx, const Quad& base, const FontFace& device, const FontFace& design,
    const std::u32string& text, float penX, float baseline, float extra, float scale)
{
    Source source;
    source.coverage = true;
    Quad q = base;
    q.source = &source;
    float pen = penX;
    for (char32_t ch : text) {
        const GlyphBitmap* glyph = device.glyph(ch);
        if (glyph && glyph->width > 0 && glyph->height > 0) {
            // Just a pointer is stored, and the op copies no pixels. The font face has to keep
            // this bitmap until the ops have been drawn.
            source.pixels = glyph->coverage.data();
            source.width = glyph->width;
            source.height = glyph->height;
            float gx = pen + glyph->left / scale;
            float gyTop = baseline + glyph->top / scale;
            float gw = glyph->width / scale, gh = glyph->height / scale;
            q.rect = Rect(gx, gyTop - gh, gw, gh);
            // Maps the glyph's top left corner to texel (0, 0). With scale 2, gx 10 and gyTop 20,
            // node point (15, 16) falls on texel (10, 8).
            q.nodeToTexel = AffineTransform { scale, 0, 0, -scale, -gx * scale, gyTop * scale };
            ctx.emit(q);
        }
        // Runs for glyphs without a bitmap too, such as a space, so they still take up their
        // width.
        pen += design.advance(ch) + extra;
    }
}

void drawLabel(const Context& ctx, const RenderCommand& c)
{
    const auto* label = dynamic_cast<const Label*>(c.node);
    if (!label || label->getLines().empty())
        return;
    Label::Type type = label->getLabelType();
    float size = label->getRenderingFontSize();
    if (!(size > 0))
        return;
    FontMetrics* metrics = FontMetrics::getInstance();
    std::string fontName = type == Label::Type::TTF ? label->getTTFConfig().fontFilePath
        : type == Label::Type::SYSTEM_FONT          ? label->getSystemFontName()
                                                    : std::string();
    Quad base = baseQuad(ctx, c);
    const AffineTransform& m = base.nodeToPixel;
    // Glyphs are rendered at the size they land on the target, so text stays sharp.
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (!(scale > 0.01f))
        return;
    // Sizes snap to half pixels, which limits how many faces a slowly zooming label asks for. Size
    // 20 at scale 1.33 gives 26.6, snapped to 26.5; scale then becomes 1.325 so that bitmap sizes
    // convert back to node units exactly.
    float deviceSize = std::max(1.0f, std::round(size * scale * 2) / 2);
    scale = deviceSize / size;
    const FontFile& fallback = FontTable::getInstance()->getDefault();
    const FontFace* design
        = fontName.empty() ? metrics->faceForFile(fallback, size) : metrics->face(fontName, size);
    const FontFace* device
        = fontName.empty() ? metrics->faceForFile(fallback, deviceSize) : metrics->face(fontName, deviceSize);
    if (!design || !device)
        return;

    const std::vector<TextLine>& lines = label->getLines();
    float lineHeight = label->getLineHeight() > 0 ? label->getLineHeight() : design->lineHeight();
    float outline = (type == Label::Type::TTF || type == Label::Type::SYSTEM_FONT)
        ? static_cast<float>(label->getOutlineSize())
        : 0.0f;
    float width = c.rect.size.width, height = c.rect.size.height;
    float textHeight = lineHeight * static_cast<float>(lines.size());
    // Top edge of the text block, measured upwards from the node's bottom. Centred text 40 high in
    // a height of 100 starts at 70 and ends at 30.
    float top = height - outline;
    if (label->getVerticalAlignment() == TextVAlignment::CENTER)
        top = (height + textHeight) / 2;
    else if (label->getVerticalAlignment() == TextVAlignment::BOTTOM)
        top = outline + textHeight;
    float extra = label->getAdditionalKerning() + (label->isBold() ? 1.0f : 0.0f);
    // Half of any extra line height goes above the text. With a line height of 30, a face height
    // of 24 and an ascender of 18, the baseline sits 21 below the line's top.
    float ascent = design->ascender() + (lineHeight - design->lineHeight()) / 2;

    uint8_t fill[4];
    premultipliedColor(c.color, fill);
    // A fully transparent command colour also hides the shadow and the outline, whose alpha is
    // scaled by this value.
    uint8_t opacity = c.color.a == 0 ? 0 : label->getDisplayedOpacity();
    auto effectColor = [opacity](const Color4B& e, uint8_t out[4]) {
        premultipliedColor(Color4B(e.r, e.g, e.b, static_cast<uint8_t>(div255(e.a * opacity))), out);
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        std::u32string text = decodeUtf8(lines[i].text);
        float baseline = top - lineHeight * static_cast<float>(i) - ascent;
        float x = outline;
        if (label->getHorizontalAlignment() == TextHAlignment::CENTER)
            x = (width - lines[i].width) / 2;
        else if (label->getHorizontalAlignment() == TextHAlignment::RIGHT)
            x = width - outline - lines[i].width;
        // The order of the runs is the layering: shadow first, outline over it, the text itself
        // last.
        Quad q = base;
        if (label->isShadowEnabled()) {
            effectColor(label->getShadowColor(), q.color);
            const Size& offset = label->getShadowOffset();
            drawGlyphRun(
                ctx, q, *device, *design, text, x + offset.width, baseline + offset.height, extra, scale);
        }
        if (outline > 0) {
            effectColor(label->getOutlineColor(), q.color);
            // A ring of copies stands in for the stroked outline.
            int steps = 8 + 4 * static_cast<int>(outline);
            // An outline of 2 gives 16 copies, 22.5 degrees apart; thicker outlines get more so
            // that the ring stays closed.
            for (int k = 0; k < steps; ++k) {
                float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(steps);
                drawGlyphRun(ctx, q, *device, *design, text, x + outline * std::cos(angle),
                    baseline + outline * std::sin(angle), extra, scale);
            }
        }
        // The effects above have overwritten q.color, so the text colour is put back before the
        // final runs.
        std::memcpy(q.color, fill, 4);
        drawGlyphRun(ctx, q, *device, *design, text, x, baseline, extra, scale);
        if (label->isBold())
            drawGlyphRun(ctx, q, *device, *design, text, x + 0.5f, baseline, extra, scale);
    }
}

// Builds the circle in node space and maps each point, so a skewed transform yields a proper
// ellipse. The number of sides follows the radius in pixels: 5 gives 12, 50 gives 50 and 500 gives
// 128.
void circlePoints(const AffineTransform& m, const Vec2& centre, float radius, std::vector<Vec2>& out)
{
    float pixelRadius = radius * std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    int segments = std::min(128, std::max(12, static_cast<int>(pixelRadius)));
    out.clear();
    for (int i = 0; i < segments; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(
            m.apply(Vec2(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle))));
    }
}

void drawDrawNode(const Context& ctx, const RenderCommand& c)
{
    const auto* node = dynamic_cast<const DrawNode*>(c.node);
    if (!node)
        return;
    AffineTransform m = ctx.toPixels * c.transform;
    float pixelsPerUnit = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (!(pixelsPerUnit > 0))
        return;
    float opacity = c.color.a / 255.0f;
    // The colours made by rgba below are already multiplied by alpha, so this blend goes with them
    // and the command's own blend is not used.
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<Vec2> points;
    // Clamps, then premultiplies. Red 1 with alpha 0.5 at full opacity becomes 128 in both
    // channels.
    auto rgba = [opacity](const Color4F& f, uint8_t out[4]) {
        float a = std::min(1.0f, std::max(0.0f, f.a * opacity));
        auto channel = [a](float v) {
            return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * a * 255));
        };
        out[0] = channel(f.r), out[1] = channel(f.g), out[2] = channel(f.b);
        out[3] = static_cast<uint8_t>(std::lround(a * 255));
    };
    auto polygon = [&](const std::vector<Vec2>& nodePoints, const uint8_t color[4]) {
        std::vector<Vec2> pixels;
        for (const Vec2& p : nodePoints)
            pixels.push_back(m.apply(p));
        ctx.emitPolygon(std::move(pixels), color, blend);
    };
    // Draws a thick line as a rectangle around it. From (0, 0) to (10, 0) with radius 2, n is (0,
    // 2) and the corners lie at y 2 and -2. A line of no length has no direction and so no body,
    // but with caps it still shows as a dot.
    auto segment = [&](const Vec2& a, const Vec2& b, float radius, const uint8_t color[4], bool caps) {
        Vec2 d = b - a;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (length > 0) {
            Vec2 n(-d.y / length * radius, d.x / length * radius);
            polygon({ a + n, b + n, b - n, a - n }, color);
        }
        if (caps) {
            for (const Vec2& end : { a, b }) {
                circlePoints(m, end, radius, points);
                ctx.emitPolygon(points, color, blend);
            }
        }
    };
    // Half the line's width in node units. At 2 pixels per unit it is 0.25 to either side, half a
    // unit in total.
    float hairline = 0.5f / pixelsPerUnit; // one pixel wide
    for (const DrawNode::Primitive& p : node->getPrimitives()) {
        uint8_t fill[4], border[4];
        rgba(p.fill, fill);
        rgba(p.border, border);
        switch (p.kind) {
        case DrawNode::Kind::DOT:
        case DrawNode::Kind::SOLID_CIRCLE:
            if (!p.points.empty()) {
                circlePoints(m, p.points[0], p.radius, points);
                ctx.emitPolygon(points, fill, blend);
            }
            break;
        case DrawNode::Kind::POINT:
            if (!p.points.empty()) {
                const Vec2& o = p.points[0];
                float r = std::max(p.radius, hairline);
                polygon({ Vec2(o.x - r, o.y - r), Vec2(o.x + r, o.y - r), Vec2(o.x + r, o.y + r),
                            Vec2(o.x - r, o.y + r) },
                    fill);
            }
            break;
        case DrawNode::Kind::CIRCLE:
            if (!p.points.empty()) {
                std::vector<Vec2> ring;
                int segments = 48;
                // The inclusive bound repeats the starting angle as point 49, which closes the
                // ring with 48 segments.
                for (int i = 0; i <= segments; ++i) {
                    float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
                    ring.push_back(
                        p.points[0] + Vec2(p.radius * std::cos(angle), p.radius * std::sin(angle)));
                }
                for (size_t i = 0; i + 1 < ring.size(); ++i)
                    segment(ring[i], ring[i + 1], hairline, fill, false);
            }
            break;
        case DrawNode::Kind::LINE:
            if (p.points.size() >= 2)
                segment(p.points[0], p.points[1], hairline, fill, false);
            break;
        case DrawNode::Kind::SEGMENT:
            if (p.points.size() >= 2)
                segment(p.points[0], p.points[1], std::max(p.radius, hairline), fill, true);
            break;
        case DrawNode::Kind::RECT:
        case DrawNode::Kind::SOLID_RECT:
            if (p.points.size() >= 2) {
                const Vec2& a = p.points[0];
                const Vec2& b = p.points[1];
                std::vector<Vec2> corners { a, Vec2(b.x, a.y), b, Vec2(a.x, b.y) };
                if (p.kind == DrawNode::Kind::SOLID_RECT) {
                    polygon(corners, fill);
                } else {
                    for (size_t i = 0; i < 4; ++i)
                        segment(corners[i], corners[(i + 1) % 4], hairline, fill, false);
                }
            }
            break;
        case DrawNode::Kind::POLYGON:
        case DrawNode::Kind::TRIANGLE:
            polygon(p.points, fill);
            // The modulo joins the last point to the first. With no points the loop body does not
            // run, so there is no division by zero.
            if (p.borderWidth > 0)
                for (size_t i = 0; i < p.points.size(); ++i)
                    segment(p.points[i], p.points[(i + 1) % p.points.size()], p.borderWidth, border, true);
            break;
        }
    }
}

// The kind is passed apart from the command because a stencil command has "stencil" as its kind
// and names what to draw in baseKind. Unknown kinds draw nothing, and custom callbacks are left
// out of stencil passes.
void drawCommand(const Context& ctx, const RenderCommand& c, const std::string& kind)
{
    if (kind == "sprite" || kind == "render-texture")
        drawSprite(ctx, c);
    else if (kind == "scale9")
        drawScale9(ctx, c);
    else if (kind == "color")
        drawFlat(ctx, c);
    else if (kind == "label")
        drawLabel(ctx, c);
    else if (kind == "draw")
        drawDrawNode(ctx, c);
    else if (kind == "progress-bar")
        drawProgress(ctx, c, false);
    else if (kind == "progress-radial")
        drawProgress(ctx, c, true);
    else if (kind == "custom" && ctx.mode == Mode::Draw && c.callback) {
        Op op;
        op.kind = Op::Custom;
        op.callback = &c.callback;
        ctx.ops->push_back(std::move(op));
    }
    // Particles are not simulated; they draw nothing.
}

} // namespace

namespace {

void runOp(RasterTarget& target, const Op& op, int rowBegin, int rowEnd)
{
    switch (op.kind) {
    case Op::QuadOp: {
        if (op.rowTo <= rowBegin || op.rowFrom >= rowEnd)
            break;
        // The ops are shared by the threads and stay const, so each strip sets its rows and source
        // pointer on a copy of its own.
        Quad q = op.quad;
        q.source = op.hasSource ? &op.source : nullptr;
        q.rowBegin = rowBegin;
        q.rowEnd = rowEnd;
        drawQuad(target, q);
        break;
    }
    case Op::PolygonOp: {
        Fill fill = op.fill;
        fill.rowBegin = rowBegin;
        fill.rowEnd = rowEnd;
        fillPolygon(target, op.points, fill);
        break;
    }
    case Op::ClearBit: {
        // Clears one level's bit and leaves the outer clips alone: bit 4 gives a keep mask of
        // 0xFB.
        uint8_t keep = static_cast<uint8_t>(~op.bit);
        size_t from = static_cast<size_t>(rowBegin) * target.width;
        size_t to = static_cast<size_t>(std::min(rowEnd, target.height)) * target.width;
        for (size_t i = from; i < to; ++i)
            target.stencil[i] &= keep;
        break;
    }
    case Op::ClearPixels:
        target.clearRows(op.clearColor, rowBegin, rowEnd);
        break;
    // Nothing to draw: execute() splits the list at these ops and calls them itself.
    case Op::Custom:
        break;
    }
}

// Bands share nothing but the pixels and stencil rows each owns.
constexpr int kStripsPerBand = 3;

// Draws ops from up to but not including to. Small targets and runs of fewer than 8 ops stay on
// the calling thread. Within a strip the ops run in list order, so layering and stencil steps come
// out the same as in one pass.
void runOps(RasterTarget& target, const std::vector<Op>& ops, size_t from, size_t to, BandPool* pool)
{
    if (from >= to)
        return;
    const size_t pixels = static_cast<size_t>(target.width) * target.height;
    const int bands = pool && pixels >= kBandedPixels && to - from >= 8 ? pool->getBandCount() : 1;
    if (bands <= 1) {
        for (size_t i = from; i < to; ++i)
            runOp(target, ops[i], 0, target.height);
        return;
    }
    // More strips than threads, taken in turn: a thread the machine wakes late finds its
    // share drawn by the others instead of holding the frame up.
    const int strips = bands * kStripsPerBand;
    // Rounded up so that the strips cover the whole height: 1000 rows in 12 strips gives 84 each,
    // and the last one takes 924 to 1000.
    const int rows = (target.height + strips - 1) / strips;
    std::atomic<int> next { 0 };
    // The lambda refers to locals of this function, so the code depends on run() returning only
    // when the bands are done. The atomic counter hands each strip to exactly one thread, so no
    // two write the same rows.
    pool->run([&](int) {
        for (int strip = next++; strip < strips; strip = next++) {
            const int rowBegin = strip * rows, rowEnd = std::min(target.height, rowBegin + rows);
            for (size_t i = from; i < to; ++i)
                runOp(target, ops[i], rowBegin, rowEnd);
        }
    });
}

} // namespace

void execute(RasterTarget& target, const std::vector<RenderCommand>& commands, BandPool* bands)
{
    if (target.empty() || commands.empty())
        return;
    // A buffer of the right size keeps its contents, because clip levels still held in
    // target.clips rely on the bits drawn for them.
    if (target.stencil.size() != static_cast<size_t>(target.width) * target.height)
        target.stencil.assign(static_cast<size_t>(target.width) * target.height, 0);
    std::vector<Step> steps;
    steps.reserve(commands.size() + 8);
    order(commands, 0, commands.size(), steps);

    // Building: every lazy resource is made here, on this thread.
    std::vector<Op> ops;
    ops.reserve(commands.size() + 16);
    Context draw { target, target.toPixels };
    draw.ops = &ops;
    // A clear left to this drawing goes first, in the bands.
    if (target.pendingClear) {
        Op clear;
        clear.kind = Op::ClearPixels;
        clear.clearColor = target.pendingColor;
        ops.push_back(std::move(clear));
        target.pendingClear = false;
    }
    std::vector<RasterTarget::ClipLevel> clips = target.clips;
    // Runs parallel to clips and is pushed and popped with it. Inherited levels get 1, which means
    // no alpha test.
    std::vector<float> thresholds(clips.size(), 1.0f);
    // A pixel passes when the plain levels' bits are set and the inverted ones are clear. A plain
    // level with bit 1 and an inverted one with bit 2 give mask 3 and value 1. Levels without a
    // bit add nothing.
    auto recompute = [&]() {
        draw.clipMask = draw.clipValue = 0;
        for (const RasterTarget::ClipLevel& level : clips) {
            draw.clipMask |= level.bit;
            if (!level.inverted)
                draw.clipValue |= level.bit;
        }
    };
    recompute();
    for (const Step& step : steps) {
        const RenderCommand& c = commands[step.index];
        switch (step.kind) {
        case Step::Draw:
            drawCommand(draw, c, c.kind);
            break;
        case Step::Open: {
            RasterTarget::ClipLevel level;
            level.inverted = c.inverted;
            // A clipping node clips by its stencil (none: it does not clip); any other
            // node opening a clip (a layout) clips to its rectangle.
            const auto* clipping = dynamic_cast<const ClippingNode*>(c.node);
            bool byRect = c.kind == "clip-rect-begin" || !clipping;
            // Pushed although it does not clip, so that the matching Close removes this level and
            // not an outer one.
            if (clipping && !clipping->getStencil()) {
                clips.push_back(level);
                thresholds.push_back(1);
                break;
            }
            if (byRect)
                level.inverted = false;
            // The depth picks the bit: the first level gets 1, the third 4, the eighth 128.
            // Siblings at one depth share a bit, hence the clear before it is used again.
            if (clips.size() < 8) {
                level.bit = static_cast<uint8_t>(1u << clips.size());
                Op clear;
                clear.kind = Op::ClearBit;
                clear.bit = level.bit;
                ops.push_back(std::move(clear));
            } else {
                static bool logged = false;
                if (!logged)
                    log("Renderer: more than 8 nested clips; the deeper ones do not clip");
                logged = true;
            }
            if (byRect && level.bit) {
                // The copy keeps the outer clip mask, so the new bit is set just where the
                // enclosing clips let pixels through.
                Context stencil = draw;
                stencil.mode = Mode::Stencil;
                stencil.stencilBit = level.bit;
                Quad q = baseQuad(stencil, c);
                q.rect = c.rect;
                stencil.emit(q);
            }
            clips.push_back(level);
            thresholds.push_back(c.alphaThreshold);
            break;
        }
        case Step::Stencil: {
            // Open has just pushed this group's level, so the top of the stack is the one being
            // filled. A level without a bit has nowhere to draw and its stencil commands are
            // skipped.
            uint8_t bit = clips.empty() ? 0 : clips.back().bit;
            if (bit) {
                Context stencil = draw;
                stencil.mode = Mode::Stencil;
                stencil.stencilBit = bit;
                stencil.alphaThreshold = thresholds.back();
                drawCommand(stencil, c, c.baseKind);
            }
            break;
        }
        case Step::Activate:
            recompute();
            break;
        case Step::Close:
            if (!clips.empty()) {
                clips.pop_back();
                thresholds.pop_back();
            }
            recompute();
            break;
        }
    }
    // order() gives each Open its Close, so the stack is back at the depth it had on entry.
    target.clips = clips;
    target.clipMask = draw.clipMask;
    target.clipValue = draw.clipValue;

    // Drawing: bands in parallel between custom commands, which run here in their place.
    size_t segment = 0;
    // A custom command acts as a barrier: the ops before it are drawn in full before its callback
    // runs, and those after it start once it returns.
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind != Op::Custom)
            continue;
        runOps(target, ops, segment, i, bands);
        (*ops[i].callback)();
        segment = i + 1;
    }
    runOps(target, ops, segment, ops.size(), bands);
}

} // namespace raster

// --- renderer -----------------------------------------------------------------------------

void Renderer::pushClipRect(const Node* node, const AffineTransform& transform, const Rect& rect)
{
    RenderCommand command;
    // The rectangle is in the node's space and is drawn into the stencil through the transform, so
    // a rotated node clips to its rotated shape. Without a matching popClipRect() in the same
    // batch the clip runs to the batch's end.
    command.kind = "clip-rect-begin";
    command.node = node;
    command.transform = transform;
    command.rect = rect;
    addCommand(std::move(command));
}

// order() matches this to the innermost open clip by position and does not look at the node, so
// calls have to nest.
void Renderer::popClipRect(const Node* node)
{
    RenderCommand command;
    command.kind = "clip-rect-end";
    command.node = node;
    addCommand(std::move(command));
}

int Renderer::defaultBands()
{
    // hardware_concurrency() may return 0 when the count is unknown; the inner max turns that into
    // one band.
    return static_cast<int>(std::min(4u, std::max(1u, std::thread::hardware_concurrency())));
}

// Takes effect at the next render(), which replaces the pool when its band count differs.
void Renderer::setMaxBands(int bands)
{
    m_maxBands = std::max(1, bands);
}

void Renderer::render()
{
    size_t from = m_rendered;
    // Moved forward before anything is drawn, so a custom command that calls render() again does
    // not draw this batch twice. With no target set, the pending commands are passed over for
    // good.
    m_rendered = m_commands.size();
    if (!m_target || from >= m_commands.size())
        return;
    // A copy: custom commands may record more while these draw.
    std::vector<RenderCommand> batch(
        m_commands.begin() + static_cast<std::ptrdiff_t>(from), m_commands.end());
    const size_t pixels = static_cast<size_t>(m_target->width) * m_target->height;
    // A 500 by 400 target just reaches the limit. Below it the pool is released, to be made anew
    // when a large target comes along.
    const int bands = pixels >= raster::kBandedPixels ? m_maxBands : 1;
    if (bands <= 1)
        m_bands.reset();
    else if (!m_bands || m_bands->getBandCount() != bands)
        m_bands = std::make_shared<BandPool>(bands);
    // The batch has to stay alive through this call because the ops hold pointers to its
    // callbacks.
    raster::execute(*m_target, batch, m_bands.get());
}

} // namespace engine
