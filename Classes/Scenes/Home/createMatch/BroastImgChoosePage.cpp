/*
 * Keeps a sprite in step with a picture id: the id names a file in the writable folder, which is
 * shown at once or downloaded first. show() subscribes to the picker, upload and download events
 * and then feeds the id from UserData into setPhotoId. A picked file travels through
 * broastImgSelected to the upload request, and the id in the answer returns through setPhotoId, so
 * new and stored pictures share one display path. Results come back as events whose user data is a
 * bare pointer, so each handler's cast has to match the type the sender posts.
 */
#include "Scenes/Home/createMatch/BroastImgChoosePage.h"

#include "base/StringFormat.h"
#include "base/UINode.h"
#include "common/EventNames.h"
#include "common/PlatformLinks.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "common/WebAnswer.h"
#include "network/WebRequest.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

#include <rapidjson/document.h>

#include <cerrno>
#include <cstdlib>
#include <set>

namespace {

constexpr const char* kPlaceholder = "transparent.png";
const engine::Vec2 kPicturePosition(0, 350);

// Id 42 gives "42.jpg" under the writable path. The existence check in setPhotoId and the display
// in downloadDone both build the name here, so they agree on the file.
std::string pictureFile(long long id)
{
    return engine::FileUtils::getInstance()->getWritablePath() + fmtstr("%lld.jpg", id);
}

// A download request holds the address of its id until it answers, which may be after the
// lobby (and this page) has gone: the ids live for the whole run, one per picture.
long long& downloadSlot(long long id)
{
    // A std::set does not move its elements when others are inserted, so an address handed out
    // earlier stays valid; a vector could not promise that.
    static std::set<long long> ids;
    // Inserting an id that is already there yields the existing element, so repeated downloads
    // share one address. The cast removes the const of a set key: the reference is for reading, as
    // a changed value would upset the order of the set.
    return const_cast<long long&>(*ids.insert(id).first);
}

} // namespace

BroastImgChoosePage::~BroastImgChoosePage()
{
    m_listeners.removeAll();
}

bool BroastImgChoosePage::init()
{
    if (!TitleWithBackLayer::init("") || !initUI())
        return false;
    initEvent();
    return true;
}

bool BroastImgChoosePage::initUI()
{
    // The layout brings its own close button.
    if (m_titleBar)
        m_titleBar->setVisible(false);
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    m_saveButton = getUINode<engine::ui::Button>(m_root, "Button_save");
    m_closeButton = getUINode<engine::ui::Button>(m_root, "Button_close");
    m_picture = engine::Sprite::create(kPlaceholder);
    if (!m_saveButton || !m_closeButton || !m_picture) {
        engine::log("BroastImgChoosePage: \"%s\" lacks a named button", kLayout);
        return false;
    }
    m_picture->setName("broast_picture");
    // With the anchor in the lower left corner, kPicturePosition is that corner and not the
    // centre.
    m_picture->setAnchorPoint({ 0, 0 });
    m_picture->setContentSize({ kPictureWidth, kPictureHeight });
    m_picture->setPosition(kPicturePosition);
    addChild(m_picture);
    m_shownFile = kPlaceholder;
    return true;
}

void BroastImgChoosePage::initEvent()
{
    // The picker's choice does not come back here but as the kSelectBorastLogoSuccess event that
    // show() subscribes to.
    m_saveButton->addClickEventListener(
        [](engine::Ref*) { platformlinks::selectBroadcasterPicture(kPictureWidth, kPictureHeight); });
    // Takes the same way out as the back key, so the close callback runs for both.
    m_closeButton->addClickEventListener([this](engine::Ref*) { onKeyReleased(); });
}

bool BroastImgChoosePage::onKeyReleased()
{
    if (m_closeCallback)
        m_closeCallback();
    TitleWithBackLayer::onKeyReleased();
    return true;
}

void BroastImgChoosePage::show()
{
    TitleWithBackLayer::show();
    // A second show() without a hide() between would otherwise register every handler twice, and
    // one picked file would be uploaded twice.
    m_listeners.removeAll();
    m_listeners.add(events::kSelectBorastLogoSuccess, [this](engine::EventCustom* event) {
        if (auto* path = static_cast<std::string*>(event->getUserData()))
            broastImgSelected(*path);
    });
    m_listeners.add(events::kUpdateBroastImg, [this](engine::EventCustom* event) {
        if (auto* body = static_cast<std::string*>(event->getUserData()))
            uploadBroastImgSuccess(*body);
    });
    m_listeners.add(events::kWriteBroastImgFileDone, [this](engine::EventCustom* event) {
        if (auto* id = static_cast<long long*>(event->getUserData()))
            downloadDone(*id);
    });
    // Comes after the subscriptions, because this call may start a download whose end is reported
    // by event.
    setPhotoId(UserData::getInstance()->getBroastImgId());
    _updateUI();
}

void BroastImgChoosePage::hide()
{
    TitleWithBackLayer::hide();
    m_listeners.removeAll();
}

void BroastImgChoosePage::setPhotoId(long long id)
{
    // Stored before the branches, since _downloadBroastImg takes the id from this field and
    // downloadDone compares against it.
    m_photoId = id;
    if (id == 0) {
        _setBroastImgTexture(kPlaceholder);
        return;
    }
    const std::string path = pictureFile(id);
    if (engine::FileUtils::getInstance()->isFileExist(path)) {
        _setBroastImgTexture(path);
        return;
    }
    _downloadBroastImg();
    ui::showLoading();
}

void BroastImgChoosePage::_downloadBroastImg()
{
    // Remembered apart from m_photoId, which can move on to another picture while the download
    // runs.
    m_downloadId = m_photoId;
    WebRequest::ShareWebRequest()->requestDownloadBroastImg(downloadSlot(m_photoId));
}

void BroastImgChoosePage::_setBroastImgTexture(const std::string& path)
{
    m_picture->setTexture(path);
    // The size is set again after each texture change, so a file of other dimensions still fills
    // the 720 by 700 area.
    m_picture->setContentSize({ kPictureWidth, kPictureHeight });
    m_shownFile = path;
}

void BroastImgChoosePage::_updateUI()
{
    // Follows m_photoId, so it has to run after setPhotoId: an id offers to change the photo, 0
    // offers to upload one.
    m_saveButton->loadTextureNormal(
        m_photoId != 0 ? "broast/create_btn_changephoto_0.png" : "broast/create_btn_upphoto_0.png");
}

void BroastImgChoosePage::downloadDone(long long id)
{
    // Other pictures come down the same road; only the one asked for here is shown.
    if (id != m_downloadId || id != m_photoId)
        return;
    ui::hideLoading();
    _setBroastImgTexture(pictureFile(id));
}

void BroastImgChoosePage::broastImgSelected(const std::string& path)
{
    WebRequest::ShareWebRequest()->RequestUploadBroastImg(path);
    ui::showLoading();
}

long long BroastImgChoosePage::parseImageId(const std::string& text)
{
    // Twenty characters are enough for the longest 64-bit value, a minus sign and 19 digits.
    if (text.empty() || text.size() > 20)
        return 0;
    // strtoll reports overflow through errno and does not clear it on success, so an old error
    // would reject a good number.
    errno = 0;
    char* end = nullptr;
    const long long id = std::strtoll(text.c_str(), &end, 10);
    // The end pointer must reach the end of the text: "12a" stops after two characters and gives
    // 0. A leading space or plus sign, which strtoll would accept, is refused separately.
    if (errno != 0 || end != text.c_str() + text.size() || text[0] == ' ' || text[0] == '+')
        return 0;
    return id;
}

void BroastImgChoosePage::uploadBroastImgSuccess(const std::string& body)
{
    rapidjson::Document doc;
    if (!parseWebAnswer(body, doc))
        return;
    const auto code = doc.FindMember("code");
    if (code == doc.MemberEnd())
        return;
    if (!code->value.IsInt() || code->value.GetInt() != 0) {
        engine::log("上传主播图片失败");
        ui::hideLoading();
        return;
    }
    engine::log("上传主播图片成功");
    const auto imgId = doc.FindMember("imgId");
    // The id is accepted as a JSON string; a missing member or a JSON number ends up as 0 and
    // takes the no-id path below.
    const long long id
        = imgId != doc.MemberEnd() && imgId->value.IsString() ? parseImageId(imgId->value.GetString()) : 0;
    ui::hideLoading();
    if (id == 0) {
        // An answer without a usable id changes nothing: the old picture stays.
        engine::log("BroastImgChoosePage: the upload answer holds no picture id");
        return;
    }
    setPhotoId(id);
    UserData::getInstance()->setBroastImgId(id);
    _updateUI();
}
