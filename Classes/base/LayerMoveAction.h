// Slides a full-screen layer into its parent or out of it and away. Distances come from
// the window size (720 x 1280 in the design). Main thread only.
#pragma once

namespace engine {
class Layer;
}

class LayerMoveAction {
public:
    static constexpr int kLayerZOrder = 255;
    static constexpr float kMoveInSeconds = 0.4f;
    static constexpr float kMoveOutSeconds = 0.3f;

    // From (0, -0.8 x window height) up to (0, 0), sine ease-out; needs both.
    static void MoveInFromDown(engine::Layer* parent, engine::Layer* layer);
    // From (0.8 x window height, 0) to (0, 0), sine ease-out; needs both. The height, not
    // the width, sets the start: 1024 in the design, beyond the right edge.
    static void MoveInFromLeft(engine::Layer* parent, engine::Layer* layer);
    // To (window width, 0), sine ease-in-out, then off its parent; the parent is not used.
    static void MoveOutToLeft(engine::Layer* parent, engine::Layer* layer);
    // To (0, -window height), sine ease-in-out, then off its parent; the parent is not used.
    static void MoveOutToDown(engine::Layer* parent, engine::Layer* layer);
};
