// Actions made of actions: one after another, together, repeated.
#pragma once

#include "engine/scene/Action.h"

#include <vector>

namespace engine {

// The parts of a sequence or a spawn: held retained, cancelled with the whole, and
// update(t) shown as the time that share of the duration gives.
class ActionGroup : public ActionInterval {
public:
    ~ActionGroup() override;
    void update(float t) override;
    void cancel() override;

protected:
    // Takes the parts up to the first null; false (logged as `kind`) when there are none.
    bool takeParts(const std::vector<FiniteTimeAction*>& actions, const char* kind);

    std::vector<FiniteTimeAction*> m_actions;
};

// One after another; the next starts in the frame the previous ends, with the time it
// left over. Construction stops at the first null, as the engine always has, so
// Sequence::create(a, b, nullptr) holds a and b.
class Sequence : public ActionGroup {
public:
    template <class... Actions> static Sequence* create(Actions... actions)
    {
        return createWithVector({ static_cast<FiniteTimeAction*>(actions)... });
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double seconds) override;

protected:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<double> m_ends; // each part's end time
    size_t m_current = 0;
    bool m_currentStarted = false;
};

// Together; lasts as long as its longest part.
class Spawn : public ActionGroup {
public:
    template <class... Actions> static Spawn* create(Actions... actions)
    {
        return createWithVector({ static_cast<FiniteTimeAction*>(actions)... });
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double seconds) override;

protected:
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<bool> m_finished;
};

// The inner action times times; each round restarts it from the node's state then.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void advanceTo(double seconds) override;
    void cancel() override;

protected:
    FiniteTimeAction* m_inner = nullptr;
    unsigned int m_times = 0;
    unsigned int m_round = 0;
};

// Never done; an inner action of no duration runs at most once a frame.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    bool isDone() const override { return false; }
    double step(double dt) override;
    void cancel() override;
    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    ActionInterval* m_inner = nullptr;
};

} // namespace engine
