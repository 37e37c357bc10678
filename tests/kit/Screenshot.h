// Screenshots for page and view tests: the engine's software renderer draws the running
// scene, or one node as it stands in it, into a 720 x 1280 frame (design points, one pixel
// each, cleared to opaque black) and writes it as "<name>.png" into the build folder's
// "screenshots/" folder. The check fails on a render error (a console line while drawing,
// a frame that cannot be encoded or written) and on a blank frame (every pixel one colour).
//
//   EXPECT_TRUE(engine::testkit::screenshot(kit, "EmoteMagicFlying"));
//   EXPECT_TRUE(engine::testkit::screenshot(kit, view, "SeatView"));
//
// The frame shows the tree as it is now: step the kit to the moment worth seeing first.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace engine {
class Node;
}

namespace engine::testkit {

class TestKit;

// The folder the screenshots go to (ends with '/').
std::string screenshotFolder();

// The running scene.
::testing::AssertionResult screenshot(TestKit& kit, const std::string& name);
// The node and its children, placed by its ancestors' transforms when it has any (so a view
// shows where it stands in the scene), at the design origin otherwise.
::testing::AssertionResult screenshot(TestKit& kit, Node* node, const std::string& name);

} // namespace engine::testkit
