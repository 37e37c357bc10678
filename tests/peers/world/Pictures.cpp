/*
 * Makes a JPEG in memory from a seed, and cuts an uploaded file out of a multipart body by
 * searching for its boundary. The two are independent and keep no state, and both carry binary
 * data in std::string.
 */
#include "world/Pictures.h"

#include <stb_image_write.h>

#include <vector>

namespace world {

std::string drawPicture(uint64_t seed, int width, int height)
{
    const uint8_t from[3] = { uint8_t(seed), uint8_t(seed >> 8), uint8_t(seed >> 16) };
    // The end colour is the start colour inverted with its channels rotated: a seed of 0xFF starts
    // at (255, 0, 0) and ends at (255, 255, 0).
    const uint8_t to[3] = { uint8_t(255 - from[1]), uint8_t(255 - from[2]), uint8_t(255 - from[0]) };
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The divisor is the largest x + y, so t runs from 0 in the top left corner to 255 in
            // the bottom right: at 240 x 135 the last pixel has 239 + 134 = 373, and 373 * 255 /
            // 373 = 255.
            const int t = (x + y) * 255 / (width + height - 2);
            uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>((from[c] * (255 - t) + to[c] * t) / 255);
        }
    }
    std::string out;
    // The encoder hands over its output in pieces, so each call appends to the string passed as
    // context.
    auto write = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_jpg_to_func(write, &out, width, height, 3, rgb.data(), 90))
        return std::string();
    return out;
}

bool multipartFile(const std::string& contentType, const std::string& body, std::string& file)
{
    const std::string key = "boundary=";
    const size_t at = contentType.find(key);
    if (contentType.rfind("multipart/form-data", 0) != 0 || at == std::string::npos)
        return false;
    std::string boundary = contentType.substr(at + key.size());
    boundary = boundary.substr(0, boundary.find(';'));
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    if (boundary.empty())
        return false;
    const std::string open = "--" + boundary + "\r\n";
    if (body.rfind(open, 0) != 0)
        return false;
    // The part's headers end at the first blank line; its bytes at the next boundary line.
    const size_t headersEnd = body.find("\r\n\r\n", open.size());
    if (headersEnd == std::string::npos)
        return false;
    const std::string headers = body.substr(open.size(), headersEnd - open.size());
    if (headers.find("filename=") == std::string::npos)
        return false;
    const size_t start = headersEnd + 4;
    // The line break before the boundary belongs to the delimiter and is left out of the file. An
    // empty file has that delimiter right at start and still succeeds.
    const size_t end = body.find("\r\n--" + boundary, start);
    if (end == std::string::npos)
        return false;
    file = body.substr(start, end - start);
    return true;
}

} // namespace world
