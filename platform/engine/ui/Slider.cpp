// The slider.
#include "engine/ui/Slider.h"

#include "engine/event/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextureLoading.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Slider* Slider::create(const std::string& bar, const std::string& ball, TextureResType type)
{
    Slider* slider = create();
    if (slider) {
        slider->loadBarTexture(bar, type);
        slider->loadSlidBallTextureNormal(ball, type);
    }
    return slider;
}

bool Slider::init()
{
    if (!Widget::init())
        return false;
    m_bar = Sprite::create();
    m_progress = Sprite::create();
    m_ball = Sprite::create();
    if (!m_bar || !m_progress || !m_ball)
        return false;
    m_progress->setAnchorPoint(Vec2(0, 0.5f));
    m_progress->setVisible(false);
    addRenderer(m_bar, 0);
    addRenderer(m_progress, 1);
    addRenderer(m_ball, 2);
    m_ignoreSize = true;
    setTouchEnabled(true);
    return true;
}

void Slider::loadBarTexture(const std::string& file, TextureResType type)
{
    if (file.empty() || !loadPicture(m_bar, file, type))
        return;
    m_barFile = file;
    m_type = type;
    updateContentSizeWithRenderer();
}

void Slider::loadProgressBarTexture(const std::string& file, TextureResType type)
{
    if (file.empty() || !loadPicture(m_progress, file, type))
        return;
    m_progressFile = file;
    m_progressRect = m_progress->getTextureRect();
    m_progress->setVisible(true);
    layout();
}

void Slider::loadSlidBallTextures(
    const std::string& normal, const std::string&, const std::string&, TextureResType type)
{
    loadSlidBallTextureNormal(normal, type);
}

void Slider::loadSlidBallTextureNormal(const std::string& file, TextureResType type)
{
    if (file.empty() || !loadPicture(m_ball, file, type))
        return;
    m_ballFile = file;
    layout();
}

void Slider::setMaxPercent(int maxPercent)
{
    m_maxPercent = std::max(1, maxPercent);
    setPercent(m_percent);
}

void Slider::setPercent(int percent)
{
    m_percent = std::min(m_maxPercent, std::max(0, percent));
    layout();
}

Size Slider::getVirtualRendererSize() const
{
    return m_bar->getContentSize();
}
Node* Slider::getVirtualRenderer()
{
    return m_bar;
}

void Slider::onSizeChanged()
{
    layout();
}

void Slider::layout()
{
    const Size& size = getContentSize();
    float fraction = static_cast<float>(m_percent) / static_cast<float>(m_maxPercent);
    m_bar->setPosition(size.width / 2, size.height / 2);
    m_ball->setPosition(size.width * fraction, size.height / 2);
    m_progress->setPosition(0, size.height / 2);
    if (!m_progressFile.empty()) {
        Rect shown = m_progressRect;
        shown.size.width = m_progressRect.size.width * fraction;
        m_progress->setTextureRect(shown);
    }
}

void Slider::setPercentFromTouch(const Vec2& worldPoint)
{
    float width = getContentSize().width;
    if (width <= 0)
        return;
    float x = convertToNodeSpace(worldPoint).x;
    int percent = static_cast<int>(std::lround(x / width * static_cast<float>(m_maxPercent)));
    percent = std::min(m_maxPercent, std::max(0, percent));
    if (percent == m_percent)
        return;
    setPercent(percent);
    tell(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::tell(EventType type)
{
    if (m_callback) {
        ccSliderCallback callback = m_callback;
        callback(this, type);
    }
}

bool Slider::onTouchBegan(Touch* touch)
{
    if (!Widget::onTouchBegan(touch))
        return false;
    retain();
    tell(EventType::ON_SLIDEBALL_DOWN);
    setPercentFromTouch(touch->getLocation());
    release();
    return true;
}

void Slider::onTouchMoved(Touch* touch)
{
    retain();
    Widget::onTouchMoved(touch);
    if (isEnabled())
        setPercentFromTouch(touch->getLocation());
    release();
}

void Slider::onTouchEnded(Touch* touch)
{
    retain();
    Widget::onTouchEnded(touch);
    tell(EventType::ON_SLIDEBALL_UP);
    release();
}

void Slider::onTouchCancelled(Touch* touch)
{
    retain();
    Widget::onTouchCancelled(touch);
    tell(EventType::ON_SLIDEBALL_CANCEL);
    release();
}

void Slider::copySpecialProperties(const Widget* model)
{
    auto* slider = dynamic_cast<const Slider*>(model);
    if (!slider)
        return;
    loadBarTexture(slider->m_barFile, slider->m_type);
    loadProgressBarTexture(slider->m_progressFile, slider->m_type);
    loadSlidBallTextureNormal(slider->m_ballFile, slider->m_type);
    m_maxPercent = slider->m_maxPercent;
    setPercent(slider->m_percent);
    m_callback = slider->m_callback;
}

} // namespace engine::ui
