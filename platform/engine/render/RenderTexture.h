// An off-screen canvas of whole pixels with its own texture and a sprite that shows it.
// Between begin() and end(), visitNode() draws a node tree into it at once (the draws are
// also recorded). The canvas holds its rows bottom-up, as a GL framebuffer does: its
// sprite is flipped vertically to show it upright, and images and files made from it are
// turned upright.
#pragma once

#include "engine/render/RasterTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <functional>
#include <vector>

namespace engine {

class Image;
class Sprite;
class Texture2D;

class RenderTexture : public Node {
public:
    enum class Format { PNG, JPEG };

    // Sizes are truncated to whole pixels; null when either is below 1.
    static RenderTexture* create(int width, int height);
    ~RenderTexture() override;
    bool initWithWidthAndHeight(int width, int height);

    // Fills the canvas with the colour (components 0..1) and forgets what was drawn.
    void clear(float r, float g, float b, float a);
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws the node (with its own transform, as if it had no parent) into the canvas;
    // outside begin()/end() it logs and draws nothing.
    void visitNode(Node* node);
    void end();
    bool isDrawing() const { return m_drawing; }

    const std::vector<RenderCommand>& getDrawCommands() const { return m_canvas.getCommands(); }
    Texture2D* getTexture() const { return m_texture; }
    // Shows the texture, flipped vertically as GL canvases are.
    Sprite* getSprite() const { return m_sprite; }
    // A copy of the pixels, upright (the caller releases it).
    Image* newImage() const;

    // Writes the canvas below the writable folder (PNG keeps the alpha when asked; JPEG never
    // has any). The callback runs on the main thread at the next frame, with the full path.
    using SaveCallback = std::function<void(RenderTexture*, const std::string& path)>;
    bool saveToFile(
        const std::string& fileName, Format format, bool isRGBA = true, SaveCallback callback = nullptr);
    bool saveToFile(const std::string& fileName, bool isRGBA = true, SaveCallback callback = nullptr);

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    RenderTexture() = default;

private:
    int m_width = 0;
    int m_height = 0;
    Texture2D* m_texture = nullptr;
    Sprite* m_sprite = nullptr;
    Renderer m_canvas;
    RasterTarget m_target;
    bool m_drawing = false;
};

} // namespace engine
