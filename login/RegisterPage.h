// The registration page of the login scene: a phone number with its dialling area, an SMS
// verification code (the get-code button counts down 60 s before it comes back) and a
// password; a successful registration signs the new player in through the login page's
// sign-in (its version gate, then the phone login), which the scene gives. Kept by the scene for its life,
// slid in and out; it takes touches only while shown and leaves the back key to the scene. Main thread only.
//
// Names, for finding them: "reg_phone", "reg_code", "reg_password", "btn_get_code",
// "get_code_label", "btn_reg", "btn_reg_back", "btn_area", "area_code", "area_name",
// "area_list".
#pragma once

#include "common/MessageListeners.h"
#include "engine/scene/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"
#include "login/LoginForms.h"

#include <string>

class AreaNode;

namespace engine {
class EventCustom;
class EventListenerTouchOneByOne;
class Label;
namespace ui {
class Button;
class EditBox;
} // namespace ui
} // namespace engine

class RegisterPage : public engine::Layer, public engine::ui::EditBoxDelegate {
public:
    static constexpr int kCountdownSeconds = 60;
    static constexpr int kCodeLength = 6;
    static constexpr int kPasswordMaxLength = 16;
    static constexpr float kSlideSeconds = 0.2f;

    ENGINE_CREATE_FUNC(RegisterPage)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Empty boxes, the get-code button off, visible and taking touches, slid in.
    void show();
    // Slid out to the right (still visible), touches let through.
    void hide();

    void initUI();
    void initEvent();
    void _updateBtnStatus();
    void RegisterBtnGetCode(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void RegisterBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // "RequestUserCode" / "RequestUserReg": user data is the reply body (a std::string*).
    void WebRegCodeBack(engine::EventCustom* event);
    void WebRegUeserBack(engine::EventCustom* event);
    void updateLabelTime(float elapsed);

    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox*) override { }

    int getCountdown() const { return m_countdown; }
    // The sign-in that follows a registration (the scene gives the login page's).
    void setSignInCallback(loginforms::SignIn callback) { m_signIn = std::move(callback); }

protected:
    RegisterPage() = default;
    ~RegisterPage() override;

private:
    void openAreaList();
    void stopCountdown();
    void signInAfterRegistration(const std::string& userName, const std::string& password);

    std::string m_areaCode = "+86";
    int m_phoneLength = 11;
    AreaNode* m_areaList = nullptr;
    int m_countdown = 0;
    loginforms::SignIn m_signIn;
    MessageListeners m_listeners;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;

    engine::ui::EditBox* m_phoneBox = nullptr;
    engine::ui::EditBox* m_passwordBox = nullptr;
    engine::ui::EditBox* m_codeBox = nullptr;
    engine::ui::Button* m_getCodeButton = nullptr;
    engine::Label* m_getCodeLabel = nullptr;
    engine::ui::Button* m_registerButton = nullptr;
    engine::ui::Button* m_backButton = nullptr;
    engine::ui::Button* m_areaButton = nullptr;
    engine::Label* m_areaNameLabel = nullptr;
    engine::Label* m_areaCodeLabel = nullptr;
    bool m_built = false;
};
