// The operators' notice page in a full-screen web view. The first page fills the screen
// without a title bar; once the reader has followed a link the title bar with its back
// button returns and the web view shrinks below it. A page that leads to the close address
// closes the view instead of opening. A visible view swallows every touch. Main thread only.
#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
namespace ui {
class Button;
class WebView;
} // namespace ui
} // namespace engine

class NoticeView : public engine::Layer {
public:
    static constexpr float kWebHeight = 1145;

    // The notice page and the address that closes the view. Unset, both follow the chosen
    // web server: "<server>/notice/index.html" and "<server>/notice/close.html"; an empty
    // page address sets both back to that.
    struct Addresses {
        std::string page;
        std::string close;
    };
    static void setAddresses(const Addresses& addresses);
    static Addresses getAddresses();

    ENGINE_CREATE_FUNC(NoticeView)
    ~NoticeView() override;
    bool init() override;

    void show();
    void close();

    engine::ui::WebView* getWebView() const { return m_webView; }
    engine::Sprite* getTitleBar() const { return m_titleBar; }

protected:
    NoticeView() = default;

private:
    bool onShouldStartLoading(const std::string& url);
    void onPageFinished();

    engine::Sprite* m_titleBar = nullptr;
    engine::ui::WebView* m_webView = nullptr;
    engine::ui::Button* m_backButton = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    std::string m_closeAddress;
};
