#include "engine/render/Image.h"

#include "PictureFixture.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using engine::Image;

class ImageTest : public PictureFixture { };

TEST_F(ImageTest, RealPngIsDecodedAndWinsOverTheManifest)
{
    // "bg.png" has a manifest row of 720 × 1280; the file on the search path is used instead.
    writePng(m_root + "res/bg.png", 7, 5, 9);
    Image image;
    ASSERT_TRUE(image.initWithImageFile("bg.png"));
    EXPECT_EQ(image.getSource(), Image::Source::File);
    EXPECT_EQ(image.getWidth(), 7);
    EXPECT_EQ(image.getHeight(), 5);
    EXPECT_EQ(image.getFilePath(), m_root + "res/bg.png");
    const uint8_t* p = image.getData() + (3 * 7 + 6) * 4;
    EXPECT_EQ(p[0], 6);
    EXPECT_EQ(p[1], 3);
    EXPECT_EQ(p[2], 9);
    EXPECT_EQ(p[3], 255);
}

TEST_F(ImageTest, ManifestPictureHasItsSizeAndFlatColour)
{
    engine::PictureManifest::getInstance()->setDrawnFolder(""); // the flat stand-in itself
    Image image;
    ASSERT_TRUE(image.initWithImageFile("bg_tishi.png"));
    EXPECT_EQ(image.getSource(), Image::Source::Manifest);
    EXPECT_EQ(image.getWidth(), 600);
    EXPECT_EQ(image.getHeight(), 400);
    const engine::PictureEntry* row = engine::PictureManifest::getInstance()->find("bg_tishi.png");
    const uint8_t* last = image.getData() + image.getDataLen() - 4;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(last[k], row->rgba[k]);
}

TEST_F(ImageTest, MissingOrBrokenPicturesFail)
{
    Image missing;
    EXPECT_FALSE(missing.initWithImageFile("no_such_picture.png"));
    EXPECT_TRUE(logged("no picture \"no_such_picture.png\""));
    EXPECT_EQ(missing.getData(), nullptr);

    std::ofstream(m_root + "res/broken.png") << "not a png at all";
    Image broken;
    EXPECT_FALSE(broken.initWithImageFile("broken.png"));
    const uint8_t junk[] = { 0x89, 'P', 'N', 'G', 1, 2, 3 };
    EXPECT_FALSE(broken.initWithImageData(junk, sizeof junk));
    // A header the decoder takes for a picture of no pixels at all.
    const uint8_t sideless[] = { 'P', '6' };
    EXPECT_FALSE(broken.initWithImageData(sideless, sizeof sideless));
    EXPECT_EQ(broken.getWidth(), 0);
    const uint8_t raw[16] = {};
    EXPECT_FALSE(broken.initWithRawData(raw, sizeof raw, 3, 2));
    EXPECT_TRUE(broken.initWithRawData(raw, sizeof raw, 2, 2));
}

TEST_F(ImageTest, SavesPngWithAlphaAndJpegWithoutAndReadsThemBack)
{
    std::vector<uint8_t> pixels(4 * 3 * 4, 0);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 200;
        pixels[i + 3] = static_cast<uint8_t>(i);
    }
    Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 4, 3));
    std::string png = m_root + "writable/out.png";
    ASSERT_TRUE(image.saveToFile(png, false));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(png));
    EXPECT_TRUE(back.hasAlpha());
    EXPECT_EQ(std::vector<uint8_t>(back.getData(), back.getData() + back.getDataLen()), pixels);

    std::string jpg = m_root + "writable/out.jpg";
    ASSERT_TRUE(image.saveToFile(jpg, true));
    Image photo;
    ASSERT_TRUE(photo.initWithImageFile(jpg));
    EXPECT_FALSE(photo.hasAlpha());
    EXPECT_EQ(photo.getWidth(), 4);
    EXPECT_NEAR(photo.getData()[0], 200, 8);

    EXPECT_FALSE(image.saveToFile(m_root + "writable/out.bmp"));
}

namespace {

// A PNG signature and header chunk claiming the size, and no pixel data: enough for the
// size check, which reads only the header.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> bytes
        = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R' };
    for (uint32_t value : { width, height }) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
    for (uint8_t rest : { 8, 6, 0, 0, 0, 0, 0, 0, 0 }) // depth, RGBA, methods, a CRC nobody checks
        bytes.push_back(rest);
    return bytes;
}

// The writer's deflate, exported by the stb library though its header declares it only in
// the implementation part.
extern "C" unsigned char* stbi_zlib_compress(
    unsigned char* data, int dataLength, int* outLength, int quality);

void appendChunk(std::vector<uint8_t>& bytes, const char* type, const std::vector<uint8_t>& body)
{
    const uint32_t size = static_cast<uint32_t>(body.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<uint8_t>(size >> shift));
    bytes.insert(bytes.end(), type, type + 4);
    bytes.insert(bytes.end(), body.begin(), body.end());
    bytes.insert(bytes.end(), 4, 0); // a CRC nobody checks
}

// An 8-bit RGBA PNG whose image data is `inflated` zero bytes (filter none, transparent
// black), compressed by the writer's own deflate.
std::vector<uint8_t> pngOfStream(uint32_t width, uint32_t height, bool interlaced, int inflated)
{
    std::vector<uint8_t> bytes = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    std::vector<uint8_t> header;
    for (uint32_t value : { width, height }) {
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<uint8_t>(value >> shift));
    }
    for (uint8_t rest : { 8, 6, 0, 0, interlaced ? 1 : 0 })
        header.push_back(rest);
    appendChunk(bytes, "IHDR", header);
    std::vector<uint8_t> raw(static_cast<size_t>(inflated), 0);
    int compressedLength = 0;
    unsigned char* compressed = stbi_zlib_compress(raw.data(), inflated, &compressedLength, 8);
    appendChunk(bytes, "IDAT", std::vector<uint8_t>(compressed, compressed + compressedLength));
    std::free(compressed); // the writer allocates with malloc
    appendChunk(bytes, "IEND", {});
    return bytes;
}

} // namespace

TEST_F(ImageTest, APngWhoseDataInflatesPastItsSizeIsRefused)
{
    struct Case {
        const char* what;
        uint32_t width;
        uint32_t height;
        bool interlaced;
        int inflated;
        bool decoded;
    };
    const Case cases[] = {
        { "exactly its rows", 3, 2, false, 2 * (3 * 4 + 1), true },
        // Seven passes of 1x1, -, -, 1x1, 2x1, 1x2 and 3x1 pixels, each row with its filter byte.
        { "exactly its interlaced passes", 3, 3, true, 5 + 5 + 9 + 10 + 13, true },
        { "one byte past its rows", 3, 2, false, 2 * (3 * 4 + 1) + 1, false },
        { "a megabyte for one pixel", 1, 1, false, 1 << 20, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.clear();
        const std::vector<uint8_t> bytes = pngOfStream(c.width, c.height, c.interlaced, c.inflated);
        Image image;
        EXPECT_EQ(image.initWithImageData(bytes.data(), bytes.size()), c.decoded);
        EXPECT_EQ(logged("inflates past its " + std::to_string(c.width) + " x " + std::to_string(c.height)),
            !c.decoded);
        if (c.decoded) {
            EXPECT_EQ(image.getWidth(), static_cast<int>(c.width));
            EXPECT_EQ(image.getData()[3], 0);
        }
    }
}

TEST_F(ImageTest, APngWithAChunkPastTheEndOfTheFileIsRefused)
{
    // The decoder would make room for an image data chunk's claimed length before finding the
    // file too short: here some 1.9 GB for a picture of 3 x 2. The picture fuzzer's find: two
    // image data chunks, then the header of a third claiming 1,895,257,463 bytes.
    const std::vector<uint8_t> fuzzerFind = { 0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00,
        0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00,
        0x00, 0x00, 0x9d, 0x74, 0x66, 0x1a, 0x00, 0x00, 0x00, 0x1d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x5e, 0x63,
        0x64, 0xe0, 0x95, 0x52, 0x38, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x08, 0x02, 0x00, 0x00, 0x03,
        0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9d, 0x74, 0x66, 0x1a, 0x00, 0x00, 0x00, 0x1d,
        0x49, 0x44, 0x41, 0x54, 0x78, 0x5e, 0x63, 0x64, 0xe0, 0x95, 0x52, 0x37, 0xff, 0xff, 0xff, 0xff, 0xff,
        0xff, 0xff, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x39, 0x2b,
        0xb7, 0x1d, 0xbe, 0x70, 0xf7, 0x55, 0x77, 0x49, 0x44, 0x41, 0x54, 0x78 };
    const std::vector<uint8_t> whole = pngOfStream(3, 2, false, 2 * (3 * 4 + 1));
    auto withoutEndAnd = [&whole](std::vector<uint8_t> chunk) {
        std::vector<uint8_t> bytes(whole.begin(), whole.end() - 12);
        bytes.insert(bytes.end(), chunk.begin(), chunk.end());
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool decoded;
    };
    const Case cases[] = {
        { "an end chunk without its CRC", std::vector<uint8_t>(whole.begin(), whole.end() - 4), true },
        { "image data claiming 1.9 GB",
            withoutEndAnd({ 0x70, 0xf7, 0x55, 0x77, 'I', 'D', 'A', 'T', 1, 2, 3 }), false },
        { "the picture fuzzer's find", fuzzerFind, false },
        { "image data one byte longer than the file",
            withoutEndAnd({ 0, 0, 0, 4, 'I', 'D', 'A', 'T', 1, 2, 3 }), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.clear();
        Image image;
        EXPECT_EQ(image.initWithImageData(c.bytes.data(), c.bytes.size()), c.decoded);
        EXPECT_EQ(logged("a chunk that runs past the end of the file"), !c.decoded);
    }
}

TEST_F(ImageTest, PicturesOverThePixelBoundAreRefusedBeforeDecoding)
{
    struct Case {
        const char* what;
        uint32_t width;
        uint32_t height;
        bool refused;
    };
    const Case cases[] = {
        { "at the bound", 4096, 4096, false },
        { "one row over", 4096, 4097, true },
        { "thin and long", 2, static_cast<uint32_t>(Image::kMaxPixels / 2 + 1), true },
        { "four times the bound", 8192, 8192, true },
    };
    ASSERT_EQ(Image::kMaxPixels, 4096LL * 4096);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.clear();
        const std::vector<uint8_t> bytes = pngHeader(c.width, c.height);
        Image image;
        // Without pixel data the picture at the bound fails too, but in the decoder.
        EXPECT_FALSE(image.initWithImageData(bytes.data(), bytes.size()));
        EXPECT_EQ(image.getData(), nullptr);
        EXPECT_EQ(
            logged("over the limit of " + std::to_string(Image::kMaxPixels) + "; not decoded"), c.refused);
    }
    // A real picture well under the bound still decodes.
    writePng(m_root + "res/small.png", 3, 2, 1);
    Image small;
    EXPECT_TRUE(small.initWithImageFile("small.png"));
}
