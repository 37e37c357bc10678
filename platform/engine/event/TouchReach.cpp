#include "engine/event/TouchReach.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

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
        claim.description = claim.node
            ? describeNodeForTouch(claim.node)
            : "a listener of fixed priority " + std::to_string(claim.fixedPriority);
        if (claim.node)
            claim.node->retain(); // looked at after the walk, which may take it off the stage
        m_claims.push_back(std::move(claim));
    });
}

TouchClaimRecorder::~TouchClaimRecorder()
{
    if (m_dispatcher)
        m_dispatcher->setTouchClaimObserver(nullptr);
    for (TouchClaim& claim : m_claims) {
        if (claim.node)
            claim.node->release();
    }
}

const TouchClaim* claimKeepingTouchFrom(const std::vector<TouchClaim>& claims, const Node* target)
{
    for (const TouchClaim& claim : claims) {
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
    for (const Node* up = node->getParent(); up; up = up->getParent())
        where = label(up) + (where.empty() ? "" : "/" + where);
    std::string text = std::string(node->getClassName()) + " \"" + node->getName() + "\"";
    return where.empty() ? text : text + " in " + where;
}

} // namespace engine
