// The bill page's share to WeChat as one tall picture: a menu (dim layer, cancel, friend and
// moments buttons) opened from the title bar's option button, which the bill page keeps
// hidden. A share scrolls the player list to its top and locks it, reads the page's header
// and the rows strip by strip after each drawn frame while the list moves up one view a
// frame, writes "BILL_SHARE.png" (on the task pool) in the writable folder, cuts the top of
// it into "BILL_SHARE_THUMB.png" at a fifth of its size and hands both to WeChat. Main
// thread only, but for the PNG writing.
//
// Widget names: "bill_share_menu" with "share_cancel", "share_panel"/"share_friend",
// "share_moments".
#pragma once

#include "engine/scene/Layer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class EventListenerCustom;
class EventListenerTouchOneByOne;
namespace extension {
class TableView;
}
namespace ui {
class Button;
}
} // namespace engine

class BillSharePicture : public engine::Layer {
public:
    static constexpr int kLocalZOrder = 256;
    // The first strip reaches from the list's bottom to the title bar (100 high): the bill's
    // header and its titled players lie above the list, up to 1180.
    static constexpr float kFirstStripHeight = 1180;
    static constexpr const char* kPictureFile = "BILL_SHARE.png";
    static constexpr const char* kThumbFile = "BILL_SHARE_THUMB.png";
    static constexpr float kThumbScale = 0.2f;
    static constexpr float kThumbMaxHeight = 1000;

    using AfterCapture = std::function<void(bool succeeded, const std::string& path)>;

    // The list whose rows the picture holds; rowHeight is its row height of index 0.
    static BillSharePicture* create(engine::extension::TableView* list, float rowHeight);

    void showShareMenu();
    void hideShareMenu();
    // A share button's touch: 0 a friend's chat, 1 the moments.
    void onClickedShare(int scene);
    void captureScreen(AfterCapture afterCapture, const std::string& fileName);
    void saveThumbImage(const std::string& path);

    bool isCapturing() const { return m_afterDraw != nullptr; }
    int getImageWidth() const { return m_imageWidth; }
    int getImageHeight() const { return m_imageHeight; }
    int getStrips() const { return m_strips; }

protected:
    BillSharePicture() = default;
    ~BillSharePicture() override;
    using engine::Layer::init;
    bool init(engine::extension::TableView* list, float rowHeight);

private:
    void buildMenu();
    void onCaptureScreen(const AfterCapture& afterCapture, const std::string& fileName);
    void afterFrame(const AfterCapture& afterCapture, const std::string& fileName);
    void finishCapture(const AfterCapture& afterCapture, const std::string& fileName);
    void afterShareCapture(bool succeeded, const std::string& path);

    engine::extension::TableView* m_list = nullptr; // the page's, which outlives this layer
    float m_rowHeight = 0;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    engine::ui::Button* m_cancelButton = nullptr;
    engine::ui::Button* m_friendButton = nullptr;
    engine::ui::Button* m_momentsButton = nullptr;
    int m_scene = 0;
    engine::EventListenerCustom* m_afterDraw = nullptr;
    bool m_firstStrip = true;
    std::vector<uint8_t> m_finalPixels;
    std::vector<uint8_t> m_stagingPixels;
    size_t m_captured = 0;
    bool m_done = false;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    int m_strips = 0;
    int m_stripsRead = 0;
    float m_viewHeight = 0;
};
