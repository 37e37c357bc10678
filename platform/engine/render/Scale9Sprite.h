// A nine-slice sprite: the picture cut by its cap insets into corners that keep their
// size, edges that stretch one way and a centre that stretches both, drawn at any content
// size. Headless, the insets and sizes are recorded; the slices' rectangles are computed
// for the renderer. Zero insets mean the middle third of the picture.
#pragma once

#include "engine/render/Sprite.h"

namespace engine {

class Scale9Sprite : public Sprite {
public:
    ENGINE_CREATE_FUNC(Scale9Sprite)
    static Scale9Sprite* create(const std::string& fileName);
    static Scale9Sprite* create(const std::string& fileName, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& fileName);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(
        const std::string& frameName, const Rect& capInsets = Rect::ZERO);

    bool initWithFile(const std::string& fileName, const Rect& rect, const Rect& capInsets);
    using Sprite::initWithFile;

    // The rectangle of the stretchable centre, in the picture's own coordinates.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return m_capInsets; }
    // Zero insets resolved to the middle third.
    Rect getEffectiveCapInsets() const;
    // The four margins: left = x, top = y, right and bottom the rest of the picture.
    void setInsetLeft(float v);
    void setInsetRight(float v);
    void setInsetTop(float v);
    void setInsetBottom(float v);
    float getInsetLeft() const;
    float getInsetRight() const;
    float getInsetTop() const;
    float getInsetBottom() const;

    // A size set here stays when the picture changes; until then the picture gives it.
    void setContentSize(const Size& size) override;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The picture's own size (the frame's untrimmed size).
    const Size& getOriginalSize() const { return m_originalSize; }
    // Off: the picture is stretched whole, as a plain sprite scaled to the size.
    void setScale9Enabled(bool enabled) { m_scale9Enabled = enabled; }
    bool isScale9Enabled() const { return m_scale9Enabled; }

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    Scale9Sprite() = default;
    void onTextureRectChanged(const Size& untrimmedSize) override;

private:
    Rect m_capInsets;
    Size m_originalSize;
    bool m_scale9Enabled = true;
    bool m_userSized = false;
};

} // namespace engine
