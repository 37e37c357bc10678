/*
 * Builds a modal message box with one or two buttons over a dimmed layer. Each create runs an
 * init, which makes the common frame, adds the buttons and finally wires them up in setupEvents.
 * Button touches and the back key meet in answer, which runs the chosen callback and then removes
 * the box. The box takes the back key on entering a scene and gives it back on leaving.
 */
#include "common/MsgBox.h"

#include "base/Display.h"
#include "base/KeyboardDispatcher.h"
#include "base/PageKit.h"
#include "base/WidgetFactory.h"
#include "common/RunningScene.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <new>

namespace {

// Returns an autoreleased box, so the caller must show or retain it before the frame ends. If init
// fails, the half-built box is deleted and the caller gets null.
template <typename... Args> MsgBox* build(MsgBox* box, Args&&... args)
{
    if (box && box->init(std::forward<Args>(args)...)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

engine::ui::Button* makeButton(const std::string& picture, const std::string& title, float size,
    const engine::Vec2& position, const char* name)
{
    engine::ui::Button* button = engine::ui::Button::create(picture, "", "");
    if (!button)
        return nullptr;
    button->setPosition(position);
    button->setTitleText(title);
    button->setTitleFontSize(size);
    button->setTitleColor(engine::Color3B(0, 0, 0));
    button->setName(name);
    return button;
}

} // namespace

// The constructor is protected, so the allocation happens here rather than in build().
MsgBox* MsgBox::create(const std::string& title, const std::string& content, const std::string& buttonText,
    const Callback& callback)
{
    (void)title; // accepted and not shown
    return create(content, buttonText, callback);
}

MsgBox* MsgBox::create(const std::string& content, const std::string& buttonText, const Callback& callback)
{
    return build(new (std::nothrow) MsgBox(), content, buttonText, callback);
}

MsgBox* MsgBox::create(const std::string& title, const std::string& content, const std::string& firstText,
    const Callback& firstCallback, const std::string& secondText, const Callback& secondCallback)
{
    (void)title; // accepted and not shown
    return create(content, firstText, firstCallback, secondText, secondCallback);
}

MsgBox* MsgBox::create(const std::string& content, const std::string& firstText,
    const Callback& firstCallback, const std::string& secondText, const Callback& secondCallback)
{
    return build(new (std::nothrow) MsgBox(), content, firstText, firstCallback, secondText, secondCallback);
}

// The part that both forms of init share; it must succeed before they read m_panel.
bool MsgBox::initFrame(const std::string& content)
{
    if (!initWithColor(engine::Color4B(0, 0, 0, 150)))
        return false;
    m_panel = engine::Sprite::create("bg_tishi.png");
    if (!m_panel)
        return false;
    m_panel->setName("panel");
    m_panel->setPosition(Display::center);
    addChild(m_panel);

    const engine::Size panel = m_panel->getContentSize();
    // The text is placed in the panel's own coordinates: on a panel of 600 by 400 it is centred at
    // (300, 240), and its lines wrap at 500.
    m_content = createLabel(content, engine::Color4B(255, 255, 255, 255), kSystemFont, 30,
        engine::Vec2(0.5f, 0.5f), engine::Vec2(panel.width / 2, panel.height / 2 + 40));
    if (!m_content)
        return false;
    m_content->setName("content");
    m_content->setMaxLineWidth(panel.width - 100);
    m_content->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    m_panel->addChild(m_content);
    return true;
}

bool MsgBox::init(const std::string& content, const std::string& buttonText, const Callback& callback)
{
    if (!initFrame(content))
        return false;
    const engine::Size panel = m_panel->getContentSize();
    m_firstButton
        = makeButton("ts_btnyes1.png", buttonText, 28, engine::Vec2(panel.width / 2, 120), "btn_first");
    if (!m_firstButton)
        return false;
    m_panel->addChild(m_firstButton);
    m_firstCallback = callback;
    setupEvents();
    return true;
}

bool MsgBox::init(const std::string& content, const std::string& firstText, const Callback& firstCallback,
    const std::string& secondText, const Callback& secondCallback)
{
    if (!initFrame(content))
        return false;
    const engine::Size panel = m_panel->getContentSize();
    // The buttons are centred on the panel's left and right halves: at x 150 and 450 for a width
    // of 600.
    m_firstButton
        = makeButton("ts_btnno.png", firstText, 30, engine::Vec2(panel.width / 4, 120), "btn_first");
    m_secondButton
        = makeButton("ts_btnyes.png", secondText, 30, engine::Vec2(panel.width * 3 / 4, 120), "btn_second");
    // Either button missing fails the whole box, so a question is not shown with only one of its
    // answers.
    if (!m_firstButton || !m_secondButton)
        return false;
    m_panel->addChild(m_firstButton);
    m_panel->addChild(m_secondButton);
    m_firstCallback = firstCallback;
    m_secondCallback = secondCallback;
    setupEvents();
    return true;
}

// Must follow the creation of the buttons, as it attaches to them directly. The callbacks are read
// from the members at the touch, not copied here.
void MsgBox::setupEvents()
{
    // No condition is passed, unlike in LoadingView, because this box is removed after an answer
    // rather than hidden.
    m_touchListener = pagekit::swallowTouches(this);

    pagekit::onTouchEnded(m_firstButton, [this] { answer(m_firstCallback); });
    if (m_secondButton) {
        pagekit::onTouchEnded(m_secondButton, [this] { answer(m_secondCallback); });
    }
}

void MsgBox::answer(const Callback& callback)
{
    // NOTE: the callback may open another box or switch scenes, and the removal releases
    // this box while its button is still reporting the touch; keep it until the frame ends.
    retain();
    // Run from a local copy, so the function being executed does not depend on the box's member
    // staying unchanged.
    const Callback run = callback;
    if (run)
        run();
    // Comes after the callback, so the box is still on its scene while the callback runs. The
    // removal also leads to onExit, which gives up the back key.
    removeFromParent();
    // Balances the retain above, but only at the end of the frame.
    autorelease();
}

void MsgBox::show()
{
    engine::Scene* scene = RunningScene::getScene();
    // A box that is not added has no parent to hold it, so an autoreleased one disappears at the
    // end of the frame and its callbacks are not run.
    if (!scene) {
        engine::log("MsgBox::show: no running scene; the box is not shown");
        return;
    }
    setLocalZOrder(kLocalZOrder);
    scene->addChild(this, kLocalZOrder);
}

// The back key counts as the first button, which in a two-button box is the left one. With no
// button at all, the box just closes.
bool MsgBox::onKeyReleased()
{
    if (m_firstButton)
        answer(m_firstCallback);
    else if (m_secondButton)
        answer(m_secondCallback);
    else
        answer(nullptr);
    return true;
}

void MsgBox::onEnter()
{
    engine::LayerColor::onEnter();
    KeyboardDispatcher::getInstance()->addDelegate(this);
}

void MsgBox::onExit()
{
    // Done before the base class exit, in the reverse order of onEnter.
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    engine::LayerColor::onExit();
}
