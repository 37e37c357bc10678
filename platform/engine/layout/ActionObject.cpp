/*
 * Holds an animation's tracks and bound widgets, and builds a fresh timeline from them for each
 * play. The usual order is bindWidgets, then play; the timeline runs on the first bound widget but
 * drives all of them. A play ends either through finishPlay, when the last frame has been shown,
 * or through stop, which drops the completion. Both detach the member state before letting
 * anything go, so that calls coming back into the object find it consistent.
 */
#include "engine/layout/ActionObject.h"

#include "engine/base/Console.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutData.h"
#include "engine/layout/NodeFinder.h"
#include "engine/scene/Node.h"

#include <new>

namespace engine {

ActionObject* ActionObject::create(const AnimationData& data)
{
    auto* object = new (std::nothrow) ActionObject();
    if (!object)
        return nullptr;
    object->m_name = data.name;
    object->m_loop = data.loop;
    object->m_duration = data.timeline.duration;
    for (const NodeTracks& tracks : data.timeline.nodes)
        object->m_nodes.emplace_back(tracks);
    object->autorelease();
    return object;
}

ActionObject::~ActionObject()
{
    stop();
    releaseWidgets();
}

ActionNode* ActionObject::getActionNode(size_t index)
{
    return index < m_nodes.size() ? &m_nodes[index] : nullptr;
}

void ActionObject::bindWidgets(const std::vector<Node*>& widgets, Node* root)
{
    // The new widgets are retained before the old ones are released, so a widget in both lists
    // can't die in between.
    std::vector<Node*> bound(m_nodes.size(), nullptr);
    for (size_t k = 0; k < m_nodes.size(); ++k) {
        // With three animated nodes, one widget given and a root, node 0 takes the widget and
        // nodes 1 and 2 are looked up by name. A null inside the list leaves its node unbound; it
        // is not looked up.
        if (k < widgets.size())
            bound[k] = widgets[k];
        else if (root)
            bound[k] = NodeFinder::depthFirst(root, m_nodes[k].getTargetName());
        if (bound[k])
            bound[k]->retain();
    }
    releaseWidgets();
    m_widgets = std::move(bound);
}

Node* ActionObject::getBoundWidget(size_t index) const
{
    return index < m_widgets.size() ? m_widgets[index] : nullptr;
}

bool ActionObject::play()
{
    return play(nullptr);
}

bool ActionObject::play(std::function<void()> completion)
{
    // A play still running is cut off here, and its completion is never called.
    stop();
    Node* host = nullptr;
    for (Node* widget : m_widgets) {
        if (widget) {
            host = widget;
            break;
        }
    }
    if (!host) {
        log("ActionObject: animation \"%s\" is bound to no widget", m_name.c_str());
        return false;
    }
    // Built anew from m_nodes, so key frames refitted since the last play take effect now.
    TimelineData data;
    data.duration = m_duration;
    for (const ActionNode& node : m_nodes)
        data.nodes.push_back(node.getTracks());
    ActionTimeline* timeline = ActionTimeline::create(data);
    if (!timeline)
        return false;
    // Given before runAction, so that starting on the host uses this list instead of searching by
    // name. The timeline keeps its own copy: binding other widgets during a play changes only the
    // next one.
    timeline->bindNodes(m_widgets);
    m_completion = std::move(completion);
    m_running = timeline;
    m_running->retain();
    if (!m_loop)
        m_running->setLastFrameCallFunc([this] { finishPlay(); });
    host->runAction(timeline);
    timeline->gotoFrameAndPlay(0, m_loop);
    return true;
}

void ActionObject::finishPlay()
{
    // The timeline is still stepping (its action manager holds it), so it is let go of
    // here but not stopped; the play is over once the completion call has been taken.
    ActionTimeline* finished = m_running;
    m_running = nullptr;
    std::function<void()> completion = std::move(m_completion);
    m_completion = nullptr;
    // A play that finishes uses up its binding: playing again without another bindWidgets finds no
    // host and returns false.
    releaseWidgets();
    if (finished)
        finished->release();
    // Comes last and from a local, because the completion may play this object again or drop the
    // last reference to it; no member may be used after it.
    if (completion)
        completion();
}

void ActionObject::stop()
{
    // The widgets stay bound here, unlike in finishPlay; play calls stop first and would otherwise
    // lose them.
    if (!m_running)
        return;
    ActionTimeline* running = m_running;
    m_running = nullptr;
    m_completion = nullptr;
    // The callback captures this object, which the timeline may outlive.
    running->clearLastFrameCallFunc();
    // A cancelled timeline has left its action manager already (which may be gone with
    // its director); only one still running is taken off its node.
    Node* target = running->getTarget();
    if (target && !running->isCancelled() && !running->isDone())
        target->stopAction(running);
    running->release();
}

bool ActionObject::isPlaying() const
{
    return m_running && !m_running->isDone() && !m_running->isCancelled();
}

ActionObject* ActionObject::clone(const std::string& newName) const
{
    auto* copy = new (std::nothrow) ActionObject();
    if (!copy)
        return nullptr;
    copy->m_name = newName;
    copy->m_loop = m_loop;
    copy->m_duration = m_duration;
    // The copy has its own key frames, so refitting it leaves the source's path as it was.
    copy->m_nodes = m_nodes;
    copy->autorelease();
    return copy;
}

void ActionObject::releaseWidgets()
{
    std::vector<Node*> widgets;
    widgets.swap(m_widgets);
    for (Node* widget : widgets) {
        if (widget)
            widget->release();
    }
}

} // namespace engine
