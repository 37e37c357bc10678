#include "engine/scene/ActionManager.h"

#include "engine/base/Console.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager()
{
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    Element*& element = m_byTarget[target];
    if (!element) {
        element = new Element();
        element->target = target;
        element->paused = paused;
        element->slot = m_elements.size();
        target->retain();
        m_elements.push_back(element);
    } else if (element->removed) {
        element->removed = false;
        element->paused = paused;
    }
    for (const Entry& entry : element->actions) {
        if (entry.action == action) {
            log("%s:%d: the action already runs on %s", __FILE__, __LINE__, target->getDescription().c_str());
            return;
        }
    }
    action->retain();
    element->actions.push_back({ action, m_frame });
    ++element->live;
    action->startWithTarget(target);
}

void ActionManager::detach(Element& element, size_t index)
{
    Action* action = element.actions[index].action;
    if (!action)
        return;
    element.actions[index].action = nullptr;
    if (!element.dirty) {
        element.dirty = true;
        m_dirty.push_back(&element);
    }
    if (--element.live == 0)
        element.removed = true;
    action->release();
}

bool ActionManager::removeFrom(Element& element, Action* action)
{
    for (size_t i = 0; i < element.actions.size(); ++i) {
        if (element.actions[i].action == action) {
            action->cancel();
            detach(element, i);
            return true;
        }
    }
    return false;
}

void ActionManager::removeAction(Action* action)
{
    if (!action)
        return;
    // The action's own target first; an action started on several targets since is
    // looked for in element order, as before.
    auto found = m_byTarget.find(action->getOriginalTarget());
    bool removed = found != m_byTarget.end() && removeFrom(*found->second, action);
    for (size_t e = 0; !removed && e < m_elements.size(); ++e)
        removed = m_elements[e] && removeFrom(*m_elements[e], action);
    if (removed && !m_updating)
        sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    removeByTag(tag, target, false);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    removeByTag(tag, target, true);
}

void ActionManager::removeByTag(int tag, Node* target, bool all)
{
    auto found = m_byTarget.find(target);
    if (found == m_byTarget.end())
        return;
    Element& element = *found->second;
    for (size_t i = 0; i < element.actions.size(); ++i) {
        Action* action = element.actions[i].action;
        if (action && action->getTag() == tag) {
            action->cancel();
            detach(element, i);
            if (!all)
                break;
        }
    }
    if (!m_updating)
        sweep();
}

void ActionManager::cancelAll(Element& element)
{
    for (size_t i = 0; i < element.actions.size(); ++i) {
        if (Action* action = element.actions[i].action) {
            action->cancel();
            detach(element, i);
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    auto found = m_byTarget.find(target);
    if (found == m_byTarget.end())
        return;
    cancelAll(*found->second);
    if (!m_updating)
        sweep();
}

void ActionManager::removeAllActions()
{
    for (size_t e = 0; e < m_elements.size(); ++e)
        if (m_elements[e])
            cancelAll(*m_elements[e]);
    if (!m_updating)
        sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    auto found = m_byTarget.find(target);
    if (found == m_byTarget.end())
        return nullptr;
    for (const Entry& entry : found->second->actions)
        if (entry.action && entry.action->getTag() == tag)
            return entry.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    auto found = m_byTarget.find(target);
    return found == m_byTarget.end() ? 0 : found->second->live;
}

void ActionManager::pauseTarget(Node* target)
{
    auto found = m_byTarget.find(target);
    if (found != m_byTarget.end())
        found->second->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    auto found = m_byTarget.find(target);
    if (found != m_byTarget.end())
        found->second->paused = false;
}

void ActionManager::update(double dt)
{
    ++m_updating;
    // Index walks: actions may add elements and entries (appended) or remove them
    // (marked), never erase them, until the sweep below.
    for (size_t e = 0; e < m_elements.size(); ++e) {
        Element* element = m_elements[e];
        if (!element)
            continue;
        for (size_t i = 0; i < element->actions.size(); ++i) {
            if (element->removed || element->paused)
                break;
            Entry entry = element->actions[i];
            if (!entry.action || entry.addedFrame == m_frame)
                continue;
            Action* action = entry.action;
            action->retain();
            action->step(dt);
            if (action->isDone() && !action->isCancelled() && element->actions[i].action == action) {
                action->stop();
                detach(*element, i);
            }
            action->release();
        }
    }
    --m_updating;
    if (!m_dirty.empty() && !m_updating)
        sweep();
}

void ActionManager::sweep()
{
    // No callback runs until the release loop, so the dirty list is walked in place and
    // keeps its capacity: a teardown of N nodes allocates nothing per node here.
    for (Element* element : m_dirty) {
        element->dirty = false;
        auto& actions = element->actions;
        actions.erase(
            std::remove_if(actions.begin(), actions.end(), [](const Entry& entry) { return !entry.action; }),
            actions.end());
        if (element->removed || actions.empty()) {
            m_byTarget.erase(element->target);
            m_elements[element->slot] = nullptr;
            ++m_holes;
            m_released.push_back(element->target);
            delete element;
        }
    }
    m_dirty.clear();
    if (m_holes * 2 > m_elements.size()) {
        size_t kept = 0;
        for (Element* element : m_elements) {
            if (element) {
                element->slot = kept;
                m_elements[kept++] = element;
            }
        }
        m_elements.resize(kept);
        m_holes = 0;
    }
    // Last: a released node may be freed, and its destructor calls back in here; a sweep
    // nested in a release appends to the list the outer loop is walking.
    if (m_releasing)
        return;
    m_releasing = true;
    for (size_t i = 0; i < m_released.size(); ++i)
        m_released[i]->release();
    m_released.clear();
    m_releasing = false;
}

} // namespace engine
