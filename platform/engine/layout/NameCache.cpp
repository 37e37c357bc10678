/*
 * Remembers nodes found by name under one root and owns one reference to the root and to each
 * remembered node. Every change of root goes through setRoot, which empties the map; the
 * destructor uses it with null.
 */
#include "engine/layout/NameCache.h"

#include "engine/layout/NodeFinder.h"
#include "engine/scene/Node.h"

namespace engine {

NameCache::NameCache(Node* root)
{
    setRoot(root);
}

NameCache::~NameCache()
{
    setRoot(nullptr);
}

NameCache::NameCache(const NameCache& other)
{
    *this = other;
}

NameCache& NameCache::operator=(const NameCache& other)
{
    // Without this test setRoot would empty the very map that is copied next.
    if (this == &other)
        return *this;
    setRoot(other.m_root);
    for (const auto& [name, node] : other.m_found) {
        node->retain();
        m_found.emplace(name, node);
    }
    return *this;
}

void NameCache::setRoot(Node* root)
{
    // The new root is retained before anything is released, as it may be the old root or held only
    // by this cache.
    if (root)
        root->retain();
    clear();
    if (m_root)
        m_root->release();
    m_root = root;
}

Node* NameCache::find(const std::string& name)
{
    if (name.empty())
        return m_root;
    auto it = m_found.find(name);
    if (it != m_found.end())
        return it->second;
    Node* node = NodeFinder::breadthFirst(m_root, name);
    if (node) {
        node->retain();
        m_found.emplace(name, node);
    }
    return node;
}

void NameCache::forget(const std::string& name)
{
    auto it = m_found.find(name);
    if (it == m_found.end())
        return;
    Node* node = it->second;
    m_found.erase(it);
    node->release();
}

void NameCache::clear()
{
    // The map is emptied first, so releases that destroy nodes cannot meet stale entries.
    std::unordered_map<std::string, Node*> found;
    found.swap(m_found);
    for (auto& entry : found)
        entry.second->release();
}

} // namespace engine
