// Pixels a renderer draws into: RGBA8, premultiplied as a GL colour buffer holds them, with
// an 8-bit stencil (one bit per nested clip) and the map from the target's units (design
// points on the screen, canvas pixels in a render texture) to pixel columns and rows.
#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace engine {

struct RasterTarget {
    int width = 0;
    int height = 0;
    uint8_t* pixels = nullptr; // width × height × 4; rows as toPixels numbers them
    AffineTransform toPixels; // target units -> (column, row)
    std::vector<uint8_t> stencil;

    // Clip levels open now: a pixel may be drawn when (stencil & clipMask) == clipValue.
    struct ClipLevel {
        uint8_t bit = 0;
        bool inverted = false;
    };
    std::vector<ClipLevel> clips;
    uint8_t clipMask = 0;
    uint8_t clipValue = 0;

    // Owns its pixels.
    void allocate(int w, int h);
    // Draws into pixels someone else owns (a texture).
    void attach(uint8_t* external, int w, int h);
    void clear(const Color4B& color);
    void clearRows(const Color4B& color, int rowBegin, int rowEnd);
    // A clear left to the next drawing, which does it band by band before its first
    // command; finishClear() does it at once when nothing drew.
    void clearLater(const Color4B& color)
    {
        pendingClear = true;
        pendingColor = color;
    }
    void finishClear()
    {
        if (pendingClear)
            clear(pendingColor);
    }
    bool pendingClear = false;
    Color4B pendingColor;
    bool empty() const { return !pixels || width <= 0 || height <= 0; }

    std::vector<uint8_t> owned;
};

} // namespace engine
