/*
 * Runs a share as a chain of callbacks spread over several frames. onClickedShare hides the menu
 * and starts captureScreen, which sizes two pixel buffers and listens for the after-draw event.
 * Each event runs afterFrame, which has onCaptureScreen read one strip and then scrolls the list
 * for the next. The last strip leads to finishCapture, whose background save ends in
 * afterShareCapture and saveThumbImage. m_stripsRead, m_captured and m_done carry the progress
 * between frames, and a non-null m_afterDraw marks a capture as running.
 */
#include "Scenes/Record/BillSharePicture.h"

#include "base/LabelPresets.h"
#include "base/Log.h"
#include "base/PageKit.h"
#include "common/PlatformLinks.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"

#include "engine/base/Console.h"
#include "engine/base/TaskPool.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

// Returns null when the button cannot be created, so callers check before placing it.
engine::ui::Button* shareButton(const char* picture, const char* name, float zoom)
{
    engine::ui::Button* button = engine::ui::Button::create(picture);
    if (!button)
        return nullptr;
    button->setName(name);
    button->setZoomScale(zoom);
    return button;
}

void addCaption(engine::Node* parent, const std::string& caption, float size, const engine::Vec2& at)
{
    if (!parent)
        return;
    engine::Label* label = engine::Label::createWithSystemFont(caption, "幼圆", size);
    if (!label)
        return;
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->setPosition(at);
    parent->addChild(label);
}

} // namespace

// Two-step creation: the layer joins the autorelease pool only once init has succeeded, and a
// half-built one is deleted here. The caller has to add the result to a parent or retain it.
BillSharePicture* BillSharePicture::create(engine::extension::TableView* list, float rowHeight)
{
    auto* layer = new (std::nothrow) BillSharePicture();
    if (layer && layer->init(list, rowHeight)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The after-draw listener's lambda holds this layer, so a layer destroyed in the middle of a
// capture has to take it off the dispatcher. After the last strip m_afterDraw is already null.
BillSharePicture::~BillSharePicture()
{
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (m_afterDraw)
        dispatcher->removeEventListener(m_afterDraw);
    if (m_touchListener)
        dispatcher->removeEventListener(m_touchListener);
}

bool BillSharePicture::init(engine::extension::TableView* list, float rowHeight)
{
    if (!engine::Layer::init())
        return false;
    m_list = list;
    m_rowHeight = rowHeight;
    setName("bill_share_menu");
    // The menu is built before it is hidden because hideShareMenu also disables the touch listener
    // that buildMenu creates. In the other order the invisible layer would go on swallowing the
    // page's touches.
    buildMenu();
    hideShareMenu();
    return true;
}

// Positions are in the 720 x 1280 design space, those of the panel's children relative to the
// panel. A piece whose picture is lacking is left out and the rest is still built; without the
// panel there is neither a friend nor a moments button.
void BillSharePicture::buildMenu()
{
    if (auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), 720, 1280)) {
        dim->setName("share_dim");
        addChild(dim);
    }
    m_cancelButton = shareButton("btn_cancel_share.png", "share_cancel", 0);
    if (m_cancelButton) {
        m_cancelButton->setPosition(engine::Vec2(360, 44));
        const engine::Size size = m_cancelButton->getContentSize();
        addCaption(m_cancelButton, text("club_btn_canel"), 36, engine::Vec2(size.width / 2, size.height / 2));
        addChild(m_cancelButton);
    }
    engine::Sprite* panel = engine::Sprite::create("bg_240_1.png");
    if (panel) {
        panel->setName("share_panel");
        panel->setPosition(engine::Vec2(360, 220));
        addChild(panel);
        m_friendButton = shareButton("icon_wechat_friend.png", "share_friend", 0.01f);
        if (m_friendButton) {
            m_friendButton->setPosition(engine::Vec2(215, 150));
            panel->addChild(m_friendButton);
        }
        addCaption(panel, text("bill_detial_page_weichat_friend"), 32, engine::Vec2(215, 60));
        m_momentsButton = shareButton("icon_wechat_circle.png", "share_moments", 0.01f);
        if (m_momentsButton) {
            m_momentsButton->setPosition(engine::Vec2(515, 150));
            panel->addChild(m_momentsButton);
        }
        addCaption(panel, text("bill_detial_page_weichat_circle"), 32, engine::Vec2(515, 60));
    }
    // The dim layer takes every touch while the menu is open.
    m_touchListener = pagekit::swallowTouches(this);
    pagekit::onTouchEnded(m_cancelButton, [this] { hideShareMenu(); });
    pagekit::onTouchEnded(m_friendButton, [this] { onClickedShare(0); });
    pagekit::onTouchEnded(m_momentsButton, [this] { onClickedShare(1); });
}

void BillSharePicture::showShareMenu()
{
    setVisible(true);
    if (m_touchListener)
        m_touchListener->setEnabled(true);
}

// Visibility and the touch listener change together, here and in showShareMenu: a hidden layer
// with an enabled listener would block the page below.
void BillSharePicture::hideShareMenu()
{
    setVisible(false);
    if (m_touchListener)
        m_touchListener->setEnabled(false);
}

// Without WeChat the menu stays open behind the message and no capture starts. Otherwise the
// choice is kept in m_scene until the thumbnail is made, several frames later.
void BillSharePicture::onClickedShare(int scene)
{
    if (!platformlinks::isWeChatInstalled()) {
        ui::showSystemBox(text("bill_detial_page_weichat_not_installed"), "");
        return;
    }
    m_scene = scene;
    // Hidden before the capture starts, so that the dim layer and the buttons are not drawn into
    // the picture.
    hideShareMenu();
    if (m_list) {
        // The strips are read from this offset onwards, and a touch during the capture would shift
        // rows between two strips. afterShareCapture undoes the lock.
        m_list->setContentOffset(m_list->minContainerOffset(), false);
        m_list->setTouchEnabled(false);
    }
    captureScreen([this](bool succeeded, const std::string& path) { afterShareCapture(succeeded, path); },
        kPictureFile);
}

// Only prepares the capture; the pixels are read after the following draws. A call while another
// capture runs is logged and dropped, and its afterCapture is not called.
void BillSharePicture::captureScreen(AfterCapture afterCapture, const std::string& fileName)
{
    if (m_afterDraw) {
        writeLog("Warning: CaptureScreen has been called already, don't call more than once in one frame.");
        return;
    }
    // The old buffers are emptied first, so that a previous picture need not stay in memory beside
    // the new one.
    m_finalPixels.clear();
    m_finalPixels.shrink_to_fit();
    m_stagingPixels.clear();
    m_stagingPixels.shrink_to_fit();
    m_firstStrip = true;
    engine::FrameRenderer* frame = engine::FrameRenderer::getInstance();
    // Scale from design units to frame pixels: a 1080 x 1920 frame gives 1.5 for both.
    const float sx = static_cast<float>(frame->getWidth()) / 720.f;
    const float sy = static_cast<float>(frame->getHeight()) / 1280.f;
    const ssize_t rows
        = m_list && m_list->getDataSource() ? m_list->getDataSource()->numberOfCellsInTableView(m_list) : 0;
    m_viewHeight = m_list ? m_list->getViewSize().height : 0;
    const float content = static_cast<float>(rows) * m_rowHeight;
    // One strip per view height of rows, rounded up and at least one. With 12 rows of 100 and a
    // view of 500, 1200 / 500 = 2.4 gives 3 strips.
    m_strips = m_viewHeight > 0 ? std::max(1, static_cast<int>(std::ceil(content / m_viewHeight))) : 1;
    m_stripsRead = 0;
    m_imageWidth = static_cast<int>(std::floor(720.f * sx));
    // Each strip height is floored by itself, exactly as onCaptureScreen does, so the strips fill
    // the buffer without a gap or an overrun. At scale 1.5 with 3 strips and a view of 500 this is
    // 1770 + 2 * 750 = 3270 rows.
    m_imageHeight = static_cast<int>(std::floor(kFirstStripHeight * sy))
        + (m_strips - 1) * static_cast<int>(std::floor(m_viewHeight * sy));
    const size_t bytes = static_cast<size_t>(m_imageWidth) * static_cast<size_t>(m_imageHeight) * 4;
    m_finalPixels.assign(bytes, 0);
    m_stagingPixels.assign(bytes, 0);
    m_captured = 0;
    m_done = false;
    m_afterDraw = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        engine::FrameRenderer::EVENT_AFTER_DRAW,
        [this, afterCapture, fileName](engine::EventCustom*) { afterFrame(afterCapture, fileName); });
}

// Runs once per drawn frame: read first, then scroll, so that the next frame shows the next rows.
void BillSharePicture::afterFrame(const AfterCapture& afterCapture, const std::string& fileName)
{
    // m_stripsRead counts the strips before this one. With 3 strips the test first holds when it
    // is 2. m_done has to be set before render(), because the read callback checks it to decide
    // whether to finish.
    if (m_stripsRead + 1 >= m_strips) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_afterDraw);
        m_afterDraw = nullptr;
        m_done = true;
    }
    // Read on the frame just drawn, at the list's depth.
    engine::RenderCommand command;
    command.kind = "custom";
    command.globalZOrder = m_list ? m_list->getGlobalZOrder() : 0;
    command.callback = [this, afterCapture, fileName] { onCaptureScreen(afterCapture, fileName); };
    engine::Renderer* renderer = engine::FrameRenderer::getInstance()->getRenderer();
    renderer->addCommand(std::move(command));
    renderer->render();
    if (m_list) {
        // Moves the rows up by one view; the change shows in the next drawn frame, which the next
        // call reads.
        const engine::Vec2 offset = m_list->getContentOffset();
        m_list->setContentOffset(engine::Vec2(offset.x, offset.y + m_viewHeight), false);
    }
}

void BillSharePicture::onCaptureScreen(const AfterCapture& afterCapture, const std::string& fileName)
{
    engine::FrameRenderer* frame = engine::FrameRenderer::getInstance();
    const float sx = static_cast<float>(frame->getWidth()) / 720.f;
    const float sy = static_cast<float>(frame->getHeight()) / 1280.f;
    const int width = static_cast<int>(std::floor(720.f * sx));
    int height = static_cast<int>(std::floor(m_viewHeight * sy));
    // The first strip is taller since it also takes in the header above the list; the later ones
    // hold just the list's view.
    if (m_firstStrip) {
        height = static_cast<int>(std::floor(kFirstStripHeight * sy));
        m_firstStrip = false;
    }
    // The list's lower edge in frame pixels, where the read of a strip starts.
    const float bottom = m_list ? m_list->convertToWorldSpace(engine::Vec2()).y * sy : 0;
    const size_t stripBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    ++m_stripsRead;
    // Strips go from the buffer's end towards its start, rows bottom-up as read.
    if (m_captured + stripBytes <= m_stagingPixels.size()) {
        uint8_t* at = m_stagingPixels.data() + (m_stagingPixels.size() - m_captured - stripBytes);
        if (!frame->readPixels(0, static_cast<int>(bottom), width, height, at))
            engine::log("BillSharePicture: strip %d lies outside the frame", m_stripsRead);
        m_captured += stripBytes;
    }
    if (m_done)
        finishCapture(afterCapture, fileName);
}

void BillSharePicture::finishCapture(const AfterCapture& afterCapture, const std::string& fileName)
{
    // Rows top-down.
    const size_t rowBytes = static_cast<size_t>(m_imageWidth) * 4;
    for (int row = 0; row < m_imageHeight; ++row)
        std::memcpy(m_finalPixels.data() + static_cast<size_t>(row) * rowBytes,
            m_stagingPixels.data() + static_cast<size_t>(m_imageHeight - 1 - row) * rowBytes, rowBytes);
    auto* image = new (std::nothrow) engine::Image();
    if (!image
        || !image->initWithRawData(
            m_finalPixels.data(), m_finalPixels.size(), m_imageWidth, m_imageHeight, 8, false)) {
        delete image;
        engine::log("Malloc Image memory failed!");
        // The failure is reported as well, because afterShareCapture has to unlock the list.
        if (afterCapture)
            afterCapture(false, "");
        return;
    }
    std::string path = fileName;
    // A bare file name lands in the writable folder. One with a slash does too, but its subfolder
    // may not exist, hence the log.
    if (!engine::FileUtils::getInstance()->isAbsolutePath(fileName)) {
        if (fileName.find('/') != std::string::npos)
            engine::log("The existence of a relative path is not guaranteed!");
        path = engine::FileUtils::getInstance()->getWritablePath() + fileName;
    }
    // Shared by both lambdas: the saving one writes the result and the completing one reads it.
    auto succeeded = std::make_shared<bool>(false);
    // Keeps the layer alive until the completing lambda has run, even if the page drops it during
    // the save. The release() there is the counterpart.
    retain();
    engine::TaskPool::getInstance()->enqueue(
        [image, path, succeeded] {
            *succeeded = image->saveToFile(path, true);
            delete image;
        },
        [this, afterCapture, path, succeeded] {
            if (afterCapture)
                afterCapture(*succeeded, path);
            release();
        });
}

// The list goes back to its top and takes touches again whether or not the save worked; sharing
// goes on only after a success.
void BillSharePicture::afterShareCapture(bool succeeded, const std::string& path)
{
    if (m_list) {
        m_list->setContentOffset(m_list->minContainerOffset(), false);
        m_list->setTouchEnabled(true);
    }
    writeLog("captureScreen (%s) %s", path.c_str(), succeeded ? "成功" : "失败");
    if (succeeded)
        saveThumbImage(path);
}

void BillSharePicture::saveThumbImage(const std::string& path)
{
    // Each share writes the same file name, so a texture cached under this path could still show
    // the previous picture.
    engine::TextureCache::getInstance()->removeTextureForKey(path);
    engine::Sprite* whole = engine::Sprite::create(path);
    if (!whole) {
        engine::log("BillSharePicture: cannot read %s", path.c_str());
        return;
    }
    // The whole picture is loaded just to learn its size; a second sprite then cuts out the top. A
    // size of 1080 x 3270 is cut to 1080 x 1000 and scaled by 0.2 to a 216 x 200 thumbnail.
    const engine::Size size = whole->getContentSize();
    const float height = std::min(size.height, kThumbMaxHeight);
    engine::Sprite* top = engine::Sprite::create(path, engine::Rect(0, 0, size.width, height));
    if (!top)
        return;
    top->setScale(kThumbScale);
    // Sprites are placed by their centre, so half the scaled size, (108, 100) in that example,
    // fills the target from its corner.
    top->setPosition(engine::Vec2(size.width * kThumbScale / 2, height * kThumbScale / 2));
    engine::RenderTexture* target
        = engine::RenderTexture::create(static_cast<int>(std::floor(size.width * kThumbScale)),
            static_cast<int>(std::floor(height * kThumbScale)));
    if (!target)
        return;
    target->begin();
    target->visitNode(top);
    target->end();
    // Held until the thumbnail is written. The callback releases it, or the line after the call
    // does when the save did not start. The scene is copied so that a later click cannot redirect
    // this share.
    retain();
    const int scene = m_scene;
    const bool started = target->saveToFile(kThumbFile, engine::RenderTexture::Format::PNG, true,
        [this, scene](engine::RenderTexture*, const std::string&) {
            const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
            platformlinks::shareImageToWeChat(scene, folder + kPictureFile, folder + kThumbFile);
            release();
        });
    if (!started)
        release();
}
