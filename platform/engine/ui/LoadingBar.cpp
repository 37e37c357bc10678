// The loading bar.
#include "engine/ui/LoadingBar.h"

#include "engine/render/Sprite.h"
#include "engine/ui/TextureLoading.h"

#include <algorithm>

namespace engine::ui {

// Shows part of a picture by narrowing the sprite's texture rectangle, not by squeezing the
// picture. loadTexture records the full rectangle, and changes of percentage or direction go
// through updateBar, which cuts a new slice from that record. Position and scale are worked out
// apart from this in onSizeChanged, from the widget's size and the uncut picture's size.
LoadingBar* LoadingBar::create(const std::string& texture, float percentage)
{
    return create(texture, TextureResType::LOCAL, percentage);
}

LoadingBar* LoadingBar::create(const std::string& texture, TextureResType type, float percentage)
{
    LoadingBar* bar = create();
    if (bar) {
        bar->loadTexture(texture, type);
        bar->setPercent(percentage);
    }
    return bar;
}

bool LoadingBar::init()
{
    if (!Widget::init())
        return false;
    m_bar = Sprite::create();
    if (!m_bar)
        return false;
    m_bar->setAnchorPoint(Vec2(0, 0.5f));
    addRenderer(m_bar, 0);
    m_ignoreSize = true;
    return true;
}

void LoadingBar::loadTexture(const std::string& texture, TextureResType type)
{
    if (texture.empty() || !loadPicture(m_bar, texture, type))
        return;
    m_file = texture;
    m_type = type;
    // updateBar overwrites the sprite's own rectangle, so the full one is kept here; cutting from
    // it stops repeated changes from adding up.
    m_fullRect = m_bar->getTextureRect();
    m_barSize = m_fullRect.size;
    updateContentSizeWithRenderer();
    updateBar();
}

void LoadingBar::setPercent(float percent)
{
    m_percent = std::min(100.0f, std::max(0.0f, percent));
    updateBar();
}

void LoadingBar::setDirection(Direction direction)
{
    m_direction = direction;
    // The anchor sits on the end that stays put while the slice narrows.
    m_bar->setAnchorPoint(direction == Direction::LEFT ? Vec2(0, 0.5f) : Vec2(1, 0.5f));
    onSizeChanged();
    updateBar();
}

Node* LoadingBar::getVirtualRenderer()
{
    return m_bar;
}

void LoadingBar::updateBar()
{
    if (m_file.empty())
        return;
    Rect shown = m_fullRect;
    shown.size.width = m_fullRect.size.width * m_percent / 100;
    // A rectangle at x 10, 200 wide, at 25 percent gives a width of 50 and x = 210 - 50 = 160, the
    // picture's right end.
    if (m_direction == Direction::RIGHT)
        shown.origin.x = m_fullRect.getMaxX() - shown.size.width;
    m_bar->setTextureRect(shown);
}

void LoadingBar::onSizeChanged()
{
    const Size& size = getContentSize();
    m_bar->setPosition(m_direction == Direction::LEFT ? 0 : size.width, size.height / 2);
    // Scales by the uncut size, so the slice keeps its share of the widget; the zero checks
    // prevent a division by zero.
    if (!m_ignoreSize && m_barSize.width > 0 && m_barSize.height > 0)
        m_bar->setScale(size.width / m_barSize.width, size.height / m_barSize.height);
    else
        m_bar->setScale(1);
}

void LoadingBar::copySpecialProperties(const Widget* model)
{
    auto* bar = dynamic_cast<const LoadingBar*>(model);
    if (!bar)
        return;
    loadTexture(bar->m_file, bar->m_type);
    setDirection(bar->m_direction);
    setPercent(bar->m_percent);
}

} // namespace engine::ui
