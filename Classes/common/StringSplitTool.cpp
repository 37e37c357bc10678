/*
 * Cuts text at a separator and groups the digits of amounts, each call working on its own copies.
 */
#include "common/StringSplitTool.h"

std::vector<std::string> StringSplitTool::split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    // find() would match an empty separator without advancing, and the loop would never end.
    if (separator.empty())
        return { text };
    size_t position = 0;
    for (size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, position)) {
        pieces.push_back(text.substr(position, found - position));
        position = found + separator.size();
    }
    pieces.push_back(text.substr(position));
    return pieces;
}

std::string StringSplitTool::chipFormatNum(long long amount)
{
    // Commas go in from the right, so positions still to come don't shift: 1234567 has 7
    // characters and gets them at 4, then 1.
    std::string text = std::to_string(amount);
    // Grouping counts the characters of the text, the minus sign too.
    for (int i = static_cast<int>(text.size()) - 3; i > 0; i -= 3)
        text.insert(static_cast<size_t>(i), ",");
    return text;
}
