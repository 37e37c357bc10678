// The composite base of the baccarat room's controllers: a state, an alive flag and child
// controllers, to which start, end, pause, resume and the frame update are passed down.
// A child that has ended is released by its parent's next update.
#pragma once

#include "engine/base/Ref.h"

#include <vector>

class Controller : public engine::Ref {
public:
    static constexpr int kStopped = 0;
    static constexpr int kRunning = 1;
    static constexpr int kPaused = 2;

    ~Controller() override;

    virtual void start();
    virtual void end();
    virtual void pause();
    virtual void resume();
    virtual void update(float dt);

    int getState() const { return state; }
    bool isAlive() const { return alive; }
    // The parent holds a reference to the child from now on.
    void addController(Controller* child);
    const std::vector<Controller*>& getChildren() const { return children; }

protected:
    Controller() = default;

    int state = kStopped;
    bool alive = true;
    std::vector<Controller*> children; // each retained; null slots are pruned
};
