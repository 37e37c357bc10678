// A layout file as parsed, before any node exists: the node tree (kind, properties in
// file order, children), the timeline it carries, and the layout editor's named
// animations. CSLoader builds nodes from it; the layout checker reads it as it is.
#pragma once

#include "engine/layout/TimelineData.h"
#include "engine/value/Value.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct NodeData {
    std::string kind;
    std::string name; // the "name" property, kept for messages and lookups
    std::vector<std::pair<std::string, Value>> properties;
    std::vector<NodeData> children;
};

struct AnimationData {
    std::string name;
    bool loop = false;
    TimelineData timeline;
};

struct LayoutData {
    NodeData root;
    bool hasTimeline = false;
    TimelineData timeline;
    std::vector<AnimationData> animations; // in file order

    const AnimationData* findAnimation(const std::string& name) const;
};

} // namespace engine
