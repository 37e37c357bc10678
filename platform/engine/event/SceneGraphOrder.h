// The front-to-back rank of every node on the running scene, as the dispatcher asks
// nodes' listeners: a node drawn later (higher global z, then later in the draw walk:
// children below z 0, the node, the other children) ranks higher and is asked first.
// Invisible nodes keep their place: whether they take touches is their listeners' call.
#pragma once

#include <unordered_map>

namespace engine {

class Node;

class SceneGraphOrder {
public:
    // From the running scene; empty when nothing runs.
    SceneGraphOrder();
    explicit SceneGraphOrder(Node* root);

    // -1 for a node that is not on the tree.
    int indexOf(const Node* node) const;

private:
    void walk(Node* node);

    std::unordered_map<const Node*, int> m_visitIndex;
    std::unordered_map<const Node*, int> m_rank;
};

} // namespace engine
