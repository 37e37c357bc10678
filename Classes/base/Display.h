// The design-space metrics the pages place their widgets with (720 x 1280 portrait), and
// the device window's metrics, filled once when the library is loaded and read by nobody.
#pragma once

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

struct Display {
    static constexpr float width = 720;
    static constexpr float height = 1280;
    static constexpr float cx = 360;
    static constexpr float cy = 640;
    static inline const engine::Size visibleSize { width, height };
    static inline const engine::Vec2 center { cx, cy };
};

struct Window {
    static inline engine::Size visibleSize;
    static inline float width = 0;
    static inline float height = 0;
    static inline float cx = 0;
    static inline float cy = 0;
    static inline engine::Vec2 center;
    static inline float scale = 0;

    // From the engine's window size at that moment.
    static void fill(const engine::Size& windowSize);
};
