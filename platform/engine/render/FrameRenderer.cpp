/*
 * Draws a scene into a CPU pixel frame and serves that frame to read-back, images and screen
 * captures. Once installed, the director calls drawFrame(), which fits the target to the view,
 * queues the scene and the notification node, renders, lets the after-draw listeners add to the
 * picture and finally writes the captures. The renderer holds a pointer to the target, so both
 * live in the one shared instance.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/base/Console.h"
#include "engine/base/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace engine {

FrameRenderer* FrameRenderer::getInstance()
{
    static FrameRenderer instance;
    return &instance;
}

void FrameRenderer::install()
{
    Director::getInstance()->setSceneDrawer([this](Scene& scene) { drawFrame(scene); });
    m_installed = true;
}

void FrameRenderer::uninstall()
{
    // Without an install() the director's drawer is left alone, so someone else's is not cleared.
    if (m_installed)
        Director::getInstance()->setSceneDrawer(nullptr);
    m_installed = false;
}

void FrameRenderer::reset()
{
    uninstall();
    // The renderer lets go of the target before the frame's pixels are given up.
    m_renderer.setTarget(nullptr);
    m_renderer.clear();
    m_target.allocate(0, 0);
    m_captures.clear();
    m_framesDrawn = 0;
    m_clearColor = Color4B(0, 0, 0, 255);
}

// Maps design points to pixel rows. A 720 × 1280 design at scale 0.5 in a 360 × 720 frame gives ox
// = 0 and oy = (720 - 640) / 2 = 40, so design y 0 lands on row 720 - 40 = 680 and y 1280 on row
// 680 - 640 = 40, leaving 40 rows free at each end.
void FrameRenderer::fitToView()
{
    Director* director = Director::getInstance();
    Size design = director->getWinSize();
    GLView* view = director->getOpenGLView();
    Size frame = view ? view->getFrameSize() : design;
    int w = static_cast<int>(std::lround(frame.width));
    int h = static_cast<int>(std::lround(frame.height));
    if (w != m_target.width || h != m_target.height)
        m_target.allocate(w, h);
    float sx = view ? view->getScaleX() : 1.0f;
    float sy = view ? view->getScaleY() : 1.0f;
    // Policies that keep the aspect centre the design area in the frame.
    float ox = (static_cast<float>(w) - design.width * sx) / 2;
    float oy = (static_cast<float>(h) - design.height * sy) / 2;
    // Design y grows upwards; rows grow downwards.
    m_target.toPixels = AffineTransform { sx, 0, 0, -sy, ox, static_cast<float>(h) - oy };
}

void FrameRenderer::drawFrame(Scene& scene)
{
    // Repeated every frame, so a resized window is picked up; the pixels are allocated again only
    // when the size really changed. With an empty frame nothing is drawn and queued captures keep
    // waiting.
    fitToView();
    if (m_target.empty())
        return;
    // Cleared by the bands with the first commands, or here when there are none.
    m_target.clearLater(m_clearColor);
    m_renderer.setTarget(&m_target);
    m_renderer.beginFrame();
    scene.visit(m_renderer, AffineTransform::IDENTITY, 0);
    // Visited after the scene, without being part of it.
    if (Node* over = Director::getInstance()->getNotificationNode())
        over->visit(m_renderer, AffineTransform::IDENTITY, 0);
    m_renderer.render();
    m_target.finishClear();
    ++m_framesDrawn;
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_AFTER_DRAW, nullptr);
    m_renderer.render(); // what the listeners queued without rendering
    runCaptures();
}

bool FrameRenderer::readPixels(int x, int y, int w, int h, uint8_t* out) const
{
    if (!out || m_target.empty() || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > m_target.width
        || y + h > m_target.height)
        return false;
    size_t rowBytes = static_cast<size_t>(w) * 4;
    for (int r = 0; r < h; ++r) {
        // Callers count rows from the bottom while the frame stores them from the top: in a frame
        // 100 high, y = 0 starts at row 99 and goes up from there.
        int frameRow = m_target.height - 1 - (y + r);
        std::memcpy(out + rowBytes * r,
            m_target.pixels + (static_cast<size_t>(frameRow) * m_target.width + x) * 4, rowBytes);
    }
    return true;
}

Image* FrameRenderer::newImage() const
{
    if (m_target.empty())
        return nullptr;
    auto* image = new (std::nothrow) Image();
    if (image
        && image->initWithRawData(m_target.pixels, static_cast<size_t>(m_target.width) * m_target.height * 4,
            m_target.width, m_target.height))
        return image;
    if (image)
        image->release();
    return nullptr;
}

void FrameRenderer::captureScreen(CaptureCallback callback, const std::string& fileName)
{
    m_captures.push_back({ std::move(callback), fileName });
}

void FrameRenderer::runCaptures()
{
    std::vector<Capture> captures;
    // The queue is emptied before any work, so each request is served once and one added meanwhile
    // waits for the next frame.
    captures.swap(m_captures);
    for (Capture& capture : captures) {
        FileUtils* files = FileUtils::getInstance();
        std::string path = FileUtils::isAbsolutePath(capture.fileName)
            ? capture.fileName
            : files->writablePathFor(capture.fileName);
        // Only this copy is lowered: "Shot.JPG" is written as JPEG while its path keeps its case.
        std::string lower = path;
        std::transform(
            lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        auto endsWith = [&lower](const char* tail) {
            size_t n = std::strlen(tail);
            return lower.size() >= n && lower.compare(lower.size() - n, n, tail) == 0;
        };
        bool jpeg = endsWith(".jpg") || endsWith(".jpeg");
        std::vector<uint8_t> bytes;
        // The file is written only if encoding worked, so ok covers both steps.
        bool ok = Image::encode(m_target.pixels, m_target.width, m_target.height,
                      jpeg ? Image::Encoding::Jpeg : Image::Encoding::Png, false, bytes)
            && files->writeDataToFile(bytes, path);
        if (!ok)
            log("captureScreen: cannot write \"%s\"", path.c_str());
        if (capture.callback) {
            // Called after a failure too, with ok false. The lambda holds its own copies because
            // the local list is gone by the time it runs.
            CaptureCallback callback = std::move(capture.callback);
            Director::getInstance()->getScheduler()->runOnMainThread(
                [callback, ok, path]() { callback(ok, path); });
        }
    }
}

namespace utils {
void captureScreen(const FrameRenderer::CaptureCallback& afterCaptured, const std::string& fileName)
{
    FrameRenderer::getInstance()->captureScreen(afterCaptured, fileName);
}
} // namespace utils

} // namespace engine
