/*
 * Describes a piece of a texture and holds a reference to that texture while the frame lives. The
 * factories meet in the five-argument createWithTexture, whose init refuses a null texture, so a
 * picture that fails to load comes out as a null frame. The name is set afterwards by whoever
 * knows it.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& fileName)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture)
        return nullptr;
    // Looks the file up a second time, but the texture just loaded is found in the cache.
    SpriteFrame* frame = create(fileName, Rect(Vec2::ZERO, texture->getContentSize()));
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& fileName, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    SpriteFrame* frame = createWithTexture(texture, rect);
    if (frame)
        frame->setName(fileName);
    return frame;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    // An unrotated, untrimmed piece: its original size is the rectangle's own.
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(
    Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize)
{
    auto* frame = new (std::nothrow) SpriteFrame();
    return finishCreate(frame, frame && frame->initWithTexture(texture, rect, rotated, offset, originalSize));
}

bool SpriteFrame::initWithTexture(
    Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize)
{
    if (!texture)
        return false;
    setTexture(texture);
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

SpriteFrame::~SpriteFrame()
{
    if (m_texture)
        m_texture->release();
}

void SpriteFrame::setTexture(Texture2D* texture)
{
    if (texture == m_texture)
        return;
    // The new texture gains its reference before the old one loses its own.
    if (texture)
        texture->retain();
    if (m_texture)
        m_texture->release();
    m_texture = texture;
}

SpriteFrame* SpriteFrame::clone() const
{
    // The copy shares the texture rather than its pixels; a frame whose texture was set to null
    // yields a null copy.
    SpriteFrame* copy = createWithTexture(m_texture, m_rect, m_rotated, m_offset, m_originalSize);
    if (copy)
        copy->setName(m_name);
    return copy;
}

} // namespace engine
