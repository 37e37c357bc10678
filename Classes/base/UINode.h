// Finds a widget of a loaded layout by name: the first node in depth-first pre-order that
// has the name and is of the kind asked for. A node that has the name but is of another
// kind ends the search of its own subtree; the search goes on with its next sibling.
//
//   auto* ok = getUINode<engine::ui::Button>(page, "btn_ok");
#pragma once

#include "engine/scene/Node.h"

#include <string>

template <class T> T* getUINode(engine::Node* root, const std::string& name)
{
    if (!root)
        return nullptr;
    if (root->getName() == name)
        return dynamic_cast<T*>(root);
    for (engine::Node* child : root->getChildren()) {
        if (!child)
            continue;
        if (T* found = getUINode<T>(child, name))
            return found;
    }
    return nullptr;
}
