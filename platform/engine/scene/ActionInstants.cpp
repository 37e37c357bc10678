/*
 * Makes a single change to the node, or a call, from update(), which ignores its progress value.
 * Run alone, such an action goes through ActionInstant::step(), which calls update() once per
 * start; inside a sequence or spawn the container calls update() directly. The ones that change
 * the node act on m_target, which startWithTarget() sets and stop() clears.
 */
#include "engine/scene/ActionInstants.h"

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(const std::function<void()>& function)
{
    auto* action = new (std::nothrow) CallFunc();
    if (action)
        action->m_function = function;
    return finishCreate(action, action != nullptr);
}

void CallFunc::update(float)
{
    // Calling an empty std::function would throw, so an action made with one does nothing.
    if (m_function)
        m_function();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function)
{
    auto* action = new (std::nothrow) CallFuncN();
    if (action)
        action->m_function = function;
    return finishCreate(action, action != nullptr);
}

void CallFuncN::update(float)
{
    if (m_function)
        m_function(m_target);
}

Show* Show::create()
{
    auto* action = new (std::nothrow) Show();
    return finishCreate(action, action != nullptr);
}

void Show::update(float)
{
    // The target is null before the first start and again after stop().
    if (m_target)
        m_target->setVisible(true);
}

Hide* Hide::create()
{
    auto* action = new (std::nothrow) Hide();
    return finishCreate(action, action != nullptr);
}

void Hide::update(float)
{
    if (m_target)
        m_target->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    auto* action = new (std::nothrow) RemoveSelf();
    if (action)
        action->m_cleanup = cleanup;
    return finishCreate(action, action != nullptr);
}

void RemoveSelf::update(float)
{
    // NOTE: with cleanup this stops the node's actions, this one included; the action
    // manager holds both until the step returns.
    if (m_target)
        m_target->removeFromParentAndCleanup(m_cleanup);
}

} // namespace engine
