#include "Scenes/Replay/ReplaySeatViews.h"

#include "Scenes/Game/seats/PokerFunctions.h"
#include "Scenes/Home/model/HandRecords.h"
#include "base/LabelPresets.h"
#include "base/StringFormat.h"
#include "network/AvartarView.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/text/Label.h"

using engine::Vec2;

namespace {

constexpr int kFoldAction = 4;
const engine::Color3B kFoldGrey(166, 166, 166);
// The seat's places over its avatar, in the avatar's own coordinates (the plate's in the
// seat's). The name stands just clear of the avatar's gold frame (at 115 it lay on it and
// could not be read), the bet above the name, 5 higher than that move alone left it where
// its digits touched the name's letters, the bubble rises to the avatar's top under the
// name (a rise of 50 put it over the name), and the win plate lies between the name and
// the shown cards (at 60 it covered the name).
constexpr float kNameY = 132;
constexpr float kBetY = 153;
constexpr float kBubbleRise = 40;
constexpr float kUpperPlateY = 47;
// The usual places of the marks that move where the seat stands (ReplaySeatPlace).
const Vec2 kDealerMarkAt(-10, -25);
constexpr float kBetX = 0; // the bet's chip; its amount starts 20 to the right
// At the left edge the dealer mark, 27 of its 60 off the screen, takes the place mirrored
// on the chips' other side: any place on the screen left of the chips or under them lies
// on the chips or on the bet of the seat below. The bet comes in by the 7 its chip lay off.
const Vec2 kLeftEdgeDealerMarkAt(130, -25);
constexpr float kLeftEdgeBetX = 7;
// At the right edge the second hole card comes in by the 2 it lay off.
constexpr float kRightEdgeHoleCardInset = 2;
// In the six-seat column the seats stand 176 apart, and over the avatar lie its name, its
// bet and the chips and dealer mark of the seat above: the bet moves to the avatar's left,
// its amount ending just clear of the gold frame and its chip before it.
constexpr float kColumnBetRight = -8;
constexpr float kColumnBetY = 60;
// A light gold for the chips and the bet: the darker gold of the other texts left a thin
// amount under 3:1 on the dark room.
const engine::Color4B kAmountColour(240, 208, 140, 255);

engine::Sprite* addSprite(
    engine::Node* parent, const std::string& picture, const Vec2& position, const char* name)
{
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite)
        sprite = engine::Sprite::create();
    sprite->setName(name);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

engine::Label* addLabel(engine::Node* parent, engine::Label* label, const char* name)
{
    label->setName(name);
    label->enableBold();
    parent->addChild(label);
    return label;
}

engine::Label* addPlateLabel(engine::Sprite* plate, const char* name)
{
    engine::Label* label = engine::Label::createWithSystemFont("", "黑体", 18);
    label->setName(name);
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    const engine::Size size = plate->getContentSize();
    label->setPosition(Vec2(size.width / 2, size.height / 2));
    plate->addChild(label);
    return label;
}

} // namespace

std::string replayBubblePicture(int action)
{
    static const char* const kBubbles[]
        = { "bubble_pass_r", "bubble_follow_r", "bubble_filling_r", "bubble_allin_r", "bubble_discard_r" };
    if (action < 0 || action > kFoldAction)
        return std::string();
    return std::string(kBubbles[action]) + ".png";
}

// --- one seat ------------------------------------------------------------------------------

bool ReplayPlayer::init()
{
    if (!engine::Node::init())
        return false;
    initUI();
    reset();
    return true;
}

void ReplayPlayer::initUI()
{
    m_avatar = AvartarView::create();
    if (!m_avatar)
        return;
    m_avatar->setName("avatar");
    addChild(m_avatar);
    const engine::Size size = m_avatar->getContentSize();
    const float w = size.width;
    const float h = size.height;
    m_holeCard1 = addSprite(m_avatar, getPokerImageName(-1), Vec2(0.7f * w, 0.24f * h), "hole_card_1");
    m_holeCard1->setScale(0.3f);
    m_holeCard2 = addSprite(m_avatar, getPokerImageName(-1), Vec2(w, 0.24f * h), "hole_card_2");
    m_holeCard2->setScale(0.3f);
    m_dealerMark = addSprite(m_avatar, "game_icon_zhuang.png", kDealerMarkAt, "dealer_mark");
    m_bubble = addSprite(m_avatar, "bubble_filling_r.png", Vec2(w / 2, h / 2), "bubble");
    m_bubble->setVisible(false);
    m_betIcon = addSprite(m_avatar, "icon_c_4.png", Vec2(kBetX, kBetY), "bet_icon");
    m_nameLabel = addLabel(m_avatar, createLabelCream24("", Vec2(50, kNameY), Vec2(0.5f, 0.5f)), "name");
    m_chipsLabel = addLabel(m_avatar, createLabelGold24("", Vec2(w / 2, -25), Vec2(0.5f, 0.5f)), "chips");
    m_betLabel = addLabel(m_avatar, createLabelGold24("", Vec2(kBetX + 20, kBetY), Vec2(0, 0.5f)), "bet");
    m_chipsLabel->setTextColor(kAmountColour);
    m_betLabel->setTextColor(kAmountColour);
    m_emptySeat = addSprite(this, "kongwei.png", Vec2::ZERO, "empty_seat");
    m_upperPlate = addSprite(this, "replay_win_bg.png", Vec2(0, kUpperPlateY), "upper_plate");
    m_upperLabel = addPlateLabel(m_upperPlate, "upper_text");
    m_lowerPlate = addSprite(this, "replay_win_bg.png", Vec2(0, -60), "lower_plate");
    m_lowerLabel = addPlateLabel(m_lowerPlate, "lower_text");
    m_showCard1 = addSprite(this, getPokerImageName(5), Vec2(-20, 0), "show_card_1");
    m_showCard1->setScale(0.5f);
    m_showCard2 = addSprite(this, getPokerImageName(10), Vec2(20, 0), "show_card_2");
    m_showCard2->setScale(0.5f);
    m_winMark = addSprite(this, "game_win.png", Vec2(40, -20), "win_mark");
    m_winMark->setScale(0.5f);
}

void ReplayPlayer::reset()
{
    if (!m_avatar)
        return;
    for (engine::Node* node : std::initializer_list<engine::Node*> { m_avatar, m_emptySeat, m_upperPlate,
             m_lowerPlate, m_showCard1, m_showCard2, m_holeCard1, m_holeCard2, m_nameLabel, m_bubble,
             m_betIcon, m_betLabel, m_dealerMark, m_winMark })
        node->setVisible(false);
    m_roundBet = 0;
}

void ReplayPlayer::standup()
{
    reset();
    if (m_emptySeat)
        m_emptySeat->setVisible(true);
}

void ReplayPlayer::sitdown(const tagTexasBeginPlayerInfo& player)
{
    reset();
    if (!m_avatar)
        return;
    m_avatar->setVisible(true);
    m_holeCard1->setVisible(true);
    m_holeCard2->setVisible(true);
    m_nameLabel->setVisible(true);
    m_holeCard1->setColor(engine::Color3B::WHITE);
    m_holeCard2->setColor(engine::Color3B::WHITE);
    m_avatar->setColor(engine::Color3B::WHITE);
    m_avatar->setAvartarInfo(player.avatarId, false);
    m_nameLabel->setString(player.name);
    m_holeCard1->setTexture(getPokerImageName(player.card1));
    m_holeCard2->setTexture(getPokerImageName(player.card2));
    m_chipsLabel->setString(fmtstr("%d", player.chips));
}

void ReplayPlayer::showBanker()
{
    if (m_dealerMark)
        m_dealerMark->setVisible(true);
}

void ReplayPlayer::setPlace(ReplaySeatPlace place)
{
    m_place = place;
    if (!m_avatar)
        return;
    const engine::Size size = m_avatar->getContentSize();
    const float holeCardInset = place == ReplaySeatPlace::RightEdge ? kRightEdgeHoleCardInset : 0;
    m_holeCard2->setPosition(Vec2(size.width - holeCardInset, 0.24f * size.height));
    m_dealerMark->setPosition(place == ReplaySeatPlace::LeftEdge ? kLeftEdgeDealerMarkAt : kDealerMarkAt);
    placeBet();
}

// The bet's chip and amount: the amount grows rightwards from the chip, except in the
// column, where it ends at the avatar's frame and the chip stands before it.
void ReplayPlayer::placeBet()
{
    if (m_place == ReplaySeatPlace::Column) {
        m_betLabel->setAnchorPoint(Vec2(1, 0.5f));
        m_betLabel->setPosition(Vec2(kColumnBetRight, kColumnBetY));
        const float width = m_betLabel->getContentSize().width * m_betLabel->getScaleX();
        m_betIcon->setPosition(Vec2(kColumnBetRight - width - 20, kColumnBetY));
        return;
    }
    const float x = m_place == ReplaySeatPlace::LeftEdge ? kLeftEdgeBetX : kBetX;
    m_betLabel->setAnchorPoint(Vec2(0, 0.5f));
    m_betLabel->setPosition(Vec2(x + 20, kBetY));
    m_betIcon->setPosition(Vec2(x, kBetY));
}

void ReplayPlayer::showBubble(int action)
{
    if (!m_bubble)
        return;
    const std::string picture = replayBubblePicture(action);
    if (picture.empty()) {
        m_bubble->setVisible(false);
        return;
    }
    const engine::Size size = m_avatar->getContentSize();
    m_bubble->stopAllActions();
    m_bubble->setVisible(true);
    m_bubble->setOpacity(0);
    m_bubble->setPosition(Vec2(size.width / 2, size.height / 2));
    m_bubble->runAction(engine::Spawn::create(
        engine::FadeIn::create(0.2f), engine::MoveBy::create(0.2f, Vec2(0, kBubbleRise))));
    m_bubble->setTexture(picture);
}

void ReplayPlayer::doOperation(const tagTexasOperInfo& operation)
{
    if (!m_avatar)
        return;
    showBubble(operation.action);
    if (operation.action == kFoldAction) {
        m_holeCard1->setColor(kFoldGrey);
        m_holeCard2->setColor(kFoldGrey);
        m_avatar->setColor(kFoldGrey);
    }
    m_roundBet += operation.bet;
    setBetChips(m_roundBet);
    m_chipsLabel->setString(fmtstr("%d", operation.chipsLeft));
}

void ReplayPlayer::setBetChips(long long amount)
{
    if (!m_betIcon)
        return;
    m_betIcon->setVisible(amount > 0);
    m_betLabel->setVisible(amount > 0);
    m_betLabel->setString(fmtstr("%lld", amount));
    placeBet();
}

void ReplayPlayer::roundEnd()
{
    m_roundBet = 0;
    setBetChips(0);
    if (m_bubble)
        m_bubble->setVisible(false);
}

void ReplayPlayer::showCard(int card1, int card2)
{
    if (!m_showCard1)
        return;
    m_showCard1->setVisible(true);
    m_showCard2->setVisible(true);
    m_showCard1->setTexture(getPokerImageName(card1));
    m_showCard2->setTexture(getPokerImageName(card2));
}

void ReplayPlayer::showResult(const tagTexasEndPlayerInfo& end, bool showdown, int card1, int card2)
{
    if (!m_avatar)
        return;
    m_holeCard1->setVisible(false);
    m_holeCard2->setVisible(false);
    if (end.winChips >= 0 && !end.folded) {
        m_winMark->setVisible(true);
        m_upperPlate->setVisible(true);
        m_upperLabel->setString(fmtstr("+%d", end.winChips));
    }
    if (showdown && !end.folded) {
        m_lowerPlate->setVisible(true);
        m_lowerLabel->setString(getHandTypeText(end.handType));
        showCard(card1, card2);
    } else {
        m_showCard1->setVisible(false);
        m_showCard2->setVisible(false);
    }
}

// --- the pot ---------------------------------------------------------------------------------

bool PoolView::init()
{
    if (!engine::Node::init())
        return false;
    addSprite(this, "cm_2.png", Vec2::ZERO, "chips_picture");
    engine::Sprite* plate = addSprite(this, "bg_w100.png", Vec2(80, 0), "number_plate");
    const engine::Size size = plate->getContentSize();
    m_numberLabel = createLabelCream22("", Vec2(size.width / 2, size.height / 2), Vec2(0.5f, 0.5f));
    m_numberLabel->setName("number");
    plate->addChild(m_numberLabel);
    return true;
}

void PoolView::setChipsValue(int value)
{
    setVisible(value > 0);
    m_numberLabel->setString(fmtstr("%d", value));
}

// --- the board -------------------------------------------------------------------------------

bool PublicCardView::init()
{
    if (!engine::Layer::init())
        return false;
    for (int i = 0; i < 5; ++i) {
        m_cards[i] = addSprite(this, getPokerImageName(1), Vec2(210.0f + 80.0f * i, 612), "card");
        m_cards[i]->setName(fmtstr("card_%d", i));
        m_cards[i]->setScale(0.65f);
    }
    return true;
}

void PublicCardView::updateCards(const int* cards)
{
    for (int i = 0; i < 5; ++i) {
        m_cards[i]->setVisible(cards[i] != -1);
        if (cards[i] != -1)
            m_cards[i]->setTexture(getPokerImageName(cards[i]));
    }
}
