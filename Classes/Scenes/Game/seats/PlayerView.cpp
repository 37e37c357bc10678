/*
 * Builds nearly all of a seat's nodes in init(), then works by switching their visibility, text,
 * textures and actions as the scene calls in. init() fails when a node it needs is missing, so the
 * other methods use those pointers unchecked; the particle effects may be null and are tested at
 * each use. reset() is the common ground of the empty and the taken seat: both start from
 * everything hidden and show what they need. During a hand, m_actionStatus decides whether the
 * last bubble may fade, and m_localIdx picks the bubble's side and the cards' home. Animated nodes
 * are reused, so a new animation first stops the old one, whose closing step would otherwise hide
 * the new content.
 */
#include "Scenes/Game/seats/PlayerView.h"

#include "Scenes/Game/model/GamePlayerManager.h"
#include "Scenes/Game/scene/TableLayout.h"
#include "Scenes/Game/seats/EmoteActionManager.h"
#include "Scenes/Game/seats/GameTextMsgView.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "Scenes/Game/seats/SeatRing.h"
#include "base/LabelPresets.h"
#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/TextTable.h"
#include "network/AvartarView.h"

#include "engine/base/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;
using engine::ui::Button;
using TouchEventType = engine::ui::Widget::TouchEventType;

namespace {

constexpr float kRingStartPercent = 50;
constexpr int kParticleCapacity = 500;
constexpr float kParticleScale = 0.5f;
constexpr float kBackScale = 0.33f;
constexpr float kFaceScale = 0.57f;
constexpr uint8_t kFoldedOpacity = 155;
constexpr float kActionBubbleY = 8;
constexpr float kChipsWonRise = 115;
// The hand type's spot on the winner's glow.
const Vec2 kHandTypeOnTheGlow(64, 125);
// A sprite's colour multiplies its picture, so this darkens a losing card to about 65 % (166 /
// 255) and white leaves it as drawn.
const engine::Color3B kLoserGrey(166, 166, 166);
const engine::Color3B kWhite(255, 255, 255);
// A light gold: the darker gold of the other table texts left the amount at under 3:1 on
// the felt it rises to.
const engine::Color4B kChipsWonColour(240, 208, 140, 255);
// Where a folded hand's backs fly: the middle of the table, 0.8 of the way up.
const Vec2 kMuckPoint(360, 1024);
// Longer than any voice clip; keeps a wild length from the wire inside an int.
constexpr float kLongestClip = 3600;

// The middle in the node's own unscaled coordinates, which is where a child has to be put to sit
// centred on its parent.
Vec2 centreOf(const engine::Node* node)
{
    const engine::Size& size = node->getContentSize();
    return Vec2(size.width / 2, size.height / 2);
}

// A picture that fails to load gives null and adds nothing to the parent; the builders carry on
// and init() judges the result afterwards.
engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, const Vec2& at, const char* name)
{
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite)
        return nullptr;
    sprite->setPosition(at);
    sprite->setName(name);
    parent->addChild(sprite);
    return sprite;
}

// Takes the label already made, so a null from a failed creation passes straight through to the
// member that init() checks.
engine::Label* addLabel(engine::Node* parent, engine::Label* label, const char* name)
{
    if (!label)
        return nullptr;
    label->setName(name);
    parent->addChild(label);
    return label;
}

// A free-moving effect alone in a batch of its own (the batch is what moves and shows).
engine::ParticleBatchNode* addEffect(engine::Node* parent, const char* file, const Vec2& at, const char* name)
{
    engine::ParticleSystemQuad* effect = engine::ParticleSystemQuad::create(file);
    if (!effect)
        return nullptr;
    effect->setPositionType(engine::ParticleSystem::PositionType::FREE);
    effect->setPosition(Vec2::ZERO);
    // A batch draws its children with one shared texture, so it has to be made from the effect's
    // own.
    engine::ParticleBatchNode* batch
        = engine::ParticleBatchNode::createWithTexture(effect->getTexture(), kParticleCapacity);
    if (!batch)
        return nullptr;
    batch->setScale(kParticleScale);
    batch->setPosition(at);
    batch->setName(name);
    batch->addChild(effect);
    parent->addChild(batch);
    return batch;
}

// Null is allowed, since init() accepts a seat whose all-in effect could not be loaded.
void setShown(engine::Node* node, bool shown)
{
    if (node)
        node->setVisible(shown);
}

// The word is the middle of a picture's file name: kActionFilling gives "filling" and so
// "bubble_filling_l.png" or "bubble_filling_r.png". Null means the status has no bubble.
const char* actionWord(int status)
{
    switch (status) {
    case PlayerView::kActionPass:
        return "pass";
    case PlayerView::kActionFollow:
        return "follow";
    case PlayerView::kActionFilling:
        return "filling";
    case PlayerView::kActionAllIn:
        return "allin";
    case PlayerView::kActionDiscard:
        return "discard";
    case PlayerView::kActionDelay:
        return "delay";
    default:
        return nullptr;
    }
}

// The bubble a seat's game status leaves after a snapshot; -1 for none.
int bubbleOfGameStatus(int gameStatus)
{
    // Game statuses 2 to 6 lie two above the action numbers 0 to 4, so 5 becomes kActionAllIn (3).
    // No game status leads to kActionDelay.
    switch (gameStatus) {
    case 2:
        return PlayerView::kActionPass;
    case 3:
        return PlayerView::kActionFollow;
    case 4:
        return PlayerView::kActionFilling;
    case 5:
        return PlayerView::kActionAllIn;
    case 6:
        return PlayerView::kActionDiscard;
    default:
        return -1;
    }
}

} // namespace

bool PlayerView::init()
{
    if (!Node::init())
        return false;
    // The points for both table sizes are worked out once here, indexed by local position.
    for (int i = 0; i < 9; ++i)
        m_arc9[i] = seatring::arcPoint(i, 9);
    for (int i = 0; i < 6; ++i)
        m_arc6[i] = seatring::arcPoint(i, 6);

    // The avatar has to come first: the countdown ring is its child, and buildCountdown() gives up
    // without it. The order also sets what is drawn over what among children of equal z-order.
    buildAvatar();
    buildCountdown();
    buildCards();
    buildLabels();
    buildResults();
    // The chips plate, the winner's glow and the voice bubble are covered through their labels,
    // which are made only when the parent exists. The ring's two effects and the all-in effect are
    // left out on purpose: a seat works without them.
    if (!m_avatar || !m_sitButton || !m_ring || !m_cardBack1 || !m_cardBack2 || !m_voiceLabel || !m_nameLabel
        || !m_actionBubble || !m_chipsLabel || !m_waitLabel || !m_resultCard1 || !m_resultCard2
        || !m_handTypeLabel || !m_winMark || !m_shownCard1 || !m_shownCard2 || !m_chipsWonLabel)
        return false;

    // The avatar's own button last, over everything drawn on the avatar.
    m_avatarButton = Button::create("transparent.png");
    if (!m_avatarButton)
        return false;
    m_avatarButton->setName("avatar_button");
    m_avatarButton->setScale9Enabled(true);
    // The size is copied once, after buildAvatar() has set the small avatar; a change of avatar
    // size later would have to resize this button too.
    m_avatarButton->setContentSize(m_avatar->getContentSize());
    m_avatarButton->setPosition(centreOf(m_avatar));
    m_avatar->addChild(m_avatarButton);

    // One handler serves both buttons; onBtnCliked() tells them apart by the sender.
    auto handler = [this](engine::Ref* sender, TouchEventType type) { onBtnCliked(sender, type); };
    m_sitButton->addTouchEventListener(handler);
    m_avatarButton->addTouchEventListener(handler);
    // Has to follow the checks above, because reset() uses the ring and setWaitSitdown() the
    // button and the name without testing them.
    return setWaitSitdown();
}

void PlayerView::buildAvatar()
{
    m_avatar = AvartarView::create();
    if (!m_avatar)
        return;
    m_avatar->setName("avatar");
    m_avatar->setSize(AvartarView::AVARTAR_SMALL);
    addChild(m_avatar);

    m_sitButton = Button::create("sitdown.png", "sitdown.png", "kongwei.png");
    if (m_sitButton) {
        m_sitButton->setName("sit_button");
        addChild(m_sitButton);
    }
}

void PlayerView::buildCountdown()
{
    if (!m_avatar)
        return;
    engine::Sprite* picture = engine::Sprite::create("circle_thinking.png");
    m_ring = picture ? engine::ProgressTimer::create(picture) : nullptr;
    if (!m_ring)
        return;
    m_ring->setName("countdown_ring");
    m_ring->setType(engine::ProgressTimer::Type::RADIAL);
    m_ring->setReverseDirection(true);
    // Holds only until init() ends, where setWaitSitdown() leads through reset() and
    // hideCountDown() to updateCountDown(0).
    m_ring->setPercentage(kRingStartPercent);
    m_ring->setPosition(centreOf(m_avatar));
    m_avatar->addChild(m_ring);
    // Head and trail are the ring's children, so they appear and vanish with it and are placed in
    // its coordinates. The all-in effect hangs on the seat itself and is switched separately.
    m_ringHead = addEffect(m_ring, "radioparticlehead.plist", Vec2::ZERO, "ring_head");
    m_ringTrail = addEffect(m_ring, "radioparticle.plist", Vec2::ZERO, "ring_trail");
    m_allIn = addEffect(this, "allin.plist", Vec2::ZERO, "allin_effect");
}

void PlayerView::buildCards()
{
    m_cardGroup = Node::create();
    m_cardGroup->setName("card_backs");
    // m_localIdx starts at 0, the bottom place, so the group starts at the spot for it;
    // showPlayerDiscard() picks the group's home by the same rule.
    m_cardGroup->setPosition(seatring::kCardsAtBottom);
    addChild(m_cardGroup);
    m_cardBack1 = addSprite(m_cardGroup, "poker_back.png", Vec2(-5, 0), "card_back_1");
    m_cardBack2 = addSprite(m_cardGroup, "poker_back.png", Vec2(13, 0), "card_back_2");
    if (m_cardBack1)
        m_cardBack1->setScale(kBackScale);
    if (m_cardBack2) {
        m_cardBack2->setScale(kBackScale);
        m_cardBack2->setRotation(15);
    }

    m_voiceBubble = engine::Sprite::create("bg_yuyin_l.png");
    if (!m_voiceBubble)
        return;
    m_voiceBubble->setName("voice_bubble");
    m_voiceBubble->setPosition(Vec2(18, -62));
    // The high z-order keeps the bubble over the parts of the seat that are added later with the
    // default order.
    addChild(m_voiceBubble, 255);
    engine::Label* voice = createLabel(
        "", engine::Color4B(255, 255, 255, 255), kSystemFont, 24, Vec2(0.5f, 0.5f), Vec2(70, 20));
    m_voiceLabel = addLabel(m_voiceBubble, voice, "voice_label");
}

void PlayerView::buildLabels()
{
    m_nameLabel = addLabel(this, createLabelCream22("", Vec2(0, 61.5f), Vec2(0.5f, 0.5f)), "name_label");

    // Made without a picture; showBubble() sets one each time before showing it.
    m_actionBubble = engine::Sprite::create();
    if (m_actionBubble) {
        m_actionBubble->setName("action_bubble");
        // NOTE: at (0, 30) a bubble lay over the nickname above it; 22 units lower its top
        // meets the name's bottom, over the avatar's upper half instead.
        m_actionBubble->setPosition(Vec2(0, kActionBubbleY));
        // Anchored at its lower left corner, the bubble keeps that corner in place while it grows
        // and when pictures of different sizes are swapped in.
        m_actionBubble->setAnchorPoint(Vec2(0, 0));
        addChild(m_actionBubble);
    }

    m_chipsBg = addSprite(this, "moneybg.png", Vec2(0, -65), "chips_bg");
    if (m_chipsBg) {
        m_chipsLabel = addLabel(
            m_chipsBg, createLabelCream22("9600", centreOf(m_chipsBg), Vec2(0.5f, 0.5f)), "chips_label");
    }
    // Stands on the same spot as the chips plate: updateStatus() shows either the chips figure or
    // this text there.
    m_waitLabel = addLabel(this,
        createLabelStone24(
            TextTable::getInstance()->getTextByID("PLAYER_WAIT_ACCEPT"), Vec2(0, -65), Vec2(0.5f, 0.5f)),
        "wait_label");
}

void PlayerView::buildResults()
{
    // Any valid card picture will do here, since the real faces are set before these sprites are
    // shown.
    const std::string unset = getPokerImageName(1);
    m_resultGroup = Node::create();
    m_resultGroup->setName("result_group");
    addChild(m_resultGroup);
    m_resultCard1 = addSprite(m_resultGroup, unset, Vec2(-20, -10), "result_card_1");
    m_resultCard2 = addSprite(m_resultGroup, unset, Vec2(20, -10), "result_card_2");
    m_winBg = addSprite(m_resultGroup, "game_bg_win.png", Vec2(0, 12), "win_bg");
    if (m_winBg) {
        // NOTE: the translucent glow lies behind the winner's cards, not over them.
        m_winBg->setLocalZOrder(-1);
        // As the glow's child the label is seen only together with the glow, and its position is
        // in the glow's coordinates, hence the conversions in placeHandType().
        m_handTypeLabel = addLabel(
            m_winBg, createLabelCream22("", kHandTypeOnTheGlow, Vec2(0.5f, 0.5f)), "hand_type_label");
    }
    m_winMark = addSprite(m_resultGroup, "game_win.png", Vec2(20, -40), "win_mark");

    // Same places as the result cards, but children of the seat, so showPrivateCards() can show
    // them while the result group is hidden.
    m_shownCard1 = addSprite(this, unset, Vec2(-20, -10), "shown_card_1");
    m_shownCard2 = addSprite(this, unset, Vec2(20, -10), "shown_card_2");
    for (engine::Sprite* card : { m_resultCard1, m_resultCard2, m_shownCard1, m_shownCard2 }) {
        if (card)
            card->setScale(kFaceScale);
    }
    m_chipsWonLabel = addLabel(
        this, createLabel("", kChipsWonColour, "Consolas", 26, Vec2(0.5f, 0.5f), Vec2::ZERO), "chips_won");
}

// --- buttons and who sits here ------------------------------------------------------------

void PlayerView::onBtnCliked(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    // Only a touch released on the button counts; a press, a move or a cancelled touch does
    // nothing.
    if (type != TouchEventType::ENDED)
        return;
    // Any sender other than the sit button selects the avatar's callback here, so the next test
    // must confirm the sender before calling it.
    const std::function<void()>& callback = sender == m_sitButton ? m_sitdownCallback : m_avatarCallback;
    if ((sender == m_sitButton || sender == m_avatarButton) && callback)
        callback();
}

void PlayerView::setSitdownEnabled(bool enabled)
{
    m_sitButton->setEnabled(enabled);
}

// Hides the two card backs one by one but leaves their group as it is, so after a reset the backs
// need setHandCard1() and setHandCard2() to be seen again, besides a visible group.
void PlayerView::reset()
{
    for (engine::Node* node : std::initializer_list<engine::Node*> { m_resultGroup, m_avatar, m_nameLabel,
             m_chipsBg, m_waitLabel, m_sitButton, m_actionBubble, m_voiceBubble, m_cardBack1, m_cardBack2,
             m_chipsWonLabel, m_allIn, m_shownCard1, m_shownCard2 })
        setShown(node, false);
    hideCountDown();
}

bool PlayerView::setWaitSitdown()
{
    reset();
    m_sitButton->setVisible(true);
    m_nameLabel->setString("");
    return true;
}

void PlayerView::setPlayerStandup()
{
    reset();
    m_sitButton->setVisible(true);
}

void PlayerView::setPlayerSitdown(int playerId)
{
    // Clears whatever the previous occupant left on show before the new player's parts are
    // switched on.
    reset();
    m_sitButton->setVisible(false);
    m_avatar->setVisible(true);
    m_nameLabel->setVisible(true);
    setShown(m_chipsBg, true);
    // The seat shows its chips again, also after a buy-in wait of an earlier player.
    m_chipsLabel->setVisible(true);
    const PlayerBaseInfo* member = GamePlayerManager::getInstance()->getPlayerByID(playerId);
    // A player missing from the registry still gets the look of a taken seat; chips, nickname and
    // photo are then not written.
    if (!member)
        return;
    setChipsValue(member->chips);
    m_nameLabel->setString(member->nickname);
    m_avatar->setAvartarInfo(member->photoId, false);
}

void PlayerView::setChipsValue(int chips)
{
    m_chipsLabel->setString(std::to_string(chips));
}

bool PlayerView::writeBuyInWait(int seat)
{
    const PlayerBaseInfo& member = GamePlayerManager::getInstance()->getPlayerBaseInfoByIndex(seat);
    if (member.memberType == kMemberWaitBring) {
        const long long now = static_cast<long long>(engine::Clock::getInstance()->wallTime());
        // Seconds left until the deadline, held at 0 once it has passed: with a deadline of 1000,
        // a clock at 970 gives 30 and a clock at 1005 gives 0. The subtraction is done in long
        // long so that it cannot overflow an int.
        const long long left = std::max(0LL, static_cast<long long>(member.bringDeadline) - now);
        m_waitLabel->setString(formatText(TextTable::getInstance()->getTextByID("PLAYER_WAIT_BRING"), left));
        return true;
    }
    if (member.memberType == kMemberWaitAccept) {
        m_waitLabel->setString(TextTable::getInstance()->getTextByID("PLAYER_WAIT_ACCEPT"));
        return true;
    }
    return false;
}

void PlayerView::updateStatus(int seat)
{
    const PlayerBaseInfo& member = GamePlayerManager::getInstance()->getPlayerBaseInfoByIndex(seat);
    // Both seated-with-chips types end the wait: the server sends 4 after an accepted buy-in.
    const bool playing = member.memberType == kMemberPlaying || member.memberType == kMemberPlayingToo;
    // writeBuyInWait() is reached only for a member who is not playing, and it writes the label's
    // text as well as answering. A member of any other type leaves the seat untouched.
    if (!playing && !writeBuyInWait(seat))
        return;
    setChipsValue(member.chips);
    m_chipsLabel->setVisible(playing);
    m_waitLabel->setVisible(!playing);
}

void PlayerView::updateTime(int seat)
{
    // Only this wait has a running number; the text of the other wait stays the same, so
    // updateStatus() writing it once is enough.
    if (GamePlayerManager::getInstance()->getPlayerBaseInfoByIndex(seat).memberType == kMemberWaitBring)
        writeBuyInWait(seat);
}

// --- the turn ------------------------------------------------------------------------------

void PlayerView::showCountCount()
{
    m_ring->setVisible(true);
}

void PlayerView::hideCountDown()
{
    m_ring->setVisible(false);
    // Calls back into the method that calls this one for a negative share; 0 is not negative, so
    // it ends there. The ring is left empty with its head at the top.
    updateCountDown(0);
}

void PlayerView::updateCountDown(float percent)
{
    if (percent < 0) {
        hideCountDown();
        return;
    }
    m_ring->setPercentage(percent);
    // The head rides on the ring's moving end: at the top at 100 %, round once to 0 %.
    const double angle = (100.0 - percent) * 6.2831855 / 100 + 1.5707963 + 0.01;
    const engine::Size& size = m_ring->getContentSize();
    const double radius = size.width / 2 - 2;
    const Vec2 head(static_cast<float>(size.width / 2 - std::cos(angle) * radius),
        static_cast<float>(size.height / 2 + std::sin(angle) * radius));
    if (m_ringHead)
        m_ringHead->setPosition(head);
    if (m_ringTrail)
        m_ringTrail->setPosition(head);
}

// --- the last action -----------------------------------------------------------------------

void PlayerView::showPlayerStatus(int status)
{
    // Kept even when the status has no bubble, since hidePlayerStatus() and getActionStatus() go
    // by the last status given; the bubble on show then stays as it was.
    m_actionStatus = status;
    const char* word = actionWord(status);
    if (!word)
        return;
    if (status == kActionAllIn)
        setShown(m_allIn, true);
    // The dimmed avatar gets its full opacity back in setGameEnd() or onGameWait().
    if (status == kActionDiscard)
        m_avatar->setOpacity(kFoldedOpacity);
    showBubble(std::string("bubble_") + word + (m_localIdx == 0 ? "_l.png" : "_r.png"));
}

void PlayerView::showBubble(const std::string& picture)
{
    m_actionBubble->setTexture(picture);
    m_actionBubble->setVisible(true);
    m_actionBubble->setScale(0.5f);
    m_actionBubble->setOpacity(255);
    // Ends a fade begun by hidePlayerStatus(); its last step would otherwise hide this new bubble
    // up to half a second later.
    m_actionBubble->stopAllActions();
    m_actionBubble->runAction(engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.0f), 0.7f));
}

void PlayerView::hidePlayerStatus()
{
    // An all-in or a fold stays on show until the hand is over.
    if (m_actionStatus == kActionAllIn || m_actionStatus == kActionDiscard)
        return;
    engine::Sprite* bubble = m_actionBubble;
    bubble->setCascadeOpacityEnabled(true);
    // Waits 0.3 s, fades for 0.2 s, then hides the bubble and restores its opacity. showBubble()
    // can cut this short at any moment.
    bubble->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f), engine::FadeOut::create(0.2f), engine::CallFunc::create([bubble] {
            bubble->setVisible(false);
            bubble->setOpacity(255);
        })));
}

void PlayerView::updatePlayerStatus(const PlayerGameInfo& game)
{
    const int bubble = bubbleOfGameStatus(game.status);
    if (bubble < 0)
        hidePlayerStatus();
    else
        showPlayerStatus(bubble);
}

// --- cards ---------------------------------------------------------------------------------

void PlayerView::showHandCard()
{
    // Shows the group only: a back is seen when both the group and the back itself are visible.
    m_cardGroup->setVisible(true);
}

void PlayerView::hideHandCard()
{
    m_cardGroup->setVisible(false);
}

void PlayerView::setHandCard1(bool shown)
{
    m_cardBack1->setVisible(shown);
}

void PlayerView::setHandCard2(bool shown)
{
    m_cardBack2->setVisible(shown);
}

void PlayerView::showHandCardByStatus(int gameStatus)
{
    // 6 is the fold, as in bubbleOfGameStatus(); at 0 as well the backs are hidden.
    if (gameStatus == 0 || gameStatus == 6) {
        hideHandCard();
        return;
    }
    showHandCard();
    setHandCard1(true);
}

Vec2 PlayerView::getHandCardPosition(int which) const
{
    const engine::Sprite* back = which == 0 ? m_cardBack1 : m_cardBack2;
    // The back's position is in the group's coordinates, so the group converts it; a fold flight
    // in progress moves the answer along.
    return m_cardGroup->convertToWorldSpace(back->getPosition());
}

void PlayerView::showPrivateCards(int card1, int card2)
{
    // The backs go first so that they do not show along with the faces. The faces stay until
    // onGameBegin(), onGameWait() or reset().
    hideHandCard();
    m_shownCard1->setTexture(getPokerImageName(card1));
    m_shownCard2->setTexture(getPokerImageName(card2));
    m_shownCard1->setVisible(true);
    m_shownCard2->setVisible(true);
}

void PlayerView::showPlayerDiscard()
{
    engine::Node* group = m_cardGroup;
    group->setVisible(true);
    // The group draws nothing itself, so the fade reaches the two backs only if opacity is passed
    // down to children.
    group->setCascadeOpacityEnabled(true);
    group->stopAllActions();
    // MoveTo works in the coordinates of the group's parent, which is this seat, so the table
    // point has to be converted from world space.
    const Vec2 target = convertToNodeSpace(kMuckPoint);
    const Vec2 home = m_localIdx == 0 ? seatring::kCardsAtBottom : seatring::kCardsElsewhere;
    group->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::Spawn::create(engine::FadeOut::create(0.3f),
                                   engine::RotateBy::create(0.3f, 280), engine::MoveTo::create(0.3f, target)),
            1.5f),
        engine::CallFunc::create([group, home] {
            // Undoes the flight while the group is hidden: without this the next hand's backs
            // would appear transparent, turned by 280 degrees and in the middle of the table.
            group->setVisible(false);
            group->setOpacity(255);
            group->setRotation(0);
            group->setPosition(home);
        })));
}

// --- between and after hands ---------------------------------------------------------------

void PlayerView::onGameWait()
{
    m_avatar->setOpacity(255);
    for (engine::Node* node : std::initializer_list<engine::Node*> {
             m_resultGroup, m_shownCard1, m_shownCard2, m_actionBubble, m_cardGroup })
        node->setVisible(false);
}

void PlayerView::onGameBegin()
{
    m_resultGroup->setVisible(false);
    m_shownCard1->setVisible(false);
    m_shownCard2->setVisible(false);
}

void PlayerView::onGameResult(int card1, int card2, int handType, int won)
{
    const bool winner = won > 0;
    m_actionBubble->setVisible(false);
    // No faces to show: a winner gets just the win mark and the card backs stay as they are. With
    // faces, a winner gets the glow and the hand type instead of the mark, and a loser gets grey
    // cards. So (-1, -1, 0, 50) shows the mark alone.
    if (card1 == -1) {
        m_resultGroup->setVisible(true);
        m_resultCard1->setVisible(false);
        m_resultCard2->setVisible(false);
        setShown(m_winBg, false);
        m_winMark->setVisible(winner);
        return;
    }
    hideHandCard();
    m_resultGroup->setVisible(true);
    m_winMark->setVisible(false);
    setShown(m_winBg, winner);
    m_resultCard1->setTexture(getPokerImageName(card1));
    m_resultCard2->setTexture(getPokerImageName(card2));
    m_resultCard1->setVisible(true);
    m_resultCard2->setVisible(true);
    m_handTypeLabel->setString(getHandTypeText(handType));
    // Must follow the new text, because the label's height is measured there.
    placeHandType();
    // Set for winners too, as the same sprites may still be grey from an earlier hand.
    m_resultCard1->setColor(winner ? kWhite : kLoserGrey);
    m_resultCard2->setColor(winner ? kWhite : kLoserGrey);
}

// Leaves the result cards and any shown cards on the table; onGameWait() or onGameBegin() clears
// them.
void PlayerView::setGameEnd()
{
    m_avatar->setOpacity(255);
    m_actionBubble->setVisible(false);
    setShown(m_allIn, false);
    hideCountDown();
}

void PlayerView::showChipsChangeAct(int amount)
{
    // The text comes before the move because chipsWonRise() measures the label.
    m_chipsWonLabel->setString(formatText("+%d", amount));
    m_chipsWonLabel->setVisible(true);
    // Stops the previous amount's run, whose closing Hide would cut this one short; a full run
    // takes 2.5 s.
    m_chipsWonLabel->stopAllActions();
    m_chipsWonLabel->setPosition(Vec2::ZERO);
    m_chipsWonLabel->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveTo::create(0.5f, Vec2(0, chipsWonRise())), 0.5f),
        engine::DelayTime::create(2.0f), engine::Hide::create()));
}

float PlayerView::chipsWonRise() const
{
    // Where the full rise ends under the head block, the amount rises only as far as clears
    // it while that keeps it above the avatar and the name (the six-seat top place); at the
    // nine-seat top places, whose avatars reach up to the block, it sinks onto the felt
    // instead, below the chips and the line a winner's hand type takes there.
    const float half = m_chipsWonLabel->getContentSize().height / 2;
    // The highest rise, in seat units, at which the label's top just meets the block; it takes the
    // seat as unscaled. Say the block ends at 1200 and half is 15: a seat at 1000 has 185 clear
    // and gets the full 115, one at 1090 has 95, one at 1150 only 35.
    const float clear = HEAD_BLOCK_BOTTOM - half - convertToWorldSpace(Vec2::ZERO).y;
    if (clear >= kChipsWonRise)
        return kChipsWonRise;
    const float above
        = std::max(m_avatar->getBoundingBox().getMaxY(), m_nameLabel->getBoundingBox().getMaxY());
    // With a name top at 72 and half 15, the label needs 87 to stay clear of the name: 95 passes
    // and is used, 35 does not.
    if (clear >= above + half)
        return clear;
    // The line height leaves room for the hand type even while its label is empty. With the
    // plate's bottom at -80, a line of 26 and half 15 the result is -121, below the seat.
    return m_chipsBg->getBoundingBox().getMinY() - m_handTypeLabel->getLineHeight() - half;
}

void PlayerView::placeHandType()
{
    // The hand type stands on the glow's top band, over the name; at a place where that lies
    // under the head block (the nine-seat top places) it stands below the chips instead, the
    // nearest spot clear of the block, the cards and the chips.
    m_handTypeLabel->setPosition(kHandTypeOnTheGlow);
    const float half = m_handTypeLabel->getContentSize().height / 2;
    // Compared in world coordinates, since the glow and the head block share no parent. The label
    // is put back on the glow first because an earlier hand may have moved it.
    const float top = m_winBg->convertToWorldSpace(kHandTypeOnTheGlow).y + half;
    if (top <= HEAD_BLOCK_BOTTOM)
        return;
    const float below = m_chipsBg->getBoundingBox().getMinY() - half;
    // The height is found in seat units, then taken through world space into the glow's, where the
    // label lives; only y is used, so the label keeps its column.
    m_handTypeLabel->setPosition(
        Vec2(kHandTypeOnTheGlow.x, m_winBg->convertToNodeSpace(convertToWorldSpace(Vec2(0, below))).y));
}

// --- chat, voice, emotes -------------------------------------------------------------------

void PlayerView::PlayerChat(const std::string& text)
{
    // Made at the first message and reused after that. If creation fails this message is dropped
    // and the next one tries again.
    if (!m_chatBubble) {
        m_chatBubble = GameTextMsgView::create();
        if (!m_chatBubble)
            return;
        m_chatBubble->setName("chat_bubble");
        addChild(m_chatBubble, 255);
    }
    m_chatBubble->showMsg(text, m_localIdx == 0);
}

void PlayerView::Playertalk(const std::string& /*text*/, float seconds)
{
    // A length from the wire: a negative or undefined one shows the bubble for no time.
    const float shown = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kLongestClip) : 0.0f;
    // The label drops the fraction but the bubble keeps it: 7.9 reads 7 and stays for 7.9 s. The
    // finite test above has to precede the clamp, which would let NaN through to this cast; an
    // infinite length thus gives 0, while 5000 gives 3600.
    m_voiceLabel->setString(formatText("%d '", static_cast<int>(shown)));
    m_voiceBubble->setVisible(true);
    // Without this, the Hide of an earlier clip would close the bubble in the middle of the new
    // one.
    m_voiceBubble->stopAllActions();
    m_voiceBubble->runAction(
        engine::Sequence::create(engine::DelayTime::create(shown), engine::Hide::create()));
}

void PlayerView::showEmote(int emoteType)
{
    EmoteActionManager::getInstance()->performanceEmoteOnTarget(m_avatar, emoteType);
}
