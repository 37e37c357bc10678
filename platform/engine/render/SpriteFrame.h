// A rectangle of a texture shown by a sprite: where it lies in the texture, whether it
// is stored rotated, and the size of the untrimmed picture it stands for.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"

#include <string>

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // The whole picture (a file or a manifest name); null when it does not exist.
    static SpriteFrame* create(const std::string& fileName);
    static SpriteFrame* create(const std::string& fileName, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(
        Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    ~SpriteFrame() override;

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    const Vec2& getOffset() const { return m_offset; }
    void setOffset(const Vec2& offset) { m_offset = offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& size) { m_originalSize = size; }
    // The file or frame name it was made from, for descriptions.
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }

    SpriteFrame* clone() const;

protected:
    SpriteFrame() = default;
    bool initWithTexture(
        Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

private:
    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
    std::string m_name;
};

} // namespace engine
