// Shows part of a sprite by a percentage: a bar growing from the midpoint along the change
// rate, or a radial sweep around the midpoint (clockwise, anticlockwise when reversed).
// The shown part is recorded for the renderer; the sprite is held, not a child.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    // Bar only: 1 along an axis grows the bar along it, 0 shows that axis whole.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    void setReverseProgress(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }
    // The content size follows the sprite.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }

    // Bar: the shown rectangle in the node's space. Radial: the whole content.
    Rect getShownRect() const;
    // Radial: the swept angle in degrees (360 × percentage / 100), measured from 12 o'clock.
    float getSweepDegrees() const { return 360.0f * m_percentage / 100.0f; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    std::string describeText() const override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    ProgressTimer() = default;

private:
    Sprite* m_sprite = nullptr;
    Type m_type = Type::RADIAL;
    float m_percentage = 0;
    Vec2 m_midpoint = Vec2(0.5f, 0.5f);
    Vec2 m_barChangeRate = Vec2(1, 1);
    bool m_reverse = false;
};

} // namespace engine
