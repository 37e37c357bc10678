#include "engine/render/Image.h"

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>

namespace engine {

namespace {

bool readWholeFile(const std::string& path, std::vector<uint8_t>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool endsWith(const std::string& s, const char* suffix)
{
    std::string tail(suffix);
    if (s.size() < tail.size())
        return false;
    for (size_t i = 0; i < tail.size(); ++i) {
        char c = s[s.size() - tail.size() + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != tail[i])
            return false;
    }
    return true;
}

void appendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

uint32_t bigEndian32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// The bytes a PNG's image data inflates to: a filter byte and the packed pixels of each row,
// pass by pass when interlaced; 0 for a header this check does not know, -1 past the pixel
// bound.
long long pngRawSize(uint32_t width, uint32_t height, int depth, int colourType, bool interlaced)
{
    // Channels by colour type: grey, -, RGB, palette, grey and alpha, -, RGBA.
    static const int kChannels[7] = { 1, 0, 3, 1, 2, 0, 4 };
    const int channels = colourType >= 0 && colourType < 7 ? kChannels[colourType] : 0;
    if (channels == 0 || (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16))
        return 0;
    if (static_cast<unsigned long long>(width) * height > static_cast<unsigned long long>(Image::kMaxPixels))
        return -1;
    const long long bits = static_cast<long long>(channels) * depth;
    auto rows
        = [bits](long long w, long long h) { return w == 0 || h == 0 ? 0 : h * ((w * bits + 7) / 8 + 1); };
    if (!interlaced)
        return rows(width, height);
    static const int kPasses[7][4] = { { 0, 0, 8, 8 }, { 4, 0, 8, 8 }, { 0, 4, 4, 8 }, { 2, 0, 4, 4 },
        { 0, 2, 2, 4 }, { 1, 0, 2, 2 }, { 0, 1, 1, 2 } };
    long long total = 0;
    for (const auto& pass : kPasses) {
        const long long w = width > uint32_t(pass[0]) ? (width - pass[0] + pass[2] - 1) / pass[2] : 0;
        const long long h = height > uint32_t(pass[1]) ? (height - pass[1] + pass[3] - 1) / pass[3] : 0;
        total += rows(w, h);
    }
    return total;
}

enum class PngCheck { Fine, ChunkPastTheEnd, InflatesPastItsSize };

// The decoder trusts a PNG's own lengths, so a small file can make it ask for gigabytes, in
// two ways. It makes room for an image data chunk's whole claimed length before reading it:
// every chunk must end within the file (its CRC may be missing; the decoder reads none).
// And it grows its output for as long as the compressed stream goes on: the stream is
// inflated first into a buffer of the size the header gives, and one that inflates past it
// is no picture this engine draws.
PngCheck checkPng(const uint8_t* data, size_t length)
{
    static const uint8_t kSignature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    if (length < 8 || std::memcmp(data, kSignature, 8) != 0)
        return PngCheck::Fine; // not a PNG: the other decoders size their output from the header
    long long expected = 0;
    bool apple = false; // an iPhone PNG's stream has no zlib header
    std::vector<char> stream;
    // Every chunk header the decoder would read, up to the end chunk; a chunk may stop short
    // of its CRC, so `at` can pass the end by up to four bytes.
    for (size_t at = 8; at + 8 <= length;) {
        const uint32_t size = bigEndian32(data + at);
        const uint8_t* type = data + at + 4;
        if (size > length - at - 8)
            return PngCheck::ChunkPastTheEnd;
        const uint8_t* body = data + at + 8;
        if (std::memcmp(type, "CgBI", 4) == 0)
            apple = true;
        else if (std::memcmp(type, "IHDR", 4) == 0 && size >= 13)
            expected = pngRawSize(bigEndian32(body), bigEndian32(body + 4), body[8], body[9], body[12] != 0);
        else if (std::memcmp(type, "IDAT", 4) == 0)
            stream.insert(stream.end(), body, body + size);
        else if (std::memcmp(type, "IEND", 4) == 0)
            break;
        at += 12 + static_cast<size_t>(size);
    }
    if (expected == 0)
        return PngCheck::Fine; // a header this check does not know is the decoder's to refuse
    if (expected < 0 || expected > INT32_MAX || stream.size() > static_cast<size_t>(INT32_MAX))
        return PngCheck::InflatesPastItsSize;
    std::unique_ptr<char[]> out(new (std::nothrow) char[static_cast<size_t>(expected)]);
    if (!out)
        return PngCheck::InflatesPastItsSize;
    const int inflated = apple ? stbi_zlib_decode_noheader_buffer(out.get(), static_cast<int>(expected),
                             stream.data(), static_cast<int>(stream.size()))
                               : stbi_zlib_decode_buffer(out.get(), static_cast<int>(expected), stream.data(),
                                   static_cast<int>(stream.size()));
    return inflated >= 0 ? PngCheck::Fine : PngCheck::InflatesPastItsSize;
}

} // namespace

std::string locatePictureFile(const std::string& name)
{
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(name);
    if (full.empty() || !files->isFileExist(full))
        return {};
    return full;
}

bool Image::initWithImageFile(const std::string& name)
{
    std::string path = locatePictureFile(name);
    if (!path.empty()) {
        std::vector<uint8_t> bytes;
        if (!readWholeFile(path, bytes) || !decode(bytes.data(), bytes.size())) {
            log("Image: cannot decode \"%s\"", path.c_str());
            return false;
        }
        m_source = Source::File;
        m_path = path;
        return true;
    }
    PictureManifest* manifest = PictureManifest::getInstance();
    if (const PictureEntry* entry = manifest->find(name)) {
        if (initWithDrawnPicture(*entry))
            return true;
        m_width = entry->width;
        m_height = entry->height;
        for (int k = 0; k < 4; ++k)
            m_color[k] = entry->rgba[k];
        m_hasAlpha = entry->rgba[3] != 255;
        m_premultiplied = false;
        m_pixels.clear();
        m_source = Source::Manifest;
        m_path = name;
        return true;
    }
    log("Image: no picture \"%s\"", name.c_str());
    return false;
}

bool Image::initWithDrawnPicture(const PictureEntry& entry)
{
    PictureManifest* manifest = PictureManifest::getInstance();
    std::string path = manifest->drawnFileFor(entry);
    if (path.empty())
        return false;
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes) || !decode(bytes.data(), bytes.size())) {
        manifest->reportFlatStandIn(entry.name, "an unreadable drawn picture");
        return false;
    }
    if (m_width != entry.width || m_height != entry.height) {
        // A drawn set older than the manifest: the pages rely on the row's size.
        manifest->reportFlatStandIn(entry.name, "a drawn picture of another size");
        return false;
    }
    m_source = Source::Drawn;
    m_path = path;
    return true;
}

bool Image::initWithImageData(const uint8_t* data, size_t length)
{
    if (!data || length == 0 || !decode(data, length))
        return false;
    m_source = Source::Data;
    m_path.clear();
    return true;
}

bool Image::initWithRawData(
    const uint8_t* data, size_t length, int width, int height, int bitsPerComponent, bool premultiplied)
{
    if (!data || width <= 0 || height <= 0 || bitsPerComponent != 8
        || length != static_cast<size_t>(width) * height * 4)
        return false;
    m_pixels.assign(data, data + length);
    m_width = width;
    m_height = height;
    m_hasAlpha = true;
    m_premultiplied = premultiplied;
    m_source = Source::Raw;
    m_path.clear();
    return true;
}

bool Image::decode(const uint8_t* data, size_t length)
{
    if (length > static_cast<size_t>(INT32_MAX))
        return false;
    int w = 0;
    int h = 0;
    int channels = 0;
    // The header's size is checked before any pixel is made: a small file may claim a
    // picture that would take gigabytes.
    if (stbi_info_from_memory(data, static_cast<int>(length), &w, &h, &channels)
        && static_cast<long long>(w) * h > kMaxPixels) {
        log("Image: a picture of %d x %d pixels is over the limit of %lld; not decoded", w, h, kMaxPixels);
        return false;
    }
    switch (checkPng(data, length)) {
    case PngCheck::Fine:
        break;
    case PngCheck::ChunkPastTheEnd:
        log("Image: a PNG with a chunk that runs past the end of the file; not decoded");
        return false;
    case PngCheck::InflatesPastItsSize:
        log("Image: a PNG whose image data inflates past its %d x %d pixels; not decoded", w, h);
        return false;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(length), &w, &h, &channels, 4);
    if (pixels && (w <= 0 || h <= 0)) {
        // The decoder takes a PNM header without its sides as a picture of none.
        stbi_image_free(pixels);
        return false;
    }
    if (!pixels)
        return false;
    m_pixels.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    m_width = w;
    m_height = h;
    m_hasAlpha = channels == 2 || channels == 4;
    m_premultiplied = false;
    return true;
}

const uint8_t* Image::getData()
{
    if (m_source == Source::None)
        return nullptr;
    if (m_source == Source::Manifest && m_pixels.empty()) {
        m_pixels.resize(getDataLen());
        for (size_t i = 0; i < m_pixels.size(); i += 4)
            for (int k = 0; k < 4; ++k)
                m_pixels[i + k] = m_color[k];
    }
    return m_pixels.data();
}

bool Image::encode(
    const uint8_t* rgba, int width, int height, Encoding encoding, bool withAlpha, std::vector<uint8_t>& out)
{
    if (!rgba || width <= 0 || height <= 0)
        return false;
    out.clear();
    std::vector<uint8_t> rgb;
    const uint8_t* pixels = rgba;
    int comp = 4;
    if (!withAlpha || encoding == Encoding::Jpeg) {
        rgb.resize(static_cast<size_t>(width) * height * 3);
        for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
            rgb[j] = rgba[i];
            rgb[j + 1] = rgba[i + 1];
            rgb[j + 2] = rgba[i + 2];
        }
        pixels = rgb.data();
        comp = 3;
    }
    int ok = encoding == Encoding::Png
        ? stbi_write_png_to_func(appendBytes, &out, width, height, comp, pixels, width * comp)
        : stbi_write_jpg_to_func(appendBytes, &out, width, height, comp, pixels, 90);
    return ok != 0 && !out.empty();
}

bool Image::saveToFile(const std::string& path, bool isToRGB)
{
    Encoding encoding;
    if (endsWith(path, ".png"))
        encoding = Encoding::Png;
    else if (endsWith(path, ".jpg") || endsWith(path, ".jpeg"))
        encoding = Encoding::Jpeg;
    else {
        log("Image: unknown picture format for \"%s\"", path.c_str());
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!encode(getData(), m_width, m_height, encoding, !isToRGB, bytes))
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace engine
