/*
 * Turns the script's text into a list of steps, checking as much as can be checked without a
 * scene. Each line is trimmed and split into a verb and the rest, and the verb's branch fills the
 * fields of one step or fails with the line's number. A second pass then checks the one rule that
 * spans two steps, that a tapeach is followed by a wait. Whether a node or file exists is not
 * looked at here.
 */
#include "HostScript.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace desktop {

namespace {

// Also drops a carriage return, so scripts with Windows line ends parse the same. Text of nothing
// but blanks gives an empty string.
std::string trim(const std::string& text)
{
    size_t from = text.find_first_not_of(" \t\r");
    if (from == std::string::npos)
        return std::string();
    size_t to = text.find_last_not_of(" \t\r");
    return text.substr(from, to - from + 1);
}

// The whole text must be a finite number: "5s", "inf" and an empty text are refused. The output
// may be written even on failure, so callers use it only after true.
bool parseNumber(const std::string& text, double& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// Blanks around either number are allowed, as in "360, 640". The output is untouched on failure,
// which lets tap try a point first and fall back to a path.
bool parsePoint(const std::string& text, engine::Vec2& out)
{
    size_t comma = text.find(',');
    double x = 0, y = 0;
    if (comma == std::string::npos || !parseNumber(trim(text.substr(0, comma)), x)
        || !parseNumber(trim(text.substr(comma + 1)), y))
        return false;
    out = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    return true;
}

} // namespace

// Stops at the first bad line. Steps are appended to the caller's list, and those read before the
// error stay in it, so the list is only of use when this returns true.
bool parseScript(const std::string& source, std::vector<ScriptStep>& steps, std::string& error)
{
    std::istringstream lines(source);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Blank and comment lines count too, so the number in an error is the line's place in the
        // file.
        ++number;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#')
            continue;
        size_t space = line.find_first_of(" \t");
        // Without a blank, space is npos and substr gives the whole line, as for a bare "quit".
        std::string verb = line.substr(0, space);
        std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space));
        ScriptStep step;
        step.line = number;
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(number) + ": " + why;
            return false;
        };
        if (verb == "tap") {
            step.kind = ScriptStep::Kind::Tap;
            if (rest.empty())
                return fail("tap needs a node path or a point");
            // A text that is no point is not an error here: "tap 360,640" sets atPoint, while "tap
            // menu/btn_ok" leaves it false and is kept as a path.
            step.atPoint = parsePoint(rest, step.point);
            step.text = rest;
        } else if (verb == "tapeach") {
            step.kind = ScriptStep::Kind::TapEach;
            // The comma is refused because a point has no node that could come and go; the blank,
            // because only one path is taken.
            if (rest.empty() || rest.find_first_of(" \t,") != std::string::npos)
                return fail("tapeach needs a node path");
            step.text = rest;
        } else if (verb == "press" || verb == "move" || verb == "release") {
            step.kind = verb == "press" ? ScriptStep::Kind::Press
                : verb == "move"        ? ScriptStep::Kind::Move
                                        : ScriptStep::Kind::Release;
            step.atPoint = true;
            if (!parsePoint(rest, step.point))
                return fail(verb + " needs a point x,y");
        } else if (verb == "type") {
            step.kind = ScriptStep::Kind::Type;
            step.text = rest;
        } else if (verb == "key") {
            step.kind = ScriptStep::Kind::Key;
            if (rest != "back" && rest != "return" && rest != "delete")
                return fail("key is back, return or delete");
            step.text = rest;
        } else if (verb == "wait" || verb == "frames") {
            step.kind = ScriptStep::Kind::Wait;
            double value = 0;
            // The upper bound keeps the frame count within an int: 1e6 seconds are 60,000,000
            // frames.
            if (!parseNumber(rest, value) || value < 0 || value > 1e6)
                return fail(verb + " needs a number of " + (verb == "wait" ? "seconds" : "frames"));
            // Seconds round up to whole frames, so a wait is not cut short: 0.01 s is 0.6 of a
            // frame and becomes 1. The 1e-9 keeps a rounding error just above a whole number from
            // adding a frame. A fraction given to frames is dropped.
            step.frames
                = verb == "wait" ? static_cast<int>(std::ceil(value * 60 - 1e-9)) : static_cast<int>(value);
        } else if (verb == "waitfor" || verb == "waitready" || verb == "waitgone") {
            step.kind = verb == "waitfor" ? ScriptStep::Kind::WaitFor
                : verb == "waitready"     ? ScriptStep::Kind::WaitReady
                                          : ScriptStep::Kind::WaitGone;
            size_t gap = rest.find_first_of(" \t");
            step.text = rest.substr(0, gap);
            step.seconds = 60;
            if (step.text.empty())
                return fail(verb + " needs a node path");
            std::string after = gap == std::string::npos ? std::string() : trim(rest.substr(gap));
            // waitgone's further paths, up to the time if one ends the line: all gone at once.
            while (step.kind == ScriptStep::Kind::WaitGone && !after.empty()) {
                const size_t end = after.find_first_of(" \t");
                const std::string word = after.substr(0, end);
                double number = 0;
                // Only the last word can be the time. For "waitgone A B 5", B joins the text as "A
                // B", then 5 ends the loop and stays in after for the check below. A number with
                // more words behind it is taken as a path.
                if (end == std::string::npos && parseNumber(word, number))
                    break;
                step.text += " " + word;
                after = end == std::string::npos ? std::string() : trim(after.substr(end));
            }
            // With nothing left over, the 60 seconds set above stand. For waitfor and waitready, a
            // second word that is no number fails here.
            if (!after.empty()
                && (!parseNumber(after, step.seconds) || step.seconds <= 0 || step.seconds > 3600))
                return fail(verb + "'s time is a number of seconds up to 3600");
        } else if (verb == "waitline") {
            step.kind = ScriptStep::Kind::WaitLine;
            size_t gap = rest.find_first_of(" \t");
            step.file = rest.substr(0, gap);
            // The file name ends at the first blank, and all the rest is the text sought, so a
            // number at the end belongs to the text and the time stays 60.
            step.text = gap == std::string::npos ? std::string() : trim(rest.substr(gap));
            step.seconds = 60;
            if (step.file.empty() || step.text.empty())
                return fail("waitline needs a file and a text");
        } else if (verb == "screenshot") {
            step.kind = ScriptStep::Kind::Screenshot;
            if (rest.empty())
                return fail("screenshot needs a file name");
            step.text = rest;
        } else if (verb == "exempt") {
            step.kind = ScriptStep::Kind::Exempt;
            size_t gap = rest.find_first_of(" \t");
            step.text = rest.substr(0, gap);
            step.reason = gap == std::string::npos ? std::string() : trim(rest.substr(gap));
            if (step.text.empty() || step.reason.empty())
                return fail("exempt needs a node path and the reason");
        } else if (verb == "mark") {
            step.kind = ScriptStep::Kind::Mark;
            if (rest.empty())
                return fail("mark needs a text");
            step.text = rest;
        } else if (verb == "app") {
            step.kind = ScriptStep::Kind::App;
            if (rest != "background" && rest != "foreground")
                return fail("app is background or foreground");
            step.text = rest;
        } else if (verb == "quit") {
            step.kind = ScriptStep::Kind::Quit;
            if (!rest.empty())
                return fail("quit takes nothing after it");
        } else {
            return fail("unknown step \"" + verb + "\"");
        }
        steps.push_back(step);
    }
    // A tapeach lasts as long as the wait after it: without one it would tap nothing.
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].kind != ScriptStep::Kind::TapEach)
            continue;
        // Looks at the next step, not the next line of the file, so blank and comment lines may
        // stand between. A tapeach at the very end counts as followed by quit and fails.
        const ScriptStep::Kind after = i + 1 < steps.size() ? steps[i + 1].kind : ScriptStep::Kind::Quit;
        if (after != ScriptStep::Kind::WaitFor && after != ScriptStep::Kind::WaitReady
            && after != ScriptStep::Kind::WaitGone && after != ScriptStep::Kind::WaitLine) {
            error = "script line " + std::to_string(steps[i].line)
                + ": tapeach needs a waitfor, waitready, waitgone or waitline on the next line";
            return false;
        }
    }
    return true;
}

} // namespace desktop
