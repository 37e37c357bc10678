// Breadth-first lookup below one root, remembering every name found, so a page that asks
// for the same widgets every frame walks its tree once per name. The root and every
// remembered node are held (retained) until the cache forgets them.
//
// NOTE: a remembered node stays the answer even after it left the tree; forget() it
// when the page removes it. Missing names are not remembered (a later addChild counts).
#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Node;

class NameCache {
public:
    NameCache() = default;
    explicit NameCache(Node* root);
    ~NameCache();
    NameCache(const NameCache& other);
    NameCache& operator=(const NameCache& other);

    Node* getRoot() const { return m_root; }
    // A new root empties the cache.
    void setRoot(Node* root);

    // The root for "", else the remembered node, else the first breadth-first match.
    Node* find(const std::string& name);
    template <class T> T* findAs(const std::string& name) { return dynamic_cast<T*>(find(name)); }

    void forget(const std::string& name);
    void clear();
    size_t size() const { return m_found.size(); }

private:
    Node* m_root = nullptr;
    std::unordered_map<std::string, Node*> m_found;
};

} // namespace engine
