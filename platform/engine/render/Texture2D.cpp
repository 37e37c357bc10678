/*
 * Holds a reference to a decoded image and hands out its pixels, raw or prepared for drawing.
 * Replacing the image or asking for writable pixels takes a new version number, and getDrawPixels
 * compares versions to know when its prepared copy is stale.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/Image.h"
#include "engine/render/Rasterizer.h"

namespace engine {

uint32_t nextTextureVersion()
{
    // One counter for all textures, so a (texture, version) pair is never seen twice.
    static uint32_t counter = 1;
    // The first value handed out is 2, so a draw version of 0 marks a copy not yet made.
    return ++counter;
}

Texture2D::~Texture2D()
{
    if (m_image)
        m_image->release();
}

bool Texture2D::initWithImage(Image* image)
{
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0)
        return false;
    // Retained before the release below, since the same image may be passed in again.
    image->retain();
    if (m_image)
        m_image->release();
    m_image = image;
    m_width = image->getWidth();
    m_height = image->getHeight();
    m_version = nextTextureVersion();
    return true;
}

bool Texture2D::initWithData(
    const void* data, size_t length, int pixelsWide, int pixelsHigh, bool premultiplied)
{
    auto* image = new (std::nothrow) Image();
    if (!image)
        return false;
    bool ok = image->initWithRawData(
                  static_cast<const uint8_t*>(data), length, pixelsWide, pixelsHigh, 8, premultiplied)
        && initWithImage(image);
    // Gives up the creator's reference: on success the texture holds its own, on failure this
    // frees the image.
    image->release();
    return ok;
}

bool Texture2D::updateWithData(const void* data, size_t length)
{
    if (!m_image)
        return false;
    // A failure leaves the old image, size and version in place.
    return initWithData(data, length, m_width, m_height, m_image->isPremultipliedAlpha());
}

const uint8_t* Texture2D::getPixels() const
{
    return m_image ? m_image->getData() : nullptr;
}

uint8_t* Texture2D::getMutablePixels()
{
    if (!m_image)
        return nullptr;
    // The version rises per call, not per write, so ask for the pointer again before each new
    // round of drawing.
    m_version = nextTextureVersion();
    return m_image->getMutableData();
}

bool Texture2D::hasPremultipliedAlpha() const
{
    return m_image && m_image->isPremultipliedAlpha();
}

bool Texture2D::isFromManifest() const
{
    return m_image && m_image->getSource() == Image::Source::Manifest;
}

const uint8_t* Texture2D::getDrawPixels() const
{
    const uint8_t* pixels = getPixels();
    if (!pixels || (hasPremultipliedAlpha() && !isFromManifest()))
        return pixels;
    if (m_drawVersion == m_version && m_drawPixels.size() == getPixelsLength())
        return m_drawPixels.data();
    // Works on a copy, keeping the image's own pixels unchanged.
    m_drawPixels.assign(pixels, pixels + getPixelsLength());
    // The name is written before premultiplying, so its pixels are converted along with the rest.
    if (isFromManifest())
        raster::writePictureName(m_drawPixels.data(), m_width, m_height, m_path);
    raster::premultiply(m_drawPixels.data(), m_drawPixels.size());
    m_drawVersion = m_version;
    return m_drawPixels.data();
}

} // namespace engine
