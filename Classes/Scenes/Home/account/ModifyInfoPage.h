// The profile editing page: the avatar (a new photo is taken on the phone and shown cut to
// a circle at once), the nickname (2 to 12 width units: a letter 1, any other character
// 2) and the sex, sent in one multipart request to the web server. A nickname change
// follows the name-change count the front-end server keeps: the first is free, the second
// asks first, every later one costs the announced diamonds after a question; the page
// deducts nothing itself. With its back button hidden (the profile a login asks to
// complete) only a submit, a cancel of the cost or money question, or a success closes it.
// Main thread only.
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/EditBoxDelegate.h"

#include <functional>
#include <string>

class AvartarView;
namespace engine {
class EventCustom;
class EventListenerTouchOneByOne;
namespace ui {
class Button;
class EditBox;
class RadioButton;
class RadioButtonGroup;
} // namespace ui
} // namespace engine

class ModifyInfoPage : public TitleWithBackLayer, public engine::ui::EditBoxDelegate {
public:
    static constexpr int kMinNameWidth = 2;
    static constexpr int kMaxNameWidth = 12;
    static constexpr float kAnswerSeconds = 60;
    static constexpr const char* kPhotoMask = "edit_add_avatar_btn.png";

    ENGINE_CREATE_FUNC(ModifyInfoPage)

    void initUI();
    void initEvent();
    void setShowShopPageCall(std::function<void()> callback) { m_showShopPage = std::move(callback); }
    // The base's slide, then the form refilled from the signed-in user.
    void show() override;
    void hide() override;
    // The page's menu, shown with its touch listener on or hidden with it off. The page
    // makes no menu, so while it has none both leave the page as it is.
    void showMenu();
    void hideMenu();
    void TakePhotoSuccess(engine::EventCustom* event);
    void UpdateUserInfoSuccess(engine::EventCustom* event);
    // The width of a text: a one-byte character 1, a longer one 2.
    static int getCharCnt(const std::string& text);

    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    // The end of the input: a name wider than 12 is cut before the character that passes it.
    void editBoxReturn(engine::ui::EditBox* box) override;
    void onEnter() override;
    void onExit() override;

    engine::ui::EditBox* getNickNameBox() const { return m_nickNameBox; }
    AvartarView* getAvatar() const { return m_avatar; }
    engine::ui::RadioButtonGroup* getSexGroup() const { return m_sexGroup; }
    const std::string& getPhotoPath() const { return m_photoPath; }
    bool isPhotoChanged() const { return m_photoChanged; }

protected:
    ModifyInfoPage() = default;
    ~ModifyInfoPage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void submit();
    void send();
    void applyPhoto();
    void fitAvatar();
    int chosenSex() const;
    bool isBackShown() const;

    AvartarView* m_avatar = nullptr;
    engine::ui::Button* m_photoButton = nullptr;
    engine::ui::Button* m_submitButton = nullptr;
    engine::ui::EditBox* m_nickNameBox = nullptr;
    engine::ui::RadioButton* m_maleButton = nullptr;
    engine::ui::RadioButton* m_femaleButton = nullptr;
    engine::ui::RadioButtonGroup* m_sexGroup = nullptr;
    engine::Node* m_menuNode = nullptr;
    engine::EventListenerTouchOneByOne* m_menuListener = nullptr;
    MessageListeners m_listeners;
    std::string m_photoPath;
    std::function<void()> m_showShopPage;
    bool m_photoChanged = false;
    // The border's width over the picture's, as the avatar was made.
    float m_borderShare = 1;
};
