/*
 * Shows a match card in the chat and turns it to its "over" look when the match ends. show reads
 * the comma-separated fields into the labels and keeps the match id and the over flag. While the
 * card is on stage it also listens for pushed match cards, and one with the same id sets the flag
 * and redraws through _updateUI.
 */
#include "common/MsgItemPoker.h"

#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/ChatMsgInfo.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

#include <cstdlib>
#include <new>

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Vec2 kOwnCard(396, 140);
const engine::Vec2 kOtherCard(352, 140);
constexpr float kAvatarY = 212;
constexpr int kTimeLimited = 1;
constexpr double kSecondsPerMinute = 60;

// Text that does not start with a number gives 0, so an empty over field reads as "still running".
long readNumber(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

} // namespace

// Covers a card destroyed with its listener still registered; after a normal onExit this does
// nothing.
MsgItemPoker::~MsgItemPoker()
{
    removeOverListener();
}

bool MsgItemPoker::init()
{
    if (!ChatMsgItem::init())
        return false;
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    initUI();
    return m_card != nullptr;
}

void MsgItemPoker::initUI()
{
    m_cardPicture = "bg_paiju.png";
    m_card = engine::Sprite::create(m_cardPicture);
    if (!m_card)
        return;
    m_card->setName("card");
    const engine::Size size = m_card->getContentSize();
    // The row takes the size of the card picture, so the icon and label positions below are
    // measured from the picture's lower left corner.
    setContentSize(size);
    m_card->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(m_card);
    if (engine::Sprite* club = engine::Sprite::create("icon_club_c.png")) {
        club->setPosition(engine::Vec2(56, 91));
        addChild(club);
    }
    if (engine::Sprite* clock = engine::Sprite::create("icon_t.png")) {
        clock->setPosition(engine::Vec2(56, 48));
        addChild(clock);
    }
    const engine::Vec2 left(0, 0.5f);
    m_title = createLabel("", kWhite, kSystemFont, 28, left, engine::Vec2(41, 177));
    m_blinds = createLabel("", kWhite, kSystemFont, 26, left, engine::Vec2(79, 91));
    m_length = createLabel("", kWhite, kSystemFont, 26, left, engine::Vec2(79, 48));
    const char* names[] = { "card_title", "card_blinds", "card_length" };
    engine::Label* labels[] = { m_title, m_blinds, m_length };
    for (int i = 0; i < 3; ++i) {
        if (labels[i]) {
            labels[i]->setName(names[i]);
            addChild(labels[i]);
        }
    }
}

void MsgItemPoker::show(ChatMsgInfo* message)
{
    m_message = message;
    if (!message)
        return;
    // Own is decided here by account id, not by the sender's name. The cast makes both sides of
    // the comparison unsigned.
    m_own = static_cast<unsigned int>(message->senderId) == UserData::getInstance()->getAccountID();
    const std::vector<std::string> fields = fieldsOf(message->content);
    // The code below reads up to fields[7], so kFieldCount must not be less than 8. The cleared id
    // keeps a refused card from matching any later push.
    if (fields.size() < kFieldCount) {
        // NOTE: a short card would be read past its fields; it shows nothing instead.
        engine::log("MsgItemPoker: a match card of %zu fields is not shown", fields.size());
        m_matchId.clear();
        m_over = true;
        setVisible(false);
        return;
    }
    m_over = readNumber(fields[0]) != 0;
    m_matchId = fields[2];
    TextTable* texts = TextTable::getInstance();
    if (m_title)
        m_title->setString(fields[3]);
    // The format receives fields[5] first and fields[4] second, the reverse of their order in the
    // message.
    if (m_blinds)
        m_blinds->setString(formatText(texts->getTextByID("CLUB_MATCH_BLIND_FORMAT"), fields[5], fields[4]));
    if (m_length) {
        const long length = readNumber(fields[7]);
        // fields[6] chooses how fields[7] is read. With 1 it is a time in seconds, so 5400 is
        // shown as 5400 / 60 = 90 minutes; with any other value it is a whole number of hands.
        if (readNumber(fields[6]) == kTimeLimited)
            m_length->setString(formatText(texts->getTextByID("CLUB_MATCH_TIME_FORMAT"),
                static_cast<double>(length) / kSecondsPerMinute));
        else
            m_length->setString(
                formatText(texts->getTextByID("CLUB_MATCH_HAND_FORMAT"), static_cast<int>(length)));
    }
    _updateUI();
}

void MsgItemPoker::_updateUI()
{
    setPosition(m_own ? kOwnCard : kOtherCard);
    if (m_own)
        m_cardPicture = m_over ? "bg_paijuover_r.png" : "bg_paiju_r.png";
    else
        m_cardPicture = m_over ? "bg_paijuover.png" : "bg_paiju.png";
    if (m_card)
        m_card->setTexture(m_cardPicture);
}

engine::Vec2 MsgItemPoker::getAvartarPostion()
{
    return engine::Vec2(m_own ? 656 : 64, kAvatarY);
}

// Registers once per stay on stage; the early return keeps a second call from adding another
// listener. The lambda holds a bare this, so onExit or the destructor has to remove it.
void MsgItemPoker::onEnter()
{
    ChatMsgItem::onEnter();
    if (m_overListener)
        return;
    m_overListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        events::kMatchGamerOverNotify, [this](engine::EventCustom* event) { matchGamerOver(event); });
    if (m_overListener)
        m_overListener->retain();
}

void MsgItemPoker::onExit()
{
    ChatMsgItem::onExit();
    removeOverListener();
}

// Removes the listener from the dispatcher before giving up the reference taken in onEnter. The
// null lets a second call pass harmlessly and lets the next onEnter register again.
void MsgItemPoker::removeOverListener()
{
    if (!m_overListener)
        return;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_overListener);
    m_overListener->release();
    m_overListener = nullptr;
}

// The event carries an untyped pointer, so whoever dispatches it must pass a ChatMsgInfo. Each
// card on stage gets the push and decides by match id whether it is meant.
void MsgItemPoker::matchGamerOver(engine::EventCustom* event)
{
    engine::log("%s", "matchGamerOver");
    const auto* pushed = static_cast<const ChatMsgInfo*>(event ? event->getUserData() : nullptr);
    if (!pushed || pushed->type != ChatMsgInfo::kMatchCard)
        return;
    const std::vector<std::string> fields = fieldsOf(pushed->content);
    // Cards that are too short or whose over field is 0 are ignored, so a push can end a match
    // here but never reopen it.
    if (fields.size() < 7 || readNumber(fields[0]) == 0)
        return;
    // The empty test comes first because a refused card has no id and would otherwise match a push
    // whose id field is empty.
    if (!m_matchId.empty() && m_matchId == fields[2]) {
        m_over = true;
        _updateUI();
    }
}
