/*
 * Shows the picture of a player or club, starting from a default one. setAvartarInfo asks
 * HeadManage for the picture; if none comes back, the current texture stays until a download event
 * with the same id makes the view ask again. It listens only between onEnter and onExit.
 */
#include "network/AvartarView.h"

#include "common/EventNames.h"
#include "engine/event/EventCustom.h"
#include "network/HeadManage.h"

namespace {

constexpr float kSmallScale = 0.93f;

} // namespace

AvartarView::~AvartarView()
{
    // The listener captures this, so it must not outlive the view, even one destroyed without
    // onExit.
    removeListeners();
}

bool AvartarView::init()
{
    // NOTE: the engine sprite's initWithTexture runs init() again; that inner call is the
    // plain sprite's own.
    if (m_initialising)
        return engine::Sprite::init();
    m_initialising = true;
    const bool pictured = engine::Sprite::initWithFile(HeadManage::kDefaultPicture);
    // Reset before the result is tested, so a failed init does not leave later calls on the inner
    // path.
    m_initialising = false;
    if (!pictured)
        return false;
    m_border = engine::Sprite::create("head_border.png");
    if (m_border) {
        const engine::Size size = getContentSize();
        m_border->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        addChild(m_border);
    }
    return true;
}

void AvartarView::setAvartarInfo(long long photoId, bool isClub)
{
    m_photoId = photoId;
    m_isClub = isClub;
    // Photo id 0 stands for no own picture: the default is set at once and HeadManage is not
    // asked.
    if (photoId != 0)
        updateAvartar();
    else
        setTexture(isClub ? "avatar_default_club.png" : HeadManage::kDefaultPicture);
}

void AvartarView::setSize(AvartarSize size)
{
    if (size == AVARTAR_SMALL)
        setScale(kSmallScale);
}

void AvartarView::updateAvartar()
{
    engine::Sprite* picture = HeadManage::ShareManage()->GetHeadSprite(m_photoId, m_isClub, true);
    // Only the texture is taken over; the returned sprite is not added to the scene.
    if (picture)
        setTexture(picture->getTexture());
}

void AvartarView::onAvartarDownload(engine::EventCustom* event)
{
    // The event's data must point to a long long, as the cast cannot check it. Events for other
    // ids, or without data, are ignored.
    const auto* id = static_cast<const long long*>(event ? event->getUserData() : nullptr);
    if (id && *id == m_photoId)
        updateAvartar();
}

void AvartarView::onEnter()
{
    engine::Sprite::onEnter();
    m_listeners.add(events::kAvartarDone, [this](engine::EventCustom* event) { onAvartarDownload(event); });
}

void AvartarView::onExit()
{
    removeListeners();
    engine::Sprite::onExit();
}

void AvartarView::removeListeners()
{
    m_listeners.removeAll();
}
