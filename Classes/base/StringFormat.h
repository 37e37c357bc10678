// printf-style formatting into a ring of 30 strings, and replace-all.
// NOTE: a result is overwritten by the 31st later call; copy it to keep it longer.
// Main thread only: the formatting buffer and the ring have no lock.
#pragma once

#include <cstdarg>
#include <string>
#include <type_traits>

const std::string& fmtstrV(const char* format, va_list args);
const std::string& _fmtstr_base(const char* format, ...);

// Arguments pass through unchanged, except that a std::string hands over its
// characters and an enumeration its integer value, so that both are safe to pass
// through a C variadic call.
template <typename T>
inline auto format_str_param(const T& value) -> std::enable_if_t<!std::is_enum_v<T>, const T&>
{
    return value;
}

template <typename T>
inline auto format_str_param(const T& value) -> std::enable_if_t<std::is_enum_v<T>, std::underlying_type_t<T>>
{
    return static_cast<std::underlying_type_t<T>>(value);
}

inline const char* format_str_param(const std::string& value)
{
    return value.c_str();
}

template <typename... Args> inline const std::string& fmtstr(const char* format, const Args&... args)
{
    return _fmtstr_base(format, format_str_param(args)...);
}

// Replaces every occurrence of from at or after start by to; the replacement text
// is not searched again. Returns the number of replacements (0 for an empty from).
int replaceString(std::string& text, const std::string& from, const std::string& to, int start);
