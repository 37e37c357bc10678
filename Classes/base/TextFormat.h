// The checked formatter for texts that are formats but come from downloaded configuration
// (the text table: "GAME_BRING_TOTAL_FORMAT", "PLAYER_WAIT_BRING", ...). The text's
// conversions must match the call's values one to one, in order and in kind; otherwise the
// text is shown as written and logged once, so a "%s" or "%n" in a download never reaches
// printf.
//
//   label->setString(formatText(texts->getTextByID("PLAYER_WAIT_BRING"), name, seconds));
//
// Accepted: %d %i %u %x %X %o %c for integers (any length modifier: hh h l ll j z t),
// %f %F %e %E %g %G for floating values (L too), %s for texts, flags "-+ #0", a width and a
// precision written as digits (at most kMaxFieldWidth), and %%. Refused: %n, %p, %a, "*"
// widths, positional "%1$d", a lone "%", '#' on d i u c s and any other letter.
// Main thread (the refusal's log line).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// One value for formatText; made implicitly from integers, enumerations, floating values and
// texts. NOTE: a text is viewed, not copied: build the arguments in the call itself.
class TextArg {
public:
    enum class Kind { SIGNED, UNSIGNED, FLOATING, TEXT };

    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    TextArg(T value)
        : m_kind(std::is_signed_v<T> ? Kind::SIGNED : Kind::UNSIGNED)
        , m_bytes(sizeof(T))
    {
        if constexpr (std::is_signed_v<T>)
            m_signed = value;
        else
            m_unsigned = value;
    }
    template <typename T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    TextArg(T value)
        : TextArg(static_cast<std::underlying_type_t<T>>(value))
    {
    }
    TextArg(double value)
        : m_kind(Kind::FLOATING)
        , m_floating(value)
    {
    }
    TextArg(const char* text)
        : m_kind(Kind::TEXT)
        , m_text(text ? text : "")
    {
    }
    TextArg(const std::string& text)
        : m_kind(Kind::TEXT)
        , m_text(text)
    {
    }
    TextArg(std::string_view text)
        : m_kind(Kind::TEXT)
        , m_text(text)
    {
    }

    Kind kind() const { return m_kind; }
    long long asSigned() const { return m_signed; }
    // An unsigned conversion of a negative value wraps at the value's own width, as printf would.
    unsigned long long asUnsigned() const;
    double asFloating() const { return m_floating; }
    std::string_view asText() const { return m_text; }

private:
    Kind m_kind;
    size_t m_bytes = 0;
    long long m_signed = 0;
    unsigned long long m_unsigned = 0;
    double m_floating = 0;
    std::string_view m_text;
};

namespace textformat {

// Widths and precisions above this are refused: a downloaded "%999999999d" is not a request
// for a gigabyte of spaces.
constexpr int kMaxFieldWidth = 512;

// True with the formatted text in out when the format fits the values; false (out empty)
// otherwise. formatTextV adds the fallback to the raw text and the log line.
bool tryFormat(std::string_view format, const TextArg* args, size_t count, std::string& out);

std::string formatTextV(std::string_view format, const TextArg* args, size_t count);

} // namespace textformat

template <typename... Args> std::string formatText(std::string_view format, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return textformat::formatTextV(format, nullptr, 0);
    } else {
        const TextArg values[] = { TextArg(args)... };
        return textformat::formatTextV(format, values, sizeof...(Args));
    }
}
