// The common part of the check box and the radio button: a background, a background for
// the selected state, a front cross shown while selected, and disabled pictures. A
// release on the button changes its state (each kind decides how) and tells listeners;
// setSelected changes it silently.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class AbstractCheckButton : public Widget {
public:
    bool init() override;

    void loadTextures(const std::string& background, const std::string& backgroundSelected,
        const std::string& cross, const std::string& backgroundDisabled, const std::string& crossDisabled,
        TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    void setZoomScale(float scale) { m_zoomScale = scale; }
    float getZoomScale() const { return m_zoomScale; }
    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    AbstractCheckButton() = default;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;
    void copySpecialProperties(const Widget* model) override;

private:
    enum Face { BACKGROUND, BACKGROUND_SELECTED, CROSS, BACKGROUND_DISABLED, CROSS_DISABLED, FACE_COUNT };
    void load(Face face, const std::string& file, TextureResType type);
    void refresh();

    Sprite* m_sprites[FACE_COUNT] = {};
    std::string m_files[FACE_COUNT];
    TextureResType m_types[FACE_COUNT] = {};
    bool m_loaded[FACE_COUNT] = {};
    bool m_selected = false;
    bool m_pressed = false;
    float m_zoomScale = 0;
};

} // namespace engine::ui
