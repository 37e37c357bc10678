/*
 * Keeps a CPU pixel canvas in a texture and lets node trees be drawn into it. A visit first
 * records commands in the canvas's own renderer, then rasterises them straight into the texture's
 * pixels, so the result is there when visitNode() returns. begin() and end() only switch the flag
 * that visitNode() checks. Saving copies the pixels out upright, encodes and writes them before
 * returning, and defers just the callback. Everything that touches pixels needs a successful
 * initWithWidthAndHeight() first.
 */
#include "engine/render/RenderTexture.h"

#include "engine/base/Console.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamps before scaling, so out-of-range input cannot wrap in the cast: 1.7 gives 255, -0.2 gives
// 0, and 0.5 gives 127.5, which rounds to 128.
uint8_t channel(float v)
{
    return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f));
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height)
{
    auto* canvas = new (std::nothrow) RenderTexture();
    return finishCreate(canvas, canvas && canvas->initWithWidthAndHeight(width, height));
}

RenderTexture::~RenderTexture()
{
    // Both pointers stay null when init stopped early, so a half-built canvas can be destroyed
    // too.
    if (m_sprite)
        m_sprite->release();
    if (m_texture)
        m_texture->release();
}

bool RenderTexture::initWithWidthAndHeight(int width, int height)
{
    if (width < 1 || height < 1 || !init())
        return false;
    m_width = width;
    m_height = height;
    // Zeroed bytes make a new canvas fully transparent. The cast comes first so that the product
    // is computed in size_t, not int.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0);
    m_texture = new (std::nothrow) Texture2D();
    // What the canvas holds is blended GL-style, so it is premultiplied.
    if (!m_texture || !m_texture->initWithData(pixels.data(), pixels.size(), width, height, true))
        return false;
    m_sprite = Sprite::createWithTexture(m_texture);
    if (!m_sprite)
        return false;
    // The canvas holds its own reference to the sprite, which the destructor gives back.
    m_sprite->retain();
    m_sprite->setFlippedY(true);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    // A clear may come before any visit, so it attaches the pixels itself.
    m_target.attach(m_texture->getMutablePixels(), m_width, m_height);
    m_target.clear(Color4B(channel(r), channel(g), channel(b), channel(a)));
    // Wipes the stencil as well, so that clipping left from earlier draws cannot affect new ones.
    std::fill(m_target.stencil.begin(), m_target.stencil.end(), 0);
    // Also resets the renderer's count of rendered commands, so the next render() starts from the
    // first new one.
    m_canvas.clear();
}

void RenderTexture::begin()
{
    // A repeated begin() is only logged; drawing goes on and the pixels are kept.
    if (m_drawing)
        log("RenderTexture::begin: already drawing");
    m_drawing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    clear(r, g, b, a);
    begin();
}

void RenderTexture::visitNode(Node* node)
{
    if (!node)
        return;
    if (!m_drawing) {
        log("RenderTexture::visitNode outside begin/end: %s not drawn", node->getDescription().c_str());
        return;
    }
    // Appends to the commands of earlier visits. render() below draws just the new ones, so
    // several visits between clears build up on the canvas without redrawing.
    node->visit(m_canvas, AffineTransform::IDENTITY, 0);
    // Canvas units are pixels, rows counted from the bottom.
    m_target.attach(m_texture->getMutablePixels(), m_width, m_height);
    m_target.toPixels = AffineTransform::IDENTITY;
    m_canvas.setTarget(&m_target);
    m_canvas.render();
    // Detached again, which leaves m_canvas a plain recorder between visits.
    m_canvas.setTarget(nullptr);
}

void RenderTexture::end()
{
    if (!m_drawing)
        log("RenderTexture::end without begin");
    m_drawing = false;
}

// Returns null if the image cannot be allocated or filled, or the texture has no pixels.
Image* RenderTexture::newImage() const
{
    auto* image = new (std::nothrow) Image();
    const uint8_t* pixels = m_texture->getPixels();
    if (!image || !pixels) {
        if (image)
            image->release();
        return nullptr;
    }
    size_t rowBytes = static_cast<size_t>(m_width) * 4;
    std::vector<uint8_t> upright(rowBytes * m_height);
    // Reverses the row order: in a canvas 3 rows high, row 0 goes to row 2, row 1 stays and row 2
    // goes to row 0.
    for (int row = 0; row < m_height; ++row)
        std::copy(pixels + rowBytes * row, pixels + rowBytes * (row + 1),
            upright.begin() + static_cast<std::ptrdiff_t>(rowBytes * (m_height - 1 - row)));
    if (image->initWithRawData(upright.data(), upright.size(), m_width, m_height))
        return image;
    if (image)
        image->release();
    return nullptr;
}

// Picks the format from the file name, ignoring case: "shot.JPG" and "shot.jpeg" give JPEG, any
// other ending gives PNG.
bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, SaveCallback callback)
{
    std::string lower = fileName;
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The size checks must come before the subtractions, which would wrap around for names shorter
    // than the suffix.
    bool jpeg = lower.size() >= 4
        && (lower.compare(lower.size() - 4, 4, ".jpg") == 0
            || (lower.size() >= 5 && lower.compare(lower.size() - 5, 5, ".jpeg") == 0));
    return saveToFile(fileName, jpeg ? Format::JPEG : Format::PNG, isRGBA, std::move(callback));
}

bool RenderTexture::saveToFile(const std::string& fileName, Format format, bool isRGBA, SaveCallback callback)
{
    Image* image = newImage();
    if (!image)
        return false;
    std::vector<uint8_t> bytes;
    bool ok = Image::encode(image->getData(), m_width, m_height,
        format == Format::PNG ? Image::Encoding::Png : Image::Encoding::Jpeg, isRGBA && format == Format::PNG,
        bytes);
    // The encoded bytes are in their own vector by now, so the image can go whether or not
    // encoding worked.
    image->release();
    std::string path = FileUtils::getInstance()->writablePathFor(fileName);
    // Nothing is written when encoding failed. Either failure returns false and the callback is
    // not run.
    ok = ok && FileUtils::getInstance()->writeDataToFile(bytes, path);
    if (!ok) {
        log("RenderTexture: cannot save \"%s\"", path.c_str());
        return false;
    }
    if (callback) {
        // NOTE: the canvas is kept alive until the callback has run.
        retain();
        // The lambda captures a bare this, hence the retain above. Its release() must stay last,
        // since it may destroy the canvas.
        Director::getInstance()->getScheduler()->runOnMainThread([this, callback, path]() {
            callback(this, path);
            release();
        });
    }
    return true;
}

// Records the whole texture stretched over the content size. The blend stays at the command's
// default, ONE and ONE_MINUS_SRC_ALPHA, which suits the premultiplied pixels.
void RenderTexture::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    RenderCommand command;
    command.kind = "render-texture";
    command.node = this;
    command.transform = transform;
    command.rect = Rect(Vec2::ZERO, getContentSize());
    command.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    command.globalZOrder = getGlobalZOrder();
    command.texture = m_texture;
    command.textureRect = Rect(0, 0, static_cast<float>(m_width), static_cast<float>(m_height));
    command.flippedY = true;
    renderer.addCommand(std::move(command));
}

} // namespace engine
