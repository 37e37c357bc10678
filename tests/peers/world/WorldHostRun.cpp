#include "world/WorldHostRun.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stb_image.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace world::run {

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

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

} // namespace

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

WorldProcess::WorldProcess(const fs::path& folder, std::vector<std::string> extra)
    : m_folder(folder)
{
    fs::create_directories(folder / "writable");
    std::vector<std::string> args = { QV_WORLD_BINARY, "--data", (folder / "data").string(), "--resources",
        QV_WORLD_RESOURCES, "--client-config", (folder / "writable" / "client.json").string(), "--seed", "7",
        "--opponent-think", "0", "--hand-pause", "100", "--fixed-code", "246810" };
    // A check of the scripts by hand: every answer of the world late by this many ms, which a
    // script that waits for states rather than frames does not notice (a run's own delays win).
    if (const char* late = std::getenv("QV_WORLD_ANSWER_DELAY"); late && *late)
        args.insert(args.end(), { "--answer-delay", late, "--web-delay", late });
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

WorldProcess::~WorldProcess()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
}

bool WorldProcess::ready() const
{
    for (int i = 0; i < 200; ++i) {
        if (log().find("[world] ready") != std::string::npos)
            return true;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string WorldProcess::log() const
{
    return readFile(m_folder / "world.log");
}

// From its first console line: "[world] web http://127.0.0.1:N  front-end ...  game 127.0.0.1:N".
int WorldProcess::portAfter(const std::string& key) const
{
    const std::string text = log();
    const size_t at = text.find(key);
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + key.size());
}

int WorldProcess::webPort() const
{
    return portAfter("web http://127.0.0.1:");
}

int WorldProcess::frontEndPort() const
{
    return portAfter("front-end 127.0.0.1:");
}

int WorldProcess::gamePort() const
{
    return portAfter("game 127.0.0.1:");
}

namespace {

// hostLog's placeholder up to the host's name, which a "}" ends.
const char* const kHostLogMark = "{host:";

} // namespace

std::string waitingTaps(const std::string& script)
{
    std::string out;
    bool settled = false; // the line before let frames pass
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("tap ", 0) == 0) {
            // A page that has just opened or closed slides for 0.2 s: its frames pass first.
            if (!settled)
                out += "wait 0.5\n";
            // "tap 360,754" is a point; node names hold no comma.
            if (line.find(',') == std::string::npos)
                out += "waitready " + line.substr(4) + "\n";
            out += "waitgone LoadingView\n";
        } else if (line.rfind("screenshot ", 0) == 0) {
            // What the step opened shows once its slide has ended and its request is answered:
            // a frame of a page half in is not what a player looks at.
            if (!settled)
                out += "wait 0.5\n";
            out += "waitgone LoadingView\n";
        } else if (line == "key back") {
            // The overlay shown for a request takes the back key too.
            out += "waitgone LoadingView\n";
        }
        out += line + "\n";
        // A wait for the table's shows to be gone after frames that let the slides end adds
        // only frames: the picture after it is taken at once, before another show can begin.
        // The overlay's end is not such a wait: the answer it waited for may open a page.
        const bool restWait
            = line.rfind("waitgone ", 0) == 0 && line.find("LoadingView") == std::string::npos;
        settled = line.rfind("wait ", 0) == 0 || line.rfind("frames ", 0) == 0 || (settled && restWait);
    }
    return out;
}

std::string hostScript(const fs::path& folder, const std::string& script)
{
    std::string lines = waitingTaps(script);
    const std::string worldLog = (folder / "world" / "world.log").string();
    for (size_t at = lines.find(kWorldLog); at != std::string::npos; at = lines.find(kWorldLog, at))
        lines.replace(at, std::string(kWorldLog).size(), worldLog);
    const std::string prefix = kHostLogMark;
    for (size_t at = lines.find(prefix); at != std::string::npos; at = lines.find(prefix, at)) {
        const size_t end = lines.find('}', at);
        if (end == std::string::npos)
            break;
        const std::string name = lines.substr(at + prefix.size(), end - at - prefix.size());
        const std::string path = (folder / (name + ".txt")).string();
        lines.replace(at, end + 1 - at, path);
        at += path.size();
    }
    return lines;
}

HostRun runHost(
    const fs::path& folder, const fs::path& writable, const std::string& script, const std::string& name)
{
    const fs::path file = folder / (name + "-script.txt");
    std::ofstream(file) << hostScript(folder, script);
    const fs::path textLog = writable / "Log" / "quorvane.log";
    std::error_code ignored;
    fs::remove(textLog, ignored);
    const std::string command = std::string("'") + QV_WORLD_DESKTOP + "' --headless --writable '"
        + writable.string() + "' --script '" + file.string() + "' > '" + (folder / (name + ".txt")).string()
        + "' 2>&1";
    HostRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.console = readFile(folder / (name + ".txt")) + readFile(textLog);
    return run;
}

std::string worldSays(const std::string& text)
{
    return std::string("waitline ") + kWorldLog + " " + text + "\n";
}

std::string hostLog(const std::string& name)
{
    return kHostLogMark + name + "}";
}

std::string hostSays(const std::string& name, const std::string& text)
{
    return "waitline " + hostLog(name) + " " + text + "\n";
}

std::string tableAtRest()
{
    return "wait 0.5\nwaitgone self_win chips_won deal_card deal_trail own_card own_shadow flying_chip "
           "turning_card fanning_cards Image_come\n";
}

namespace {

const char* const kCallButton = "interactive_layer/action_layer/btn_call";

} // namespace

std::string playUntil(const std::string& text)
{
    return std::string("tapeach ") + kCallButton + "\n" + worldSays(text);
}

std::string playHands(int hands, int match)
{
    std::string lines;
    for (int hand = 1; hand <= hands; ++hand)
        lines += playUntil(
            "[world] game: match " + std::to_string(match) + " hand " + std::to_string(hand) + " ended");
    return lines;
}

std::string nextTurn()
{
    return std::string("waitready ") + kCallButton + "\n";
}

std::string nextHandDealt()
{
    return "waitfor deal_card\n";
}

std::string startAndBuyIn(int seat)
{
    return "tap UIGameStart/BACKGROUND/BUTTON_START\nwaitgone UIGameStart/BACKGROUND\ntap seat_"
        + std::to_string(seat) + "/sit_button\ntap bring_chips/BUTTON_OK\n";
}

std::string signUpScript(const std::string& phone)
{
    return "waitfor btn_register\n"
           "tap btn_register\n"
           "tap register_page/reg_phone\ntype "
        + phone + "\ntap register_page/btn_get_code\n"
        + worldSays("[world] verification code for 86" + phone + ": 246810")
        + "tap register_page/reg_code\ntype 246810\n"
          "tap register_page/reg_password\ntype secret12\n"
          "tap register_page/btn_reg\nwaitfor btn_first\n"
          "tap btn_first\nwaitfor bottom_bar\n";
}

std::string signInScript()
{
    return "waitfor btn_login\ntap btn_login\nwaitfor bottom_bar\n";
}

} // namespace world::run
