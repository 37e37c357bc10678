// The headless host's script: one step a line, run one after another between frames.
//   tap <name/path>        a touch down and up on the centre of the node (each name
//                          searched depth-first below the previous one, among the nodes
//                          shown: a hidden node and all below it are passed over; so in
//                          every step that names a node)
//   tap <x>,<y>            the same at a design point
//   press <x>,<y> / move <x>,<y> / release <x>,<y>   one finger, step by step
//   type <text>            typed into the focused text field (the rest of the line)
//   key back | return | delete
//   wait <seconds>         whole frames of 1/60 s
//   frames <n>             n frames
//   waitfor <name/path> [seconds]   frames until the node is shown in the running scene, for
//                          what comes from a peer on its own time; the script stops
//                          when it has not come within the seconds of real time (60);
//                          a windowed host's message box is "host_message_box", its
//                          OK "host_message_box/btn_ok" (HostMessageBox.h)
//   waitready <name/path> [seconds] frames until the node is shown (it and every ancestor)
//                          with its centre on the screen, where a tap could reach it; the
//                          same bound
//   waitgone <name/path> ... [seconds]  frames until the node is not shown (missing, or it
//                          or an ancestor hidden): "waitgone LoadingView" waits out the busy
//                          overlay; with several paths, until none of them is shown in the
//                          same frame; the same bound
//   waitline <file> <text>  frames until the file (a peer's console) has the text, read
//                          from its start, within 60 s of real time
//   tapeach <name/path>    while the wait step on the next line waits, a person's answer
//                          to each turn the peer gives: the node is tapped (as tap does,
//                          failing the same way) each time it comes on the screen (shown,
//                          its centre on it), once until it has left the screen again
//   screenshot <file.png>  the frame drawn last; a host built for tests (the world's) then
//                          checks what a player sees on it (every label readable and not
//                          covered, every control on the screen and reached by a touch),
//                          and a finding fails the step, naming the node and what is
//                          wanting, unless it is a debt listed for the file's name
//                          without ".png" (tests/kit/SightDebts.cpp)
//   exempt <name/path> <reason>  the next screenshot's check lets the node (found as tap
//                          finds it, when the screenshot is taken) and all below it off,
//                          for the reason, which is required: only where the page is so by
//                          design; an exemption naming no node or letting nothing off
//                          fails that screenshot step
//   mark <text>            the steps after it wait for the next frame; once that frame is
//                          drawn (in a window: put on the window and taken by the window
//                          system) the host prints "quorvane-desktop: mark <text> drawn"
//                          on its output, so that one watching the display knows the frame
//                          it shows is of the state the waits before the mark reached
//   app background | foreground   the phone's home key and the return to the app: the
//                          application is told it went to the background (its frames stop,
//                          as a phone's do, until the foreground) or came back
//   quit                   ends the host, in its window too (headless it ends anyway after
//                          the last line)
// Blank lines and lines starting with "#" are skipped. A step that cannot run (a missing
// node, a malformed line) stops the script with an error naming the line.
#pragma once

#include "engine/math/Vec2.h"

#include <string>
#include <vector>

namespace desktop {

struct ScriptStep {
    enum class Kind {
        Tap,
        TapEach,
        Press,
        Move,
        Release,
        Type,
        Key,
        Wait,
        WaitFor,
        WaitReady,
        WaitGone,
        WaitLine,
        Screenshot,
        Exempt,
        Mark,
        App,
        Quit
    };
    Kind kind = Kind::Wait;
    int line = 0;
    // A node path (waitgone's paths, a blank between), typed text, key name, app's word or file;
    // waitline's or mark's text.
    std::string text;
    std::string file; // waitline's file
    std::string reason; // an exemption's
    bool atPoint = false;
    engine::Vec2 point;
    int frames = 0; // waits
    double seconds = 0; // the real time a waitfor, waitgone or waitline is given
};

// False with the error ("script line 3: ...") when a line does not parse.
bool parseScript(const std::string& source, std::vector<ScriptStep>& steps, std::string& error);

} // namespace desktop
