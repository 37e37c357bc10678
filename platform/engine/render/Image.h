// A picture in memory, always as 8-bit RGBA rows from the top. It comes from a real file
// (PNG or JPEG, decoded with stb), from encoded bytes, from raw pixels, or from a row of
// the picture manifest: its drawn picture when the build made one, else flat-colour pixels
// that are made only when somebody asks for them.
#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PictureEntry;

class Image : public Ref {
public:
    // Drawn: the build's picture of a manifest row; Manifest: the row's flat stand-in.
    enum class Source { None, File, Data, Raw, Manifest, Drawn };
    enum class Encoding { Png, Jpeg };

    // The most pixels a decoded picture may have (4096 x 4096, 64 MB as RGBA); a larger one
    // is refused with a console line before it is decoded.
    static constexpr long long kMaxPixels = 4096LL * 4096;

    Image() = default;

    // A real file through the search paths first, then the manifest (its drawn picture, else
    // the flat stand-in); false (and a log line) when the name is neither.
    bool initWithImageFile(const std::string& name);
    bool initWithImageData(const uint8_t* data, size_t length);
    // Raw RGBA8 pixels, rows from the top; the length must be width × height × 4.
    bool initWithRawData(const uint8_t* data, size_t length, int width, int height, int bitsPerComponent = 8,
        bool premultiplied = false);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    // RGBA8, width × height × 4 bytes; a manifest picture is filled with its colour here.
    const uint8_t* getData();
    // The same pixels for writing in place (render textures).
    uint8_t* getMutableData()
    {
        getData();
        return m_pixels.empty() ? nullptr : m_pixels.data();
    }
    size_t getDataLen() const { return static_cast<size_t>(m_width) * m_height * 4; }
    bool hasAlpha() const { return m_hasAlpha; }
    bool isPremultipliedAlpha() const { return m_premultiplied; }
    Source getSource() const { return m_source; }
    // The resolved file (the drawn file, or the manifest name) the picture came from.
    const std::string& getFilePath() const { return m_path; }
    const uint8_t* getManifestColor() const { return m_color; }

    // PNG when the name ends in ".png", JPEG for ".jpg"/".jpeg"; isToRGB drops the alpha.
    bool saveToFile(const std::string& path, bool isToRGB = true);
    static bool encode(const uint8_t* rgba, int width, int height, Encoding encoding, bool withAlpha,
        std::vector<uint8_t>& out);

private:
    bool initWithDrawnPicture(const PictureEntry& entry);
    bool decode(const uint8_t* data, size_t length);

    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = false;
    bool m_premultiplied = false;
    Source m_source = Source::None;
    std::string m_path;
    uint8_t m_color[4] = { 0, 0, 0, 0 };
    std::vector<uint8_t> m_pixels;
};

// The file a picture name stands for: as given when it exists (absolute paths under the
// writable folder, downloads), else through the file utilities' search paths. Empty when
// there is no such file.
std::string locatePictureFile(const std::string& name);

} // namespace engine
