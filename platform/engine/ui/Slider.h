// The slider: a bar, a progress bar over it up to the percentage, and a ball at the
// percentage. A touch on it moves the ball to the finger (percent from the touch's x
// across the width) and tells the listener ON_PERCENTAGE_CHANGED while it changes.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using ccSliderCallback = std::function<void(Ref* sender, EventType type)>;

    ENGINE_CREATE_FUNC(Slider)
    static Slider* create(
        const std::string& bar, const std::string& ball, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
        const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return m_maxPercent; }
    void addEventListener(const ccSliderCallback& callback) { m_callback = callback; }
    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

protected:
    Slider() = default;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return Slider::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void layout();
    void setPercentFromTouch(const Vec2& worldPoint);
    void tell(EventType type);

    Sprite* m_bar = nullptr;
    Sprite* m_progress = nullptr;
    Sprite* m_ball = nullptr;
    std::string m_barFile, m_progressFile, m_ballFile;
    TextureResType m_type = TextureResType::LOCAL;
    Rect m_progressRect;
    int m_percent = 0;
    int m_maxPercent = 100;
    ccSliderCallback m_callback;
};

} // namespace engine::ui
