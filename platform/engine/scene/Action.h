// Actions: changes of a node spread over frames. The bases here are what every action
// builds on; a custom action derives from ActionInterval, calls initWithDuration(), and
// overrides startWithTarget() and update(t) for t from 0 to 1.
//
// step(dt) advances by dt seconds and returns the part of dt left over when the action
// finished within it, so a sequence hands that time to its next action and chains
// exactly on the 1/60 s clock.
#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <new>

namespace engine {

class Node;
struct ActionElement;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    // Called once when the action finishes by itself.
    virtual void stop();
    virtual bool isDone() const = 0;
    virtual double step(double dt) = 0;
    // Progress from 0 to 1 (eased progress may leave that range).
    virtual void update(float t);
    // Copies are not kept by the engine; actions that can give one override these.
    virtual Action* clone() const { return nullptr; }
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTarget(Node* target) { m_target = target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Set when the action is stopped from outside (stopAction, stopAllActions, cleanup);
    // containers then run no more of their parts, pending calls included.
    virtual void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

    // Every action comes from the action pool (ActionPool.h); the sized delete of the
    // virtual destructor gives back the slot of the object's own size.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* pointer, std::size_t size) noexcept;

protected:
    Action() = default;

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;
    bool m_cancelled = false;

private:
    friend class ActionManager;
    // The manager's record of the target this action was last added to, while it runs
    // there: stopping it then needs no search, nor the original target, which may be gone.
    ActionElement* m_managerElement = nullptr;
};

// An action with a known length.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }

protected:
    float m_duration = 0;
};

// Spread over a duration: update(t) gets the elapsed share of it.
class ActionInterval : public FiniteTimeAction {
public:
    // false for a negative or non-finite duration.
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_done; }
    double step(double dt) override;
    double getElapsed() const { return m_elapsed; }
    // Shows the state `seconds` after the start (clamped to the duration): update(t) by
    // default; containers override it to hand their parts exact times.
    virtual void advanceTo(double seconds);

    // Frame times are sums of 1/60 s: an action due within this much counts as finished.
    static constexpr double kTimeEpsilon = 1e-6;

protected:
    double m_elapsed = 0;
    bool m_done = false;
};

// Happens at once, in the frame its turn comes.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_done; }
    double step(double dt) override;

protected:
    bool m_done = false;
};

} // namespace engine
