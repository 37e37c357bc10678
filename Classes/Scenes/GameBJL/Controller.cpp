/*
 * Passes each lifecycle call down a tree of controllers, the parent changing its own state before
 * its children. Ending only marks a controller as dead; its parent's update() takes it off the
 * list and gives back the reference.
 */
#include "Scenes/GameBJL/Controller.h"

Controller::~Controller()
{
    for (Controller* child : children) {
        if (child)
            child->release();
    }
}

void Controller::addController(Controller* child)
{
    if (!child)
        return;
    child->retain();
    children.push_back(child);
}

void Controller::start()
{
    state = kRunning;
    // NOTE: indexes, not iterators: a child may add controllers while it starts.
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i] && children[i]->isAlive())
            children[i]->start();
    }
}

void Controller::end()
{
    state = kStopped;
    alive = false;
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i] && children[i]->isAlive())
            children[i]->end();
    }
    // The qualified call skips a subclass's update() and only prunes: the children just ended are
    // released now, not a frame later.
    Controller::update(0);
}

void Controller::pause()
{
    state = kPaused;
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i] && children[i]->isAlive())
            children[i]->pause();
    }
}

void Controller::resume()
{
    state = kRunning;
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i] && children[i]->isAlive())
            children[i]->resume();
    }
}

void Controller::update(float dt)
{
    for (size_t i = 0; i < children.size();) {
        Controller* child = children[i];
        if (!child) {
            // The index stays put after an erase, because the next child has moved into this slot.
            children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!child->isAlive()) {
            // Taken off the list before the release, which may destroy the child.
            children.erase(children.begin() + static_cast<std::ptrdiff_t>(i));
            child->release();
            continue;
        }
        // Stopped and paused children stay listed but get no frame time.
        if (child->getState() == kRunning)
            child->update(dt);
        ++i;
    }
}
