// The window the engine draws into. Headless it has a frame size and a design
// resolution but no pixels. The design resolution fixes the coordinates the whole
// application uses; with exact fit the design area is stretched over the whole frame.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"

#include <string>

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor = 1);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return m_viewName; }
    // The window's size in pixels, and the zoom the desktop applies to it.
    const Size& getFrameSize() const { return m_frameSize; }
    void setFrameSize(float width, float height);
    float getFrameZoomFactor() const { return m_frameZoomFactor; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    // Frame pixels per design unit on each axis.
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // The part of the design area that can be seen, in design units.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void end() { m_ended = true; }
    bool isEnded() const { return m_ended; }

private:
    GLView() = default;
    void updateScale();

    std::string m_viewName;
    Size m_frameSize;
    float m_frameZoomFactor = 1;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::EXACT_FIT;
    float m_scaleX = 1, m_scaleY = 1;
    bool m_ended = false;
};

} // namespace engine
