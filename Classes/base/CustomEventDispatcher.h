// One named custom event of the engine's dispatcher with at most one listener per owner:
// an object subscribes in one call and unsubscribes by its own address. Main thread only.
//
// NOTE: a copy (operator=) shares the listeners; the first of the two to clear removes
// them for both.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
class EventCustom;
class EventListenerCustom;
} // namespace engine

class CustomEventDispatcher {
public:
    using Callback = std::function<void(engine::EventCustom*)>;

    // An empty name becomes "EventDisptcher_Custom_Name_<n>", n counting such dispatchers.
    explicit CustomEventDispatcher(std::string name = std::string());
    CustomEventDispatcher(const CustomEventDispatcher&) = delete;
    ~CustomEventDispatcher();

    CustomEventDispatcher& operator=(const CustomEventDispatcher& other);

    // Nothing when the owner is connected already. The int is not used.
    void connect(void* owner, const Callback& callback, int priority = 0);
    void disconnect(void* owner);
    void clear();
    void operator()(void* userData) const;

    const std::string& getName() const { return m_name; }
    bool isConnected(void* owner) const { return m_listeners.count(owner) != 0; }
    size_t connectionCount() const { return m_listeners.size(); }

private:
    std::string m_name;
    std::map<void*, engine::EventListenerCustom*> m_listeners; // each retained
};
