// The baccarat room's signals: a signal of one call signature keeps its receivers, one per
// owner pointer, in priority order and calls them in turn when raised. Connects, disconnects
// and status changes asked for while the signal is being raised take effect when that raise
// ends; a receiver on hold keeps its calls and gets them when it is set to deliver again.
// Main thread only; nothing is locked.
//
//   EventDisptcher<void(float)> tick;
//   tick.connect(this, [this](float dt) { update(dt); }, 0, ED_RECV_DELIVER);
//   tick(1.0f / 60);
//   tick.disconnect(this);
//
// NOTE: equal priorities are not kept in connecting order: every connect re-sorts with an
// exchange that also swaps equal neighbours, which reverses each group of equal priority
// (owners A, B, C connected with one priority are called C, A, B). Nothing relies on the
// order among equals.
#pragma once

#include "engine/base/Console.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

// What a receiver does with a call: deliver it now, drop it, or keep it for later.
enum EDRecvStatus : int {
    ED_RECV_DELIVER = 0,
    ED_RECV_DROP = 1,
    ED_RECV_HOLD = 2,
};

// One call kept for later, without arguments or result.
class IztFuncCall {
public:
    virtual void Invoke() = 0;
    virtual ~IztFuncCall() = default;
};

// A callable with its arguments stored by value.
template <typename Fn, typename... Args> class stZTFuncData : public IztFuncCall {
public:
    explicit stZTFuncData(Fn fn, Args... args)
        : m_fn(std::move(fn))
        , m_args(std::move(args)...)
    {
    }

    void Invoke() override { stPARAM<std::index_sequence_for<Args...>>::call(m_fn, m_args); }

private:
    template <typename Indexes> struct stPARAM;
    template <size_t... I> struct stPARAM<std::index_sequence<I...>> {
        static void call(Fn& fn, std::tuple<Args...>& args) { fn(std::get<I>(args)...); }
    };

    Fn m_fn;
    std::tuple<Args...> m_args;
};

template <typename Fn, typename... Args>
std::shared_ptr<IztFuncCall> Make_ztFuncCall_Lambda(Fn fn, Args... args)
{
    return std::make_shared<stZTFuncData<Fn, Args...>>(std::move(fn), std::move(args)...);
}

// Calls in the order they were added.
class FuncCache {
public:
    void add(std::shared_ptr<IztFuncCall> call) { m_calls.push_back(std::move(call)); }
    void clear() { m_calls.clear(); }
    bool empty() const { return m_calls.empty(); }
    size_t size() const { return m_calls.size(); }

    // Runs what is in the cache now; calls added while they run wait for the next call().
    // NOTE: the cache is not touched after the list is moved out, so a call may destroy the
    // cache's owner.
    void call()
    {
        if (m_calls.empty())
            return;
        std::vector<std::shared_ptr<IztFuncCall>> calls = std::move(m_calls);
        m_calls.clear();
        for (const std::shared_ptr<IztFuncCall>& call : calls)
            call->Invoke();
    }

private:
    std::vector<std::shared_ptr<IztFuncCall>> m_calls;
};

// A map that keeps its entries in an order of its own: index[keys[i]] == i for every i.
template <typename Key, typename Value> class Vectormap {
public:
    Vectormap()
        : m_index(10)
    {
    }

    // A key already present keeps its place and gets the new value.
    void append(const Key& key, Value value)
    {
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            m_values[it->second] = std::move(value);
            return;
        }
        m_index[key] = m_keys.size();
        m_keys.push_back(key);
        m_values.push_back(std::move(value));
    }

    Value* find(const Key& key)
    {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_values[it->second];
    }

    void remove(const Key& key)
    {
        auto it = m_index.find(key);
        if (it == m_index.end())
            return;
        const size_t at = it->second;
        for (size_t later = at + 1; later < m_keys.size(); ++later)
            --m_index[m_keys[later]];
        m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(at));
        m_values.erase(m_values.begin() + static_cast<std::ptrdiff_t>(at));
        m_index.erase(key);
    }

    // Exchange sort: neighbours are swapped whenever before(left, right) does not hold, so
    // equal neighbours are swapped too.
    template <typename Before> void sort(Before before)
    {
        const size_t count = m_values.size();
        if (count < 2)
            return;
        for (size_t i = count - 1; i > 0; --i) {
            for (size_t j = 0; j < i; ++j) {
                if (!before(m_values[j], m_values[j + 1])) {
                    std::swap(m_keys[j], m_keys[j + 1]);
                    std::swap(m_values[j], m_values[j + 1]);
                }
            }
        }
        for (size_t i = 0; i < count; ++i)
            m_index[m_keys[i]] = i;
    }

    void clear()
    {
        m_index.clear();
        m_keys.clear();
        m_values.clear();
    }

    std::vector<Value>& getValues() { return m_values; }
    const std::vector<Key>& getKeys() const { return m_keys; }
    size_t size() const { return m_values.size(); }

private:
    std::unordered_map<Key, size_t> m_index;
    std::vector<Key> m_keys;
    std::vector<Value> m_values;
};

// What every signal offers an owner, whatever its signature.
class EventDisptcherProtocol {
public:
    virtual void disconnect(const void* owner) = 0;
    virtual void clear() = 0;
    virtual void setStatus(const void* owner, EDRecvStatus status) = 0;
    virtual void clearFuncCache(const void* owner) = 0;

protected:
    // Signals are held by value, never deleted through this interface.
    ~EventDisptcherProtocol() = default;
};

template <typename Signature> class EventDisptcher;

template <typename... Args> class EventDisptcher<void(Args...)> : public EventDisptcherProtocol {
public:
    using Callback = std::function<void(Args...)>;

    struct EventReciever {
        Callback fn;
        int priority = 0;
        int removed = 0;
        EDRecvStatus status = ED_RECV_DELIVER;
        FuncCache held;

        // A held call keeps a copy of the callback, so it reaches this receiver's callback
        // wherever the receiver has moved in the list since.
        void operator()(Args... args)
        {
            switch (status) {
            case ED_RECV_DELIVER:
                fn(args...);
                break;
            case ED_RECV_DROP:
                break;
            case ED_RECV_HOLD:
                held.add(Make_ztFuncCall_Lambda(fn, args...));
                break;
            }
        }

        // Back to delivering replays the held calls in order.
        void setStatus(EDRecvStatus newStatus)
        {
            status = newStatus;
            if (newStatus == ED_RECV_DELIVER)
                held.call();
        }
    };

    EventDisptcher() = default;
    EventDisptcher(const EventDisptcher&) = delete;
    EventDisptcher& operator=(const EventDisptcher&) = delete;
    ~EventDisptcher() = default;

    void connect(const void* owner, Callback fn, int priority = 0, EDRecvStatus status = ED_RECV_DELIVER)
    {
        if (dispatching) {
            pending.add(Make_ztFuncCall_Lambda(
                [this, owner, status, priority](
                    Callback& callback) { connectNow(owner, callback, priority, status); },
                std::move(fn)));
            return;
        }
        connectNow(owner, std::move(fn), priority, status);
    }

    // While raising, a removal is queued even for an owner not connected yet, so that a
    // connect queued earlier in the same raise does not outlive the owner's disconnect.
    void disconnect(const void* owner) override
    {
        EventReciever* receiver = receivers.find(owner);
        if (receiver)
            receiver->removed = 1;
        if (dispatching) {
            pending.add(Make_ztFuncCall_Lambda([this, owner] { receivers.remove(owner); }));
            return;
        }
        if (receiver)
            receivers.remove(owner);
    }

    // While raising, the receivers not called yet are skipped, the changes queued so far
    // are dropped and the receivers go when the raise ends; changes asked for after the
    // clear still apply.
    void clear() override
    {
        if (dispatching) {
            engine::log("EventDisptcher: clear while raising; done when the raise ends");
            for (EventReciever& receiver : receivers.getValues())
                receiver.removed = 1;
            pending.clear();
            pending.add(Make_ztFuncCall_Lambda([this] { receivers.clear(); }));
            return;
        }
        pending.clear();
        receivers.clear();
    }

    void setStatus(const void* owner, EDRecvStatus status) override
    {
        if (dispatching) {
            pending.add(Make_ztFuncCall_Lambda([this, owner, status] { setStatusNow(owner, status); }));
            return;
        }
        setStatusNow(owner, status);
    }

    void clearFuncCache(const void* owner) override
    {
        if (EventReciever* receiver = receivers.find(owner))
            receiver->held.clear();
    }

    // NOTE: a receiver must not raise the signal that is calling it; such a raise is
    // refused with a console line.
    void operator()(Args... args)
    {
        if (dispatching) {
            engine::log("EventDisptcher: raised inside its own raise; the inner raise is dropped");
            return;
        }
        dispatching = true;
        // Nothing changes the list during the walk: changes are queued, removal only marks.
        std::vector<EventReciever>& list = receivers.getValues();
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].removed)
                continue;
            list[i](args...);
        }
        dispatching = false;
        pending.call();
    }

    bool isConnected(const void* owner)
    {
        EventReciever* receiver = receivers.find(owner);
        return receiver && !receiver->removed;
    }
    size_t receiverCount() const { return receivers.size(); }
    // The owners in calling order.
    const std::vector<const void*>& owners() const { return receivers.getKeys(); }
    // Held calls of the owner's receiver (0 when it has none).
    size_t heldCount(const void* owner)
    {
        EventReciever* receiver = receivers.find(owner);
        return receiver ? receiver->held.size() : 0;
    }

private:
    void connectNow(const void* owner, Callback fn, int priority, EDRecvStatus status)
    {
        EventReciever receiver;
        receiver.fn = std::move(fn);
        receiver.priority = priority;
        receiver.status = status;
        receivers.append(owner, std::move(receiver));
        receivers.sort(
            [](const EventReciever& a, const EventReciever& b) { return a.priority < b.priority; });
    }

    void setStatusNow(const void* owner, EDRecvStatus status)
    {
        if (EventReciever* receiver = receivers.find(owner))
            receiver->setStatus(status);
    }

    bool dispatching = false;
    FuncCache pending;
    Vectormap<const void*, EventReciever> receivers;
};
