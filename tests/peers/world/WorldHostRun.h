// What a scripted run of the desktop host against the world needs: the world and the host
// as processes of their own, their consoles, and the checks of a screenshot (a render error
// on the console, a blank frame).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace world::run {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);
// The console lines that say something could not be drawn (flat particle effects excepted).
std::string renderErrors(const std::string& console);
// A picture of one colour is a blank frame.
::testing::AssertionResult notBlank(const fs::path& png);
// The lines of the text that contain the piece.
std::vector<std::string> linesWith(const std::string& text, const std::string& piece);

// The world as a process, with the scripted runs' options and the extra ones; its
// client.json is written into the writable folder below the folder.
class WorldProcess {
public:
    WorldProcess(const fs::path& folder, std::vector<std::string> extra);
    ~WorldProcess();
    WorldProcess(const WorldProcess&) = delete;
    WorldProcess& operator=(const WorldProcess&) = delete;

    // Waits (bounded) for the world's "ready" line.
    bool ready() const;
    std::string log() const;
    fs::path writable() const { return m_folder / "writable"; }
    int webPort() const;
    int frontEndPort() const;
    int gamePort() const;

private:
    int portAfter(const std::string& key) const;

    fs::path m_folder;
    pid_t m_pid = -1;
};

// In a host script, the world's console of the run: runHost puts the path of the world
// started below the run's folder ("world/world.log") in its place, for "waitline".
constexpr const char* kWorldLog = "{world.log}";

// The lines a person's eyes would wait on: each tap lets a page's slide end (0.5 s of frames,
// unless the line before let frames pass), then waits for the busy overlay to be gone
// ("waitgone LoadingView") and, of a node by name, for the node to be shown on the screen
// ("waitready"); each screenshot lets a slide end as well (unless the line before let frames
// pass, or was a waitgone, not of the overlay, after such a line), and it and each back key
// wait for the overlay gone (it takes the back key while a request waits). Other lines stay
// as they are.
std::string waitingTaps(const std::string& script);

// In a host script, the console of another host of the same run, started by runHost under
// the name: its path in the run's folder, for "waitline" (a phone waiting on what the other
// phone did on its own screen, which no server hears of).
std::string hostLog(const std::string& name);

// The script as a run's host reads it: through waitingTaps, kWorldLog filled in with the
// console of the world started below the folder, each hostLog with that host's console.
std::string hostScript(const fs::path& folder, const std::string& script);

struct HostRun {
    int status = -1;
    std::string console; // its output and its text log
};

// One headless start of the host with the script (through waitingTaps, kWorldLog filled in);
// its script, console and text log are kept in the folder under the name.
HostRun runHost(const fs::path& folder, const fs::path& writable, const std::string& script,
    const std::string& name = "host");

// A host script line that waits (within 60 s of real time) for the world to say the text.
std::string worldSays(const std::string& text);
// The same for the other host of the run started under the name.
std::string hostSays(const std::string& name, const std::string& text);

// The host script's lines before a picture of the live table, whose hands go on by
// themselves: after half a second for a page's slide they wait for a frame between its
// passing shows, and the picture is taken in it, when no win banner of the player's hands
// stands in front of the felt (3.6 s, over the table's notice), no winner's amount rises
// over its hand type ("+N", 2.5 s), no dealt card is in flight (across the pot's amount on
// its way to a seat, or down over the pot total and the notice to the player's own hand),
// no chip is (a bet on its way to the seat's spot, the bets into a pot, a pot to its
// winner, each over a pot's amount on the way), no public card is turning over (the board's
// cards hidden under it) nor the flop fanning out (its cards on each other) and no banner
// of a player who came in is in the head (each a second, then its fade), so that the
// picture shows where things rest. A heads-up hand can end within its deal, so all at once.
std::string tableAtRest();

// The person's turns at a table while the world plays: the call button tapped each time the
// action bar shows it (a call, or a check when nothing is to be called), until the world
// says the text, within 60 s of real time.
std::string playUntil(const std::string& text);
// The same until the world's table has ended as many hands as asked, a hand (60 s) at a time.
std::string playHands(int hands, int match = 1);
// After the world's line of a hand's end, the wait for the host to have shown it (the world
// says it before its result reaches the host, and a hand's shows can outlast it): the
// person's turn in the next hand, whose action bar the host shows once it has handled the
// messages before it, the hand's end among them.
std::string nextTurn();
// The same where the person's next turn may wait for another's: the next hand's cards
// flying to another seat (after a hand that ended with cards still in flight, as an all-in
// before the deal's end, they may be the hand's own).
std::string nextHandDealt();

// The owner's table started from its waiting room, the seat taken by touch and the buy-in
// dialog's first step bought.
std::string startAndBuyIn(int seat);

// The host script's first lines of a run. They wait for the nodes the world's answers
// bring, not for a number of frames, since a loaded machine's headless frames outrun them.
// A new player: the code by the world's SMS (its fixed code), then the sign-in that the
// registration starts once its box is closed; it ends in the lobby.
std::string signUpScript(const std::string& phone);
// A returning player through the login form; it ends in the lobby. A new player's session
// goes on without it: the registration's sign-in loads the configuration tables as well.
std::string signInScript();

} // namespace world::run
