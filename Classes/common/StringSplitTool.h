// Cutting a text at a separator (chat messages and match notices carry comma-separated
// fields) and chip amounts with thousands separators. No state; any thread.
#pragma once

#include <string>
#include <vector>

class StringSplitTool {
public:
    StringSplitTool() = delete;

    // Every piece, empty ones included: "a,,b" gives a, "" and b; "" gives one "".
    // An empty separator gives the whole text as the one piece.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    // "1234567" as "1,234,567". 64 bits wide, so that a sum of 32-bit amounts is written whole.
    static std::string chipFormatNum(long long amount);
};
