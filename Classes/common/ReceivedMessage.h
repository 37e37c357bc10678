// The front-end message a data model's listener receives as the user data of its event,
// read through a WireReader from its first body field. Whatever the listener read, the
// message is rewound on the way out, so that the listeners after it (the pages) read it
// again from the start.
#pragma once

#include "Net/Net/QMessage.h"
#include "common/WireReader.h"

#include "engine/event/EventCustom.h"

#include <optional>

class ReceivedMessage {
public:
    ReceivedMessage(engine::EventCustom* event, const char* model)
        : m_message(event ? static_cast<QSystem::Net::QMessage*>(event->getUserData()) : nullptr)
        , m_model(model)
    {
        if (!m_message) {
            log_string_safe("log_error.txt", model, nullptr, "event %s carries no message",
                event ? event->getEventName() : std::string("(none)"));
            return;
        }
        m_message->SeekBegin(0);
        m_reader.emplace(*m_message);
    }
    ~ReceivedMessage()
    {
        if (m_message)
            m_message->SeekBegin(0);
    }
    ReceivedMessage(const ReceivedMessage&) = delete;
    ReceivedMessage& operator=(const ReceivedMessage&) = delete;

    explicit operator bool() const { return m_message != nullptr; }
    QSystem::Net::QMessage* message() const { return m_message; }
    unsigned long msgId() const { return m_message ? m_message->msgId : 0; }
    // Only when the event carried a message.
    WireReader& in() { return *m_reader; }

    // Reads a reply's result code, the first field. False when the event carried no message,
    // and false with a "no result" line in the error log when the body holds none; the code
    // is left alone then.
    bool readResult(int& result)
    {
        if (!m_message)
            return false;
        *m_reader >> result;
        if (m_reader->ok())
            return true;
        logBadMessage(m_model, msgId(), "no result");
        return false;
    }

private:
    QSystem::Net::QMessage* m_message;
    const char* m_model;
    std::optional<WireReader> m_reader;
};
