// The headless web view.
#include "engine/ui/WebView.h"

namespace engine::ui {

// The shared gate of loadURL(), reload() and goBack(): an address is recorded only when
// m_shouldStart is unset or returns true.
bool WebView::start(const std::string& url)
{
    if (m_shouldStart && !m_shouldStart(this, url))
        return false;
    m_loaded.push_back(url);
    return true;
}

void WebView::loadURL(const std::string& url)
{
    if (start(url))
        m_history.push_back(url);
}

void WebView::reload()
{
    if (!m_history.empty())
        start(m_history.back());
}

void WebView::goBack()
{
    if (!canGoBack())
        return;
    std::string previous = m_history[m_history.size() - 2];
    // The current page is dropped only once the previous one is accepted: with history a, b, a
    // refusal leaves b current.
    if (start(previous))
        m_history.pop_back();
}

void WebView::finishLoading(bool ok)
{
    std::string url = getURL();
    const ccWebViewCallback& callback = ok ? m_didFinish : m_didFail;
    if (callback) {
        // Running a copy lets the callback replace itself.
        ccWebViewCallback copy = callback;
        copy(this, url);
    }
}

} // namespace engine::ui
