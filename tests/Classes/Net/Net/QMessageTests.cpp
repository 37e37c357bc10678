// The message frame: exact header bytes of outgoing messages, received frames read in place,
// refused frames (too long, too short, null) and the cursor moves that listeners rely on.
#include "Net/Net/QMessage.h"
#include "StreamTestBytes.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

using QSystem::Net::QMessage;

namespace {

// A frame as it arrives: header words little-endian, then the body.
Bytes frame(unsigned int id, unsigned int length, unsigned int third, const Bytes& body)
{
    Bytes out(12);
    QSystem::Net::writeFrameWord(out.data(), id);
    QSystem::Net::writeFrameWord(out.data() + 4, length);
    QSystem::Net::writeFrameWord(out.data() + 8, third);
    return out + body;
}

Bytes frame(unsigned int id, const Bytes& body)
{
    return frame(id, 4 + static_cast<unsigned>(body.size()), 0, body);
}

std::string frameHex(QMessage& m)
{
    return toHex(m.GetData(), m.GetDatalength());
}

// A block on the heap of exactly its size, as the frame cutter hands one out, so that the
// sanitizer sees any read past it.
std::unique_ptr<unsigned char[]> heapBlock(const Bytes& bytes)
{
    std::unique_ptr<unsigned char[]> block(new unsigned char[bytes.size()]);
    std::memcpy(block.get(), bytes.data(), bytes.size());
    return block;
}

} // namespace

TEST(QMessage, OutgoingFramesCarryTheirHeader)
{
    QMessage heartbeat(0x100001, 0);
    EXPECT_EQ(heartbeat.GetDatalength(), 12u);
    EXPECT_EQ(frameHex(heartbeat), "01 00 10 00 04 00 00 00 00 00 00 00");
    EXPECT_EQ(frameHex(heartbeat), "01 00 10 00 04 00 00 00 00 00 00 00")
        << "GetData again gives the same bytes";

    heartbeat << 5;
    EXPECT_EQ(frameHex(heartbeat), "01 00 10 00 05 00 00 00 00 00 00 00 05");
    EXPECT_EQ(heartbeat.length, 5u);

    QMessage marked(0x103201, 0xa1b2c3d4);
    marked << std::string("hi") << -1;
    EXPECT_EQ(frameHex(marked), "01 32 10 00 08 00 00 00 d4 c3 b2 a1 a2 68 69 ff");

    QMessage blank;
    EXPECT_EQ(blank.msgId, 0u);
    EXPECT_EQ(blank.thirdWord, 0u);
    EXPECT_EQ(blank.resultFlag, 0);
    EXPECT_FALSE(blank.HasError());
    EXPECT_EQ(frameHex(blank), "00 00 00 00 04 00 00 00 00 00 00 00");
}

TEST(QMessage, BodyIsLimitedToTheFrame)
{
    QMessage full(1, 0);
    full << std::string(10225, 's'); // 3-byte raw header: exactly the 10228 bytes of a body
    EXPECT_FALSE(full.HasError());
    EXPECT_EQ(full.GetDatalength(), 10240u);
    full << true;
    EXPECT_TRUE(full.HasError());
    EXPECT_EQ(full.GetDatalength(), 10240u);

    QMessage over(1, 0);
    over << 7 << std::string(10226, 's');
    EXPECT_TRUE(over.HasError());
    EXPECT_EQ(frameHex(over), "01 00 00 00 05 00 00 00 00 00 00 00 07") << "the fields that fitted";
}

TEST(QMessage, TokenBlobTravelsAsOneRaw)
{
    char token[] = "tok3n";
    char blob[512] = {};
    EXPECT_EQ(QMessage::BufferToMsgBuffer(blob, token, 5), blob);
    EXPECT_EQ(toHex(reinterpret_cast<unsigned char*>(blob), 10), "05 00 00 00 74 6f 6b 33 6e 00");

    QMessage login(0x100201, 0);
    login << static_cast<const char*>(blob);
    EXPECT_EQ(frameHex(login), "01 02 10 00 0a 00 00 00 00 00 00 00 a5 74 6f 6b 33 6e");
}

TEST(QMessage, ReceivedFrameIsReadInPlace)
{
    Bytes bytes = frame(0x100202, 10, 0x55, hex("00 a3 61 62 63 2a"));
    QMessage m(bytes.data());
    EXPECT_EQ(m.msgId, 0x100202u);
    EXPECT_EQ(m.length, 10u);
    EXPECT_EQ(m.thirdWord, 0x55u);
    EXPECT_EQ(m.resultFlag, 0);
    EXPECT_EQ(m.BufLen(), 12u) << "the first field is at offset 12";

    int result = -1, number = 0;
    std::string name;
    m >> result >> name >> number;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(name, "abc");
    EXPECT_EQ(number, 42);
    EXPECT_FALSE(m.HasError());

    // In place: a change to the frame shows through.
    bytes[17] = 0x07;
    m.SeekBegin(0);
    m >> result >> name >> number;
    EXPECT_EQ(number, 7);
}

TEST(QMessage, EveryPointerFormReadsTheSameFrame)
{
    Bytes bytes = frame(0x42, hex("cd 12 34"));
    unsigned char* p = bytes.data();
    QMessage forms[] = {
        QMessage(p),
        QMessage(static_cast<const unsigned char*>(p)),
        QMessage(reinterpret_cast<char*>(p)),
        QMessage(reinterpret_cast<const char*>(p)),
        QMessage(static_cast<void*>(p)),
        QMessage(static_cast<const void*>(p)),
    };
    for (QMessage& m : forms) {
        int v = 0;
        m >> v;
        EXPECT_EQ(m.msgId, 0x42u);
        EXPECT_EQ(v, 0x1234);
    }
}

// The reader stops at length + 8 even when more bytes follow the frame (the game-server copy
// carries 32 zero bytes behind it).
TEST(QMessage, ReadingStopsAtTheFrameEnd)
{
    Bytes bytes = frame(9, hex("05")) + Bytes(32, 0);
    QMessage m(bytes.data());
    int first = 0, second = 77;
    m >> first >> second;
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 77);
    EXPECT_TRUE(m.HasError());
}

TEST(QMessage, FrameLimits)
{
    struct Case {
        const char* what;
        unsigned int length;
        bool readable;
    };
    const Case cases[] = {
        { "bare header", 4, true },
        { "10240-byte frame", 10232, true },
        { "one byte over", 10233, false },
        { "huge length word", 0xffffffffu, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = frame(0x31, c.length, 3, Bytes(10300 - 12, 0x01));
        QMessage m(bytes.data());
        EXPECT_EQ(m.msgId, 0x31u);
        EXPECT_EQ(m.HasError(), !c.readable);
        EXPECT_EQ(m.length, c.readable ? c.length : 0u);
        EXPECT_EQ(m.thirdWord, c.readable ? 3u : 0u);
        int v = -5;
        m.SeekEnd(0);
        m.SeekBegin(0);
        m >> v;
        EXPECT_EQ(v, c.readable && c.length > 4 ? 1 : -5);
        if (c.readable)
            EXPECT_EQ(m.HasError(), c.length == 4);
        else
            EXPECT_EQ(m.GetData(), nullptr) << "nothing to send either";
    }

    // The last body byte of a full frame is readable, the one after it is not.
    const Bytes body = hex("da 27 f0") + Bytes(10224, 'x') + hex("2a");
    Bytes full = frame(0x31, body) + hex("2b");
    QMessage m(full.data());
    EXPECT_EQ(m.length, 10232u);
    m.SeekEnd(0);
    EXPECT_EQ(m.BufLen(), 10240u);
    m.SeekBegin(0);
    std::string skip;
    int last = 0;
    m >> skip >> last;
    EXPECT_EQ(skip.size(), 10224u);
    EXPECT_EQ(last, 42);
    EXPECT_FALSE(m.HasError());
    m >> last;
    EXPECT_EQ(last, 42);
    EXPECT_TRUE(m.HasError());
}

// A block shorter than the header (the cutter hands out 8 bytes for a length word of 0) is
// refused without a read past its end; it used to be taken for a 12-byte header.
TEST(QMessage, BlockShorterThanItsHeaderIsRefused)
{
    struct Case {
        const char* what;
        unsigned int length;
    };
    const Case cases[] = { { "length word 0", 0 }, { "length word 1", 1 }, { "length word 3", 3 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = frame(0x100001, c.length, 0, {});
        bytes.resize(8 + c.length);
        auto block = heapBlock(bytes);
        QMessage m(block.get());
        EXPECT_TRUE(m.HasError());
        EXPECT_EQ(m.msgId, 0x100001u);
        EXPECT_EQ(m.length, 0u);
        EXPECT_EQ(m.thirdWord, 0u);
        bool flag = false;
        m.SeekBegin(0);
        m >> flag;
        EXPECT_FALSE(flag);
        m.SeekEnd(64); // a capacity without a frame behind it stays unusable
        m >> flag;
        EXPECT_FALSE(flag);
    }

    QMessage none(static_cast<const void*>(nullptr));
    EXPECT_TRUE(none.HasError());
    EXPECT_EQ(none.msgId, 0u);
    EXPECT_EQ(none.GetDatalength(), 0u);
}

// With the block's size at hand, a frame that claims more than the block holds is refused too.
TEST(QMessage, BoundedInitChecksTheBlock)
{
    struct Case {
        const char* what;
        Bytes bytes;
        bool readable;
    };
    const Case cases[] = {
        { "empty block", {}, false },
        { "seven bytes", hex("01 00 00 00 04 00 00"), false },
        { "bare header", frame(1, {}), true },
        { "header claiming one body byte", frame(1, 5, 0, {}), false },
        { "frame with bytes behind it", frame(1, hex("07")) + hex("ff ff"), true },
        { "over the frame limit", frame(1, 10233, 0, Bytes(10233 - 4, 0)), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto block = heapBlock(c.bytes.empty() ? hex("00") : c.bytes);
        QMessage m;
        EXPECT_EQ(m.Init(block.get(), static_cast<unsigned int>(c.bytes.size())), c.readable);
        EXPECT_EQ(m.HasError(), !c.readable);
        int v = -5;
        m >> v;
        if (!c.readable) {
            EXPECT_EQ(v, -5);
            EXPECT_EQ(m.GetDatalength(), 0u);
        }
    }
    QMessage m;
    EXPECT_FALSE(m.Init(nullptr, 100));
}

TEST(QMessage, RefusedFrameReplacesWhatTheMessageHeld)
{
    QMessage m(3, 0);
    m << 1 << 2;
    Bytes bad = frame(4, 10233, 0, {});
    m.Init(bad.data());
    EXPECT_EQ(m.GetDatalength(), 0u);
    int v = -1;
    m.SeekBegin(0);
    m >> v;
    EXPECT_EQ(v, -1);
}

TEST(QMessage, SeekBeginLetsTheNextListenerReadAgain)
{
    Bytes bytes = frame(0x10331c, hex("00 cd 01 00 05"));
    QMessage m(bytes.data());
    int a = 0, b = 0, c = 0;
    m >> a >> b;
    EXPECT_EQ(m.BufLen(), 16u);
    m.SeekBegin(0);
    int a2 = -1, b2 = -1;
    m >> a2 >> b2 >> c;
    EXPECT_EQ(a2, a);
    EXPECT_EQ(b2, 256);
    EXPECT_EQ(c, 5);

    // A positive end also bounds the reader.
    m.SeekBegin(13);
    a = b = -1;
    m >> a >> b;
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, -1);
    EXPECT_TRUE(m.HasError());
}

TEST(QMessage, SeekEndGoesPastTheBody)
{
    Bytes bytes = frame(1, hex("01 02 03"));
    QMessage in(bytes.data());
    in.SeekEnd(0);
    EXPECT_EQ(in.BufLen(), 15u);
    int v = 9;
    in >> v;
    EXPECT_EQ(v, 9);

    // An outgoing message keeps its position: its end is where it has written to.
    QMessage out(2, 0);
    out << 1 << 2;
    out.SeekEnd(0);
    EXPECT_EQ(out.BufLen(), 14u);
    out.SeekEnd(15); // only one more byte of room
    out << 3;
    EXPECT_TRUE(out.HasError());
    out << true;
    EXPECT_EQ(frameHex(out), "02 00 00 00 07 00 00 00 00 00 00 00 01 02 c3");
}

TEST(QMessage, AssignedCopiesAreIndependent)
{
    QMessage source(0x100203, 0);
    source << 1 << std::string("ab");
    source.resultFlag = 1;
    const std::string before = frameHex(source);

    QMessage copy;
    copy = source;
    EXPECT_EQ(frameHex(copy), before);
    EXPECT_NE(copy.GetData(), source.GetData());
    EXPECT_EQ(copy.resultFlag, 1);
    copy << 99;
    copy.msgId = 5;
    EXPECT_EQ(frameHex(source), before);
    EXPECT_EQ(
        toHex(copy.GetData(), copy.GetDatalength()), "05 00 00 00 09 00 00 00 00 00 00 00 01 a2 61 62 63");

    QMessage constructed(source);
    constructed << false;
    EXPECT_EQ(frameHex(source), before);
    EXPECT_EQ(constructed.GetDatalength(), source.GetDatalength() + 1);

    // A copy of a received message reads the same frame from the same place.
    Bytes bytes = frame(7, hex("0b 0c"));
    QMessage received(bytes.data());
    int v = 0;
    received >> v;
    QMessage alias;
    alias = received;
    alias >> v;
    EXPECT_EQ(v, 0x0c);
    EXPECT_EQ(alias.msgId, 7u);
    EXPECT_EQ(alias.GetData(), bytes.data());
}
