// The button's faces, title and press zoom.
#include "engine/ui/Button.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/TextureLoading.h"

namespace engine::ui {

// Shows one of three picture faces according to the press state, with an optional title above
// them. Each press callback picks a face and a zoom and hands both to showFace(), which sets
// visibility, stores the zoom and lays everything out through onSizeChanged(). Loading a picture
// updates the size and then sets the brightness again to renew the choice of face. The faces'
// sprites exist from init() on and are used unchecked, while the title label is made on first need
// and may be null.
Button* Button::create(
    const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type)
{
    Button* button = create();
    if (button)
        button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init()
{
    if (!Widget::init())
        return false;
    for (Face* face : { &m_normal, &m_pressed, &m_disabled }) {
        face->sprite = Scale9Sprite::create();
        if (!face->sprite)
            return false;
        // The sprites start unsliced to match m_scale9Enabled, which is false at first;
        // setScale9Enabled() returns early when its flag is unchanged and so would not correct a
        // mismatch.
        face->sprite->setScale9Enabled(false);
        face->sprite->setVisible(false);
        addRenderer(face->sprite, 0);
    }
    m_ignoreSize = true;
    setTouchEnabled(true);
    onPressStateChangedToNormal();
    return true;
}

void Button::loadTextures(
    const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type)
{
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadFace(Face& face, const std::string& file, TextureResType type)
{
    if (file.empty())
        return; // an empty name leaves the face as it is (the engine's way)
    // A failed load leaves file, type and loaded as they were, so a copy of this button still asks
    // for the last picture that loaded.
    if (!loadPicture(face.sprite, file, type))
        return;
    face.file = file;
    face.type = type;
    face.loaded = true;
    updateContentSizeWithRenderer();
    setBright(isBright()); // shows the right face again
}

void Button::loadTextureNormal(const std::string& file, TextureResType type)
{
    loadFace(m_normal, file, type);
}
void Button::loadTexturePressed(const std::string& file, TextureResType type)
{
    loadFace(m_pressed, file, type);
}
void Button::loadTextureDisabled(const std::string& file, TextureResType type)
{
    loadFace(m_disabled, file, type);
}

// Switches between a button that follows its picture and one whose pictures are sliced to its
// size. Turning it on keeps the present size; turning it off sets m_ignoreSize again, whatever it
// was before.
void Button::setScale9Enabled(bool enabled)
{
    if (m_scale9Enabled == enabled)
        return;
    m_scale9Enabled = enabled;
    // Read before the sprites and m_ignoreSize change, so the size to keep is the one the button
    // had on entry.
    Size kept = getContentSize();
    for (Face* face : { &m_normal, &m_pressed, &m_disabled })
        face->sprite->setScale9Enabled(enabled);
    m_ignoreSize = !enabled;
    if (enabled)
        Node::setContentSize(kept);
    updateContentSizeWithRenderer();
}

void Button::setCapInsets(const Rect& insets)
{
    setCapInsetsNormalRenderer(insets);
    setCapInsetsPressedRenderer(insets);
    setCapInsetsDisabledRenderer(insets);
}

void Button::setCapInsetsNormalRenderer(const Rect& insets)
{
    m_normal.sprite->setCapInsets(insets);
}
void Button::setCapInsetsPressedRenderer(const Rect& insets)
{
    m_pressed.sprite->setCapInsets(insets);
}
void Button::setCapInsetsDisabledRenderer(const Rect& insets)
{
    m_disabled.sprite->setCapInsets(insets);
}

// --- title ----------------------------------------------------------------------------

void Button::ensureTitle()
{
    // Every setter that needs a label comes through here, so a button without a title never pays
    // for one. Creation can fail, which is why the callers test m_title again afterwards.
    if (m_title)
        return;
    m_title = Label::createWithSystemFont("", "Arial", 14);
    if (!m_title)
        return;
    m_title->setAnchorPoint(Vec2(0.5f, 0.5f));
    m_title->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    addRenderer(m_title, 2);
    // Gives the new label its place and the current zoom at once, so a title made during a press
    // matches the enlarged picture.
    onSizeChanged();
}

void Button::setTitleText(const std::string& text)
{
    // Clearing a title that does not exist must not create an empty label.
    if (text.empty() && !m_title)
        return;
    ensureTitle();
    if (!m_title)
        return;
    m_title->setString(text);
    // Text, font name and font size all lead here because a button without a normal picture takes
    // its size from the title.
    updateContentSizeWithRenderer();
}

std::string Button::getTitleText() const
{
    return m_title ? m_title->getString() : std::string();
}

void Button::setTitleColor(const Color3B& color)
{
    ensureTitle();
    // Alpha is always set to 255, and getTitleColor() drops it again.
    if (m_title)
        m_title->setTextColor(Color4B(color, 255));
}

Color3B Button::getTitleColor() const
{
    return m_title ? Color3B(m_title->getTextColor()) : Color3B::WHITE;
}

void Button::setTitleFontSize(float size)
{
    ensureTitle();
    if (m_title) {
        m_title->setSystemFontSize(size);
        updateContentSizeWithRenderer();
    }
}

float Button::getTitleFontSize() const
{
    // The same 14 that ensureTitle() uses, so the answer does not change when the label is first
    // made.
    return m_title ? m_title->getSystemFontSize() : 14;
}

void Button::setTitleFontName(const std::string& name)
{
    ensureTitle();
    if (m_title) {
        m_title->setSystemFontName(name);
        updateContentSizeWithRenderer();
    }
}

std::string Button::getTitleFontName() const
{
    return m_title ? m_title->getSystemFontName() : std::string();
}

void Button::setTitleAlignment(int hAlignment)
{
    ensureTitle();
    if (m_title)
        m_title->setHorizontalAlignment(static_cast<TextHAlignment>(hAlignment));
}

void Button::setTitleLabel(Label* label)
{
    // Null is ignored, so this call cannot remove a title. Passing the present label is ignored
    // too, as it would be removed as the old title just before being added again.
    if (!label || label == m_title)
        return;
    if (m_title)
        removeRenderer(m_title);
    m_title = label;
    m_title->setAnchorPoint(Vec2(0.5f, 0.5f));
    addRenderer(m_title, 2);
    updateContentSizeWithRenderer();
}

// --- size and looks -------------------------------------------------------------------

Size Button::getVirtualRendererSize() const
{
    // Only the normal picture counts: a button with just a pressed or disabled picture falls
    // through to its title, and without title text to zero.
    if (m_normal.loaded)
        return m_normal.sprite->getOriginalSize();
    if (m_title && !m_title->getString().empty())
        return m_title->getContentSize();
    return Size::ZERO;
}

Node* Button::getVirtualRenderer()
{
    // Not bright is tested before highlighted, so the disabled picture wins when both hold. The
    // normal sprite is returned even if nothing was loaded into it.
    if (!isBright() && m_disabled.loaded)
        return m_disabled.sprite;
    if (isHighlighted() && m_pressed.loaded)
        return m_pressed.sprite;
    return m_normal.sprite;
}

// Centres one face and fits it to the button. Nine-sliced, the sprite takes the size itself and
// keeps a base scale of 1; with a size set by the caller, it is stretched by scale; otherwise it
// stays at its own size. A 100×50 picture on a 200×50 button gets 2 by 1, and a zoom of 1.1 makes
// that 2.2 by 1.1.
void Button::layoutFace(Face& face)
{
    const Size& size = getContentSize();
    Scale9Sprite* sprite = face.sprite;
    sprite->setPosition(size.width / 2, size.height / 2);
    float sx = 1, sy = 1;
    if (m_scale9Enabled) {
        sprite->setContentSize(size);
    } else if (!m_ignoreSize && face.loaded) {
        const Size& original = sprite->getOriginalSize();
        // A picture without width or height keeps scale 1 on that axis, which avoids a division by
        // zero.
        sx = original.width > 0 ? size.width / original.width : 1;
        sy = original.height > 0 ? size.height / original.height : 1;
    }
    // Hidden faces are laid out without the zoom, so visibility has to be settled before this
    // runs.
    bool zoomed = sprite->isVisible() && m_currentZoom != 1;
    sprite->setScale(sx * (zoomed ? m_currentZoom : 1), sy * (zoomed ? m_currentZoom : 1));
}

void Button::onSizeChanged()
{
    for (Face* face : { &m_normal, &m_pressed, &m_disabled })
        layoutFace(*face);
    if (m_title) {
        const Size& size = getContentSize();
        m_title->setPosition(size.width / 2, size.height / 2);
        m_title->setScale(m_currentZoom);
    }
}

// The order matters: layoutFace() reads both the visibility and m_currentZoom, so both are set
// before the layout. A face that is not loaded stays hidden even when asked for.
void Button::showFace(Face& shown, float zoom)
{
    for (Face* face : { &m_normal, &m_pressed, &m_disabled })
        face->sprite->setVisible(face == &shown && face->loaded);
    m_currentZoom = zoom;
    onSizeChanged();
}

void Button::onPressStateChangedToNormal()
{
    showFace(m_normal, 1);
}

// With the default zoom scale of 0.1, a button without a pressed picture grows to 1.1. One with a
// pressed picture stays at 1 unless the pressed action is on. The scale is read here, so a new
// value shows from the next press.
void Button::onPressStateChangedToPressed()
{
    if (m_pressed.loaded)
        showFace(m_pressed, m_pressedActionEnabled ? 1 + m_zoomScale : 1);
    else
        showFace(m_normal, 1 + m_zoomScale);
}

void Button::onPressStateChangedToDisabled()
{
    showFace(m_disabled.loaded ? m_disabled : m_normal, 1);
}

void Button::copySpecialProperties(const Widget* model)
{
    auto* button = dynamic_cast<const Button*>(model);
    if (!button)
        return;
    setScale9Enabled(button->m_scale9Enabled);
    loadTextureNormal(button->m_normal.file, button->m_normal.type);
    loadTexturePressed(button->m_pressed.file, button->m_pressed.type);
    loadTextureDisabled(button->m_disabled.file, button->m_disabled.type);
    setCapInsetsNormalRenderer(button->m_normal.sprite->getCapInsets());
    setCapInsetsPressedRenderer(button->m_pressed.sprite->getCapInsets());
    setCapInsetsDisabledRenderer(button->m_disabled.sprite->getCapInsets());
    // The label itself is not shared: the copy builds its own from the text, font and colour. If
    // the model's text is empty, setTitleText() makes no label and setTitleFontName() does.
    if (button->m_title) {
        setTitleText(button->getTitleText());
        setTitleFontName(button->getTitleFontName());
        setTitleFontSize(button->getTitleFontSize());
        setTitleColor(button->getTitleColor());
    }
    m_pressedActionEnabled = button->m_pressedActionEnabled;
    m_zoomScale = button->m_zoomScale;
}

} // namespace engine::ui
