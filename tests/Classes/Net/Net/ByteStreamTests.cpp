// The byte stream's exact wire forms, room checks and the readers' no-consume rule.
#include "Net/Net/ByteStream.h"
#include "Net/Net/MsgPack.h"
#include "StreamTestBytes.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

using QSystem::Text::ByteStream;

namespace {

using Writer = std::function<void(ByteStream&)>;

// The deduced type picks the stream's writer, so put(127) and put(127u) test different overloads.
// The value is captured by copy and outlives the call's argument.
template <typename T> Writer put(T value)
{
    return [value](ByteStream& s) { s << value; };
}

// A length-prefixed blob as the sign-in token travels: host-order length, then the bytes.
Bytes blob(const std::string& s)
{
    // For "tok" this is seven bytes: four holding the length 3, then the text.
    Bytes out(4 + s.size());
    const uint32_t n = static_cast<uint32_t>(s.size());
    // Copied in the host's byte order, unlike the lengths the stream itself writes, which go high
    // byte first.
    std::memcpy(out.data(), &n, 4);
    std::memcpy(out.data() + 4, s.data(), s.size());
    return out;
}

// The cast selects the const char* writer, which gets no size and must take it from the four-byte
// prefix. The blob is built inside the lambda so that it stays alive until the write has finished.
Writer putBlob(const std::string& s)
{
    return [s](ByteStream& stream) {
        Bytes b = blob(s);
        stream << static_cast<const char*>(static_cast<void*>(b.data()));
    };
}

// Sends the same bytes through the void* writer, which must give the same wire form.
Writer putVoidBlob(const std::string& s)
{
    return [s](ByteStream& stream) {
        Bytes b = blob(s);
        stream << static_cast<void*>(b.data());
    };
}

// The show() overloads turn a target into text, so that readers of different types can share one
// table of expected strings.
std::string show(bool v)
{
    return v ? "true" : "false";
}
// Shown as an unsigned number so that the text is the same whether the host's char is signed or
// not: 0xe5 gives 229.
std::string show(char v)
{
    return std::to_string(static_cast<unsigned char>(v));
}
std::string show(unsigned char v)
{
    return std::to_string(v);
}
// The quotes keep an empty string visible in a failure message.
std::string show(const std::string& v)
{
    return "\"" + v + "\"";
}
std::string show(double v)
{
    std::ostringstream out;
    // Seventeen digits tell any two doubles apart, so 0.1f widened to double is not mistaken for
    // 0.1.
    out.precision(17);
    out << v;
    return out.str();
}
// Takes the integer types without an overload of their own. An int matches this template exactly,
// while the overloads above would need a conversion.
template <typename T> std::string show(T v)
{
    return std::to_string(v);
}

// Reads one T preset to `start` and shows what the target holds afterwards.
using Reader = std::function<std::string(ByteStream&)>;

// The start value should differ from the value on the wire. Otherwise a reader that leaves its
// target alone would look the same as one that stored the value.
template <typename T> Reader get(T start)
{
    return [start](ByteStream& s) {
        T value = start;
        s >> value;
        return show(value);
    };
}

// Fills a buffer with a sentinel so that a refused writer is seen to write nothing.
constexpr unsigned char kUntouched = 0xee;

} // namespace

TEST(ByteStream, WritersPickTheSmallestForm)
{
    // The lengths sit on both sides of each header change: up to 31 fits in a one-byte header, 32
    // to 65535 takes da with two length bytes, and 65536 takes db with four.
    const std::string s31(31, 'x'), s32(32, 'y'), s65535(65535, 'z'), s65536(65536, 'w');
    struct Case {
        const char* what;
        Writer write;
        Bytes expected;
    };
    // The value chooses the form. -32 still fits in one byte, while -33 needs the d0 marker and
    // its low byte, 256 - 33 = 0xdf. Positive values take unsigned forms, so 128 becomes cc 80. A
    // char counts as signed: 0xe5 is -27 and goes out as the single byte e5, whereas the unsigned
    // char 0xe5 is 229 and becomes cc e5.
    const Case cases[] = {
        { "bool true", put(true), hex("c3") },
        { "bool false", put(false), hex("c2") },
        { "int 0", put(0), hex("00") },
        { "int 127", put(127), hex("7f") },
        { "int 128", put(128), hex("cc 80") },
        { "int 255", put(255), hex("cc ff") },
        { "int 256", put(256), hex("cd 01 00") },
        { "int 65535", put(65535), hex("cd ff ff") },
        { "int 65536", put(65536), hex("ce 00 01 00 00") },
        { "int max", put(INT_MAX), hex("ce 7f ff ff ff") },
        { "int -1", put(-1), hex("ff") },
        { "int -32", put(-32), hex("e0") },
        { "int -33", put(-33), hex("d0 df") },
        { "int -128", put(-128), hex("d0 80") },
        { "int -129", put(-129), hex("d1 ff 7f") },
        { "int -32768", put(-32768), hex("d1 80 00") },
        { "int -32769", put(-32769), hex("d2 ff ff 7f ff") },
        { "int min", put(INT_MIN), hex("d2 80 00 00 00") },
        { "unsigned 127", put(127u), hex("7f") },
        { "unsigned 128", put(128u), hex("cc 80") },
        { "unsigned 65535", put(65535u), hex("cd ff ff") },
        { "unsigned 65536", put(65536u), hex("ce 00 01 00 00") },
        { "unsigned max", put(UINT_MAX), hex("ce ff ff ff ff") },
        { "long long 4294967295", put(4294967295ll), hex("ce ff ff ff ff") },
        { "long long 4294967296", put(4294967296ll), hex("cf 00 00 00 01 00 00 00 00") },
        { "long long max", put(LLONG_MAX), hex("cf 7f ff ff ff ff ff ff ff") },
        { "long long -5", put(-5ll), hex("fb") },
        { "long long int min", put(-2147483648ll), hex("d2 80 00 00 00") },
        { "long long below int min", put(-2147483649ll), hex("d3 ff ff ff ff 7f ff ff ff") },
        { "long long min", put(LLONG_MIN), hex("d3 80 00 00 00 00 00 00 00") },
        { "char 0x80", put(static_cast<char>(0x80)), hex("d0 80") },
        { "char 0xe5", put(static_cast<char>(0xe5)), hex("e5") },
        { "char 0xdf", put(static_cast<char>(0xdf)), hex("d0 df") },
        { "char 0x7f", put(static_cast<char>(0x7f)), hex("7f") },
        { "unsigned char 0x7f", put(static_cast<unsigned char>(0x7f)), hex("7f") },
        { "unsigned char 0x80", put(static_cast<unsigned char>(0x80)), hex("cc 80") },
        { "unsigned char 0xe5", put(static_cast<unsigned char>(0xe5)), hex("cc e5") },
        { "empty string", put(std::string()), hex("a0") },
        { "short string", put(std::string("abc")), hex("a3 61 62 63") },
        { "31-byte string", put(s31), hex("bf") + text(s31) },
        { "32-byte string", put(s32), hex("da 00 20") + text(s32) },
        { "65535-byte string", put(s65535), hex("da ff ff") + text(s65535) },
        { "65536-byte string", put(s65536), hex("db 00 01 00 00") + text(s65536) },
        { "UTF-8 string", put(std::string("幼圆")), hex("a6 e5 b9 bc e5 9c 86") },
        { "blob (const char*)", putBlob("tok"), hex("a3 74 6f 6b") },
        { "empty blob", putBlob(""), hex("a0") },
        { "32-byte blob (void*)", putVoidBlob(s32), hex("da 00 20") + text(s32) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The longest case takes 65536 + 5 = 65541 bytes, so 70000 always leaves a sentinel behind
        // the output.
        Bytes buffer(70000, kUntouched);
        ByteStream stream(buffer.data(), static_cast<unsigned int>(buffer.size()));
        c.write(stream);
        EXPECT_FALSE(stream.HasError());
        ASSERT_EQ(stream.BufLen(), c.expected.size());
        EXPECT_TRUE(std::equal(c.expected.begin(), c.expected.end(), buffer.begin()))
            << toHex(buffer.data(), std::min<size_t>(16, c.expected.size()));
        // The byte right after the value must still hold the sentinel, which shows that the writer
        // did not touch more than BufLen() reports.
        EXPECT_EQ(buffer[c.expected.size()], kUntouched);
    }
}

// Each writer needs room for the widest form of its type, whatever the value; below that it
// writes nothing and moves nothing.
TEST(ByteStream, WritersNeedRoomForTheirWidestForm)
{
    const std::string s31(31, 'x'), s32(32, 'y');
    struct Case {
        const char* what;
        Writer write;
        unsigned int room;
    };
    // Numbers need the marker plus the full width of their type: 1 + 4 = 5 for an int, 1 + 8 = 9
    // for a long long. Strings and blobs need their real header and body instead: 1 + 31 = 32, but
    // 3 + 32 = 35.
    const Case cases[] = {
        { "bool", put(true), 1 },
        { "char", put('a'), 2 },
        { "unsigned char", put(static_cast<unsigned char>(1)), 2 },
        { "int 0", put(0), 5 },
        { "int -1", put(-1), 5 },
        { "unsigned int 0", put(0u), 5 },
        { "long long 0", put(0ll), 9 },
        { "long long min", put(LLONG_MIN), 9 },
        { "empty string", put(std::string()), 1 },
        { "31-byte string", put(s31), 32 },
        { "32-byte string", put(s32), 35 },
        { "3-byte blob", putBlob("abc"), 4 },
        { "32-byte blob", putBlob(s32), 35 },
    };
    const unsigned int start = 3; // the room check counts from the position, not from 0
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // One byte less than needed. For an int that is 3 + 5 - 1 = 7 bytes, with four left
            // after the first three.
            Bytes buffer(start + c.room - 1, kUntouched);
            ByteStream stream(buffer.data(), static_cast<unsigned int>(buffer.size()));
            // Each bool takes one byte, so three of them bring the cursor to start. The two must
            // be changed together.
            stream << true << true << true;
            c.write(stream);
            EXPECT_TRUE(stream.HasError());
            EXPECT_EQ(stream.BufLen(), start);
            EXPECT_EQ(Bytes(buffer.begin() + start, buffer.end()), Bytes(c.room - 1, kUntouched));
        }
        {
            // Exactly enough room, so the same write must now succeed.
            Bytes buffer(start + c.room, kUntouched);
            ByteStream stream(buffer.data(), static_cast<unsigned int>(buffer.size()));
            stream << true << true << true;
            c.write(stream);
            EXPECT_FALSE(stream.HasError());
            // Only progress is checked, because the value may use less than the room demanded: int
            // 0 needs five bytes free but writes one.
            EXPECT_GT(stream.BufLen(), start);
        }
    }
}

TEST(ByteStream, RefusedWriterLeavesRoomForSmallerOnes)
{
    struct Case {
        const char* what;
        int value;
    };
    // All three are refused in a four-byte buffer, even the value 1, since an int asks for five
    // bytes.
    const Case cases[] = { { "one-byte value", 1 }, { "two-byte value", 200 }, { "five-byte value", 70000 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes buffer(4, kUntouched);
        ByteStream stream(buffer.data(), 4);
        stream << c.value;
        EXPECT_TRUE(stream.HasError());
        EXPECT_EQ(stream.BufLen(), 0u);
        EXPECT_EQ(buffer, Bytes(4, kUntouched));
        // A bool needs one byte and an unsigned char two, so both fit after the refusal. The flag
        // therefore tells that some write failed, not that the last one did, and the output may
        // have a gap where the refused field belonged.
        stream << true << static_cast<unsigned char>(0x90);
        EXPECT_EQ(toHex(buffer.data(), stream.BufLen()), "c3 cc 90");
        EXPECT_TRUE(stream.HasError()) << "the flag is never cleared";
    }
}

TEST(ByteStream, NullBlobIsRefused)
{
    Bytes buffer(16, kUntouched);
    ByteStream stream(buffer.data(), 16);
    // The cast selects the blob writer. A null pointer counts as an error and writes nothing,
    // while an empty blob is valid and is written as a0.
    stream << static_cast<const char*>(nullptr);
    EXPECT_TRUE(stream.HasError());
    EXPECT_EQ(stream.BufLen(), 0u);
}

// Every reader on every form it accepts, and on the forms it must leave alone.
TEST(ByteStream, ReadersTakeTheirFormsAndLeaveOthers)
{
    struct Case {
        const char* what;
        Bytes input;
        Reader read;
        // The text that show() gives for the target afterwards. It is the start value when the
        // reader rejects the form, and also for an empty string, which is consumed without being
        // stored.
        std::string value;
        // Zero means that the cursor still stands on the marker, ready for another reader.
        unsigned int consumed;
    };
    // The marker decides, not the value: an int reader leaves cf alone even when it holds 1.
    // Accepted bits are then fitted to the target. ce ff ff ff ff is -1 for an int or a long but
    // 4294967295 for a long long. Signed forms are sign-extended into unsigned targets, so d1 ff
    // 7f, which is -129, becomes 2^64 - 129.
    const Case cases[] = {
        { "bool true", hex("c3"), get(false), "true", 1 },
        { "bool false", hex("c2"), get(true), "false", 1 },
        { "bool on 01", hex("01"), get(true), "true", 0 },
        { "bool on nil", hex("c0"), get(false), "false", 0 },

        { "char on fixint", hex("41"), get('z'), "65", 1 },
        { "char on negative fixint", hex("e0"), get('z'), "224", 1 },
        { "char on cc", hex("cc e5"), get('z'), "229", 2 },
        { "char on d0", hex("d0 80"), get('z'), "128", 2 },
        { "char on cd", hex("cd 01 00"), get('z'), "122", 0 },
        { "unsigned char on d0", hex("d0 80"), get<unsigned char>(7), "128", 2 },
        { "unsigned char on ff", hex("ff"), get<unsigned char>(7), "255", 1 },
        { "unsigned char on raw", hex("a1 41"), get<unsigned char>(7), "7", 0 },

        { "int on fixint", hex("05"), get(9), "5", 1 },
        { "int on negative fixint", hex("ff"), get(9), "-1", 1 },
        { "int on cc", hex("cc ff"), get(9), "255", 2 },
        { "int on cd", hex("cd ff ff"), get(9), "65535", 3 },
        { "int on ce", hex("ce 00 01 00 00"), get(9), "65536", 5 },
        { "int on ce ff ff ff ff", hex("ce ff ff ff ff"), get(9), "-1", 5 },
        { "int on d0", hex("d0 df"), get(9), "-33", 2 },
        { "int on d1", hex("d1 80 00"), get(9), "-32768", 3 },
        { "int on d2", hex("d2 ff ff 7f ff"), get(9), "-32769", 5 },
        { "int on cf", hex("cf 00 00 00 00 00 00 00 01"), get(9), "9", 0 },
        { "int on d3", hex("d3 ff ff ff ff ff ff ff ff"), get(9), "9", 0 },
        { "int on raw", hex("a3 61 62 63"), get(9), "9", 0 },
        { "int on nil", hex("c0"), get(9), "9", 0 },
        { "int on bool", hex("c3"), get(9), "9", 0 },
        { "int on double", hex("cb 3f f8 00 00 00 00 00 00"), get(9), "9", 0 },
        { "int on str 8 (not this protocol)", hex("d9 01 41"), get(9), "9", 0 },
        { "unsigned on d0 ff", hex("d0 ff"), get(9u), "4294967295", 2 },
        { "unsigned on ce", hex("ce ff ff ff ff"), get(9u), "4294967295", 5 },
        { "unsigned on cf", hex("cf 00 00 00 00 00 00 00 01"), get(9u), "9", 0 },
        { "long on ce ff ff ff ff", hex("ce ff ff ff ff"), get(9l), "-1", 5 },
        { "long on d2", hex("d2 80 00 00 00"), get(9l), "-2147483648", 5 },
        { "long on cf", hex("cf 00 00 00 01 00 00 00 00"), get(9l), "9", 0 },

        { "long long on fixint", hex("7f"), get(9ll), "127", 1 },
        { "long long on negative fixint", hex("e0"), get(9ll), "-32", 1 },
        { "long long on ce", hex("ce ff ff ff ff"), get(9ll), "4294967295", 5 },
        { "long long on cf", hex("cf 00 00 00 01 00 00 00 00"), get(9ll), "4294967296", 9 },
        { "long long on d2", hex("d2 80 00 00 00"), get(9ll), "-2147483648", 5 },
        { "long long on d3", hex("d3 ff ff ff ff 7f ff ff ff"), get(9ll), "-2147483649", 9 },
        { "long long on raw", hex("a0"), get(9ll), "9", 0 },
        { "unsigned long long on cf", hex("cf ff ff ff ff ff ff ff ff"), get(9ull), "18446744073709551615",
            9 },
        { "unsigned long long on ff", hex("ff"), get(9ull), "18446744073709551615", 1 },
        { "unsigned long long on d1", hex("d1 ff 7f"), get(9ull), "18446744073709551487", 3 },

        { "double on cb", hex("cb 3f f8 00 00 00 00 00 00"), get(0.25), "1.5", 9 },
        { "double on ca", hex("ca 3f c0 00 00"), get(0.25), "1.5", 5 },
        { "double on ca 0.1f", hex("ca 3d cc cc cd"), get(0.25), show(static_cast<double>(0.1f)), 5 },
        { "double on an integer", hex("01"), get(0.25), "0.25", 0 },

        { "string on fix raw", hex("a3 61 62 63"), get(std::string("old")), "\"abc\"", 4 },
        { "string on a0", hex("a0"), get(std::string("old")), "\"old\"", 1 },
        { "string on raw 16", hex("da 00 02 68 69"), get(std::string("old")), "\"hi\"", 5 },
        { "string on raw 32", hex("db 00 00 00 02 68 69"), get(std::string("old")), "\"hi\"", 7 },
        { "string on an integer", hex("05"), get(std::string("old")), "\"old\"", 0 },
        { "string on str 8 (not this protocol)", hex("d9 02 68 69"), get(std::string("old")), "\"old\"", 0 },
        { "string on bin 8 (not this protocol)", hex("c4 02 68 69"), get(std::string("old")), "\"old\"", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes buffer = c.input;
        ByteStream stream(buffer.data(), static_cast<unsigned int>(buffer.size()));
        EXPECT_EQ(c.read(stream), c.value);
        EXPECT_EQ(stream.BufLen(), c.consumed);
        // A form that does not match is not an error. A caller that has to notice it must compare
        // BufLen() before and after the read.
        EXPECT_FALSE(stream.HasError());
    }
}

// A value cut short by the capacity sets the flag and consumes nothing, except that a raw whose
// header fits gives up its header.
TEST(ByteStream, ReadersStopAtTheCapacity)
{
    struct Case {
        const char* what;
        Bytes input;
        Reader read;
        std::string value;
        unsigned int consumed;
    };
    // da 00 10 is a whole header announcing 16 bytes, so its three bytes are consumed although the
    // body is short. da 00 is an unfinished header and consumes nothing. The length ff ff ff ff
    // guards the room check against wrapping: 5 + 0xffffffff is 4 in 32 bits, which would seem to
    // fit.
    const Case cases[] = {
        { "bool at the end", {}, get(true), "true", 0 },
        { "int at the end", {}, get(9), "9", 0 },
        { "int on ce and two bytes", hex("ce 00 01"), get(9), "9", 0 },
        { "int on cc and nothing", hex("cc"), get(9), "9", 0 },
        { "long long on cf and seven bytes", hex("cf 00 00 00 00 00 00 00"), get(9ll), "9", 0 },
        { "double on cb and four bytes", hex("cb 3f f8 00 00"), get(0.25), "0.25", 0 },
        { "string at the end", {}, get(std::string("old")), "\"old\"", 0 },
        { "string on da and one length byte", hex("da 00"), get(std::string("old")), "\"old\"", 0 },
        { "string on a5 and two bytes", hex("a5 61 62"), get(std::string("old")), "\"old\"", 1 },
        { "string on da 00 10 and three bytes", hex("da 00 10 61 62 63"), get(std::string("old")), "\"old\"",
            3 },
        { "string on db with a huge length", hex("db ff ff ff ff 61"), get(std::string("old")), "\"old\"",
            5 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bytes after the capacity are readable but must not be read.
        Bytes buffer = c.input + hex("01 02 03 04 05 06 07 08 09");
        // The stream is told only the length of the input. Reading on from ce 00 01 into the
        // filler 01 02 would give 65794 instead of leaving 9.
        ByteStream stream(buffer.data(), static_cast<unsigned int>(c.input.size()));
        EXPECT_EQ(c.read(stream), c.value);
        EXPECT_EQ(stream.BufLen(), c.consumed);
        // Running out of bytes sets the flag, unlike a marker the reader does not accept.
        EXPECT_TRUE(stream.HasError());
    }
}

TEST(ByteStream, RejectedMarkerWaitsForTheRightReader)
{
    // a2 announces a two-byte string, 68 69 is "hi", and 2a is the number 42.
    Bytes buffer = hex("a2 68 69 2a");
    ByteStream stream(buffer.data(), 4);
    int number = 7;
    std::string word;
    // The int reader meets the string marker and must leave both its target and the cursor alone,
    // or the string read that follows would start in the wrong place.
    stream >> number;
    EXPECT_EQ(number, 7);
    stream >> word >> number;
    EXPECT_EQ(word, "hi");
    EXPECT_EQ(number, 42);
    EXPECT_EQ(stream.BufLen(), 4u);
    EXPECT_FALSE(stream.HasError());
}

TEST(ByteStream, WrittenFieldsReadBackInOrder)
{
    Bytes buffer(256, 0);
    ByteStream out(buffer.data(), 256);
    // The stream stores no field names or C++ types, so the reads below must repeat these types in
    // this order. The fields take 1 + 2 + 2 + 5 + 5 + 9 + 5 + 1 = 30 bytes.
    out << true << static_cast<char>(-100) << static_cast<unsigned char>(200) << -70000 << 3000000000u
        << -9000000000ll << std::string("nick") << std::string();
    ASSERT_FALSE(out.HasError());

    // The capacity is the written length, not 256. The zeros behind it would otherwise read as
    // valid numbers, and the last read could not fail.
    ByteStream in(buffer.data(), out.BufLen());
    bool flag = false;
    char c = 0;
    unsigned char uc = 0;
    int i = 0;
    unsigned int u = 0;
    long long ll = 0;
    // An empty string on the wire leaves the target as it was, so a string that is reused keeps
    // its old text unless it is cleared first.
    std::string nick, empty = "kept";
    in >> flag >> c >> uc >> i >> u >> ll >> nick >> empty;
    EXPECT_TRUE(flag);
    EXPECT_EQ(c, -100);
    EXPECT_EQ(uc, 200);
    EXPECT_EQ(i, -70000);
    EXPECT_EQ(u, 3000000000u);
    EXPECT_EQ(ll, -9000000000ll);
    EXPECT_EQ(nick, "nick");
    EXPECT_EQ(empty, "kept");
    EXPECT_EQ(in.BufLen(), out.BufLen());
    EXPECT_FALSE(in.HasError());
    in >> i;
    // All fields have been read, so one more read meets the capacity and sets the flag.
    EXPECT_TRUE(in.HasError());
}

TEST(ByteStream, CursorAndCopy)
{
    Bytes first(8, 0), second(8, 0);
    ByteStream stream(first.data(), 8);
    stream << 1 << 2;
    stream << 1ll; // refused: 9 bytes of room needed
    ASSERT_TRUE(stream.HasError());

    // Changing the buffer resets neither the cursor nor the flag, so writing goes on at offset 2
    // of the new buffer.
    stream.SetBuffer(second.data(), 8);
    EXPECT_EQ(stream.BufLen(), 2u);
    EXPECT_TRUE(stream.HasError());
    stream << 3;
    EXPECT_EQ(second[2], 3);

    // A copy shares the buffer and carries the cursor and the flag.
    ByteStream copy(nullptr, 0);
    copy = stream;
    EXPECT_EQ(copy.BufLen(), 3u);
    EXPECT_TRUE(copy.HasError());
    // Only the copy's cursor moves. The original still stands at 3, so its next write would land
    // on the byte the copy has just stored.
    copy << 4;
    EXPECT_EQ(second[3], 4);
    EXPECT_EQ(stream.BufLen(), 3u);
}

// The coder functions the stream is built on, for the forms the stream itself never writes.
TEST(ByteStream, CoderFunctionsForOtherForms)
{
    using namespace QSystem::Text;
    // The coder functions are given no capacity, so the caller must provide the room. The longest
    // form here takes nine bytes.
    unsigned char d[16];
    struct Case {
        const char* what;
        // Returns the number of bytes written. The lambdas give functions with different argument
        // types one common signature.
        std::function<unsigned int(unsigned char*)> pack;
        Bytes expected;
    };
    // The type in a function's name limits its argument but does not fix the form: uint16 200
    // shrinks to cc c8, and int16 300 takes the unsigned cd. An array of 15 still fits into the
    // marker as 9f, while 16 needs dc. The raw function writes the header alone, which is why a
    // length of 65535 is fine in this small buffer.
    const Case cases[] = {
        { "nil", [](unsigned char* p) { return msgpack_pack_real_nil(p); }, hex("c0") },
        { "uint16 200", [](unsigned char* p) { return msgpack_pack_real_uint16(p, 200); }, hex("cc c8") },
        { "int16 300", [](unsigned char* p) { return msgpack_pack_real_int16(p, 300); }, hex("cd 01 2c") },
        { "int16 -200", [](unsigned char* p) { return msgpack_pack_real_int16(p, -200); }, hex("d1 ff 38") },
        { "int8 -33", [](unsigned char* p) { return msgpack_pack_real_int8(p, -33); }, hex("d0 df") },
        { "uint64 2^32", [](unsigned char* p) { return msgpack_pack_real_uint64(p, 1ull << 32); },
            hex("cf 00 00 00 01 00 00 00 00") },
        { "float 1.5", [](unsigned char* p) { return msgpack_pack_real_float(p, 1.5f); },
            hex("ca 3f c0 00 00") },
        { "double 1.5", [](unsigned char* p) { return msgpack_pack_real_double(p, 1.5); },
            hex("cb 3f f8 00 00 00 00 00 00") },
        { "array 15", [](unsigned char* p) { return msgpack_pack_real_array(p, 15); }, hex("9f") },
        { "array 16", [](unsigned char* p) { return msgpack_pack_real_array(p, 16); }, hex("dc 00 10") },
        { "array 65536", [](unsigned char* p) { return msgpack_pack_real_array(p, 65536); },
            hex("dd 00 01 00 00") },
        { "raw 65535", [](unsigned char* p) { return msgpack_pack_real_raw(p, 65535); }, hex("da ff ff") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const unsigned int n = c.pack(d);
        EXPECT_EQ(toHex(d, n), toHex(c.expected));
    }

    uint32_t count = 99;
    Bytes arr = hex("dc 00 10");
    // The unpack functions return the bytes consumed, here the marker and two count bytes, and
    // give the value through the reference.
    EXPECT_EQ(msgpack_unpack_real_array(arr.data(), count), 3u);
    EXPECT_EQ(count, 16u);
    Bytes notArr = hex("a1");
    EXPECT_EQ(msgpack_unpack_real_array(notArr.data(), count), 0u);
    // On a wrong marker the array reader returns 0 and also sets the count to 0, so an earlier
    // count is lost.
    EXPECT_EQ(count, 0u);
    int16_t i16 = 5;
    Bytes wide = hex("d2 00 00 00 01");
    // The int16 reader refuses the 32-bit form even though the value 1 would fit, and unlike the
    // array reader it leaves its target alone.
    EXPECT_EQ(msgpack_unpack_real_int16(wide.data(), i16), 0u);
    EXPECT_EQ(i16, 5);
    Bytes d1 = hex("d1 ff 38");
    EXPECT_EQ(msgpack_unpack_real_int16(d1.data(), i16), 3u);
    EXPECT_EQ(i16, -200);
    float f = 0;
    Bytes dbl = hex("cb 3f f8 00 00 00 00 00 00");
    // The float reader also takes the nine-byte double form and narrows it. 1.5 is exact in both
    // types, so the comparison needs no tolerance.
    EXPECT_EQ(msgpack_unpack_real_float(dbl.data(), f), 9u);
    EXPECT_EQ(f, 1.5f);
    Bytes nil = hex("c0");
    // These two only test the marker and return yes or no, not a length, so the caller has to step
    // over the byte.
    EXPECT_TRUE(msgpack_unpack_real_nil(nil.data()));
    EXPECT_FALSE(msgpack_unpack_real_true(nil.data()));
}
