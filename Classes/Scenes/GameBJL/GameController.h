// The root of the baccarat room's controllers, one per room: it owns the child controllers
// (waiting tip and chips, betting, countdown, cards, result panel), starts them when the
// room is entered, drives their updates from the model's frame tick and ends them with the
// room, destroying itself and then the model.
//
// NOTE: end destroys the root from inside its own call, and endGame may run inside a
// handler of the model it destroys: both are freed only when the running calls return.
#pragma once

#include "Scenes/GameBJL/Controller.h"

class GameController : public Controller {
public:
    static GameController* getInstance();
    static GameController* peekInstance();
    static void destroyInstance();

    virtual bool init();
    virtual void clear();

    void start() override;
    void end() override;
    void update(float dt) override;

    // The model made sure of, the controllers started, the room's music on.
    void startGame();
    // Music off, the controllers ended (the root is gone after it), then the model.
    void endGame();

protected:
    GameController() = default;

private:
    // Keeps the root alive while one of its calls runs; the last one out frees a root that
    // was destroyed meanwhile.
    class Busy {
    public:
        explicit Busy(GameController* root);
        ~Busy();

    private:
        GameController* m_root;
    };

    int m_busy = 0;
    bool m_destroyPending = false;
};
