// Eased actions: the inner action's progress goes through a curve of Easing.h. The inner
// action may be any interval action, a sequence or a spawn included.
#pragma once

#include "engine/scene/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void cancel() override;
    ActionInterval* getInnerAction() const { return m_inner; }
    // False for a null inner action.
    bool initWithAction(ActionInterval* action);

protected:
    ActionInterval* m_inner = nullptr;
};

// With a rate: progress t^rate (in), t^(1/rate) (out), both halves (in-out).
class EaseRateAction : public ActionEase {
public:
    float getRate() const { return m_rate; }
    // False also for a rate that is not above 0.
    bool initWithAction(ActionInterval* action, float rate);

protected:
    float m_rate = 1;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    void update(float t) override;
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    void update(float t) override;
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    void update(float t) override;
};

class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    void update(float t) override;
};

class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    void update(float t) override;
};

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    void update(float t) override;
};

} // namespace engine
