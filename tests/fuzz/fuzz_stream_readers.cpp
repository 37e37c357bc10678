// Fuzzes the byte stream's readers over arbitrary bytes: the first bytes pick the readers, the
// rest is the stream, in a block of its exact size so that any read past it is caught. Then the
// same bytes drive the writers into a small buffer, read back with the matching readers.
#include "Net/Net/ByteStream.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using QSystem::Text::ByteStream;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// One reader chosen by op.
void readOne(ByteStream& s, uint8_t op)
{
    switch (op % 10) {
    case 0: {
        bool v;
        s >> v;
        break;
    }
    case 1: {
        char v;
        s >> v;
        break;
    }
    case 2: {
        unsigned char v;
        s >> v;
        break;
    }
    case 3: {
        int v;
        s >> v;
        break;
    }
    case 4: {
        unsigned int v;
        s >> v;
        break;
    }
    case 5: {
        long v;
        s >> v;
        break;
    }
    case 6: {
        long long v;
        s >> v;
        break;
    }
    case 7: {
        unsigned long long v;
        s >> v;
        break;
    }
    case 8: {
        double v;
        s >> v;
        break;
    }
    default: {
        std::string v;
        s >> v;
        break;
    }
    }
}

void fuzzReaders(const uint8_t* data, size_t size)
{
    const size_t ops = size ? std::min<size_t>(data[0], size - 1) : 0;
    const uint8_t* script = data + 1;
    const size_t length = size > ops + 1 ? size - ops - 1 : 0;
    std::unique_ptr<unsigned char[]> block(new unsigned char[length ? length : 1]);
    if (length)
        std::memcpy(block.get(), data + ops + 1, length);

    ByteStream s(block.get(), static_cast<unsigned int>(length));
    for (size_t i = 0; i < ops; ++i) {
        const unsigned int before = s.BufLen();
        const bool hadError = s.HasError();
        readOne(s, script[i]);
        check(s.BufLen() <= length);
        check(s.BufLen() >= before);
        check(!hadError || s.HasError()); // the flag is never cleared
    }
    // Whatever is left, reading strings to the end must stop at the capacity.
    for (int i = 0; i < 64 && s.BufLen() < length; ++i) {
        std::string v;
        s >> v;
        check(s.BufLen() <= length);
    }
}

// Writers with values taken from the data, into a buffer that may be too small; what was
// written must read back exactly, and nothing beyond the position is touched.
void fuzzWriters(const uint8_t* data, size_t size)
{
    if (size < 2)
        return;
    const unsigned int capacity = data[0] % 64;
    unsigned char buffer[64 + 8];
    std::memset(buffer, 0xee, sizeof buffer);
    ByteStream out(buffer, capacity);

    struct Written {
        uint8_t kind;
        long long value;
        std::string text;
    };
    Written written[32];
    int count = 0;
    size_t at = 1;
    while (at + 9 <= size && count < 32) {
        const uint8_t kind = data[at] % 7;
        long long value;
        std::memcpy(&value, data + at + 1, 8);
        at += 9;
        const unsigned int before = out.BufLen();
        Written w { kind, value, {} };
        switch (kind) {
        case 0:
            out << (value & 1 ? true : false);
            w.value = value & 1;
            break;
        case 1:
            out << static_cast<char>(value);
            w.value = static_cast<unsigned char>(value);
            break;
        case 2:
            out << static_cast<unsigned char>(value);
            w.value = static_cast<unsigned char>(value);
            break;
        case 3:
            out << static_cast<int>(value);
            w.value = static_cast<int>(value);
            break;
        case 4:
            out << static_cast<unsigned int>(value);
            w.value = static_cast<unsigned int>(value);
            break;
        case 5:
            out << value;
            break;
        default:
            w.text.assign(reinterpret_cast<const char*>(data + at), std::min<size_t>(size - at, value & 63));
            at += w.text.size();
            out << w.text;
            break;
        }
        check(out.BufLen() <= capacity);
        if (out.BufLen() != before)
            written[count++] = w;
    }
    for (unsigned int i = out.BufLen(); i < sizeof buffer; ++i)
        check(buffer[i] == 0xee);

    ByteStream in(buffer, out.BufLen());
    for (int i = 0; i < count; ++i) {
        const Written& w = written[i];
        switch (w.kind) {
        case 0: {
            bool v = !w.value;
            in >> v;
            check(v == (w.value != 0));
            break;
        }
        case 1: {
            char v = 0;
            in >> v;
            check(static_cast<unsigned char>(v) == w.value);
            break;
        }
        case 2: {
            unsigned char v = 0;
            in >> v;
            check(v == w.value);
            break;
        }
        case 3: {
            int v = 0;
            in >> v;
            check(v == w.value);
            break;
        }
        case 4: {
            unsigned int v = 0;
            in >> v;
            check(v == w.value);
            break;
        }
        case 5: {
            long long v = 0;
            in >> v;
            check(v == w.value);
            break;
        }
        default: {
            std::string v;
            in >> v;
            check(v == w.text);
            break;
        }
        }
    }
    check(in.BufLen() == out.BufLen());
    check(!in.HasError());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaders(data, size);
    fuzzWriters(data, size);
    return 0;
}
