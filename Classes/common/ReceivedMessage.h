// The one road a model reads a received front-end message by: the message a listener gets as
// the user data of its event, read through a WireReader from its first body field. Whatever
// the listener read, the message is rewound on the way out, so that the listeners after it
// (the pages) read it again from the start. A body cut short or of the wrong shape costs
// one line in "log_error.txt" ("message <id>: <what>", logBadMessage).
//
//   ReceivedReply reply(event, kModel);        // the reply prologue: message and result
//   if (!reply.succeeded())
//       return;
//   reply.readList<ClubInfo>("club list", [&](ClubInfo& club) { clubs.push_back(club); });
#pragma once

#include "Net/Net/QMessage.h"
#include "common/WireReader.h"

#include "engine/event/EventCustom.h"

#include <optional>
#include <string>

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
    // A message handed over directly (the table model's handlers), positioned at its body.
    ReceivedMessage(QSystem::Net::QMessage& message, const char* model)
        : m_message(&message)
        , m_model(model)
    {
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
    bool hasMessage() const { return m_message != nullptr; }
    QSystem::Net::QMessage* message() const { return m_message; }
    unsigned long msgId() const { return m_message ? m_message->msgId : 0; }
    const char* model() const { return m_model; }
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
        logBad("no result");
        return false;
    }

    // count records, each read whole by its unSerialize(WireReader&) and handed to take; the
    // first record cut short ends the list with the line "<what> cut short". False then.
    template <typename Record, typename Take> bool readRecords(int count, const char* what, Take&& take)
    {
        for (int i = 0; i < count; ++i) {
            Record record;
            if (!m_message || !record.unSerialize(*m_reader)) {
                logCut(what);
                return false;
            }
            take(record);
        }
        return true;
    }

    // The count-then-loop list: an int count, then that many records as readRecords reads
    // them. A missing count is cut short too.
    template <typename Record, typename Take> bool readList(const char* what, Take&& take)
    {
        int count = 0;
        if (m_message)
            *m_reader >> count;
        if (!m_message || m_reader->failed()) {
            logCut(what);
            return false;
        }
        return readRecords<Record>(count, what, take);
    }

    // True, with the line "<what> cut short", when the reading so far went wrong.
    bool cutShort(const char* what)
    {
        if (m_message && m_reader->ok())
            return false;
        logCut(what);
        return true;
    }

    // A list's int count, read and held to the body as boundedCount holds it. False, with the
    // line "<what> cut short", when the body holds no count; the count is left alone then.
    bool readCount(int& count, const char* what)
    {
        int read = 0;
        if (m_message)
            *m_reader >> read;
        if (cutShort(what))
            return false;
        count = boundedCount(read);
        return true;
    }

    // A list count from the wire held to the body: a negative count is 0, and one larger than
    // the body bytes left (every record takes at least one) is cut to them; both logged.
    int boundedCount(long long count) const
    {
        if (count < 0) {
            logBad("negative list count " + std::to_string(count));
            return 0;
        }
        const unsigned int left = bytesLeft();
        if (count > left) {
            logBad("list count " + std::to_string(count) + " larger than the " + std::to_string(left)
                + " body bytes left");
            return static_cast<int>(left);
        }
        return static_cast<int>(count);
    }

    // Body bytes not read yet.
    unsigned int bytesLeft() const
    {
        if (!m_message)
            return 0;
        // A received message's capacity is its frame: the length word plus the first 8 bytes.
        const unsigned int frameEnd = m_message->length + QSystem::Net::kFramePrefixSize;
        const unsigned int at = m_message->BufLen();
        return frameEnd > at ? frameEnd - at : 0;
    }

    void logBad(const std::string& what) const { logBadMessage(m_model, msgId(), what.c_str()); }
    void logCut(const char* what) const { logBad(std::string(what) + " cut short"); }

private:
    QSystem::Net::QMessage* m_message;
    const char* m_model;
    std::optional<WireReader> m_reader;
};

// The reply prologue in one: the message and its int result, read when the reply is opened
// (a body without a result is logged as "no result"; for the table model's handlers, "body
// cut short").
class ReceivedReply : public ReceivedMessage {
public:
    ReceivedReply(engine::EventCustom* event, const char* model)
        : ReceivedMessage(event, model)
    {
        m_hasResult = readResult(m_result);
    }
    // A message handed over directly (the table model's handlers); a body without a result
    // is logged as "body cut short", as those handlers say it.
    ReceivedReply(QSystem::Net::QMessage& message, const char* model)
        : ReceivedMessage(message, model)
    {
        in() >> m_result;
        m_hasResult = !cutShort("body");
    }

    // The event carried a message with a result.
    explicit operator bool() const { return m_hasResult; }
    int result() const { return m_result; }
    bool succeeded() const { return m_hasResult && m_result == 0; }

private:
    int m_result = -1;
    bool m_hasResult = false;
};
