// The picture widget.
#include "engine/ui/ImageView.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/TextureLoading.h"

namespace engine::ui {

// Shows one picture, loaded by file name or handed over as a sprite frame, through a single
// Scale9Sprite that init creates and the other methods use without a null check. Both ways of
// setting a picture record its name and type, mark the widget as loaded and then refit the
// widget's size. onSizeChanged goes the other way and fits the renderer to the widget.
ImageView* ImageView::create(const std::string& file, TextureResType type)
{
    ImageView* image = create();
    if (image)
        image->loadTexture(file, type);
    return image;
}

bool ImageView::init()
{
    if (!Widget::init())
        return false;
    m_renderer = Scale9Sprite::create();
    if (!m_renderer)
        return false;
    m_renderer->setScale9Enabled(false);
    addRenderer(m_renderer, 0);
    m_ignoreSize = true;
    return true;
}

void ImageView::loadTexture(const std::string& file, TextureResType type)
{
    // An empty name or a failed load returns before the fields change, so they still describe the
    // earlier picture.
    if (file.empty() || !loadPicture(m_renderer, file, type))
        return;
    m_file = file;
    m_type = type;
    m_loaded = true;
    updateContentSizeWithRenderer();
}

SpriteFrame* ImageView::getSpriteFrame() const
{
    return m_loaded ? m_renderer->getSpriteFrame() : nullptr;
}

void ImageView::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    m_renderer->setSpriteFrame(frame);
    m_file = frame->getName();
    m_type = TextureResType::PLIST;
    m_loaded = true;
    updateContentSizeWithRenderer();
}

void ImageView::setScale9Enabled(bool enabled)
{
    if (m_scale9Enabled == enabled)
        return;
    Size kept = getContentSize();
    m_scale9Enabled = enabled;
    m_renderer->setScale9Enabled(enabled);
    m_ignoreSize = !enabled;
    // Nine-slice keeps the size the widget had before the switch; turning it off lets the
    // picture's size rule again.
    if (enabled)
        Node::setContentSize(kept);
    updateContentSizeWithRenderer();
}

void ImageView::setCapInsets(const Rect& insets)
{
    m_renderer->setCapInsets(insets);
}
Rect ImageView::getCapInsets() const
{
    return m_renderer->getCapInsets();
}

Node* ImageView::getVirtualRenderer()
{
    return m_renderer;
}

Size ImageView::getVirtualRendererSize() const
{
    return m_loaded ? m_renderer->getOriginalSize() : Size::ZERO;
}

void ImageView::onSizeChanged()
{
    const Size& size = getContentSize();
    m_renderer->setPosition(size.width / 2, size.height / 2);
    if (m_scale9Enabled) {
        m_renderer->setScale(1);
        m_renderer->setContentSize(size);
        return;
    }
    // Without nine-slice a fixed size stretches the picture: a 100x50 picture in a 200x200 widget
    // gets scales 2 and 4. A zero side would divide by zero, so it falls back to 1.
    const Size& original = m_renderer->getOriginalSize();
    if (m_ignoreSize || original.width <= 0 || original.height <= 0)
        m_renderer->setScale(1);
    else
        m_renderer->setScale(size.width / original.width, size.height / original.height);
}

void ImageView::copySpecialProperties(const Widget* model)
{
    auto* image = dynamic_cast<const ImageView*>(model);
    if (!image)
        return;
    setScale9Enabled(image->m_scale9Enabled);
    if (image->m_loaded) {
        if (image->m_type == TextureResType::LOCAL || !image->m_file.empty())
            loadTexture(image->m_file, image->m_type);
        // Covers a frame without a name and a load by name that failed: the clone then takes a
        // frame from the model.
        if (!m_loaded)
            if (SpriteFrame* frame = image->getSpriteFrame())
                setSpriteFrame(frame);
    }
    setCapInsets(image->getCapInsets());
}

} // namespace engine::ui
