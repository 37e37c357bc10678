/*
 * Takes a still of the running scene, blurs it off screen and shows it as a child sprite. Each
 * updateTex runs the whole path again: scene to first canvas, canvas through SpriteBlur to a
 * second one, and that texture to the picture. If a step fails, it returns early and the former
 * picture, if there is one, stays; init succeeds even then.
 */
#include "common/BlurCoverLayer.h"

#include "common/SpriteBlur.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

bool BlurCoverLayer::init()
{
    if (!engine::Layer::init())
        return false;
    updateTex();
    return true;
}

// A render texture holds its rows bottom-up, so a plain sprite of it shows it upside
// down; going through two of them turns the still upright again.
void BlurCoverLayer::updateTex()
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    const int width = static_cast<int>(window.width);
    const int height = static_cast<int>(window.height);
    const engine::Vec2 centre(window.width / 2, window.height / 2);

    engine::RenderTexture* capture = engine::RenderTexture::create(width, height);
    if (!capture)
        return;
    // Hidden so that an earlier still is not captured and blurred again. The layer is always
    // visible afterwards, even if its owner had hidden it.
    setVisible(false);
    capture->begin();
    if (engine::Scene* scene = director->getRunningScene())
        capture->visitNode(scene);
    capture->end();
    setVisible(true);

    SpriteBlur* blur = SpriteBlur::createWithTexture(capture->getTexture());
    if (!blur)
        return;
    blur->setBlurRadius(kBlurRadius);
    blur->setBlurSampleNum(kBlurSampleNum);
    blur->setPosition(centre);

    engine::RenderTexture* blurred = engine::RenderTexture::create(width, height);
    if (!blurred)
        return;
    blurred->begin();
    blurred->visitNode(blur);
    blurred->end();

    if (!m_picture) {
        m_picture = engine::Sprite::createWithTexture(blurred->getTexture());
        if (!m_picture)
            return;
        m_picture->setPosition(centre);
        addChild(m_picture);
    } else {
        // Later stills only swap the texture, so the sprite remains the same child and pointers
        // from getPicture stay good.
        m_picture->setTexture(blurred->getTexture());
    }
}
