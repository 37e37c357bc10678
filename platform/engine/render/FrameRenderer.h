// The window's frame: the renderer that draws the running scene into the RGBA frame of the
// window's pixel size every frame (the GL view's frame size; the design area maps onto it
// by the view's scale, so 720 × 1280 with exact fit fills a 360 × 640 window). A host
// installs it as the director's scene drawer and shows getPixels() after each frame.
//
// One frame: clear to the clear colour (opaque black), visit the scene, render, then the
// custom event "director_after_draw" (listeners may add commands and render() at once:
// they draw onto the frame just drawn), then the screen captures asked for.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/RasterTarget.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Image;
class Scene;

class FrameRenderer {
public:
    static constexpr const char* EVENT_AFTER_DRAW = "director_after_draw";

    static FrameRenderer* getInstance();

    // Becomes (stops being) the director's scene drawer.
    void install();
    void uninstall();
    bool isInstalled() const { return m_installed; }

    // One frame of the scene (what the installed drawer runs).
    void drawFrame(Scene& scene);
    Renderer* getRenderer() { return &m_renderer; }

    void setClearColor(const Color4B& color) { m_clearColor = color; }
    int getWidth() const { return m_target.width; }
    int getHeight() const { return m_target.height; }
    // The last frame, RGBA8, rows from the top; null before the first frame.
    const uint8_t* getPixels() const { return m_target.empty() ? nullptr : m_target.pixels; }
    uint64_t getFramesDrawn() const { return m_framesDrawn; }
    // GL read-back: the w × h pixels whose bottom-left is (x, y) counted from the frame's
    // bottom-left, rows bottom-up, RGBA8 packed. False when the rectangle leaves the frame.
    bool readPixels(int x, int y, int w, int h, uint8_t* out) const;
    // The last frame as an image (the caller releases it); null before the first frame.
    Image* newImage() const;

    // After the next frame is drawn, writes it as PNG (JPEG for ".jpg"/".jpeg") to the file
    // (relative: below the writable folder); the callback then runs on the main thread at
    // the following frame with success and the full path.
    using CaptureCallback = std::function<void(bool succeeded, const std::string& path)>;
    void captureScreen(CaptureCallback callback, const std::string& fileName);

    // Tests: forgets the frame and the queued captures, uninstalls.
    void reset();

private:
    FrameRenderer() = default;
    void fitToView();
    void runCaptures();

    Renderer m_renderer;
    RasterTarget m_target;
    Color4B m_clearColor = Color4B(0, 0, 0, 255);
    bool m_installed = false;
    uint64_t m_framesDrawn = 0;
    struct Capture {
        CaptureCallback callback;
        std::string fileName;
    };
    std::vector<Capture> m_captures;
};

namespace utils {
// The engine's screen capture: FrameRenderer::captureScreen.
void captureScreen(const FrameRenderer::CaptureCallback& afterCaptured, const std::string& fileName);
} // namespace utils

} // namespace engine
