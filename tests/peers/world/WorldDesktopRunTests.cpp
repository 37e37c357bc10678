// The scripted run of the desktop host against the world, both as processes of their own
// over real TCP and HTTP: the road from the launch to the table and back, a step
// at a time, each step ending in a screenshot in the build folder that is checked for a
// render error and a blank frame. Steps whose pages are not built yet wait in the table
// with the page they need; a page's work fills in its step's script (taps by widget name,
// typed text) and its check, and takes the step out of waiting.
#include "engine/render/Image.h"
#include "world/WorldHostRun.h"
#include "world/WorldTestClient.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <poll.h>
#include <set>
#include <sstream>
#include <stb_image.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lines the renderer and the picture look-ups write when something cannot be drawn.
const char* const kRenderErrors[]
    = { "Image: ", "PictureManifest: ", "GLProgram: ", "Renderer: ", "RenderTexture", "Sprite::setTexture: ",
          "SpriteFrameCache: ", "ParticleSystem: ", "captureScreen: ", "no frame drawn" };

// Particle effects (".plist" rows of the picture list) are drawn flat by design: the
// picture tool draws pictures only, and the list gives each effect its colour.
bool flatEffect(const std::string& line)
{
    return line.find("PictureManifest: no drawn picture for \"") != std::string::npos
        && line.find(".plist\"; drawing its flat stand-in") != std::string::npos;
}

std::string renderErrors(const std::string& console)
{
    std::string found;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);) {
        if (flatEffect(line))
            continue;
        for (const char* error : kRenderErrors) {
            if (line.find(error) != std::string::npos) {
                found += line + "\n";
                break;
            }
        }
    }
    return found;
}

::testing::AssertionResult notBlank(const fs::path& png)
{
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    if (!pixels)
        return ::testing::AssertionFailure() << png << ": no picture";
    std::set<uint32_t> colours;
    for (int i = 0; i < width * height && colours.size() < 2; ++i) {
        const stbi_uc* p = pixels + static_cast<size_t>(i) * 4;
        colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
    stbi_image_free(pixels);
    if (colours.size() < 2)
        return ::testing::AssertionFailure() << png << ": blank frame (one colour)";
    return ::testing::AssertionSuccess();
}

using world::run::HostRun;
using world::run::WorldProcess;

// One start of the host; its console and text log are kept under the name.
HostRun runHost(const fs::path& folder, const fs::path& writable, const std::string& script,
    const std::string& extra, const std::string& name = "host")
{
    const fs::path file = folder / (name + "-script.txt");
    std::ofstream(file) << world::run::hostScript(folder, script);
    const fs::path textLog = writable / "Log" / "quorvane.log";
    std::error_code ignored;
    fs::remove(textLog, ignored);
    const std::string command = std::string("'") + QV_WORLD_DESKTOP + "' --headless --writable '"
        + writable.string() + "' --script '" + file.string() + "' " + extra + " > '"
        + (folder / (name + ".txt")).string() + "' 2>&1";
    HostRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.console = readFile(folder / (name + ".txt")) + readFile(textLog);
    return run;
}

// The lines of the text that contain the piece.
std::vector<std::string> linesWith(const std::string& text, const std::string& piece)
{
    std::vector<std::string> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(piece) != std::string::npos)
            out.push_back(line);
    }
    return out;
}

// The hands of the world's log that ended at a showdown where the account's cards were shown.
int showdownsOf(const std::string& log, int account)
{
    const std::string marker = "ended at the showdown of accounts ";
    int count = 0;
    for (const std::string& line : linesWith(log, marker)) {
        std::istringstream accounts(line.substr(line.find(marker) + marker.size()));
        for (std::string id; std::getline(accounts, id, ',');) {
            if (id == std::to_string(account)) {
                ++count;
                break;
            }
        }
    }
    return count;
}

struct Context {
    const WorldProcess& world;
    const HostRun& host;
};

struct Step {
    const char* name; // of its screenshot
    std::string script; // the host's script lines up to the screenshot
    const char* waitsFor; // the page the step needs; null when it runs today
    const char* blankUntil; // the frame may still be blank until this page exists
    std::function<void(const Context&)> check;
};

// The account the road registers: the first of a fresh store.
constexpr int kPlayer = 1;

// The person's turns: the call button touched each time the action bar shows it, until the
// world has ended three hands, each hand waited for within real time (the host's headless
// frames outrun the world's answers on a loaded machine, or lag them on a quiet one). The
// world's opponents never all fold against a caller: each hand goes to the showdown.
const std::string kPlayHands = world::run::playHands(3) + world::run::nextTurn() + world::run::tableAtRest();

// The review closed, the person plays on until the world's hand limit ends the match, and
// the bill page it pushes is waited for.
const std::string kPlayToTheEnd = "key back\nwait 0.5\n" + world::run::playHands(12)
    + "waitfor RecordDetailPage\n"
      // Looked at once it has slid in.
      "wait 0.5\n";

// The road of the issue. The launch is run on its own against a world whose web answers
// wait, so that its frame is the splash; the rest run in one start of the host against the
// world, from the registration to the table and back to the lobby.
const Step kSteps[] = {
    { "02-launch-reaches-the-world", "waitfor btn_register\nwait 0.5\n", nullptr, nullptr,
        [](const Context& c) {
            // Port and version from the world; the launch goes on to the login scene.
            EXPECT_NE(c.host.console.find("request port url http://127.0.0.1:"
                          + std::to_string(c.world.webPort()) + "/RequestWebPort.aspx"),
                std::string::npos)
                << c.host.console;
            EXPECT_NE(c.host.console.find("onResponseWebPort " + std::to_string(c.world.webPort())),
                std::string::npos);
            EXPECT_NE(c.host.console.find("\"resouceUrl\":\"http://127.0.0.1:"
                          + std::to_string(c.world.webPort()) + "/config/\""),
                std::string::npos);
        } },
    // A new player: the code comes by the world's SMS (its fixed code), then the sign-in
    // the registration starts by itself once its box is closed. The script waits for what
    // the answers bring, since a loaded machine's headless frames outrun them.
    { "03-register",
        "tap btn_register\nwait 0.5\n"
        "tap register_page/reg_phone\ntype 13900000001\n"
        "tap register_page/btn_get_code\n"
            + world::run::worldSays("[world] verification code for 8613900000001: 246810")
            + "tap register_page/reg_code\ntype 246810\n"
              "tap register_page/reg_password\ntype secret12\n"
              "tap register_page/btn_reg\nwaitfor btn_first\nwait 0.5\n",
        nullptr, nullptr,
        [](const Context& c) {
            const std::string log = c.world.log();
            EXPECT_NE(log.find("[world] verification code for 8613900000001: 246810"), std::string::npos)
                << log;
            EXPECT_NE(log.find("registered"), std::string::npos) << log;
        } },
    { "04-sign-in", "tap btn_first\nwaitfor bottom_bar\n", nullptr, nullptr,
        [](const Context& c) {
            // The web login, then the front-end login with its token, whose reply is the lobby's.
            const std::string log = c.world.log();
            EXPECT_NE(log.find("signed in"), std::string::npos) << log;
            EXPECT_EQ(c.host.console.find("secret12"), std::string::npos) << "the password is never logged";
            // The front-end connection the token opened; the lobby it leads to is the next
            // step's (its tab bar is touched there).
            EXPECT_NE(c.host.console.find(
                          "FEP Server(127.0.0.1:" + std::to_string(c.world.frontEndPort()) + ") 连接成功"),
                std::string::npos)
                << c.host.console;
        } },
    // The discover tab with the world's open tables, then the tabs touched in turn.
    { "05-lobby", "tap bottom_bar/tab_record\nwait 0.5\ntap bottom_bar/tab_found\n", nullptr, nullptr,
        [](const Context& c) {
            EXPECT_EQ(
                c.host.console.find("HomeScene: the discover page could not be built"), std::string::npos)
                << c.host.console;
            EXPECT_EQ(c.host.console.find("LobbyLinks: no"), std::string::npos) << c.host.console;
        } },
    // In the same session (the registration's own sign-in loaded the table presets) the
    // player opens the private create page on the games tab, names the table and creates
    // it; the world seats nine. The create road ends on the table scene with the waiting
    // room.
    { "06-create-nine-seat-table",
        "tap bottom_bar/tab_home\ntap create_private_btn\n"
        "tap name_box\ntype Nine at the world\nkey return\n"
        "tap button_create_match\n",
        nullptr, nullptr,
        [](const Context& c) {
            const std::string log = c.world.log();
            EXPECT_NE(
                log.find("[world] game: account 1 created match 1 (9 seats, blinds 1/2"), std::string::npos)
                << log;
            EXPECT_NE(log.find("[world] game: account 1 joined match 1"), std::string::npos) << log;
            EXPECT_EQ(c.host.console.find("CreateMatchPage:"), std::string::npos) << c.host.console;
        } },
    // The waiting room's start (its first touch, outside the panel, folds the panel; the
    // second presses the start button left on the table), the world's opponents take their
    // seats, and the player takes seat 5: the buy-in dialog opens.
    { "07-sit",
        "tap UIGameStart/BACKGROUND/BUTTON_START\nwaitgone UIGameStart/BACKGROUND\n"
            + world::run::worldSays("took seat 2 of match 1") + "tap seat_5/sit_button\n",
        nullptr, nullptr,
        [](const Context& c) {
            const std::string log = c.world.log();
            EXPECT_NE(log.find("[world] game: account 1 took seat 5 of match 1"), std::string::npos) << log;
            // The start seated the world's three opponents in the first free seats.
            EXPECT_EQ(linesWith(log, "[world] game: opponent Bot ").size(), 3u) << log;
            EXPECT_NE(log.find("[world] game: opponent Bot Ada took seat 0 of match 1"), std::string::npos);
        } },
    // The world says the buy-in before its answer reaches the host: the seat shows its chips
    // once the answer is in, and the first hand the world deals then comes to the player.
    { "08-buy-in",
        "tap bring_chips/BUTTON_OK\n"
            + world::run::worldSays("[world] game: account 1 bought in 200 at match 1")
            + world::run::nextTurn() + world::run::tableAtRest(),
        nullptr, nullptr,
        [](const Context& c) {
            const std::string log = c.world.log();
            // The least of the range: one bring unit of the 1/2 blinds.
            EXPECT_NE(log.find("[world] game: account 1 bought in 200 at match 1"), std::string::npos) << log;
        } },
    { "09-three-hands-to-the-showdown", kPlayHands, nullptr, nullptr,
        [](const Context& c) {
            const std::string log = c.world.log();
            // Acted through the action bar, not by the world's time-out, and shown down.
            EXPECT_GE(linesWith(log, "[world] game: account 1 acted ").size(), 3u) << log;
            EXPECT_GE(showdownsOf(log, kPlayer), 3) << log;
            EXPECT_EQ(c.host.console.find("script line"), std::string::npos) << c.host.console;
        } },
    // The review button: the latest hand, from the world's record of it (its answer brings
    // the collect button).
    { "10-hand-review", "tap interactive_layer/BUTTON_REVIEW\nwaitready BUTTON_COLLECT\n", nullptr, nullptr,
        [](const Context& c) {
            const std::string log = c.world.log();
            const std::vector<std::string> reviews = linesWith(log, "[world] game: account 1 reviews hand ");
            ASSERT_EQ(reviews.size(), 1u) << log;
            const int hand = std::atoi(reviews[0].c_str() + reviews[0].find(" hand ") + 6);
            EXPECT_GE(hand, 3) << "the latest of the hands played";
            EXPECT_EQ(c.host.console.find("ReviewView:"), std::string::npos) << c.host.console;
        } },
    // The match ends after its twelfth hand (the world's --match-hands), later than the
    // hands above reach: the review closed, the player plays on until the world ends the
    // match and pushes the bill, which the table opens as the bill page.
    { "11-bill", kPlayToTheEnd, nullptr, nullptr,
        [](const Context& c) {
            const std::string log = c.world.log();
            EXPECT_NE(log.find("[world] game: match 1 ended after 12 hands"), std::string::npos) << log;
            EXPECT_NE(log.find("[world] front-end: the bill of match 1 went to account 1"), std::string::npos)
                << log;
            EXPECT_EQ(c.host.console.find("RecordDetailPage:"), std::string::npos) << c.host.console;
        } },
    // The bill page's back button leaves the table for the lobby, whose tab bar the last
    // touch finds (a missing node stops the script).
    { "12-back-to-the-lobby", "tap RecordDetailPage/btn_back\ntap bottom_bar/tab_home\n", nullptr, nullptr,
        [](const Context& c) {
            EXPECT_EQ(c.host.console.find("script line"), std::string::npos) << c.host.console;
            EXPECT_EQ(
                c.host.console.find("HomeScene: the discover page could not be built"), std::string::npos)
                << c.host.console;
        } },
};

// Steps are named by their screenshot in test listings.
void PrintTo(const Step* step, std::ostream* os)
{
    *os << step->name;
}

fs::path screenshotFolder()
{
    const fs::path folder = fs::path(QV_WORLD_SCREENSHOTS);
    fs::create_directories(folder);
    return folder;
}

class WorldDesktopRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = "/tmp/qv-world-run-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

TEST_F(WorldDesktopRun, LaunchShowsTheSplashWhileTheWorldAnswers)
{
    WorldProcess world(folder / "slow", { "--web-delay", "3000" });
    ASSERT_TRUE(world.ready()) << world.log();
    const fs::path shot = screenshotFolder() / "01-launch.png";
    fs::remove(shot);
    const HostRun host
        = runHost(folder, world.writable(), "frames 2\nscreenshot " + shot.string() + "\n", "");
    ASSERT_EQ(host.status, 0) << host.console;
    EXPECT_EQ(renderErrors(host.console), "");
    EXPECT_TRUE(notBlank(shot));
    EXPECT_NE(host.console.find("request port url http://127.0.0.1:" + std::to_string(world.webPort())),
        std::string::npos)
        << host.console;
}

TEST_F(WorldDesktopRun, StepsOfTheRoadThatRunToday)
{
    WorldProcess world(folder / "world", { "--table-seats", "9", "--match-hands", "12" });
    ASSERT_TRUE(world.ready()) << world.log();
    std::string script;
    std::vector<const Step*> steps;
    for (const Step& step : kSteps) {
        if (step.waitsFor)
            continue;
        const fs::path shot = screenshotFolder() / (std::string(step.name) + ".png");
        fs::remove(shot);
        script += step.script + ("screenshot " + shot.string() + "\n");
        steps.push_back(&step);
    }
    const HostRun host = runHost(folder, world.writable(), script, "", "host");
    ASSERT_EQ(host.status, 0) << host.console;
    EXPECT_EQ(renderErrors(host.console), "");
    for (const Step* step : steps) {
        SCOPED_TRACE(step->name);
        const fs::path shot = screenshotFolder() / (std::string(step->name) + ".png");
        ASSERT_TRUE(fs::exists(shot));
        if (!step->blankUntil) {
            EXPECT_TRUE(notBlank(shot));
        }
        if (step->check)
            step->check({ world, host });
    }
    // One sign-in for the whole road: the registration's.
    EXPECT_EQ(linesWith(world.log(), "[world] web: account 1 signed in").size(), 1u) << world.log();
}

// --- the real window on a virtual display ---------------------------------------------------

// A program on the PATH, or "".
std::string findProgram(const char* name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path candidate = fs::path(folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return std::string();
}

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& log)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!log.empty()) {
            std::FILE* out = std::freopen(log.c_str(), "w", stdout);
            (void)out;
            ::dup2(::fileno(stdout), 2);
        }
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

// The screen as the display holds it: Xvfb's frame buffer file (XWD, 32 bits a pixel),
// as RGBA rows; empty when it cannot be read.
std::vector<uint8_t> displayPixels(const fs::path& file, int& width, int& height)
{
    const std::string xwd = readFile(file);
    auto word = [&](size_t index) {
        const size_t at = index * 4;
        return at + 4 <= xwd.size() ? uint32_t(uint8_t(xwd[at])) << 24 | uint32_t(uint8_t(xwd[at + 1])) << 16
                | uint32_t(uint8_t(xwd[at + 2])) << 8 | uint32_t(uint8_t(xwd[at + 3]))
                                    : 0u;
    };
    const uint32_t headerSize = word(0), bitsPerPixel = word(11), bytesPerLine = word(12), colours = word(19);
    const uint32_t byteOrder = word(7), redMask = word(14), greenMask = word(15), blueMask = word(16);
    width = static_cast<int>(word(4));
    height = static_cast<int>(word(5));
    const size_t pixels = headerSize + colours * 12;
    if (bitsPerPixel != 32 || width <= 0 || height <= 0
        || pixels + size_t(bytesPerLine) * height > xwd.size())
        return {};
    auto channel = [](uint32_t value, uint32_t mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return uint8_t((value >> shift) & 0xff);
    };
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto* p
                = reinterpret_cast<const uint8_t*>(xwd.data() + pixels + size_t(y) * bytesPerLine + x * 4);
            const uint32_t v = byteOrder == 0
                ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24
                : uint32_t(p[3]) | uint32_t(p[2]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[0]) << 24;
            uint8_t* out = &rgba[(size_t(y) * width + x) * 4];
            out[0] = channel(v, redMask);
            out[1] = channel(v, greenMask);
            out[2] = channel(v, blueMask);
            out[3] = 255;
        }
    }
    return rgba;
}

// The display's picture written as a PNG; colours counted in it.
size_t saveDisplay(const fs::path& framebuffer, const fs::path& png)
{
    int width = 0, height = 0;
    const std::vector<uint8_t> rgba = displayPixels(framebuffer, width, height);
    if (rgba.empty())
        return 0;
    std::vector<uint8_t> bytes;
    if (engine::Image::encode(rgba.data(), width, height, engine::Image::Encoding::Png, false, bytes))
        std::ofstream(png, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::set<uint32_t> colours;
    for (size_t i = 0; i < rgba.size() && colours.size() < 64; i += 4)
        colours.insert(uint32_t(rgba[i]) << 16 | uint32_t(rgba[i + 1]) << 8 | rgba[i + 2]);
    return colours.size();
}

// Waits (bounded) until the text shows in the file.
bool waitForText(const fs::path& file, const std::string& text, int tenths = 300)
{
    for (int i = 0; i < tenths; ++i) {
        if (readFile(file).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// Waits (bounded) until the host says it has put the frame after the script's mark on its
// window: the window system has taken that frame, of the state the waits before the mark
// reached, and the display holds it.
bool waitForMark(const fs::path& hostLog, const std::string& mark, int tenths = 1200)
{
    return waitForText(hostLog, "quorvane-desktop: mark " + mark + " drawn\n", tenths);
}

// Presses through the window system: xdotool finds the host's window and runs the chain of
// its commands there (window coordinates: design points halved in the 360 x 640 window).
::testing::AssertionResult xdo(
    const std::string& xdotool, const std::string& display, const fs::path& log, const std::string& chain)
{
    const std::string command = display + " timeout 20 " + xdotool + " search --sync --name Quorvane " + chain
        + " > '" + log.string() + "' 2>&1";
    if (std::system(command.c_str()) != 0)
        return ::testing::AssertionFailure() << "xdotool " << chain << ": " << readFile(log);
    return ::testing::AssertionSuccess();
}

// A touch at a window point: the pointer moves there, presses and lets go.
std::string touch(int x, int y)
{
    return "mousemove --window %1 " + std::to_string(x) + " " + std::to_string(y)
        + " sleep 0.3 mousedown 1 sleep 0.2 mouseup 1 sleep 0.3";
}

// An Xvfb server of its own, its frame buffer file in the folder fb: the display number the
// server took (it takes the first free one itself and writes it to the pipe once it accepts
// connections, so that no other server starting beside it, of another test or another run
// on the machine, can take the same one between a look at the lock files and the start), or
// -1 when it would not start within a minute; its pid in server.
int startDisplay(const std::string& xvfb, const fs::path& folder, const fs::path& fb, pid_t& server)
{
    fs::create_directories(fb);
    int ends[2];
    if (::pipe(ends) != 0)
        return -1;
    // Only the write end goes to the server.
    ::fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    server = spawn({ xvfb, "-displayfd", std::to_string(ends[1]), "-screen", "0", "480x720x24", "-fbdir",
                       fb.string(), "-nolisten", "tcp" },
        {}, folder / "xvfb.txt");
    ::close(ends[1]);
    // The number and its newline; the pipe's end without them is a server that ended.
    std::string number;
    pollfd ready { ends[0], POLLIN, 0 };
    for (char c = 0; c != '\n';) {
        const int polled = ::poll(&ready, 1, 60000);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0 || ::read(ends[0], &c, 1) != 1)
            break;
        if (c != '\n')
            number += c;
    }
    ::close(ends[0]);
    const bool digits = !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) {
        stop(server);
        server = -1;
        return -1;
    }
    return std::atoi(number.c_str());
}

// The host in its SDL window on Xvfb, against the world: the launch fails to reach the web
// server once (the world refuses the first port request), the retry box is pressed through
// the window system's input (xdotool), and the launch then reaches the world; the player
// of an earlier run (registered through the world's pages) types the phone and password
// into the login form with the window system's keyboard and signs in; the lobby shows,
// and a touch on the tab bar opens the games tab. The pictures are taken from the
// display's frame buffer, not from the renderer.
TEST_F(WorldDesktopRun, RealWindowOnAVirtualDisplay)
{
    const std::string xvfb = findProgram("Xvfb");
    const std::string xdotool = findProgram("xdotool");
    if (xvfb.empty() || xdotool.empty())
        GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/deps.sh installs both)";

    const fs::path fb = folder / "fb";
    pid_t server = -1;
    const int display = startDisplay(xvfb, folder, fb, server);
    ASSERT_GE(display, 0) << readFile(folder / "xvfb.txt");
    const std::string displayEnv = "DISPLAY=:" + std::to_string(display);
    const fs::path screen = fb / "Xvfb_screen0";
    const fs::path xdoLog = folder / "xdotool.txt";

    WorldProcess world(folder / "world", { "--refuse-port", "1" });
    ASSERT_TRUE(world.ready()) << world.log();
    const int web = world.webPort();
    ASSERT_EQ(
        world::testing::httpPost(web, "RequestVerifyCode.aspx", "gameid=1001&tel=8613900000009&meth=0").body,
        "{\"code\":0}");
    ASSERT_EQ(world::testing::httpPost(web, "register.aspx",
                  "gameid=1001&userName=8613900000009&password=secret12&verifyCode=246810&platform=1&imei=")
                  .body,
        "{\"code\":0}");

    // The host's script only waits for the state each picture is named after and marks its
    // frame once drawn; the presses and keys come through the window system.
    const fs::path script = folder / "window-script.txt";
    std::ofstream(script) << "waitready panel/btn_first\nwaitgone LoadingView\nmark retry-box\n"
                             "waitready login_phone\nwaitgone LoadingView\nmark login\n"
                             "waitready bottom_bar\nwaitgone LoadingView\nmark lobby\n"
                             "waitready game_page/create_private_btn\nwaitgone LoadingView\nmark games-tab\n";
    const fs::path hostLog = folder / "window-host.txt";
    const pid_t host = spawn({ QV_WORLD_DESKTOP, "--writable", world.writable().string(), "--frames", "3600",
                                 "--script", script.string() },
        { displayEnv, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy" }, hostLog);
    const fs::path clientLog = world.writable() / "Log" / "quorvane.log";

    // The refused port request: the launch scene's retry box.
    ASSERT_TRUE(waitForText(clientLog, "[onRequestError]ERROR: RequestWebPort")) << readFile(hostLog);
    // The picture and the press once the box is on the display.
    ASSERT_TRUE(waitForMark(hostLog, "retry-box")) << readFile(hostLog);
    const fs::path shots = screenshotFolder();
    EXPECT_GT(saveDisplay(screen, shots / "window-01-retry-box.png"), 1u);

    // The retry button: the box's button at design (360, 560).
    EXPECT_TRUE(xdo(xdotool, displayEnv, xdoLog, touch(180, 360)));
    // The version answer (written to the text log) follows the port answer.
    EXPECT_TRUE(waitForText(
        clientLog, "\"resouceUrl\":\"http://127.0.0.1:" + std::to_string(world.webPort()) + "/config/\""))
        << readFile(clientLog);
    ASSERT_TRUE(waitForMark(hostLog, "login")) << readFile(hostLog);
    EXPECT_GT(saveDisplay(screen, shots / "window-02-login.png"), 1u);

    // The phone field (design (280, 674)), the password field (300, 560), the login button
    // (210, 460); the keys go to the window that has the focus.
    EXPECT_TRUE(xdo(xdotool, displayEnv, xdoLog,
        "windowfocus --sync %1 " + touch(140, 303) + " type --delay 30 13900000009"));
    EXPECT_TRUE(xdo(xdotool, displayEnv, xdoLog, touch(150, 360) + " type --delay 30 secret12"));
    EXPECT_TRUE(xdo(xdotool, displayEnv, xdoLog, touch(105, 410)));
    ASSERT_TRUE(waitForText(folder / "world" / "world.log", "[world] web: account 1 signed in"))
        << world.log();
    // The front-end connection, whose login reply switches to the lobby.
    EXPECT_TRUE(waitForText(clientLog, "FEP Server(127.0.0.1:" + std::to_string(world.frontEndPort())))
        << readFile(clientLog);
    ASSERT_TRUE(waitForMark(hostLog, "lobby")) << readFile(hostLog);
    EXPECT_GT(saveDisplay(screen, shots / "window-03-lobby.png"), 1u);

    // The games tab: the middle of the tab bar, design (360, 56).
    EXPECT_TRUE(xdo(xdotool, displayEnv, xdoLog, touch(180, 612)));
    ASSERT_TRUE(waitForMark(hostLog, "games-tab")) << readFile(hostLog);
    EXPECT_GT(saveDisplay(screen, shots / "window-04-games-tab.png"), 1u);
    EXPECT_EQ(renderErrors(readFile(hostLog)), "");
    EXPECT_EQ(readFile(hostLog).find("secret12"), std::string::npos) << "the password is never logged";

    stop(host);
    stop(server);
}

// --- two hosts at one table --------------------------------------------------------------

// Two hosts that wait for each other, waited for (bounded) together: when one ends with a
// failure, the other, which would wait in vain for a line of the first, is stopped, and the
// result names the one that failed with its console; its console too when both fail.
::testing::AssertionResult bothFinish(
    pid_t first, const fs::path& firstLog, pid_t second, const fs::path& secondLog, int seconds)
{
    struct Host {
        const char* name;
        pid_t pid;
        const fs::path& log;
        int code = -2; // -2 still running, -1 killed by a signal
    };
    Host hosts[] = { { "first", first, firstLog }, { "second", second, secondLog } };
    auto running = [&] { return hosts[0].code == -2 || hosts[1].code == -2; };
    auto failed = [&] {
        for (const Host& h : hosts) {
            if (h.code != -2 && h.code != 0)
                return true;
        }
        return false;
    };
    for (int i = 0; i < seconds * 10 && running() && !failed(); ++i) {
        for (Host& h : hosts) {
            int status = 0;
            if (h.code == -2 && ::waitpid(h.pid, &status, WNOHANG) == h.pid)
                h.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (running() && !failed())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const bool oneFailed = failed();
    std::string stopped;
    for (Host& h : hosts) {
        if (h.code == -2) {
            stop(h.pid);
            stopped += std::string(" the ") + h.name + " host was stopped"
                + (oneFailed ? " after that failure" : " still running");
            // Where it was: its last lines (a wait of its own may have been about to fail).
            if (oneFailed) {
                const std::string console = readFile(h.log);
                size_t from = console.size();
                for (int lines = 0; lines < 12 && from > 0 && from != std::string::npos; ++lines)
                    from = console.rfind('\n', from - 1);
                stopped += ", its last lines:\n" + console.substr(from == std::string::npos ? 0 : from);
            }
            stopped += "\n";
        }
    }
    if (!oneFailed && stopped.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (const Host& h : hosts) {
        if (h.code != -2 && h.code != 0)
            result << "the " << h.name << " host failed (exit " << h.code << "):\n"
                   << readFile(h.log) << "\n";
    }
    if (!oneFailed) {
        result << "within " << seconds << " s:";
        for (const Host& h : hosts)
            result << "\n" << h.name << " host:\n" << readFile(h.log);
    }
    return result << stopped;
}

std::string signInScript(const char* phone)
{
    return std::string("waitfor login_phone\ntap login_phone\ntype ") + phone
        + "\ntap login_password\ntype secret12\ntap btn_login\nwaitfor bottom_bar\ntap "
          "bottom_bar/tab_home\n";
}

// The two players of the runs with two hosts (phones ...11 and ...12, password "secret12"),
// registered through the world's web pages as the registration page does.
::testing::AssertionResult registerTwoPlayers(const WorldProcess& world)
{
    const int web = world.webPort();
    for (const std::string phone : { "8613900000011", "8613900000012" }) {
        const std::string code
            = world::testing::httpPost(web, "RequestVerifyCode.aspx", "gameid=1001&meth=0&tel=" + phone).body;
        const std::string registered = world::testing::httpPost(web, "register.aspx",
            "gameid=1001&password=secret12&verifyCode=246810&platform=1&imei=&userName=" + phone)
                                           .body;
        if (code != "{\"code\":0}" || registered != "{\"code\":0}")
            return ::testing::AssertionFailure()
                << phone << ": code " << code << ", registration " << registered;
    }
    return ::testing::AssertionSuccess();
}

// A writable folder of its own for a second host, with the client.json and the configuration
// the world wrote for the first.
fs::path secondWritable(const WorldProcess& world, const fs::path& folder)
{
    const fs::path second = folder / "writable-2";
    fs::create_directories(second);
    fs::copy(world.writable() / "client.json", second / "client.json");
    fs::copy(world.writable() / "config", second / "config", fs::copy_options::recursive);
    return second;
}

// The lines after a host's picture at the two-host table: its scoreboard opened, which the
// world reports, then the other's report waited for. A host that leaves folds its hand, and
// the other's picture would catch the win of a hand cut short: neither leaves before both
// pictures are taken.
std::string staysForTheOther(int account)
{
    return "tap interactive_layer/BUTTON_RECORD\n"
        + world::run::worldSays(
            "[world] game: account " + std::to_string(3 - account) + " read the scoreboard of match 1");
}

// Two desktop hosts, each with a writable folder of its own, against one world without
// opponents: the first player creates a table (the advanced switch off: buy-ins need no
// approval), starts it and sits down; the second joins
// it by its invitation code once the first has bought in, sits down and buys in; both call
// or check every turn, so every hand they play goes to the showdown between the two.
TEST_F(WorldDesktopRun, TwoHostsPlayEachOtherAtOneTable)
{
    WorldProcess world(folder / "world", { "--table-seats", "9", "--opponents", "0" });
    ASSERT_TRUE(world.ready()) << world.log();
    ASSERT_TRUE(registerTwoPlayers(world));
    const fs::path second = secondWritable(world, folder);
    const fs::path shots = screenshotFolder();
    const fs::path shotFirst = shots / "two-hosts-1.png", shotSecond = shots / "two-hosts-2.png";
    fs::remove(shotFirst);
    fs::remove(shotSecond);

    // The first plays once the second has sat down and bought in: alone at the table its
    // turns would run out, on a loaded machine, before the second had joined.
    std::ofstream(folder / "first.txt") << world::run::hostScript(folder,
        signInScript("13900000011")
            + "tap create_private_btn\ntap advanced_switch\nwait 0.5\ntap name_box\ntype Heads up\n"
              "key return\ntap button_create_match\n"
            + world::run::startAndBuyIn(0) + world::run::worldSays("[world] game: account 2 bought in ")
            + world::run::playHands(2) + world::run::nextHandDealt() + world::run::tableAtRest()
            + "screenshot " + shotFirst.string() + "\n" + staysForTheOther(1));
    const pid_t first = spawn({ QV_WORLD_DESKTOP, "--headless", "--writable", world.writable().string(),
                                  "--script", (folder / "first.txt").string() },
        {}, folder / "first-host.txt");
    const fs::path worldLog = folder / "world" / "world.log";
    // The first host's sign-in, table and buy-in are a dozen steps, each with a minute of
    // real time of its own: half a minute for them all ran out on a loaded machine.
    ASSERT_TRUE(waitForText(worldLog, "[world] game: account 1 bought in ", 3000)) << world.log();
    const std::string log = world.log();
    const size_t code = log.find(", code ");
    ASSERT_NE(code, std::string::npos) << log;
    const std::string invitation = log.substr(code + 7, 6);

    std::ofstream(folder / "second.txt") << world::run::hostScript(folder,
        signInScript("13900000012") + "tap code_box\ntype " + invitation
            + "\nkey return\ntap Button_1\n"
              "tap seat_4/sit_button\ntap bring_chips/BUTTON_OK\n"
            + world::run::playHands(2) + world::run::nextHandDealt() + world::run::tableAtRest()
            + "screenshot " + shotSecond.string() + "\n" + staysForTheOther(2));
    const pid_t secondHost = spawn({ QV_WORLD_DESKTOP, "--headless", "--writable", second.string(),
                                       "--script", (folder / "second.txt").string() },
        {}, folder / "second-host.txt");
    ASSERT_TRUE(bothFinish(first, folder / "first-host.txt", secondHost, folder / "second-host.txt", 180));

    const std::string played = world.log();
    EXPECT_NE(played.find("[world] game: account 2 joined match 1"), std::string::npos) << played;
    EXPECT_NE(played.find("[world] game: account 2 took seat 4 of match 1"), std::string::npos) << played;
    int between = 0;
    for (const std::string& line : linesWith(played, "ended at the showdown of accounts "))
        between += line.size() > 4 && line.substr(line.size() - 4) == " 1,2";
    EXPECT_GE(between, 2) << played;
    for (const fs::path& shot : { shotFirst, shotSecond }) {
        EXPECT_TRUE(notBlank(shot));
    }
    EXPECT_EQ(renderErrors(readFile(folder / "first-host.txt") + readFile(folder / "second-host.txt")), "");
}

// A player who joined another's table by its code and bought in stops the host (the world
// folds a dropped player's hands and keeps the seat); signing in again, the player's status
// names the running match, which this start of the host has never listed, and takes the
// player back to the seat, at the next hand.
TEST_F(WorldDesktopRun, APlayerBackAtSignInReturnsToTheTableJoinedByItsCode)
{
    WorldProcess world(folder / "world", { "--table-seats", "9" });
    ASSERT_TRUE(world.ready()) << world.log();
    ASSERT_TRUE(registerTwoPlayers(world));
    const fs::path guestFolder = secondWritable(world, folder);

    const HostRun owner = runHost(folder, world.writable(),
        signInScript("13900000011")
            + "tap create_private_btn\ntap advanced_switch\nwait 0.5\ntap name_box\ntype By code\n"
              "key return\ntap button_create_match\n"
            + world::run::startAndBuyIn(5) + world::run::worldSays("[world] game: account 1 bought in "),
        "", "owner");
    ASSERT_EQ(owner.status, 0) << owner.console;
    const std::string log = world.log();
    const size_t code = log.find(", code ");
    ASSERT_NE(code, std::string::npos) << log;
    const HostRun guest = runHost(folder, guestFolder,
        signInScript("13900000012") + "tap code_box\ntype " + log.substr(code + 7, 6)
            + "\nkey return\ntap Button_1\ntap seat_4/sit_button\ntap bring_chips/BUTTON_OK\n"
            + world::run::worldSays("[world] game: account 2 bought in "),
        "", "guest");
    ASSERT_EQ(guest.status, 0) << guest.console;

    const fs::path shot = screenshotFolder() / "back-at-the-table.png";
    fs::remove(shot);
    // The sign-in form keeps the last player's phone and password.
    const HostRun back = runHost(folder, guestFolder,
        "waitfor btn_login\ntap btn_login\n" + world::run::nextHandDealt() + world::run::tableAtRest()
            + "screenshot " + shot.string() + "\n",
        "", "back");
    EXPECT_EQ(back.status, 0) << back.console;
    EXPECT_EQ(linesWith(world.log(), "[world] game: account 2 joined match 1").size(), 2u) << world.log();
    EXPECT_EQ(back.console.find("nothing sent"), std::string::npos) << back.console;
    EXPECT_TRUE(notBlank(shot));
    EXPECT_EQ(renderErrors(back.console), "");
}

// The phone's home key at the table: the table closes both connections and the lobby is
// built under it; back in the app, the lobby's requests sign in again and the account's
// status takes the player back to the kept seat, into the next hand.
TEST_F(WorldDesktopRun, APlayerWhoLeavesTheAppAtTheTableComesBackToTheSeat)
{
    WorldProcess world(folder / "world", { "--table-seats", "6" });
    ASSERT_TRUE(world.ready()) << world.log();
    const fs::path shot = screenshotFolder() / "back-from-the-background.png";
    fs::remove(shot);
    const HostRun host = runHost(folder, world.writable(),
        world::run::signUpScript("13900000013")
            + "tap bottom_bar/tab_home\ntap create_private_btn\ntap name_box\ntype Home key\nkey return\n"
              "tap button_create_match\n"
            + world::run::startAndBuyIn(5) + world::run::worldSays("[world] game: account 1 bought in ")
            + "app background\n"
            + world::run::worldSays("[world] game: account 1 dropped, seat 5 of match 1 kept")
            + "app foreground\n" + world::run::playUntil("[world] game: match 1 hand 2 ended")
            + world::run::nextTurn() + world::run::tableAtRest() + "screenshot " + shot.string() + "\n",
        "", "host");
    EXPECT_EQ(host.status, 0) << host.console;
    const std::string log = world.log();
    EXPECT_EQ(linesWith(log, "[world] game: account 1 joined match 1").size(), 2u) << log;
    EXPECT_EQ(linesWith(log, "[world] web: account 1 signed in").size(), 1u) << log;
    EXPECT_EQ(linesWith(log, "[world] game: account 1 took seat").size(), 1u) << log;
    EXPECT_TRUE(notBlank(shot));
    EXPECT_EQ(renderErrors(host.console), "");
}

// The host in its SDL window on Xvfb, run by a host script (the window's real clock, its
// waits for what the world's answers bring): a new player registers through the
// registration page, and in the session its sign-in opened creates a table on the games
// tab's private create page; the table scene with its waiting room is taken from the
// display's frame buffer.
TEST_F(WorldDesktopRun, ANewPlayerCreatesATableInTheWindowWithoutSigningInAgain)
{
    const std::string xvfb = findProgram("Xvfb");
    if (xvfb.empty())
        GTEST_SKIP() << "Xvfb is not installed (scripts/deps.sh installs it)";
    const fs::path fb = folder / "fb";
    pid_t server = -1;
    const int display = startDisplay(xvfb, folder, fb, server);
    ASSERT_GE(display, 0) << readFile(folder / "xvfb.txt");

    WorldProcess world(folder / "world", { "--table-seats", "9" });
    ASSERT_TRUE(world.ready()) << world.log();
    const fs::path script = folder / "window-script.txt";
    std::ofstream(script) << world::run::hostScript(folder,
        world::run::signUpScript("13900000008")
            + "tap bottom_bar/tab_home\ntap create_private_btn\ntap name_box\ntype In the window\nkey "
              "return\n"
              "tap button_create_match\n"
            + world::run::worldSays("[world] game: account 1 joined match 1")
            + "waitready UIGameStart/BACKGROUND/BUTTON_START\nwaitgone LoadingView\nmark table\n");
    const fs::path hostLog = folder / "window-host.txt";
    const pid_t host = spawn(
        { QV_WORLD_DESKTOP, "--writable", world.writable().string(), "--script", script.string() },
        { "DISPLAY=:" + std::to_string(display), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy" }, hostLog);

    EXPECT_TRUE(waitForText(folder / "world" / "world.log", "[world] game: account 1 joined match 1", 1200))
        << world.log() << readFile(hostLog);
    // The table scene with its start button, the overlay gone, on the display.
    EXPECT_TRUE(waitForMark(hostLog, "table")) << readFile(hostLog);
    EXPECT_GT(
        saveDisplay(fb / "Xvfb_screen0", screenshotFolder() / "window-05-table-in-the-first-session.png"),
        1u);
    stop(host);
    stop(server);

    const std::string log = world.log();
    EXPECT_NE(log.find("[world] game: account 1 created match 1 (9 seats, blinds 1/2"), std::string::npos)
        << log;
    EXPECT_EQ(linesWith(log, "[world] web: account 1 signed in").size(), 1u) << log;
    const std::string console = readFile(hostLog) + readFile(world.writable() / "Log" / "quorvane.log");
    EXPECT_EQ(console.find("script line"), std::string::npos) << console;
    EXPECT_EQ(console.find("牌局配置缺失"), std::string::npos) << console;
    EXPECT_EQ(renderErrors(console), "");
}

// The steps still waiting, each named with the page it needs.
class WorldDesktopWaitingStep : public ::testing::TestWithParam<const Step*> { };
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WorldDesktopWaitingStep);

TEST_P(WorldDesktopWaitingStep, WaitsForItsPage)
{
    GTEST_SKIP() << GetParam()->name << " waits for " << GetParam()->waitsFor;
}

std::vector<const Step*> waitingSteps()
{
    std::vector<const Step*> out;
    for (const Step& step : kSteps) {
        if (step.waitsFor)
            out.push_back(&step);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Road, WorldDesktopWaitingStep, ::testing::ValuesIn(waitingSteps()),
    [](const ::testing::TestParamInfo<const Step*>& info) {
        std::string name;
        for (const char* c = info.param->name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

} // namespace
