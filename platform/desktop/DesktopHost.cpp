/*
 * Runs the application in a desktop window or headless: command-line options and a script are
 * read, the application is made and launched, and a loop then draws frame after frame until
 * something ends it. Window input and script steps share one path, through the host's touch and
 * back-key methods, which offer the input to the host's own message box before the engine's
 * dispatcher. In each turn the loop takes window events, checks the state a script waits for, runs
 * script steps until one waits, and then draws. Nodes are looked up afresh by path at each use,
 * because the scene may change between frames. Teardown runs in a set order: the engine ends
 * before the message box and the application are destroyed.
 */
#include "DesktopHost.h"

#include "HostMessageBox.h"
#include "HostScript.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Diagnostics.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventKeyboard.h"
#include "engine/event/EventTouch.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchReach.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontTable.h"
#include "engine/ui/TextInputTarget.h"

#if QV_HAVE_SDL
#include <SDL.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

using engine::Director;
using engine::Vec2;

namespace desktop {

const char* usage()
{
    return "usage: quorvane-desktop [--headless] [--frames N] [--screenshot FILE.png] [--script FILE]\n"
           "                        [--writable DIR] [--sample]\n"
           "  --headless     no window: the manual clock, 1/60 s a frame, as fast as it goes\n"
           "  --frames N     stop after N frames\n"
           "  --screenshot   write the last frame as a PNG\n"
           "  --script FILE  touches by node name or point, typed text, keys, waits, screenshots\n"
           "                 (one step a line; the steps: platform/desktop/HostScript.h)\n"
           "  --writable DIR the engine's writable folder\n"
           "  --sample       the renderer's sample scene instead of the application\n";
}

// Stops at the first bad argument with the reason in error; options read before it stay set. The
// program's own name at index 0 is skipped.
bool parseOptions(int argc, const char* const* argv, HostOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // again as an option. The argument is taken whatever it looks like: in "--script --sample"
        // the script's name is "--sample".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--sample") {
            options.sample = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            std::string text;
            if (!value(text))
                return false;
            char* end = nullptr;
            long n = std::strtol(text.c_str(), &end, 10);
            // The end pointer catches trailing characters: "12x" stops at the x and is refused. A
            // number too large for a long is clamped by strtol to the largest long, which the
            // upper bound then refuses, so the cast to int below cannot overflow.
            if (text.empty() || *end != '\0' || n < 0 || n > 100000000) {
                error = "--frames needs a whole number of frames, not \"" + text + "\"";
                return false;
            }
            options.frames = static_cast<int>(n);
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot))
                return false;
        } else if (arg == "--script") {
            if (!value(options.script))
                return false;
        } else if (arg == "--writable") {
            if (!value(options.writable))
                return false;
        } else {
            error = "unknown argument \"" + arg + "\"";
            return false;
        }
    }
    return true;
}

namespace {

// Depth-first below the root, names[at] first and each later name below the one before.
// Hidden nodes and all below them are passed over, as a person's eyes pass over them: the
// hidden avatar of a list's header row is not the avatar of the row under it. When the first
// node by a name leads nowhere, the next by that name is tried.
engine::Node* findShownBelow(engine::Node* root, const std::vector<std::string>& names, size_t at)
{
    // Each name has been matched on the way down, so this root is the node the last name stands
    // for.
    if (at == names.size())
        return root;
    for (engine::Node* child : root->getChildren()) {
        if (!child->isVisible())
            continue;
        if (child->getName() == names[at]) {
            if (engine::Node* found = findShownBelow(child, names, at + 1))
                return found;
        }
        // A child that does not match uses up no name, so a path may skip levels: "list/avatar"
        // finds an avatar at any depth below the list. A child that matched but led nowhere is
        // searched again here for a deeper node of the same name.
        if (engine::Node* found = findShownBelow(child, names, at))
            return found;
    }
    return nullptr;
}

// Window pixels <-> design points, as the frame renderer maps them.
struct ViewMapping {
    float scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0, frameHeight = 0, zoom = 1;
    static ViewMapping current()
    {
        ViewMapping m;
        Director* director = Director::getInstance();
        engine::Size design = director->getWinSize();
        engine::GLView* view = director->getOpenGLView();
        engine::Size frame = view ? view->getFrameSize() : design;
        m.scaleX = view ? view->getScaleX() : 1;
        m.scaleY = view ? view->getScaleY() : 1;
        m.zoom = view && view->getFrameZoomFactor() > 0 ? view->getFrameZoomFactor() : 1;
        // The design area is centred in the frame and what is left over is split between both
        // sides. With a frame 800 wide, a design 360 wide and a scale of 2, the picture takes 720
        // and the offset is 40.
        m.offsetX = (frame.width - design.width * m.scaleX) / 2;
        m.offsetY = (frame.height - design.height * m.scaleY) / 2;
        m.frameHeight = frame.height;
        return m;
    }
    Vec2 toDesign(float windowX, float windowY) const
    {
        float px = windowX / zoom, py = windowY / zoom;
        // Window y grows downwards and design y upwards, hence the subtraction from the frame's
        // height. In a frame of 800 x 1280 with a 360 x 640 design, scale 2 and zoom 1, the window
        // point (40, 0) becomes (0, 640), the design's top left corner.
        return Vec2((px - offsetX) / scaleX, (frameHeight - py - offsetY) / scaleY);
    }
};

#if QV_HAVE_SDL
// Owns the SDL window, its renderer and the texture the frames pass through. Starting and opening
// are separate because the host needs to know early whether there is a display, while the window's
// size comes from the view that exists only after the application's launch.
class Window {
public:
    ~Window()
    {
        // The reverse of the order of creation: SDL's texture belongs to its renderer, and the
        // renderer to its window. Each handle is tested because start or open may have stopped
        // half way.
        if (m_texture)
            SDL_DestroyTexture(m_texture);
        if (m_renderer)
            SDL_DestroyRenderer(m_renderer);
        if (m_window)
            SDL_DestroyWindow(m_window);
        if (m_started)
            SDL_Quit();
    }

    bool start(std::string& error)
    {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return false;
        }
        // Set after success only, so the destructor does not shut down an SDL that never started.
        m_started = true;
        return true;
    }

    // Needs start to have succeeded. On failure error holds SDL's text, and whatever was already
    // created is left to the destructor.
    bool open(const std::string& title, int width, int height, std::string& error)
    {
        m_window = SDL_CreateWindow(
            title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
        if (!m_window) {
            error = SDL_GetError();
            return false;
        }
        // The frames are drawn in software already: SDL's software renderer puts them on the
        // window's own surface, which the window system takes through shared memory. An
        // accelerated one, or a surface kept in a texture, would load a whole OpenGL driver
        // (on a display without a GPU, Mesa's llvmpipe and the LLVM compiler, some 60 MiB
        // resident and more heap) only to copy one picture a frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        if (!m_renderer) {
            error = SDL_GetError();
            return false;
        }
        return true;
    }

    // Copies one drawn frame to the window, stretched over its whole area. Null pixels or an empty
    // size mean there is no picture yet, and the window keeps what it shows.
    void present(const uint8_t* pixels, int width, int height)
    {
        if (!pixels || width <= 0 || height <= 0)
            return;
        // The texture is kept from frame to frame and made anew when the picture's size changes.
        // If making it fails it stays null, so the next frame tries again.
        if (!m_texture || width != m_textureWidth || height != m_textureHeight) {
            if (m_texture)
                SDL_DestroyTexture(m_texture);
            m_texture = SDL_CreateTexture(
                m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
            m_textureWidth = width;
            m_textureHeight = height;
        }
        if (!m_texture)
            return;
        // The last argument is the length of a row in bytes, four for each pixel: a picture 360
        // wide has rows of 1440 bytes. Rows must lie close together, without padding.
        SDL_UpdateTexture(m_texture, nullptr, pixels, width * 4);
        SDL_RenderClear(m_renderer);
        SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
        SDL_RenderPresent(m_renderer);
    }

    SDL_Window* handle() const { return m_window; }

private:
    bool m_started = false;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
};
#endif

// The phases of a touch as passed to Host::touch, the message box and dispatchTouch. In
// dispatchTouch whatever is not one of the first three counts as cancelled.
constexpr int kBegan = 0, kMoved = 1, kEnded = 2, kCancelled = 3;
void dispatchTouch(engine::Touch* finger, int id, int phase, const Vec2& point)
{
    // The touch must carry its new point before the dispatch, since listeners read it from there.
    // The event itself lives on this stack frame and is gone when the dispatch returns.
    finger->setTouchInfo(id, point);
    engine::EventTouch event;
    event.setEventCode(phase == kBegan ? engine::EventTouch::EventCode::BEGAN
            : phase == kMoved          ? engine::EventTouch::EventCode::MOVED
            : phase == kEnded          ? engine::EventTouch::EventCode::ENDED
                                       : engine::EventTouch::EventCode::CANCELLED);
    event.setTouches({ finger });
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

// A node counts as shown when neither it nor a node above it is hidden. A null node gives true, so
// callers test for null first.
bool isShown(const engine::Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

// The first of a waitgone's paths whose node is shown; empty when none is.
std::string stillShown(const ScriptStep& step)
{
    // The step's text is a list of paths parted by white space, so a path in a waitgone cannot
    // hold a space.
    std::stringstream paths(step.text);
    for (std::string path; paths >> path;) {
        const engine::Node* node = findNodeByPath(path);
        if (node && isShown(node))
            return path;
    }
    return std::string();
}

} // namespace

// Tells whether the text has come in a file that another process may still be writing. It is
// called once a frame, reads just the bytes added since the last call, and keeps answering true
// once the text was found.
bool ConsoleWatch::has(const std::string& file, const std::string& text)
{
    if (found)
        return true;
    std::ifstream in(file, std::ios::binary);
    // A file that is not there yet counts as "not come", not as an error: its writer may create it
    // later.
    if (!in)
        return false;
    in.seekg(static_cast<std::streamoff>(offset));
    std::string added((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (added.empty())
        return false;
    // Moves on by the bytes really read, so that what is written after this read is picked up by
    // the next call.
    offset += added.size();
    // The text may straddle what was read before and now: keep the tail of the old part.
    tail += added;
    // With "ready" awaited, a first read ending in "rea" leaves those letters in the tail; when
    // "dy" follows, the joined tail holds the whole word. Keeping as many bytes as the text is
    // long is enough for each way it can be split, and the tail does not grow with the file.
    found = tail.find(text) != std::string::npos;
    if (tail.size() > text.size())
        tail.erase(0, tail.size() - text.size());
    return found;
}

// Looks once and does not block; the run loop asks again each frame. The console watch is touched
// by a waitline alone, and kinds that wait for nothing count as come.
bool hasCome(const ScriptStep& step, ConsoleWatch& console)
{
    switch (step.kind) {
    case ScriptStep::Kind::WaitFor:
        return findNodeByPath(step.text) != nullptr;
    case ScriptStep::Kind::WaitReady: {
        const engine::Node* node = findNodeByPath(step.text);
        if (!node || !isShown(node))
            return false;
        const engine::Size& size = node->getContentSize();
        // The middle of the node in its own coordinates, turned into a point on the screen: a node
        // of 100 x 40 is asked for its point (50, 20). A node that is partly off the screen is
        // still ready while this point is on it, edges included.
        const Vec2 centre = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        const engine::Size screen = Director::getInstance()->getWinSize();
        return centre.x >= 0 && centre.y >= 0 && centre.x <= screen.width && centre.y <= screen.height;
    }
    case ScriptStep::Kind::WaitGone:
        return stillShown(step).empty();
    case ScriptStep::Kind::WaitLine:
        return console.has(step.file, step.text);
    default:
        return true;
    }
}

// Words for the message when a wait runs out of time. The scene is looked at again here, so the
// reason given is the state at that moment.
std::string awaitedInVain(const ScriptStep& step)
{
    switch (step.kind) {
    case ScriptStep::Kind::WaitReady: {
        const engine::Node* node = findNodeByPath(step.text);
        std::string why = "missing";
        if (node && !isShown(node)) {
            why = "hidden";
        } else if (node) {
            const engine::Size& size = node->getContentSize();
            const Vec2 centre = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
            char at[64];
            std::snprintf(at, sizeof at, "its centre at (%g, %g)", static_cast<double>(centre.x),
                static_cast<double>(centre.y));
            why = at;
        }
        return "\"" + step.text + "\" was not shown on the screen (" + why + ")";
    }
    case ScriptStep::Kind::WaitGone:
        // Names the first path still shown, since the step may list several.
        return "\"" + stillShown(step) + "\" was still shown";
    case ScriptStep::Kind::WaitLine:
        return "no \"" + step.text + "\" came in \"" + step.file + "\"";
    default:
        return "no node \"" + step.text + "\" came";
    }
}

// Finds a shown node by names parted with slashes, or null. The result is not retained, so it is
// good only until the scene next changes.
engine::Node* findNodeByPath(const std::string& path)
{
    std::vector<std::string> names;
    std::stringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        // Empty parts are dropped, so "/menu//ok" means the same as "menu/ok". A path with no
        // names left finds nothing.
        if (!name.empty())
            names.push_back(name);
    }
    engine::Node* scene = Director::getInstance()->getRunningScene();
    if (names.empty() || !scene || !scene->isVisible())
        return nullptr;
    // The host's own box, drawn over the scene, is found by its name first.
    engine::Node* over = Director::getInstance()->getNotificationNode();
    // The notification node itself must bear the first name, so the search below it starts with
    // the second. The scene's own name is not compared: there even the first name is looked for
    // below the root. If the path leads nowhere in the box, the scene is still tried.
    if (over && over->isVisible() && over->getName() == names[0]) {
        if (engine::Node* found = findShownBelow(over, names, 1))
            return found;
    }
    return findShownBelow(scene, names, 0);
}

Host::Host(ApplicationInit init)
    : m_init(std::move(init))
{
}

Host::~Host()
{
    // A press that was never lifted leaves its touch object held here.
    if (m_finger)
        m_finger->release();
}

// The one way in for touches from the mouse and from scripts. m_finger lives from press to lift,
// so moves and the lift reach listeners with the same touch object the press had.
void Host::touch(int phase, const Vec2& point)
{
    // A box of the host's is modal: the scene sees no touch while it is up.
    if (m_box && m_box->touch(phase, point))
        return;
    if (phase == kBegan) {
        // A second press without a lift between drops the old touch and starts a new one; no
        // cancel is sent for the old one.
        if (m_finger)
            m_finger->release();
        m_finger = new engine::Touch();
    } else if (!m_finger) {
        return; // a move or lift without a press: nothing touched down
    }
    engine::Touch* finger = m_finger;
    finger->retain(); // alive through the dispatch whatever the listeners do
    dispatchTouch(finger, 0, phase, point);
    // A listener may come back into this method during the dispatch and replace m_finger. The
    // comparison keeps this call from releasing a touch that belongs to a newer press.
    if ((phase == kEnded || phase == kCancelled) && m_finger == finger) {
        m_finger->release();
        m_finger = nullptr;
    }
    // Gives back the reference taken for the dispatch; the one m_finger held is a separate count.
    finger->release();
}

// Sends the key down and then up, as one stroke. A message box that takes the key keeps both from
// the scene.
void Host::backKey()
{
    if (m_box && m_box->key())
        return;
    engine::EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    engine::EventKeyboard pressed(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    events->dispatchEvent(&pressed);
    engine::EventKeyboard released(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    events->dispatchEvent(&released);
}

// Encodes the pixels of the frame drawn last and does not draw one, so a change made by script
// steps since then is not in the picture. False after a message on stderr.
bool Host::writeScreenshot(const std::string& path)
{
    engine::FrameRenderer* frame = engine::FrameRenderer::getInstance();
    std::vector<uint8_t> bytes;
    if (!frame->getPixels()
        || !engine::Image::encode(frame->getPixels(), frame->getWidth(), frame->getHeight(),
            engine::Image::Encoding::Png, false, bytes)) {
        std::fprintf(stderr, "quorvane-desktop: no frame drawn for the screenshot\n");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails late, as on a full disk, shows in the
    // stream's state tested next. A missing folder is not created and fails here too.
    out.close();
    if (!out) {
        std::fprintf(stderr, "quorvane-desktop: cannot write \"%s\"\n", path.c_str());
        return false;
    }
    return true;
}

// Hands the scene behind a saved screenshot to the check, if one is set, and turns the problems it
// returns into one error text. Without a check or a running scene it passes.
bool Host::checkScreenshot(const ScriptStep& step, std::string& error)
{
    std::vector<const ScriptStep*> exemptions;
    // Swapped out before the early return below, so exemptions do not pass on to a later
    // screenshot even when nothing is checked.
    exemptions.swap(m_exemptions); // they are the next screenshot's only
    engine::Scene* scene = Director::getInstance()->getRunningScene();
    if (!m_check || !scene)
        return true;
    ScreenshotFrame frame;
    // The file's name without folder and ending: "shots/menu.png" is checked as "menu".
    frame.name = std::filesystem::path(step.text).stem().string();
    frame.root = scene;
    // The frame's commands again, as the frame renderer records them: its own may point at
    // nodes a step since has taken away.
    engine::Renderer recorder;
    scene->visit(recorder, engine::AffineTransform::IDENTITY, 0);
    if (engine::Node* over = Director::getInstance()->getNotificationNode())
        over->visit(recorder, engine::AffineTransform::IDENTITY, 0);
    // Points into the recorder above, which therefore has to outlive the call of the check.
    frame.commands = &recorder.getCommands();
    frame.touchable = !(m_box && m_box->shown());
    // The node is null when the exempted path finds nothing shown at this moment.
    for (const ScriptStep* exemption : exemptions)
        frame.exemptions.push_back({ exemption->text, exemption->reason, findNodeByPath(exemption->text) });
    const std::vector<std::string> problems = m_check(frame);
    if (problems.empty())
        return true;
    error = "script line " + std::to_string(step.line) + ": screenshot \"" + frame.name
        + "\": what a player sees is wanting:";
    for (const std::string& problem : problems)
        error += "\n  " + problem;
    return false;
}

// Touches the point only if a player's touch there would get to the node, and fails with the
// reason otherwise. This keeps a script from passing by pressing a button that is covered.
bool Host::tapAsAPerson(const ScriptStep& step, engine::Node* node, const Vec2& point, std::string& error)
{
    auto fail = [&](const std::string& why) {
        error = "script line " + std::to_string(step.line) + ": " + why;
        return false;
    };
    char where[64];
    std::snprintf(
        where, sizeof where, "(%g, %g)", static_cast<double>(point.x), static_cast<double>(point.y));
    const engine::Size screen = Director::getInstance()->getWinSize();
    if (point.x < 0 || point.y < 0 || point.x > screen.width || point.y > screen.height)
        return fail("the centre of \"" + step.text + "\", " + where + ", is off the screen");
    // The host's own box is modal: what lies under it is out of reach.
    if (engine::Node* box = m_box ? m_box->shown() : nullptr) {
        bool inBox = false;
        // Walks up from the node; the box itself and whatever lies in it are within reach.
        for (const engine::Node* up = node; up && !inBox; up = up->getParent())
            inBox = up == box;
        if (!inBox)
            return fail(
                "a touch on \"" + step.text + "\" at " + where + " is taken by the host's message box");
    }
    // The touch that goes down must reach the node, not the busy overlay, a box or a page
    // on top that would swallow it unseen.
    node->retain();
    std::string taker;
    {
        engine::TouchClaimRecorder recorder(Director::getInstance()->getEventDispatcher());
        touch(kBegan, point);
        // The claim belongs to the recorder, which ends with this block, so its description is
        // copied out.
        if (const engine::TouchClaim* claim = engine::claimKeepingTouchFrom(recorder.claims(), node))
            taker = claim->description;
    }
    node->release();
    if (!taker.empty()) {
        // The press has already been sent, so it is cancelled rather than lifted: whatever took it
        // gets an end to the touch without a completed tap.
        touch(kCancelled, point);
        return fail("a touch on \"" + step.text + "\" at " + where + " is taken by " + taker + " first");
    }
    touch(kEnded, point);
    return true;
}

// Taps the node once each time it comes to the screen. armed starts true and is set again whenever
// the node is not ready: over four frames of ready, ready, gone, ready it taps in the first and
// the fourth. True without a tap is not an error.
bool Host::tapEach(const ScriptStep& step, bool& armed, std::string& error)
{
    // A copy of the step with its kind changed, so that the test for "ready" is the same one
    // waitready uses. That kind does not read the console watch.
    ScriptStep ready = step;
    ready.kind = ScriptStep::Kind::WaitReady;
    ConsoleWatch unused;
    if (!hasCome(ready, unused)) {
        armed = true;
        return true;
    }
    if (!armed)
        return true;
    armed = false;
    // Not null: the test above has just found the node by the same path, and nothing ran in
    // between.
    engine::Node* node = findNodeByPath(step.text);
    const engine::Size& size = node->getContentSize();
    return tapAsAPerson(step, node, node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)), error);
}

// Carries out a step that is done at once. An error stops the run, and its text begins with the
// script's line.
bool Host::runStep(const ScriptStep& step, std::string& error)
{
    auto fail = [&](const std::string& why) {
        error = "script line " + std::to_string(step.line) + ": " + why;
        return false;
    };
    switch (step.kind) {
    case ScriptStep::Kind::Tap: {
        Vec2 point = step.point;
        if (!step.atPoint) {
            // By name the tap goes to the node's centre and must be able to reach it. A tap at a
            // point, further down, is sent as it is, whatever lies there.
            engine::Node* node = findNodeByPath(step.text);
            if (!node)
                return fail("no node \"" + step.text + "\" in the running scene");
            const engine::Size& size = node->getContentSize();
            point = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
            return tapAsAPerson(step, node, point, error);
        }
        touch(kBegan, point);
        touch(kEnded, point);
        return true;
    }
    case ScriptStep::Kind::Press:
        touch(kBegan, step.point);
        return true;
    case ScriptStep::Kind::Move:
        touch(kMoved, step.point);
        return true;
    case ScriptStep::Kind::Release:
        touch(kEnded, step.point);
        return true;
    case ScriptStep::Kind::Type: {
        engine::ui::TextInputTarget* target = engine::ui::TextInputTarget::focused();
        if (!target)
            return fail("no text field has the keyboard");
        target->insertText(step.text);
        return true;
    }
    case ScriptStep::Kind::Key: {
        if (step.text == "back") {
            backKey();
            return true;
        }
        engine::ui::TextInputTarget* target = engine::ui::TextInputTarget::focused();
        if (!target)
            return fail("no text field has the keyboard");
        if (step.text == "return")
            target->pressReturn();
        else
            target->deleteBackward();
        return true;
    }
    case ScriptStep::Kind::Screenshot:
        if (!writeScreenshot(step.text)) {
            // The check that would have used up the exemptions is not reached, so they are dropped
            // here.
            m_exemptions.clear();
            return fail("cannot write \"" + step.text + "\"");
        }
        return checkScreenshot(step, error);
    case ScriptStep::Kind::Exempt:
        // Keeps the address of the step, not a copy. That holds because run passes elements of its
        // own list, which does not change after parsing.
        m_exemptions.push_back(&step);
        return true;
    case ScriptStep::Kind::App:
        if (step.text == "background")
            m_application->applicationDidEnterBackground();
        else
            m_application->applicationWillEnterForeground();
        return true;
    // The run loop handles these kinds itself and does not pass them here.
    case ScriptStep::Kind::TapEach:
    case ScriptStep::Kind::Wait:
    case ScriptStep::Kind::WaitFor:
    case ScriptStep::Kind::WaitReady:
    case ScriptStep::Kind::WaitGone:
    case ScriptStep::Kind::WaitLine:
    case ScriptStep::Kind::Mark:
    case ScriptStep::Kind::Quit:
        return true;
    }
    return true;
}

// Returns 0 on success, 1 when the application cannot be made or launched, 2 without a usable
// display or window, 3 for a script that does not parse or a step that fails, and 4 when the
// script cannot be read or the last screenshot not written.
int Host::run(const HostOptions& options)
{
    std::vector<ScriptStep> steps;
    if (!options.script.empty()) {
        std::ifstream in(options.script, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "quorvane-desktop: cannot read the script \"%s\"\n", options.script.c_str());
            return 4;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        // The whole script is parsed before the engine is touched, so a mistake in its last line
        // is reported before the first step runs.
        if (!parseScript(text.str(), steps, error)) {
            std::fprintf(stderr, "quorvane-desktop: %s\n", error.c_str());
            return 3;
        }
    }

#if QV_HAVE_SDL
    std::unique_ptr<Window> window;
#endif
    if (!options.headless) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // A variable that is set but empty counts as not set. An SDL video driver named in the
        // environment is enough by itself, without a display.
        bool any = (display && *display) || (wayland && *wayland) || (driver && *driver);
#if QV_HAVE_SDL
        // This text stands when no variable is set; when SDL was tried and failed, start replaces
        // it with SDL's own.
        std::string error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        if (any) {
            window = std::make_unique<Window>();
            if (!window->start(error))
                any = false;
        }
        if (!any) {
            std::fprintf(stderr, "quorvane-desktop: no display (%s); run with --headless\n", error.c_str());
            return 2;
        }
#else
        (void)any;
        std::fprintf(stderr, "quorvane-desktop: built without SDL2; run with --headless\n");
        return 2;
#endif
    }

    engine::Clock* clock = engine::Clock::getInstance();
    clock->setManual(options.headless);
    // The manual clock does not follow the system's, so it is given the present time to start
    // from.
    if (options.headless)
        clock->setWallTime(std::time(nullptr));
    if (!options.writable.empty()) {
        // A failure to create the folder is not reported here; the path is set all the same.
        std::error_code ignored;
        std::filesystem::create_directories(options.writable, ignored);
        engine::FileUtils::getInstance()->setWritablePath(options.writable);
    }

    // The font table the application's font names go through.
    std::string fonts = engine::FileUtils::getInstance()->fullPathForFilename("fonts.json");
    if (!fonts.empty())
        engine::FontTable::getInstance()->loadFile(fonts);

    Director* director = Director::getInstance();
    engine::FrameRenderer::getInstance()->install();
    // In a window the host draws the box itself (HostMessageBox.h); headless it is printed.
    if (!options.headless) {
        m_box = std::make_unique<HostMessageBox>();
        // The presenter keeps this bare pointer, which is why the teardown takes the presenter
        // away before it destroys the box.
        HostMessageBox* box = m_box.get();
        engine::setMessageBoxPresenter(
            [box](const std::string& text, const std::string& title) { box->post(text, title); });
    } else {
        engine::setMessageBoxPresenter([](const std::string& text, const std::string& title) {
            std::printf("[message box] %s: %s\n", title.c_str(), text.c_str());
            // A line a script (waitline) or a watching test may wait for: out at once.
            std::fflush(stdout);
        });
    }

    // As the Java shell: the application-init entry, then the engine's launch step.
    std::unique_ptr<engine::Application> application(m_init ? m_init() : nullptr);
    if (!application) {
        std::fprintf(stderr, "quorvane-desktop: the application-init entry made no application\n");
        return 1;
    }
    if (application->run() != 0) {
        std::fprintf(stderr, "quorvane-desktop: the application's launch step failed\n");
        director->mainLoop(); // ends the engine
        engine::FrameRenderer::getInstance()->uninstall();
        return 1;
    }
    m_application = application.get();
    // Applies when the launch step has set no view of its own; the code below relies on there
    // being one.
    if (!director->getOpenGLView())
        director->setOpenGLView(engine::GLView::createWithRect("Quorvane", engine::Rect(0, 0, 360, 640), 1));

#if QV_HAVE_SDL
    if (window) {
        engine::GLView* view = director->getOpenGLView();
        // The window is the frame times the zoom: a frame of 720 x 1280 at 0.5 opens at 360 x 640.
        // ViewMapping divides by the same zoom to lead the mouse back.
        float zoom = view->getFrameZoomFactor() > 0 ? view->getFrameZoomFactor() : 1;
        std::string error;
        if (!window->open(view->getViewName(), static_cast<int>(view->getFrameSize().width * zoom),
                static_cast<int>(view->getFrameSize().height * zoom), error)) {
            std::fprintf(stderr, "quorvane-desktop: cannot open the window (%s)\n", error.c_str());
            return 2;
        }
        // Typed characters come as SDL text events, which already respect keyboard layout and
        // shift; key events serve just for the keys that edit or leave.
        SDL_StartTextInput();
    }
#endif

    int exitCode = 0;
    // The index of the next step to read. waiting counts the frames a wait still has to go, and
    // awaited is the step whose state has not come; while either is set, no further step runs.
    size_t next = 0;
    int waiting = 0;
    const ScriptStep* awaited = nullptr;
    // A tapeach read and the wait after it not yet begun; the one tapping while it waits,
    // and whether its node has left the screen since its last tap.
    const ScriptStep* tapEachNext = nullptr;
    const ScriptStep* tapping = nullptr;
    bool tapArmed = true;
    ConsoleWatch console;
    std::chrono::steady_clock::time_point awaitedUntil;
    int frame = 0;
    bool quit = false;
    // A mark read: no step runs until the frame after it is drawn and the mark printed.
    const ScriptStep* marking = nullptr;
    while (!quit && !director->hasEnded()) {
#if QV_HAVE_SDL
        uint64_t frameStart = SDL_GetPerformanceCounter();
        if (window) {
            // Read anew each frame, since the view's scale or zoom may have changed during the
            // last one.
            ViewMapping mapping = ViewMapping::current();
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                switch (event.type) {
                case SDL_QUIT:
                    quit = true;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (event.button.button == SDL_BUTTON_LEFT)
                        touch(kBegan,
                            mapping.toDesign(
                                static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                    break;
                case SDL_MOUSEMOTION:
                    // Motion counts as a finger's move only while the left button is down.
                    if (event.motion.state & SDL_BUTTON_LMASK)
                        touch(kMoved,
                            mapping.toDesign(
                                static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (event.button.button == SDL_BUTTON_LEFT)
                        touch(kEnded,
                            mapping.toDesign(
                                static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                    break;
                case SDL_KEYDOWN: {
                    engine::ui::TextInputTarget* target = engine::ui::TextInputTarget::focused();
                    // Return closes a box that is up before a text field can see it. The call both
                    // asks and acts, so it must stand before the other uses of the key.
                    if (event.key.keysym.sym == SDLK_RETURN && m_box && m_box->key())
                        break;
                    if (event.key.keysym.sym == SDLK_ESCAPE)
                        backKey();
                    else if (target && event.key.keysym.sym == SDLK_BACKSPACE)
                        target->deleteBackward();
                    else if (target && event.key.keysym.sym == SDLK_RETURN)
                        target->pressReturn();
                    break;
                }
                case SDL_TEXTINPUT:
                    // What is typed while a box is up is dropped, so it does not land in the field
                    // behind it.
                    if (m_box && m_box->shown())
                        break;
                    if (engine::ui::TextInputTarget* target = engine::ui::TextInputTarget::focused())
                        target->insertText(event.text.text);
                    break;
                case SDL_WINDOWEVENT:
                    // Minimising and restoring the window stand in for a phone application's way
                    // to the background and back.
                    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                        application->applicationDidEnterBackground();
                    else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
                        application->applicationWillEnterForeground();
                    break;
                default:
                    break;
                }
            }
            if (quit)
                break;
        }
#endif
        if (m_box)
            m_box->update();
        // A state awaited from a peer: frames go on until it is there, within real time.
        if (awaited) {
            // Tested before the time limit, so a state that comes in the last moment still counts.
            // The steps after it may then run in this same turn.
            if (hasCome(*awaited, console)) {
                awaited = nullptr;
                // The tapeach ends with the wait it belonged to.
                tapping = nullptr;
            } else if (std::chrono::steady_clock::now() > awaitedUntil) {
                // The limit is measured on the steady clock, not the engine's: headless frames
                // pass much faster than real time, and another process needs real time to answer.
                std::fprintf(stderr, "quorvane-desktop: script line %d: %s within %g s\n", awaited->line,
                    awaitedInVain(*awaited).c_str(), awaited->seconds);
                exitCode = 3;
                break;
            } else if (tapping) {
                std::string error;
                if (!tapEach(*tapping, tapArmed, error)) {
                    std::fprintf(stderr, "quorvane-desktop: %s\n", error.c_str());
                    exitCode = 3;
                    break;
                }
            }
        }
        // Script steps run before the frame until one waits.
        while (waiting == 0 && !awaited && !marking && next < steps.size()) {
            const ScriptStep& step = steps[next++];
            if (step.kind == ScriptStep::Kind::Wait) {
                // A wait of 3 lets three frames be drawn before the next step: the count drops by
                // one after each. A wait of 0 goes straight on.
                waiting = step.frames;
                continue;
            }
            if (step.kind == ScriptStep::Kind::WaitFor || step.kind == ScriptStep::Kind::WaitReady
                || step.kind == ScriptStep::Kind::WaitGone || step.kind == ScriptStep::Kind::WaitLine) {
                // A fresh watch, so that what an earlier waitline found or skipped has no say in
                // this one.
                console = ConsoleWatch();
                // A state that is already there costs no frame, and a tapeach read before it then
                // taps nothing.
                if (!hasCome(step, console)) {
                    awaited = &step;
                    awaitedUntil = std::chrono::steady_clock::now()
                        + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(step.seconds));
                    tapping = tapEachNext;
                    tapArmed = true;
                }
                // Cleared whether or not the wait began, so a tapeach belongs to the next wait for
                // a state and to no later one.
                tapEachNext = nullptr;
                continue;
            }
            if (step.kind == ScriptStep::Kind::TapEach) {
                tapEachNext = &step;
                continue;
            }
            if (step.kind == ScriptStep::Kind::Mark) {
                // Leaves the step loop so that the frame is drawn first; the steps after the mark
                // run in the next turn.
                marking = &step;
                break;
            }
            if (step.kind == ScriptStep::Kind::Quit) {
                // Ends the run without another frame; a screenshot asked for on the command line
                // shows the last one drawn.
                quit = true;
                break;
            }
            std::string error;
            if (!runStep(step, error)) {
                std::fprintf(stderr, "quorvane-desktop: %s\n", error.c_str());
                exitCode = 3;
                quit = true;
                break;
            }
        }
        if (quit)
            break;
        director->mainLoop();
        ++frame;
        if (waiting > 0)
            --waiting;
#if QV_HAVE_SDL
        if (window) {
            engine::FrameRenderer* renderer = engine::FrameRenderer::getInstance();
            window->present(renderer->getPixels(), renderer->getWidth(), renderer->getHeight());
        }
#endif
        if (marking) {
            // Printed after the frame is on the window and flushed at once, so a program reading
            // the output can rely on the picture being there.
            std::printf("quorvane-desktop: mark %s drawn\n", marking->text.c_str());
            std::fflush(stdout);
            marking = nullptr;
        }
#if QV_HAVE_SDL
        if (window) {
            // Real time: hold each frame to 1/60 s.
            double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart)
                / static_cast<double>(SDL_GetPerformanceFrequency());
            // With an interval of 1/60 s, about 16.7 ms, and 5 ms used, 11.7 ms are left and the
            // delay is 11 ms. Less than a millisecond would be cut to 0 and is not worth a call.
            double left = director->getAnimationInterval() - elapsed;
            if (left > 0.001)
                SDL_Delay(static_cast<uint32_t>(left * 1000));
        }
#endif
        // A frame limit ends the run even if script steps are left.
        if (options.frames >= 0 && frame >= options.frames)
            break;
        if (options.headless && options.frames < 0) {
            bool scripted = !steps.empty();
            // Headless without a limit, a script runs until its last step is read and no wait is
            // open; without a script it stops after 60 frames, one second at 1/60 s each. A window
            // without a limit stays until it is closed, the script quits or the engine ends.
            if ((scripted && next >= steps.size() && waiting == 0 && !awaited) || (!scripted && frame >= 60))
                break;
        }
    }

    // Must come before the engine ends, as it needs the last frame's pixels. An earlier failure
    // keeps its own exit code and no picture is written.
    if (exitCode == 0 && !options.screenshot.empty() && !writeScreenshot(options.screenshot))
        exitCode = 4;
    director->end();
    // The engine is taken down inside this further turn of the main loop, while the application,
    // the box and the frame renderer still exist.
    director->mainLoop();
    engine::FrameRenderer::getInstance()->uninstall();
    // The presenter holds a bare pointer to the box, so it goes first.
    engine::setMessageBoxPresenter(nullptr);
    m_box.reset();
    // m_application does not own the application; it is cleared before the owner destroys it.
    m_application = nullptr;
    application.reset();
    return exitCode;
}

} // namespace desktop
