// Which node a touch reaches: the claims a touch going down gets in the dispatcher's walk,
// and whether one of them keeps it from the node a person aims at. The test kit's touches
// by name and the desktop host's script taps go through it, so that a touch aimed at a node
// under the busy overlay, a box or another page fails, naming what took it, instead of
// vanishing.
//
//   TouchClaimRecorder recorder(dispatcher);
//   ... dispatch the touch going down ...
//   if (const TouchClaim* taker = claimKeepingTouchFrom(recorder.claims(), button))
//       fail("taken by " + taker->description);
//
// A look without a touch (a screenshot's check, which must leave the page as it was) asks
// the listeners' claim tests instead: probeTouchClaims(dispatcher, point).
#pragma once

#include "engine/math/Vec2.h"

#include <string>
#include <vector>

namespace engine {

class EventDispatcher;
class EventListener;
class Node;

struct TouchClaim {
    Node* node = nullptr; // null for a listener of fixed priority
    int fixedPriority = 0;
    bool swallowed = false; // the walk ended here
    // Probed only: the listener has no claim test, so whether it takes the touch is unknown
    // (the walk ends here as if it swallowed).
    bool untested = false;
    // Made when it claimed: Button "btn_ok" in Scene/page/panel, or a fixed priority.
    std::string description;
};

// Records every claim of a touch going down while it lives (it holds the dispatcher's one
// claim observer, and gives it back when it ends). The claimers' nodes are held as long.
class TouchClaimRecorder {
public:
    explicit TouchClaimRecorder(EventDispatcher* dispatcher);
    ~TouchClaimRecorder();
    TouchClaimRecorder(const TouchClaimRecorder&) = delete;
    TouchClaimRecorder& operator=(const TouchClaimRecorder&) = delete;

    const std::vector<TouchClaim>& claims() const { return m_claims; }

private:
    EventDispatcher* m_dispatcher;
    std::vector<TouchClaim> m_claims;
};

// The claims a touch going down at the world location would get, from the dispatcher's probe
// (EventDispatcher::probeTouch): no listener's callback runs. The nodes are not held: use
// the claims while the tree stands as it was probed.
std::vector<TouchClaim> probeTouchClaims(const EventDispatcher* dispatcher, const Vec2& worldLocation);

// The claim that keeps the touch from the target: the first swallowing claim, in the walk's
// order, that came before any claim by the target, a node inside it, or a node holding it
// (a list or a row takes the touches of its cells); an untested claim always does, as
// nobody can tell. Null when the touch reaches the target or nothing swallowed it. Call it
// while the recorder lives (or the probed tree stands) and the target is alive.
const TouchClaim* claimKeepingTouchFrom(const std::vector<TouchClaim>& claims, const Node* target);

// The node's kind and name and where it hangs: Button "btn_ok" in Scene/page/panel.
std::string describeNodeForTouch(const Node* node);

} // namespace engine
