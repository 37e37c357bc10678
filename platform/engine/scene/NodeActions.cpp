// Node's actions and schedules: thin forwards to the action manager and the scheduler,
// paused while the node is off stage.
#include "engine/scene/Node.h"

#include "engine/base/Console.h"
#include "engine/scene/ActionManager.h"

namespace engine {

// --- actions ---------------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    // A null action is logged and handed back as null, so a caller that chains on the result must
    // check it.
    if (!action) {
        log("%s:%d: runAction with a null action on %s", __FILE__, __LINE__, getDescription().c_str());
        return nullptr;
    }
    // Added paused while the node is off stage: an action given to a node before it joins the
    // running scene waits until onEnter() resumes it. The schedule calls below pass !m_running for
    // the same reason.
    m_actionManager->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions()
{
    m_actionManager->removeAllActionsFromTarget(this);
}

// Only the action is passed on, not this node, so nothing here checks that it is running on this
// node.
void Node::stopAction(Action* action)
{
    m_actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    m_actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    m_actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return m_actionManager->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const
{
    return m_actionManager->getNumberOfRunningActionsInTarget(this);
}

// The base ignores the frame, and getSpriteFrame() answers null to match.
void Node::setSpriteFrame(SpriteFrame*)
{
    // A plain node has no picture to change.
}

// --- schedules ---------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority)
{
    // The lambda calls the virtual update(), so a subclass override runs. It captures a bare this
    // and holds no reference, so the entry must be gone before the node is freed.
    m_scheduler->scheduleUpdate(this, priority, !m_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    m_scheduler->unscheduleUpdate(this);
}

// Empty, so an override need not call the base.
void Node::update(float)
{
}

void Node::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    m_scheduler->schedule(selector, this, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    // Interval 0 and repeat 0 leave only the delay: one run, with no repeats after it.
    m_scheduler->schedule(selector, this, 0, 0, delay, !m_running);
}

void Node::unschedule(SEL_SCHEDULE selector)
{
    m_scheduler->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return m_scheduler->isScheduled(selector, this);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key)
{
    schedule(callback, 0, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0, key);
}

// The key together with this node identifies the entry for unschedule() and isScheduled(), so
// callbacks on one node need different keys to be stopped separately.
void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
    float delay, const std::string& key)
{
    m_scheduler->schedule(callback, this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    m_scheduler->schedule(callback, this, 0, 0, delay, !m_running, key);
}

void Node::unschedule(const std::string& key)
{
    m_scheduler->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return m_scheduler->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    m_scheduler->unscheduleAllForTarget(this);
}

} // namespace engine
