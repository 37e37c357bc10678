/*
 * Gives a target its pixels, owned or borrowed, and fills rows of them with one colour. Both
 * allocate and attach size the stencil to one byte per pixel and close any open clips.
 */
#include "engine/render/RasterTarget.h"

#include <algorithm>
#include <cstring>

namespace engine {

void RasterTarget::allocate(int w, int h)
{
    w = std::max(w, 0);
    h = std::max(h, 0);
    owned.assign(static_cast<size_t>(w) * h * 4, 0);
    // Points into owned, so resizing that vector anywhere else would leave pixels dangling.
    pixels = owned.empty() ? nullptr : owned.data();
    width = w;
    height = h;
    stencil.assign(static_cast<size_t>(w) * h, 0);
    clips.clear();
    clipMask = clipValue = 0;
}

void RasterTarget::attach(uint8_t* external, int w, int h)
{
    owned.clear();
    pixels = external;
    width = external ? w : 0;
    height = external ? h : 0;
    if (stencil.size() != static_cast<size_t>(width) * height)
        stencil.assign(static_cast<size_t>(width) * height, 0);
    clips.clear();
    clipMask = clipValue = 0;
}

void RasterTarget::clear(const Color4B& color)
{
    // Dropped here so that a later finishClear does not wipe what is drawn after this clear.
    pendingClear = false;
    clearRows(color, 0, height);
}

void RasterTarget::clearRows(const Color4B& color, int rowBegin, int rowEnd)
{
    rowBegin = std::max(rowBegin, 0);
    rowEnd = std::min(rowEnd, height);
    if (empty() || rowBegin >= rowEnd)
        return;
    const uint8_t rgba[4] = { color.r, color.g, color.b, color.a };
    uint8_t* from = pixels + static_cast<size_t>(rowBegin) * width * 4;
    const size_t count = static_cast<size_t>(rowEnd - rowBegin) * width;
    for (size_t i = 0; i < count; ++i)
        std::memcpy(from + i * 4, rgba, 4);
}

} // namespace engine
