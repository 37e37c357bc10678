/*
 * Adds nine-slice insets to a sprite and records it as a "scale9" or "sprite" command. The cap
 * insets are one rectangle, the stretchable centre, measured from the top left of the untrimmed
 * picture size; the four edge insets are worked out from it and written back to it. The content
 * size follows the picture until a caller sets one.
 */
#include "engine/render/Scale9Sprite.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& fileName)
{
    auto* sprite = new (std::nothrow) Scale9Sprite();
    return finishCreate(sprite, sprite && sprite->initWithFile(fileName));
}

Scale9Sprite* Scale9Sprite::create(const std::string& fileName, const Rect& rect, const Rect& capInsets)
{
    auto* sprite = new (std::nothrow) Scale9Sprite();
    return finishCreate(sprite, sprite && sprite->initWithFile(fileName, rect, capInsets));
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& fileName)
{
    auto* sprite = new (std::nothrow) Scale9Sprite();
    // A failed allocation also makes ok false, so the insets are applied only to a sprite that
    // exists and has loaded.
    bool ok = sprite && sprite->initWithFile(fileName);
    if (ok)
        sprite->setCapInsets(capInsets);
    return finishCreate(sprite, ok);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    auto* sprite = new (std::nothrow) Scale9Sprite();
    bool ok = sprite && sprite->initWithSpriteFrame(frame);
    if (ok)
        sprite->setCapInsets(capInsets);
    return finishCreate(sprite, ok);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets)
{
    auto* sprite = new (std::nothrow) Scale9Sprite();
    bool ok = sprite && sprite->initWithSpriteFrameName(frameName);
    if (ok)
        sprite->setCapInsets(capInsets);
    return finishCreate(sprite, ok);
}

bool Scale9Sprite::initWithFile(const std::string& fileName, const Rect& rect, const Rect& capInsets)
{
    // A rect without a positive width and height means the whole file.
    bool ok = rect.size.width > 0 && rect.size.height > 0 ? Sprite::initWithFile(fileName, rect)
                                                          : Sprite::initWithFile(fileName);
    if (ok)
        setCapInsets(capInsets);
    return ok;
}

// The original size is updated even when the content size is fixed, because the insets are
// measured against it. Calling Node's setter directly avoids the override below, which would mark
// the size as chosen by the user.
void Scale9Sprite::onTextureRectChanged(const Size& untrimmedSize)
{
    m_originalSize = untrimmedSize;
    if (!m_userSized)
        Node::setContentSize(untrimmedSize);
}

// From the first call on, a change of picture no longer resizes the node.
void Scale9Sprite::setContentSize(const Size& size)
{
    m_userSized = true;
    Node::setContentSize(size);
}

void Scale9Sprite::setCapInsets(const Rect& insets)
{
    m_capInsets = insets;
}

// An all-zero rectangle stands for "not set" and gives equal thirds: a 90 by 60 picture yields
// Rect(30, 20, 30, 20), so 30 at the left and right, 20 at the top and bottom.
Rect Scale9Sprite::getEffectiveCapInsets() const
{
    if (m_capInsets != Rect::ZERO)
        return m_capInsets;
    float w = m_originalSize.width / 3;
    float h = m_originalSize.height / 3;
    return Rect(w, h, w, h);
}

float Scale9Sprite::getInsetLeft() const
{
    return getEffectiveCapInsets().origin.x;
}

float Scale9Sprite::getInsetTop() const
{
    return getEffectiveCapInsets().origin.y;
}

float Scale9Sprite::getInsetRight() const
{
    Rect r = getEffectiveCapInsets();
    return m_originalSize.width - r.origin.x - r.size.width;
}

float Scale9Sprite::getInsetBottom() const
{
    Rect r = getEffectiveCapInsets();
    return m_originalSize.height - r.origin.y - r.size.height;
}

// Moves the left edge and keeps the right inset by changing the centre's width. With a 90 wide
// picture in thirds, a left inset of 10 gives a width of 90 - 10 - 30 = 50. The result is stored
// as explicit insets, so default thirds stop following the picture size.
void Scale9Sprite::setInsetLeft(float v)
{
    float right = getInsetRight();
    Rect r = getEffectiveCapInsets();
    setCapInsets(Rect(v, r.origin.y, m_originalSize.width - v - right, r.size.height));
}

// The centre's origin stays put, so only its width changes and the left inset is kept.
void Scale9Sprite::setInsetRight(float v)
{
    Rect r = getEffectiveCapInsets();
    setCapInsets(Rect(r.origin.x, r.origin.y, m_originalSize.width - r.origin.x - v, r.size.height));
}

// Works like setInsetLeft() on the vertical axis: the bottom inset is read before the change and
// kept.
void Scale9Sprite::setInsetTop(float v)
{
    float bottom = getInsetBottom();
    Rect r = getEffectiveCapInsets();
    setCapInsets(Rect(r.origin.x, v, r.size.width, m_originalSize.height - v - bottom));
}

void Scale9Sprite::setInsetBottom(float v)
{
    Rect r = getEffectiveCapInsets();
    setCapInsets(Rect(r.origin.x, r.origin.y, r.size.width, m_originalSize.height - r.origin.y - v));
}

// Without a texture nothing is recorded. Turning nine-slicing off changes only the command's kind;
// the insets stay stored.
void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    if (getTexture())
        recordDraw(renderer, transform, m_scale9Enabled ? "scale9" : "sprite");
}

} // namespace engine
