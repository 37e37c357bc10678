/*
 * Frees the lock in one of three ways: release by the owner, the time-out that hold schedules, or
 * a connection event. The latter two go through fail, which does nothing once the lock is free, so
 * a late event shows no box.
 */
#include "Scenes/Home/account/AnswerLock.h"

#include "common/EventNames.h"
#include "common/UiLinks.h"
#include "network/NetConnect.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/scene/Node.h"

namespace {

bool isFrontEnd(engine::EventCustom* event)
{
    const auto* connection = static_cast<const NetConnect*>(event ? event->getUserData() : nullptr);
    return connection && connection->getServerType() == SERVER_TYPE_FEP;
}

} // namespace

void AnswerLock::attach(engine::Node* owner, const std::string& key)
{
    m_owner = owner;
    m_key = key;
    for (const char* name : { events::kConnectLost, events::kConnectClosed, events::kConnectFailed }) {
        // The lambda captures this, so the lock must stay at its address. Events of connections
        // other than the front end's are passed over.
        m_listeners.add(name, [this](engine::EventCustom* event) {
            if (m_held && isFrontEnd(event))
                fail(kLostText);
        });
    }
}

void AnswerLock::hold()
{
    m_held = true;
    if (m_owner)
        m_owner->scheduleOnce([this](float) { fail(kTimeOutText); }, kTimeOutSeconds, m_key);
}

void AnswerLock::release()
{
    m_held = false;
    if (m_owner)
        m_owner->unschedule(m_key);
}

void AnswerLock::fail(const char* textId)
{
    if (!m_held)
        return;
    engine::log("AnswerLock %s: no answer (%s); the request may be made again", m_key.c_str(), textId);
    // Comes before the box; after a lost connection it also cancels the pending time-out.
    release();
    ui::showTextBox(textId, "MSG_BTN_OK");
}
