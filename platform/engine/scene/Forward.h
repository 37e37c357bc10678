// Forward declarations of the scene folder, for headers that only pass pointers.
#pragma once

namespace engine {
class Action;
class ActionInstant;
class ActionInterval;
class ActionManager;
class Animation;
class AnimationCache;
class Application;
class Director;
class FiniteTimeAction;
class GLView;
class Layer;
class LayerColor;
class Node;
class Renderer;
class Scene;
class SpriteFrame;
} // namespace engine
