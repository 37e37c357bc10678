// What becomes of a received frame: the error filter shows the box that "ErrorInfo.json"
// gives a non-zero result code, then the routing raises the frame as a named event: a
// front-end frame under its id, carrying the message; a game-server frame as
// "E_ID_GAMESVR_MSG", carrying a heap copy that its receiver frees.
#include "Net/Net/QMessage.h"
#include "base/HeaderFunctions.h"
#include "base/Log.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "network/NetConnect.h"

#include <cstring>
#include <functional>
#include <new>

using QSystem::Net::QMessage;

namespace {

// Zero bytes behind the game-server copy, for readers that run past the body.
constexpr size_t kCopyPadding = 32;
// The code of a reply whose box, if any, its own handler shows.
constexpr int kSelfHandledCode = 1001;

engine::EventDispatcher* dispatcher()
{
    return engine::Director::getInstance()->getEventDispatcher();
}

std::function<void()> raiser(const std::string& eventName)
{
    if (eventName.empty())
        return {};
    return [eventName] { dispatcher()->dispatchCustomEvent(eventName, nullptr); };
}

} // namespace

void NetConnect::onMsg(QSystem::Net::QTSocket*, void* frame)
{
    if (!frame)
        return;
    filterMsg(frame);

    // The socket cut the block as length word + 8 bytes; 64-bit so that no length wraps.
    const size_t size = static_cast<size_t>(QSystem::Net::readFrameWord(
                            static_cast<const unsigned char*>(frame) + QSystem::Net::kFrameLengthOffset))
        + QSystem::Net::kFramePrefixSize;
    char* copy = new (std::nothrow) char[size + kCopyPadding]();
    if (!copy) {
        writeLog("%s no memory for a frame of %zu bytes; dropped.", m_logName.c_str(), size);
        return;
    }
    std::memcpy(copy, frame, size);

    if (m_serverType == SERVER_TYPE_GAME) {
        // The receiver (the game data model) owns the copy. Without one nobody would free
        // it, so the connection drops it itself.
        if (!dispatcher()->hasEventListener(events::kGamesvrMsg)) {
            writeLog("%s no receiver for game-server frame %u; dropped.", m_logName.c_str(),
                QSystem::Net::readFrameWord(copy));
            delete[] copy;
            return;
        }
        dispatcher()->dispatchCustomEvent(events::kGamesvrMsg, copy);
        return;
    }

    {
        // NOTE: the listeners borrow the message only while the dispatch runs.
        QMessage message(copy);
        dispatcher()->dispatchCustomEvent(
            MakeCustomEventName(static_cast<unsigned long>(message.msgId)), &message);
    }
    delete[] copy;
}

void NetConnect::filterMsg(void* frame)
{
    if (!frame)
        return;
    QMessage message(frame);
    if (isPushMsgId(static_cast<int>(message.msgId)))
        return;
    // An empty body, or a first field that is not an integer, leaves the code at 0.
    int code = 0;
    message >> code;
    if (code == 0 || code == kSelfHandledCode)
        return;
    const ErrorMsgCfg* found = ConfigManager::getInstance()->getErrorMsgCfgByID(code);
    if (!found)
        return;
    // The buttons keep copies: a reload while the box is open changes nothing.
    const ErrorMsgCfg record = *found;
    TextTable* texts = TextTable::getInstance();
    // The configured title is not shown.
    const std::string info = texts->getTextByID(record.Info);
    const std::string first = texts->getTextByID(record.Button1);
    if (record.buttonCount == 1)
        ui::showBox({ info, first, raiser(record.Event1) });
    else
        ui::showBox({ info, first, raiser(record.Event1), texts->getTextByID(record.Button2),
            raiser(record.Event2) });
}
