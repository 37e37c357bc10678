/*
 * Plays an Animation by turning the action's progress into a loop number and a frame index.
 * Creation works out once where each frame starts within a loop, each start clears the record of
 * what was shown, and an update hands the node a new frame when the index moves on. Stopping puts
 * the node's earlier frame back if one was kept.
 */
#include "engine/scene/Animate.h"

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation)
{
    if (!animation || animation->getFrameCount() == 0)
        return nullptr;
    auto* animate = new (std::nothrow) Animate();
    if (!animate)
        return nullptr;
    bool ok = animate->initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    if (ok) {
        animation->retain();
        animate->m_animation = animation;
        float total = animation->getTotalDelayUnits();
        float units = 0;
        for (size_t i = 0; i < animation->getFrameCount(); ++i) {
            // The delays before this frame over the total: delays 1, 1, 2 give 0, 0.25, 0.5. Fixed
            // here, so frames added to the animation later are not played.
            animate->m_splitTimes.push_back(total > 0 ? units / total : 0);
            units += animation->getFrameDelayUnits(i);
        }
    }
    return finishCreate(animate, ok);
}

Animate::~Animate()
{
    if (m_originalFrame)
        m_originalFrame->release();
    if (m_animation)
        m_animation->release();
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (m_originalFrame)
        m_originalFrame->release();
    m_originalFrame = m_animation->getRestoreOriginalFrame() ? target->getSpriteFrame() : nullptr;
    if (m_originalFrame)
        m_originalFrame->retain();
    m_shownIndex = -1;
    m_shownLoop = 0;
}

void Animate::stop()
{
    if (m_originalFrame && m_target)
        m_target->setSpriteFrame(m_originalFrame);
    ActionInterval::stop();
}

void Animate::update(float t)
{
    if (!m_target)
        return;
    unsigned int loops = std::max(1u, m_animation->getLoops());
    float local;
    unsigned int loop;
    if (t >= 1) {
        loop = loops - 1;
        local = 1;
    } else {
        // With 3 loops, t = 0.5 gives scaled 1.5: loop 1, local 0.5.
        float scaled = std::max(0.f, t) * static_cast<float>(loops);
        loop = std::min(loops - 1, static_cast<unsigned int>(std::floor(scaled)));
        local = scaled - static_cast<float>(loop);
    }
    // Within a loop the index only rises, so a new loop must reset it for frame 0 to show again.
    if (loop != m_shownLoop) {
        m_shownLoop = loop;
        m_shownIndex = -1;
    }
    // The last frame whose start has come; frames passed over within one step are skipped.
    int index = -1;
    for (size_t i = 0; i < m_splitTimes.size(); ++i)
        if (m_splitTimes[i] <= local + 1e-6f)
            index = static_cast<int>(i);
    if (index > m_shownIndex) {
        m_shownIndex = index;
        m_target->setSpriteFrame(m_animation->getFrame(static_cast<size_t>(index)));
    }
}

} // namespace engine
