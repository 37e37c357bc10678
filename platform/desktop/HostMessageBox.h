// The platform's message box (engine::MessageBox) as the windowed host shows it: drawn by
// the host over the scene, in its own window, with an OK button, instead of a native
// dialog, which is modal outside the frame loop and has nowhere to go without a window
// manager (as under Xvfb). Boxes come one at a time in the order raised; while one is up it
// takes every touch and key, as a native box would; OK, Return or Escape closes it and the
// next one follows at the next frame.
//
// Names, for finding them (HostScript.h): "host_message_box" (the root, over the scene
// while a box is up), below it "title", "text", "btn_ok".
#pragma once

#include "engine/math/Vec2.h"

#include <deque>
#include <mutex>
#include <string>

namespace engine {
class Node;
}

namespace desktop {

class HostMessageBox {
public:
    static constexpr const char* kName = "host_message_box";

    HostMessageBox() = default;
    HostMessageBox(const HostMessageBox&) = delete;
    HostMessageBox& operator=(const HostMessageBox&) = delete;
    ~HostMessageBox();

    // Any thread: queued for the next update.
    void post(const std::string& text, const std::string& title);
    // Main thread, before each frame: shows the next box when none is up.
    void update();
    // The box shown now (the director's notification node), or null.
    engine::Node* shown() const { return m_root; }

    // Main thread. True when a box is up, which then takes the touch (phases 0 began,
    // 1 moved, 2 ended; design points): a press and lift on OK closes it.
    bool touch(int phase, const engine::Vec2& point);
    // True when a box is up: the key (Return, Escape or the back key) closes it.
    bool key();

private:
    struct Pending {
        std::string text, title;
    };
    void open(const Pending& box);
    void close();
    bool onOk(const engine::Vec2& point) const;

    std::mutex m_mutex;
    std::deque<Pending> m_pending;
    engine::Node* m_root = nullptr;
    engine::Node* m_ok = nullptr;
    bool m_pressedOnOk = false;
};

} // namespace desktop
