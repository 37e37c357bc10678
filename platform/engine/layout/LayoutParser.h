// Reads the layout format (JSON, parsed iteratively so that deep nesting cannot exhaust
// the stack). platform/engine/README.md (layout section) describes the format. Every
// fault is named with where it is: "root > Layout \"BACKGROUND\" > children[2]: ...".
#pragma once

#include <cstddef>
#include <string>

namespace engine {

struct LayoutData;

class LayoutParser {
public:
    static constexpr size_t kMaxFileBytes = 8u << 20;
    static constexpr int kMaxNodeDepth = 64; // levels of children below the root
    static constexpr int kMaxValueDepth = 8; // nesting inside one property value
    static constexpr size_t kMaxNodes = 20000;
    static constexpr int kMaxFrame = 60 * 60 * 10; // ten minutes of frames

    // False, with the reason in error, when the text is not a whole, valid layout.
    static bool parse(const std::string& text, LayoutData* out, std::string* error);
};

} // namespace engine
