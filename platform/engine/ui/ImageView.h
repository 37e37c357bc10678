// The picture widget: a file or a sprite frame, optionally nine-sliced to its size. Its
// size follows the picture unless nine-slice is on or ignoreContentAdaptWithSize(false).
#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Scale9Sprite;
}

namespace engine::ui {

class ImageView : public Widget {
public:
    ENGINE_CREATE_FUNC(ImageView)
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // A missing picture logs and leaves the image as it was.
    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getFile() const { return m_file; }
    TextureResType getTextureType() const { return m_type; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9Enabled; }
    void setCapInsets(const Rect& insets);
    Rect getCapInsets() const;

    // The frame shown now (a new frame of the current picture), or null.
    SpriteFrame* getSpriteFrame() const override;
    void setSpriteFrame(SpriteFrame* frame) override;
    Scale9Sprite* getRenderer() const { return m_renderer; }
    Node* getVirtualRenderer() override;
    Size getVirtualRendererSize() const override;
    std::string describeText() const override { return m_file; }

protected:
    ImageView() = default;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return ImageView::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    Scale9Sprite* m_renderer = nullptr;
    std::string m_file;
    TextureResType m_type = TextureResType::LOCAL;
    bool m_loaded = false;
    bool m_scale9Enabled = false;
};

} // namespace engine::ui
