// The club pages' plain rules, kept apart from the widgets so that each is checked on its
// own: the time a club level has left, the width cut of a club name, the id a search text
// begins with, the place of a city in the city grid, and the picture id of an upload answer.
// The clock is the system's unless a test sets its own.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
struct Vec2;
}

namespace clubrules {

// Seconds since 1970, from the clock set for tests or else the system's.
long long now();
void setClock(std::function<long long()> clock);

// Whole hours from now to the expiry, truncated toward zero, 0 once it has passed.
long long hoursLeft(long long expiry, long long nowSeconds);

// A club name holds at most 20 width units: a character of two, three or four UTF-8 bytes
// counts 2, any other byte 1. The name is cut before the character that would pass the
// limit, so no character is split.
constexpr int kNameWidth = 20;
std::string cutName(const std::string& name, int maxWidth = kNameWidth);

// What "%u" reads at the start of a search text as scanf reads it: leading white space, an
// optional sign, then decimal digits up to the first other character, converted as the C
// library converts them (a minus sign wraps the value, "-1" reads as 4294967295; the value
// is cut to 32 bits). Nothing when no digit follows.
std::optional<unsigned int> searchId(const std::string& text);

// The city grid: three cities a row, 90 high, above a margin of 40; never lower than the
// view.
constexpr int kCitiesPerRow = 3;
float gridHeight(size_t cities, float viewHeight);
engine::Vec2 cityPlace(size_t index, float gridHeight);

// The picture id of an upload answer's "imgId": a plain decimal number of one to nineteen
// digits that fits 64 bits and is not 0; anything else is no id, so that a file is never
// named after text from the server.
std::optional<long long> pictureId(const std::string& text);

// Whole minutes from a time to now, the time taken as its low 32 bits (seconds), truncated
// toward zero.
long long minutesSince(long long time, long long nowSeconds);
// A club match's length text: hours left of the length, then the length in hours,
// "%.1fH/%dH" from an hour up, "%.1fH/%.1fH" below; hours left go negative past the end.
// A match not started (start 0) has all of its length left.
std::string matchLengthText(int lengthMinutes, long long startTime, long long nowSeconds);

} // namespace clubrules
