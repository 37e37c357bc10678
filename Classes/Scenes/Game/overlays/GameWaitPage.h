// The waiting room at the table of an owner whose match has not started: the table's kind
// and invitation code, the start button, the invitation page button and the share buttons,
// which draw a card of the invitation code, save it with a thumbnail into the writable
// folder and hand both to Facebook, Messenger, a WeChat chat or the WeChat timeline. A touch
// outside the panel folds it away, leaving only the loose start button. The table scene
// creates it and removes it once the match starts; it reads the current match from the table
// model on every show. Main thread only.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class EventListenerTouchOneByOne;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class GameWaitPage : public engine::Layer {
public:
    enum ShareTarget : int { kFacebook = 0, kMessenger = 1, kWeChat = 2, kTimeline = 3 };
    static constexpr const char* kLayout = "UIGameStart.csb";
    static constexpr const char* kCardFile = "match_share_code.jpg";
    static constexpr const char* kThumbFile = "match_code_small.jpg";
    static constexpr float kThumbScale = 0.3f;

    ENGINE_CREATE_FUNC(GameWaitPage)
    bool init() override;

    void setInvBtnCallback(std::function<void()> callback) { m_invite = std::move(callback); }
    void show();
    void hide();
    void hidePanel();
    void onTouchStart(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTouchShare(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int target);
    void captureShareCode();
    void saveThumbImage(float delta);

    // The card's length text: the minutes in hours with one decimal, then "h".
    static std::string lengthText(int minutes);

    // What the tests look at.
    engine::Node* getPanel() const { return m_panel; }
    engine::ui::Button* getLooseStart() const { return m_looseStart; }
    int getShareTarget() const { return m_target; }

protected:
    GameWaitPage() = default;
    ~GameWaitPage() override;

private:
    bool initUI();
    void initEvent();
    void share();

    engine::Node* m_root = nullptr;
    engine::ui::Button* m_looseStart = nullptr;
    engine::Node* m_panel = nullptr;
    engine::ui::Button* m_panelStart = nullptr;
    engine::ui::Button* m_inviteButton = nullptr;
    engine::ui::Button* m_shareButtons[4] = {};
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_code = nullptr;
    engine::Node* m_vip = nullptr;
    std::function<void()> m_invite;
    int m_target = kFacebook;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
