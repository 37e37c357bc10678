/*
 * Runs the page shown while a match waits to start: a panel with the match's title and code,
 * start, invite and share buttons, and a second start button for when the panel is closed. init
 * fails unless every named widget is found, so the other methods use them without null checks.
 * Sharing is a chain: onTouchShare stores the target, captureShareCode writes the card, a
 * scheduled tick runs saveThumbImage, and share follows when the thumbnail is written. writeJpeg
 * carries both file steps and keeps the page alive across them.
 */
#include "Scenes/Game/overlays/GameWaitPage.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Home/model/MatchInfo.h"
#include "base/Display.h"
#include "base/PageKit.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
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
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kCardPicture = "bg_share.png";
constexpr const char* kFont = "Consolas";
const engine::Color4B kCodeColour(255, 249, 227, 255);
const engine::Color4B kInfoColour(207, 200, 188, 255);

// Gives null for a null parent, a missing child and a child of another type alike, so one null
// check in initUI covers all three.
template <class T> T* childOf(engine::Node* parent, const char* name)
{
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

std::string writable(const char* name)
{
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

// Draws the node on a canvas of the size and writes it to the file as JPEG, then runs written.
// The canvas and the owner live until the file is written; nothing runs when no canvas can
// be made or the write cannot start.
void writeJpeg(engine::Ref* owner, engine::Node* node, const engine::Size& size, const std::string& file,
    std::function<void()> written)
{
    engine::RenderTexture* canvas
        = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas)
        return;
    canvas->begin();
    canvas->visitNode(node);
    canvas->end();
    canvas->retain();
    owner->retain();
    const bool started = canvas->saveToFile(file, engine::RenderTexture::Format::JPEG, false,
        [owner, written = std::move(written)](engine::RenderTexture* done, const std::string&) {
            // Gives back the canvas reference taken before the save; the owner's is kept until
            // written has run, because written uses the owner and the release may destroy it.
            done->release();
            written();
            owner->release();
        });
    // If the write did not start, the callback will not give back the two references, so they are
    // dropped here.
    if (!started) {
        canvas->release();
        owner->release();
    }
}

} // namespace

GameWaitPage::~GameWaitPage()
{
    // init can fail before initEvent has set the listener, hence the test.
    if (m_touchListener)
        getEventDispatcher()->removeEventListener(m_touchListener);
}

bool GameWaitPage::init()
{
    // The order matters: initEvent uses the widgets unchecked and may run only after initUI has
    // found them all.
    if (!engine::Layer::init() || !initUI())
        return false;
    initEvent();
    return true;
}

bool GameWaitPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    // Two buttons share this name, one directly under the root and one inside the panel.
    // getChildByName searches direct children, so the parent decides which one is found.
    m_looseStart = childOf<engine::ui::Button>(m_root, "BUTTON_START");
    m_panel = m_root->getChildByName("BACKGROUND");
    m_panelStart = childOf<engine::ui::Button>(m_panel, "BUTTON_START");
    m_inviteButton = childOf<engine::ui::Button>(m_panel, "BUTTON_INV");
    // The position in this array becomes the target number handed to onTouchShare, so the order
    // must agree with the constants that share switches on.
    const char* shares[] = { "BUTTON_FB", "BUTTON_MS", "BUTTON_WX", "BUTTON_TL" };
    for (int i = 0; i < 4; ++i)
        m_shareButtons[i] = childOf<engine::ui::Button>(m_panel, shares[i]);
    m_title = childOf<engine::ui::Text>(m_panel, "TEXT_TITLE");
    m_code = childOf<engine::ui::Text>(m_panel, "TEXT_ROOM_ID");
    m_vip = m_panel ? m_panel->getChildByName("VIP") : nullptr;
    // m_panel needs no test of its own: without it m_panelStart is null as well.
    if (!m_looseStart || !m_panelStart || !m_inviteButton || !m_shareButtons[0] || !m_shareButtons[1]
        || !m_shareButtons[2] || !m_shareButtons[3] || !m_title || !m_code || !m_vip) {
        engine::log("GameWaitPage: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    return true;
}

void GameWaitPage::initEvent()
{
    for (engine::ui::Button* start : { m_looseStart, m_panelStart })
        start->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onTouchStart(sender, type);
        });
    m_inviteButton->addClickEventListener([this](engine::Ref*) {
        // The invite action is set from outside, and a press does nothing while it is empty.
        if (m_invite)
            m_invite();
    });
    for (int target = 0; target < 4; ++target)
        m_shareButtons[target]->addTouchEventListener(
            [this, target](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                onTouchShare(sender, type, target);
            });

    // Once the panel is hidden the test turns false, so touches are no longer held back from what
    // lies below, while the listener itself stays registered.
    m_touchListener
        = pagekit::swallowTouches(m_panel, [this](const engine::Vec2&) { return m_panel->isVisible(); });
    m_touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        // The panel's bounding box is in its parent's coordinates, so the touch is converted to
        // the same space before the comparison.
        const engine::Vec2 point = m_panel->getParent()->convertToNodeSpace(touch->getLocation());
        if (!m_panel->getBoundingBox().containsPoint(point))
            hidePanel();
    };
}

void GameWaitPage::show()
{
    setVisible(true);
    const MatchInfo* match = GameData::getInstance()->GetMatchInfo();
    TextTable* texts = TextTable::getInstance();
    // Kinds 1 and 3 differ only in their title text. Kind 2 shows the VIP mark and moves the title
    // 57 to the right, from 236 to 293. Any other kind leaves title and mark as they were, but the
    // code below is still updated.
    switch (match->kind) {
    case 1:
    case 3:
        m_title->setString(texts->getTextByID(match->kind == 1 ? "GAME_MATCH_PRIVATE" : "GAME_MATCH_CLUB"));
        m_title->setPosition({ 236, 678 });
        m_vip->setVisible(false);
        break;
    case 2:
        m_title->setString(texts->getTextByID("GAME_MATCH_PUBLIC"));
        m_title->setPosition({ 293, 678 });
        m_vip->setVisible(true);
        break;
    default:
        break;
    }
    m_code->setString(formatText(texts->getTextByID("GAME_INV_CODE_FORMAT"), match->inviteCode));
}

void GameWaitPage::hide()
{
    setVisible(false);
}

void GameWaitPage::hidePanel()
{
    m_panel->setVisible(false);
    // The page itself stays visible, so the loose button takes over from the start button that
    // vanished with the panel.
    m_looseStart->setVisible(true);
}

void GameWaitPage::onTouchStart(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    if (type == engine::ui::Widget::TouchEventType::ENDED)
        GameData::getInstance()->RequesetGameStart();
}

void GameWaitPage::onTouchShare(engine::Ref*, engine::ui::Widget::TouchEventType type, int target)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    // Kept in a field because share runs only after two file writes; a later press before then
    // replaces it.
    m_target = target;
    captureShareCode();
}

std::string GameWaitPage::lengthText(int minutes)
{
    // 150 minutes give "2.5h"; the 60.0 avoids an integer division that would lose the half hour.
    return fmtstr("%.1fh", minutes / 60.0);
}

void GameWaitPage::captureShareCode()
{
    engine::Sprite* card = engine::Sprite::create(kCardPicture);
    if (!card)
        return;
    const engine::Size size = card->getContentSize();
    // Sprites are placed by their centre, so this fits the card exactly onto a canvas of its own
    // size.
    card->setPosition({ size.width / 2, size.height / 2 });
    const MatchInfo* match = GameData::getInstance()->GetMatchInfo();
    const engine::Vec2 middle(0.5f, 0.5f);
    const engine::Vec2 leftMiddle(0, 0.5f);
    if (engine::Label* code
        = createLabel(fmtstr("%d", match->inviteCode), kCodeColour, kFont, 120, middle, { Window::cx, 498 }))
        card->addChild(code);
    if (engine::Label* blinds = createLabel(fmtstr("%d/%d", match->smallBlind, match->bigBlind), kInfoColour,
            kFont, 50, leftMiddle, { 369, 316 }))
        card->addChild(blinds);
    if (engine::Label* length
        = createLabel(lengthText(match->length), kInfoColour, kFont, 50, leftMiddle, { 369, 236 }))
        card->addChild(length);

    writeJpeg(this, card, size, kCardFile, [this] {
        // The page may have been taken off its parent while the file was being written; the chain
        // then ends here and nothing is shared.
        if (getParent())
            scheduleOnce([this](float delta) { saveThumbImage(delta); }, 0, "save_thumb");
    });
}

void GameWaitPage::saveThumbImage(float)
{
    engine::Sprite* card = engine::Sprite::create(writable(kCardFile));
    if (!card)
        return;
    card->setScale(kThumbScale);
    const engine::Size full = card->getContentSize();
    // For a card 1000 wide the canvas is 300 wide and the centre of the shrunken sprite sits at
    // 150.
    const engine::Size scaled(full.width * kThumbScale, full.height * kThumbScale);
    card->setPosition({ scaled.width / 2, scaled.height / 2 });
    // share waits for this write, so the card and the thumbnail are both finished when it builds
    // their paths.
    writeJpeg(this, card, scaled, kThumbFile, [this] { share(); });
}

void GameWaitPage::share()
{
    const std::string card = writable(kCardFile);
    const std::string thumb = writable(kThumbFile);
    TextTable* texts = TextTable::getInstance();
    switch (m_target) {
    case kFacebook:
    case kMessenger:
        // m_target goes on unchanged as the first argument, so renumbering the share buttons would
        // also change what this call receives. A false result brings up the box with the text for
        // that target.
        if (!platformlinks::sharePhotoToFacebook(m_target, card))
            ui::showBox({ texts->getTextByID(
                              m_target == kFacebook ? "FRIENDADD_NO_FACEBOOK" : "FRIENDADD_NO_MESSAGER"),
                texts->getTextByID("FRIENDADD_SURE") });
        break;
    case kWeChat:
        platformlinks::shareImageToWeChat(0, card, thumb);
        break;
    case kTimeline:
        platformlinks::shareImageToWeChat(1, card, thumb);
        break;
    default:
        break;
    }
}
