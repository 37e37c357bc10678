// The web view, headless: nothing is fetched or shown. Every address it is asked to
// load is recorded; the should-start callback may refuse it; a test (or a host) ends the
// loading with finishLoading, which calls the finish or the failure callback.
#pragma once

#include "engine/ui/Widget.h"

#include <vector>

namespace engine::ui {

class WebView : public Widget {
public:
    using ccWebViewShouldStartCallback = std::function<bool(WebView* sender, const std::string& url)>;
    using ccWebViewCallback = std::function<void(WebView* sender, const std::string& url)>;

    ENGINE_CREATE_FUNC(WebView)

    void loadURL(const std::string& url);
    void reload();
    bool canGoBack() const { return m_history.size() > 1; }
    void goBack();
    void setScalesPageToFit(bool fit) { m_scalesPageToFit = fit; }
    bool isScalesPageToFit() const { return m_scalesPageToFit; }
    void setOnShouldStartLoading(const ccWebViewShouldStartCallback& callback) { m_shouldStart = callback; }
    void setOnDidFinishLoading(const ccWebViewCallback& callback) { m_didFinish = callback; }
    void setOnDidFailLoading(const ccWebViewCallback& callback) { m_didFail = callback; }

    // The page shown now ("" before any).
    std::string getURL() const { return m_history.empty() ? std::string() : m_history.back(); }
    // Every load asked for and let through, in order (reloads and going back included).
    const std::vector<std::string>& getLoadedURLs() const { return m_loaded; }
    // Ends the current load: finish when ok, failure otherwise.
    void finishLoading(bool ok);
    std::string describeText() const override { return getURL(); }

protected:
    WebView() = default;
    Widget* createCloneInstance() const override { return WebView::create(); }

private:
    bool start(const std::string& url);

    std::vector<std::string> m_history;
    std::vector<std::string> m_loaded;
    bool m_scalesPageToFit = false;
    ccWebViewShouldStartCallback m_shouldStart;
    ccWebViewCallback m_didFinish;
    ccWebViewCallback m_didFail;
};

} // namespace engine::ui
