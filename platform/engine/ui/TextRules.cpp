// UTF-8 helpers of the text input widgets.
#include "engine/ui/TextRules.h"

namespace engine::ui::textrules {

std::vector<std::string> splitCharacters(const std::string& text)
{
    std::vector<std::string> characters;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80 || characters.empty())
            characters.emplace_back();
        characters.back().push_back(static_cast<char>(c));
    }
    return characters;
}

size_t countCharacters(const std::string& text)
{
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string dropLastCharacter(const std::string& text)
{
    size_t end = text.size();
    while (end > 0) {
        --end;
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80)
            break;
    }
    return text.substr(0, end);
}

std::string masked(const std::string& text, const std::string& mask)
{
    std::string out;
    for (size_t i = countCharacters(text); i > 0; --i)
        out += mask;
    return out;
}

} // namespace engine::ui::textrules
