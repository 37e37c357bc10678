// Matches a text against a shape in which '#' stands for one digit, '%' for a run of
// one or more digits and '@' for one letter; every other character stands for itself.
// (std::regex trips GCC's uninitialised-value warning under the sanitizers.)
#pragma once

#include <cctype>
#include <string>

inline bool matchesShape(const std::string& text, const std::string& shape, size_t i = 0, size_t j = 0)
{
    if (j == shape.size())
        return i == text.size();
    const char c = shape[j];
    if (c == '%') {
        for (size_t k = i; k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); ++k) {
            if (matchesShape(text, shape, k + 1, j + 1))
                return true;
        }
        return false;
    }
    if (i == text.size())
        return false;
    const unsigned char t = static_cast<unsigned char>(text[i]);
    bool same = c == '#' ? std::isdigit(t) != 0 : c == '@' ? std::isalpha(t) != 0 : text[i] == c;
    return same && matchesShape(text, shape, i + 1, j + 1);
}
