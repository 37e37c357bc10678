#include "base/Display.h"

void Window::fill(const engine::Size& windowSize)
{
    visibleSize = windowSize;
    width = windowSize.width;
    height = windowSize.height;
    cx = width / 2;
    cy = height / 2;
    center = engine::Vec2(cx, cy);
    scale = width / Display::width;
}
