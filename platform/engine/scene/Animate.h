// Plays a frame animation on a node through its setSpriteFrame hook. Frame k shows from
// the start of its delay; the last frame stays when the animation ends (unless the
// animation restores the original frame).
#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Animation.h"

namespace engine {

class Animate : public ActionInterval {
public:
    // Null when the animation is null or has no frames.
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return m_animation; }
    // The index of the frame shown last, or -1 before the first.
    int getCurrentFrameIndex() const { return m_shownIndex; }

protected:
    Animation* m_animation = nullptr;
    std::vector<float> m_splitTimes; // each frame's start as a share of one loop
    SpriteFrame* m_originalFrame = nullptr;
    int m_shownIndex = -1;
    unsigned int m_shownLoop = 0;
};

} // namespace engine
