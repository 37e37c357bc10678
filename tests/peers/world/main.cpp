// quorvane-world: the local world as a process of its own. It prints its ports, writes the
// client configuration that points the application at it (--client-config FILE, with the
// configuration files beside it in "config/") and runs
// until it is told to stop (SIGINT, SIGTERM).
#include "world/World.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// With the answer delay the console's lines come as late as the answers they tell of, so that a
// script waiting for a line sees it when the host can see the answer: stdout goes through a
// pipe whose reader stamps each piece as it comes, and a writer puts it out that much later.
void delayConsole(int delayMs)
{
    // If no pipe can be made, stdout stays as it is and lines appear undelayed.
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    // The duplicate keeps the real console reachable once descriptor 1 has become the pipe's write
    // end. The spare write descriptor is then closed, leaving descriptor 1 as the one this process
    // writes through.
    const int console = ::dup(STDOUT_FILENO);
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[1]);
    struct Held {
        std::mutex mutex;
        std::condition_variable ready;
        std::deque<std::pair<std::chrono::steady_clock::time_point, std::string>> pieces;
    };
    // Both threads are detached and outlive this call, so each holds a share of the queue.
    auto held = std::make_shared<Held>();
    const auto delay = std::chrono::milliseconds(delayMs);
    std::thread([held, in = fds[0], delay] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(in, buffer, sizeof buffer)) > 0;) {
            std::lock_guard<std::mutex> guard(held->mutex);
            // The delay is the same for every piece, so the queue is in order of due time and its
            // front is the next one to write.
            held->pieces.emplace_back(std::chrono::steady_clock::now() + delay, std::string(buffer, n));
            held->ready.notify_one();
        }
    }).detach();
    std::thread([held, console] {
        for (;;) {
            std::unique_lock<std::mutex> lock(held->mutex);
            // The predicate covers a wake-up without cause and a piece queued before the wait
            // began.
            held->ready.wait(lock, [&] { return !held->pieces.empty(); });
            auto [due, piece] = held->pieces.front();
            held->pieces.pop_front();
            // The lock is released before sleeping so that the reader can go on stamping pieces.
            // With a delay of 300 ms, pieces read at 0 and 50 ms go out at about 300 and 350 ms,
            // not 300 and 600.
            lock.unlock();
            std::this_thread::sleep_until(due);
            // write may accept only part of a piece. If it fails, the rest of that piece is
            // dropped and the thread goes on to the next.
            for (size_t at = 0; at < piece.size();) {
                const ssize_t n = ::write(console, piece.data() + at, piece.size() - at);
                if (n <= 0)
                    break;
                at += static_cast<size_t>(n);
            }
        }
    }).detach();
}

const char* usage()
{
    return "usage: quorvane-world [--data DIR] [--resources DIR] [--client-config FILE] [--seed N]\n"
           "                      [--opponents N] [--opponent-think MS] [--hand-pause MS] [--think-time MS]\n"
           "                      [--game-port N] [--front-end-port N] [--web-delay MS] [--fixed-code "
           "DIGITS]\n"
           "                      [--answer-delay MS]\n"
           "                      [--refuse-port N] [--table-seats N] [--baccarat-paced] [--match-hands N]\n"
           "                      [--start-diamonds N] [--start-chips N]\n"
           "  --data DIR           the SQLite store (default: world-data)\n"
           "  --resources DIR      the shipped resources, whose configuration files are served\n"
           "  --client-config FILE written with the client configuration that points here, and the\n"
           "                       configuration files into config/ beside it\n"
           "  --web-delay MS       every web answer waits (scripted runs that show the splash)\n"
           "  --answer-delay MS    every front-end and game server frame waits (scripted runs that\n"
           "                       must wait for each answer, not for a number of frames)\n"
           "  --fixed-code DIGITS  scripted runs: every verification code is this one\n"
           "  --start-diamonds N   a new account's diamonds (default 2000)\n"
           "  --start-chips N      a new account's chips (default 100000)\n"
           "  --refuse-port N      scripted runs: the first N port requests fail (HTTP 503)\n"
           "  --table-seats N      tables are created with N seats (2 to 9) whatever the create page asks\n"
           "  --baccarat-paced     scripted runs: a baccarat round opens for bets as a member enters, is\n"
           "                       dealt and settled at once when every member has bet, and the next\n"
           "                       round opens when a member asks for the road record\n"
           "  --match-hands N      scripted runs: a match also ends after its Nth hand, as a timed match\n"
           "                       ends when its time is up (the bill pushed to the players at the table)\n";
}

// Accepts the text only if all of it is a number: "12" passes, while "12x" stops at the x and ""
// leaves end at the start. "-5" passes here and is turned down by needNumber.
bool number(const char* text, long long& out)
{
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end && *end == '\0' && end != text;
}

} // namespace

// Runs in a fixed order: options, signal mask, delayed console, world, configuration files, ready
// line, then the wait for a signal. It exits with 64 for wrong arguments, 1 when the world can't
// start or a file can't be written, and 0 otherwise.
int main(int argc, char** argv)
{
    world::WorldOptions options;
    std::string clientConfig;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The following argument is only looked at here. needNumber and needText step over it when
        // an option uses it, so a plain switch such as --baccarat-paced leaves it to be read as
        // the next option.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long long n = 0;
        // Zero is accepted; a missing, malformed or negative value ends the process before any
        // thread is started.
        auto needNumber = [&]() {
            if (!value || !number(value, n) || n < 0) {
                std::fprintf(stderr, "quorvane-world: %s needs a number\n%s", arg.c_str(), usage());
                std::exit(64);
            }
            ++i;
            return n;
        };
        auto needText = [&]() {
            if (!value) {
                std::fprintf(stderr, "quorvane-world: %s needs a value\n%s", arg.c_str(), usage());
                std::exit(64);
            }
            ++i;
            return std::string(value);
        };
        // Some values are capped rather than refused: --opponents 12 becomes 8, and the starting
        // diamonds and chips stop at 0x7fffffff, the largest signed 32-bit number.
        if (arg == "--data")
            options.dataFolder = needText();
        else if (arg == "--resources")
            options.resources = needText();
        else if (arg == "--client-config")
            clientConfig = needText();
        else if (arg == "--seed")
            options.seed = static_cast<uint64_t>(needNumber());
        else if (arg == "--opponents")
            options.opponents = static_cast<int>(std::min<long long>(needNumber(), 8));
        else if (arg == "--opponent-think")
            options.opponentThinkMs = static_cast<int>(needNumber());
        else if (arg == "--hand-pause")
            options.handPauseMs = static_cast<int>(needNumber());
        else if (arg == "--think-time")
            options.thinkTimeMs = static_cast<int>(needNumber());
        else if (arg == "--game-port")
            options.gamePort = static_cast<int>(needNumber());
        else if (arg == "--front-end-port")
            options.frontEndPort = static_cast<int>(needNumber());
        else if (arg == "--web-delay")
            options.webDelayMs = static_cast<int>(needNumber());
        else if (arg == "--answer-delay")
            options.answerDelayMs = static_cast<int>(needNumber());
        else if (arg == "--fixed-code")
            options.fixedCode = needText();
        else if (arg == "--refuse-port")
            options.refusePort = static_cast<int>(needNumber());
        else if (arg == "--start-diamonds")
            options.startDiamonds = std::min<long long>(needNumber(), 0x7fffffff);
        else if (arg == "--start-chips")
            options.startChips = std::min<long long>(needNumber(), 0x7fffffff);
        else if (arg == "--table-seats") {
            options.tableSeats = static_cast<int>(needNumber());
            // Unlike the capped options, a seat count out of range is an error: 10 ends the run
            // instead of becoming 9.
            if (options.tableSeats < 2 || options.tableSeats > 9) {
                std::fprintf(stderr, "quorvane-world: --table-seats takes 2 to 9\n%s", usage());
                return 64;
            }
        } else if (arg == "--match-hands") {
            options.matchHands = static_cast<int>(needNumber());
        } else if (arg == "--baccarat-paced") {
            options.baccaratPaced = true;
        } else if (arg == "--help" || arg == "-h") {
            // Help ends the run at once, so options after it are not examined.
            std::fputs(usage(), stdout);
            return 0;
        } else {
            std::fprintf(stderr, "quorvane-world: unknown argument %s\n%s", arg.c_str(), usage());
            return 64;
        }
    }

    // The servers' threads inherit a mask without the stop signals, so that the main
    // thread is the one that takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A thread takes its mask from the one that creates it, so this must come before any thread is
    // started, those of delayConsole included.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a closed socket or pipe then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    // Called before the world starts, so that whatever it prints to stdout while starting is
    // delayed too.
    if (options.answerDelayMs > 0)
        delayConsole(options.answerDelayMs);

    // Declared before the world, so that it is destroyed after it.
    world::SteadyClock clock;
    world::World world(options, clock);
    std::string error;
    if (!world.start(error)) {
        std::fprintf(stderr, "quorvane-world: %s\n", error.c_str());
        return 1;
    }
    // The files are written before the ready line is printed, so a script that waits for that line
    // finds them in place.
    if (!clientConfig.empty()) {
        std::error_code ignored;
        const std::filesystem::path path(clientConfig);
        // A bare file name has no parent folder to create. The error code can be ignored because a
        // folder that could not be made shows up as a failed stream below.
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path(), ignored);
        std::ofstream out(path, std::ios::trunc);
        out << world.clientConfig();
        if (!out) {
            std::fprintf(stderr, "quorvane-world: cannot write %s\n", clientConfig.c_str());
            return 1;
        }
        // Nothing in the client starts the configuration refresh, and its tables are read
        // from the writable folder's "config/": the files are put there as a finished
        // refresh would leave them.
        const std::filesystem::path configFolder = path.parent_path() / "config";
        // The folder sits beside the client configuration: "run/client.json" gives "run/config",
        // and a bare "client.json" gives "config" in the working directory.
        std::filesystem::create_directories(configFolder, ignored);
        for (const auto& file : world.configFiles()) {
            // Binary mode writes the contents byte for byte, and truncation clears what an earlier
            // run left.
            std::ofstream config(configFolder / file.first, std::ios::binary | std::ios::trunc);
            config << file.second;
            if (!config) {
                std::fprintf(
                    stderr, "quorvane-world: cannot write %s\n", (configFolder / file.first).c_str());
                return 1;
            }
        }
    }
    std::printf("[world] web http://127.0.0.1:%d  front-end 127.0.0.1:%d  game 127.0.0.1:%d  store %s\n",
        world.webPort(), world.frontEndPort(), world.gamePort(), options.dataFolder.c_str());
    std::printf("[world] ready\n");
    // Stdout is fully buffered when it is a pipe, so without the flush the ready line could stay
    // in memory while the main thread sleeps in sigwait.
    std::fflush(stdout);

    int signal = 0;
    // sigwait needs the signals blocked, as they have been since before the start. One that
    // arrived during startup is still pending and ends the wait at once.
    sigwait(&stopSignals, &signal);
    // Stopping comes before the final flush, so lines printed while stopping are also held and
    // written.
    world.stop();
    if (options.answerDelayMs > 0) {
        // The lines still held go out before the process ends.
        std::fflush(stdout);
        // Returning from main ends the detached writer, so the main thread outwaits the last due
        // time with 100 ms to spare: a delay of 300 ms means a sleep of 400.
        std::this_thread::sleep_for(std::chrono::milliseconds(options.answerDelayMs + 100));
    }
    return 0;
}
