// The headless renderer: visit() walks the tree and each drawing node records one command
// (what it draws, where, how). Nothing is rasterised yet; tests and the render texture read
// the commands back. Nodes that draw nothing record nothing.
#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Node;

// Blend factors are the GL constants the application passes.
struct BlendFunc {
    uint32_t src = 1;    // GL_ONE
    uint32_t dst = 771;  // GL_ONE_MINUS_SRC_ALPHA
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    static const BlendFunc DISABLE;            // ONE, ZERO
    static const BlendFunc ALPHA_PREMULTIPLIED; // ONE, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ALPHA_NON_PREMULTIPLIED; // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ADDITIVE;           // SRC_ALPHA, ONE
};

namespace gl {
constexpr uint32_t ZERO = 0;
constexpr uint32_t ONE = 1;
constexpr uint32_t SRC_COLOR = 0x0300;
constexpr uint32_t ONE_MINUS_SRC_COLOR = 0x0301;
constexpr uint32_t SRC_ALPHA = 0x0302;           // 770
constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303; // 771
constexpr uint32_t DST_ALPHA = 0x0304;           // 772
constexpr uint32_t ONE_MINUS_DST_ALPHA = 0x0305;
constexpr uint32_t DST_COLOR = 0x0306;
constexpr uint32_t ONE_MINUS_DST_COLOR = 0x0307;
} // namespace gl

struct RenderCommand {
    std::string kind;        // "sprite", "label", "color", "draw", "particles", ...
    const Node* node = nullptr; // NOTE: not retained; valid only while the tree is alive
    std::string what;        // picture key or text
    AffineTransform transform; // node to target
    Rect rect;               // the drawn rectangle in the node's own space
    Color4B color;           // displayed colour and opacity
    BlendFunc blend;
    float globalZOrder = 0;
};

class Renderer {
public:
    void addCommand(const RenderCommand& command) { m_commands.push_back(command); }
    const std::vector<RenderCommand>& getCommands() const { return m_commands; }
    void clear() { m_commands.clear(); }
    // Counts frames drawn into this renderer (the director clears it per frame).
    void beginFrame() { m_commands.clear(); ++m_frames; }
    uint64_t getFrameCount() const { return m_frames; }

private:
    std::vector<RenderCommand> m_commands;
    uint64_t m_frames = 0;
};

} // namespace engine
