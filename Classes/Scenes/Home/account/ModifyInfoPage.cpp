#include "Scenes/Home/account/ModifyInfoPage.h"

#include "Scenes/Home/model/AnalyticsReports.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/LabelPresets.h"
#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/EventNames.h"
#include "common/PlatformLinks.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/AvartarView.h"
#include "network/HeadManage.h"
#include "network/WebRequest.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ActionInstants.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"

#include <rapidjson/document.h>

#include <charconv>
#include <new>

namespace {

constexpr const char* kNameChangeItem = "修改昵称";
constexpr const char* kNewUserEvent = "REG完善个人信息";

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

// The bytes of the UTF-8 character its lead byte starts.
size_t charLength(unsigned char lead)
{
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

// The photo id of a success: the leading decimal digits of "imgId"; none give 0. False when
// the digits do not fit an int32, which no photo id of this page can be.
bool readPhotoId(const std::string& digits, long long& photoId)
{
    size_t end = 0;
    while (end < digits.size() && digits[end] >= '0' && digits[end] <= '9')
        ++end;
    int value = 0;
    if (end > 0) {
        const auto [rest, error] = std::from_chars(digits.data(), digits.data() + end, value);
        (void)rest;
        if (error != std::errc())
            return false;
    }
    photoId = value;
    return true;
}

} // namespace

ModifyInfoPage::~ModifyInfoPage()
{
    m_listeners.removeAll();
    if (m_nickNameBox)
        m_nickNameBox->setDelegate(nullptr);
}

bool ModifyInfoPage::init()
{
    if (!TitleWithBackLayer::init(text("MODIFY_TITLE")))
        return false;
    initUI();
    initEvent();
    return true;
}

void ModifyInfoPage::initUI()
{
    UserData* user = UserData::getInstance();
    if (engine::Sprite* background = engine::Sprite::create("bg_modify.jpg")) {
        background->setPosition(engine::Vec2(360, 640));
        addChild(background);
    }
    for (const auto& [picture, position] :
        { std::pair<const char*, engine::Vec2> { "show_data.png", { 360, 720 } },
            std::pair<const char*, engine::Vec2> { "modify_line.png", { 360, 380 } } })
        if (engine::Sprite* icon = createIcon(picture, position))
            addChild(icon);

    m_photoButton = engine::ui::Button::create("data_photo.png", "", "");
    if (m_photoButton) {
        m_photoButton->setName("photo_button");
        m_photoButton->setPosition(engine::Vec2(360, 972));
        m_photoButton->setZoomScale(0.01f);
        m_photoButton->setScale9Enabled(true);
        m_photoButton->setContentSize(engine::Size(184, 184));
        addChild(m_photoButton);
        m_avatar = AvartarView::create();
        if (m_avatar) {
            m_avatar->setAvartarInfo(user->GetPhotoID(), false);
            const engine::Size size = m_photoButton->getContentSize();
            m_avatar->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            if (engine::Sprite* border = m_avatar->getBorder();
                border && m_avatar->getContentSize().width > 0)
                m_borderShare = border->getContentSize().width / m_avatar->getContentSize().width;
            fitAvatar();
            m_photoButton->getRendererNormal()->addChild(m_avatar);
        }
    }
    if (engine::Label* hint
        = createLabelGold28(text("MODIFY_PHOTO_NOTE"), engine::Vec2(360, 843), engine::Vec2(0.5f, 0.5f)))
        addChild(hint);

    if (engine::Sprite* field = engine::Sprite::create("bg_input_1.png")) {
        field->setPosition(engine::Vec2(360, 604));
        addChild(field);
        if (engine::Sprite* icon = createIcon("icon_num.png", engine::Vec2(55, 36)))
            field->addChild(icon);
        m_nickNameBox = engine::ui::EditBox::create(engine::Size(400, 37), "transparent.png");
        if (m_nickNameBox) {
            m_nickNameBox->setName("nickname_box");
            m_nickNameBox->setPosition(engine::Vec2(300, 36));
            m_nickNameBox->setFontColor(engine::Color4B(255, 249, 227, 255));
            m_nickNameBox->setFontSize(28);
            m_nickNameBox->setPlaceHolder(text("MODIFY_NAME_INPUT_NOTE"));
            m_nickNameBox->setPlaceholderFont(kSystemFont, 28);
            m_nickNameBox->setPlaceholderFontColor(engine::Color4B(255, 249, 227, 255));
            m_nickNameBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
            m_nickNameBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
            m_nickNameBox->setDelegate(this);
            field->addChild(m_nickNameBox);
        }
    }

    m_sexGroup = engine::ui::RadioButtonGroup::create();
    m_sexGroup->setName("sex_group");
    m_sexGroup->setPosition(engine::Vec2(360, 640));
    addChild(m_sexGroup);
    const struct {
        engine::ui::RadioButton** button;
        const char* name;
        float x;
        const char* caption;
    } sexes[] = { { &m_maleButton, "male_button", 320, "MODIFY_MALE" },
        { &m_femaleButton, "female_button", 508, "MODIFY_FEMALE" } };
    for (const auto& sex : sexes) {
        *sex.button = engine::ui::RadioButton::create("check.png", "checked.png");
        if (!*sex.button)
            continue;
        (*sex.button)->setName(sex.name);
        (*sex.button)->setPosition(engine::Vec2(sex.x, 477));
        addChild(*sex.button);
        m_sexGroup->addRadioButton(*sex.button);
        if (engine::Label* caption
            = createLabelCream28(text(sex.caption), engine::Vec2(90, 34), engine::Vec2(0, 0.5f)))
            (*sex.button)->addChild(caption);
    }
    const int sex = user->GetSex();
    if (sex == 1 || sex == 2)
        m_sexGroup->setSelectedButtonWithoutEvent(sex - 1);
    if (engine::Label* caption
        = createLabelCream28(text("MODIFY_SEX"), engine::Vec2(177, 477), engine::Vec2(0.5f, 0.5f)))
        addChild(caption);

    m_submitButton = engine::ui::Button::create("button_yes.png", "", "");
    if (m_submitButton) {
        m_submitButton->setName("submit_button");
        m_submitButton->setPosition(engine::Vec2(360, 237));
        m_submitButton->setZoomScale(0.01f);
        addChild(m_submitButton);
        const engine::Size size = m_submitButton->getContentSize();
        if (engine::Label* caption = createLabelInk30(text("MODIFY_SUBMIT"),
                engine::Vec2(size.width / 2, size.height / 2), engine::Vec2(0.5f, 0.5f)))
            m_submitButton->addChild(caption);
    }
}

void ModifyInfoPage::initEvent()
{
    using TouchType = engine::ui::Widget::TouchEventType;
    if (m_photoButton)
        m_photoButton->addTouchEventListener([](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED)
                platformlinks::takePhoto(HeadManage::ShareManage()->GetTakePhotoPath());
        });
    if (m_submitButton)
        m_submitButton->addTouchEventListener([this](engine::Ref*, TouchType type) {
            if (type == TouchType::ENDED)
                submit();
        });
}

void ModifyInfoPage::onEnter()
{
    TitleWithBackLayer::onEnter();
    m_listeners.add(
        events::kTakePhotoSuccess, [this](engine::EventCustom* event) { TakePhotoSuccess(event); });
    m_listeners.add(
        events::kUserUpdateuserInfo, [this](engine::EventCustom* event) { UpdateUserInfoSuccess(event); });
}

void ModifyInfoPage::onExit()
{
    m_listeners.removeAll();
    TitleWithBackLayer::onExit();
}

void ModifyInfoPage::show()
{
    TitleWithBackLayer::show();
    m_photoChanged = false;
    engine::log("%s  --------_photoChange->%d", "show", m_photoChanged ? 1 : 0);
    UserData* user = UserData::getInstance();
    if (m_nickNameBox)
        m_nickNameBox->setText(user->GetUserName());
    if (m_avatar) {
        m_avatar->setAvartarInfo(user->GetPhotoID(), false);
        fitAvatar();
    }
    const int sex = user->GetSex();
    if (m_sexGroup && (sex == 1 || sex == 2))
        m_sexGroup->setSelectedButtonWithoutEvent(sex - 1);
}

void ModifyInfoPage::hide()
{
    TitleWithBackLayer::hide();
}

void ModifyInfoPage::showMenu()
{
    if (m_menuNode)
        m_menuNode->setVisible(true);
    if (m_menuListener)
        m_menuListener->setEnabled(true);
}

void ModifyInfoPage::hideMenu()
{
    if (m_menuNode)
        m_menuNode->setVisible(false);
    if (m_menuListener)
        m_menuListener->setEnabled(false);
}

int ModifyInfoPage::getCharCnt(const std::string& name)
{
    int width = 0;
    for (size_t i = 0; i < name.size(); i += charLength(static_cast<unsigned char>(name[i])))
        width += charLength(static_cast<unsigned char>(name[i])) == 1 ? 1 : 2;
    return width;
}

void ModifyInfoPage::editBoxTextChanged(engine::ui::EditBox*, const std::string&)
{
}

void ModifyInfoPage::editBoxReturn(engine::ui::EditBox* box)
{
    if (!box)
        return;
    const std::string name = box->getText();
    int width = 0;
    for (size_t i = 0; i < name.size();) {
        const size_t length = charLength(static_cast<unsigned char>(name[i]));
        width += length == 1 ? 1 : 2;
        if (width > kMaxNameWidth) {
            box->setText(name.substr(0, i));
            return;
        }
        i += length;
    }
}

int ModifyInfoPage::chosenSex() const
{
    return (m_sexGroup ? m_sexGroup->getSelectedButtonIndex() : 0) + 1;
}

bool ModifyInfoPage::isBackShown() const
{
    return m_backButton && m_backButton->isVisible();
}

void ModifyInfoPage::submit()
{
    const std::string name = m_nickNameBox ? m_nickNameBox->getText() : std::string();
    const int width = getCharCnt(name);
    if (width < kMinNameWidth || width > kMaxNameWidth) {
        ui::showBox({ text("MODIFY_NAME_LEN_ERROR"), text("MODIFY_NAME_LEN_ERROR_OK") });
        return;
    }
    UserData* user = UserData::getInstance();
    const int changes = user->getNameChangedTimes();
    engine::log(" UserData::getInstance()->getNameChangedTimes()  %d", changes);
    const bool nameChanged = name != user->GetUserName();
    if (!nameChanged && chosenSex() == user->GetSex() && !m_photoChanged) {
        hide();
        return;
    }
    if (changes == 0 || !nameChanged) {
        send();
        return;
    }
    if (changes == 1) {
        ui::showBox({ text("MODIFY_FIRST_NOTE"), text("MODIFY_FIRST_NO"), {}, text("MODIFY_FIRST_YES"),
            [this] { send(); } });
        return;
    }
    const int cost = HomeData::getInstance()->getChangeNameCost();
    if (user->GetDiamonNum() < cost) {
        ui::showBox({ text("MODIFY_MONEY_ERROR"), text("MODIFY_MONEY_ERROR_CANCEL"), [this] { hide(); },
            text("MODIFY_MONEY_ERROR_RECHARGE"),
            [this] {
                if (m_showShopPage) {
                    const std::function<void()> open = m_showShopPage;
                    open();
                }
            } });
        return;
    }
    ui::showBox({ formatText(text("MODIFY_COST_NOTE"), cost), text("MODIFY_COST_CANCEL"), [this] { hide(); },
        text("MODIFY_COST_OK"),
        [this, cost] {
            send();
            analytics::onPurchase(kNameChangeItem, 1, cost);
        } });
}

void ModifyInfoPage::send()
{
    ui::showLoadingFor(kAnswerSeconds);
    UserData* user = UserData::getInstance();
    WebRequest::ShareWebRequest()->RequestUpdateUserInfo(m_photoPath,
        std::to_string(static_cast<int>(user->getAccountID())), m_nickNameBox ? m_nickNameBox->getText() : "",
        std::to_string(chosenSex()));
    if (user->isNewUser())
        analytics::onEvent(kNewUserEvent, {});
}

void ModifyInfoPage::TakePhotoSuccess(engine::EventCustom* event)
{
    const auto* path = static_cast<const std::string*>(event ? event->getUserData() : nullptr);
    if (!path || !isVisible())
        return;
    m_photoChanged = true;
    m_photoPath = *path;
    engine::log("%s :%s", "TakePhotoSuccess", m_photoPath.c_str());
    // The file is read in the next frame, after the platform has let go of it.
    runAction(engine::CallFunc::create([this] { applyPhoto(); }));
}

void ModifyInfoPage::applyPhoto()
{
    engine::log("%s  --------_photoChange->%d", "operator()", m_photoChanged ? 1 : 0);
    // Every photo is stored under the same name: the cached texture would show the old one.
    engine::TextureCache::getInstance()->removeTextureForKey(m_photoPath);
    engine::Sprite* picture = engine::Sprite::create(m_photoPath);
    if (!picture) {
        engine::log("ModifyInfoPage: the photo %s cannot be read as a picture", m_photoPath.c_str());
        return;
    }
    if (engine::Sprite* round = makeRoundImage(picture, kPhotoMask); round && m_avatar) {
        m_avatar->setTexture(round->getTexture());
        fitAvatar();
    }
}

void ModifyInfoPage::fitAvatar()
{
    // A picture of another size (the cut photo is the mask's) keeps the avatar as wide as
    // the photo button, its border round it.
    const float width = m_avatar ? m_avatar->getContentSize().width : 0;
    if (!m_photoButton || width <= 0)
        return;
    m_avatar->setScale(m_photoButton->getContentSize().width / width);
    engine::Sprite* border = m_avatar->getBorder();
    if (!border || border->getContentSize().width <= 0)
        return;
    const engine::Size size = m_avatar->getContentSize();
    border->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    border->setScale(width * m_borderShare / border->getContentSize().width);
}

void ModifyInfoPage::UpdateUserInfoSuccess(engine::EventCustom* event)
{
    ui::hideLoading();
    const auto* body = static_cast<const std::string*>(event ? event->getUserData() : nullptr);
    const std::string answer = body ? *body : std::string();
    engine::log("%s Str:%s", "UpdateUserInfoSuccess", answer.c_str());
    rapidjson::Document doc;
    doc.Parse(answer.c_str(), answer.size());
    if (doc.HasParseError()) {
        ui::showSystemBox("UserManage::LoadUsers parse json error!", "Error");
        return;
    }
    // An answer without an integer code, or a success without a text photo id, is a failure.
    int code = 1;
    if (doc.IsObject() && doc.HasMember("code") && doc["code"].IsInt())
        code = doc["code"].GetInt();
    long long photoId = 0;
    if (code == 0
        && !(doc.HasMember("imgId") && doc["imgId"].IsString()
            && readPhotoId(doc["imgId"].GetString(), photoId)))
        code = 1;
    if (code == 0) {
        UserData* user = UserData::getInstance();
        user->SetPhotoID(photoId);
        user->SetUserName(m_nickNameBox ? m_nickNameBox->getText() : "");
        user->SetSex(chosenSex());
        if (isBackShown())
            ui::showBox({ text("MODIFY_OK_NOTE"), text("MODIFY_OK_OK"), [this] {
                             HomeData::getInstance()->RequestUserinfo();
                             hide();
                         } });
        else
            hide();
        HeadManage::ShareManage()->ChangePhotoSuccess(user->GetFaceUrl());
        return;
    }
    const bool taken = code == -2;
    ui::showBox({ text(taken ? "MODIFY_NAME_USED_ERROR" : "MODIFY_FAIL_ERROR"),
        text(taken ? "MODIFY_NAME_USED_ERROR_OK" : "MODIFY_FAIL_ERROR_OK"), [this] {
            if (isBackShown())
                hide();
        } });
}
