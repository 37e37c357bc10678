#include "engine/render/Texture2D.h"

#include "engine/render/Image.h"

namespace engine {

Texture2D::~Texture2D()
{
    if (m_image)
        m_image->release();
}

bool Texture2D::initWithImage(Image* image)
{
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0)
        return false;
    image->retain();
    if (m_image)
        m_image->release();
    m_image = image;
    m_width = image->getWidth();
    m_height = image->getHeight();
    return true;
}

bool Texture2D::initWithData(const void* data, size_t length, int pixelsWide, int pixelsHigh)
{
    auto* image = new (std::nothrow) Image();
    if (!image)
        return false;
    bool ok = image->initWithRawData(static_cast<const uint8_t*>(data), length, pixelsWide, pixelsHigh)
        && initWithImage(image);
    image->release();
    return ok;
}

bool Texture2D::updateWithData(const void* data, size_t length)
{
    if (!m_image)
        return false;
    return initWithData(data, length, m_width, m_height);
}

const uint8_t* Texture2D::getPixels() const
{
    return m_image ? m_image->getData() : nullptr;
}

bool Texture2D::hasPremultipliedAlpha() const
{
    return m_image && m_image->isPremultipliedAlpha();
}

bool Texture2D::isFromManifest() const
{
    return m_image && m_image->getSource() == Image::Source::Manifest;
}

} // namespace engine
