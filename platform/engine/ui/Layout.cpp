// The panel widget.
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/TextureLoading.h"

namespace engine::ui {

// Draws a panel's optional background and, if asked, wraps its drawing in a pair of clip commands.
// The colour layer and the picture are created on first need, the colour at order 0 and the
// picture at order 1, so both pointers may be null and are checked before use. Setters store their
// value and then refresh the renderers, while onSizeChanged keeps them fitted to the panel.
bool Layout::init()
{
    if (!Widget::init())
        return false;
    // A panel keeps the size it is given and sits by its bottom-left corner.
    setAnchorPoint(Vec2::ZERO);
    return true;
}

void Layout::setBackGroundColorType(BackGroundColorType type)
{
    m_colorType = type;
    updateColorRenderer();
}

void Layout::setBackGroundColor(const Color3B& color)
{
    m_backGroundColor = color;
    updateColorRenderer();
}

void Layout::setBackGroundColorOpacity(uint8_t opacity)
{
    m_backGroundOpacity = opacity;
    updateColorRenderer();
}

// Brings the colour layer in line with the stored type, colour and opacity. NONE hides an existing
// layer rather than removing it, so a later change of type can show it again. SOLID and GRADIENT
// take the same path here.
void Layout::updateColorRenderer()
{
    if (m_colorType == BackGroundColorType::NONE) {
        if (m_colorRenderer)
            m_colorRenderer->setVisible(false);
        return;
    }
    if (!m_colorRenderer) {
        m_colorRenderer = LayerColor::create(Color4B(m_backGroundColor, m_backGroundOpacity));
        if (!m_colorRenderer)
            return;
        addRenderer(m_colorRenderer, 0);
    }
    m_colorRenderer->setVisible(true);
    m_colorRenderer->setColor(m_backGroundColor);
    m_colorRenderer->setOpacity(m_backGroundOpacity);
    m_colorRenderer->setContentSize(getContentSize());
}

void Layout::setBackGroundImage(const std::string& file, TextureResType type)
{
    if (file.empty())
        return;
    if (!m_backGroundImage) {
        m_backGroundImage = Scale9Sprite::create();
        if (!m_backGroundImage)
            return;
        // The nine-slice flag may have been set before there was a picture, so the new sprite
        // takes it over here.
        m_backGroundImage->setScale9Enabled(m_backGroundScale9);
        addRenderer(m_backGroundImage, 1);
    }
    if (!loadPicture(m_backGroundImage, file, type))
        return;
    m_backGroundImageFile = file;
    m_backGroundImageType = type;
    onSizeChanged();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled)
{
    m_backGroundScale9 = enabled;
    if (m_backGroundImage)
        m_backGroundImage->setScale9Enabled(enabled);
    onSizeChanged();
}

// The insets are handed straight to the sprite and not stored, so this has an effect only once
// setBackGroundImage has created it.
void Layout::setBackGroundImageCapInsets(const Rect& insets)
{
    if (m_backGroundImage)
        m_backGroundImage->setCapInsets(insets);
}

void Layout::onSizeChanged()
{
    const Size& size = getContentSize();
    if (m_colorRenderer)
        m_colorRenderer->setContentSize(size);
    if (m_backGroundImage) {
        m_backGroundImage->setPosition(size.width / 2, size.height / 2);
        // Without nine-slice the picture is centred but keeps its own size.
        if (m_backGroundScale9)
            m_backGroundImage->setContentSize(size);
    }
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!isVisible())
        return;
    if (!m_clippingEnabled) {
        Widget::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The rectangle is in the panel's own coordinates and the transform places it, so the clip
    // follows the panel. The begin and end commands must stay paired around Widget::visit, or the
    // clip would reach beyond this panel.
    RenderCommand begin;
    begin.kind = "clip-begin";
    begin.node = this;
    begin.transform = parentTransform * getNodeToParentTransform();
    begin.rect = Rect(Vec2::ZERO, getContentSize());
    renderer.addCommand(begin);
    Widget::visit(renderer, parentTransform, parentFlags);
    RenderCommand end;
    end.kind = "clip-end";
    end.node = this;
    renderer.addCommand(end);
}

void Layout::copySpecialProperties(const Widget* model)
{
    auto* layout = dynamic_cast<const Layout*>(model);
    if (!layout)
        return;
    // Order matters: the picture must exist before its insets can be set, and the colour and
    // opacity are assigned before setBackGroundColorType, which applies all three at once.
    setBackGroundImageScale9Enabled(layout->m_backGroundScale9);
    if (!layout->m_backGroundImageFile.empty())
        setBackGroundImage(layout->m_backGroundImageFile, layout->m_backGroundImageType);
    if (layout->m_backGroundImage)
        setBackGroundImageCapInsets(layout->m_backGroundImage->getCapInsets());
    m_backGroundColor = layout->m_backGroundColor;
    m_backGroundOpacity = layout->m_backGroundOpacity;
    setBackGroundColorType(layout->m_colorType);
    m_clippingEnabled = layout->m_clippingEnabled;
    m_layoutType = layout->m_layoutType;
}

} // namespace engine::ui
