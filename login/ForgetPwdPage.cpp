#include "login/ForgetPwdPage.h"

#include "Scenes/Home/model/AnalyticsReports.h"
#include "base/Display.h"
#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/EventNames.h"
#include "common/PlatformLinks.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "login/AreaNode.h"
#include "login/LoginForms.h"
#include "network/WebRequest.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <new>

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kGrey(145, 139, 129, 255);
const engine::Color4B kAmber(201, 130, 4, 255);
const char kCountdownKey[] = "forget_countdown";
constexpr float kSubmitY = 251;

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

std::string bodyOf(engine::EventCustom* event)
{
    const auto* body = static_cast<const std::string*>(event ? event->getUserData() : nullptr);
    return body ? *body : std::string();
}

engine::Label* addLabel(engine::Node* parent, const std::string& words, const engine::Color4B& colour,
    float size, const engine::Vec2& anchor, const engine::Vec2& at, const char* name = "")
{
    engine::Label* label = createLabel(words, colour, kSystemFont, size, anchor, at);
    if (label) {
        label->setName(name);
        parent->addChild(label);
    }
    return label;
}

engine::ui::EditBox* addBox(engine::Node* parent, float width, const std::string& background,
    const engine::Vec2& at, const char* name, engine::ui::EditBoxDelegate* delegate)
{
    engine::ui::EditBox* box
        = loginforms::makeEditBox(width, 70, std::string(), 30, 30, delegate, background);
    if (box) {
        box->setName(name);
        box->setPosition(at);
        parent->addChild(box);
    }
    return box;
}

} // namespace

ForgetPwdPage* ForgetPwdPage::create()
{
    auto* page = new (std::nothrow) ForgetPwdPage();
    return engine::finishCreate(page, page && page->initPage());
}

ForgetPwdPage::~ForgetPwdPage()
{
    *m_alive = false;
    m_listeners.removeAll();
}

bool ForgetPwdPage::initPage()
{
    if (!TitleWithBackLayer::init(text("FORGET_MODIFY_PWD")))
        return false;
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey("areaid");
    if (!stored.empty())
        m_areaCode = stored;
    _initUI();
    _initEvent();
    return true;
}

void ForgetPwdPage::_initUI()
{
    const float w = Display::width;
    m_content = engine::Layer::create();
    m_content->setName("content");
    m_content->setPosition(engine::Vec2(0, 0));
    addChild(m_content);

    m_nextButton = loginforms::makeButton("passw_btnbg.png", "btn_next", std::string(), false);
    if (m_nextButton) {
        m_nextButton->setPosition(engine::Vec2(360, 424.5f));
        m_nextButton->setEnabled(false);
        addChild(m_nextButton);
        const engine::Size size = m_nextButton->getContentSize();
        m_nextLabel = addLabel(m_nextButton, text("FORGET_NEXT_STEP"), kBlack, 30, engine::Vec2(0.5f, 0.5f),
            engine::Vec2(size.width / 2, size.height / 2), "next_label");
    }

    if (engine::Sprite* phoneFrame = engine::Sprite::create("bg_kuang.png")) {
        phoneFrame->setPosition(360, 984.5f);
        m_content->addChild(phoneFrame);
        addLabel(m_content, text("FORGET_ENTER_PHONENUM"), kGrey, 30, engine::Vec2(0, 0.5f),
            engine::Vec2(38, 1071));
        m_phoneBox = addBox(phoneFrame, 380, "transparent.png", engine::Vec2(300, 35), "forget_phone", this);
        if (m_phoneBox)
            m_phoneBox->setInputMode(engine::ui::EditBox::InputMode::PHONE_NUMBER);
        m_areaCodeLabel = addLabel(
            phoneFrame, m_areaCode, kWhite, 30, engine::Vec2(0, 0.5f), engine::Vec2(24, 35), "area_code");
        m_areaButton = loginforms::makeButton("bg1.png", "btn_area", std::string(), false);
        if (m_areaButton) {
            m_areaButton->setAnchorPoint(engine::Vec2(1, 0.5f));
            m_areaButton->setPosition(engine::Vec2(690, 35));
            phoneFrame->addChild(m_areaButton);
            m_areaNameLabel = addLabel(m_areaButton, text("QUYU_CITY_1"), kWhite, 24,
                engine::Vec2(0.5f, 0.5f), engine::Vec2(84, 35), "area_name");
            if (engine::Sprite* arrow = engine::Sprite::create("sj.png")) {
                arrow->setPosition(170, 35);
                m_areaButton->addChild(arrow);
            }
        }
    }

    addLabel(
        m_content, text("FORGET_SET_PASSWORD"), kGrey, 30, engine::Vec2(0, 0.5f), engine::Vec2(w + 36, 1074));
    m_passwordBox
        = addBox(m_content, 692, "bg_kuang.png", engine::Vec2(w + 360, 984), "forget_password", this);
    if (m_passwordBox) {
        m_passwordBox->setInputFlag(engine::ui::EditBox::InputFlag::PASSWORD);
        // The login box takes no more, so no longer a password may be set here.
        m_passwordBox->setMaxLength(kPasswordMaxLength);
    }
    addLabel(m_content, text("FORGET_SENDCODE_NOTE"), kGrey, 30, engine::Vec2(0.5f, 0.5f),
        engine::Vec2(w + 360, 900));
    m_phoneLabel = addLabel(
        m_content, "", kAmber, 30, engine::Vec2(0.5f, 0.5f), engine::Vec2(w + 360, 832), "phone_label");
    m_countdownLabel = addLabel(m_content, text("FORGET_TIMEWAIT_NOTE"), kGrey, 24, engine::Vec2(0.5f, 0.5f),
        engine::Vec2(w + 360, 776.5f), "countdown_label");
    addLabel(
        m_content, text("FORGET_ENTER_CODE"), kGrey, 30, engine::Vec2(0, 0.5f), engine::Vec2(w + 36, 721));
    m_codeBox = addBox(m_content, 692, "bg_kuang.png", engine::Vec2(w + 360, 631.5f), "forget_code", this);
    if (m_codeBox)
        m_codeBox->setMaxLength(kCodeLength);
}

void ForgetPwdPage::_initEvent()
{
    using Type = engine::ui::Widget::TouchEventType;
    if (m_nextButton)
        m_nextButton->addTouchEventListener([this](engine::Ref* s, Type t) { optionBtnClick(s, t); });
    m_listeners.add(
        events::kRequestModfyPwd, [this](engine::EventCustom* event) { WebModifyPwdBack(event); });
    m_listeners.add(
        events::kRequestModfyPwdCode, [this](engine::EventCustom* event) { WebModifuPwdCodeBack(event); });
    if (m_areaButton)
        m_areaButton->addTouchEventListener([this](engine::Ref*, Type t) {
            if (t == Type::ENDED)
                openAreaList();
        });
}

bool ForgetPwdPage::inStepOne() const
{
    return m_content && m_content->getPositionX() > -0.5f;
}

bool ForgetPwdPage::inStepTwo() const
{
    return m_content && m_content->getPositionX() < -719;
}

bool ForgetPwdPage::phoneFitsArea(const std::string& phone) const
{
    const bool allDigits
        = std::all_of(phone.begin(), phone.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
    // Mainland numbers: a 1 and ten more digits, nothing else ("^1[0-9]{10}$").
    if (m_areaCode == "+86")
        return allDigits && phone.size() == 11 && phone[0] == '1';
    return allDigits && m_phoneLength > 0 && loginforms::byteLength(phone) == m_phoneLength;
}

void ForgetPwdPage::hide()
{
    unscheduleAllCallbacks();
    if (m_content)
        m_content->setVisible(false);
    TitleWithBackLayer::remove();
    removeFromParent();
}

void ForgetPwdPage::editBoxTextChanged(engine::ui::EditBox* box, const std::string&)
{
    if (!m_nextButton)
        return;
    if (box == m_phoneBox) {
        const bool fits = loginforms::byteLength(m_phoneBox->getText()) == m_phoneLength;
        if (fits)
            m_nextButton->setEnabled(true);
        else if (inStepOne())
            m_nextButton->setEnabled(false);
        return;
    }
    m_nextButton->setEnabled(m_passwordBox && !m_passwordBox->getText().empty() && m_codeBox
        && loginforms::byteLength(m_codeBox->getText()) == kCodeLength);
}

void ForgetPwdPage::openAreaList()
{
    if (!m_areaList)
        m_areaList = loginforms::attachAreaList(m_areaButton, "bgarea_1.png",
            [this](const std::string& code, int length, const std::string& name) {
                m_areaCode = code;
                m_phoneLength = length;
                if (m_areaCodeLabel)
                    m_areaCodeLabel->setString(code);
                if (m_areaNameLabel)
                    m_areaNameLabel->setString(name);
                if (!m_nextButton || !m_phoneBox)
                    return;
                if (loginforms::byteLength(m_phoneBox->getText()) == length)
                    m_nextButton->setEnabled(true);
                else if (inStepOne())
                    m_nextButton->setEnabled(false);
            });
    if (m_areaList)
        m_areaList->setVisible(true);
}

void ForgetPwdPage::optionBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    if (m_content && m_content->getActionByTag(kSlideTag))
        return;
    if (inStepOne())
        _nextPage();
    else if (inStepTwo())
        _commitpwd();
}

void ForgetPwdPage::_nextPage()
{
    const std::string phone = m_phoneBox ? m_phoneBox->getText() : std::string();
    if (!phoneFitsArea(phone)) {
        ui::showSystemBox(text("FORGET_PHONENUM_ERROR"), "提示");
        return;
    }
    WebRequest::ShareWebRequest()->RequestModifyPwdCode(loginforms::areaDigits(m_areaCode) + phone);
    ui::showLoading();
    if (m_phoneLabel)
        m_phoneLabel->setString(phone);
    analytics::onEvent("PWD发送验证码", {});
}

void ForgetPwdPage::WebModifuPwdCodeBack(engine::EventCustom* event)
{
    ui::hideLoading();
    const std::string body = bodyOf(event);
    engine::log("%s", body.c_str());
    const loginforms::Reply reply = loginforms::readCode(body);
    if (reply.kind == loginforms::Reply::Kind::Malformed) {
        loginforms::showMalformedReply();
        return;
    }
    if (reply.kind == loginforms::Reply::Kind::Missing)
        return;
    if (reply.code != 0) {
        ui::showTextBox("LOGIN__ERR_ACCOUNT_IS_NOT_EXIST", "MSG_BTN_OK");
        unschedule(kCountdownKey);
        return;
    }
    if (m_nextLabel)
        m_nextLabel->setString(text("FORGET_BTN_SUBMIT"));
    if (m_nextButton) {
        m_nextButton->setPositionY(kSubmitY);
        m_nextButton->setEnabled(false);
    }
    if (m_phoneBox) {
        m_phoneBox->setVisible(false);
        m_phoneBox->setEnabled(false);
    }
    if (m_content) {
        engine::Action* slide = engine::MoveTo::create(kStepSlideSeconds, engine::Vec2(-Display::width, 0));
        slide->setTag(kSlideTag);
        m_content->runAction(slide);
    }
    m_countdown = kCountdownSeconds;
    schedule([this](float elapsed) { updateLabelTime(elapsed); }, 1.0f, kCountdownKey);
}

void ForgetPwdPage::updateLabelTime(float)
{
    --m_countdown;
    if (m_countdown < 0) {
        unschedule(kCountdownKey);
        if (m_countdownLabel)
            m_countdownLabel->setString(text("FORGET_SEND_CODE"));
        return;
    }
    if (m_countdownLabel)
        m_countdownLabel->setString(formatText(text("FORGET_GETCODE_TIME_FORMAT"), m_countdown));
}

void ForgetPwdPage::_commitpwd()
{
    const std::string phone = m_phoneLabel ? m_phoneLabel->getString() : std::string();
    const std::string password = m_passwordBox ? m_passwordBox->getText() : std::string();
    const std::string code = m_codeBox ? m_codeBox->getText() : std::string();
    if (loginforms::byteLength(password) <= 5) {
        ui::showSystemBox(text("REGIST_ERRCODE_PWD_LENGTH"), text("MSG_T_NOTE"));
        return;
    }
    if (loginforms::byteLength(code) != kCodeLength) {
        ui::showSystemBox(text("REGISTER_ERROR_CODE"), text("MSG_T_NOTE"));
        return;
    }
    const std::string device = platformlinks::deviceId();
    ui::showLoading();
    WebRequest::ShareWebRequest()->RequestModifyPwd(
        loginforms::areaDigits(m_areaCode) + phone, password, device, code);
    analytics::onEvent("PWD修改密码", {});
}

void ForgetPwdPage::WebModifyPwdBack(engine::EventCustom* event)
{
    ui::hideLoading();
    const loginforms::Reply reply = loginforms::readCode(bodyOf(event));
    if (reply.kind == loginforms::Reply::Kind::Malformed) {
        loginforms::showMalformedReply();
        return;
    }
    if (reply.kind == loginforms::Reply::Kind::Missing)
        return;
    switch (reply.code) {
    case 0: {
        const std::string phone = m_phoneLabel ? m_phoneLabel->getString() : std::string();
        const std::string password = m_passwordBox ? m_passwordBox->getText() : std::string();
        loginforms::rememberAccount(phone, password);
        const std::string userName = loginforms::areaDigits(m_areaCode) + phone;
        std::shared_ptr<bool> alive = m_alive;
        // The box may outlive the page: it keeps the sign-in of its own.
        loginforms::SignIn signIn = m_signIn;
        ui::showBox({ text("CHANGE_PWD_SUCESSS"), text("CAREERECORD_BTN_SURE"),
            [this, alive, signIn, userName, password] {
                if (*alive)
                    setVisible(false);
                if (signIn)
                    signIn(userName, password);
            } });
        analytics::onEvent("PWD修改成功", {});
        break;
    }
    case -1:
    case -2:
        ui::showSystemBox(text("FORGET_CODE_ERROR"), "");
        break;
    case -4:
        ui::showSystemBox(text("FORGET_SVR_CLOSED"), "");
        break;
    case -5:
        ui::showSystemBox(text("FORGET_CODE_TIMEOUT"), "");
        break;
    default:
        break;
    }
}
