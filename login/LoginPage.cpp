/*
 * Takes a login from the form, a social button or signInWith to an opening front-end connection,
 * through a chain of callbacks. Each start records the login type, sets m_awaitingVersion and asks
 * for the version. Parsing a complete answer raises the config event from inside the parser, and
 * onConfigFresh there compares versions and dispatches on the type. The web reply then stores the
 * token and id and schedules the connect. Since these steps share no arguments, the type, the
 * given account and the flags must be set before the version request goes.
 */
#include "login/LoginPage.h"

#include "base/LabelPresets.h"
#include "base/WidgetFactory.h"
#include "common/ConfigManager.h"
#include "common/CredentialStore.h"
#include "common/EventNames.h"
#include "common/PlatformLinks.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "login/AreaNode.h"
#include "login/ForgetPwdPage.h"
#include "login/LoginForms.h"
#include "login/SvrSelectLayer.h"
#include "network/ConfigRefresh.h"
#include "network/ConnectManager.h"
#include "network/WebRequest.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

#include <rapidjson/document.h>

#include <cstdlib>

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kCream(255, 249, 227, 255);
// The swipe that opens the server chooser: from the right quarter to the left quarter.
constexpr float kSwipeStartAbove = 540;
// A swipe from above 540 to below 180 has moved more than 360 units to the left; both limits are
// exclusive.
constexpr float kSwipeEndBelow = 180;
// Counted in bytes, and applied by editBoxTextChanged alone, not by the first button state or an
// area pick.
constexpr int kMinPasswordLength = 6;

// Copies the body out of the event's untyped user data, so the sender must pass a std::string*. A
// null event or null data gives an empty string, which LoginLoginBack handles as a body that is
// not JSON.
std::string bodyOf(engine::EventCustom* event)
{
    const auto* text = static_cast<const std::string*>(event ? event->getUserData() : nullptr);
    return text ? *text : std::string();
}

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

// Returns null, with nothing added to the parent, when the picture gives no sprite; callers that
// hang children on the result must test it first.
engine::Sprite* addSprite(engine::Node* parent, const char* picture, const engine::Vec2& at, int z = 0)
{
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite) {
        sprite->setPosition(at);
        parent->addChild(sprite, z);
    }
    return sprite;
}

engine::Label* addLabel(engine::Node* parent, const std::string& words, const engine::Color4B& colour,
    float size, const engine::Vec2& anchor, const engine::Vec2& at, const char* name)
{
    engine::Label* label = createLabel(words, colour, kSystemFont, size, anchor, at);
    if (label) {
        label->setName(name);
        parent->addChild(label);
    }
    return label;
}

} // namespace

// Reads the area state before any widget exists, because initUI runs later, from onEnter, and the
// button rule and RequestLogin work from these members.
bool LoginPage::init()
{
    if (!engine::Layer::init())
        return false;
    engine::UserDefault* stored = engine::UserDefault::getInstance();
    m_areaCode = stored->getStringForKey("areaid", "+86");
    // The default in the read covers a missing key; this covers one stored as empty, which would
    // otherwise send the phone without area digits.
    if (m_areaCode.empty())
        m_areaCode = "+86";
    // 11 belongs with the "+86" default. The key's spelling must match the one RequestLogin
    // writes, or the stored length is lost.
    m_phoneLength = stored->getIntegerForKey("phonelenth", 11);
    return true;
}

LoginPage::~LoginPage()
{
    // The listeners capture this, so they must be gone before the page's memory is, even if onExit
    // did not run.
    m_listeners.removeAll();
}

// Registers again on each entry what onExit took away; the widgets are the exception, as initUI
// returns early once they are built. They come first so that a handler finds them.
void LoginPage::onEnter()
{
    engine::Layer::onEnter();
    initUI();
    initEvent();
    platformlinks::setLoginCallback(platformlinks::Social::WeChat,
        [this](bool success, const std::string& code) { onWeChatResult(success, code); });
    platformlinks::setLoginCallback(platformlinks::Social::Facebook,
        [this](bool success, const std::string& token) { onFacebookResult(success, token); });
    m_listeners.add(events::kRequestVersion, [this](engine::EventCustom* event) { onGetVersionInfo(event); });
}

void LoginPage::onExit()
{
    m_listeners.removeAll();
    engine::Layer::onExit();
    // Neither SDK's late result may reach a page that has gone.
    platformlinks::setLoginCallback(platformlinks::Social::WeChat, {});
    platformlinks::setLoginCallback(platformlinks::Social::Facebook, {});
    // Cancels a delayed connect still under way.
    stopAllActions();
}

void LoginPage::initUI()
{
    // The widgets are built on the first entry; a later entry finds them in place.
    if (m_built)
        return;
    // Also keeps the swipe listener at the end of this method from being registered a second time.
    m_built = true;
    engine::UserDefault* stored = engine::UserDefault::getInstance();

    addSprite(this, "bg_login.jpg", engine::Vec2(360, 640));

    // At z 10 this field and its children, the area list under the area button included, draw over
    // the siblings left at 0, such as the password field and the login button.
    engine::Sprite* phoneField = addSprite(this, "bg_input_1.png", engine::Vec2(360, 673), 10);
    if (phoneField) {
        phoneField->setName("phone_field");
        phoneField->addChild(createIcon("icon_num.png", engine::Vec2(55, 36)));
        m_phoneBox = loginforms::makeEditBox(200, 60, text("LOGIN_EMPTY_ACCNT"), 24, 24, this);
        if (m_phoneBox) {
            m_phoneBox->setName("login_phone");
            m_phoneBox->setPosition(engine::Vec2(245, 36));
            m_phoneBox->setInputMode(engine::ui::EditBox::InputMode::PHONE_NUMBER);
            // The bare phone: RequestLogin remembers it without the area digits and adds those to
            // the request, so the box can be refilled unchanged.
            m_phoneBox->setText(stored->getStringForKey("accountid"));
            phoneField->addChild(m_phoneBox);
        }
        // Read without a default, so a missing and an empty code both show "+86", in step with
        // m_areaCode from init.
        const std::string storedCode = stored->getStringForKey("areaid");
        m_areaCodeLabel = addLabel(phoneField, storedCode.empty() ? "+86" : storedCode, kWhite, 24,
            engine::Vec2(0, 0.5f), engine::Vec2(85, 36), "area_code");
        m_areaButton = loginforms::makeButton("bgarea1.png", "btn_area", std::string(), false);
        if (m_areaButton) {
            m_areaButton->setAnchorPoint(engine::Vec2(1, 0.5f));
            m_areaButton->setPosition(engine::Vec2(546, 36));
            phoneField->addChild(m_areaButton);
            const std::string storedName = stored->getStringForKey("areaname");
            m_areaNameLabel = addLabel(m_areaButton, storedName.empty() ? text("QUYU_CITY_1") : storedName,
                kWhite, 24, engine::Vec2(0.5f, 0.5f), engine::Vec2(84, 35), "area_name");
            addSprite(m_areaButton, "sj.png", engine::Vec2(165, 35));
        }
    }

    engine::Sprite* passwordField = addSprite(this, "bg_num1.png", engine::Vec2(278, 560));
    if (passwordField) {
        passwordField->setName("password_field");
        passwordField->addChild(createIcon("icon_pass.png", engine::Vec2(55, 36)));
        m_passwordBox = loginforms::makeEditBox(300, 60, text("LOGIN_EMPTY_PWD"), 24, 24, this);
        if (m_passwordBox) {
            m_passwordBox->setName("login_password");
            m_passwordBox->setPosition(engine::Vec2(229, 36));
            m_passwordBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
            m_passwordBox->setInputFlag(engine::ui::EditBox::InputFlag::PASSWORD);
            // The box itself holds the upper limit of 16; the lower limit works through the login
            // button's state.
            m_passwordBox->setMaxLength(kPasswordMaxLength);
            m_passwordBox->setText(credentials::get(credentials::kPassword));
            passwordField->addChild(m_passwordBox);
        }
    }

    m_loginButton = loginforms::makeButton("button_sign.png", "btn_login", text("LOGIN_LOGIN"));
    if (m_loginButton) {
        m_loginButton->setPosition(engine::Vec2(211, 459));
        addChild(m_loginButton);
    }
    m_registerButton = loginforms::makeButton("button_register.png", "btn_register", text("LOGIN_REGISTER"));
    if (m_registerButton) {
        m_registerButton->setPosition(engine::Vec2(509, 459));
        addChild(m_registerButton);
    }
    m_forgetButton = loginforms::makeButton("forget.png", "btn_forget", std::string(), false);
    if (m_forgetButton) {
        m_forgetButton->setPosition(engine::Vec2(560, 570));
        addChild(m_forgetButton);
    }
    if (engine::Label* version
        = createLabelCream24(platformlinks::versionName(), engine::Vec2(10, 30), engine::Vec2(0, 0.5f))) {
        version->setName("version");
        addChild(version);
    }

    m_signInBackground = addSprite(this, "sign_bg1.png", engine::Vec2(360, 150));
    if (m_signInBackground)
        m_signInBackground->setName("sign_in_bg");
    m_facebookButton = loginforms::makeButton("sign_icon_fb.png", "btn_facebook");
    if (m_facebookButton) {
        m_facebookButton->setPosition(engine::Vec2(492, 151.5f));
        addChild(m_facebookButton);
    }
    m_weChatButton = loginforms::makeButton("sign_icon_wei.png", "btn_wechat");
    if (m_weChatButton) {
        m_weChatButton->setPosition(engine::Vec2(258, 151.5f));
        addChild(m_weChatButton);
    }
    m_hintLabel = addLabel(this, text("Login_disanfang_info"), kCream, 28, engine::Vec2(0.5f, 0.5f),
        engine::Vec2(375, 263), "sign_in_hint");
    // A first setting from what is known at build time; onGetVersionInfo applies it again after
    // each version answer.
    setSignInVisible(ConfigManager::isUnReviewedVersion());

    // First state: the stored account's phone fits the stored length.
    const int storedLength = stored->getIntegerForKey("phonelenth", 11);
    // Looks at the phone alone: a stored phone of 11 digits with a stored length of 11 enables the
    // button even beside an empty password, and LoginBtnCallBack then asks for one. The first edit
    // of either box brings in the stricter rule.
    applyLoginButton(m_phoneBox && loginforms::byteLength(m_phoneBox->getText()) == storedLength);

    using Type = engine::ui::Widget::TouchEventType;
    if (m_loginButton)
        m_loginButton->addTouchEventListener([this](engine::Ref* s, Type t) { LoginBtnCallBack(s, t); });
    if (m_registerButton)
        m_registerButton->addTouchEventListener(
            [this](engine::Ref* s, Type t) { RegisterBtnCallBack(s, t); });
    if (m_forgetButton)
        m_forgetButton->addTouchEventListener([this](engine::Ref* s, Type t) { ForgetBtnCallBack(s, t); });
    if (m_areaButton)
        m_areaButton->addTouchEventListener([this](engine::Ref*, Type t) {
            if (t == Type::ENDED)
                openAreaList();
        });
    if (m_weChatButton)
        m_weChatButton->addTouchEventListener([this](engine::Ref*, Type t) {
            if (t != Type::ENDED)
                return;
            // Tested before startSocialLogin, so that without WeChat no overlay goes up and no
            // version request is sent.
            if (!platformlinks::isWeChatInstalled()) {
                ui::showBox({ "您没有安装微信", "确定" });
                return;
            }
            startSocialLogin(LOGIN_WECHAT);
        });
    if (m_facebookButton)
        m_facebookButton->addTouchEventListener([this](engine::Ref*, Type t) {
            if (t == Type::ENDED)
                startSocialLogin(LOGIN_FACEBOOK);
        });

    // The server chooser's swipe; the page's widgets see a touch before this listener.
    auto* swipe = engine::EventListenerTouchOneByOne::create();
    // The touch stays available to other listeners, as most touches starting on the right side are
    // not a swipe.
    swipe->setSwallowTouches(false);
    // The same test as in onTouchBegan below; keep the two alike when the starting edge changes.
    swipe->claimTest = [](const engine::Vec2& at) { return at.x > kSwipeStartAbove; };
    swipe->onTouchBegan
        = [](engine::Touch* touch, engine::Event*) { return touch->getLocation().x > kSwipeStartAbove; };
    // Compares the end point only, not the path or the height: a touch from x 600 to 100 opens the
    // chooser, one from 600 to 180 does not. CanSelectSvr is asked at that moment, so a changed
    // setting counts at once.
    swipe->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (touch->getLocation().x < kSwipeEndBelow && ConfigManager::getInstance()->CanSelectSvr())
            showSvrSelectLayer();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(swipe, this);
}

// Runs on each entry, unlike the building of the widgets, because onExit empties m_listeners.
void LoginPage::initEvent()
{
    m_listeners.add(events::kRequestUserLogin, [this](engine::EventCustom* event) { LoginLoginBack(event); });
    m_listeners.add(events::kConfigFresh, [this](engine::EventCustom*) { onConfigFresh(); });
    // A failed web login: the web requests show their box; the overlay goes with it.
    m_listeners.add(events::kHttpNetworkError, [](engine::EventCustom* event) {
        // Here the user data is the name of the request that failed, not a reply; failures of
        // other requests leave the overlay as it is.
        if (bodyOf(event) == events::kRequestUserLogin)
            ui::hideLoading();
    });
}

void LoginPage::setSignInVisible(bool visible)
{
    // The casts give the list one element type. A widget whose picture failed to load is null here
    // and is skipped.
    for (engine::Node* node :
        { static_cast<engine::Node*>(m_facebookButton), static_cast<engine::Node*>(m_weChatButton),
            static_cast<engine::Node*>(m_hintLabel), static_cast<engine::Node*>(m_signInBackground) }) {
        if (node)
            node->setVisible(visible);
    }
}

void LoginPage::applyLoginButton(bool enabled)
{
    if (m_loginButton)
        m_loginButton->setEnabled(enabled);
}

// Both boxes report here, and the button needs both conditions at once: with a phone length of 11,
// eleven digits and a password of 6 bytes. Bytes are not characters, so two three-byte characters
// already reach 6.
void LoginPage::editBoxTextChanged(engine::ui::EditBox*, const std::string&)
{
    if (!m_phoneBox || !m_passwordBox)
        return;
    applyLoginButton(loginforms::byteLength(m_phoneBox->getText()) == m_phoneLength
        && loginforms::byteLength(m_passwordBox->getText()) >= kMinPasswordLength);
}

void LoginPage::openAreaList()
{
    // Made once and shown again later; if the making failed, the pointer stays null and the next
    // press tries again.
    if (!m_areaList)
        m_areaList = loginforms::attachAreaList(
            m_areaButton, "bgarea.png", [this](const std::string& code, int length, const std::string& name) {
                // A pick changes the members and labels but not the stored preferences, which
                // RequestLogin writes when the form's login goes out.
                m_areaCode = code;
                m_phoneLength = length;
                if (m_areaCodeLabel)
                    m_areaCodeLabel->setString(code);
                if (m_areaNameLabel)
                    m_areaNameLabel->setString(name);
                // Tests the phone against the new area's length: with 11 digits typed, picking an
                // area of length 8 turns the button off.
                applyLoginButton(m_phoneBox && loginforms::byteLength(m_phoneBox->getText()) == length);
            });
    if (m_areaList)
        m_areaList->setVisible(true);
}

void LoginPage::RegisterBtnCallBack(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    // Calling an empty std::function throws, so the press does nothing until a callback has been
    // set.
    if (type == engine::ui::Widget::TouchEventType::ENDED && m_registerCallback)
        m_registerCallback();
}

void LoginPage::ForgetBtnCallBack(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    // A new page for each press, unlike the area list and the server chooser, which are kept and
    // shown again.
    ForgetPwdPage* page = ForgetPwdPage::create();
    if (!page)
        return;
    page->setName("forget_page");
    page->setSignInCallback(
        [this](const std::string& userName, const std::string& password) { signInWith(userName, password); });
    // 512 puts it above the server chooser's 255. As a child of this page it can call back into
    // signInWith through the captured this.
    addChild(page, kForgetPageZOrder);
    page->show();
}

void LoginPage::showSvrSelectLayer()
{
    // Built at the first swipe that passes; a failed creation leaves null, so a later swipe tries
    // again.
    if (!m_serverChooser) {
        m_serverChooser = SvrSelectLayer::create();
        if (!m_serverChooser)
            return;
        m_serverChooser->setName("server_list");
        m_serverChooser->setLocalZOrder(kServerChooserZOrder);
        addChild(m_serverChooser);
    }
    m_serverChooser->show();
}

// Checks that both boxes hold text, then sends only the version request; the login itself follows
// from the gate, where RequestLogin reads the boxes afresh. The overlay goes up first, so each
// early return must take it down.
void LoginPage::LoginBtnCallBack(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    ui::showLoading();
    if (!m_phoneBox || m_phoneBox->getText().empty()) {
        ui::hideLoading();
        ui::showSystemBox(text("LOGIN_ERROR_NEED_ACCOUNT"), "");
        return;
    }
    if (!m_passwordBox || m_passwordBox->getText().empty()) {
        ui::hideLoading();
        ui::showSystemBox(text("LOGIN_ERROR_NEED_PWD"), "");
        return;
    }
    m_loginType = LOGIN_PHONE;
    // An account left from signInWith would win over the form in RequestLogin.
    forgetGivenAccount();
    // Set before the request, because onGetVersionInfo uses it to tell whether a failed answer has
    // to be reported.
    m_awaitingVersion = true;
    WebRequest::ShareWebRequest()->RequestVersionInfo();
}

// Keeps the account in members because the version answer comes later, and leaves the form's boxes
// alone. The type is set to phone so that an earlier social choice cannot steer the login. The
// user name already has its area digits, and RequestLogin sends it as it stands.
void LoginPage::signInWith(const std::string& userName, const std::string& password)
{
    m_loginType = LOGIN_PHONE;
    m_givenUserName = userName;
    m_givenPassword = password;
    m_hasGivenAccount = true;
    m_awaitingVersion = true;
    ui::showLoading();
    WebRequest::ShareWebRequest()->RequestVersionInfo();
}

// The flag alone decides in RequestLogin; the strings are cleared too so that the password is not
// kept past its use.
void LoginPage::forgetGivenAccount()
{
    m_hasGivenAccount = false;
    m_givenUserName.clear();
    m_givenPassword.clear();
}

void LoginPage::startSocialLogin(int type)
{
    m_loginType = type;
    forgetGivenAccount();
    m_awaitingVersion = true;
    ui::showLoading();
    WebRequest::ShareWebRequest()->RequestVersionInfo();
}

void LoginPage::onGetVersionInfo(engine::EventCustom* event)
{
    // Must be cleared before the parse: onConfigFresh runs inside it and sets the flag, so a flag
    // still false afterwards means that the gate was not reached.
    m_gateRan = false;
    // A complete answer on the login scene raises "E_ID_CONFIG_FRESH" inside: the gate.
    const VersionInfo* parsed = ConfigManager::getInstance()->parseVersionInfo(bodyOf(event));
    // Asked again after the parse, so that the social buttons follow the present state and not the
    // one at build time.
    setSignInVisible(ConfigManager::isUnReviewedVersion());
    // An answer that no login was waiting for changes the social buttons but shows no error box.
    if (m_awaitingVersion && !m_gateRan) {
        // No gate, so no login: the overlay goes now, with a word why, not at its time-out.
        m_awaitingVersion = false;
        // A given account lasts for one attempt; a later press must not find it.
        forgetGivenAccount();
        engine::log("LoginPage: the version answer is %s", parsed ? "incomplete" : "not JSON");
        ui::hideLoading();
        ui::showTextBox("client_err_connet_server", "MSG_BTN_OK");
    }
}

void LoginPage::onConfigFresh()
{
    m_gateRan = true;
    m_awaitingVersion = false;
    ConfigManager* config = ConfigManager::getInstance();
    // Relies on the version info being there, which holds because the event comes from the parsing
    // of a complete answer.
    const long long server = config->getVersionInfo()->version;
    // Any difference stops the login, not just a newer server: with 104 here, both 103 and 105
    // bring up the box. Both sides are compared as long long.
    if (server != static_cast<long long>(config->getLocalVersion())) {
        forgetGivenAccount();
        // The first button ends the process and the second starts the update; neither goes on with
        // the login.
        ui::showBox({ text("login_err_new_version"), text("FRIENDINFO_CANCEL"), [] { std::exit(0); },
            text("login_new_version_dialog_yes"), [] { platformlinks::updateApp(); } });
        ui::hideLoading();
        return;
    }
    // Takes down the overlay of the version request. RequestLogin puts up its own, while a social
    // login shows none until the platform's result arrives.
    ui::hideLoading();
    _loginWithType();
}

// For the social types this only starts the platform's login; the result comes back through the
// callbacks set in onEnter. m_loginType is a plain int, so an unknown value falls to the default
// and does nothing.
void LoginPage::_loginWithType()
{
    switch (m_loginType) {
    case LOGIN_PHONE:
        RequestLogin();
        break;
    case LOGIN_WECHAT:
        platformlinks::login(platformlinks::Social::WeChat);
        break;
    case LOGIN_FACEBOOK:
        platformlinks::login(platformlinks::Social::Facebook);
        break;
    default:
        break;
    }
}

void LoginPage::onWeChatResult(bool success, const std::string& code)
{
    // A failed authorisation ends the attempt with a log line and no box; a new press starts again
    // from the version request.
    if (!success) {
        ui::hideLoading();
        engine::log("微信授权失败");
        return;
    }
    // The gate removed the overlay before the platform's login began, so it goes up again for the
    // web request.
    ui::showLoading();
    WebRequest::ShareWebRequest()->RequestLoginWx(code);
}

// Works as onWeChatResult does, with Facebook's token in place of the code.
void LoginPage::onFacebookResult(bool success, const std::string& token)
{
    if (!success) {
        ui::hideLoading();
        engine::log("Facebook授权失败");
        return;
    }
    ui::showLoading();
    WebRequest::ShareWebRequest()->RequestLoginFacebook(token);
}

void LoginPage::RequestLogin()
{
    if (m_hasGivenAccount) {
        // The account a registration or a password change just made: its page stored it.
        const std::string userName = m_givenUserName;
        const std::string password = m_givenPassword;
        // The copies above must be taken first: this clears the members, and the request below
        // still needs their values.
        forgetGivenAccount();
        OnReqestLogin();
        WebRequest::ShareWebRequest()->RequestLogin(userName, password, platformlinks::deviceId());
        return;
    }
    const std::string phone = m_phoneBox ? m_phoneBox->getText() : std::string();
    const std::string password = m_passwordBox ? m_passwordBox->getText() : std::string();
    // The press checked the boxes too, but their text can change while the version answer is under
    // way.
    if (phone.empty() || password.empty()) {
        ui::hideLoading();
        return;
    }
    const std::string device = platformlinks::deviceId();
    OnReqestLogin();
    // Remembered before the reply is known, so a refused login is pre-filled next time as well.
    loginforms::rememberAccount(phone, password);
    // With "+86" and an 11-digit phone the user name sent has 13 digits, starting with 86.
    WebRequest::ShareWebRequest()->RequestLogin(loginforms::areaDigits(m_areaCode) + phone, password, device);
    engine::UserDefault* stored = engine::UserDefault::getInstance();
    // The three area values are stored together, so that the next start shows a code, name and
    // length that match. A given account returns earlier and leaves them untouched.
    stored->setStringForKey("areaid", m_areaCode);
    stored->setIntegerForKey("phonelenth", m_phoneLength);
    stored->setStringForKey("areaname", m_areaNameLabel ? m_areaNameLabel->getString() : std::string());
}

// Called just before the web request on both ways through RequestLogin, so the 30 s limit covers
// the wait for the reply.
void LoginPage::OnReqestLogin()
{
    ui::showLoadingFor(kLoginTimeOutSeconds);
}

void LoginPage::OnLoginEnd()
{
    ui::hideLoading();
}

// Sorts the reply by what it lacks: a body that is not JSON gets the malformed alert, one without
// an integer code the password error, and the rest goes by code. Each way out takes the overlay
// down except an accepted login, which still has to connect.
void LoginPage::LoginLoginBack(engine::EventCustom* event)
{
    const std::string body = bodyOf(event);
    rapidjson::Document doc;
    doc.Parse(body.c_str(), body.size());
    if (doc.HasParseError()) {
        loginforms::showMalformedReply();
        OnLoginEnd();
        return;
    }
    engine::UserDefault::getInstance()->setBoolForKey("autoLogin", false);
    // A body such as [] parses without error but has no members, and FindMember may only be called
    // on an object; null then reads as a missing member. The pointers it returns point into doc.
    auto member = [&doc](const char* name) -> const rapidjson::Value* {
        if (!doc.IsObject())
            return nullptr;
        auto found = doc.FindMember(name);
        return found == doc.MemberEnd() ? nullptr : &found->value;
    };
    const rapidjson::Value* code = member("code");
    if (!code || !code->IsInt()) {
        ui::showTextBox("LOGIN_ERROR_PWD", "MSG_BTN_OK");
        OnLoginEnd();
        return;
    }
    switch (code->GetInt()) {
    case 0: {
        const rapidjson::Value* token = member("userToken");
        const rapidjson::Value* id = member("id");
        // Both members are checked before anything is stored, so a faulty reply leaves the earlier
        // token and id in place. IsInt also refuses an id above 2147483647.
        if (!token || !token->IsString() || !id || !id->IsInt()) {
            // Accepted without the means to sign in: as a failed login.
            ui::showTextBox("LOGIN_ERROR_PWD", "MSG_BTN_OK");
            OnLoginEnd();
            return;
        }
        UserData::getInstance()->SetToken(std::string(token->GetString(), token->GetStringLength()));
        UserData::getInstance()->SetUserID(static_cast<unsigned int>(id->GetInt()));
        engine::UserDefault::getInstance()->setIntegerForKey("UserID", id->GetInt());
        NetConnect* connection = ConnectManager::getConnect(SERVER_TYPE_FEP);
        // Only an accepted login may point the connection elsewhere.
        const rapidjson::Value* host = member("unionIP");
        const rapidjson::Value* port = member("unionPort");
        // Host and port are taken as a pair; if either is missing or of the wrong type, the
        // connection keeps its present address.
        if (host && host->IsString() && port && port->IsInt())
            connection->resetAddrInfo(host->GetString(), port->GetInt());
        // Closes a connection still open to the old address, so that the delayed connect starts
        // afresh.
        connection->closeConnect();
        // The delay runs as an action of this page, which is how onExit can cancel it. The
        // callback fetches the connection again when it fires and captures nothing.
        runAction(engine::Sequence::create(engine::DelayTime::create(kConnectDelaySeconds),
            engine::CallFunc::create([] { ConnectManager::getConnect(SERVER_TYPE_FEP)->connect(); }),
            nullptr));
        // The overlay stays while the connection opens and the lobby's login runs.
        break;
    }
    // The refusals below differ in the message shown; the token and id stay as they were.
    case -4:
        ui::showSystemBox(text("LOGIN_ERROR_SVR_CLOSED"), "");
        ui::hideLoading();
        break;
    case -1:
        ui::showTextBox("LOGIN__ERR_ACCOUNT_IS_NOT_EXIST", "MSG_BTN_OK");
        ui::hideLoading();
        break;
    case -8:
        ui::showTextBox("REGISTER_ERROR_PWD", "MSG_BTN_OK");
        ui::hideLoading();
        break;
    // Other codes end the wait without a message.
    default:
        OnLoginEnd();
        break;
    }
}
