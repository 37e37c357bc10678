// The broadcaster picture chooser: shows the player's broadcaster picture (downloaded into
// the writable folder when it is not there yet), lets the player pick a new one on the phone
// and uploads it; a successful upload gives the new picture id to UserData, which both table
// creation pages require. The lobby scene keeps one instance and sets the close callback
// before each opening. It listens to the picker, the upload and the download only while it
// is shown. Main thread only.
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include <functional>
#include <string>

namespace engine {
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

class BroastImgChoosePage : public TitleWithBackLayer {
public:
    static constexpr const char* kLayout = "BroastLogoSelectPage.csb";
    static constexpr int kPictureWidth = 720;
    static constexpr int kPictureHeight = 700;

    ENGINE_CREATE_FUNC(BroastImgChoosePage)
    // The titled init of the base stays callable beside this one.
    using TitleWithBackLayer::init;
    bool init() override;

    void setCloseCallback(std::function<void()> callback) { m_closeCallback = std::move(callback); }
    void show() override;
    void hide() override;
    // The close callback, then the slide out; always consumed.
    bool onKeyReleased() override;

    // Shows the picture of the id (0: none), from the writable folder or downloaded.
    void setPhotoId(long long id);
    long long getPhotoId() const { return m_photoId; }
    // The new picture id of an upload answer's "imgId": a whole decimal number, else 0.
    static long long parseImageId(const std::string& text);

    // What the tests look at.
    engine::Sprite* getPicture() const { return m_picture; }
    engine::ui::Button* getSaveButton() const { return m_saveButton; }
    const std::string& getShownFile() const { return m_shownFile; }
    size_t getListenerCount() const { return m_listeners.size(); }

protected:
    BroastImgChoosePage() = default;
    ~BroastImgChoosePage() override;

private:
    bool initUI();
    void initEvent();
    void _downloadBroastImg();
    void _setBroastImgTexture(const std::string& path);
    void _updateUI();
    void broastImgSelected(const std::string& path);
    void uploadBroastImgSuccess(const std::string& body);
    void downloadDone(long long id);

    engine::Node* m_root = nullptr;
    engine::Sprite* m_picture = nullptr;
    engine::ui::Button* m_saveButton = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
    long long m_photoId = 0;
    // The id the download was asked for; the request holds its address until it answers.
    long long m_downloadId = 0;
    std::string m_shownFile;
    std::function<void()> m_closeCallback;
    MessageListeners m_listeners;
};
