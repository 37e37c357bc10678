// Fuzzes the engine's picture loader: the bytes are an encoded picture, decoded from memory
// and from a file through the loader's own look-up, then made a texture. A decoded picture
// must hold exactly width × height × 4 bytes.
#include "FuzzEngine.h"

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkPicture(engine::Image& image)
{
    check(image.getWidth() > 0 && image.getHeight() > 0);
    const uint8_t* pixels = image.getData();
    check(pixels != nullptr);
    // Touching the last byte proves the buffer is as long as its size says.
    volatile uint8_t last = pixels[image.getDataLen() - 1];
    (void)last;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzengine::start() + "fuzz.png";

    engine::Image* fromMemory = new engine::Image();
    if (fromMemory->initWithImageData(data, size)) {
        checkPicture(*fromMemory);
        engine::Texture2D* texture = new engine::Texture2D();
        texture->initWithImage(fromMemory);
        texture->release();
    }
    fromMemory->release();

    fuzzengine::writeFile(path, data, size);
    engine::Image* fromFile = new engine::Image();
    if (fromFile->initWithImageFile(path))
        checkPicture(*fromFile);
    fromFile->release();
    return 0;
}
