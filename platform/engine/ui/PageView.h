// The page view: pages (widgets of the view's size) side by side, one shown at a time.
// scrollToPage sets the current page index at once (it reads the new index right after
// the request) and slides there in kPageTurnSeconds; a drag that is released more than
// kTurnDistance points from where it started turns one page that way, else the page
// slides back. TURNING goes to the listener when the slide comes to rest, once per
// request or release.
#pragma once

#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine::ui {

class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using ccPageViewCallback = std::function<void(Ref* sender, EventType type)>;
    static constexpr float kPageTurnSeconds = 0.3f;
    static constexpr float kTurnDistance = 50;

    ENGINE_CREATE_FUNC(PageView)
    bool init() override;

    void addPage(Widget* page);
    void insertPage(Widget* page, int index);
    void removePage(Widget* page);
    void removePageAtIndex(ssize_t index);
    void removeAllPages();
    const std::vector<Widget*>& getPages() const { return m_pages; }
    const std::vector<Widget*>& getItems() const { return m_pages; }
    size_t getPageCount() const { return m_pages.size(); }
    Widget* getPage(ssize_t index) const;
    // Clamped to the pages; an empty view keeps -1... 0.
    void scrollToPage(ssize_t index);
    void scrollToItem(ssize_t index) { scrollToPage(index); }
    // At once, without TURNING.
    void setCurrentPageIndex(ssize_t index);
    ssize_t getCurrentPageIndex() const { return m_currentIndex; }
    ssize_t getCurPageIndex() const { return m_currentIndex; }
    void addEventListener(const ccPageViewCallback& callback) { m_pageCallback = callback; }

protected:
    PageView() = default;
    void handleRelease(Touch* touch) override;
    void onScrollStopped() override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return PageView::create(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

private:
    void layoutPages();
    Vec2 pagePosition(ssize_t index) const;

    std::vector<Widget*> m_pages;
    ssize_t m_currentIndex = -1;
    bool m_turning = false;
    ccPageViewCallback m_pageCallback;
};

} // namespace engine::ui
