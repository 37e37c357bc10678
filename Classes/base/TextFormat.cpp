/*
 * Walks a format text, copies its literal stretches and checks each conversion against the
 * argument it would consume. parseConversion reads the conversion into a Conversion, fits compares
 * that with the TextArg, and append rebuilds a spec from the parsed fields, so the given text
 * itself is not used as a printf format. tryFormat succeeds only when each conversion is accepted
 * and the arguments are used up exactly. On a refusal formatTextV returns the format as written
 * and logs it.
 */
#include "base/TextFormat.h"

#include "base/Log.h"

#include <cstdio>
#include <set>

namespace {

// Refused texts already logged; bounded, so a stream of bad texts cannot grow it.
constexpr size_t kMaxRememberedRefusals = 64;

// The kind of value a conversion letter calls for. INTEGER takes signed and unsigned arguments
// alike.
enum class Want { INTEGER, FLOATING, TEXT };

// One conversion as written in the text, without its leading '%'.
struct Conversion {
    std::string flags;
    int width = -1;
    // -1 means not written, which must stay distinct from 0: "%f" prints six decimals, "%.0f"
    // none. A bare "." reads as 0, as in C.
    int precision = -1;
    bool longDouble = false;
    char letter = 0;
    Want want = Want::INTEGER;
};

bool isFlag(char c)
{
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads digits at pos into value; false when they exceed the field limit.
bool readNumber(std::string_view text, size_t& pos, int& value)
{
    value = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        // Tested after each digit, so a long run of digits is refused at the first excess instead
        // of growing value further.
        if (value > textformat::kMaxFieldWidth)
            return false;
        ++pos;
    }
    return true;
}

// Parses the conversion after the '%' at pos; pos then stands after its letter.
bool parseConversion(std::string_view text, size_t& pos, Conversion& conversion)
{
    // '0' is taken as a flag, so "%05d" gives the flags "0" and a width of 5.
    while (pos < text.size() && isFlag(text[pos]))
        conversion.flags += text[pos++];
    if (pos < text.size() && isDigit(text[pos])) {
        if (!readNumber(text, pos, conversion.width))
            return false;
        if (pos < text.size() && text[pos] == '$')
            return false; // positional arguments
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        if (!readNumber(text, pos, conversion.precision))
            return false;
    }
    // Integer length modifiers only say how wide the caller's value is; the value itself
    // knows that here, so they are read and dropped.
    bool integerLength = false;
    while (pos < text.size() && std::string_view("hljzt").find(text[pos]) != std::string_view::npos) {
        integerLength = true;
        ++pos;
    }
    if (!integerLength && pos < text.size() && text[pos] == 'L') {
        conversion.longDouble = true;
        ++pos;
    }
    if (pos >= text.size())
        return false;
    // A '*' for width or precision arrives here as the letter and is refused below, so no argument
    // is ever taken as a width.
    conversion.letter = text[pos++];
    // C leaves '#' undefined on these; a downloaded text gets no undefined behaviour.
    const bool alternate = conversion.flags.find('#') != std::string::npos;
    if (alternate && std::string_view("diucs").find(conversion.letter) != std::string_view::npos)
        return false;
    switch (conversion.letter) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'o':
    case 'c':
        conversion.want = Want::INTEGER;
        return !conversion.longDouble;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        conversion.want = Want::FLOATING;
        // This refuses "%lf" too, which C's printf treats as "%f".
        return !integerLength;
    case 's':
        conversion.want = Want::TEXT;
        return !integerLength && !conversion.longDouble;
    default:
        return false; // %n, %p, %a and anything unknown
    }
}

bool fits(const Conversion& conversion, const TextArg& arg)
{
    switch (conversion.want) {
    case Want::INTEGER:
        return arg.kind() == TextArg::Kind::SIGNED || arg.kind() == TextArg::Kind::UNSIGNED;
    case Want::FLOATING:
        return arg.kind() == TextArg::Kind::FLOATING;
    case Want::TEXT:
        return arg.kind() == TextArg::Kind::TEXT;
    }
    return false;
}

// printf sees only a spec this file wrote, with the one value of the matching C type.
void append(std::string& out, const Conversion& conversion, const TextArg& arg)
{
    std::string spec = "%" + conversion.flags;
    if (conversion.width >= 0)
        spec += std::to_string(conversion.width);
    if (conversion.precision >= 0)
        spec += "." + std::to_string(conversion.precision);
    const bool isSignedLetter = conversion.letter == 'd' || conversion.letter == 'i';
    // The value is passed as a long long or its unsigned twin, so the spec must say so: "%5d"
    // becomes "%5lld". For 'c' printf expects an int, hence no modifier.
    if (conversion.want == Want::INTEGER && conversion.letter != 'c')
        spec += "ll";
    spec += conversion.letter;

    auto print = [&](auto value) {
        const int length = std::snprintf(nullptr, 0, spec.c_str(), value);
        // Covers a failed call and an empty result, such as "%.0d" with 0; neither adds anything.
        if (length <= 0)
            return;
        const size_t start = out.size();
        // snprintf also writes a terminating zero, so out grows by one byte more than the text and
        // is trimmed afterwards: a length of 3 adds 4 bytes, then drops 1.
        out.resize(start + static_cast<size_t>(length) + 1);
        std::snprintf(&out[start], static_cast<size_t>(length) + 1, spec.c_str(), value);
        out.resize(start + static_cast<size_t>(length));
    };
    switch (conversion.want) {
    case Want::INTEGER:
        // Only the low byte is printed: 321 comes out as 65, 'A'.
        if (conversion.letter == 'c')
            print(static_cast<int>(static_cast<unsigned char>(arg.asUnsigned())));
        else if (isSignedLetter)
            print(arg.kind() == TextArg::Kind::SIGNED ? arg.asSigned()
                                                      : static_cast<long long>(arg.asUnsigned()));
        else
            print(arg.asUnsigned());
        return;
    case Want::FLOATING:
        print(arg.asFloating());
        return;
    case Want::TEXT: {
        // The width and precision of a text count bytes, as printf's do.
        std::string_view text = arg.asText();
        if (conversion.precision >= 0 && text.size() > static_cast<size_t>(conversion.precision))
            text = text.substr(0, static_cast<size_t>(conversion.precision));
        const size_t width = conversion.width > 0 ? static_cast<size_t>(conversion.width) : 0;
        // For "%-6.3s" and "quartz" the text is cut to "qua" and pad is 3, appended after it
        // because of the '-'.
        const size_t pad = width > text.size() ? width - text.size() : 0;
        const bool left = conversion.flags.find('-') != std::string::npos;
        if (!left)
            out.append(pad, ' ');
        out.append(text);
        if (left)
            out.append(pad, ' ');
        return;
    }
    }
}

} // namespace

// A signed value is cut to the width it was passed with, so a 4-byte -1 gives 4294967295 rather
// than the 64-bit maximum.
unsigned long long TextArg::asUnsigned() const
{
    if (m_kind == Kind::UNSIGNED)
        return m_unsigned;
    auto wrapped = static_cast<unsigned long long>(m_signed);
    // The full width skips the mask, since shifting a 64-bit value by 64 is undefined.
    if (m_bytes < sizeof(unsigned long long))
        wrapped &= (1ULL << (m_bytes * 8)) - 1;
    return wrapped;
}

namespace textformat {

bool tryFormat(std::string_view format, const TextArg* args, size_t count, std::string& out)
{
    out.clear();
    size_t used = 0;
    size_t pos = 0;
    while (pos < format.size()) {
        const size_t percent = format.find('%', pos);
        if (percent == std::string_view::npos) {
            out.append(format.substr(pos));
            break;
        }
        out.append(format.substr(pos, percent - pos));
        pos = percent + 1;
        if (pos < format.size() && format[pos] == '%') {
            out += '%';
            ++pos;
            continue;
        }
        Conversion conversion;
        // used is compared with count before args[used] is read. A '%' that ends the text fails in
        // parseConversion.
        if (!parseConversion(format, pos, conversion) || used >= count || !fits(conversion, args[used])) {
            out.clear();
            return false;
        }
        append(out, conversion, args[used++]);
    }
    // Left-over values are refused as well, where printf would ignore them: "%d" with two values
    // fails.
    if (used != count) {
        out.clear();
        return false;
    }
    return true;
}

std::string formatTextV(std::string_view format, const TextArg* args, size_t count)
{
    std::string out;
    if (tryFormat(format, args, count, out))
        return out;
    static std::set<std::string, std::less<>> logged;
    // Each refused text is logged once, and after 64 different ones new refusals go unlogged. The
    // set has no lock and writeLog belongs to the main thread, so formatting that may be refused
    // does too.
    if (logged.size() < kMaxRememberedRefusals && logged.find(format) == logged.end()) {
        logged.emplace(format);
        // The format is passed as data with an explicit length, because a string_view need not end
        // in a zero.
        writeLog("text format \"%.*s\" does not fit its %zu value(s): shown as written",
            static_cast<int>(format.size()), format.data(), count);
    }
    return std::string(format);
}

} // namespace textformat
