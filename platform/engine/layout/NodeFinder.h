// Finding nodes of a loaded layout by name. Every search includes the node it starts
// from and answers null for a null start or a missing name.
//   child         the first direct child of that name (draw order)
//   depthFirst    the first in pre-order: a node before its children, children in order
//   breadthFirst  the first level by level from the start
// The typed forms answer null when the node found first is of another kind; they do not
// look further (a page's names are unique; a wrong kind is a layout fault to see).
#pragma once

#include <string>

namespace engine {

class Node;

class NodeFinder {
public:
    static Node* child(const Node* parent, const std::string& name);
    static Node* depthFirst(Node* root, const std::string& name);
    static Node* breadthFirst(Node* root, const std::string& name);

    template <class T> static T* childAs(const Node* parent, const std::string& name)
    {
        return dynamic_cast<T*>(child(parent, name));
    }
    template <class T> static T* depthFirstAs(Node* root, const std::string& name)
    {
        return dynamic_cast<T*>(depthFirst(root, name));
    }
    template <class T> static T* breadthFirstAs(Node* root, const std::string& name)
    {
        return dynamic_cast<T*>(breadthFirst(root, name));
    }

    // "BACKGROUND/TITLEBG/BUTTON_VIP": each name depth first below the previous match.
    static Node* path(Node* root, const std::string& path);
};

} // namespace engine
