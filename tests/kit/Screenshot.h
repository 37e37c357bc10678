// Screenshots for page and view tests: the engine's software renderer draws the running
// scene, or one node as it stands in it, into a 720 x 1280 frame (design points, one pixel
// each, cleared to opaque black) and writes it as "<name>.png" into the build folder's
// "screenshots/" folder. The check fails on a render error (a console line while drawing,
// a frame that cannot be encoded or written) and on a blank frame (every pixel one colour),
// and then on what a player could not see or touch (kit/SightCheck.h: a label covered,
// empty, off the screen or without contrast; a control off the screen or under something
// else). The frame is written before those checks, so a failing one can be looked at.
//
//   EXPECT_TRUE(engine::testkit::screenshot(kit, "EmoteMagicFlying"));
//   EXPECT_TRUE(engine::testkit::screenshot(kit, view, "SeatView"));
//   EXPECT_TRUE(screenshot(kit, "Table", { { "seat_3/bubble", "the bubble covers the name for 2 s" } }));
//
// A node exempted from the sight checks (with everything below it) needs a reason; an
// exemption that names no node, or one that exempts nothing found wanting, fails the check.
//
// The frame shows the tree as it is now: step the kit to the moment worth seeing first.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace engine::testkit {

class TestKit;

struct SightExemption {
    std::string path; // as TestKit::find takes it, below the node drawn
    std::string reason;
};
using SightExemptions = std::vector<SightExemption>;

// The folder the screenshots go to (ends with '/').
std::string screenshotFolder();

// The running scene.
::testing::AssertionResult screenshot(
    TestKit& kit, const std::string& name, const SightExemptions& exempt = {});
// The node and its children, placed by its ancestors' transforms when it has any (so a view
// shows where it stands in the scene), at the design origin otherwise.
::testing::AssertionResult screenshot(
    TestKit& kit, Node* node, const std::string& name, const SightExemptions& exempt = {});

} // namespace engine::testkit
