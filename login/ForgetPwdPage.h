// The password reset page: step 1 asks for the phone number (by the dialling area's rule)
// and has an SMS code sent; step 2, slid in beside it, takes the new password and the code
// and sends the change, after which the player is signed in with the new password through
// the login page's sign-in (its version gate, then the phone login). A new
// page for each use of the login page's forget button, destroyed when it is closed.
// Main thread only.
//
// Names, for finding them: "btn_next", "next_label", "content", "forget_phone",
// "forget_password", "forget_code", "phone_label", "countdown_label", "btn_area",
// "area_code", "area_name", "area_list".
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"
#include "login/LoginForms.h"

#include <memory>
#include <string>

class AreaNode;

namespace engine {
class EventCustom;
class Label;
class Layer;
namespace ui {
class Button;
class EditBox;
} // namespace ui
} // namespace engine

class ForgetPwdPage : public TitleWithBackLayer, public engine::ui::EditBoxDelegate {
public:
    static constexpr int kSlideTag = 999;
    static constexpr float kStepSlideSeconds = 0.5f;
    static constexpr int kCountdownSeconds = 60;
    static constexpr int kCodeLength = 6;
    static constexpr int kPasswordMaxLength = 16;

    static ForgetPwdPage* create();
    // The sign-in that follows the change (the login page gives its own).
    void setSignInCallback(loginforms::SignIn callback) { m_signIn = std::move(callback); }

    // Stops the countdown and takes the page away at once (it is destroyed).
    void hide() override;

    void optionBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void _nextPage();
    void _commitpwd();
    // "RequestModfyPwdCode" / "RequestModfyPwd": user data is the reply body (a std::string*).
    void WebModifuPwdCodeBack(engine::EventCustom* event);
    void WebModifyPwdBack(engine::EventCustom* event);
    void updateLabelTime(float elapsed);

    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox*) override { }

    bool inStepOne() const;
    bool inStepTwo() const;
    // The phone rule of the chosen area: "^1[0-9]{10}$" for +86, else all digits of the
    // area's length.
    bool phoneFitsArea(const std::string& phone) const;

    ~ForgetPwdPage() override;

protected:
    ForgetPwdPage() = default;
    bool initPage();

private:
    void _initUI();
    void _initEvent();
    void openAreaList();

    engine::Layer* m_content = nullptr;
    std::string m_areaCode = "+86";
    int m_phoneLength = 11;
    AreaNode* m_areaList = nullptr;
    int m_countdown = 0;
    loginforms::SignIn m_signIn;
    MessageListeners m_listeners;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

    engine::ui::Button* m_nextButton = nullptr;
    engine::Label* m_nextLabel = nullptr;
    engine::ui::EditBox* m_phoneBox = nullptr;
    engine::ui::EditBox* m_passwordBox = nullptr;
    engine::ui::EditBox* m_codeBox = nullptr;
    engine::Label* m_areaCodeLabel = nullptr;
    engine::ui::Button* m_areaButton = nullptr;
    engine::Label* m_areaNameLabel = nullptr;
    engine::Label* m_phoneLabel = nullptr;
    engine::Label* m_countdownLabel = nullptr;
};
