// The scripted run of the desktop host against the world, both as processes of their own
// over real TCP and HTTP: the road from the launch to the table and back, a step
// at a time, each step ending in a screenshot in the build folder that is checked for a
// render error and a blank frame. Steps whose pages are not built yet wait in the table
// with the page they need; a page's work fills in its step's script (taps by widget name,
// typed text) and its check, and takes the step out of waiting.
#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

std::string renderErrors(const std::string& console)
{
    std::string found;
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);) {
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

// The world as a process: started with its options, ready once it says so, stopped by a
// signal.
class WorldProcess {
public:
    WorldProcess(const fs::path& folder, std::vector<std::string> extra)
        : m_folder(folder)
    {
        fs::create_directories(folder / "writable");
        std::vector<std::string> args
            = { QV_WORLD_BINARY, "--data", (folder / "data").string(), "--resources", QV_WORLD_RESOURCES,
                  "--client-config", (folder / "writable" / "client.json").string(), "--seed", "7",
                  "--opponent-think", "300", "--hand-pause", "1500", "--fixed-code", "246810" };
        args.insert(args.end(), extra.begin(), extra.end());
        const std::string log = (folder / "world.log").string();
        m_pid = ::fork();
        if (m_pid == 0) {
            std::FILE* out = std::freopen(log.c_str(), "w", stdout);
            (void)out;
            ::dup2(::fileno(stdout), 2);
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            std::_Exit(127);
        }
    }
    ~WorldProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }
    // Waits (bounded) for the world's "ready" line.
    bool ready() const
    {
        for (int i = 0; i < 200; ++i) {
            if (readFile(m_folder / "world.log").find("[world] ready") != std::string::npos)
                return true;
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    std::string log() const { return readFile(m_folder / "world.log"); }
    fs::path writable() const { return m_folder / "writable"; }
    std::string webPort() const
    {
        const std::string text = readFile(writable() / "client.json");
        const size_t at = text.find("http://127.0.0.1:");
        return at == std::string::npos ? std::string() : text.substr(at + 17, text.find('"', at) - at - 17);
    }

private:
    fs::path m_folder;
    pid_t m_pid = -1;
};

struct HostRun {
    int status = -1;
    std::string console;
};

HostRun runHost(
    const fs::path& folder, const fs::path& writable, const std::string& script, const std::string& extra)
{
    const fs::path file = folder / "script.txt";
    std::ofstream(file) << script;
    const std::string command = std::string("'") + QV_WORLD_DESKTOP + "' --headless --writable '"
        + writable.string() + "' --script '" + file.string() + "' " + extra + " > '"
        + (folder / "host.txt").string() + "' 2>&1";
    HostRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.console = readFile(folder / "host.txt") + readFile(writable / "Log" / "quorvane.log");
    return run;
}

struct Context {
    const WorldProcess& world;
    const HostRun& host;
};

struct Step {
    const char* name; // of its screenshot
    const char* script; // the host's script lines up to the screenshot
    const char* waitsFor; // the page the step needs; null when it runs today
    const char* blankUntil; // the frame may still be blank until this page exists
    std::function<void(const Context&)> check;
};

// The road of the issue. The launch is run on its own against a world whose web answers
// wait, so that its frame is the splash; the rest run in one host run.
const Step kSteps[] = {
    { "02-launch-reaches-the-world", "wait 30\n", nullptr, "the login page (login/LoginPage)",
        [](const Context& c) {
            // Port and version from the world; the launch goes on to the login scene.
            EXPECT_NE(c.host.console.find(
                          "request port url http://127.0.0.1:" + c.world.webPort() + "/RequestWebPort.aspx"),
                std::string::npos)
                << c.host.console;
            EXPECT_NE(c.host.console.find("onResponseWebPort " + c.world.webPort()), std::string::npos);
            EXPECT_NE(
                c.host.console.find("\"resouceUrl\":\"http://127.0.0.1:" + c.world.webPort() + "/config/\""),
                std::string::npos);
        } },
    { "03-register", "", "the registration page (login/RegisterPage)", nullptr, {} },
    { "04-sign-in", "", "the login page (login/LoginPage)", nullptr, {} },
    { "05-lobby", "", "the lobby scene and its tabs (HomeScene)", nullptr, {} },
    { "06-create-nine-seat-table", "", "the create hold'em table page and the lobby's quick start", nullptr,
        {} },
    { "07-sit", "", "the table scene's seat views", nullptr, {} },
    { "08-buy-in", "", "the buy-in dialog", nullptr, {} },
    { "09-three-hands-to-the-showdown", "", "the action bar and the raise slider", nullptr, {} },
    { "10-hand-review", "", "the hand review view", nullptr, {} },
    { "11-bill", "", "the bill page of a finished table", nullptr, {} },
    { "12-back-to-the-lobby", "", "the table menu's leave entry", nullptr, {} },
};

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
    EXPECT_NE(host.console.find("request port url http://127.0.0.1:" + world.webPort()), std::string::npos)
        << host.console;
}

TEST_F(WorldDesktopRun, StepsOfTheRoadThatRunToday)
{
    WorldProcess world(folder / "world", {});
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
    const HostRun host = runHost(folder, world.writable(), script, "");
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
}

// The steps still waiting, each named with the page it needs.
class WorldDesktopWaitingStep : public ::testing::TestWithParam<const Step*> { };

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
