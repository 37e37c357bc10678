// UTF-8 counting and the characters each keyboard mode can type, shared by the text
// input widgets.
#pragma once

#include <string>
#include <vector>

namespace engine::ui::textrules {

// Whole UTF-8 characters (a lead byte and its continuation bytes), in order.
std::vector<std::string> splitCharacters(const std::string& text);
size_t countCharacters(const std::string& text);
// The text without its last character.
std::string dropLastCharacter(const std::string& text);
// One mask character per character of the text.
std::string masked(const std::string& text, const std::string& mask);

} // namespace engine::ui::textrules
