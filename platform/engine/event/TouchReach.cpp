/*
 * Collects the claims a touch going down meets in the dispatcher's walk, and judges from them
 * which claim, if any, keeps the touch from a given node. The claims come from a real touch,
 * through the dispatcher's claim observer, or from its probe; both routes fill the same record and
 * describe the claimer the same way. The judgement reads only that list and the parent chains of
 * its nodes, so the nodes must still be alive and in place when it runs.
 */
#include "engine/event/TouchReach.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Climbs from node itself, so a node counts as holding itself; a null node is held by nothing.
bool holds(const Node* ancestor, const Node* node)
{
    for (; node; node = node->getParent()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

std::string label(const Node* node)
{
    return node->getName().empty() ? std::string(node->getClassName()) : node->getName();
}

std::string describeClaimer(const EventListener* claimer)
{
    const Node* node = claimer->getAssociatedNode();
    return node ? describeNodeForTouch(node)
                : "a listener of fixed priority " + std::to_string(claimer->getFixedPriority());
}

} // namespace

TouchClaimRecorder::TouchClaimRecorder(EventDispatcher* dispatcher)
    : m_dispatcher(dispatcher)
{
    if (!m_dispatcher)
        return;
    m_dispatcher->setTouchClaimObserver([this](EventListener* claimer, bool swallowed) {
        TouchClaim claim;
        claim.node = claimer->getAssociatedNode();
        claim.fixedPriority = claimer->getFixedPriority();
        claim.swallowed = swallowed;
        claim.description = describeClaimer(claimer);
        if (claim.node)
            claim.node->retain(); // looked at after the walk, which may take it off the stage
        m_claims.push_back(std::move(claim));
    });
}

TouchClaimRecorder::~TouchClaimRecorder()
{
    // The observer captures this recorder, so it has to be gone before m_claims is.
    if (m_dispatcher)
        m_dispatcher->setTouchClaimObserver(nullptr);
    for (TouchClaim& claim : m_claims) {
        if (claim.node)
            claim.node->release();
    }
}

std::vector<TouchClaim> probeTouchClaims(const EventDispatcher* dispatcher, const Vec2& worldLocation)
{
    std::vector<TouchClaim> claims;
    if (!dispatcher)
        return claims;
    for (const EventDispatcher::TouchProbe& probe : dispatcher->probeTouch(worldLocation)) {
        TouchClaim claim;
        claim.node = probe.listener->getAssociatedNode();
        claim.fixedPriority = probe.listener->getFixedPriority();
        claim.swallowed = probe.swallowed;
        claim.untested = probe.untested;
        claim.description = describeClaimer(probe.listener);
        if (claim.untested)
            claim.description += ", whose listener has no claim test to ask without a touch";
        claims.push_back(std::move(claim));
    }
    return claims;
}

const TouchClaim* claimKeepingTouchFrom(const std::vector<TouchClaim>& claims, const Node* target)
{
    for (const TouchClaim& claim : claims) {
        // Asked before the target's own claim, so an untested listener is returned even when it
        // belongs to the target.
        if (claim.untested)
            return &claim;
        // Checked before swallowed, since the target's own claim usually swallows too. With an
        // overlay that claims without swallowing and then the button, the loop passes the overlay
        // and returns null; if the overlay swallows, it is returned before the button is looked
        // at.
        if (claim.node && target && (holds(target, claim.node) || holds(claim.node, target)))
            return nullptr;
        if (claim.swallowed)
            return &claim;
    }
    return nullptr;
}

std::string describeNodeForTouch(const Node* node)
{
    if (!node)
        return "nothing";
    std::string where;
    // Puts the ancestors in front one by one: "panel", "page/panel", "Scene/page/panel".
    for (const Node* up = node->getParent(); up; up = up->getParent())
        where = label(up) + (where.empty() ? "" : "/" + where);
    std::string text = std::string(node->getClassName()) + " \"" + node->getName() + "\"";
    return where.empty() ? text : text + " in " + where;
}

} // namespace engine
