/*
 * Holds a sprite and a percentage, and records the part of the sprite to show as one render
 * command. The setters clamp their input on the way in, so getShownRect and draw can use the
 * stored values without checking ranges. Colour and opacity are passed on to the held sprite at
 * once, and again when the sprite is replaced.
 */
#include "engine/render/ProgressTimer.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

float clamp01(float v)
{
    // A NaN comes out as 0, because std::max returns its first argument when the comparison is
    // false.
    return std::min(1.0f, std::max(0.0f, v));
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    auto* timer = new (std::nothrow) ProgressTimer();
    return finishCreate(timer, timer && timer->initWithSprite(sprite));
}

bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    if (!init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

ProgressTimer::~ProgressTimer()
{
    if (m_sprite)
        m_sprite->release();
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    if (sprite == m_sprite)
        return;
    // Retained before the old one is released: the old sprite might hold the last other reference
    // to the new one.
    if (sprite)
        sprite->retain();
    if (m_sprite)
        m_sprite->release();
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
    if (sprite) {
        sprite->setColor(getColor());
        sprite->setOpacity(getOpacity());
    }
}

void ProgressTimer::setPercentage(float percentage)
{
    m_percentage = std::min(100.0f, std::max(0.0f, percentage));
}

void ProgressTimer::setMidpoint(const Vec2& midpoint)
{
    m_midpoint = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate)
{
    m_barChangeRate = Vec2(clamp01(rate.x), clamp01(rate.y));
}

void ProgressTimer::setColor(const Color3B& color)
{
    Node::setColor(color);
    if (m_sprite)
        m_sprite->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity)
{
    Node::setOpacity(opacity);
    if (m_sprite)
        m_sprite->setOpacity(opacity);
}

Rect ProgressTimer::getShownRect() const
{
    const Size& size = getContentSize();
    if (m_type == Type::RADIAL)
        return Rect(Vec2::ZERO, size);
    // Along each axis the shown fraction is 1 - rate × (1 - p), centred on the midpoint's
    // share of the free space, so midpoint 0 grows from the left/bottom edge.
    float p = m_percentage / 100.0f;
    // At 25% of a 100 × 20 node with rate (1, 0), fx is 0.25 and fy is 1, so the rectangle is 25 ×
    // 20; a midpoint x of 0.5 puts it at x = 37.5.
    float fx = 1 - m_barChangeRate.x * (1 - p);
    float fy = 1 - m_barChangeRate.y * (1 - p);
    float w = size.width * fx;
    float h = size.height * fy;
    float x = (size.width - w) * m_midpoint.x;
    float y = (size.height - h) * m_midpoint.y;
    return Rect(x, y, w, h);
}

std::string ProgressTimer::describeText() const
{
    char buffer[48];
    // %g drops trailing zeros: 37.5 reads "37.5%" and 40 reads "40%".
    std::snprintf(buffer, sizeof buffer, "%g%%", static_cast<double>(m_percentage));
    return buffer;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    if (!m_sprite || m_percentage <= 0)
        return;
    RenderCommand command;
    command.kind = m_type == Type::BAR ? "progress-bar" : "progress-radial";
    command.node = this;
    command.what = m_sprite->getPictureName();
    command.transform = transform;
    command.rect = getShownRect();
    command.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    command.blend = m_sprite->getBlendFunc();
    command.globalZOrder = getGlobalZOrder();
    renderer.addCommand(command);
}

} // namespace engine
