#include "common/Toast.h"

#include "base/Display.h"
#include "base/LabelPresets.h"

#include "engine/base/Scheduler.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

#include <new>

ToastLayer* ToastLayer::s_instance = nullptr;
std::function<void()> ToastLayer::showDoneCallback;

ToastManager* ToastManager::getInstance()
{
    static ToastManager manager;
    return &manager;
}

void ToastManager::addTask(const ToastInfo& info)
{
    m_tasks.push_back(info);
}

ToastInfo ToastManager::getTask()
{
    ToastInfo front = m_tasks.front();
    m_tasks.pop_front();
    return front;
}

ToastLayer* ToastLayer::create(ToastInfo info)
{
    ToastLayer* layer = new (std::nothrow) ToastLayer();
    if (layer && layer->initWithInfo(info)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ToastLayer::initWithInfo(const ToastInfo& info)
{
    if (!engine::Layer::init())
        return false;
    m_info = info;
    setName("toast");
    // The fade-out reaches the bubble and its text.
    setCascadeOpacityEnabled(true);

    engine::Scale9Sprite* bubble = engine::Scale9Sprite::create(engine::Rect(20, 20, 160, 60), "prompt.png");
    if (!bubble)
        return false;
    bubble->setName("bubble");
    bubble->setCascadeOpacityEnabled(true);
    bubble->setPosition(engine::Vec2(Display::cx, Display::cy));
    addChild(bubble);

    engine::Label* label = createLabelCream26(m_info.text, engine::Vec2(0, 0), engine::Vec2(0.5f, 0.5f));
    if (!label)
        return false;
    label->setName("text");
    if (label->getContentSize().width > kMaxLineWidth)
        label->setMaxLineWidth(kMaxLineWidth);
    label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    bubble->addChild(label);

    const engine::Size text = label->getContentSize();
    bubble->setContentSize(engine::Size(text.width + 30, text.height + 30));
    label->setPosition(engine::Vec2((text.width + 30) / 2, (text.height + 30) / 2));

    const float half = m_info.seconds / 2;
    runAction(engine::Sequence::create(engine::DelayTime::create(half), engine::FadeOut::create(half),
        engine::RemoveSelf::create(), nullptr));
    return true;
}

void ToastLayer::onEnter()
{
    engine::Layer::onEnter();
    s_instance = this;
}

void ToastLayer::onExit()
{
    engine::Layer::onExit();
    if (s_instance == this)
        s_instance = nullptr;
    stopAllActions();
    if (showDoneCallback) {
        const std::function<void()> done = showDoneCallback;
        done();
    }
}

namespace Toast {

void makeToast(const std::string& text, float seconds)
{
    ToastManager::getInstance()->addTask(ToastInfo { text, seconds });
    if (!ToastLayer::s_instance)
        show();
}

void show()
{
    ToastManager* manager = ToastManager::getInstance();
    if (!manager->haveTask())
        return;
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene || !scene->isRunning()) {
        // NOTE: a toast that leaves with a scene being replaced would put the next one on
        // that dying scene and lose it; it waits one frame for the new scene instead.
        director->getScheduler()->runOnMainThread([] {
            if (!ToastLayer::s_instance)
                show();
        });
        return;
    }
    const ToastInfo info = manager->getTask();
    ToastLayer::showDoneCallback = [] { show(); };
    if (ToastLayer* layer = ToastLayer::create(info))
        scene->addChild(layer, ToastLayer::kLocalZOrder);
}

} // namespace Toast
