/*
 * Plays the person and the phone for a test on top of process-wide singletons, whose state the
 * constructor swaps and the destructor puts back or resets, so the lives of two kits must not
 * overlap. Input by path is first resolved to a node, checked for visibility and screen bounds,
 * and put down while the claims on it are recorded; only then do the moves and the lift follow.
 * Finger phases, by path or by point, all end in dispatchTouch, which keeps one Touch per finger
 * id. Custom events come back through the dispatcher's observer into one list. Problems are
 * reported with ADD_FAILURE, which does not stop the test, so helpers also return false or null.
 */
#include "kit/TestKit.h"

#include "desktop/SecretStore.h"

#include "engine/base/Clock.h"
#include "engine/base/Diagnostics.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventKeyboard.h"
#include "engine/event/EventTouch.h"
#include "engine/event/Touch.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::testkit {

namespace {

// Travels as a plain int through dispatchTouch, so the header need not know this enum.
enum Phase { BEGAN, MOVED, ENDED, CANCELLED };

// %g drops trailing zeros and keeps six significant digits: 720 gives "720" and 0.5 gives "0.5",
// the form that tests compare dumps against.
std::string number(float v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

// Writes the node before its children, in the order getChildren gives. In VISIBLE mode a hidden
// node returns before the recursion, so its visible descendants are left out too. The z, tag and
// text parts appear only when they differ from the default, so adding a new part unconditionally
// would change every expected dump.
void dumpNode(const Node* node, int depth, TestKit::Dump mode, std::string& out)
{
    if (!node->isVisible() && mode == TestKit::Dump::VISIBLE)
        return;
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node->getClassName();
    out += " \"" + node->getName() + "\"";
    out += " pos=(" + number(node->getPosition().x) + "," + number(node->getPosition().y) + ")";
    out += " size=(" + number(node->getContentSize().width) + "," + number(node->getContentSize().height)
        + ")";
    if (node->getLocalZOrder() != 0)
        out += " z=" + std::to_string(node->getLocalZOrder());
    if (node->getTag() != Node::INVALID_TAG)
        out += " tag=" + std::to_string(node->getTag());
    if (!node->isVisible())
        out += " hidden";
    const std::string text = node->describeText();
    if (!text.empty())
        out += " text=\"" + text + "\"";
    out += '\n';
    for (const Node* child : node->getChildren())
        dumpNode(child, depth + 1, mode, out);
}

// Goes through a child's whole subtree before the next sibling and returns the first match, so
// with duplicate names a deep node in an early branch wins over a shallow one in a later branch.
// The root's own name is not compared.
Node* findByName(Node* root, const std::string& name)
{
    for (Node* child : root->getChildren()) {
        if (child->getName() == name)
            return child;
        if (Node* found = findByName(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// The old paths are read before anything is changed, as the destructor restores exactly these. The
// folders and the console capture are members, so they already exist when this body runs.
TestKit::TestKit()
{
    FileUtils* files = FileUtils::getInstance();
    m_previousWritablePath = files->getWritablePath();
    m_previousResourceRoot = files->getDefaultResourceRootPath();
    m_previousSearchPaths = files->getSearchPaths();
    m_previousResolutions = files->getSearchResolutionsOrder();
    if (m_writable.isValid())
        files->setWritablePath(m_writable.path());
    else
        ADD_FAILURE() << "TestKit: no temporary writable folder";
    // Dropped only after the writable path has changed, so the next getInstance starts in the new
    // folder and not with values a previous test left in memory.
    UserDefault::destroyInstance();
    clearRecordedMessageBoxes();
    // Secrets stay in the kit's folders, whatever the session running the tests offers.
    if (!m_keys.isValid())
        ADD_FAILURE() << "TestKit: no temporary key folder";
    desktopsecrets::setKeyFolder(m_keys.path());
    desktopsecrets::allowSecretService(false);

    Director* director = Director::getInstance();
    director->reset();
    Clock::getInstance()->setManual(true);
    // The game's own random numbers come from the process-wide lrand48 generator, which the
    // game never seeds: each test starts it where a fresh process does (glibc's state of
    // zero), so that a thrown chip lands the same whether the test runs alone or after others.
    unsigned short freshState[3] = { 0, 0, 0 };
    seed48(freshState);
    GLView* view = GLView::createWithRect("Quorvane", Rect(0, 0, 360, 640), 1);
    // The window's 360 x 640 and the design's 720 x 1280 have the same proportions, so the exact
    // fit scales both axes by one half and distorts nothing.
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    director->setAnimationInterval(kFrameSeconds);
    // The observer holds this kit's address and must be taken away before the kit ends. userData
    // is kept as the bare pointer, so what it points to may be gone when a test reads the record.
    director->getEventDispatcher()->setCustomEventObserver([this](const std::string& name, void* userData) {
        m_events.push_back({ name, userData });
    });
}

// Members go after this body, so lines logged during the teardown are still captured, and the
// temporary folders are removed once the engine's paths no longer name them.
TestKit::~TestKit()
{
    for (auto& entry : m_touches)
        entry.second->release();
    m_touches.clear();
    Director* director = Director::getInstance();
    if (director->getEventDispatcher())
        director->getEventDispatcher()->setCustomEventObserver(nullptr);
    // The observer is already off here, so events sent during the reset do not reach the list. The
    // dispatcher is asked for again afterwards, as the reset may have changed which one the
    // director has.
    director->reset();
    if (director->getEventDispatcher())
        director->getEventDispatcher()->setCustomEventObserver(nullptr);

    UserDefault::destroyInstance();
    FileUtils* files = FileUtils::getInstance();
    files->setWritablePath(m_previousWritablePath);
    files->setDefaultResourceRootPath(m_previousResourceRoot);
    files->setSearchPaths(m_previousSearchPaths);
    files->setSearchResolutionsOrder(m_previousResolutions);
    clearRecordedMessageBoxes();
    desktopsecrets::setKeyFolder("");
    desktopsecrets::allowSecretService(true);
}

Director* TestKit::director() const
{
    return Director::getInstance();
}
EventDispatcher* TestKit::dispatcher() const
{
    return Director::getInstance()->getEventDispatcher();
}
Scene* TestKit::scene() const
{
    return Director::getInstance()->getRunningScene();
}

// The scene is read back after the frame, so the caller gets whichever scene runs then.
Scene* TestKit::runScene(Scene* scene)
{
    if (!scene)
        scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    step();
    return Director::getInstance()->getRunningScene();
}

void TestKit::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        Director::getInstance()->mainLoop();
}

// Rounds up to whole frames: 0.21 s is 12.6 frames and runs 13. Zero or negative time runs none.
void TestKit::stepSeconds(double seconds)
{
    // The small tolerance keeps 0.2 s at 12 frames despite binary fractions.
    const int frames = static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-6));
    step(frames > 0 ? frames : 0);
}

Node* TestKit::find(const std::string& path) const
{
    return find(scene(), path);
}

// Each name found is final, with no going back: if the first "page" has no "panel" below it the
// result is null, even when a second "page" has one. Empty names are skipped, so "page//btn_ok"
// and "page/btn_ok" are the same.
Node* TestKit::find(Node* root, const std::string& path) const
{
    Node* current = root;
    size_t start = 0;
    while (current && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name
            = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!name.empty())
            current = findByName(current, name);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    // An empty path means the root itself, but a path of slashes alone, such as "/", names nothing
    // and gives null.
    return current == root && !path.empty() ? nullptr : current;
}

Vec2 TestKit::centreOf(const Node* node)
{
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

// A node outside the running scene also passes when it and its ancestors are visible; being on the
// stage is not checked.
bool TestKit::isShown(const Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

// Needs a touch down before any other phase of the same id. A second touch down of an id drops the
// old Touch without sending listeners an end or a cancel.
void TestKit::dispatchTouch(int phase, const Vec2& point, int id)
{
    EventDispatcher* events = dispatcher();
    if (!events) {
        ADD_FAILURE() << "TestKit: no event dispatcher";
        return;
    }
    auto found = m_touches.find(id);
    if (phase == BEGAN) {
        if (found != m_touches.end()) {
            found->second->release(); // a finger that never lifted: forget it
            m_touches.erase(found);
        }
        // The map owns the reference that new starts with; it is released when the finger lifts,
        // is replaced or the kit ends.
        found = m_touches.emplace(id, new Touch()).first;
    } else if (found == m_touches.end()) {
        ADD_FAILURE() << "TestKit: touch " << id << " moved or lifted without touching down";
        return;
    }
    Touch* touch = found->second;
    touch->setTouchInfo(id, point);

    EventTouch event;
    event.setEventCode(phase == BEGAN ? EventTouch::EventCode::BEGAN
            : phase == MOVED          ? EventTouch::EventCode::MOVED
            : phase == ENDED          ? EventTouch::EventCode::ENDED
                                      : EventTouch::EventCode::CANCELLED);
    event.setTouches({ touch });
    touch->retain(); // alive through the dispatch even if the finger is forgotten
    events->dispatchEvent(&event);
    if (phase == ENDED || phase == CANCELLED) {
        // A listener may itself send touches during the dispatch, which can erase this entry or
        // put another Touch under the id. So it is looked up again, and erased only if it still
        // holds this touch.
        auto again = m_touches.find(id);
        if (again != m_touches.end() && again->second == touch) {
            touch->release();
            m_touches.erase(again);
        }
    }
    touch->release();
}

void TestKit::touchBegan(const Vec2& point, int id)
{
    dispatchTouch(BEGAN, point, id);
}
void TestKit::touchMoved(const Vec2& point, int id)
{
    dispatchTouch(MOVED, point, id);
}
void TestKit::touchEnded(const Vec2& point, int id)
{
    dispatchTouch(ENDED, point, id);
}
void TestKit::touchCancelled(const Vec2& point, int id)
{
    dispatchTouch(CANCELLED, point, id);
}

void TestKit::tap(const Vec2& point)
{
    touchBegan(point);
    touchEnded(point);
}

Node* TestKit::locateForTouch(const std::string& path)
{
    Node* node = find(path);
    if (!node) {
        ADD_FAILURE() << "TestKit: no node \"" << path << "\" in the running scene:\n" << dumpTree(Dump::ALL);
        return nullptr;
    }
    if (!isShown(node)) {
        ADD_FAILURE() << "TestKit: \"" << path << "\" is not visible, so nobody could touch it:\n"
                      << dumpTree(Dump::ALL);
        return nullptr;
    }
    return node;
}

// The edges count as on the screen, so (720, 1280) passes and (720.5, 10) does not.
bool TestKit::isOnScreen(const Vec2& point)
{
    return point.x >= 0 && point.x <= kDesignWidth && point.y >= 0 && point.y <= kDesignHeight;
}

// On true the finger of id 0 is still down at the point written to at, and the caller must lift
// it. On false no finger is left down.
bool TestKit::touchDownOn(const std::string& path, Vec2& at)
{
    Node* node = locateForTouch(path);
    if (!node)
        return false;
    at = centreOf(node);
    if (!isOnScreen(at)) {
        ADD_FAILURE() << "TestKit: the centre of \"" << path << "\", (" << at.x << ", " << at.y
                      << "), is off the " << kDesignWidth << " x " << kDesignHeight
                      << " screen, so nobody could touch it:\n"
                      << dumpTree();
        return false;
    }
    node->retain(); // a claimer may take it off the stage before it is looked at
    std::string taker;
    {
        // Lives only for this block, so it records the claims of this one touch down; just the
        // taker's description is kept beyond it.
        TouchClaimRecorder recorder(dispatcher());
        touchBegan(at);
        if (const TouchClaim* claim = claimKeepingTouchFrom(recorder.claims(), node))
            taker = claim->description;
    }
    node->release();
    if (taker.empty())
        return true;
    // Cancelled and not ended, so the node that took the touch does not act on it as a tap.
    touchCancelled(at);
    ADD_FAILURE() << "TestKit: a touch on \"" << path << "\" at (" << at.x << ", " << at.y << ") is taken by "
                  << taker << " first:\n"
                  << dumpTree();
    return false;
}

bool TestKit::tap(const std::string& path)
{
    Vec2 at;
    if (!touchDownOn(path, at))
        return false;
    touchEnded(at);
    return true;
}

// The first move is already one step away from the start and the last is at the end point: from x
// 0 to 100 in 4 steps moves to 25, 50, 75 and 100, then lifts at 100. Fewer than one step counts
// as one, which also avoids dividing by zero.
void TestKit::drag(const Vec2& from, const Vec2& to, int steps)
{
    if (steps < 1)
        steps = 1;
    touchBegan(from);
    for (int i = 1; i <= steps; ++i)
        touchMoved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    touchEnded(to);
}

// The delta counts from the node's centre. Only that starting point is checked against the screen;
// the end may lie beyond it.
bool TestKit::drag(const std::string& path, const Vec2& delta, int steps)
{
    Vec2 from;
    if (!touchDownOn(path, from))
        return false;
    if (steps < 1)
        steps = 1;
    for (int i = 1; i <= steps; ++i)
        touchMoved(from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    touchEnded(from + delta);
    return true;
}

// Takes a design point and not an offset, unlike the drag by path. From (100, 100) to (300, 100)
// the finger moves to (200, 100), then (300, 100), and lifts there.
bool TestKit::pressAndSlideOff(const std::string& path, const Vec2& to)
{
    Vec2 from;
    if (!touchDownOn(path, from))
        return false;
    touchMoved(from + (to - from) * 0.5f);
    touchMoved(to);
    touchEnded(to);
    return true;
}

std::vector<TouchClaim> TestKit::claimsOfTouchAt(const Vec2& point)
{
    return probeTouchClaims(dispatcher(), point);
}

Node* TestKit::nodeTouchedAt(const Vec2& point)
{
    const std::vector<TouchClaim> claims = claimsOfTouchAt(point);
    return claims.empty() ? nullptr : claims.front().node;
}

// Both events go out in one call with no frame between them, so what the press schedules for a
// later frame has not run when the release arrives.
void TestKit::pressBack()
{
    EventDispatcher* events = dispatcher();
    if (!events) {
        ADD_FAILURE() << "TestKit: no event dispatcher";
        return;
    }
    EventKeyboard pressed(EventKeyboard::KeyCode::KEY_BACK, true);
    events->dispatchEvent(&pressed);
    EventKeyboard released(EventKeyboard::KeyCode::KEY_BACK, false);
    events->dispatchEvent(&released);
}

std::vector<std::string> TestKit::eventNames() const
{
    std::vector<std::string> names;
    names.reserve(m_events.size());
    for (const DispatchedEvent& event : m_events)
        names.push_back(event.name);
    return names;
}

size_t TestKit::eventCount(const std::string& name) const
{
    size_t count = 0;
    for (const DispatchedEvent& event : m_events)
        count += event.name == name ? 1 : 0;
    return count;
}

std::string TestKit::dumpTree(Dump mode) const
{
    return scene() ? dumpTree(scene(), mode) : std::string("(no running scene)\n");
}

// A null root gives an empty string.
std::string TestKit::dumpTree(const Node* root, Dump mode)
{
    std::string out;
    if (root)
        dumpNode(root, 0, mode, out);
    return out;
}

std::string TestKit::writablePath() const
{
    return FileUtils::getInstance()->getWritablePath();
}

} // namespace engine::testkit
