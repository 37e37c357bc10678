// One frame between the client and its servers: a 12-byte header and a body of MessagePack
// values. An outgoing message builds its frame in a buffer inside the object; a received frame
// is read in place, never copied.
#pragma once

#include "Net/Net/ByteStream.h"

namespace QSystem {
namespace Net {

// Header: message id, length word, third word, each 32-bit little-endian. The length word
// counts the frame minus its first 8 bytes (id and length word), so a bare header says 4.
constexpr unsigned int kFrameIdOffset = 0;
constexpr unsigned int kFrameLengthOffset = 4;
constexpr unsigned int kFrameThirdWordOffset = 8;
constexpr unsigned int kFramePrefixSize = 8;
constexpr unsigned int kFrameHeaderSize = 12;
constexpr unsigned int kMaxFrameSize = 10240;
constexpr unsigned int kMaxFrameLength = kMaxFrameSize - kFramePrefixSize; // 10232
constexpr unsigned int kMinFrameLength = kFrameHeaderSize - kFramePrefixSize; // 4
constexpr unsigned int kMaxBodySize = kMaxFrameSize - kFrameHeaderSize; // 10228

// Header words are little-endian on the wire whatever the host, and may sit at any alignment.
inline unsigned int readFrameWord(const void* at)
{
    const unsigned char* b = static_cast<const unsigned char*>(at);
    return unsigned(b[0]) | unsigned(b[1]) << 8 | unsigned(b[2]) << 16 | unsigned(b[3]) << 24;
}

inline void writeFrameWord(void* at, unsigned int value)
{
    unsigned char* b = static_cast<unsigned char*>(at);
    b[0] = static_cast<unsigned char>(value);
    b[1] = static_cast<unsigned char>(value >> 8);
    b[2] = static_cast<unsigned char>(value >> 16);
    b[3] = static_cast<unsigned char>(value >> 24);
}

struct QHEADER {
    QHEADER() { } // leaves the words as they are; QMessage sets them
    unsigned int msgId;
    unsigned int length;
};

class QMessage : public QHEADER, public Text::ByteStream {
public:
    // An outgoing message, positioned behind the header.
    QMessage();
    QMessage(unsigned int msgId, unsigned int thirdWord);

    // A message over a whole received frame, read in place. NOTE: the frame must stay valid and
    // unchanged while the message is read, and must hold length word + 8 bytes.
    explicit QMessage(const unsigned char* frame);
    explicit QMessage(unsigned char* frame);
    explicit QMessage(const char* frame);
    explicit QMessage(char* frame);
    explicit QMessage(const void* frame);
    explicit QMessage(void* frame);

    QMessage(const QMessage& other);
    QMessage& operator=(const QMessage& other);
    ~QMessage() override;

    // Takes the header from a received frame and points the reader at its body. A null frame,
    // a length word below 4 (a block shorter than its own header) or above 10232 leaves the
    // error flag set and nothing readable.
    void Init(unsigned char* frame);
    // The same for a block of known size: also refuses a block shorter than the header or than
    // its length word claims. Returns whether the frame is readable.
    bool Init(const unsigned char* block, unsigned int size);

    // Writes the header in front of the body written so far and returns the frame.
    unsigned char* GetData();
    unsigned int GetDatalength() const { return BufLen(); }

    // Back to the first body byte (for the next listener of a shared message) or to the frame's
    // end; a positive end also sets the capacity.
    void SeekBegin(int end);
    void SeekEnd(int end);

    // Writes n as a 32-bit length and then n bytes of source: the blob that operator<<(const
    // char*) sends as one raw. The destination must hold n + 4 bytes.
    static char* BufferToMsgBuffer(char* destination, char* source, int n);

    unsigned int thirdWord;
    // Set to 0 by every constructor and never sent; listeners of one dispatch mark the message
    // for the listeners after them.
    long long resultFlag;

private:
    void refuse();
    void setCapacity(int end);

    unsigned char m_frame[kMaxFrameSize];
};

} // namespace Net
} // namespace QSystem
