// The message frame: header words kept beside the stream, written in front of the body on
// demand, and taken from a received frame that is then read in place.
#include "Net/Net/QMessage.h"

#include <cstdint>
#include <cstring>

namespace QSystem {
namespace Net {

QMessage::QMessage()
    : QMessage(0, 0)
{
}

QMessage::QMessage(unsigned int msgId, unsigned int thirdWord)
    : ByteStream(m_frame, kMaxFrameSize)
    , thirdWord(thirdWord)
    , resultFlag(0)
{
    this->msgId = msgId;
    length = 0;
    m_position = kFrameHeaderSize;
}

QMessage::QMessage(unsigned char* frame)
    : ByteStream(nullptr, 0)
    , thirdWord(0)
    , resultFlag(0)
{
    Init(frame);
}

// The reader never writes through the frame; only GetData would, and a receiver has no use for it.
QMessage::QMessage(const unsigned char* frame)
    : QMessage(const_cast<unsigned char*>(frame))
{
}

QMessage::QMessage(const char* frame)
    : QMessage(reinterpret_cast<const unsigned char*>(frame))
{
}

QMessage::QMessage(char* frame)
    : QMessage(reinterpret_cast<unsigned char*>(frame))
{
}

QMessage::QMessage(const void* frame)
    : QMessage(static_cast<const unsigned char*>(frame))
{
}

QMessage::QMessage(void* frame)
    : QMessage(static_cast<unsigned char*>(frame))
{
}

QMessage::QMessage(const QMessage& other)
    : QHEADER(other)
    , ByteStream(other)
{
    *this = other;
}

QMessage& QMessage::operator=(const QMessage& other)
{
    if (this == &other)
        return *this;
    msgId = other.msgId;
    length = other.length;
    thirdWord = other.thirdWord;
    resultFlag = other.resultFlag;
    ByteStream::operator=(other);
    std::memcpy(m_frame, other.m_frame, sizeof m_frame);
    // An outgoing copy writes into its own buffer; a copy of a received message reads the same frame.
    if (other.m_buffer == other.m_frame)
        m_buffer = m_frame;
    return *this;
}

QMessage::~QMessage() = default;

// A refused frame leaves nothing to read or send, even in a message that held a frame before.
void QMessage::refuse()
{
    length = 0;
    thirdWord = 0;
    SetBuffer(nullptr, 0);
    m_position = 0;
    Overflow();
}

void QMessage::Init(unsigned char* frame)
{
    msgId = 0;
    if (!frame) {
        refuse();
        return;
    }
    msgId = readFrameWord(frame + kFrameIdOffset);
    const unsigned int claimed = readFrameWord(frame + kFrameLengthOffset);
    // A length word below 4 means the block ends inside its own header (the frame cutter hands
    // out length + 8 bytes), so the third word is not there to read.
    if (claimed < kMinFrameLength || claimed > kMaxFrameLength) {
        refuse();
        return;
    }
    length = claimed;
    thirdWord = readFrameWord(frame + kFrameThirdWordOffset);
    SetBuffer(frame, length + kFramePrefixSize);
    m_position = kFrameHeaderSize;
}

bool QMessage::Init(const unsigned char* block, unsigned int size)
{
    if (block && size >= kFrameHeaderSize
        && readFrameWord(block + kFrameLengthOffset) <= size - kFramePrefixSize) {
        Init(const_cast<unsigned char*>(block));
    } else {
        msgId = 0;
        refuse();
    }
    return !HasError();
}

unsigned char* QMessage::GetData()
{
    // A message without a readable frame has no header to write.
    if (m_buffer && m_capacity >= kFrameHeaderSize && m_position >= kFrameHeaderSize) {
        length = m_position - kFramePrefixSize;
        writeFrameWord(m_buffer + kFrameIdOffset, msgId);
        writeFrameWord(m_buffer + kFrameLengthOffset, length);
        writeFrameWord(m_buffer + kFrameThirdWordOffset, thirdWord);
    }
    return m_buffer;
}

void QMessage::setCapacity(int end)
{
    if (end > 0 && m_buffer)
        m_capacity = static_cast<unsigned int>(end);
}

void QMessage::SeekBegin(int end)
{
    m_position = kFrameHeaderSize;
    setCapacity(end);
}

void QMessage::SeekEnd(int end)
{
    const unsigned int frameEnd = length + kFramePrefixSize;
    if (frameEnd > m_position)
        m_position = frameEnd;
    setCapacity(end);
}

char* QMessage::BufferToMsgBuffer(char* destination, char* source, int n)
{
    // Host order, as the stream's blob writer reads it back.
    const uint32_t count = n > 0 ? static_cast<uint32_t>(n) : 0;
    std::memcpy(destination, &count, sizeof count);
    if (count)
        std::memcpy(destination + sizeof count, source, count);
    return destination;
}

} // namespace Net
} // namespace QSystem
