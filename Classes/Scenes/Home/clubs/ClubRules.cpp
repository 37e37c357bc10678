/*
 * Holds the clock and the plain calculations behind the club pages: times, name width, number
 * parsing and grid places. Functions that need the present moment take it as an argument, so only
 * now() and setClock() touch the shared clock. gridHeight and cityPlace work as a pair: rows are
 * placed downward from the height passed in.
 */
#include "Scenes/Home/clubs/ClubRules.h"

#include "base/PageKit.h"
#include "base/StringFormat.h"

#include "engine/math/Vec2.h"

#include <cctype>
#include <climits>
#include <ctime>

namespace clubrules {

namespace {

pagekit::Clock pageClock;

// The width of the character whose lead byte this is, and its length in bytes.
void measure(unsigned char lead, int& width, size_t& bytes)
{
    // A stray continuation byte matches none of these tests and counts as one byte, so a scan
    // moves on whatever the text holds.
    if ((lead & 0xf8) == 0xf0)
        bytes = 4;
    else if ((lead & 0xf0) == 0xe0)
        bytes = 3;
    else if ((lead & 0xe0) == 0xc0)
        bytes = 2;
    else
        bytes = 1;
    width = bytes == 1 ? 1 : 2;
}

constexpr float kRowHeight = 90;
constexpr float kMargin = 40;
constexpr float kFirstColumnX = 100;
constexpr float kColumnStep = 260;
constexpr float kFirstRowDrop = 85;

} // namespace

long long now()
{
    return pageClock.now();
}

void setClock(std::function<long long()> clock)
{
    pageClock.set(std::move(clock));
}

long long hoursLeft(long long expiry, long long nowSeconds)
{
    long long left = 0;
    // The subtraction can overflow when the two times have opposite signs; the result is then the
    // largest hour count or 0, depending on which is later. Normally 7199 seconds left give 1.
    if (__builtin_sub_overflow(expiry, nowSeconds, &left))
        return expiry > nowSeconds ? LLONG_MAX / 3600 : 0;
    return left > 0 ? left / 3600 : 0;
}

std::string cutName(const std::string& name, int maxWidth)
{
    int width = 0;
    size_t at = 0;
    while (at < name.size()) {
        int charWidth = 1;
        size_t bytes = 1;
        measure(static_cast<unsigned char>(name[at]), charWidth, bytes);
        // With 19 of 20 units used, a two-unit character would make 21 and is dropped with all
        // that follows; a one-unit character still fits.
        if (width + charWidth > maxWidth)
            return name.substr(0, at);
        width += charWidth;
        at += bytes;
    }
    return name;
}

std::optional<unsigned int> searchId(const std::string& text)
{
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
        return std::nullopt;
    // As the C library's unsigned conversion: 64-bit arithmetic, the largest value on
    // overflow, a minus sign negating, and the result cut to the 32 bits of an unsigned int.
    unsigned long long value = 0;
    bool overflow = false;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        const auto digit = static_cast<unsigned long long>(text[at] - '0');
        if (overflow || __builtin_mul_overflow(value, 10ULL, &value)
            || __builtin_add_overflow(value, digit, &value))
            overflow = true;
    }
    // Overflow is tested before the sign, so a too long negative number also ends as the largest
    // value, not as its negation.
    if (overflow)
        value = ULLONG_MAX;
    else if (negative)
        value = 0ULL - value;
    return static_cast<unsigned int>(value);
}

float gridHeight(size_t cities, float viewHeight)
{
    // Rounds up without a partial row being lost: 7 cities give (7 - 1) / 3 + 1 = 3 rows, so a
    // height of 310. The zero case is separate because 0 - 1 would wrap in size_t.
    const size_t rows = cities == 0 ? 0 : (cities - 1) / kCitiesPerRow + 1;
    const float height = kMargin + kRowHeight * static_cast<float>(rows);
    return viewHeight > height ? viewHeight : height;
}

engine::Vec2 cityPlace(size_t index, float height)
{
    const auto row = static_cast<float>(index / kCitiesPerRow);
    const auto column = static_cast<float>(index % kCitiesPerRow);
    // Index 4 is row 1, column 1: x is 360 and, for a height of 975, y is 800.
    return { kFirstColumnX + kColumnStep * column, height - kFirstRowDrop - kRowHeight * row };
}

std::optional<long long> pictureId(const std::string& text)
{
    // Nineteen digits can still exceed a signed 64-bit value, so the overflow checks below remain
    // necessary. Leading zeros pass: "007" gives 7.
    if (text.empty() || text.size() > 19)
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        if (__builtin_mul_overflow(value, 10LL, &value) || __builtin_add_overflow(value, c - '0', &value))
            return std::nullopt;
    }
    if (value == 0)
        return std::nullopt;
    return value;
}

long long minutesSince(long long time, long long nowSeconds)
{
    const auto seconds = static_cast<long long>(static_cast<unsigned int>(time));
    return (nowSeconds - seconds) / 60;
}

std::string matchLengthText(int lengthMinutes, long long startTime, long long nowSeconds)
{
    const float elapsed = startTime != 0 ? static_cast<float>(minutesSince(startTime, nowSeconds)) : 0.f;
    const auto length = static_cast<float>(lengthMinutes);
    const float hoursLeft = (length - elapsed) / 60;
    // 120 minutes with 30 elapsed read "1.5H/2H"; an unstarted match of 30 minutes reads
    // "0.5H/0.5H".
    if (length / 60 >= 1)
        return fmtstr("%.1fH/%dH", hoursLeft, lengthMinutes / 60);
    return fmtstr("%.1fH/%.1fH", hoursLeft, length / 60);
}

} // namespace clubrules
