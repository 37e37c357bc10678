// Cross-check against msgpack-cxx in its old-raw form: what the stream writes decodes to the same
// values (and the same bytes) there, and what it packs in the forms the stream accepts reads back
// exactly here. Edge values first, then seeded random fields.
#include "Net/Net/ByteStream.h"
#include "StreamTestBytes.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <msgpack.hpp>
#include <random>

using QSystem::Text::ByteStream;

namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

// Every field kind the stream writes, and the forms msgpack-cxx packs it in.
enum class Kind { Bool, Char, UChar, Int, UInt, LongLong, String };

struct Field {
    Kind kind;
    long long number; // bool, the integers (an unsigned int is held zero-extended)
    std::string text;
};

Field randomField(std::mt19937_64& rng)
{
    const Kind kind = static_cast<Kind>(rng() % 7);
    // Spread the magnitudes over every form: a random width, then a random sign.
    const unsigned width = 1 + rng() % 64;
    long long value = static_cast<long long>(rng() >> (64 - width));
    if (rng() & 1)
        value = -value - 1;
    Field f { kind, 0, {} };
    switch (kind) {
    case Kind::Bool:
        f.number = rng() & 1;
        break;
    case Kind::Char:
        f.number = static_cast<char>(value);
        break;
    case Kind::UChar:
        f.number = static_cast<unsigned char>(value);
        break;
    case Kind::Int:
        f.number = static_cast<int>(value);
        break;
    case Kind::UInt:
        f.number = static_cast<unsigned int>(value);
        break;
    case Kind::LongLong:
        f.number = value;
        break;
    case Kind::String: {
        static const size_t lengths[] = { 0, 1, 5, 31, 32, 33, 255, 256, 1000 };
        f.text.resize(lengths[rng() % 9]);
        for (char& c : f.text)
            c = static_cast<char>(rng());
        break;
    }
    }
    return f;
}

void writeWithStream(ByteStream& s, const Field& f)
{
    switch (f.kind) {
    case Kind::Bool:
        s << (f.number != 0);
        break;
    case Kind::Char:
        s << static_cast<char>(f.number);
        break;
    case Kind::UChar:
        s << static_cast<unsigned char>(f.number);
        break;
    case Kind::Int:
        s << static_cast<int>(f.number);
        break;
    case Kind::UInt:
        s << static_cast<unsigned int>(f.number);
        break;
    case Kind::LongLong:
        s << f.number;
        break;
    case Kind::String:
        s << f.text;
        break;
    }
}

// msgpack-cxx's own smallest forms, old raw for strings.
void packSmallest(Packer& p, const Field& f)
{
    switch (f.kind) {
    case Kind::Bool:
        f.number ? p.pack_true() : p.pack_false();
        break;
    case Kind::Char:
        p.pack_int8(static_cast<int8_t>(f.number));
        break;
    case Kind::UChar:
        p.pack_uint8(static_cast<uint8_t>(f.number));
        break;
    case Kind::Int:
        p.pack_int32(static_cast<int32_t>(f.number));
        break;
    case Kind::UInt:
        p.pack_uint32(static_cast<uint32_t>(f.number));
        break;
    case Kind::LongLong:
        p.pack_int64(f.number);
        break;
    case Kind::String:
        p.pack_v4raw(static_cast<uint32_t>(f.text.size()));
        p.pack_v4raw_body(f.text.data(), static_cast<uint32_t>(f.text.size()));
        break;
    }
}

// Decodes one value with msgpack-cxx (default limits) and checks it against the field.
void expectDecodesTo(const msgpack::object& o, const Field& f)
{
    switch (f.kind) {
    case Kind::Bool:
        ASSERT_EQ(o.type, msgpack::type::BOOLEAN);
        EXPECT_EQ(o.via.boolean, f.number != 0);
        break;
    case Kind::String:
        ASSERT_EQ(o.type, msgpack::type::STR);
        EXPECT_EQ(std::string(o.via.str.ptr, o.via.str.size), f.text);
        break;
    case Kind::Char:
        // A char is a signed byte on the wire whatever the host's char is.
        ASSERT_TRUE(o.type == msgpack::type::POSITIVE_INTEGER || o.type == msgpack::type::NEGATIVE_INTEGER);
        EXPECT_EQ(o.as<long long>(), static_cast<int8_t>(f.number));
        break;
    default:
        ASSERT_TRUE(o.type == msgpack::type::POSITIVE_INTEGER || o.type == msgpack::type::NEGATIVE_INTEGER);
        EXPECT_EQ(o.type == msgpack::type::NEGATIVE_INTEGER, f.number < 0) << "positives take unsigned forms";
        EXPECT_EQ(o.as<long long>(), f.number);
        break;
    }
}

// Reads one field with the stream's reader of its kind and checks it.
void expectReadsBack(ByteStream& s, const Field& f)
{
    switch (f.kind) {
    case Kind::Bool: {
        bool v = f.number == 0;
        s >> v;
        EXPECT_EQ(v, f.number != 0);
        break;
    }
    case Kind::Char: {
        char v = 0;
        s >> v;
        EXPECT_EQ(static_cast<unsigned char>(v), static_cast<unsigned char>(f.number));
        break;
    }
    case Kind::UChar: {
        unsigned char v = 0;
        s >> v;
        EXPECT_EQ(v, static_cast<unsigned char>(f.number));
        break;
    }
    case Kind::Int: {
        int v = ~static_cast<int>(f.number);
        s >> v;
        EXPECT_EQ(v, static_cast<int>(f.number));
        break;
    }
    case Kind::UInt: {
        unsigned int v = ~static_cast<unsigned int>(f.number);
        s >> v;
        EXPECT_EQ(v, static_cast<unsigned int>(f.number));
        break;
    }
    case Kind::LongLong: {
        long long v = ~f.number;
        s >> v;
        EXPECT_EQ(v, f.number);
        break;
    }
    case Kind::String: {
        std::string v = f.text.empty() ? "kept" : "";
        s >> v;
        EXPECT_EQ(v, f.text.empty() ? "kept" : f.text);
        break;
    }
    }
}

std::vector<Field> edgeFields()
{
    std::vector<Field> out;
    for (long long v : { 0ll, 1ll, 127ll, 128ll, 255ll, 256ll, 65535ll, 65536ll, -1ll, -32ll, -33ll, -128ll,
             -129ll, -32768ll, -32769ll, static_cast<long long>(INT_MAX), static_cast<long long>(INT_MIN) })
        out.push_back({ Kind::Int, v, {} });
    for (long long v :
        { 0ll, 127ll, 128ll, 255ll, 256ll, 65535ll, 65536ll, static_cast<long long>(UINT_MAX) })
        out.push_back({ Kind::UInt, v, {} });
    for (long long v : { 4294967295ll, 4294967296ll, -2147483649ll, LLONG_MAX, LLONG_MIN, 0ll, -1ll })
        out.push_back({ Kind::LongLong, v, {} });
    for (int v : { 0, 0x7f, 0x80, 0xdf, 0xe0, 0xe5, 0xff })
        out.push_back({ Kind::Char, static_cast<char>(v), {} });
    for (int v : { 0, 0x7f, 0x80, 0xe5, 0xff })
        out.push_back({ Kind::UChar, v, {} });
    out.push_back({ Kind::Bool, 1, {} });
    out.push_back({ Kind::Bool, 0, {} });
    for (size_t n : { 0u, 1u, 31u, 32u, 255u, 256u, 65535u, 65536u })
        out.push_back({ Kind::String, 0, std::string(n, 'q') });
    return out;
}

std::vector<Field> randomFields(size_t count)
{
    std::mt19937_64 rng(0x5eed0101);
    std::vector<Field> out;
    for (size_t i = 0; i < count; ++i)
        out.push_back(randomField(rng));
    return out;
}

class StreamVersusMsgpack : public ::testing::TestWithParam<const char*> {
protected:
    std::vector<Field> fields() const
    {
        return std::string(GetParam()) == "edge values" ? edgeFields() : randomFields(5000);
    }
};

} // namespace

// Field by field: the stream's bytes equal msgpack-cxx's, and msgpack-cxx decodes them back.
TEST_P(StreamVersusMsgpack, StreamWritesWhatMsgpackPacksAndDecodes)
{
    std::vector<unsigned char> buffer(70000);
    for (const Field& f : fields()) {
        SCOPED_TRACE(
            f.text.empty() ? std::to_string(f.number) : "string of " + std::to_string(f.text.size()));
        ByteStream s(buffer.data(), static_cast<unsigned int>(buffer.size()));
        writeWithStream(s, f);
        ASSERT_FALSE(s.HasError());

        msgpack::sbuffer packed;
        Packer packer(packed);
        packSmallest(packer, f);
        ASSERT_EQ(toHex(buffer.data(), std::min<size_t>(s.BufLen(), 12)),
            toHex(
                reinterpret_cast<const unsigned char*>(packed.data()), std::min<size_t>(packed.size(), 12)));
        ASSERT_EQ(s.BufLen(), packed.size());
        ASSERT_EQ(0, std::memcmp(buffer.data(), packed.data(), packed.size()));

        size_t offset = 0;
        msgpack::object_handle h
            = msgpack::unpack(reinterpret_cast<const char*>(buffer.data()), s.BufLen(), offset);
        EXPECT_EQ(offset, s.BufLen());
        expectDecodesTo(h.get(), f);
    }
}

// One long body written by the stream, taken apart by msgpack-cxx value after value, and the
// same body packed by msgpack-cxx and read back by the stream.
TEST_P(StreamVersusMsgpack, WholeBodiesCrossOver)
{
    const std::vector<Field> all = fields();
    std::vector<unsigned char> buffer(4 << 20);
    ByteStream out(buffer.data(), static_cast<unsigned int>(buffer.size()));
    msgpack::sbuffer packed;
    Packer packer(packed);
    for (const Field& f : all) {
        writeWithStream(out, f);
        packSmallest(packer, f);
    }
    ASSERT_FALSE(out.HasError());

    size_t offset = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        msgpack::object_handle h
            = msgpack::unpack(reinterpret_cast<const char*>(buffer.data()), out.BufLen(), offset);
        expectDecodesTo(h.get(), all[i]);
    }
    EXPECT_EQ(offset, out.BufLen());

    ByteStream in(reinterpret_cast<unsigned char*>(packed.data()), static_cast<unsigned int>(packed.size()));
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        expectReadsBack(in, all[i]);
    }
    EXPECT_EQ(in.BufLen(), packed.size());
    EXPECT_FALSE(in.HasError());
}

INSTANTIATE_TEST_SUITE_P(Values, StreamVersusMsgpack, ::testing::Values("edge values", "random values"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        return std::string(info.param) == "edge values" ? std::string("Edge") : std::string("Random");
    });

// Wider forms than the smallest, as another packer may choose them: every reader takes the forms
// it accepts, whatever their width, and leaves alone those it does not.
TEST(StreamVersusMsgpackForms, ReadersTakeMsgpackFixedWidthForms)
{
    std::mt19937_64 rng(0x5eed0102);
    for (int round = 0; round < 2000; ++round) {
        SCOPED_TRACE(round);
        const uint64_t bits = rng();
        msgpack::sbuffer packed;
        Packer p(packed);
        p.pack_fix_uint8(static_cast<uint8_t>(bits));
        p.pack_fix_int8(static_cast<int8_t>(bits));
        p.pack_fix_uint16(static_cast<uint16_t>(bits));
        p.pack_fix_int16(static_cast<int16_t>(bits));
        p.pack_fix_uint32(static_cast<uint32_t>(bits));
        p.pack_fix_int32(static_cast<int32_t>(bits));
        p.pack_fix_uint64(bits);
        p.pack_fix_int64(static_cast<int64_t>(bits));
        // msgpack-cxx packs whole floating values as integers; a half or a quarter keeps the
        // 0xcb and 0xca forms.
        const double wide = static_cast<int32_t>(bits) + 0.5;
        const float narrow = static_cast<int16_t>(bits >> 16) + 0.25f;
        p.pack_double(wide);
        p.pack_float(narrow);
        p.pack_fix_uint8(static_cast<uint8_t>(bits >> 8));
        p.pack_fix_int8(static_cast<int8_t>(bits >> 8));
        p.pack_fix_uint64(bits >> (bits % 64));

        ByteStream in(
            reinterpret_cast<unsigned char*>(packed.data()), static_cast<unsigned int>(packed.size()));
        unsigned int u8 = 0, u16 = 0, u32 = 0;
        int i8 = 0, i16 = 0, i32 = 0;
        unsigned long long u64 = 0;
        long long i64 = 0;
        double d = 0, f = 0;
        unsigned char uc = 0;
        char c = 0;
        in >> u8 >> i8 >> u16 >> i16 >> u32 >> i32;
        EXPECT_EQ(u8, static_cast<uint8_t>(bits));
        EXPECT_EQ(i8, static_cast<int8_t>(bits));
        EXPECT_EQ(u16, static_cast<uint16_t>(bits));
        EXPECT_EQ(i16, static_cast<int16_t>(bits));
        EXPECT_EQ(u32, static_cast<uint32_t>(bits));
        EXPECT_EQ(i32, static_cast<int32_t>(bits));

        // A 64-bit form is not an int's: the int reader leaves it for the 64-bit one.
        const unsigned int before = in.BufLen();
        in >> i32;
        EXPECT_EQ(in.BufLen(), before);
        in >> u64 >> i64 >> d >> f >> uc >> c;
        EXPECT_EQ(u64, bits);
        EXPECT_EQ(i64, static_cast<int64_t>(bits));
        EXPECT_EQ(d, wide);
        EXPECT_EQ(f, narrow);
        EXPECT_EQ(uc, static_cast<uint8_t>(bits >> 8));
        EXPECT_EQ(static_cast<int8_t>(c), static_cast<int8_t>(bits >> 8));
        long long last = 0;
        in >> last;
        EXPECT_EQ(static_cast<unsigned long long>(last), bits >> (bits % 64));
        EXPECT_EQ(in.BufLen(), packed.size());
        EXPECT_FALSE(in.HasError());
    }
}

// msgpack-cxx's newer string and binary forms are not this protocol's: the string reader leaves
// them untouched, while its old raw forms of every length read back.
TEST(StreamVersusMsgpackForms, StringReaderTakesOldRawOnly)
{
    struct Case {
        const char* what;
        void (*pack)(Packer&, const std::string&);
        bool accepted;
    };
    const Case cases[] = {
        { "v4 raw",
            [](Packer& p, const std::string& s) {
                p.pack_v4raw(uint32_t(s.size()));
                p.pack_v4raw_body(s.data(), uint32_t(s.size()));
            },
            true },
        { "str",
            [](Packer& p, const std::string& s) {
                p.pack_str(uint32_t(s.size()));
                p.pack_str_body(s.data(), uint32_t(s.size()));
            },
            false },
        { "bin",
            [](Packer& p, const std::string& s) {
                p.pack_bin(uint32_t(s.size()));
                p.pack_bin_body(s.data(), uint32_t(s.size()));
            },
            false },
    };
    for (const Case& c : cases) {
        for (size_t n : { 40u, 200u, 255u }) { // where str 8 would be chosen
            SCOPED_TRACE(std::string(c.what) + " of " + std::to_string(n));
            const std::string value(n, 'k');
            msgpack::sbuffer packed;
            Packer p(packed);
            c.pack(p, value);
            ByteStream in(
                reinterpret_cast<unsigned char*>(packed.data()), static_cast<unsigned int>(packed.size()));
            std::string got = "before";
            in >> got;
            EXPECT_EQ(got, c.accepted ? value : "before");
            EXPECT_EQ(in.BufLen(), c.accepted ? packed.size() : 0u);
            EXPECT_FALSE(in.HasError());
        }
    }
}
