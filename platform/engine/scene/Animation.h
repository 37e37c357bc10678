// A frame animation: sprite frames, each shown for its delay units times the delay per
// unit, played loops times.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Forward.h"

#include <string>
#include <vector>

namespace engine {

class Animation : public Ref {
public:
    static Animation* create();
    // Every frame for delayPerUnit seconds.
    static Animation* createWithSpriteFrames(
        const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops = 1);
    ~Animation() override;

    // Null frames are refused.
    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    // A frame from a picture file; false when the picture does not exist.
    bool addSpriteFrameWithFile(const std::string& fileName);

    size_t getFrameCount() const { return m_frames.size(); }
    SpriteFrame* getFrame(size_t index) const { return m_frames[index].frame; }
    float getFrameDelayUnits(size_t index) const { return m_frames[index].delayUnits; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    unsigned int getLoops() const { return m_loops; }
    void setLoops(unsigned int loops) { m_loops = loops; }
    // When set, the node shows its original frame again when the animation ends.
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    float getTotalDelayUnits() const;
    // One loop's length in seconds.
    float getDuration() const { return getTotalDelayUnits() * m_delayPerUnit; }

private:
    Animation() = default;

    struct Frame {
        SpriteFrame* frame;
        float delayUnits;
    };
    std::vector<Frame> m_frames;
    float m_delayPerUnit = 0;
    unsigned int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

// Named animations shared across pages, e.g. "ANIMATION_FLIPCARD". Each is retained.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    void addAnimation(Animation* animation, const std::string& name);
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();

private:
    AnimationCache() = default;
    ~AnimationCache();

    std::vector<std::pair<std::string, Animation*>> m_animations;
};

} // namespace engine
