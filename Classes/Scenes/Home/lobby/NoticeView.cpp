#include "Scenes/Home/lobby/NoticeView.h"

#include "base/PageKit.h"
#include "common/ConfigManager.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/WebView.h"

#include <optional>

namespace {

std::optional<NoticeView::Addresses>& configuredAddresses()
{
    static std::optional<NoticeView::Addresses> addresses;
    return addresses;
}

engine::Size webSize(float height)
{
    return { 720, height };
}

} // namespace

void NoticeView::setAddresses(const Addresses& addresses)
{
    if (addresses.page.empty())
        configuredAddresses().reset();
    else
        configuredAddresses() = addresses;
}

NoticeView::Addresses NoticeView::getAddresses()
{
    if (configuredAddresses())
        return *configuredAddresses();
    const std::string server = ConfigManager::getInstance()->getDefaultSvrAddr().WebSvr;
    return { server + "/notice/index.html", server + "/notice/close.html" };
}

NoticeView::~NoticeView()
{
    if (m_touchListener)
        getEventDispatcher()->removeEventListener(m_touchListener);
}

bool NoticeView::init()
{
    if (!engine::Layer::init())
        return false;

    engine::Sprite* background = engine::Sprite::create("ggbg.png");
    if (background) {
        background->setPosition({ 360, 640 });
        addChild(background);
    }

    m_titleBar = engine::Sprite::create("titlebg.png");
    if (!m_titleBar)
        m_titleBar = engine::Sprite::create();
    m_titleBar->setName("notice_title");
    m_titleBar->setPosition({ 360, 1280 - m_titleBar->getContentSize().height / 2 });
    addChild(m_titleBar, 255);

    m_backButton = engine::ui::Button::create("button_back.png");
    m_backButton->setName("btn_back");
    m_backButton->setPosition({ 40, 40 });
    m_backButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED && m_webView->canGoBack())
            m_webView->goBack();
    });
    m_titleBar->addChild(m_backButton);

    m_webView = engine::ui::WebView::create();
    m_webView->setName("notice_web");
    m_webView->setContentSize(webSize(kWebHeight));
    m_webView->setPosition({ 360, kWebHeight / 2 });
    m_webView->setScalesPageToFit(true);
    m_webView->setOnShouldStartLoading(
        [this](engine::ui::WebView*, const std::string& url) { return onShouldStartLoading(url); });
    m_webView->setOnDidFinishLoading([this](engine::ui::WebView*, const std::string&) { onPageFinished(); });
    addChild(m_webView);

    m_closeButton = engine::ui::Button::create("icon_add_club.png");
    m_closeButton->setName("btn_close");
    m_closeButton->setPosition({ 360, 640 });
    pagekit::onTouchEnded(m_closeButton, [this] { close(); });
    addChild(m_closeButton, 255);

    m_touchListener = pagekit::swallowTouches(this, [this](const engine::Vec2&) { return isVisible(); });

    const Addresses addresses = getAddresses();
    m_closeAddress = addresses.close;
    m_webView->loadURL(addresses.page);
    return true;
}

void NoticeView::show()
{
    setVisible(true);
    m_webView->setVisible(true);
}

void NoticeView::close()
{
    setVisible(false);
    m_webView->setVisible(false);
}

bool NoticeView::onShouldStartLoading(const std::string& url)
{
    engine::log("%s", url.c_str());
    if (url == m_closeAddress) {
        close();
        return false;
    }
    return true;
}

void NoticeView::onPageFinished()
{
    if (m_webView->canGoBack()) {
        m_webView->setContentSize(webSize(kWebHeight));
        m_webView->setPosition({ 360, kWebHeight / 2 });
        m_titleBar->setVisible(true);
        return;
    }
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    m_webView->setContentSize(webSize(height));
    m_webView->setPosition({ 360, height / 2 });
    m_titleBar->setVisible(false);
}
