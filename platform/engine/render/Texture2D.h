// A picture as the renderer will use it: its size in pixels and, when known, its pixels
// (a decoded file, raw data, or a flat-colour manifest picture made on demand). One point
// is one pixel here: the design resolution is the only coordinate system.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Size.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image;

// A fresh pixel version (main thread).
uint32_t nextTextureVersion();

class Texture2D : public Ref {
public:
    Texture2D() = default;
    ~Texture2D() override;

    bool initWithImage(Image* image);
    // RGBA8 pixels, rows from the top, width × height × 4 bytes.
    bool initWithData(
        const void* data, size_t length, int pixelsWide, int pixelsHigh, bool premultiplied = false);

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(static_cast<float>(m_width), static_cast<float>(m_height)); }
    Size getContentSizeInPixels() const { return getContentSize(); }

    // Null before init; a manifest picture's flat colour is filled on the first call.
    const uint8_t* getPixels() const;
    size_t getPixelsLength() const { return static_cast<size_t>(m_width) * m_height * 4; }
    // Replaces the whole picture (the renderer draws into render textures this way).
    bool updateWithData(const void* data, size_t length);
    bool hasPremultipliedAlpha() const;
    // The pixels the renderer samples: premultiplied as GL holds a loaded picture; a
    // manifest picture is its flat colour with its name written small on it. Kept until
    // the pixels change.
    const uint8_t* getDrawPixels() const;
    // Pixels to draw into in place (render textures); every call counts as a change.
    uint8_t* getMutablePixels();
    // Goes up with every change of the pixels.
    uint32_t getVersion() const { return m_version; }
    bool isFromManifest() const;

    // The key the texture cache holds it under ("" when not cached).
    const std::string& getPath() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }

    // Filtering is recorded only: there is no GPU.
    void setAntiAliasTexParameters() { m_antiAlias = true; }
    void setAliasTexParameters() { m_antiAlias = false; }
    bool isAntiAlias() const { return m_antiAlias; }

private:
    Image* m_image = nullptr;
    int m_width = 0;
    int m_height = 0;
    bool m_antiAlias = true;
    std::string m_path;
    uint32_t m_version = nextTextureVersion();
    mutable std::vector<uint8_t> m_drawPixels;
    mutable uint32_t m_drawVersion = 0;
};

} // namespace engine
