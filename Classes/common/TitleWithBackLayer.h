// The base of the full-screen sub-pages that slide in from the right over a page: a
// background, a title bar with a back button, an option button and the title, a touch
// barrier while shown, a 0.2 s slide in and out, and the back-key answer. Derived pages
// construct this base, call TitleWithBackLayer::init with their title, then add their own
// content. Main thread only.
//
// Widget names, for finding them: "background", "titlebar", "btn_back", "btn_option",
// "title".
#pragma once

#include "base/KeyboardDispatcherDelegate.h"

#include "common/EventNames.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

class TitleWithBackLayer : public engine::Layer, public KeyboardDispatcherDelegate {
public:
    static TitleWithBackLayer* create(const std::string& title);

    // Sent, without user data, each time the back button of any such page is released.
    static constexpr const char* kBackEvent = events::kEventTitlewithbacklayerBack;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr int kTitleBarZOrder = 255;

    // Visible, slides in from (720, 0), pushed on the back-key stack.
    virtual void show();
    // Off the back-key stack, slides out, then invisible.
    virtual void hide();
    // Off the back-key stack, barrier off, slides out, then gone from its parent.
    virtual void remove();
    // Hides the page when its back button is visible; always consumed.
    bool onKeyReleased() override;
    using engine::Layer::init;
    virtual bool init(const std::string& title);

    void setTitleText(const std::string& title);
    void setBackBtnVisibale(bool visible);

protected:
    TitleWithBackLayer() = default;
    ~TitleWithBackLayer() override;

    engine::ui::Button* m_backButton = nullptr;
    engine::ui::Button* m_optionButton = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    engine::Label* m_titleLabel = nullptr;
    engine::Sprite* m_titleBar = nullptr;
    engine::Sprite* m_background = nullptr;

private:
    void setupEvents();
};
