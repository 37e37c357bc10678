// Forward declarations for the layout folder: layout files, their timelines, and the
// layout editor's animation files.
#pragma once

namespace engine {

class ActionTimeline;
class ActionNode;
class ActionObject;
class ActionManagerEx;
class CSLoader;
class GUIReader;
class NodeFinder;
class NameCache;
struct KeyFrame;
struct NodeTracks;
struct TimelineData;
struct NodeData;
struct AnimationData;
struct LayoutData;

} // namespace engine
