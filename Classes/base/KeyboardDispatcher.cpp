#include "base/KeyboardDispatcher.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

// The delegate's own class, as a person reads it ("MsgBox", not "6MsgBox").
std::string classNameOf(KeyboardDispatcherDelegate* delegate)
{
    const char* mangled = typeid(*delegate).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

} // namespace

KeyboardDispatcher* KeyboardDispatcher::getInstance()
{
    static KeyboardDispatcher* instance = new KeyboardDispatcher();
    instance->attachListener();
    return instance;
}

KeyboardDispatcher::KeyboardDispatcher()
{
    m_listener = engine::EventListenerKeyboard::create();
    m_listener->retain();
    // Only the release is bound: a press never reaches a delegate.
    m_listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK)
            onKeyBackClicked();
    };
}

KeyboardDispatcher::~KeyboardDispatcher()
{
    if (m_listener->isRegistered())
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
    m_listener->release();
}

void KeyboardDispatcher::attachListener()
{
    // NOTE: on the phone this registers once for the whole run; headless tests tear every
    // listener down between cases, and the next use puts this one back.
    if (!m_listener->isRegistered())
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
            m_listener, 1);
}

void KeyboardDispatcher::addDelegate(KeyboardDispatcherDelegate* delegate)
{
    m_stack.push_back({ delegate, m_nextSerial++ });
}

void KeyboardDispatcher::removeDelegate(KeyboardDispatcherDelegate* delegate)
{
    auto found = std::find_if(m_stack.begin(), m_stack.end(),
        [delegate](const Entry& entry) { return entry.delegate == delegate; });
    if (found != m_stack.end())
        m_stack.erase(found);
}

void KeyboardDispatcher::removeAll(const KeyboardDispatcherDelegate* delegate)
{
    m_stack.erase(std::remove_if(m_stack.begin(), m_stack.end(),
                      [delegate](const Entry& entry) { return entry.delegate == delegate; }),
        m_stack.end());
}

void KeyboardDispatcher::clear()
{
    m_stack.clear();
}

void KeyboardDispatcher::onKeyBackClicked()
{
    // A delegate may push, remove or destroy others while it answers, so the walk goes by
    // the entries present when the key came and asks only those still on the stack.
    std::vector<uint64_t> walk;
    walk.reserve(m_stack.size());
    for (auto entry = m_stack.rbegin(); entry != m_stack.rend(); ++entry)
        walk.push_back(entry->serial);

    for (uint64_t serial : walk) {
        auto entry = std::find_if(m_stack.begin(), m_stack.end(),
            [serial](const Entry& candidate) { return candidate.serial == serial; });
        if (entry == m_stack.end() || !entry->delegate)
            continue;
        KeyboardDispatcherDelegate* delegate = entry->delegate;
        engine::log("%s className:%s", "onKeyBackClicked", classNameOf(delegate).c_str());
        if (delegate->onKeyReleased())
            return;
    }
}

std::vector<KeyboardDispatcherDelegate*> KeyboardDispatcher::getDelegates() const
{
    std::vector<KeyboardDispatcherDelegate*> delegates;
    delegates.reserve(m_stack.size());
    for (const Entry& entry : m_stack)
        delegates.push_back(entry.delegate);
    return delegates;
}

bool KeyboardDispatcher::hasDelegate(const KeyboardDispatcherDelegate* delegate) const
{
    return std::any_of(m_stack.begin(), m_stack.end(),
        [delegate](const Entry& entry) { return entry.delegate == delegate; });
}
