// The renderer: visit() walks the tree and each drawing node records one command (what it
// draws, where, how). Tests read the commands back. When a raster target is attached,
// render() draws the commands recorded since the last render() into its pixels, as the
// phone's GPU would: global z order (stable, so equal z keeps the walk's order), blend
// factors, stencil clipping, nine slices, glyphs and the CPU shader programs.
// Nodes that draw nothing record nothing.
#pragma once

#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class BandPool;
class GLProgramState;
class Node;
class Texture2D;
struct RasterTarget;

// Blend factors are the GL constants the application passes.
struct BlendFunc {
    uint32_t src = 1; // GL_ONE
    uint32_t dst = 771; // GL_ONE_MINUS_SRC_ALPHA
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    static const BlendFunc DISABLE; // ONE, ZERO
    static const BlendFunc ALPHA_PREMULTIPLIED; // ONE, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ALPHA_NON_PREMULTIPLIED; // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ADDITIVE; // SRC_ALPHA, ONE
};

namespace gl {
constexpr uint32_t ZERO = 0;
constexpr uint32_t ONE = 1;
constexpr uint32_t SRC_COLOR = 0x0300;
constexpr uint32_t ONE_MINUS_SRC_COLOR = 0x0301;
constexpr uint32_t SRC_ALPHA = 0x0302; // 770
constexpr uint32_t ONE_MINUS_SRC_ALPHA = 0x0303; // 771
constexpr uint32_t DST_ALPHA = 0x0304; // 772
constexpr uint32_t ONE_MINUS_DST_ALPHA = 0x0305;
constexpr uint32_t DST_COLOR = 0x0306;
constexpr uint32_t ONE_MINUS_DST_COLOR = 0x0307;
} // namespace gl

struct RenderCommand {
    std::string kind; // "sprite", "scale9", "label", "color", "draw", "particles", "custom", ...
    const Node* node = nullptr; // NOTE: not retained; valid only while the tree is alive
    std::string what; // picture key or text
    AffineTransform transform; // node to target
    Rect rect; // the drawn rectangle in the node's own space
    Color4B color; // displayed colour and opacity
    BlendFunc blend;
    float globalZOrder = 0;

    // What the raster needs beyond the record (pointers not retained, like node).
    Texture2D* texture = nullptr;
    Rect textureRect; // in texture pixels, rows from the top
    bool textureRotated = false;
    bool flippedX = false;
    bool flippedY = false;
    const GLProgramState* program = nullptr;
    // Clipping ("clip-begin" / "clip-rect-begin"): inverted stencil, alpha threshold.
    bool inverted = false;
    float alphaThreshold = 1;
    // "stencil": the kind the stencil node recorded (what shape it writes).
    std::string baseKind;
    // "custom": run when the command is rendered, in its place in the order.
    std::function<void()> callback;
};

class Renderer {
public:
    void addCommand(const RenderCommand& command) { m_commands.push_back(command); }
    void addCommand(RenderCommand&& command) { m_commands.push_back(std::move(command)); }
    const std::vector<RenderCommand>& getCommands() const { return m_commands; }
    void clear()
    {
        m_commands.clear();
        m_rendered = 0;
    }
    // Counts frames drawn into this renderer (the director clears it per frame).
    void beginFrame()
    {
        clear();
        ++m_frames;
    }
    uint64_t getFrameCount() const { return m_frames; }

    // A clipping rectangle in the node's space for containers that clip their children
    // (layouts): every command recorded up to the matching pop draws only inside it.
    void pushClipRect(const Node* node, const AffineTransform& transform, const Rect& rect);
    void popClipRect(const Node* node);

    // Where render() draws; null (the default) keeps the renderer a recorder only.
    void setTarget(RasterTarget* target) { m_target = target; }
    RasterTarget* getTarget() const { return m_target; }
    // Draws what was recorded since the last render() into the target, at once.
    void render();
    // A big target is drawn in this many bands at most, on threads that live with the
    // renderer (1: all on the calling thread). The default is the machine's cores, up to 4.
    void setMaxBands(int bands);

private:
    std::vector<RenderCommand> m_commands;
    size_t m_rendered = 0;
    uint64_t m_frames = 0;
    RasterTarget* m_target = nullptr;
    int m_maxBands = defaultBands();
    std::shared_ptr<BandPool> m_bands; // made at the first big target

    static int defaultBands();
};

} // namespace engine
