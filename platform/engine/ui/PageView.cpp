// The page view.
#include "engine/ui/PageView.h"

#include "engine/event/Touch.h"

#include <algorithm>

namespace engine::ui {

// Lays pages side by side in the scroll view's inner container and keeps the index of the current
// one. Adding, removing and resizing end in layoutPages, which fits the container to the page
// count and realigns it. A drag's release and scrollToPage both choose an index and start a slide,
// and onScrollStopped reports the turn if m_turning is set. Touch tracking and motion come from
// ScrollView.
bool PageView::init()
{
    if (!ScrollView::init())
        return false;
    setDirection(Direction::HORIZONTAL);
    // With no inertia the base class releases at zero speed, so the slide from scrollToPage
    // decides where the content ends up.
    setInertiaScrollEnabled(false);
    return true;
}

void PageView::addPage(Widget* page)
{
    insertPage(page, static_cast<int>(m_pages.size()));
}

void PageView::insertPage(Widget* page, int index)
{
    if (!page || std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end())
        return;
    // Clamps the index: with 3 pages, -1 inserts at 0 and 9 appends at 3.
    size_t at = static_cast<size_t>(std::max(0, std::min(index, static_cast<int>(m_pages.size()))));
    m_pages.insert(m_pages.begin() + static_cast<ssize_t>(at), page);
    addChild(page);
    // The first page becomes current. Later, an insertion at or before the current page moves the
    // index along, so the same page stays current: 1 becomes 2 after an insertion at 0.
    if (m_currentIndex < 0)
        m_currentIndex = 0;
    else if (static_cast<ssize_t>(at) <= m_currentIndex && m_pages.size() > 1)
        ++m_currentIndex;
    layoutPages();
}

void PageView::removePage(Widget* page)
{
    auto found = std::find(m_pages.begin(), m_pages.end(), page);
    if (found != m_pages.end())
        removePageAtIndex(found - m_pages.begin());
}

void PageView::removePageAtIndex(ssize_t index)
{
    Widget* page = getPage(index);
    if (!page)
        return;
    m_pages.erase(m_pages.begin() + index);
    page->removeFromParentAndCleanup(true);
    // Removing an earlier page, or the last one while it is current, lowers the index by one.
    // Removing a current page in the middle keeps the index, so the next page becomes current.
    if (m_pages.empty())
        m_currentIndex = -1;
    else if (m_currentIndex >= static_cast<ssize_t>(m_pages.size()) || index < m_currentIndex)
        m_currentIndex = std::max<ssize_t>(0, m_currentIndex - 1);
    layoutPages();
}

void PageView::removeAllPages()
{
    std::vector<Widget*> pages;
    // Emptying the list first means that code run by a removal finds no stale pages.
    pages.swap(m_pages);
    for (Widget* page : pages)
        page->removeFromParentAndCleanup(true);
    m_currentIndex = -1;
    layoutPages();
}

Widget* PageView::getPage(ssize_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_pages.size())
        return nullptr;
    return m_pages[static_cast<size_t>(index)];
}

Vec2 PageView::pagePosition(ssize_t index) const
{
    // The container moves left to show later pages: page 2 in a view 320 wide needs x = -640.
    return Vec2(-static_cast<float>(index) * getContentSize().width, 0);
}

void PageView::layoutPages()
{
    const Size& view = getContentSize();
    setInnerContainerSize(
        Size(view.width * static_cast<float>(std::max<size_t>(1, m_pages.size())), view.height));
    for (size_t i = 0; i < m_pages.size(); ++i) {
        Widget* page = m_pages[i];
        const Vec2& anchor = page->getAnchorPoint();
        const Size& size = page->getContentSize();
        // Adds the anchor's share so that the page's left edge meets its slot: page 1, 320 wide
        // with anchor 0.5, goes to 320 + 160 = 480.
        page->setPosition(view.width * static_cast<float>(i) + anchor.x * size.width, anchor.y * size.height);
    }
    if (m_currentIndex >= 0 && !isScrolling())
        setInnerContainerPosition(pagePosition(m_currentIndex));
}

void PageView::onSizeChanged()
{
    ScrollView::onSizeChanged();
    layoutPages();
}

void PageView::scrollToPage(ssize_t index)
{
    if (m_pages.empty())
        return;
    m_currentIndex = std::max<ssize_t>(0, std::min<ssize_t>(index, static_cast<ssize_t>(m_pages.size()) - 1));
    m_turning = true;
    scrollToPosition(pagePosition(m_currentIndex), kPageTurnSeconds);
}

void PageView::setCurrentPageIndex(ssize_t index)
{
    if (m_pages.empty())
        return;
    m_currentIndex = std::max<ssize_t>(0, std::min<ssize_t>(index, static_cast<ssize_t>(m_pages.size()) - 1));
    // A move in zero seconds never reaches onScrollStopped, so the mark of an earlier slide is
    // cleared here.
    m_turning = false;
    scrollToPosition(pagePosition(m_currentIndex), 0);
}

void PageView::handleRelease(Touch* touch)
{
    // Must be read first, because the base class's handleRelease clears the scrolling state.
    bool scrolled = isScrolling();
    ScrollView::handleRelease(touch);
    if (!scrolled || m_pages.empty())
        return;
    float moved = touch->getLocation().x - touch->getStartLocation().x;
    ssize_t target = m_currentIndex;
    // A drag from x 300 to 240 moved -60 and asks for the next page; exactly 50 turns nothing.
    // scrollToPage clamps a target beyond either end.
    if (moved < -kTurnDistance)
        ++target;
    else if (moved > kTurnDistance)
        --target;
    scrollToPage(target);
}

void PageView::onScrollStopped()
{
    ScrollView::onScrollStopped();
    if (!m_turning)
        return;
    m_turning = false;
    if (m_pageCallback) {
        ccPageViewCallback callback = m_pageCallback;
        callback(this, EventType::TURNING);
    }
}

void PageView::copySpecialProperties(const Widget* model)
{
    ScrollView::copySpecialProperties(model);
    if (auto* view = dynamic_cast<const PageView*>(model))
        m_pageCallback = view->m_pageCallback;
}

void PageView::copyClonedWidgetChildren(const Widget* model)
{
    auto* view = dynamic_cast<const PageView*>(model);
    if (!view) {
        ScrollView::copyClonedWidgetChildren(model);
        return;
    }
    for (Widget* page : view->m_pages)
        addPage(page->clone());
    // Adding the copies leaves page 0 current, so the model's index is restored last.
    setCurrentPageIndex(view->m_currentIndex);
}

} // namespace engine::ui
