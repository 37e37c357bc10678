#include "common/TitleWithBackLayer.h"

#include "base/Display.h"
#include "base/KeyboardDispatcher.h"
#include "base/PageKit.h"
#include "base/WidgetFactory.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <new>

namespace {

const engine::Color4B kTitleColour(192, 163, 117, 255);
// Ease-in t^0.2 on the way in (fast start); ease-out t^5 on the way out (fast finish).
constexpr float kEaseRate = 0.2f;

} // namespace

TitleWithBackLayer* TitleWithBackLayer::create(const std::string& title)
{
    TitleWithBackLayer* page = new (std::nothrow) TitleWithBackLayer();
    if (page && page->init(title)) {
        page->autorelease();
        return page;
    }
    delete page;
    return nullptr;
}

TitleWithBackLayer::~TitleWithBackLayer()
{
    // NOTE: a page dropped while shown (its parent removed it without remove()) must not
    // leave a dangling delegate behind.
    KeyboardDispatcher::getInstance()->removeAll(this);
}

bool TitleWithBackLayer::init(const std::string& title)
{
    if (!engine::Layer::init())
        return false;

    m_background = engine::Sprite::create("bg.png");
    if (m_background) {
        m_background->setName("background");
        m_background->setPosition(Display::center);
        addChild(m_background);
    }

    m_titleBar = engine::Sprite::create("titlebg.png");
    if (!m_titleBar)
        return false;
    m_titleBar->setName("titlebar");
    m_titleBar->setPosition(
        engine::Vec2(Display::cx, Display::height - m_titleBar->getContentSize().height / 2));
    addChild(m_titleBar, kTitleBarZOrder);

    m_backButton = engine::ui::Button::create("button_back.png", "", "");
    if (!m_backButton)
        return false;
    m_backButton->setName("btn_back");
    m_backButton->setPosition(engine::Vec2(40, 40));
    m_titleBar->addChild(m_backButton);

    m_optionButton = createTextButton("", 28, kTitleColour);
    if (!m_optionButton)
        return false;
    m_optionButton->setName("btn_option");
    m_optionButton->setZoomScale(0.01f);
    m_optionButton->setAnchorPoint(engine::Vec2(1, 0.5f));
    m_optionButton->setPosition(engine::Vec2(680, 40));
    m_optionButton->loadTextureNormal("option_title.png");
    m_titleBar->addChild(m_optionButton);

    m_titleLabel = engine::Label::createWithSystemFont(title, kSystemFont, 30, engine::Size::ZERO,
        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!m_titleLabel)
        return false;
    m_titleLabel->setName("title");
    m_titleLabel->setPosition(engine::Vec2(360, 40));
    m_titleLabel->setTextColor(kTitleColour);
    m_titleBar->addChild(m_titleLabel);

    setupEvents();
    return true;
}

void TitleWithBackLayer::setupEvents()
{
    // A hidden page lets every touch through.
    m_touchListener = pagekit::swallowTouches(this, [this](const engine::Vec2&) { return isVisible(); });
    m_touchListener->setEnabled(true);

    m_backButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED)
            return;
        getEventDispatcher()->dispatchCustomEvent(kBackEvent);
        onKeyReleased();
    });
}

void TitleWithBackLayer::show()
{
    setVisible(true);
    stopAllActions();
    setPosition(engine::Vec2(Display::width, 0));
    runAction(engine::EaseIn::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(0, 0)), kEaseRate));
    KeyboardDispatcher::getInstance()->addDelegate(this);
}

void TitleWithBackLayer::hide()
{
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    runAction(engine::Sequence::create(
        engine::EaseOut::create(
            engine::MoveTo::create(kSlideSeconds, engine::Vec2(Display::width, 0)), kEaseRate),
        engine::Hide::create(), nullptr));
}

void TitleWithBackLayer::remove()
{
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    m_touchListener->setEnabled(false);
    runAction(engine::Sequence::create(
        engine::EaseOut::create(
            engine::MoveTo::create(kSlideSeconds, engine::Vec2(Display::width, 0)), kEaseRate),
        engine::RemoveSelf::create(), nullptr));
}

bool TitleWithBackLayer::onKeyReleased()
{
    if (m_backButton->isVisible())
        hide();
    return true;
}

void TitleWithBackLayer::setTitleText(const std::string& title)
{
    m_titleLabel->setString(title);
}

void TitleWithBackLayer::setBackBtnVisibale(bool visible)
{
    m_backButton->setVisible(visible);
    m_backButton->setEnabled(visible);
}
