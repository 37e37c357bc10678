/*
 * Reads the leading decimal number of a narrow or wide text as a long, then clamps that into int
 * range.
 */
#include "base/NumberText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cwchar>

namespace {

int heldToInt(long value)
{
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

} // namespace

int leadingInt(const char* text)
{
    return heldToInt(std::strtol(text, nullptr, 10));
}

int leadingInt(const wchar_t* text)
{
    return heldToInt(std::wcstol(text, nullptr, 10));
}
