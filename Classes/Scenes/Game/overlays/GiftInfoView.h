// The gifts sent in the room as short notices over the table (or the baccarat room): the
// sender's avatar and nickname, the gift's own looping animation and the count. A new notice
// enters at a fixed point on the left and pushes the older ones up; at most five show, and
// each fades away after four seconds. It listens for the room's gift notice and for the
// answer to the player's own send, which, when it succeeds, is raised again as a room's
// notice so that the sender sees the gift like everybody else (the table chat writes its
// line from it too). Lives as long as the scene. Main thread only.
//
//   if (GiftInfoView* notices = GiftInfoView::create())
//       scene->addChild(notices, 255);
#pragma once

#include "Scenes/Game/overlays/BaseView.h"
#include "engine/math/Vec2.h"

#include <vector>

class GiftInfoView : public BaseView {
public:
    static constexpr const char* kLayoutFile = "UIGameGiftInfo.csb";
    static constexpr engine::Vec2 kEntry { 150, 791 };
    static constexpr engine::Vec2 kStep { 0, 85 };
    static constexpr float kShownSeconds = 4.0f;
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr size_t kMaxNotices = 5;

    ENGINE_CREATE_FUNC(GiftInfoView)

    void pushGift(engine::ui::Widget* notice);
    void popGift();

    // Oldest first.
    const std::vector<engine::ui::Widget*>& notices() const { return m_notices; }

protected:
    GiftInfoView() = default;
    bool init() override;

private:
    void initData() { m_notices.clear(); }
    void initUI();
    void initEvent();
    void onGiftNotifyEvent(engine::EventCustom* event);
    void onSendGiftEvent(engine::EventCustom* event);

    engine::ui::Widget* m_template = nullptr; // in the layout, never shown, hidden or moved
    std::vector<engine::ui::Widget*> m_notices; // children of the view
};
