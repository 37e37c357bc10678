#include "login/RegisterPage.h"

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

#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kInk(25, 24, 20, 255);
constexpr float kEaseRate = 0.2f;
const char kCountdownKey[] = "register_countdown";

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

std::string bodyOf(engine::EventCustom* event)
{
    const auto* body = static_cast<const std::string*>(event ? event->getUserData() : nullptr);
    return body ? *body : std::string();
}

engine::Sprite* addRow(engine::Node* parent, const engine::Vec2& at, int z = 0)
{
    engine::Sprite* row = engine::Sprite::create("bg_input_1.png");
    if (row) {
        row->setPosition(at);
        parent->addChild(row, z);
    }
    return row;
}

} // namespace

bool RegisterPage::init()
{
    return engine::Layer::init();
}

RegisterPage::~RegisterPage()
{
    m_listeners.removeAll();
}

void RegisterPage::onEnter()
{
    engine::Layer::onEnter();
    initUI();
    initEvent();
}

void RegisterPage::onExit()
{
    m_listeners.removeAll();
    engine::Layer::onExit();
}

void RegisterPage::initUI()
{
    if (m_built)
        return;
    m_built = true;
    if (engine::Sprite* background = engine::Sprite::create("bg_login.jpg")) {
        background->setPosition(Display::cx, Display::cy);
        addChild(background);
    }

    // The phone row is drawn above the others: the area list, its child, runs down over them.
    if (engine::Sprite* phoneRow = addRow(this, engine::Vec2(360, 630), 10)) {
        phoneRow->addChild(createIcon("icon_num.png", engine::Vec2(55, 36)));
        m_phoneBox = loginforms::makeEditBox(200, 60, text("LOGIN_EMPTY_ACCNT"), 24, 24, this);
        if (m_phoneBox) {
            m_phoneBox->setName("reg_phone");
            m_phoneBox->setPosition(engine::Vec2(245, 36));
            m_phoneBox->setInputMode(engine::ui::EditBox::InputMode::PHONE_NUMBER);
            phoneRow->addChild(m_phoneBox);
        }
        m_areaButton = loginforms::makeButton("bgarea1.png", "btn_area", std::string(), false);
        if (m_areaButton) {
            m_areaButton->setAnchorPoint(engine::Vec2(1, 0.5f));
            m_areaButton->setPosition(engine::Vec2(546, 36));
            phoneRow->addChild(m_areaButton);
            m_areaNameLabel = createLabel(
                text("QUYU_CITY_1"), kWhite, kSystemFont, 24, engine::Vec2(0.5f, 0.5f), engine::Vec2(84, 35));
            if (m_areaNameLabel) {
                m_areaNameLabel->setName("area_name");
                m_areaButton->addChild(m_areaNameLabel);
            }
            if (engine::Sprite* arrow = engine::Sprite::create("sj.png")) {
                arrow->setPosition(165, 35);
                m_areaButton->addChild(arrow);
            }
        }
        m_areaCodeLabel
            = createLabel("+86", kWhite, kSystemFont, 24, engine::Vec2(0, 0.5f), engine::Vec2(85, 36));
        if (m_areaCodeLabel) {
            m_areaCodeLabel->setName("area_code");
            phoneRow->addChild(m_areaCodeLabel);
        }
    }

    if (engine::Sprite* codeRow = addRow(this, engine::Vec2(360, 390))) {
        codeRow->addChild(createIcon("icon_code.png", engine::Vec2(55, 36)));
        m_codeBox = loginforms::makeEditBox(250, 60, text("REG_VERIFY_CODE"), 24, 24, this);
        if (m_codeBox) {
            m_codeBox->setName("reg_code");
            m_codeBox->setPosition(engine::Vec2(200, 36));
            m_codeBox->setInputMode(engine::ui::EditBox::InputMode::NUMERIC);
            m_codeBox->setMaxLength(kCodeLength);
            codeRow->addChild(m_codeBox);
        }
        m_getCodeButton = loginforms::makeButton("button_yzm.png", "btn_get_code");
        if (m_getCodeButton) {
            m_getCodeButton->setPosition(engine::Vec2(443, 36));
            m_getCodeButton->setEnabled(false);
            codeRow->addChild(m_getCodeButton);
            const engine::Size size = m_getCodeButton->getContentSize();
            m_getCodeLabel = createLabel(text("REG_BTN_SENDCODE"), kInk, kSystemFont, 26,
                engine::Vec2(0.5f, 0.5f), engine::Vec2(size.width / 2, size.height / 2));
            if (m_getCodeLabel) {
                m_getCodeLabel->setName("get_code_label");
                m_getCodeButton->addChild(m_getCodeLabel);
            }
        }
    }

    if (engine::Sprite* passwordRow = addRow(this, engine::Vec2(360, 524))) {
        passwordRow->addChild(createIcon("icon_pass.png", engine::Vec2(55, 36)));
        m_passwordBox = loginforms::makeEditBox(400, 60, text("REG_PWD"), 28, 28, this);
        if (m_passwordBox) {
            m_passwordBox->setName("reg_password");
            m_passwordBox->setPosition(engine::Vec2(300, 36));
            m_passwordBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
            m_passwordBox->setInputFlag(engine::ui::EditBox::InputFlag::PASSWORD);
            m_passwordBox->setMaxLength(kPasswordMaxLength);
            passwordRow->addChild(m_passwordBox);
        }
    }

    m_registerButton = loginforms::makeButton("button_sign.png", "btn_reg", text("REG_BTN_REGISTER"));
    if (m_registerButton) {
        m_registerButton->setPosition(engine::Vec2(509, 222));
        m_registerButton->setEnabled(false);
        addChild(m_registerButton);
    }
    m_backButton = loginforms::makeButton("button_register.png", "btn_reg_back", text("REG_BTN_BACK"));
    if (m_backButton) {
        m_backButton->setPosition(engine::Vec2(211, 222));
        addChild(m_backButton);
    }
}

void RegisterPage::initEvent()
{
    m_listeners.add(events::kRequestUserReg, [this](engine::EventCustom* event) { WebRegUeserBack(event); });
    m_listeners.add(events::kRequestUserCode, [this](engine::EventCustom* event) { WebRegCodeBack(event); });
    if (m_touchListener)
        return; // the touch barrier and the buttons' handlers stay with the nodes
    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    m_touchListener->claimTest = [](const engine::Vec2&) { return true; };
    m_touchListener->setEnabled(false);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, this);

    using Type = engine::ui::Widget::TouchEventType;
    if (m_backButton)
        m_backButton->addTouchEventListener([this](engine::Ref*, Type t) {
            if (t == Type::ENDED)
                hide();
        });
    if (m_getCodeButton)
        m_getCodeButton->addTouchEventListener([this](engine::Ref* s, Type t) { RegisterBtnGetCode(s, t); });
    if (m_registerButton)
        m_registerButton->addTouchEventListener([this](engine::Ref* s, Type t) { RegisterBtnClick(s, t); });
    if (m_areaButton)
        m_areaButton->addTouchEventListener([this](engine::Ref*, Type t) {
            if (t == Type::ENDED)
                openAreaList();
        });
}

void RegisterPage::show()
{
    for (engine::ui::EditBox* box : { m_phoneBox, m_passwordBox, m_codeBox }) {
        if (box)
            box->setText("");
    }
    if (m_getCodeButton)
        m_getCodeButton->setEnabled(false);
    setVisible(true);
    if (m_touchListener)
        m_touchListener->setEnabled(true);
    stopAllActions();
    setPosition(engine::Vec2(Display::width, 0));
    runAction(engine::EaseIn::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(0, 0)), kEaseRate));
}

void RegisterPage::hide()
{
    if (m_touchListener)
        m_touchListener->setEnabled(false);
    runAction(engine::EaseOut::create(
        engine::MoveTo::create(kSlideSeconds, engine::Vec2(Display::width, 0)), kEaseRate));
}

void RegisterPage::editBoxTextChanged(engine::ui::EditBox*, const std::string&)
{
    _updateBtnStatus();
}

void RegisterPage::_updateBtnStatus()
{
    const bool phoneOk = m_phoneBox && loginforms::byteLength(m_phoneBox->getText()) == m_phoneLength;
    if (m_getCodeButton)
        m_getCodeButton->setEnabled(phoneOk);
    if (m_registerButton)
        m_registerButton->setEnabled(phoneOk && m_passwordBox && !m_passwordBox->getText().empty()
            && m_codeBox && loginforms::byteLength(m_codeBox->getText()) == kCodeLength);
}

void RegisterPage::openAreaList()
{
    if (!m_areaList)
        m_areaList = loginforms::attachAreaList(
            m_areaButton, "bgarea.png", [this](const std::string& code, int length, const std::string& name) {
                m_phoneLength = length;
                m_areaCode = code;
                if (m_areaCodeLabel)
                    m_areaCodeLabel->setString(code);
                if (m_areaNameLabel)
                    m_areaNameLabel->setString(name);
                _updateBtnStatus();
            });
    if (m_areaList)
        m_areaList->setVisible(true);
}

void RegisterPage::RegisterBtnGetCode(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    analytics::onEvent("REG注册发送验证码", {});
    WebRequest::ShareWebRequest()->RequestRegCode(
        loginforms::areaDigits(m_areaCode) + (m_phoneBox ? m_phoneBox->getText() : std::string()));
    if (m_getCodeLabel) {
        m_getCodeLabel->setString(formatText(text("REG_RESENDCODE_FORMAT"), kCountdownSeconds));
        m_getCodeLabel->setVisible(true);
    }
    m_countdown = kCountdownSeconds;
    schedule([this](float elapsed) { updateLabelTime(elapsed); }, 1.0f, kCountdownKey);
    if (m_getCodeButton)
        m_getCodeButton->setEnabled(false);
}

void RegisterPage::stopCountdown()
{
    unschedule(kCountdownKey);
    if (m_getCodeButton)
        m_getCodeButton->setEnabled(true);
    if (m_getCodeLabel)
        m_getCodeLabel->setString(text("REG_BTN_SENDCODE"));
}

void RegisterPage::updateLabelTime(float)
{
    --m_countdown;
    if (m_countdown < 0) {
        stopCountdown();
        return;
    }
    if (m_getCodeLabel)
        m_getCodeLabel->setString(formatText(text("REG_RESENDCODE_FORMAT"), m_countdown));
}

void RegisterPage::WebRegCodeBack(engine::EventCustom* event)
{
    const loginforms::Reply reply = loginforms::readCode(bodyOf(event));
    if (reply.kind == loginforms::Reply::Kind::Malformed) {
        loginforms::showMalformedReply();
        return;
    }
    if (reply.kind == loginforms::Reply::Kind::Missing || reply.code == 0)
        return;
    ui::showTextBox("REG_CODE_ERROR_REGISTED", "MSG_BTN_OK");
    stopCountdown();
}

void RegisterPage::RegisterBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    const std::string code = m_codeBox ? m_codeBox->getText() : std::string();
    const std::string password = m_passwordBox ? m_passwordBox->getText() : std::string();
    if (loginforms::byteLength(code) != kCodeLength) {
        ui::showSystemBox(text("REGISTER_ERROR_CODE"), "");
        return;
    }
    if (loginforms::byteLength(password) <= 5) {
        ui::showSystemBox(text("REGIST_ERRCODE_PWD_LENGTH"), "");
        return;
    }
    const std::string device = platformlinks::deviceId();
    WebRequest::ShareWebRequest()->RequestRegUser(
        loginforms::areaDigits(m_areaCode) + (m_phoneBox ? m_phoneBox->getText() : std::string()), password,
        device, code);
    ui::showLoading();
}

void RegisterPage::WebRegUeserBack(engine::EventCustom* event)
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
        const std::string phone = m_phoneBox ? m_phoneBox->getText() : std::string();
        const std::string password = m_passwordBox ? m_passwordBox->getText() : std::string();
        loginforms::rememberAccount(phone, password);
        // The values of this moment: later edits do not change the sign-in.
        const std::string userName = loginforms::areaDigits(m_areaCode) + phone;
        ui::showBox({ text("USER_REGIST_SUCESS"), text("MSG_BTN_OK"),
            [this, userName, password] { signInAfterRegistration(userName, password); } });
        analytics::onEvent("REG注册成功", {});
        break;
    }
    case -3:
        ui::showTextBox("REG_ERROR_REGISTED_YET", "MSG_BTN_OK");
        break;
    case -4:
        ui::showSystemBox(text("REG_ERROR_SVR_CLOSED"), text("MSG_BTN_OK"));
        break;
    case -2:
        ui::showTextBox("REGISTER_ERROR_CODE", "MSG_BTN_OK");
        break;
    default:
        ui::showSystemBox(text("REG_REGISTER_FAILED"), text("MSG_BTN_OK"));
        break;
    }
}

void RegisterPage::signInAfterRegistration(const std::string& userName, const std::string& password)
{
    // The login page beneath takes touches again should the sign-in fail.
    setVisible(false);
    if (m_touchListener)
        m_touchListener->setEnabled(false);
    if (m_signIn)
        m_signIn(userName, password);
}
