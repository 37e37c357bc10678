// A picture on the stage: a texture (or a rectangle of one) drawn at the node's size.
// The content size is the rectangle's size; flips, blend function, colour and opacity
// are recorded for the renderer.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class GLProgram;
class GLProgramState;
class Texture2D;

class Sprite : public Node {
public:
    ENGINE_CREATE_FUNC(Sprite)
    // Null when the picture is neither a file on the search paths nor a manifest row.
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& fileName);
    virtual bool initWithFile(const std::string& fileName, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    // Replaces the picture and shows the whole of it; a missing file logs and changes nothing.
    virtual void setTexture(const std::string& fileName);
    // A null texture shows nothing (the engine's blank picture) at the current size.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }

    void setSpriteFrame(SpriteFrame* frame) override;
    // From the sprite-frame cache; an unknown name logs and changes nothing.
    void setSpriteFrame(const std::string& frameName);
    // A new frame of the current texture and rectangle (autoreleased); null without texture.
    SpriteFrame* getSpriteFrame() const override;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    // The shader program drawing the sprite (held); null: the standard one.
    void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const;
    void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return m_programState; }

    // The file, frame or texture key the sprite shows ("" for a texture made in memory).
    const std::string& getPictureName() const { return m_pictureName; }
    std::string describeText() const override { return m_pictureName; }
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    Sprite() = default;
    void setPictureName(const std::string& name) { m_pictureName = name; }
    // Nine-slice sprites keep their own size when the picture changes.
    virtual void onTextureRectChanged(const Size& untrimmedSize) { setContentSize(untrimmedSize); }
    void recordDraw(Renderer& renderer, const AffineTransform& transform, const char* kind) const;

private:
    void replaceTexture(Texture2D* texture);

    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rectRotated = false;
    bool m_flippedX = false;
    bool m_flippedY = false;
    BlendFunc m_blend = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string m_pictureName;
    GLProgramState* m_programState = nullptr;
};

} // namespace engine
