#include "engine/scene/ActionManager.h"

#include "engine/base/Console.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <type_traits>

namespace engine {

namespace {

struct Entry {
    Action* action = nullptr;
    uint64_t addedFrame = 0;
};

// A target's actions: most nodes run one or two at a time, which live in the element
// itself; more move to the heap, doubling. Trivially destructible, so that freeing a
// block of elements touches none of them: reset() gives the heap room back.
class EntryList {
public:
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    Entry& operator[](size_t index) { return data()[index]; }
    const Entry* begin() const { return m_heap ? m_heap : m_inline; }
    const Entry* end() const { return begin() + m_size; }

    void push_back(const Entry& entry)
    {
        if (m_size == m_capacity) {
            auto* grown = new Entry[m_capacity * 2];
            std::copy(data(), data() + m_size, grown);
            delete[] m_heap;
            m_heap = grown;
            m_capacity *= 2;
        }
        data()[m_size++] = entry;
    }
    // Drops the entries whose action was detached, keeping the order of the others.
    void compact()
    {
        Entry* first = data();
        Entry* kept = std::remove_if(first, first + m_size, [](const Entry& entry) { return !entry.action; });
        m_size = static_cast<uint32_t>(kept - first);
    }
    void reset()
    {
        delete[] m_heap;
        m_heap = nullptr;
        m_capacity = kInline;
        m_size = 0;
    }

private:
    static constexpr uint32_t kInline = 2;
    Entry* data() { return m_heap ? m_heap : m_inline; }

    Entry m_inline[kInline];
    Entry* m_heap = nullptr;
    uint32_t m_size = 0;
    uint32_t m_capacity = kInline;
};
static_assert(std::is_trivially_destructible<EntryList>::value, "blocks are freed without destructors");

constexpr size_t kElementsPerBlock = 256;

} // namespace

struct ActionElement {
    Node* target = nullptr;
    EntryList actions;
    size_t live = 0; // entries whose action is not yet detached
    size_t slot = 0; // index in m_elements
    bool paused = false;
    bool removed = false;
    bool dirty = false; // queued in m_dirty
    ActionElement* nextFree = nullptr;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    removeAllActions();
}

ActionManager::Element* ActionManager::elementOf(const Node* target) const
{
    if (!target)
        return nullptr;
    if (target->m_actionManager == this)
        return target->m_actionElement;
    auto found = m_foreign.find(target);
    return found == m_foreign.end() ? nullptr : found->second;
}

void ActionManager::bind(Node* target, Element* element)
{
    if (target->m_actionManager == this)
        target->m_actionElement = element;
    else
        m_foreign[target] = element;
}

void ActionManager::unbind(Element* element)
{
    // The target is still retained here, so it can be told.
    Node* target = element->target;
    if (target->m_actionManager == this)
        target->m_actionElement = nullptr;
    else
        m_foreign.erase(target);
}

ActionManager::Element* ActionManager::acquire()
{
    if (!m_free) {
        auto block = std::make_unique<Element[]>(kElementsPerBlock);
        for (size_t i = kElementsPerBlock; i-- > 0;) {
            block[i].nextFree = m_free;
            m_free = &block[i];
        }
        m_blocks.push_back(std::move(block));
    }
    Element* element = m_free;
    m_free = element->nextFree;
    element->nextFree = nullptr;
    ++m_inUse;
    return element;
}

void ActionManager::recycle(Element* element)
{
    element->target = nullptr;
    element->actions.reset();
    element->live = 0;
    element->slot = 0;
    element->paused = false;
    element->removed = false;
    element->dirty = false;
    element->nextFree = m_free;
    m_free = element;
    --m_inUse;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;
    Element* element = elementOf(target);
    if (!element) {
        // Outside a walk the holes are squeezed out here too, so that adding and stopping
        // between updates cannot grow the vector.
        if (!m_walking && m_holes * 2 > m_elements.size())
            squeeze();
        element = acquire();
        element->target = target;
        element->paused = paused;
        element->slot = m_elements.size();
        bind(target, element);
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
    action->m_managerElement = element;
    action->startWithTarget(target);
}

void ActionManager::detach(Element& element, size_t index)
{
    Action* action = element.actions[index].action;
    if (!action)
        return;
    element.actions[index].action = nullptr;
    if (action->m_managerElement == &element)
        action->m_managerElement = nullptr;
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
    // The element it was last added to first, when it is one of ours; an action run on
    // several targets or managers is looked for in element order otherwise.
    ++m_walking;
    Element* last = action->m_managerElement;
    bool removed = last && elementOf(last->target) == last && removeFrom(*last, action);
    for (size_t e = 0; !removed && e < m_elements.size(); ++e)
        removed = m_elements[e] && removeFrom(*m_elements[e], action);
    --m_walking;
    if (removed && !m_walking)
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
    Element* element = elementOf(target);
    if (!element)
        return;
    ++m_walking;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        Action* action = element->actions[i].action;
        if (action && action->getTag() == tag) {
            action->cancel();
            detach(*element, i);
            if (!all)
                break;
        }
    }
    --m_walking;
    if (!m_walking)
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
    Element* element = elementOf(target);
    if (!element)
        return;
    ++m_walking;
    cancelAll(*element);
    --m_walking;
    if (!m_walking)
        sweep();
}

void ActionManager::removeAllActions()
{
    ++m_walking;
    for (size_t e = 0; e < m_elements.size(); ++e)
        if (m_elements[e])
            cancelAll(*m_elements[e]);
    --m_walking;
    if (!m_walking)
        sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    Element* element = elementOf(target);
    if (!element)
        return nullptr;
    for (const Entry& entry : element->actions)
        if (entry.action && entry.action->getTag() == tag)
            return entry.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Element* element = elementOf(target);
    return element ? element->live : 0;
}

void ActionManager::pauseTarget(Node* target)
{
    if (Element* element = elementOf(target))
        element->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Element* element = elementOf(target))
        element->paused = false;
}

void ActionManager::update(double dt)
{
    if (!m_walking && m_holes * 2 > m_elements.size())
        squeeze();
    ++m_walking;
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
    --m_walking;
    if (!m_dirty.empty() && !m_walking)
        sweep();
}

void ActionManager::squeeze()
{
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

void ActionManager::sweep()
{
    // No callback runs until the release loop, so the dirty list is walked in place and
    // keeps its capacity: a teardown of N nodes allocates nothing per node here.
    for (Element* element : m_dirty) {
        element->dirty = false;
        element->actions.compact();
        if (element->removed || element->actions.empty()) {
            unbind(element);
            m_elements[element->slot] = nullptr;
            ++m_holes;
            m_released.push_back(element->target);
            recycle(element);
        }
    }
    m_dirty.clear();
    // Nothing in use: the holes go at once, and all blocks but one, so a large scene left
    // keeps no memory. Otherwise the next update squeezes the holes out.
    if (m_inUse == 0) {
        m_elements.clear();
        m_holes = 0;
        if (m_blocks.size() > 1) {
            m_blocks.resize(1);
            m_free = nullptr;
            for (size_t i = kElementsPerBlock; i-- > 0;) {
                m_blocks[0][i].nextFree = m_free;
                m_free = &m_blocks[0][i];
            }
        }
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
