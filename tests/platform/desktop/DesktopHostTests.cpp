#include "DesktopHost.h"
#include "HostScript.h"
#include "kit/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <string>
#include <sys/wait.h>

namespace {

struct HostRun {
    int exitCode = -1;
    std::string errors;
};

// The built host, with its standard error kept in a file.
HostRun runHost(const engine::testkit::TempFolder& folder, const std::string& arguments,
    const std::string& environment = "")
{
    std::string errors = folder.file("stderr.txt");
    std::string command = environment + " '" QV_DESKTOP_HOST "' " + arguments + " --writable '"
        + folder.file("writable") + "' > '" + folder.file("stdout.txt") + "' 2> '" + errors + "'";
    int status = std::system(command.c_str());
    HostRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* at(int column, int row) const
    {
        return rgba.data() + (static_cast<size_t>(row) * width + column) * 4;
    }
};

bool loadPng(const std::string& path, Picture& picture)
{
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!data)
        return false;
    picture.rgba.assign(data, data + static_cast<size_t>(picture.width) * picture.height * 4);
    stbi_image_free(data);
    return true;
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The environment of a windowed host: SDL's off-screen video driver stands in for a display.
std::string windowedEnvironment()
{
    std::string environment = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen";
#if QV_SANITIZED
    // SDL's video back ends are loaded and unloaded at run time; what they keep is theirs and
    // the leak checker cannot tell whose it is.
    environment += " ASAN_OPTIONS=detect_leaks=0";
#endif
    return environment;
}

} // namespace

TEST(DesktopHostTest, HeadlessRunWritesTheLastFrameOfTheSampleAsAWindowSizedPng)
{
    engine::testkit::TempFolder folder("qv-desktop");
    ASSERT_TRUE(folder.isValid());
    HostRun plain
        = runHost(folder, "--sample --headless --frames 3 --screenshot '" + folder.file("plain.png") + "'");
    ASSERT_EQ(plain.exitCode, 0) << plain.errors;
    Picture before;
    ASSERT_TRUE(loadPng(folder.file("plain.png"), before));
    EXPECT_EQ(before.width, 360);
    EXPECT_EQ(before.height, 640);
    // The sample's button: design (210..510, 200..300), so window rows 490..540 at half size.
    const uint8_t* button = before.at(120, 500);
    EXPECT_GT(button[0], 150);
    EXPECT_LT(button[2], 80);
    const uint8_t* felt = before.at(10, 400);
    EXPECT_GT(felt[1], felt[0]);

    // A tap by node name turns the button blue.
    writeFile(folder.file("tap.txt"), "# one tap, then a few frames\nwait 0.05\ntap btn_sample\nframes 2\n");
    HostRun tapped = runHost(folder,
        "--sample --headless --script '" + folder.file("tap.txt") + "' --screenshot '"
            + folder.file("tapped.png") + "'");
    ASSERT_EQ(tapped.exitCode, 0) << tapped.errors;
    Picture after;
    ASSERT_TRUE(loadPng(folder.file("tapped.png"), after));
    button = after.at(120, 500);
    EXPECT_LT(button[0], 80);
    EXPECT_GT(button[2], 150);

    // Waits for states that are there go on at once: the button shown on the screen, a node
    // that is not there, and a peer's console that has the line; then the tap.
    writeFile(folder.file("console.txt"), "[peer] starting\n[peer] ready at 127.0.0.1:1\n");
    writeFile(folder.file("states.txt"),
        "waitready btn_sample 5\nwaitgone page/overlay 5\nwaitline " + folder.file("console.txt")
            + " ready at 127.0.0.1\ntap btn_sample\nframes 2\n");
    HostRun waited = runHost(folder,
        "--sample --headless --script '" + folder.file("states.txt") + "' --screenshot '"
            + folder.file("waited.png") + "'");
    ASSERT_EQ(waited.exitCode, 0) << waited.errors;
    Picture afterWaits;
    ASSERT_TRUE(loadPng(folder.file("waited.png"), afterWaits));
    EXPECT_GT(afterWaits.at(120, 500)[2], 150) << "the tap after the waits reached the button";

    // A tapeach taps its node while the wait after it waits, once while it stays on the
    // screen: the box button, whose tap prints the box, is tapped once in the half second
    // of frames that a node never there is waited for; and a wait for the printed box (the
    // host's own output) ends as soon as the tap brings it.
    writeFile(folder.file("tap-once.txt"), "tapeach btn_box\nwaitfor page/never_there 0.5\n");
    HostRun once = runHost(folder, "--sample --headless --script '" + folder.file("tap-once.txt") + "'");
    EXPECT_EQ(once.exitCode, 3);
    EXPECT_NE(
        once.errors.find("script line 2: no node \"page/never_there\" came within 0.5 s"), std::string::npos)
        << once.errors;
    auto boxes = [&] {
        std::ifstream in(folder.file("stdout.txt"));
        int count = 0;
        for (std::string line; std::getline(in, line);)
            count += line.rfind("[message box] Sample: ", 0) == 0;
        return count;
    };
    EXPECT_EQ(boxes(), 1);
    writeFile(folder.file("tap-until.txt"),
        "tapeach btn_box\nwaitline " + folder.file("stdout.txt") + " [message box] Sample: \nframes 2\n");
    HostRun until = runHost(folder, "--sample --headless --script '" + folder.file("tap-until.txt") + "'");
    EXPECT_EQ(until.exitCode, 0) << until.errors;
    EXPECT_EQ(boxes(), 1);

    // And the back key (the sample counts back to red).
    writeFile(folder.file("back.txt"), "tap 360,250\nkey back\nframes 1\n");
    HostRun back = runHost(folder,
        "--sample --headless --script '" + folder.file("back.txt") + "' --screenshot '"
            + folder.file("back.png") + "'");
    ASSERT_EQ(back.exitCode, 0) << back.errors;
    Picture reset;
    ASSERT_TRUE(loadPng(folder.file("back.png"), reset));
    EXPECT_GT(reset.at(120, 500)[0], 150);
}

TEST(DesktopHostTest, WindowedRunPresentsFramesThroughSdl)
{
    engine::testkit::TempFolder folder("qv-desktop");
    ASSERT_TRUE(folder.isValid());
    const std::string environment = windowedEnvironment();
    HostRun run = runHost(
        folder, "--sample --frames 6 --screenshot '" + folder.file("window.png") + "'", environment);
    if (run.exitCode == 2)
        GTEST_SKIP() << "no SDL off-screen driver here: " << run.errors;
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    Picture frame;
    ASSERT_TRUE(loadPng(folder.file("window.png"), frame));
    EXPECT_EQ(frame.width, 360);
    EXPECT_EQ(frame.height, 640);
    EXPECT_GT(frame.at(120, 500)[0], 150); // the sample's red button
}

// The platform's message box in a window is the host's own, drawn over the scene: a script
// waits for it, the picture shows it, the scene takes no touch while it is up, and its OK
// closes it. Headless it is printed and nothing is drawn.
TEST(DesktopHostTest, TheWindowDrawsThePlatformsMessageBoxOverTheSceneUntilItsOk)
{
    engine::testkit::TempFolder folder("qv-desktop");
    ASSERT_TRUE(folder.isValid());
    const std::string environment = windowedEnvironment();
    writeFile(folder.file("box.txt"),
        "tap btn_box\nwaitfor host_message_box 10\nframes 1\nscreenshot " + folder.file("box.png")
            + "\n"
              "# the box is modal: this touch at the sample button's place does not reach the scene\n"
              "tap 360,250\nframes 1\n"
              "tap host_message_box/btn_ok\nframes 2\ntap btn_sample\nframes 2\n");
    // A window runs until it is closed: two seconds of frames, the script's dozen included.
    HostRun run = runHost(folder,
        "--sample --frames 120 --script '" + folder.file("box.txt") + "' --screenshot '"
            + folder.file("after.png") + "'",
        environment);
    if (run.exitCode == 2)
        GTEST_SKIP() << "no SDL off-screen driver here: " << run.errors;
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    // The panel, left of its text, in the middle of the window; the scene dimmed around it.
    Picture box;
    ASSERT_TRUE(loadPng(folder.file("box.png"), box));
    const uint8_t* panel = box.at(40, 320);
    EXPECT_GT(panel[0], 230);
    EXPECT_GT(panel[1], 230);
    EXPECT_GT(panel[2], 220);
    EXPECT_LT(box.at(120, 500)[0], 110) << "the sample's red button under the dimming";
    // The OK button, blue, centred below the text.
    const uint8_t* ok = box.at(180, 360);
    bool blueBelow = false;
    for (int row = 320; row < 420 && !blueBelow; ++row) {
        ok = box.at(180, row);
        blueBelow = ok[2] > 150 && ok[0] < 90;
    }
    EXPECT_TRUE(blueBelow);

    // Closed by its OK; one tap reached the button, which turned blue.
    Picture after;
    ASSERT_TRUE(loadPng(folder.file("after.png"), after));
    EXPECT_LT(after.at(40, 320)[0], 120) << "no panel left";
    EXPECT_LT(after.at(120, 500)[0], 80);
    EXPECT_GT(after.at(120, 500)[2], 150);

    // Headless: printed; nothing to wait for.
    writeFile(folder.file("headless.txt"), "tap btn_box\nframes 1\nwaitfor host_message_box 0.2\n");
    HostRun headless = runHost(folder, "--sample --headless --script '" + folder.file("headless.txt") + "'");
    EXPECT_EQ(headless.exitCode, 3);
    std::ifstream out(folder.file("stdout.txt"));
    const std::string printed((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(printed.find("[message box] Sample: The platform's box, drawn by the host over the scene."),
        std::string::npos)
        << printed;
}

// While the host's box is up a tap by name on the scene under it fails at once, naming the
// box, instead of the touch vanishing into it.
TEST(DesktopHostTest, ATapByNameUnderTheHostsBoxFailsAtOnce)
{
    engine::testkit::TempFolder folder("qv-desktop");
    ASSERT_TRUE(folder.isValid());
    const std::string environment = windowedEnvironment();
    writeFile(
        folder.file("under.txt"), "tap btn_box\nwaitfor host_message_box 10\ntap btn_sample\nframes 1\n");
    HostRun run
        = runHost(folder, "--sample --frames 120 --script '" + folder.file("under.txt") + "'", environment);
    if (run.exitCode == 2)
        GTEST_SKIP() << "no SDL off-screen driver here: " << run.errors;
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.errors.find("script line 3: a touch on \"btn_sample\" at (360, 250) is taken by the host's "
                              "message box"),
        std::string::npos)
        << run.errors;
}

// In a window the host runs until it is closed; a script's quit line ends it there too,
// with the frames before it drawn and the lines after it not run.
TEST(DesktopHostTest, AScriptsQuitLineEndsTheWindowedHost)
{
    engine::testkit::TempFolder folder("qv-desktop");
    ASSERT_TRUE(folder.isValid());
    const std::string environment = windowedEnvironment();
    writeFile(folder.file("script.txt"),
        "frames 3\nscreenshot " + folder.file("before.png") + "\nquit\nscreenshot " + folder.file("after.png")
            + "\n");
    // The frame limit only bounds a run whose quit line did nothing.
    HostRun run
        = runHost(folder, "--sample --frames 600 --script '" + folder.file("script.txt") + "'", environment);
    if (run.exitCode == 2)
        GTEST_SKIP() << "no SDL off-screen driver here: " << run.errors;
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    Picture frame;
    EXPECT_TRUE(loadPng(folder.file("before.png"), frame));
    EXPECT_FALSE(loadPng(folder.file("after.png"), frame));
}

// A mark is printed once the frame after it is drawn, and holds the steps after it until
// then: two marks in a row are two frames, and the quit after them ends the host only once
// both are out, in the window as headless.
TEST(DesktopHostTest, AScriptsMarkIsPrintedOnceTheFrameAfterItIsDrawn)
{
    const std::string windowed = windowedEnvironment();
    for (const bool headless : { true, false }) {
        SCOPED_TRACE(headless ? "headless" : "in a window");
        engine::testkit::TempFolder folder("qv-desktop");
        ASSERT_TRUE(folder.isValid());
        writeFile(folder.file("script.txt"), "frames 2\nmark the first\nmark the second\nquit\n");
        HostRun run = runHost(folder,
            std::string(headless ? "--headless " : "") + "--sample --frames 600 --script '"
                + folder.file("script.txt") + "'",
            headless ? "" : windowed);
        if (!headless && run.exitCode == 2)
            GTEST_SKIP() << "no SDL off-screen driver here: " << run.errors;
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        std::ifstream in(folder.file("stdout.txt"));
        const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t first = output.find("quorvane-desktop: mark the first drawn\n");
        const size_t second = output.find("quorvane-desktop: mark the second drawn\n");
        ASSERT_NE(first, std::string::npos) << output;
        ASSERT_NE(second, std::string::npos) << output;
        EXPECT_LT(first, second);
    }
}

TEST(DesktopHostTest, FailuresEndTheProcessWithACodeAndAReason)
{
    engine::testkit::TempFolder folder("qv-desktop");
    ASSERT_TRUE(folder.isValid());
    writeFile(folder.file("missing.txt"), "tap page/no_such_button\n");
    writeFile(folder.file("bad.txt"), "wait soon\n");
    writeFile(folder.file("never.txt"), "waitfor btn_sample 5\nwaitfor page/never_there 0.2\n");
    writeFile(folder.file("stays.txt"), "waitgone btn_sample 0.2\n");
    writeFile(folder.file("never-ready.txt"), "waitready page/never_there 0.2\n");
    writeFile(folder.file("no-text.txt"), "waitline " + folder.file("console.txt") + "\n");
    struct Case {
        const char* name;
        std::string arguments;
        std::string environment;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        { "no display", "--frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", 2,
            "no display" },
        { "missing node", "--headless --script '" + folder.file("missing.txt") + "'", "", 3,
            "script line 1: no node \"page/no_such_button\"" },
        { "awaited node never comes", "--sample --headless --script '" + folder.file("never.txt") + "'", "",
            3, "script line 2: no node \"page/never_there\" came within 0.2 s" },
        { "shown node never goes", "--sample --headless --script '" + folder.file("stays.txt") + "'", "", 3,
            "script line 1: \"btn_sample\" was still shown within 0.2 s" },
        { "awaited node never ready", "--sample --headless --script '" + folder.file("never-ready.txt") + "'",
            "", 3, "script line 1: \"page/never_there\" was not shown on the screen (missing) within 0.2 s" },
        { "bad script", "--headless --script '" + folder.file("bad.txt") + "'", "", 3,
            "script line 1: wait needs" },
        { "waitline without its text", "--headless --script '" + folder.file("no-text.txt") + "'", "", 3,
            "script line 1: waitline needs a file and a text" },
        { "no script file", "--headless --script '" + folder.file("none.txt") + "'", "", 4,
            "cannot read the script" },
        { "unknown argument", "--fullscreen", "", 64, "unknown argument \"--fullscreen\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostRun run = runHost(folder, c.arguments, c.environment);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << run.errors;
    }
}

TEST(DesktopHostTest, ScriptLinesParseIntoSteps)
{
    std::vector<desktop::ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(desktop::parseScript(
        "tap lobby/btn_ok\ntap 10.5, 20\n\n# note\ntype 你好 world\nkey return\n"
        "wait 0.25\nframes 3\npress 1,2\nmove 3,4\nrelease 5,6\nscreenshot a.png\n"
        "waitfor lobby/bar\nwaitfor lobby/bar 2.5\nwaitready lobby/ok 3\nwaitgone LoadingView\n"
        "waitline /tmp/peer.log [peer] the answer went\nquit\nexempt seat_3/bubble  the bubble covers the "
        "name for 2 s\ntapeach action_layer/btn_call\nwaitfor bill_page 120\n"
        "app background\napp foreground\n",
        steps, error))
        << error;
    ASSERT_EQ(steps.size(), 21u);
    EXPECT_EQ(steps[19].kind, desktop::ScriptStep::Kind::App);
    EXPECT_EQ(steps[19].text, "background");
    EXPECT_EQ(steps[20].text, "foreground");
    EXPECT_EQ(steps[17].kind, desktop::ScriptStep::Kind::TapEach);
    EXPECT_EQ(steps[17].text, "action_layer/btn_call");
    EXPECT_EQ(steps[18].seconds, 120);
    EXPECT_EQ(steps[16].kind, desktop::ScriptStep::Kind::Exempt);
    EXPECT_EQ(steps[16].text, "seat_3/bubble");
    EXPECT_EQ(steps[16].reason, "the bubble covers the name for 2 s");
    EXPECT_EQ(steps[12].kind, desktop::ScriptStep::Kind::WaitReady);
    EXPECT_EQ(steps[12].seconds, 3);
    EXPECT_EQ(steps[13].kind, desktop::ScriptStep::Kind::WaitGone);
    EXPECT_EQ(steps[13].text, "LoadingView");
    EXPECT_EQ(steps[13].seconds, 60);
    EXPECT_EQ(steps[14].kind, desktop::ScriptStep::Kind::WaitLine);
    EXPECT_EQ(steps[14].file, "/tmp/peer.log");
    EXPECT_EQ(steps[14].text, "[peer] the answer went");
    EXPECT_FALSE(steps[0].atPoint);
    EXPECT_EQ(steps[0].text, "lobby/btn_ok");
    EXPECT_TRUE(steps[1].atPoint);
    EXPECT_EQ(steps[1].point, engine::Vec2(10.5f, 20));
    EXPECT_EQ(steps[2].text, "你好 world");
    EXPECT_EQ(steps[2].line, 5);
    EXPECT_EQ(steps[4].frames, 15); // whole frames of 1/60 s
    EXPECT_EQ(steps[5].frames, 3);
    EXPECT_EQ(steps[8].kind, desktop::ScriptStep::Kind::Release);
    EXPECT_EQ(steps[10].kind, desktop::ScriptStep::Kind::WaitFor);
    EXPECT_EQ(steps[10].text, "lobby/bar");
    EXPECT_EQ(steps[10].seconds, 60); // real time, for answers from a peer
    EXPECT_EQ(steps[11].seconds, 2.5);
    EXPECT_EQ(steps[15].kind, desktop::ScriptStep::Kind::Quit);

    // waitgone takes several paths, its time after them.
    std::vector<desktop::ScriptStep> gone;
    ASSERT_TRUE(desktop::parseScript("waitgone a b/c 2.5\nwaitgone a b\n", gone, error)) << error;
    ASSERT_EQ(gone.size(), 2u);
    EXPECT_EQ(gone[0].text, "a b/c");
    EXPECT_EQ(gone[0].seconds, 2.5);
    EXPECT_EQ(gone[1].text, "a b");
    EXPECT_EQ(gone[1].seconds, 60);

    const char* bad[] = { "jump 3", "press 1", "key home", "frames -1", "tap", "screenshot", "waitfor",
        "waitfor a/b soon", "waitfor a/b 0", "waitgone a b 0", "quit now", "exempt", "exempt a/b", "tapeach",
        "tapeach 1,2", "tapeach a/b 5\nwaitfor c", "tapeach a/b", "tapeach a/b\nwait 1",
        "tapeach a/b\ntapeach c\nwaitfor d", "mark", "app", "app home" };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        steps.clear();
        EXPECT_FALSE(desktop::parseScript(std::string("frames 1\n") + line + "\n", steps, error));
        EXPECT_EQ(error.rfind("script line 2: ", 0), 0u) << error;
    }
}
