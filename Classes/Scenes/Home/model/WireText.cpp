/*
 * Moves text between the byte stream and fixed char fields.
 */
#include "Scenes/Home/model/WireText.h"

#include "base/HeaderFunctions.h"

#include <algorithm>
#include <cstring>

namespace lobbywire {

void readText(QSystem::Text::ByteStream& stream, char* field, size_t size)
{
    // Returns before reading, so the stream still stands in front of the string.
    if (!field || size == 0)
        return;
    std::string text;
    stream >> text;
    copyBounded(
        field, static_cast<int>(size), text.data(), static_cast<int>(std::min(text.size(), size - 1)));
}

std::string fieldText(const char* field, size_t size)
{
    // The search stops at size, so a field without a zero byte is not overrun.
    const void* end = std::memchr(field, 0, size);
    return std::string(field, end ? static_cast<const char*>(end) - field : size);
}

} // namespace lobbywire
