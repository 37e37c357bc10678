// Forward declarations of the event folder, for headers that only pass pointers.
#pragma once

namespace engine {
class Event;
class EventCustom;
class EventDispatcher;
class EventKeyboard;
class EventListener;
class EventListenerCustom;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class EventTouch;
class NodeTouchListener;
class Touch;
class TouchTarget;
} // namespace engine
