/*
 * Advances a frame counter by elapsed time and applies the tracks at that frame to the nodes they
 * are bound to. Binding happens when the timeline starts on its node and again when the explicit
 * nodes or the set of tracks change; it fills a list that runs parallel to the tracks. The goto
 * calls set the range and position, step moves on from there, and reaching the end frame runs the
 * callback and then loops or finishes. As the callback may replay or stop the timeline, step
 * checks its state again afterwards.
 */
#include "engine/layout/ActionTimeline.h"

#include "engine/layout/NodeFinder.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <new>

namespace engine {

namespace {

// Frame counts are sums of dt * 60; a frame reached within this much counts as reached.
constexpr double kFrameEpsilon = 1e-4;

} // namespace

ActionTimeline* ActionTimeline::create()
{
    auto* timeline = new (std::nothrow) ActionTimeline();
    if (timeline)
        timeline->autorelease();
    return timeline;
}

ActionTimeline* ActionTimeline::create(const TimelineData& data)
{
    ActionTimeline* timeline = create();
    if (timeline) {
        timeline->m_data = data;
        // Key frames past the stated duration stretch it, so they are still played.
        timeline->m_data.duration = std::max(data.duration, data.lastKeyFrame());
        timeline->m_endFrame = timeline->m_data.duration;
    }
    return timeline;
}

ActionTimeline::~ActionTimeline()
{
    releaseBound();
    for (Node* node : m_explicitNodes) {
        if (node)
            node->release();
    }
}

void ActionTimeline::addKeyFrame(const std::string& target, TrackProperty property, const KeyFrame& key)
{
    size_t before = m_data.nodes.size();
    m_data.nodeTracks(target).addKeyFrame(property, key);
    if (key.frame > m_data.duration) {
        // The end frame follows only while it stands at the full duration. With both at 30, a key
        // at 45 moves both to 45; with a chosen end of 20, only the duration grows.
        if (m_endFrame == m_data.duration)
            m_endFrame = key.frame;
        m_data.duration = key.frame;
    }
    // A new target needs its own entry in m_bound; a further key for a known target does not.
    if (m_target && m_data.nodes.size() != before)
        bindTracks();
}

void ActionTimeline::bindNodes(const std::vector<Node*>& nodes)
{
    // Retained before the old list is released, as a node may be in both.
    for (Node* node : nodes) {
        if (node)
            node->retain();
    }
    for (Node* node : m_explicitNodes) {
        if (node)
            node->release();
    }
    m_explicitNodes = nodes;
    m_hasExplicitNodes = true;
    if (m_target)
        bindTracks();
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, bool loop)
{
    gotoFrameAndPlay(startFrame, m_data.duration, loop);
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop)
{
    m_startFrame = std::max(0, startFrame);
    // An end before the start is raised to it: 10 to 5 becomes the single frame 10.
    m_endFrame = std::max(m_startFrame, endFrame);
    m_frame = m_startFrame;
    m_loop = loop;
    m_playing = true;
    m_done = false;
    ++m_playCount;
    if (m_target)
        showFrame(m_frame);
}

void ActionTimeline::gotoFrameAndPause(int frame)
{
    m_frame = std::max(0, frame);
    m_playing = false;
    ++m_playCount;
    if (m_target)
        showFrame(m_frame);
}

void ActionTimeline::resume()
{
    // A finished timeline can't be resumed; it takes gotoFrameAndPlay to clear m_done.
    if (!m_done)
        m_playing = true;
}

int ActionTimeline::getCurrentFrame() const
{
    // The margin keeps rounding from showing one frame too few: 2.99999 counts as 3.
    return static_cast<int>(m_frame + kFrameEpsilon);
}

ActionTimeline* ActionTimeline::clone() const
{
    // The copy's end frame is the full duration, even if this timeline plays a shorter range.
    ActionTimeline* copy = create(m_data);
    if (copy)
        copy->m_speed = m_speed;
    return copy;
}

void ActionTimeline::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_done = false;
    // Bound before the first frame is shown, since showFrame reaches nodes only through m_bound.
    bindTracks();
    if (m_playing)
        showFrame(m_frame);
}

// Returns the part of dt left unused once the timeline is done, and 0 while it still runs or is
// paused.
double ActionTimeline::step(double dt)
{
    if (m_done)
        return dt;
    if (!m_playing || !m_target)
        return 0;
    double framesPerSecond = kFramesPerSecond * m_speed;
    m_frame += dt * framesPerSecond;
    // A long step may pass the end more than once. Looping 0 to 10 from frame 9, a dt of 0.25 at
    // speed 1 gives frame 24; two rounds take it to 14 and then 4, and the callback runs in both.
    while (m_frame >= m_endFrame - kFrameEpsilon) {
        double over = std::max(0.0, m_frame - m_endFrame);
        showFrame(m_endFrame);
        unsigned play = m_playCount;
        if (m_lastFrameCallback) {
            // A copy: the callback may replace or clear itself.
            std::function<void()> callback = m_lastFrameCallback;
            callback();
            // Stopped, or its node removed with cleanup: nothing more of this play.
            if (isCancelled() || !m_target)
                return 0;
            // The callback moved the timeline itself, so its new frame and range must not be mixed
            // with this play's overshoot.
            if (play != m_playCount)
                return 0;
        }
        if (!m_loop) {
            m_playing = false;
            m_done = true;
            // Frames past the end, turned back into seconds: at speed 1, frame 33 with an end of
            // 30 leaves 0.05.
            return over / framesPerSecond;
        }
        // A range without length would never bring m_frame below the end, so it is limited to one
        // round per step.
        if (m_endFrame <= m_startFrame) {
            m_frame = m_startFrame;
            return 0;
        }
        // The end and the start are one moment of the loop: the end frame stays shown
        // until the next frame goes on from the start.
        m_frame = m_startFrame + over;
        if (over <= kFrameEpsilon)
            return 0;
    }
    showFrame(m_frame);
    return 0;
}

void ActionTimeline::stop()
{
    // Only the bindings go; the nodes given to bindNodes stay held, so a new start can bind to
    // them again.
    releaseBound();
    Action::stop();
}

void ActionTimeline::bindTracks()
{
    releaseBound();
    m_bound.reserve(m_data.nodes.size());
    for (size_t k = 0; k < m_data.nodes.size(); ++k) {
        Node* node = nullptr;
        if (m_hasExplicitNodes)
            node = k < m_explicitNodes.size() ? m_explicitNodes[k] : nullptr;
        else if (m_data.nodes[k].target.empty())
            node = m_target;
        else
            node = NodeFinder::depthFirst(m_target, m_data.nodes[k].target);
        // NOTE: held so that a node removed mid-play (and freed by its parent) is never
        // touched after it died.
        if (node)
            node->retain();
        // Null is stored as well, so that entry k keeps belonging to track k.
        m_bound.push_back(node);
    }
}

void ActionTimeline::releaseBound()
{
    std::vector<Node*> bound;
    // Swapped out first, so m_bound is already empty if a release leads back here.
    bound.swap(m_bound);
    for (Node* node : bound) {
        if (node)
            node->release();
    }
}

void ActionTimeline::showFrame(double frame)
{
    // Both lengths are checked because tracks may have been added since the last binding, and
    // after stop the list is empty.
    for (size_t k = 0; k < m_bound.size() && k < m_data.nodes.size(); ++k) {
        if (m_bound[k])
            m_data.nodes[k].apply(*m_bound[k], frame);
    }
}

} // namespace engine
