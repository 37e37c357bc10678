// What a player sees of a drawn frame, beyond its pixels being there:
// - every shown label with text changes the pixels of its box: it is neither covered by
//   what is drawn after it nor empty, nor partly off the 720 x 1280 screen, and no other
//   label's text is drawn on its own (strokes crossing strokes hide little of either, yet
//   neither reads);
// - its text and what lies beneath the text differ by a contrast ratio of 3:1 at least
//   (relative luminance, the floor for large text in the common accessibility rules);
// - every shown control a person is meant to touch (a button, a check box, a slider, a text
//   field or edit box, any other widget with a touch or click callback), enabled and
//   touchable, lies on the screen and is what a touch at its centre reaches.
// Labels scrolled out of a clipping list or lying wholly off the screen are not looked at,
// nor are controls whose centre a clipping list does not show; labels without text neither,
// nor those shown under half their opacity (fading in or out). Controls are probed: the
// listeners' claim tests say who would take a touch, and no touch goes down.
//
// The frame's commands are drawn again, region by region: once with and once without each
// label (and, for a label that does not show, without each thing drawn after it on its box,
// to name what covers it). Each finding names the node and what is wrong.
#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class EventDispatcher;
class Node;
struct RenderCommand;
} // namespace engine

namespace engine::testkit {

struct SightFinding {
    const Node* node = nullptr;
    std::string text;
};

struct SightInput {
    // The node the frame was drawn from, and what its walk recorded (a 720 x 1280 design
    // frame, y upwards).
    const Node* root = nullptr;
    const std::vector<RenderCommand>* commands = nullptr;
    // What keeps a touch going down at the point from the target: "" when the target, a node
    // inside it or one holding it gets it; else what happens ("is taken by ... first"), with
    // the area in design points of the node that took it (0 for none or a listener of fixed
    // priority). Unset: controls are not looked at.
    std::function<std::string(const Node* target, const Vec2& point, double& takerArea)> touchTaker;
};

std::vector<SightFinding> checkSight(const SightInput& input);

// A node the check lets off, with everything below it, for a reason (a label deliberately
// hidden under an animation, say), as a page's test or a host script names it.
struct SightExcuse {
    std::string path;
    std::string reason;
    const Node* node = nullptr; // what the path names; null when it names nothing
};

// What is wanting in the named screenshot: each finding of checkSight neither let off by an
// excuse of its node or of one holding it (up to the root) nor listed as a debt of the
// screenshot (SightDebts.h), after each excuse that gives no reason or names no node; then
// each excuse that lets nothing off. Empty when the frame passes.
std::vector<std::string> sightProblems(
    const std::string& screenshot, const SightInput& input, const std::vector<SightExcuse>& excuses);

// A touch taker for SightInput from the dispatcher's probe (engine/event/TouchReach.h): the
// listeners' claim tests are asked and no touch goes down, so the page stays as it was (a
// menu that closes on a touch outside it stays open).
std::string touchTakerProbed(
    const EventDispatcher* dispatcher, const Node* target, const Vec2& point, double& takerArea);

// The WCAG contrast ratio of two relative luminances (1 to 21).
double contrastRatio(double luminanceA, double luminanceB);
// The relative luminance of an sRGB colour.
double relativeLuminance(uint8_t r, uint8_t g, uint8_t b);

} // namespace engine::testkit
