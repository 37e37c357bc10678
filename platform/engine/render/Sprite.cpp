/*
 * Shows a texture, or a rectangle of one, as a scene node and turns that state into a render
 * command at draw time. The factories run an init method; those given a file, texture or frame end
 * in replaceTexture, which swaps the held reference, and setTextureRect, which stores the
 * rectangle and lets the virtual onTextureRectChanged settle the node's size. Methods given a file
 * or frame name store it last, because the calls they build on write a name of their own. The
 * texture and the program state are held by reference count until replaced or until the destructor
 * runs.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Console.h"
#include "engine/render/GLProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& fileName)
{
    auto* sprite = new (std::nothrow) Sprite();
    // A failed allocation gives null, and the && then skips the init, so finishCreate receives a
    // null pointer together with false.
    return finishCreate(sprite, sprite && sprite->initWithFile(fileName));
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect)
{
    auto* sprite = new (std::nothrow) Sprite();
    return finishCreate(sprite, sprite && sprite->initWithFile(fileName, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    auto* sprite = new (std::nothrow) Sprite();
    return finishCreate(sprite, sprite && sprite->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    auto* sprite = new (std::nothrow) Sprite();
    return finishCreate(sprite, sprite && sprite->initWithTexture(texture, rect, rotated));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    auto* sprite = new (std::nothrow) Sprite();
    return finishCreate(sprite, sprite && sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    auto* sprite = new (std::nothrow) Sprite();
    return finishCreate(sprite, sprite && sprite->initWithSpriteFrameName(frameName));
}

Sprite::~Sprite()
{
    if (m_texture)
        m_texture->release();
    if (m_programState)
        m_programState->release();
}

void Sprite::setGLProgram(GLProgram* program)
{
    // A null program drops the held state, after which getGLProgram returns null too.
    setGLProgramState(program ? GLProgramState::getOrCreateWithGLProgram(program) : nullptr);
}

GLProgram* Sprite::getGLProgram() const
{
    return m_programState ? m_programState->getGLProgram() : nullptr;
}

void Sprite::setGLProgramState(GLProgramState* state)
{
    if (state == m_programState)
        return;
    // Retain comes before release: letting go of the old state may destroy it, and by then the new
    // one must have a reference of its own.
    if (state)
        state->retain();
    if (m_programState)
        m_programState->release();
    m_programState = state;
}

bool Sprite::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& fileName)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture || !initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize())))
        return false;
    // Overwrites the texture's cache key, stored by initWithTexture, with the name as the caller
    // gave it; the key may be a resolved path.
    m_pictureName = fileName;
    return true;
}

bool Sprite::initWithFile(const std::string& fileName, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture || !initWithTexture(texture, rect))
        return false;
    m_pictureName = fileName;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    if (!texture)
        return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (!texture || !init())
        return false;
    replaceTexture(texture);
    m_pictureName = texture->getPath();
    // Uses the virtual three-argument form, so a subclass's onTextureRectChanged decides what the
    // picture's size does to the node.
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame || !init())
        return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame || !initWithSpriteFrame(frame))
        return false;
    m_pictureName = frameName;
    return true;
}

void Sprite::replaceTexture(Texture2D* texture)
{
    // Nothing to swap, so the reference count stays as it is.
    if (texture == m_texture)
        return;
    if (texture)
        texture->retain();
    if (m_texture)
        m_texture->release();
    m_texture = texture;
}

void Sprite::setTexture(const std::string& fileName)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture) {
        log("Sprite::setTexture: no picture \"%s\"", fileName.c_str());
        return;
    }
    setTexture(texture);
    m_pictureName = fileName;
}

void Sprite::setTexture(Texture2D* texture)
{
    if (texture == m_texture)
        return;
    replaceTexture(texture);
    m_pictureName = texture ? texture->getPath() : std::string();
    // With a null texture the old rectangle and content size stay; the name is empty and draw
    // records nothing.
    if (texture)
        setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    m_rect = rect;
    m_rectRotated = rotated;
    onTextureRectChanged(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    frame->retain(); // it may be the only holder of its texture
    replaceTexture(frame->getTexture());
    // An unnamed frame is described by its texture's path; with no texture either, the name stays
    // empty.
    m_pictureName = frame->getName().empty() && m_texture ? m_texture->getPath() : frame->getName();
    // The untrimmed size becomes a plain sprite's content size: a 60 × 90 rectangle cut from an 80
    // × 110 picture gives m_rect 60 × 90 and a node of 80 × 110.
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    frame->release();
}

void Sprite::setSpriteFrame(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame)
        return;
    setSpriteFrame(frame);
    // A frame can be cached under a key other than its own name; the key asked for wins.
    m_pictureName = frameName;
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    if (!m_texture)
        return nullptr;
    // The current content size goes in as the frame's original size, so a plain sprite given this
    // frame takes on this sprite's present size, even if that was set by hand.
    SpriteFrame* frame
        = SpriteFrame::createWithTexture(m_texture, m_rect, m_rectRotated, Vec2::ZERO, getContentSize());
    if (frame)
        frame->setName(m_pictureName);
    return frame;
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    // Compares texture and rectangle, not names, so two separate frames cut from the same place
    // both count as displayed.
    return frame && frame->getTexture() == m_texture && frame->getRect() == m_rect;
}

void Sprite::recordDraw(Renderer& renderer, const AffineTransform& transform, const char* kind) const
{
    RenderCommand command;
    command.kind = kind;
    command.node = this;
    command.what = m_pictureName;
    command.transform = transform;
    // Where to draw, in the node's own space: from the origin, at the content size. The part of
    // the texture to sample goes separately in textureRect, so the two sizes may differ.
    command.rect = Rect(Vec2::ZERO, getContentSize());
    command.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    command.blend = m_blend;
    command.globalZOrder = getGlobalZOrder();
    command.texture = m_texture;
    command.textureRect = m_rect;
    command.textureRotated = m_rectRotated;
    command.flippedX = m_flippedX;
    command.flippedY = m_flippedY;
    command.program = m_programState;
    renderer.addCommand(std::move(command));
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    if (m_texture)
        recordDraw(renderer, transform, "sprite");
}

} // namespace engine
