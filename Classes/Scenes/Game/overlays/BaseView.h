// The base of the table's self-contained views (the table chat, the host's head block, the
// gift views): a full-screen layer that builds its widgets from one layout file, finds them
// by name, wires a callback to the end of a touch on a widget, and listens for game-server
// messages and named events with listeners it owns. The listeners live exactly as long as
// the view, on the stage or not; there is no unsubscribing. Main thread only.
//
//   bool ChatView::init()
//   {
//       if (!BaseView::init() || !createUI("UIGameChat.csb"))
//           return false;
//       addTouchEndEventListener(button, [this] { onChatBtnClick(); });
//       addServerEvent(gamemsg::kChatNotice, [this](engine::EventCustom* e) { ... });
//   }
#pragma once

#include "common/MessageListeners.h"

#include "engine/scene/Layer.h"

#include <functional>
#include <string>

namespace engine {
class EventCustom;
namespace ui {
class Widget;
}
} // namespace engine

class WireReader;

class BaseView : public engine::Layer {
public:
    using EventCallback = std::function<void(engine::EventCustom* event)>;
    // Where a listener starts reading a server message: its first body field, or where an
    // earlier listener left it (a message raised again past its first fields).
    enum class ReadFrom { BODY_START, WHERE_IT_STANDS };

    ~BaseView() override;

    // Loads the layout whole and adds its root as a child. False (the loader logs why)
    // when it does not load: the view then has no root and every look-up gives null.
    virtual bool createUI(const std::string& layoutFile);

    // Depth-first, pre-order from the layout's root: the first node of that exact name.
    engine::Node* seekWidgetByName(const std::string& name) const;
    // The same from a start node, the start itself included; null start gives null.
    static engine::Node* seekWidgetByName(engine::Node* start, const std::string& name);

    // The function runs only when a touch ends on the widget (lifted inside it); it
    // replaces the widget's touch callback. Null widgets are ignored.
    void addTouchEndEventListener(engine::ui::Widget* widget, std::function<void()> callback);
    // A listener of the event named by the message id in decimal.
    void addServerEvent(unsigned long msgId, EventCallback callback);
    void addLocalEvent(const std::string& eventName, EventCallback callback);

    // Reads the message of a server event, then rewinds it for the listeners after this one.
    // False when the event has no message or the body was cut short (one error-log line,
    // "<what> cut short", under the view's name).
    static bool readServerMessage(engine::EventCustom* event, const char* view, const char* what,
        const std::function<void(WireReader& in)>& read, ReadFrom from = ReadFrom::BODY_START);

    engine::Node* getRoot() const { return m_root; }
    size_t getListenerCount() const { return m_listeners.size(); }

protected:
    BaseView() = default;

    // The set-up of a view made in three steps of its own: the base's, then the view's data,
    // its widgets and its listeners, in that order. False only when the base's fails.
    //
    //   bool GiftListView::init()
    //   {
    //       return initInSteps(&GiftListView::initData, &GiftListView::initUI, &GiftListView::initEvent);
    //   }
    template <class View> bool initInSteps(void (View::*data)(), void (View::*ui)(), void (View::*event)())
    {
        if (!BaseView::init())
            return false;
        View* view = static_cast<View*>(this);
        (view->*data)();
        (view->*ui)();
        (view->*event)();
        return true;
    }

private:
    engine::Node* m_root = nullptr; // a child
    MessageListeners m_listeners;
};
