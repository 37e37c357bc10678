/*
 * Searches a node tree by name without recursion, so depth costs heap and not call stack. path
 * builds on depthFirst, starting each search from the previous match.
 */
#include "engine/layout/NodeFinder.h"

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

Node* NodeFinder::child(const Node* parent, const std::string& name)
{
    return parent ? parent->getChildByName(name) : nullptr;
}

Node* NodeFinder::depthFirst(Node* root, const std::string& name)
{
    if (!root)
        return nullptr;
    // An explicit stack: a deep tree must not cost the call stack.
    std::vector<Node*> pending { root };
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (node->getName() == name)
            return node;
        const std::vector<Node*>& children = node->getChildren();
        // Pushed in reverse, so the first child is popped first and its whole subtree is searched
        // before its next sibling.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (*it)
                pending.push_back(*it);
        }
    }
    return nullptr;
}

Node* NodeFinder::breadthFirst(Node* root, const std::string& name)
{
    if (!root)
        return nullptr;
    std::vector<Node*> level { root };
    std::vector<Node*> next;
    while (!level.empty()) {
        // The whole level is compared before its children are gathered, so a shallower match wins.
        for (Node* node : level) {
            if (node->getName() == name)
                return node;
        }
        next.clear();
        for (Node* node : level) {
            for (Node* child : node->getChildren()) {
                if (child)
                    next.push_back(child);
            }
        }
        level.swap(next);
    }
    return nullptr;
}

Node* NodeFinder::path(Node* root, const std::string& path)
{
    Node* node = root;
    size_t begin = 0;
    while (node && begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        // Empty parts are skipped: "A//B" acts like "A/B", and an empty path gives the root. A
        // failed search sets node to null and ends the loop.
        if (end > begin)
            node = depthFirst(node, path.substr(begin, end - begin));
        begin = end + 1;
    }
    return node;
}

} // namespace engine
