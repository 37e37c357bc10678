// Faces and state of the check box and the radio button.
#include "engine/ui/AbstractCheckButton.h"

#include "engine/render/Sprite.h"
#include "engine/ui/TextureLoading.h"

namespace engine::ui {

// Keeps five sprites, one per face, and picks the visible ones from three facts: whether the
// widget is bright, pressed and selected. Loading a picture, changing the selection and each press
// callback end in refresh(), which works out visibility and zoom anew from the stored flags.
// init() must have succeeded before that, as refresh() uses all five sprites unchecked. The plain
// background alone gives the size.
bool AbstractCheckButton::init()
{
    if (!Widget::init())
        return false;
    for (int face = 0; face < FACE_COUNT; ++face) {
        m_sprites[face] = Sprite::create();
        if (!m_sprites[face])
            return false;
        m_sprites[face]->setVisible(false);
        // The two crosses get order 1 and the backgrounds 0, so a cross is drawn over its
        // background whatever order the pictures load in.
        addRenderer(m_sprites[face], face == CROSS || face == CROSS_DISABLED ? 1 : 0);
    }
    m_ignoreSize = true;
    setTouchEnabled(true);
    return true;
}

void AbstractCheckButton::loadTextures(const std::string& background, const std::string& backgroundSelected,
    const std::string& cross, const std::string& backgroundDisabled, const std::string& crossDisabled,
    TextureResType type)
{
    load(BACKGROUND, background, type);
    load(BACKGROUND_SELECTED, backgroundSelected, type);
    load(CROSS, cross, type);
    load(BACKGROUND_DISABLED, backgroundDisabled, type);
    load(CROSS_DISABLED, crossDisabled, type);
}

void AbstractCheckButton::loadTextureBackGround(const std::string& f, TextureResType t)
{
    load(BACKGROUND, f, t);
}
void AbstractCheckButton::loadTextureBackGroundSelected(const std::string& f, TextureResType t)
{
    load(BACKGROUND_SELECTED, f, t);
}
void AbstractCheckButton::loadTextureFrontCross(const std::string& f, TextureResType t)
{
    load(CROSS, f, t);
}
void AbstractCheckButton::loadTextureBackGroundDisabled(const std::string& f, TextureResType t)
{
    load(BACKGROUND_DISABLED, f, t);
}
void AbstractCheckButton::loadTextureFrontCrossDisabled(const std::string& f, TextureResType t)
{
    load(CROSS_DISABLED, f, t);
}

void AbstractCheckButton::load(Face face, const std::string& file, TextureResType type)
{
    // An empty name or a failed load returns before the records change, so loadTextures can pass
    // "" for a face the button does not have.
    if (file.empty() || !loadPicture(m_sprites[face], file, type))
        return;
    m_files[face] = file;
    m_types[face] = type;
    m_loaded[face] = true;
    updateContentSizeWithRenderer();
    refresh();
}

void AbstractCheckButton::setSelected(bool selected)
{
    m_selected = selected;
    refresh();
}

// A missing disabled picture falls back to the ordinary one: a selected button that is not bright
// and has no CROSS_DISABLED still shows CROSS.
void AbstractCheckButton::refresh()
{
    bool disabled = !isBright();
    // This background follows the press, not m_selected; while it shows, the plain one is hidden.
    bool showSelectedBackground = m_pressed && m_loaded[BACKGROUND_SELECTED];
    m_sprites[BACKGROUND]->setVisible(
        m_loaded[BACKGROUND] && !(disabled && m_loaded[BACKGROUND_DISABLED]) && !showSelectedBackground);
    m_sprites[BACKGROUND_SELECTED]->setVisible(showSelectedBackground && !disabled);
    m_sprites[BACKGROUND_DISABLED]->setVisible(disabled && m_loaded[BACKGROUND_DISABLED]);
    bool crossDisabled = disabled && m_loaded[CROSS_DISABLED];
    m_sprites[CROSS]->setVisible(m_selected && m_loaded[CROSS] && !crossDisabled);
    m_sprites[CROSS_DISABLED]->setVisible(m_selected && crossDisabled);
    // Computed from 1 each time, so presses never add up: a zoom scale of 0.1 gives 1.1 while
    // pressed and exactly 1 afterwards.
    float zoom = m_pressed ? 1 + m_zoomScale : 1;
    for (Sprite* sprite : m_sprites)
        sprite->setScale(zoom);
}

void AbstractCheckButton::onPressStateChangedToNormal()
{
    m_pressed = false;
    refresh();
}

void AbstractCheckButton::onPressStateChangedToPressed()
{
    m_pressed = true;
    refresh();
}

// Disabling also ends a press; otherwise the pictures would stay enlarged.
void AbstractCheckButton::onPressStateChangedToDisabled()
{
    m_pressed = false;
    refresh();
}

Size AbstractCheckButton::getVirtualRendererSize() const
{
    return m_loaded[BACKGROUND] ? m_sprites[BACKGROUND]->getContentSize() : Size::ZERO;
}

Node* AbstractCheckButton::getVirtualRenderer()
{
    return m_sprites[BACKGROUND];
}

void AbstractCheckButton::onSizeChanged()
{
    const Size& size = getContentSize();
    for (Sprite* sprite : m_sprites)
        sprite->setPosition(size.width / 2, size.height / 2);
}

void AbstractCheckButton::copySpecialProperties(const Widget* model)
{
    auto* button = dynamic_cast<const AbstractCheckButton*>(model);
    if (!button)
        return;
    // Only faces the model has loaded are loaded here; the others keep what this button had.
    for (int face = 0; face < FACE_COUNT; ++face)
        if (button->m_loaded[face])
            load(static_cast<Face>(face), button->m_files[face], button->m_types[face]);
    m_zoomScale = button->m_zoomScale;
    // Comes last, so its refresh() sees the copied pictures and zoom scale.
    setSelected(button->m_selected);
}

} // namespace engine::ui
