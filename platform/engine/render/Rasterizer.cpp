/*
 * Draws textured, glyph-coverage or flat quads and filled polygons into a RasterTarget's pixels,
 * or marks a clip bit in its stencil. drawQuad inverts the quad's transform once, finds on each
 * row the columns whose centres lie inside, and hands each run as a SpanJob to the fastSpan
 * instance that pickSpan chose; radial and stencil quads use loops of its own. fillPolygon pairs
 * edge crossings row by row and shares blendPixel and the clip test. Both keep to the caller's row
 * range, so a picture can be drawn in bands. The four-pixel block paths must give the same bytes
 * as the pixel loops.
 */
#include "engine/render/Rasterizer.h"

#include "engine/text/FontMetrics.h"
#include "engine/text/FontTable.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace raster {

namespace {

// Blend pairs with arithmetic of their own. Under PremultipliedOver the colour already carries its
// alpha, so half-transparent red is (128, 0, 0, 128); under StraightOver it is (255, 0, 0, 128)
// and gets multiplied here.
enum class BlendKind { PremultipliedOver, StraightOver, Replace, Additive, General };

// Matches exact pairs only. Any other pair, such as DST_COLOR with ZERO, goes to General and costs
// two factor() calls per channel of each pixel.
BlendKind classify(const BlendFunc& blend)
{
    if (blend.src == gl::ONE && blend.dst == gl::ONE_MINUS_SRC_ALPHA)
        return BlendKind::PremultipliedOver;
    if (blend.src == gl::SRC_ALPHA && blend.dst == gl::ONE_MINUS_SRC_ALPHA)
        return BlendKind::StraightOver;
    if (blend.src == gl::ONE && blend.dst == gl::ZERO)
        return BlendKind::Replace;
    if (blend.src == gl::SRC_ALPHA && blend.dst == gl::ONE)
        return BlendKind::Additive;
    return BlendKind::General;
}

// One GL blend factor for channel k (0..255).
inline int factor(uint32_t f, const int* s, const uint8_t* d, int k)
{
    switch (f) {
    case gl::ZERO:
        return 0;
    case gl::ONE:
        return 255;
    case gl::SRC_COLOR:
        return s[k];
    case gl::ONE_MINUS_SRC_COLOR:
        return 255 - s[k];
    case gl::SRC_ALPHA:
        return s[3];
    case gl::ONE_MINUS_SRC_ALPHA:
        return 255 - s[3];
    case gl::DST_ALPHA:
        return d[3];
    case gl::ONE_MINUS_DST_ALPHA:
        return 255 - d[3];
    case gl::DST_COLOR:
        return d[k];
    case gl::ONE_MINUS_DST_COLOR:
        return 255 - d[k];
    default:
        return 255; // an unknown factor: GL would refuse it; draw as ONE
    }
}

// Blends one source pixel into d in place. The values of s must lie in 0..255, since some cases
// narrow them to bytes without clamping.
inline void blendPixel(uint8_t* d, const int* s, BlendKind kind, const BlendFunc& blend)
{
    switch (kind) {
    case BlendKind::PremultipliedOver: {
        if (s[3] == 255) {
            d[0] = static_cast<uint8_t>(s[0]), d[1] = static_cast<uint8_t>(s[1]);
            d[2] = static_cast<uint8_t>(s[2]), d[3] = 255;
            return;
        }
        // Half-transparent red (128, 0, 0, 128) over opaque white: keep is 127, so the result is
        // (255, 127, 127, 255). The clamp matters for source colours larger than their alpha.
        int keep = 255 - s[3];
        for (int k = 0; k < 4; ++k)
            d[k] = static_cast<uint8_t>(std::min(255, s[k] + div255(d[k] * keep)));
        return;
    }
    // Alpha is multiplied by itself like the colour channels, as GL does without separate factors:
    // alpha 128 over an opaque pixel gives 64 + 127 = 191.
    case BlendKind::StraightOver: {
        int a = s[3], keep = 255 - a;
        for (int k = 0; k < 4; ++k)
            d[k] = static_cast<uint8_t>(std::min(255, div255(s[k] * a) + div255(d[k] * keep)));
        return;
    }
    case BlendKind::Replace:
        for (int k = 0; k < 4; ++k)
            d[k] = static_cast<uint8_t>(s[k]);
        return;
    // The target is not dimmed, so overlapping draws brighten until a channel saturates at 255.
    case BlendKind::Additive: {
        int a = s[3];
        for (int k = 0; k < 4; ++k)
            d[k] = static_cast<uint8_t>(std::min(255, div255(s[k] * a) + d[k]));
        return;
    }
    // With DST_COLOR and ZERO, for instance, a source of 128 over 200 has factors 200 and 0 and
    // gives div255(128 × 200) = 100.
    case BlendKind::General: {
        int out[4];
        for (int k = 0; k < 4; ++k) {
            // Alpha uses the same factors (GL's blendFunc, not the separate form).
            int fs = factor(blend.src, s, d, k);
            int fd = factor(blend.dst, s, d, k);
            out[k] = std::min(255, div255(s[k] * fs) + div255(d[k] * fd));
        }
        for (int k = 0; k < 4; ++k)
            d[k] = static_cast<uint8_t>(out[k]);
        return;
    }
    }
}

// The integer columns x (pixel centres x + 0.5 already in c0) with a <= c0 + d x < b.
inline void clipSpan(double c0, double d, double a, double b, int& lo, int& hi)
{
    // The coordinate is the same in every column, so the span is kept whole or emptied; dividing
    // by d is not possible here.
    if (d == 0) {
        if (!(a <= c0 && c0 < b))
            hi = lo;
        return;
    }
    double from, to;
    // With c0 = 0.5, d = 0.5, a = 2 and b = 4 this gives columns 3 to 6, whose coordinates run
    // from 2.0 to 3.5. The lower bound is included and the upper one is not, so quads sharing an
    // edge do not both claim a centre lying on it.
    if (d > 0) {
        from = std::ceil((a - c0) / d);
        to = std::ceil((b - c0) / d);
    } else {
        // With a falling coordinate the excluded bound b comes first, hence floor + 1 in place of
        // ceil. With c0 = 9.5, d = -1, a = 0 and b = 4 the columns are 6 to 9.
        from = std::floor((b - c0) / d) + 1;
        to = std::floor((a - c0) / d) + 1;
    }
    // Compared as doubles before the cast: a tiny d makes from and to far larger than an int can
    // hold. The span can only shrink, and it stays within the lo and hi passed in.
    if (from > lo)
        lo = from > hi ? hi : static_cast<int>(from);
    if (to < hi)
        hi = to < lo ? lo : static_cast<int>(to);
}

// With mask 3 and value 1 a pixel passes when its lowest stencil bit is set and the next one is
// clear; bits outside the mask do not count.
inline bool clipPasses(const RasterTarget& t, size_t index, uint8_t mask, uint8_t value)
{
    return (t.stencil[index] & mask) == value;
}

// --- the fast span: one instantiation per source kind, tint, clip and blend ------------------

enum SourceKind { kFlat = 0, kTexels = 1, kCoverage = 2, kGrayTexels = 3 };

// One row's run of pixels. dst, stencil and the texel position belong to the run's first column;
// fx, fy and their steps are 16.16 fixed point, so 1.5 texels is 98304. stencil is null without a
// clip and texels is null for a flat fill, so the chosen instance must match the job. drawQuad
// fills the fields by position, so their order matters.
struct SpanJob {
    uint8_t* dst;
    const uint8_t* stencil;
    uint8_t clipMask, clipValue;
    const uint8_t* texels;
    int texWidth, texHeight;
    int64_t fx, fy, dfx, dfy;
    int count;
    int color[4];
    BlendFunc blend;
    bool blocks; // four pixels at a time where a block path exists
};

// Relaxed order is enough: both paths give the same pixels, so a thread that reads an old value
// merely takes the other path.
std::atomic<bool> blockSpans { true };

#if defined(__SSE2__)
// div255 on eight 16-bit lanes (each at most 255 × 255).
inline __m128i div255Lanes(__m128i x)
{
    // The largest input cannot overflow a lane: 65025 + 128 + 254 = 65407. The shifts are logical,
    // so lanes above 32767 still count as unsigned.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two premultiplied pixels (16-bit lanes) over two target pixels.
inline __m128i overLanes(__m128i source, __m128i target)
{
    // Lane 3 of each half is that pixel's alpha; the two shuffles copy it over all four lanes of
    // the half.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    // A sum can reach 510 here; it is clamped only when the caller packs the lanes to bytes.
    return _mm_add_epi16(source, div255Lanes(_mm_mullo_epi16(target, keep)));
}
#endif

#if defined(__SSE2__)
// The colour twice over, one lane per channel, to multiply two unpacked pixels at once.
inline __m128i tintLanes(const int* color)
{
    return _mm_setr_epi16(static_cast<int16_t>(color[0]), static_cast<int16_t>(color[1]),
        static_cast<int16_t>(color[2]), static_cast<int16_t>(color[3]), static_cast<int16_t>(color[0]),
        static_cast<int16_t>(color[1]), static_cast<int16_t>(color[2]), static_cast<int16_t>(color[3]));
}

// Reads exactly four bytes at any alignment; the upper twelve bytes of the result are zero.
inline __m128i loadWord(const uint8_t* from)
{
    int32_t word;
    std::memcpy(&word, from, 4);
    return _mm_cvtsi32_si128(word);
}

// All ones in the four bytes of each of four pixels whose stencil passes the clip test.
inline __m128i passLanes(const uint8_t* stencil, __m128i mask, __m128i value)
{
    __m128i bytes = loadWord(stencil);
    // Each unpack doubles the bytes: a b c d becomes aabbccdd, then aaaabbbbccccdddd, so one
    // stencil byte covers the four channels of its pixel.
    bytes = _mm_unpacklo_epi8(bytes, bytes);
    bytes = _mm_unpacklo_epi16(bytes, bytes);
    return _mm_cmpeq_epi8(_mm_and_si128(bytes, mask), value);
}

// Stores four pixels; clipped, the pixels whose stencil fails keep what they held.
template <bool Clipped> inline void storeBlock(uint8_t* out, __m128i pixels, __m128i target, __m128i pass)
{
    if (Clipped)
        pixels = _mm_or_si128(_mm_and_si128(pass, pixels), _mm_andnot_si128(pass, target));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), pixels);
}

// Four source pixels in 16-bit lanes (low: the first two) over the four target pixels.
template <bool Clipped> inline void overLanesBlock(uint8_t* out, __m128i low, __m128i high, __m128i pass)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    low = overLanes(low, _mm_unpacklo_epi8(target, zero));
    high = overLanes(high, _mm_unpackhi_epi8(target, zero));
    // The pack clamps each 16-bit sum to 255, as std::min does in blendPixel.
    storeBlock<Clipped>(out, _mm_packus_epi16(low, high), target, pass);
}

// Four texels at once; four opaque untinted texels are stored whole, four of zeros skipped,
// a block whose stencil fails everywhere left alone.
template <bool Tinted, bool Clipped>
inline void overBlock(uint8_t* out, __m128i texels, __m128i tint, bool opaqueTint, __m128i pass)
{
    const __m128i zero = _mm_setzero_si128();
    if (Clipped && _mm_movemask_epi8(pass) == 0)
        return;
    if (!Tinted) {
        const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        // Masking zeroes the colour bytes on both sides, so the comparison is true throughout only
        // when all four alphas are 255.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(texels, alphas), alphas)) == 0xFFFF) {
            if (Clipped)
                storeBlock<true>(out, texels, _mm_loadu_si128(reinterpret_cast<const __m128i*>(out)), pass);
            else
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), texels);
            return;
        }
        // All the bytes are tested, not just alpha: a premultiplied texel with alpha 0 but some
        // colour still adds light to the target.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(texels, zero)) == 0xFFFF)
            return;
    }
    __m128i low = _mm_unpacklo_epi8(texels, zero);
    __m128i high = _mm_unpackhi_epi8(texels, zero);
    if (Tinted) {
        // Four texels of zeros stay zeros; four opaque ones under an opaque tint stay
        // opaque, so the tinted texels are the pixels.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(texels, zero)) == 0xFFFF)
            return;
        low = div255Lanes(_mm_mullo_epi16(low, tint));
        high = div255Lanes(_mm_mullo_epi16(high, tint));
        // movemask gives one bit per byte, and 0x8888 picks bits 3, 7, 11 and 15, the alphas of
        // the four texels.
        if (opaqueTint && (_mm_movemask_epi8(_mm_cmpeq_epi8(texels, _mm_set1_epi8(-1))) & 0x8888) == 0x8888) {
            const __m128i pixels = _mm_packus_epi16(low, high);
            if (Clipped)
                storeBlock<true>(out, pixels, _mm_loadu_si128(reinterpret_cast<const __m128i*>(out)), pass);
            else
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), pixels);
            return;
        }
    }
    overLanesBlock<Clipped>(out, low, high, pass);
}

// Four glyph coverages (one byte a pixel) scaling the colour, over the target: each
// channel div255(coverage × colour), as the per-pixel span makes it.
template <bool Clipped> inline void coverageBlock(uint8_t* out, __m128i coverage, __m128i color, __m128i pass)
{
    // The low word holds all four coverages, so one comparison skips the empty areas around glyph
    // strokes.
    if (_mm_cvtsi128_si32(coverage) == 0 || (Clipped && _mm_movemask_epi8(pass) == 0))
        return;
    const __m128i zero = _mm_setzero_si128();
    coverage = _mm_unpacklo_epi8(coverage, coverage);
    coverage = _mm_unpacklo_epi16(coverage, coverage); // each coverage in its pixel's four bytes
    const __m128i low = div255Lanes(_mm_mullo_epi16(_mm_unpacklo_epi8(coverage, zero), color));
    const __m128i high = div255Lanes(_mm_mullo_epi16(_mm_unpackhi_epi8(coverage, zero), color));
    overLanesBlock<Clipped>(out, low, high, pass);
}
#endif

// Tries a plain fill first, then blocks of four pixels, then the pixel loop for whatever is left.
// The template arguments are constants in each instance, so the compiler can drop the tests on
// them from the loops. An untinted texel instance never applies job.color, so it may be picked
// only when all four channels are 255; flat and coverage spans use the colour whatever Tinted
// says.
template <int Kind, bool Tinted, bool Clipped, BlendKind Blend> void fastSpan(const SpanJob& job)
{
    uint8_t* dst = job.dst;
    int64_t fx = job.fx, fy = job.fy;
    const int tw = job.texWidth, th = job.texHeight;
    // A flat opaque fill over anything that lets it through unchanged is a plain store.
    if (Kind == kFlat && !Clipped && job.color[3] == 255
        && (Blend == BlendKind::PremultipliedOver || Blend == BlendKind::StraightOver
            || Blend == BlendKind::Replace)) {
        const uint8_t value[4] = { static_cast<uint8_t>(job.color[0]), static_cast<uint8_t>(job.color[1]),
            static_cast<uint8_t>(job.color[2]), 255 };
        uint32_t word;
        std::memcpy(&word, value, 4);
        for (int i = 0; i < job.count; ++i)
            std::memcpy(dst + i * 4, &word, 4);
        return;
    }
    // Rows of the source stay put along a span unless the quad is turned.
    const bool level = job.dfy == 0;
    const uint8_t* levelRow = nullptr;
    if (Kind != kFlat && level) {
        // The shift rounds down, also below zero: -0.25 texel is -16384 and gives -1, which the
        // clamp turns into 0. Positions off the picture therefore repeat its edge texels.
        int ty = static_cast<int>(fy >> 16);
        ty = ty < 0 ? 0 : (ty >= th ? th - 1 : ty);
        levelRow
            = job.texels + static_cast<size_t>(ty) * static_cast<size_t>(tw) * (Kind == kCoverage ? 1 : 4);
    }
    // Pixel by pixel, the columns from..to of the span.
    const auto pixels = [&](int from, int to) {
        // Worked out afresh from the job on each call, because the block path calls this for
        // separate stretches. The sums are exact integers, so a stretch starting at column 8 reads
        // the same texels as a walk from column 0.
        dst = job.dst + static_cast<size_t>(from) * 4;
        fx = job.fx + job.dfx * from;
        fy = job.fy + job.dfy * from;
        for (int i = from; i < to; ++i, dst += 4, fx += job.dfx, fy += job.dfy) {
            if (Clipped && (job.stencil[i] & job.clipMask) != job.clipValue)
                continue;
            int s[4];
            if (Kind == kFlat) {
                s[0] = job.color[0], s[1] = job.color[1], s[2] = job.color[2], s[3] = job.color[3];
            } else {
                int tx = static_cast<int>(fx >> 16);
                tx = tx < 0 ? 0 : (tx >= tw ? tw - 1 : tx);
                const uint8_t* row = levelRow;
                if (!level) {
                    int ty = static_cast<int>(fy >> 16);
                    ty = ty < 0 ? 0 : (ty >= th ? th - 1 : ty);
                    row = job.texels
                        + static_cast<size_t>(ty) * static_cast<size_t>(tw) * (Kind == kCoverage ? 1 : 4);
                }
                if (Kind == kCoverage) {
                    int c = row[tx];
                    if (c == 0)
                        continue;
                    for (int k = 0; k < 4; ++k)
                        s[k] = div255(c * job.color[k]);
                } else {
                    const uint8_t* texel = row + static_cast<size_t>(tx) * 4;
                    // Untinted premultiplied texels that are opaque or all zero need no
                    // arithmetic: the first replace the pixel and the second leave it as it was.
                    if (!Tinted && Kind == kTexels && Blend == BlendKind::PremultipliedOver) {
                        if (texel[3] == 255) {
                            std::memcpy(dst, texel, 4);
                            continue;
                        }
                        if (texel[3] == 0 && texel[0] == 0 && texel[1] == 0 && texel[2] == 0)
                            continue;
                    }
                    int r = texel[0], g = texel[1], b = texel[2];
                    // The weights add up to 256, so white stays 255, and the grey of a
                    // premultiplied texel cannot exceed its alpha.
                    if (Kind == kGrayTexels)
                        r = g = b = (r * 77 + g * 150 + b * 29) >> 8;
                    if (Tinted) {
                        s[0] = div255(r * job.color[0]);
                        s[1] = div255(g * job.color[1]);
                        s[2] = div255(b * job.color[2]);
                        s[3] = div255(texel[3] * job.color[3]);
                    } else {
                        s[0] = r, s[1] = g, s[2] = b, s[3] = texel[3];
                    }
                }
            }
            if (Blend == BlendKind::PremultipliedOver) {
                if (s[3] == 255) {
                    dst[0] = static_cast<uint8_t>(s[0]), dst[1] = static_cast<uint8_t>(s[1]);
                    dst[2] = static_cast<uint8_t>(s[2]), dst[3] = 255;
                } else if (s[3] != 0 || s[0] || s[1] || s[2]) {
                    int keep = 255 - s[3];
                    for (int k = 0; k < 4; ++k) {
                        int v = s[k] + div255(dst[k] * keep);
                        dst[k] = static_cast<uint8_t>(v > 255 ? 255 : v);
                    }
                }
            } else {
                // Blend is a constant here, so the switch inside blendPixel can be settled at
                // compile time for each instance.
                blendPixel(dst, s, Blend, job.blend);
            }
        }
    };
#if defined(__SSE2__)
    // Four pixels at a time with the same integer arithmetic as the pixel-by-pixel span,
    // clipped ones through a mask of the stencil; what is left of a span goes pixel by
    // pixel.
    constexpr bool kBlockTexels
        = (Kind == kTexels || Kind == kCoverage) && Blend == BlendKind::PremultipliedOver;
    // Grey texels, and texels or coverage under any blend but premultiplied over, have no block
    // path and go through pixels() whole.
    constexpr bool kBlockFill
        = Kind == kFlat && (Blend == BlendKind::PremultipliedOver || Blend == BlendKind::StraightOver);
    if (job.blocks && (kBlockTexels || kBlockFill)) {
        const __m128i tint = tintLanes(job.color);
        const __m128i clipMask = _mm_set1_epi8(static_cast<char>(job.clipMask));
        const __m128i clipValue = _mm_set1_epi8(static_cast<char>(job.clipValue));
        const __m128i everywhere = _mm_set1_epi32(-1);
        const auto pass
            = [&](int i) { return Clipped ? passLanes(job.stencil + i, clipMask, clipValue) : everywhere; };
        uint8_t* const out = job.dst;
        if constexpr (kBlockFill) {
            // One colour: s + (255 - a) d / 255 premultiplied, s a / 255 + (255 - a) d / 255
            // straight; opaque, the colour itself.
            const __m128i alpha = _mm_set1_epi16(static_cast<int16_t>(job.color[3]));
            // The source part is the same for the whole run, so it is made once. Straight (200,
            // 100, 50, 128) becomes (100, 50, 25, 64), the alpha being multiplied by itself as in
            // blendPixel.
            const __m128i source
                = Blend == BlendKind::StraightOver ? div255Lanes(_mm_mullo_epi16(tint, alpha)) : tint;
            const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
            const __m128i solid = _mm_packus_epi16(source, source);
            int i = 0;
            // A run of 10 takes blocks at 0 and 4 and leaves columns 8 and 9 to pixels(); a full
            // block must fit, or the store would run past the span.
            for (; i + 4 <= job.count; i += 4) {
                uint8_t* at = out + static_cast<size_t>(i) * 4;
                if (Clipped && _mm_movemask_epi8(pass(i)) == 0)
                    continue;
                const __m128i target = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
                // Reached only with a clip: an opaque fill without one has already returned
                // through the plain store above.
                if (job.color[3] == 255) {
                    storeBlock<Clipped>(at, solid, target, pass(i));
                    continue;
                }
                const __m128i zero = _mm_setzero_si128();
                const __m128i low = _mm_add_epi16(
                    source, div255Lanes(_mm_mullo_epi16(_mm_unpacklo_epi8(target, zero), keep)));
                const __m128i high = _mm_add_epi16(
                    source, div255Lanes(_mm_mullo_epi16(_mm_unpackhi_epi8(target, zero), keep)));
                storeBlock<Clipped>(at, _mm_packus_epi16(low, high), target, pass(i));
            }
            pixels(i, job.count);
            return;
        }
        // Coverage holds one byte per texel and pictures four; the same factor serves for stepping
        // along a row and for the row stride.
        constexpr int kTexelBytes = Kind == kCoverage ? 1 : 4;
        const bool opaqueTint = job.color[3] == 255;
        const auto block = [&](int i, const __m128i& texels) {
            uint8_t* at = out + static_cast<size_t>(i) * 4;
            if (Kind == kCoverage)
                coverageBlock<Clipped>(at, texels, tint, pass(i));
            else
                overBlock<Tinted, Clipped>(at, texels, tint, opaqueTint, pass(i));
        };
        if (level && job.dfx == (int64_t(1) << 16)) {
            // Unturned at its own size: the texels run along the row one to a pixel, so
            // the columns that need no clamping go as blocks; only the ends go pixel by
            // pixel.
            const int64_t first = job.fx >> 16;
            // With the span starting at texel -3, 20 columns and a picture 10 wide, begin is 3 and
            // end is 13: columns 0 to 2 repeat texel 0, 3 to 12 map straight onto texels 0 to 9,
            // and 13 to 19 repeat texel 9. Both are capped by the count, so a span lying wholly
            // off the picture gets no blocks.
            const int begin = static_cast<int>(std::min<int64_t>(job.count, std::max<int64_t>(0, -first)));
            const int end
                = static_cast<int>(std::max<int64_t>(begin, std::min<int64_t>(job.count, tw - first)));
            pixels(0, begin);
            int i = begin;
            // Stopping four short of end also keeps each load inside the source row. In the
            // example above the blocks cover columns 3 to 10, and pixels() takes over from 11.
            for (; i + 4 <= end; i += 4) {
                const uint8_t* from = levelRow + (first + i) * kTexelBytes;
                block(i,
                    Kind == kCoverage ? loadWord(from)
                                      : _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
            }
            pixels(i, job.count);
            return;
        }
        // Turned or scaled: each pixel's texel is fetched as the per-pixel span fetches it,
        // four at a time, and the four blended at once.
        int64_t x = job.fx, y = job.fy;
        // Each call also steps x and y to the next pixel, so calls must be made in column order.
        const auto fetch = [&]() {
            int tx = static_cast<int>(x >> 16), ty = static_cast<int>(y >> 16);
            tx = tx < 0 ? 0 : (tx >= tw ? tw - 1 : tx);
            ty = ty < 0 ? 0 : (ty >= th ? th - 1 : ty);
            x += job.dfx;
            y += job.dfy;
            const uint8_t* texel = job.texels + (static_cast<size_t>(ty) * tw + tx) * kTexelBytes;
            if (Kind == kCoverage)
                return static_cast<int>(*texel);
            int32_t word;
            std::memcpy(&word, texel, 4);
            return static_cast<int>(word);
        };
        int i = 0;
        for (; i + 4 <= job.count; i += 4) {
            // Separate initialisers run from left to right. Passing the four calls as arguments to
            // one function would leave their order open and could swap texels.
            const int t0 = fetch(), t1 = fetch(), t2 = fetch(), t3 = fetch();
            if (Kind == kCoverage) {
                // The first coverage goes into the lowest byte, matching loadWord on a
                // little-endian machine. t3 is shifted as unsigned because a value of 128 or more
                // moved up 24 bits does not fit in an int.
                block(i,
                    _mm_cvtsi32_si128(
                        t0 | t1 << 8 | t2 << 16 | static_cast<int>(static_cast<unsigned>(t3) << 24)));
            } else {
                const __m128i low = _mm_unpacklo_epi32(_mm_cvtsi32_si128(t0), _mm_cvtsi32_si128(t1));
                const __m128i high = _mm_unpacklo_epi32(_mm_cvtsi32_si128(t2), _mm_cvtsi32_si128(t3));
                // The two pairs are joined so that t0 to t3 lie in memory order, as a direct load
                // of four neighbouring texels would give them.
                block(i, _mm_unpacklo_epi64(low, high));
            }
        }
        pixels(i, job.count);
        return;
    }
#endif
    pixels(0, job.count);
}

using SpanFunction = void (*)(const SpanJob&);

// Last step of pickSpan: each helper turns one run-time choice into a template argument. A new
// BlendKind needs a case here, or it falls through to the General instance.
template <int Kind, bool Tinted, bool Clipped> SpanFunction pickBlend(BlendKind blend)
{
    switch (blend) {
    case BlendKind::PremultipliedOver:
        return fastSpan<Kind, Tinted, Clipped, BlendKind::PremultipliedOver>;
    case BlendKind::StraightOver:
        return fastSpan<Kind, Tinted, Clipped, BlendKind::StraightOver>;
    case BlendKind::Replace:
        return fastSpan<Kind, Tinted, Clipped, BlendKind::Replace>;
    case BlendKind::Additive:
        return fastSpan<Kind, Tinted, Clipped, BlendKind::Additive>;
    case BlendKind::General:
        break;
    }
    return fastSpan<Kind, Tinted, Clipped, BlendKind::General>;
}

template <int Kind> SpanFunction pickTintAndClip(bool tinted, bool clipped, BlendKind blend)
{
    if (tinted)
        return clipped ? pickBlend<Kind, true, true>(blend) : pickBlend<Kind, true, false>(blend);
    return clipped ? pickBlend<Kind, false, true>(blend) : pickBlend<Kind, false, false>(blend);
}

// Flat and coverage spans read the colour in every case, so tinted is passed as true and no
// untinted instances are made for them.
SpanFunction pickSpan(int kind, bool tinted, bool clipped, BlendKind blend)
{
    switch (kind) {
    case kFlat:
        return pickTintAndClip<kFlat>(true, clipped, blend);
    case kTexels:
        return pickTintAndClip<kTexels>(tinted, clipped, blend);
    case kCoverage:
        return pickTintAndClip<kCoverage>(true, clipped, blend);
    default:
        return pickTintAndClip<kGrayTexels>(tinted, clipped, blend);
    }
}

} // namespace

// Walks the target's pixels and maps each centre back to the quad, so a turned or scaled quad
// leaves no holes. The clip is given by the quad itself: with a nonzero clipMask the stencil must
// have a byte for each target pixel.
void drawQuad(RasterTarget& t, const Quad& q)
{
    // Written as !(size > 0) so that a NaN size is turned away along with zero and negative ones.
    if (t.empty() || !(q.rect.size.width > 0) || !(q.rect.size.height > 0))
        return;
    const AffineTransform& m = q.nodeToPixel;
    double det = static_cast<double>(m.a) * m.d - static_cast<double>(m.b) * m.c;
    if (std::fabs(det) < 1e-12)
        return; // seen edge-on (a card at 90 degrees)
    // A source without pixels or with an empty size counts as no source, and the quad is then
    // drawn flat in its colour.
    const Source* src
        = q.source && q.source->pixels && q.source->width > 0 && q.source->height > 0 ? q.source : nullptr;
    if (q.mode == Mode::Stencil && !q.stencilBit)
        return;
    // Pixel to node, in double: long walks over big screens must not drift.
    double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
    // The inverse's translation. With a scale of 2 and an offset of 10, ia is 0.5 and itx is -5,
    // so pixel 14 maps back to 14 × 0.5 - 5 = 2.
    double itx = -(ia * m.tx + ic * m.ty), ity = -(ib * m.tx + id * m.ty);
    const AffineTransform& n2t = q.nodeToTexel;
    // Pixel to texel: n2t applied after the inverse.
    double ta = n2t.a * ia + n2t.c * ib, tb = n2t.b * ia + n2t.d * ib;
    // ta and tb are the texel steps for one column to the right, tc and td those for one row on.
    double tc = n2t.a * ic + n2t.c * id, td = n2t.b * ic + n2t.d * id;
    double ttx = n2t.a * itx + n2t.c * ity + n2t.tx, tty = n2t.b * itx + n2t.d * ity + n2t.ty;

    // The bounds of the turned quad, rounded outwards and cut to the target and the row range.
    // They may take in pixels outside the quad; clipSpan removes those on each row.
    Rect box = m.apply(q.rect);
    int x0 = std::max(0, static_cast<int>(std::floor(box.origin.x)));
    int x1 = std::min(t.width, static_cast<int>(std::ceil(box.origin.x + box.size.width)));
    int y0 = std::max(std::max(0, q.rowBegin), static_cast<int>(std::floor(box.origin.y)));
    int y1
        = std::min(std::min(t.height, q.rowEnd), static_cast<int>(std::ceil(box.origin.y + box.size.height)));
    if (x0 >= x1 || y0 >= y1)
        return;
    double u0r = q.rect.origin.x, u1r = q.rect.origin.x + q.rect.size.width;
    double v0r = q.rect.origin.y, v1r = q.rect.origin.y + q.rect.size.height;

    BlendKind kind = classify(q.blend);
    const int color[4] = { q.color[0], q.color[1], q.color[2], q.color[3] };
    // Used by the slower loop below. In stencil mode it skips the threshold test, which is sound
    // because thresholdAlpha is at most 254 and the alpha here is 255.
    const bool flatOpaque = !src && color[3] == 255
        && (kind == BlendKind::PremultipliedOver || kind == BlendKind::StraightOver
            || kind == BlendKind::Replace);
    // A threshold of 0.5 gives 127, so alpha 128 and above marks the stencil. At 1 or more the
    // result is -1, which turns the test off.
    const int thresholdAlpha
        = q.alphaThreshold < 1 ? static_cast<int>(std::floor(q.alphaThreshold * 255)) : -1;
    const bool clipped = q.clipMask != 0;
    const int tw = src ? src->width : 1, th = src ? src->height : 1;
    const double sweep = q.sweepDegrees;
    SpanFunction fast = nullptr;
    // Radial quads need an angle for each pixel and stencil quads write no colour, so for both
    // fast stays null.
    if (!q.radial && q.mode == Mode::Draw) {
        int sourceKind = !src ? kFlat : src->coverage ? kCoverage : src->gray ? kGrayTexels : kTexels;
        bool tinted = !(color[0] == 255 && color[1] == 255 && color[2] == 255 && color[3] == 255);
        fast = pickSpan(sourceKind, tinted, clipped, kind);
    }

    // The texel steps along a row are the same on every row.
    const int64_t dfx = static_cast<int64_t>(std::llround(ta * 65536.0));
    // Rounding the step is off by at most half of 1/65536 texel per column, or 1/32 texel after
    // 4096 columns. Each row starts again from doubles, so the error does not carry over. A quad
    // at its own size gets exactly 65536, which the block path looks for.
    const int64_t dfy = static_cast<int64_t>(std::llround(tb * 65536.0));
    const bool blocks = blockSpans.load(std::memory_order_relaxed);
    // Without a threshold, or flat with an alpha above it, a stencil quad marks every
    // pixel its clip lets through (glyph coverage of zero would not).
    const bool everyPixelMarks = blocks && q.mode == Mode::Stencil && !q.radial && (!src || !src->coverage)
        && (thresholdAlpha < 0 || (!src && color[3] > thresholdAlpha));
    // Unturned, a row's node x does not depend on the row, so neither do the columns
    // inside the quad's width: worked out once, with the same divisions.
    const bool uLevel = ic == 0;
    int uLo = x0, uHi = x1;
    if (uLevel)
        clipSpan(ia * 0.5 + ic * (y0 + 0.5) + itx, ia, u0r, u1r, uLo, uHi);
    for (int row = y0; row < y1; ++row) {
        double py = row + 0.5;
        // The node position at the centre of column 0 on this row; column x adds ia × x and ib ×
        // x.
        double uStart = ia * 0.5 + ic * py + itx;
        double vStart = ib * 0.5 + id * py + ity;
        int lo = x0, hi = x1;
        if (uLevel)
            lo = uLo, hi = uHi;
        else
            clipSpan(uStart, ia, u0r, u1r, lo, hi);
        // Narrows the span already cut by the quad's width, leaving the columns inside both pairs
        // of edges. An empty span stays empty.
        clipSpan(vStart, ib, v0r, v1r, lo, hi);
        if (lo >= hi)
            continue;
        size_t index = static_cast<size_t>(row) * t.width + lo;
        uint8_t* dst = t.pixels + index * 4;
        double px = lo + 0.5;
        // Sampled at the pixel's centre: in a quad at its own size, column 0 has texel position
        // 0.5, stored as 32768, and reads texel 0.
        int64_t fx = static_cast<int64_t>(std::floor((ta * px + tc * py + ttx) * 65536.0));
        int64_t fy = static_cast<int64_t>(std::floor((tb * px + td * py + tty) * 65536.0));
        if (fast) {
            SpanJob job { dst, clipped ? t.stencil.data() + index : nullptr, q.clipMask, q.clipValue,
                src ? src->pixels : nullptr, tw, th, fx, fy, dfx, dfy, hi - lo,
                { color[0], color[1], color[2], color[3] }, q.blend, blocks };
            fast(job);
            continue;
        }
        if (everyPixelMarks) {
            // A stencil quad that marks each pixel it covers: no texel decides.
            uint8_t* marks = t.stencil.data() + index;
            const int count = hi - lo;
            const uint8_t bit = q.stencilBit;
            // Without a clip both are 0, so the test below passes for every pixel and one loop
            // serves both cases.
            const uint8_t mask = clipped ? q.clipMask : 0, value = clipped ? q.clipValue : 0;
            for (int i = 0; i < count; ++i)
                marks[i] = static_cast<uint8_t>((marks[i] & mask) == value ? marks[i] | bit : marks[i]);
            continue;
        }
        // All four positions advance in the loop header, so the continue statements below cannot
        // leave them out of step.
        for (int x = lo; x < hi; ++x, ++index, dst += 4, fx += dfx, fy += dfy) {
            if (clipped && !clipPasses(t, index, q.clipMask, q.clipValue))
                continue;
            if (q.radial) {
                double u = uStart + ia * x - q.radialCentre.x;
                double v = vStart + ib * x - q.radialCentre.y;
                // With u given first, the angle runs from the +v axis towards +u: (0, 1) is 0
                // degrees, (1, 0) is 90, and (-1, 0) gives -90, moved to 270 below. The factor
                // turns radians into degrees.
                double angle = std::atan2(u, v) * 57.29577951308232;
                if (angle < 0)
                    angle += 360;
                // With a sweep of 90, the forward direction keeps angles from 0 to 90 and the
                // reverse one keeps 270 up to 360.
                if (q.radialReverse ? (360 - angle) > sweep : angle > sweep)
                    continue;
            }
            int s[4];
            if (flatOpaque) {
                if (q.mode == Mode::Draw) {
                    dst[0] = static_cast<uint8_t>(color[0]), dst[1] = static_cast<uint8_t>(color[1]);
                    dst[2] = static_cast<uint8_t>(color[2]), dst[3] = 255;
                } else {
                    t.stencil[index] |= q.stencilBit;
                }
                continue;
            }
            if (src) {
                int tx = static_cast<int>(fx >> 16), ty = static_cast<int>(fy >> 16);
                tx = tx < 0 ? 0 : (tx >= tw ? tw - 1 : tx);
                ty = ty < 0 ? 0 : (ty >= th ? th - 1 : ty);
                size_t at = static_cast<size_t>(ty) * tw + tx;
                if (src->coverage) {
                    int c = src->pixels[at];
                    if (c == 0)
                        continue;
                    for (int k = 0; k < 4; ++k)
                        s[k] = div255(c * color[k]);
                } else {
                    const uint8_t* texel = src->pixels + at * 4;
                    int r = texel[0], g = texel[1], b = texel[2];
                    if (src->gray)
                        r = g = b = (r * 77 + g * 150 + b * 29) >> 8;
                    s[0] = div255(r * color[0]);
                    s[1] = div255(g * color[1]);
                    s[2] = div255(b * color[2]);
                    s[3] = div255(texel[3] * color[3]);
                }
            } else {
                s[0] = color[0], s[1] = color[1], s[2] = color[2], s[3] = color[3];
            }
            if (q.mode == Mode::Stencil) {
                // Bits are only ever added, so a pixel below the threshold keeps a mark made
                // earlier by another shape.
                if (thresholdAlpha < 0 || s[3] > thresholdAlpha)
                    t.stencil[index] |= q.stencilBit;
                continue;
            }
            // A source of zeros changes nothing under these three blends. Replace would write the
            // zeros, and a General pair may alter the target, so neither is skipped.
            if (s[3] == 0 && s[0] == 0 && s[1] == 0 && s[2] == 0
                && (kind == BlendKind::PremultipliedOver || kind == BlendKind::StraightOver
                    || kind == BlendKind::Additive))
                continue;
            blendPixel(dst, s, kind, q.blend);
        }
    }
}

// Fills by the even-odd rule, with points given as pixel columns and rows and the last one joined
// to the first. Where the outline overlaps itself twice, as in the middle of a pentagram, the area
// stays empty. The runs of a row do not overlap, so a translucent colour is blended at most once
// per pixel.
void fillPolygon(RasterTarget& t, const std::vector<Vec2>& points, const Fill& fill)
{
    const uint8_t* color = fill.color;
    const BlendFunc& blend = fill.blend;
    Mode mode = fill.mode;
    uint8_t stencilBit = fill.stencilBit;
    if (t.empty() || points.size() < 3 || (mode == Mode::Stencil && !stencilBit))
        return;
    float minY = points[0].y, maxY = points[0].y;
    for (const Vec2& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    int y0 = std::max(std::max(0, fill.rowBegin), static_cast<int>(std::floor(minY)));
    int y1 = std::min(std::min(t.height, fill.rowEnd), static_cast<int>(std::ceil(maxY)));
    BlendKind kind = classify(blend);
    const int s[4] = { color[0], color[1], color[2], color[3] };
    std::vector<double> crossings;
    for (int row = y0; row < y1; ++row) {
        double y = row + 0.5;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2& a = points[i];
            const Vec2& b = points[(i + 1) % points.size()];
            // Each edge includes its lower y and excludes its higher one, so a corner lying
            // exactly on the row's centre line is not counted twice as the outline passes through
            // it, and the crossings come out even in number. Level edges match neither test, which
            // also keeps b.y - a.y from being zero below.
            if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y))
                crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        // Edges come in outline order; pairing the crossings as inside runs needs them from left
        // to right.
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Keeps the columns whose centres lie between the crossings: 2.3 and 5.5 give columns
            // 2 to 4. A centre exactly on the right crossing is left out, as in clipSpan.
            int lo = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
            int hi = std::min(t.width, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)));
            for (int x = lo; x < hi; ++x) {
                size_t index = static_cast<size_t>(row) * t.width + x;
                if (fill.clipMask && !clipPasses(t, index, fill.clipMask, fill.clipValue))
                    continue;
                if (mode == Mode::Stencil)
                    t.stencil[index] |= stencilBit;
                else
                    blendPixel(t.pixels + index * 4, s, kind, blend);
            }
        }
    }
}

// Takes effect from the next drawQuad; one already running keeps the value it read at its start.
void setBlockSpans(bool on)
{
    blockSpans.store(on, std::memory_order_relaxed);
}

// Multiplies in place: (200, 100, 50, 128) becomes (100, 50, 25, 128). A second call would darken
// translucent pixels again, so run it once per picture. Leftover bytes after the last whole pixel
// are left alone.
void premultiply(uint8_t* rgba, size_t length)
{
    for (size_t i = 0; i + 3 < length; i += 4) {
        int a = rgba[i + 3];
        if (a == 255)
            continue;
        for (int k = 0; k < 3; ++k)
            rgba[i + k] = static_cast<uint8_t>(div255(rgba[i + k] * a));
    }
}

// Writes the part of the name after its last slash into the top left corner, cut off at the
// picture's edges. Pictures under 8 pixels either way, empty names and a missing font face leave
// the pixels as they were.
void writePictureName(uint8_t* rgba, int width, int height, const std::string& name)
{
    if (!rgba || width < 8 || height < 8 || name.empty())
        return;
    size_t slash = name.find_last_of('/');
    std::string shown = slash == std::string::npos ? name : name.substr(slash + 1);
    // A picture 10 high gets size 8; from 14 upwards the size stays at 12.
    float size = std::min(12.0f, static_cast<float>(height) - 2);
    const FontFace* face
        = FontMetrics::getInstance()->faceForFile(FontTable::getInstance()->getDefault(), size);
    if (!face)
        return;
    // Dark text on light colours, light text on dark ones.
    int luminance = (rgba[0] * 77 + rgba[1] * 150 + rgba[2] * 29) >> 8;
    // Only the top left pixel is judged, and its alpha is ignored. Yellow (255, 255, 0) has
    // luminance 226 and gets black ink.
    const int ink = luminance > 140 ? 0 : 255;
    float pen = 2;
    int baseline = 1 + static_cast<int>(std::lround(face->ascender()));
    for (char32_t c : decodeUtf8(shown)) {
        const GlyphBitmap* glyph = face->glyph(c);
        if (glyph) {
            // The pen keeps its fraction and is rounded afresh for each glyph, so rounding does
            // not add up along the name.
            int left = static_cast<int>(std::lround(pen)) + glyph->left;
            int top = baseline - glyph->top;
            for (int gy = 0; gy < glyph->height; ++gy) {
                int y = top + gy;
                if (y < 0 || y >= height)
                    continue;
                for (int gx = 0; gx < glyph->width; ++gx) {
                    int x = left + gx;
                    if (x < 0 || x >= width)
                        continue;
                    int cover = glyph->coverage[static_cast<size_t>(gy) * glyph->width + gx];
                    if (!cover)
                        continue;
                    uint8_t* p = rgba + (static_cast<size_t>(y) * width + x) * 4;
                    // Mixes by coverage: 200 under black ink at coverage 128 becomes div255(200 ×
                    // 127) = 100. The two weights add up to 255, so the sum never exceeds 255 ×
                    // 255.
                    for (int k = 0; k < 3; ++k)
                        p[k] = static_cast<uint8_t>(div255(p[k] * (255 - cover) + ink * cover));
                    // Raised to at least the coverage, so the text also shows on a transparent
                    // picture, and never lowered on an opaque one.
                    p[3] = static_cast<uint8_t>(std::max<int>(p[3], cover));
                }
            }
        }
        // Advances even when the face has no glyph for the character, so a gap marks its place.
        pen += face->advance(c);
        if (pen >= width)
            break;
    }
}

} // namespace raster
} // namespace engine
