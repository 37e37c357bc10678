// The store's own waiting layer: a light dimming with a five-picture animation, put on the
// store's scene by its owner and removed when the wait is over. Swallows every touch.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
}

class WaitLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(WaitLayer)

    static constexpr int kLocalZOrder = 65535;

    void onEnter() override;
    // The next picture of "loading_%d.png": 2, 3, 4, 5, 1, 2, ... every 0.15 s.
    void UpdateSchedule(float dt);

    engine::Sprite* getPicture() const { return m_picture; }
    int getCounter() const { return m_counter; }

protected:
    WaitLayer() = default;

private:
    engine::Sprite* m_picture = nullptr;
    int m_counter = 0;
    bool m_built = false;
};
