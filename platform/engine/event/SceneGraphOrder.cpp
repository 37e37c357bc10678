/*
 * Ranks the nodes of a tree in two passes: walk() numbers them in draw order, then a sort by
 * global z, with that number breaking ties, gives the rank indexOf() returns. The ranks are a
 * snapshot taken at construction, so later changes to the tree need a new object.
 */
#include "engine/event/SceneGraphOrder.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <vector>

namespace engine {

SceneGraphOrder::SceneGraphOrder()
    : SceneGraphOrder(Director::getInstance()->getRunningScene())
{
}

SceneGraphOrder::SceneGraphOrder(Node* root)
{
    if (!root)
        return;
    walk(root);
    std::vector<const Node*> nodes;
    nodes.reserve(m_visitIndex.size());
    for (const auto& entry : m_visitIndex)
        nodes.push_back(entry.first);
    // Nodes visited as 0, 1, 2 with global z 0, 5, 0 get ranks 0, 2, 1.
    std::sort(nodes.begin(), nodes.end(), [this](const Node* a, const Node* b) {
        if (a->getGlobalZOrder() != b->getGlobalZOrder())
            return a->getGlobalZOrder() < b->getGlobalZOrder();
        return m_visitIndex.at(a) < m_visitIndex.at(b);
    });
    for (size_t i = 0; i < nodes.size(); ++i)
        m_rank[nodes[i]] = static_cast<int>(i);
}

void SceneGraphOrder::walk(Node* node)
{
    // Children are kept in draw order, so those below z 0 come first.
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        walk(children[i]);
    // The map's size before insertion is the next number: a root with childless children at z -1,
    // 0 and 2 gets 1, and they get 0, 2 and 3.
    m_visitIndex.emplace(node, static_cast<int>(m_visitIndex.size()));
    for (; i < children.size(); ++i)
        walk(children[i]);
}

int SceneGraphOrder::indexOf(const Node* node) const
{
    auto found = m_rank.find(node);
    return found == m_rank.end() ? -1 : found->second;
}

} // namespace engine
