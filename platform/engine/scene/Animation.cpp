/*
 * Builds lists of frames with their delays, and keeps animations by name in one shared cache. Both
 * work by reference counts: an animation holds a reference for each frame entry until it is
 * destroyed, and the cache holds one for each entry until that is replaced or removed, or the
 * cache itself goes. Names are found by walking the entries in order.
 */
#include "engine/scene/Animation.h"

#include "engine/base/Console.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>

namespace engine {

Animation* Animation::create()
{
    auto* animation = new (std::nothrow) Animation();
    return finishCreate(animation, animation != nullptr);
}

Animation* Animation::createWithSpriteFrames(
    const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops)
{
    Animation* animation = create();
    if (!animation)
        return nullptr;
    // Null frames are logged and left out, so the animation may hold fewer frames than the vector.
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    return animation;
}

Animation::~Animation()
{
    for (Frame& frame : m_frames)
        frame.frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits)
{
    if (!frame) {
        log("%s:%d: Animation::addSpriteFrame with a null frame", __FILE__, __LINE__);
        return;
    }
    frame->retain();
    m_frames.push_back({ frame, delayUnits });
}

bool Animation::addSpriteFrameWithFile(const std::string& fileName)
{
    SpriteFrame* frame = SpriteFrame::create(fileName);
    if (!frame) {
        log("%s:%d: Animation: no picture \"%s\"", __FILE__, __LINE__, fileName.c_str());
        return false;
    }
    addSpriteFrame(frame);
    return true;
}

float Animation::getTotalDelayUnits() const
{
    float total = 0;
    for (const Frame& frame : m_frames)
        total += frame.delayUnits;
    return total;
}

// --- AnimationCache ------------------------------------------------------------------

namespace {
AnimationCache* g_animationCache = nullptr;
} // namespace

AnimationCache* AnimationCache::getInstance()
{
    if (!g_animationCache)
        g_animationCache = new AnimationCache();
    return g_animationCache;
}

void AnimationCache::destroyInstance()
{
    delete g_animationCache;
    g_animationCache = nullptr;
}

AnimationCache::~AnimationCache()
{
    removeAllAnimations();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    if (!animation)
        return;
    // Retained before the old entry is released: adding the same animation again under its name
    // could otherwise free it, if the cache held the last reference.
    animation->retain();
    for (auto& entry : m_animations) {
        if (entry.first == name) {
            entry.second->release();
            entry.second = animation;
            return;
        }
    }
    m_animations.emplace_back(name, animation);
}

// Lends the pointer without a retain; a caller keeping it past the entry's removal needs its own
// reference.
Animation* AnimationCache::getAnimation(const std::string& name) const
{
    for (const auto& entry : m_animations)
        if (entry.first == name)
            return entry.second;
    return nullptr;
}

void AnimationCache::removeAnimation(const std::string& name)
{
    auto found = std::find_if(
        m_animations.begin(), m_animations.end(), [&](const auto& entry) { return entry.first == name; });
    if (found == m_animations.end())
        return;
    // Saved first, as the erase invalidates the iterator; the release comes once the entry is
    // gone.
    Animation* animation = found->second;
    m_animations.erase(found);
    animation->release();
}

void AnimationCache::removeAllAnimations()
{
    // Moved out so that the release loop walks a list of its own, which a call back into the cache
    // cannot change.
    auto animations = std::move(m_animations);
    m_animations.clear();
    for (auto& entry : animations)
        entry.second->release();
}

} // namespace engine
