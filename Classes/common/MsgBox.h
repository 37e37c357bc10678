// The one modal dialog: a dimmed full-screen layer with a panel showing a text and one or
// two buttons, each with its callback. It swallows every touch beneath it and answers the
// back key as its first button. Texts come ready for display. Main thread only.
//
//   MsgBox* box = MsgBox::create(text, no, [] {}, yes, [] { leave(); });
//   if (box) box->show();
//
// Widget names, for finding them: "panel", "content", "btn_first", "btn_second".
#pragma once

#include "base/KeyboardDispatcherDelegate.h"

#include "engine/scene/LayerColor.h"

#include <functional>
#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

class MsgBox : public engine::LayerColor, public KeyboardDispatcherDelegate {
public:
    using Callback = std::function<void()>;

    // One button; the title is accepted and not shown.
    static MsgBox* create(const std::string& title, const std::string& content, const std::string& buttonText,
        const Callback& callback);
    static MsgBox* create(
        const std::string& content, const std::string& buttonText, const Callback& callback);
    // Two buttons: by convention the first cancels (left), the second confirms (right).
    static MsgBox* create(const std::string& title, const std::string& content, const std::string& firstText,
        const Callback& firstCallback, const std::string& secondText, const Callback& secondCallback);
    static MsgBox* create(const std::string& content, const std::string& firstText,
        const Callback& firstCallback, const std::string& secondText, const Callback& secondCallback);

    // Local z order 65537, on the scene the scene switcher reports.
    void show();

    // The first button's answer (the second's when there is no first); always consumed.
    bool onKeyReleased() override;

    using engine::LayerColor::init;
    virtual bool init(const std::string& content, const std::string& buttonText, const Callback& callback);
    virtual bool init(const std::string& content, const std::string& firstText, const Callback& firstCallback,
        const std::string& secondText, const Callback& secondCallback);

    void onEnter() override;
    void onExit() override;

    static constexpr int kLocalZOrder = 65537;

    engine::ui::Button* getFirstButton() const { return m_firstButton; }
    engine::ui::Button* getSecondButton() const { return m_secondButton; }
    engine::Label* getContentLabel() const { return m_content; }

protected:
    MsgBox() = default;

private:
    bool initFrame(const std::string& content);
    void setupEvents();
    // Runs the callback, then closes the box (which keeps alive until the frame ends).
    void answer(const Callback& callback);

    engine::Sprite* m_panel = nullptr;
    engine::Label* m_content = nullptr;
    engine::ui::Button* m_firstButton = nullptr;
    engine::ui::Button* m_secondButton = nullptr;
    Callback m_firstCallback;
    Callback m_secondCallback;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
