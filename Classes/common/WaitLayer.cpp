/*
 * Dims the screen, swallows touches and steps one sprite through five pictures on a timer. onEnter
 * builds the children once but restarts the counter and the timer on each entry; UpdateSchedule
 * then only swaps the sprite's texture.
 */
#include "common/WaitLayer.h"

#include "base/PageKit.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

#include <cstdio>

void WaitLayer::onEnter()
{
    engine::Layer::onEnter();
    // NOTE: built on the first entry only; entering again must not stack a second
    // dimming and listener on the first.
    if (!m_built) {
        m_built = true;
        pagekit::swallowTouches(this);

        const engine::Size window = engine::Director::getInstance()->getWinSize();
        engine::LayerColor* dim
            = engine::LayerColor::create(engine::Color4B(0, 0, 0, 100), window.width, window.height);
        addChild(dim);
        m_picture = engine::Sprite::create("loading_1.png");
        // Without the picture the layer still dims and blocks touches; UpdateSchedule checks the
        // pointer again.
        if (m_picture) {
            m_picture->setPosition(engine::Vec2(window.width / 2, window.height / 2));
            dim->addChild(m_picture);
        }
    }
    m_counter = 0;
    schedule(ENGINE_SCHEDULE_SELECTOR(WaitLayer::UpdateSchedule), 0.15f);
    setLocalZOrder(kLocalZOrder);
}

void WaitLayer::UpdateSchedule(float dt)
{
    (void)dt;
    // The counter runs from 0 to 4 and the file number is one higher: 0 steps to 1 and shows
    // "loading_2.png", 4 wraps to 0 and shows "loading_1.png".
    m_counter = (m_counter + 1) % 5;
    if (!m_picture)
        return;
    char name[32];
    std::snprintf(name, sizeof name, "loading_%d.png", m_counter + 1);
    // A picture that cannot be loaded leaves the previous one showing.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name))
        m_picture->setTexture(texture);
}
