// The button: normal, pressed and disabled pictures (any may be empty), optionally
// nine-sliced to the button's size, and a title label in the middle.
//
// While pressed the pressed picture shows when there is one; with no pressed picture,
// or with the pressed action on, the shown picture and the title grow by the zoom scale
// (0.01 makes them a hundredth larger; 0 leaves them). Whatever the pages add to the
// normal renderer (getRendererNormal) grows with it. Disabled (not bright), the disabled
// picture shows when there is one, else the normal one.
//
// Size: the normal picture's (a button without pictures: its title's) unless nine-slice
// is on or ignoreContentAdaptWithSize(false) was asked; then the size set is kept and
// the pictures are stretched to it.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

namespace engine::ui {

class Button : public Widget {
public:
    static constexpr float kDefaultZoomScale = 0.1f;

    ENGINE_CREATE_FUNC(Button)
    static Button* create(const std::string& normal, const std::string& pressed = "",
        const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
        TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return m_normal.file; }
    const std::string& getPressedFile() const { return m_pressed.file; }
    const std::string& getDisabledFile() const { return m_disabled.file; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9Enabled; }
    void setCapInsets(const Rect& insets);
    void setCapInsetsNormalRenderer(const Rect& insets);
    void setCapInsetsPressedRenderer(const Rect& insets);
    void setCapInsetsDisabledRenderer(const Rect& insets);

    void setPressedActionEnabled(bool enabled) { m_pressedActionEnabled = enabled; }
    bool isPressedActionEnabled() const { return m_pressedActionEnabled; }
    void setZoomScale(float scale) { m_zoomScale = scale; }
    float getZoomScale() const { return m_zoomScale; }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& name);
    std::string getTitleFontName() const;
    void setTitleAlignment(int hAlignment);
    // A label of the caller's in place of the title (centred on the button).
    void setTitleLabel(Label* label);
    Label* getTitleLabel() const { return m_title; }
    Label* getTitleRenderer() const { return m_title; }

    Scale9Sprite* getRendererNormal() const { return m_normal.sprite; }
    Scale9Sprite* getRendererClicked() const { return m_pressed.sprite; }
    Scale9Sprite* getRendererDisabled() const { return m_disabled.sprite; }

    void setString(const std::string& text) override { setTitleText(text); }
    std::string getString() const override { return getTitleText(); }
    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    Button() = default;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return Button::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    struct Face {
        Scale9Sprite* sprite = nullptr;
        std::string file;
        TextureResType type = TextureResType::LOCAL;
        bool loaded = false;
    };
    void loadFace(Face& face, const std::string& file, TextureResType type);
    void ensureTitle();
    void showFace(Face& shown, float zoom);
    void layoutFace(Face& face);

    Face m_normal, m_pressed, m_disabled;
    Label* m_title = nullptr;
    bool m_scale9Enabled = false;
    bool m_pressedActionEnabled = false;
    float m_zoomScale = kDefaultZoomScale;
    float m_currentZoom = 1;
};

} // namespace engine::ui
