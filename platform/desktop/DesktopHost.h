// The desktop host: starts the application as the phone's Java shell does (the
// application-init entry creates the application object, then the engine's launch step
// runs), then runs the frame loop. With a window (SDL2) it runs in real time at 60 frames
// a second, shows each frame, turns mouse presses into touches, Escape into the back key
// and typing into the focused text field, and draws the engine's message boxes over the
// scene (HostMessageBox.h). Headless it runs on the engine's manual clock (exactly 1/60 s a
// frame, as fast as it can) for tests and CI: a number of frames, a script, a screenshot of
// the last frame; its message boxes are printed.
#pragma once

#include "engine/math/Vec2.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
class Node;
class Touch;
struct RenderCommand;
} // namespace engine

namespace desktop {

struct ScriptStep;
class HostMessageBox;

// The application-init entry: creates the application object (which the engine then takes
// as the running application); null when it cannot.
using ApplicationInit = std::function<engine::Application*()>;

// The entry the shell plugs in (ApplicationChoice.cpp): the application's own.
ApplicationInit chooseApplicationInit();
// The sample application (--sample): a small table scene that exercises the renderer and
// the input path, launched as the real one is.
engine::Application* createSampleApplication();

struct HostOptions {
    bool headless = false;
    int frames = -1; // -1: until the window closes (headless: the script's end, else 60)
    std::string screenshot; // PNG of the last frame
    std::string script; // file of script steps (HostScript.h)
    std::string writable; // the engine's writable folder
    bool sample = false; // the sample scene instead of the application
    bool help = false;
};

// What a host built for tests is shown of each scripted screenshot, to check what a player
// sees on it (the world's host runs the test kit's sight checks, tests/kit/HostSightCheck.h).
struct ScreenshotFrame {
    std::string name; // the file's name without its folder and ".png"
    const engine::Node* root = nullptr; // the running scene
    // The scene and then the host's box as the step finds them, drawn in 720 x 1280 design
    // points: the frame drawn last, unless a step since it changed the tree.
    const std::vector<engine::RenderCommand>* commands = nullptr;
    // Whether the controls can be reached (probed through the event dispatcher, no touch
    // going down). False while the host's box is up: everything under the modal box is out
    // of reach, as it should be.
    bool touchable = false;
    // The script's exemptions for this screenshot (HostScript.h, "exempt").
    struct Exemption {
        std::string path;
        std::string reason;
        const engine::Node* node = nullptr; // what the path names now; null for nothing
    };
    std::vector<Exemption> exemptions;
};
// What is wanting on the frame, a line each; empty when it passes. A finding fails the
// screenshot step.
using ScreenshotCheck = std::function<std::vector<std::string>(const ScreenshotFrame&)>;

// False with an error text for unknown or malformed arguments.
bool parseOptions(int argc, const char* const* argv, HostOptions& options, std::string& error);
const char* usage();

class Host {
public:
    explicit Host(ApplicationInit init);
    ~Host();
    // Runs on each scripted screenshot once its file is written (none by default).
    void setScreenshotCheck(ScreenshotCheck check) { m_check = std::move(check); }
    // The process's exit code: 0 done, 1 the launch failed, 2 no display, 3 a script step
    // failed, 4 a file could not be written or read.
    int run(const HostOptions& options);

private:
    bool runStep(const ScriptStep& step, std::string& error);
    // A tap on a node by name: fails, naming why, when its centre is off the screen or the
    // touch would be swallowed by something else first (then it is cancelled).
    bool tapAsAPerson(
        const ScriptStep& step, engine::Node* node, const engine::Vec2& point, std::string& error);
    // A tapeach step's frame: taps its node when it is on the screen and armed (it has left
    // the screen since the last tap; disarmed by the tap); false with the error as tap's.
    bool tapEach(const ScriptStep& step, bool& armed, std::string& error);
    void touch(int phase, const engine::Vec2& point);
    void backKey();
    bool writeScreenshot(const std::string& path);
    // The screenshot check on the scene as it stands; false with the problems named.
    bool checkScreenshot(const ScriptStep& step, std::string& error);

    ApplicationInit m_init;
    engine::Application* m_application = nullptr; // the running one, for the app steps
    ScreenshotCheck m_check;
    std::vector<const ScriptStep*> m_exemptions; // the script's, for the next screenshot
    engine::Touch* m_finger = nullptr;
    std::unique_ptr<HostMessageBox> m_box; // the window's boxes; none headless
};

// Depth-first below the running scene, each name of "a/b/c" below the previous, among the
// nodes shown (each and every ancestor visible); null when no shown node has the path.
engine::Node* findNodeByPath(const std::string& path);

// What a waitline step has read of its file so far.
struct ConsoleWatch {
    size_t offset = 0;
    std::string tail; // the last bytes read, for a text cut between two reads
    bool found = false;
    // Reads what the file gained; true once the text was in it.
    bool has(const std::string& file, const std::string& text);
};

// Whether a waitfor, waitgone or waitline step's state is there (other steps: true).
bool hasCome(const ScriptStep& step, ConsoleWatch& console);
// Why such a step failed: "no node "a/b" came", ""LoadingView" was still shown", ...
std::string awaitedInVain(const ScriptStep& step);

} // namespace desktop
