/*
 * Maps a fixed design area onto a window frame. The frame size, design size and policy are the
 * inputs, and updateScale derives the two scales from them, so it must run after any of the three
 * changes. The visible size and origin are computed on demand from those scales.
 */
#include "engine/scene/GLView.h"

#include "engine/base/Console.h"

#include <algorithm>

namespace engine {

namespace {
// A local static is built on first use, so attributes can be set before any view exists.
GLContextAttrs& contextAttrs()
{
    static GLContextAttrs attrs;
    return attrs;
}
} // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs)
{
    contextAttrs() = attrs;
}

GLContextAttrs GLView::getGLContextAttrs()
{
    return contextAttrs();
}

GLView* GLView::create(const std::string& viewName)
{
    // The desktop's default window: the phone's portrait shape at half size.
    return createWithRect(viewName, Rect(0, 0, 360, 640), 1);
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor)
{
    if (rect.size.width <= 0 || rect.size.height <= 0 || frameZoomFactor <= 0) {
        log("%s:%d: GLView %s refused: empty rectangle or zoom", __FILE__, __LINE__, viewName.c_str());
        return nullptr;
    }
    auto* view = new (std::nothrow) GLView();
    if (!view)
        return nullptr;
    view->m_viewName = viewName;
    view->m_frameSize = rect.size;
    view->m_frameZoomFactor = frameZoomFactor;
    // The design area starts equal to the frame, so the default scales of 1 are already right
    // without updateScale.
    view->m_designSize = rect.size;
    view->autorelease();
    return view;
}

void GLView::setFrameSize(float width, float height)
{
    m_frameSize = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0 || height <= 0) {
        log("%s:%d: design resolution %gx%g refused", __FILE__, __LINE__, width, height);
        return;
    }
    m_designSize = Size(width, height);
    m_policy = policy;
    updateScale();
}

void GLView::updateScale()
{
    if (m_designSize.width <= 0 || m_designSize.height <= 0)
        return;
    // For a 360x640 frame and a 720x1000 design, the raw scales are 0.5 and 0.64. NO_BORDER takes
    // 0.64 for both and crops the width, SHOW_ALL takes 0.5 and leaves part of the frame's height
    // unused, and EXACT_FIT keeps both and distorts.
    m_scaleX = m_frameSize.width / m_designSize.width;
    m_scaleY = m_frameSize.height / m_designSize.height;
    switch (m_policy) {
    case ResolutionPolicy::EXACT_FIT:
        break;
    case ResolutionPolicy::NO_BORDER:
        m_scaleX = m_scaleY = std::max(m_scaleX, m_scaleY);
        break;
    case ResolutionPolicy::SHOW_ALL:
        m_scaleX = m_scaleY = std::min(m_scaleX, m_scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        m_scaleX = m_scaleY;
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        m_scaleY = m_scaleX;
        break;
    }
}

Size GLView::getVisibleSize() const
{
    switch (m_policy) {
    case ResolutionPolicy::NO_BORDER:
    case ResolutionPolicy::FIXED_HEIGHT:
    case ResolutionPolicy::FIXED_WIDTH:
        return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    case ResolutionPolicy::EXACT_FIT:
    case ResolutionPolicy::SHOW_ALL:
        break;
    }
    return m_designSize;
}

Vec2 GLView::getVisibleOrigin() const
{
    Size visible = getVisibleSize();
    // Only NO_BORDER centres the crop: in the 720x1000 example 562.5 units of width are visible,
    // so the origin is (78.75, 0).
    if (m_policy == ResolutionPolicy::NO_BORDER)
        return Vec2((m_designSize.width - visible.width) / 2, (m_designSize.height - visible.height) / 2);
    return Vec2::ZERO;
}

} // namespace engine
