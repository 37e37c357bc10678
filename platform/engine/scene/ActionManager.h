// Runs every node's actions on the frame clock. A node with actions is retained until
// its last action finishes or is stopped; a paused node's actions keep their place.
//
// NOTE: an action added during frame N first advances in frame N+1, so a 0.2 s move
// started between frames ends exactly 12 frames later. Actions may be stopped, added and
// their node removed from inside another action's callback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;
struct ActionElement;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Director: once per frame before update().
    void beginFrame() { ++m_frame; }
    void update(double dt);

private:
    using Element = ActionElement;

    // The node's own record when this is its manager, else the record kept for it here.
    Element* elementOf(const Node* target) const;
    void bind(Node* target, Element* element);
    void unbind(Element* element);
    // Records come from blocks kept while any is in use, so a scene's worth of animated
    // nodes costs a few allocations, not one each.
    Element* acquire();
    void recycle(Element* element);

    void detach(Element& element, size_t index);
    // Stops the first action of the tag on the target, or all of them.
    void removeByTag(int tag, Node* target, bool all);
    void cancelAll(Element& element);
    bool removeFrom(Element& element, Action* action);
    // Compacts only the elements touched since the last sweep, so tearing down N nodes
    // one by one costs N, not N squared.
    void sweep();
    void squeeze();

    // Targets whose own manager is another one.
    std::unordered_map<const Node*, Element*> m_foreign;
    // In order of first action. A swept element leaves a null hole; the holes are
    // squeezed out before an update once they are half the vector.
    std::vector<Element*> m_elements;
    std::vector<Element*> m_dirty;
    std::vector<Node*> m_released; // swept targets waiting for their release
    std::vector<std::unique_ptr<Element[]>> m_blocks;
    Element* m_free = nullptr;
    size_t m_inUse = 0;
    bool m_releasing = false;
    size_t m_holes = 0;
    uint64_t m_frame = 0;
    // Walks over elements or entries in progress (update, removals); a release during
    // one may call back in, and its sweep waits for the walk to end.
    int m_walking = 0;
};

} // namespace engine
