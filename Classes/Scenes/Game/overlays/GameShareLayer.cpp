/*
 * Runs a chain of steps that ends in a share: a released button goes through choose to
 * captureShareCode, whose finished file schedules saveThumbImage, whose finished file calls share.
 * The target travels beside the chain in m_shareTarget and is read at the very end. Both saves
 * finish later through a callback, so the layer retains itself for each one and releases itself
 * either in the callback or at once if the save did not start. Showing and hiding also enter and
 * remove the layer as a back-key delegate.
 */
#include "Scenes/Game/overlays/GameShareLayer.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Home/model/MatchInfo.h"
#include "base/KeyboardDispatcher.h"
#include "base/PageKit.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "base/WidgetFactory.h"
#include "common/PlatformLinks.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

#include <cstdio>
#include <new>

namespace {

const engine::Color4B kCodeColour(255, 249, 227, 255);
const engine::Color4B kInfoColour(207, 200, 188, 255);
constexpr const char* kCardFont = "Consolas";
constexpr int kCardZOrder = 256;

// Two ints of at most 11 characters each and a slash fit easily in the buffer. A format with one
// number ignores the second argument, so callers pass 0 for it.
std::string printed(const char* format, int first, int second)
{
    char text[48];
    std::snprintf(text, sizeof text, format, first, second);
    return text;
}

} // namespace

GameShareLayer::~GameShareLayer()
{
    // The layer may be destroyed while still shown, without hide having taken it off the
    // dispatcher.
    KeyboardDispatcher::getInstance()->removeAll(this);
    // Balances the retain made in captureShareCode for the latest card.
    if (m_card)
        m_card->release();
}

bool GameShareLayer::init()
{
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 125)))
        return false;
    initUI();
    initEvent();
    return true;
}

void GameShareLayer::initUI()
{
    engine::Node* root = engine::CSLoader::createNode(kLayoutFile);
    // Without the layout the layer still comes up, as a bare dimmer with the panel and buttons
    // null; initEvent skips null buttons and lets any touch close it.
    if (!root)
        return;
    addChild(root);
    m_background = getUINode<engine::ui::Layout>(root, "BACKGROUND");
    if (!m_background)
        return;
    m_fbButton = getUINode<engine::ui::Button>(m_background, "BUTTON_FB");
    m_messengerButton = getUINode<engine::ui::Button>(m_background, "BUTTON_MES");
    m_wxButton = getUINode<engine::ui::Button>(m_background, "BUTTON_WX");
    m_timelineButton = getUINode<engine::ui::Button>(m_background, "BUTTON_TL");
}

void GameShareLayer::initEvent()
{
    // hide only makes the layer invisible and leaves the listener registered, so the visibility
    // test is what lets touches through to the table afterwards.
    m_touchListener = pagekit::swallowTouches(this, [this](const engine::Vec2&) { return isVisible(); });
    m_touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        // Only where the touch ends counts: a touch that slides off the panel closes it.
        if (!m_background || !m_background->getParent()) {
            hide();
            return;
        }
        // The bounding box is expressed in the coordinates of the panel's parent, so the touch has
        // to be converted to that space and not to the panel's own.
        const engine::Vec2 at = m_background->getParent()->convertToNodeSpace(touch->getLocation());
        if (!m_background->getBoundingBox().containsPoint(at))
            hide();
    };

    const struct {
        engine::ui::Button* button;
        int target;
    } buttons[] = { { m_wxButton, WX_FRIEND }, { m_timelineButton, WX_TIMELINE }, { m_fbButton, FACEBOOK },
        { m_messengerButton, MESSENGER } };
    for (const auto& entry : buttons) {
        if (!entry.button)
            continue;
        // Captured by value, since the local array is gone by the time a button is pressed.
        const int target = entry.target;
        pagekit::onTouchEnded(entry.button, [this, target] { choose(target); });
    }
}

void GameShareLayer::show()
{
    setVisible(true);
    // Shown twice, it must still leave the back-key stack with one hide.
    if (!KeyboardDispatcher::getInstance()->hasDelegate(this))
        KeyboardDispatcher::getInstance()->addDelegate(this);
}

void GameShareLayer::hide()
{
    setVisible(false);
    KeyboardDispatcher::getInstance()->removeDelegate(this);
}

bool GameShareLayer::onKeyReleased()
{
    hide();
    return true;
}

void GameShareLayer::choose(int target)
{
    // Set before the drawing starts, because share picks the target from this field after both
    // files are written.
    m_shareTarget = target;
    captureShareCode();
}

std::string GameShareLayer::lengthText(const MatchInfo& match)
{
    // NOTE: a match that ends by hands shows its hand limit; read as minutes it would give
    // a meaningless number of hours.
    if (match.mode != MatchInfo::kTimedMode)
        return formatText(TextTable::getInstance()->getTextByID("GAME_SHARE_HANDS_FORMAT"), match.length);
    char text[32];
    // Dividing by 60.0 keeps the fraction: 90 minutes give "1.5h" and 100 give "1.7h".
    std::snprintf(text, sizeof text, "%.1fh", match.length / 60.0);
    return text;
}

void GameShareLayer::captureShareCode()
{
    engine::Sprite* card = engine::Sprite::create(kCardPicture);
    if (!card) {
        engine::log("GameShareLayer: no card picture %s", kCardPicture);
        return;
    }
    // The previous card is let go only once the new picture has loaded; a failed load above keeps
    // the old one.
    if (m_card)
        m_card->release();
    m_card = card;
    // The sprite comes autoreleased and gets no parent here, so this reference is what keeps it
    // alive after the call.
    m_card->retain();
    card->setLocalZOrder(kCardZOrder);
    const engine::Size size = card->getContentSize();
    // A sprite is placed by its centre, so half its size puts its lower left corner at the canvas
    // origin and the whole card on the canvas.
    card->setPosition(engine::Vec2(size.width / 2, size.height / 2));

    const MatchInfo& match = *GameData::getInstance()->GetMatchInfo();
    // The label positions are in the card's own coordinates. The code is centred on its point,
    // while blinds and length are anchored at their left edge and so line up at x 369. A label
    // that cannot be made is left out and the card is still saved.
    if (engine::Label* code = createLabel(printed("%d", match.inviteCode, 0), kCodeColour, kCardFont, 120,
            engine::Vec2(0.5f, 0.5f), engine::Vec2(360, 498)))
        card->addChild(code);
    if (engine::Label* blinds = createLabel(printed("%d/%d", match.smallBlind, match.bigBlind), kInfoColour,
            kCardFont, 50, engine::Vec2(0, 0.5f), engine::Vec2(369, 316)))
        card->addChild(blinds);
    if (engine::Label* length = createLabel(
            lengthText(match), kInfoColour, kCardFont, 50, engine::Vec2(0, 0.5f), engine::Vec2(369, 236)))
        card->addChild(length);

    engine::RenderTexture* target
        = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target)
        return;
    target->begin();
    target->visitNode(card);
    target->end();
    // Keeps the layer alive until the file callback has used this; the callback's release or the
    // one after a failed start gives the reference back.
    retain();
    const bool started = target->saveToFile(kCardFile, engine::RenderTexture::Format::JPEG, false,
        [this](engine::RenderTexture*, const std::string&) {
            // Each saved card gets its own tick, so a second press before the first share
            // is done still shares both (to the target pressed last).
            const std::string key = "share_thumb_" + std::to_string(m_pendingThumbs++);
            scheduleOnce([this](float delay) { saveThumbImage(delay); }, 0, key);
            release();
        });
    if (!started)
        release();
}

void GameShareLayer::saveThumbImage(float)
{
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    const std::string cardPath = folder + kCardFile;
    // The file was just rewritten: a cached texture of it would be the previous card.
    engine::TextureCache::getInstance()->removeTextureForKey(cardPath);
    engine::Sprite* picture = engine::Sprite::create(cardPath);
    if (!picture) {
        engine::log("GameShareLayer: cannot read %s", cardPath.c_str());
        return;
    }
    const engine::Size size = picture->getContentSize();
    // Canvas and position shrink with the picture: a card 1000 wide is drawn on a canvas 300 wide
    // with its centre at 150.
    picture->setScale(kThumbScale);
    picture->setPosition(engine::Vec2(size.width * kThumbScale / 2, size.height * kThumbScale / 2));
    engine::RenderTexture* target = engine::RenderTexture::create(
        static_cast<int>(size.width * kThumbScale), static_cast<int>(size.height * kThumbScale));
    if (!target)
        return;
    target->begin();
    target->visitNode(picture);
    target->end();
    retain();
    const bool started = target->saveToFile(kThumbFile, engine::RenderTexture::Format::JPEG, false,
        [this](engine::RenderTexture*, const std::string&) {
            // share comes before release, which may drop the last reference and destroy the layer.
            share();
            release();
        });
    if (!started)
        release();
}

void GameShareLayer::share()
{
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    const std::string card = folder + kCardFile;
    const std::string thumb = folder + kThumbFile;
    switch (m_shareTarget) {
    case WX_FRIEND:
    case WX_TIMELINE:
        // The first argument picks the WeChat destination, 0 for a chat and 1 for the timeline.
        // The thumbnail goes to WeChat only; the Facebook and Messenger calls take the full card.
        platformlinks::shareImageToWeChat(m_shareTarget == WX_FRIEND ? 0 : 1, card, thumb);
        break;
    case FACEBOOK:
        if (!platformlinks::sharePhotoToFacebook(0, card))
            ui::showBox({ TextTable::getInstance()->getTextByID("FRIENDADD_NO_FACEBOOK"),
                TextTable::getInstance()->getTextByID("FRIENDADD_SURE") });
        break;
    case MESSENGER:
        if (!platformlinks::sharePhotoToFacebook(1, card))
            ui::showBox({ TextTable::getInstance()->getTextByID("FRIENDADD_NO_MESSAGER"),
                TextTable::getInstance()->getTextByID("FRIENDADD_SURE") });
        break;
    default:
        break;
    }
}
