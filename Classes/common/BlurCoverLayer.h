// A pop-up's frosted background: a still of the running scene (everything but this
// layer), blurred once and shown as the layer's own picture. The scene below is not
// blurred live; the owner calls updateTex to take a new still. Main thread only.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class BlurCoverLayer : public engine::Layer {
public:
    static constexpr float kBlurRadius = 10;
    static constexpr float kBlurSampleNum = 25;

    ENGINE_CREATE_FUNC(BlurCoverLayer)
    bool init() override;

    // Captures the running scene with this layer hidden, blurs it and shows it.
    void updateTex();
    // Null before the first capture.
    engine::Sprite* getPicture() const { return m_picture; }

protected:
    BlurCoverLayer() = default;

private:
    engine::Sprite* m_picture = nullptr;
};
