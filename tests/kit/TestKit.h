// Drives the headless engine the way a person uses the phone: a director on the manual
// clock with a 720 x 1280 design area, a temporary writable folder, frames stepped by
// hand, touches on points or on nodes found by name, the back key, a record of every
// custom event dispatched, the console lines, and a text dump of the tree.
//
//   class MsgBoxTest : public ::testing::Test { protected: engine::testkit::TestKit kit; };
//   kit.runScene();  kit.scene()->addChild(page);
//   kit.tap("page/panel/btn_ok");  kit.step();
//   EXPECT_EQ(kit.eventCount("EVENT_TITLEWITHBACKLAYER_BACK"), 1u);
//
// Touches and keys are dispatched at once, between frames; nothing steps a frame unless
// the test asks (step / stepSeconds), so autoreleased objects live until then.
#pragma once

#include "engine/event/TouchReach.h"
#include "engine/math/Vec2.h"
#include "kit/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
class Director;
class EventDispatcher;
class Node;
class Scene;
class Touch;
} // namespace engine

namespace engine::testkit {

class TestKit {
public:
    TestKit();
    ~TestKit();
    TestKit(const TestKit&) = delete;
    TestKit& operator=(const TestKit&) = delete;

    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;
    static constexpr double kFrameSeconds = 1.0 / 60;

    Director* director() const;
    EventDispatcher* dispatcher() const;
    // The running scene (null before runScene).
    Scene* scene() const;
    // Shows the scene (a new empty one when null) and steps one frame, so that it is the
    // running scene whether or not another one ran before.
    Scene* runScene(Scene* scene = nullptr);

    // --- time --------------------------------------------------------------------
    void step(int frames = 1);
    // Whole frames covering the time: 0.2 s is 12 frames, 1 s is 60.
    void stepSeconds(double seconds);

    // --- finding nodes -------------------------------------------------------------
    // "page/panel/btn_ok": each name is looked for depth-first below the node found for
    // the previous one (so unnamed or unlisted levels in between do not matter), starting
    // at the running scene. Null when a name is missing.
    Node* find(const std::string& path) const;
    Node* find(Node* root, const std::string& path) const;
    template <class T> T* findAs(const std::string& path) const { return dynamic_cast<T*>(find(path)); }
    // The world point of the middle of the node's content.
    static Vec2 centreOf(const Node* node);
    // The node and every ancestor are visible.
    static bool isShown(const Node* node);

    // --- touches (design coordinates) -----------------------------------------------
    void touchBegan(const Vec2& point, int id = 0);
    void touchMoved(const Vec2& point, int id = 0);
    void touchEnded(const Vec2& point, int id = 0);
    void touchCancelled(const Vec2& point, int id = 0);
    // Down and up at one point.
    void tap(const Vec2& point);
    // Touches by path are those a person could make. They go down on the node's centre,
    // and fail the test (with a dump) when the node is missing or hidden, when its centre
    // lies off the 720 x 1280 design screen (nothing is touched then), or when the touch
    // going down is swallowed by another node first, one neither the node, inside it nor
    // holding it (a page or box on top, the busy overlay): the failure names that node and
    // the touch is cancelled.
    bool tap(const std::string& path);
    // Down at from, moved in equal steps, up at to.
    void drag(const Vec2& from, const Vec2& to, int steps = 4);
    bool drag(const std::string& path, const Vec2& delta, int steps = 4);
    // Press, slide to a point, and lift there (a press that leaves the widget).
    bool pressAndSlideOff(const std::string& path, const Vec2& to);
    // The point lies on the design screen.
    static bool isOnScreen(const Vec2& point);

    // --- what a touch reaches (for checks of a whole screen) ------------------------------
    // The claims a touch going down at the design point would get, in the dispatcher's order,
    // up to the one that swallows it, from the listeners' claim tests: no touch goes down, so
    // nothing on the page changes (engine/event/TouchReach.h, probeTouchClaims).
    std::vector<TouchClaim> claimsOfTouchAt(const Vec2& point);
    // The node the first claim of a touch at the point belongs to: what a person's finger
    // there reaches. Null when nothing claims it or a listener of fixed priority does.
    Node* nodeTouchedAt(const Vec2& point);
    // The Android back key: pressed, then released (key code 6).
    void pressBack();

    // --- custom events ---------------------------------------------------------------
    struct DispatchedEvent {
        std::string name;
        void* userData;
    };
    // Every custom event dispatched since the kit started or clearEvents, in order.
    const std::vector<DispatchedEvent>& events() const { return m_events; }
    std::vector<std::string> eventNames() const;
    size_t eventCount(const std::string& name) const;
    void clearEvents() { m_events.clear(); }

    // --- looking at the tree ---------------------------------------------------------
    enum class Dump { VISIBLE, ALL };
    // One line per node, indented by depth:
    //   Layer "page" pos=(0,0) size=(720,1280)
    //     Button "btn_ok" pos=(360,100) size=(200,80) text="OK"
    // VISIBLE leaves hidden subtrees out; ALL marks them "hidden".
    std::string dumpTree(Dump mode = Dump::VISIBLE) const;
    static std::string dumpTree(const Node* root, Dump mode = Dump::VISIBLE);

    // --- console and files --------------------------------------------------------
    ConsoleCapture& console() { return m_console; }
    // The temporary writable folder (ends with '/'), removed when the kit ends.
    std::string writablePath() const;
    // The temporary folder of the desktop's secret key (ends with '/'), apart from the
    // writable one; while the kit lives the desktop keeps secrets in its sealed file.
    std::string keyFolder() const { return m_keys.path() + "/"; }

private:
    void dispatchTouch(int phase, const Vec2& point, int id);
    Node* locateForTouch(const std::string& path);
    // Puts the finger down on the node's centre as a person would (see tap); false, the
    // test failed, when that is not possible.
    bool touchDownOn(const std::string& path, Vec2& at);

    TempFolder m_writable { "qv-kit" };
    TempFolder m_keys { "qv-kit-keys" };
    ConsoleCapture m_console;
    std::vector<DispatchedEvent> m_events;
    std::map<int, Touch*> m_touches;
    std::string m_previousWritablePath;
    std::string m_previousResourceRoot;
    std::vector<std::string> m_previousSearchPaths;
    std::vector<std::string> m_previousResolutions;
};

} // namespace engine::testkit
