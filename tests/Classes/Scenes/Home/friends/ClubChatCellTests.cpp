// The chat row and its text, emote, notice and match-card bubbles: the layout of each kind
// on both sides with the name and time bands, the 470-point wrap, the notice texts, the
// emote names a message may give, the card's fields, looks and end-of-match push, the tap
// that joins an open match, and the touches that are no tap.
#include "ChatFixture.h"

#include "base/TextFormat.h"
#include "common/ChatMsgItemSystem.h"
#include "common/ExpressionChooseLayer.h"
#include "common/MsgItemAudio.h"
#include "common/MsgItemExpression.h"
#include "common/MsgItemPoker.h"
#include "common/MsgItemText.h"
#include "network/AvartarView.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

using namespace chattest;

namespace {

constexpr const char* kCard = "0,x,4242,Friday table,10,5,1,90";

} // namespace

TEST_F(ChatTest, ARowLaysOutItsKindOnItsSideWithNameAndTimeBands)
{
    struct Case {
        const char* what;
        int type;
        std::string content;
        int sender;
        bool timeLabel;
        float avatarX; // -1000: no avatar
        bool nameShown;
    };
    const Case cases[] = {
        { "own text", ChatMsgInfo::kText, "hello", static_cast<int>(kSelfId), false, 656, false },
        { "other's text", ChatMsgInfo::kText, "hello", kFriendId, false, 64, true },
        { "other's text under a time line", ChatMsgInfo::kText, "hello", kFriendId, true, 64, true },
        { "own emote", ChatMsgInfo::kEmote, "cry.png", static_cast<int>(kSelfId), false, 656, false },
        { "other's card", ChatMsgInfo::kMatchCard, kCard, kFriendId, true, 64, true },
        { "other's voice", ChatMsgInfo::kVoice, "31.mp3,3", kFriendId, false, 64, true },
        { "notice of another sender", ChatMsgInfo::kNotice, "1,Carl", kFriendId, false, -1000, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Own messages are told by name in two bubbles: the names follow the ids here.
        ChatMsgInfo m
            = message(c.type, c.content, c.sender, c.sender == static_cast<int>(kSelfId) ? "Ann" : "Bob");
        m.showTime = c.timeLabel;
        ClubChatCell* cell = row(m);
        ASSERT_NE(cell->getShownBubble(), nullptr);
        int shown = 0;
        ChatMsgItem* bubbles[] = { cell->getTextBubble(), cell->getEmoteBubble(), cell->getVoiceBubble(),
            cell->getCardBubble(), cell->getNoticeBubble() };
        for (ChatMsgItem* bubble : bubbles)
            shown += bubble->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_FLOAT_EQ(cell->getAvatar()->getPosition().x, c.avatarX);
        const float height = static_cast<float>(m.getCellHeight());
        EXPECT_EQ(cell->getNameLabel()->isVisible(), c.nameShown);
        if (c.nameShown) {
            EXPECT_EQ(cell->getNameLabel()->getString(), "Bob");
            EXPECT_EQ(
                cell->getNameLabel()->getPosition(), engine::Vec2(114, height - (c.timeLabel ? 108 : 23)));
        }
        EXPECT_EQ(cell->getTimeLabel()->isVisible(), c.timeLabel);
        if (c.timeLabel) {
            EXPECT_EQ(cell->getTimeLabel()->getPosition(), engine::Vec2(360, height - 43));
            EXPECT_EQ(cell->getTimeLabel()->getString(), m._msgTimeToStr());
        }
        cell->removeFromParent();
    }

    // The same text from somebody else is 57 higher; a time line adds 85.
    ChatMsgInfo own = message(ChatMsgInfo::kText, "hello", static_cast<int>(kSelfId));
    ChatMsgInfo other = message(ChatMsgInfo::kText, "hello");
    EXPECT_EQ(other.getCellHeight() - own.getCellHeight(), 57);
    other.showTime = true;
    EXPECT_EQ(other.getCellHeight() - own.getCellHeight(), 57 + 85);

    // A type of no kind shows no bubble and leaves the avatar where the last one put it.
    ChatMsgInfo text = message(ChatMsgInfo::kText, "hi");
    ClubChatCell* cell = row(text);
    ChatMsgInfo odd = message(9, "?");
    cell->showMsg(&odd);
    EXPECT_EQ(cell->getShownBubble(), cell->getTextBubble());
    EXPECT_FLOAT_EQ(cell->getAvatar()->getPosition().x, 64);
}

TEST_F(ChatTest, TextWrapsWiderThan470AndTheBubbleHugsIt)
{
    // Measured in the row's own font: the widest text that stays on one line.
    std::string line;
    for (;;) {
        engine::Label* probe = engine::Label::createWithSystemFont(line + "m", "幼圆", 26);
        ASSERT_NE(probe, nullptr);
        if (probe->getContentSize().width > MsgItemText::kWrapWidth)
            break;
        line += "m";
    }
    struct Case {
        const char* what;
        std::string text;
        bool wraps;
    };
    const Case cases[]
        = { { "the widest single line", line, false }, { "one letter more", line + "m", true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChatMsgInfo m = message(ChatMsgInfo::kText, c.text);
        ClubChatCell* cell = row(m);
        engine::Label* label = cell->getTextBubble()->getTextLabel();
        EXPECT_EQ(label->getStringNumLines() > 1, c.wraps);
        EXPECT_LE(label->getContentSize().width, MsgItemText::kWrapWidth);
        // Left edge at 153, 25 points of bubble around it, and the row as high as the text.
        EXPECT_FLOAT_EQ(label->getPosition().x - label->getContentSize().width / 2, 153);
        EXPECT_EQ(cell->getTextBubble()->getOtherBubble()->getContentSize(),
            engine::Size(label->getContentSize().width + 50, label->getContentSize().height + 50));
        EXPECT_EQ(m.getCellHeight(), static_cast<int>(label->getContentSize().height + 50) + 37 + 57);
    }
    ChatMsgInfo empty = message(ChatMsgInfo::kText, "", static_cast<int>(kSelfId));
    ClubChatCell* cell = row(empty);
    EXPECT_EQ(cell->getTextBubble()->getOwnBubble()->getContentSize(), engine::Size(50, 50));
    EXPECT_TRUE(cell->getTextBubble()->getOwnBubble()->isVisible());
    EXPECT_FALSE(cell->getTextBubble()->getOtherBubble()->isVisible());
}

TEST_F(ChatTest, AnEmoteShowsOnlyTheChoosersPictures)
{
    struct Case {
        const char* content;
        const char* shown;
    };
    const Case cases[] = { { "cry.png", "cry.png" }, { "surprise.png", "surprise.png" },
        { "../../config/client.json", MsgItemExpression::kDefaultEmote },
        { "avatar_default.png", "smile.png" }, { "", "smile.png" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        ChatMsgInfo m = message(ChatMsgInfo::kEmote, c.content);
        ClubChatCell* cell = row(m);
        EXPECT_EQ(cell->getEmoteBubble()->getEmotePicture(), c.shown);
        EXPECT_EQ(cell->getEmoteBubble()->getBubble()->getPosition(), engine::Vec2(188, 76));
    }
    // Same nickname as the player from another account: the player's side, the other's name.
    ChatMsgInfo namesake = message(ChatMsgInfo::kEmote, "laugh.png", kFriendId, "Ann");
    ClubChatCell* cell = row(namesake);
    EXPECT_EQ(cell->getEmoteBubble()->getBubble()->getPosition(), engine::Vec2(532, 76));
    EXPECT_FLOAT_EQ(cell->getAvatar()->getPosition().x, 656);
    EXPECT_TRUE(cell->getNameLabel()->isVisible());
}

TEST_F(ChatTest, ANoticeSaysWhoJoinedOrLeft)
{
    TextTable* texts = TextTable::getInstance();
    const std::string joined
        = formatText(texts->getTextByID("chat_sys_user_joined_club"), std::string("Carl"));
    const std::string left = formatText(texts->getTextByID("chat_sys_user_quit_club"), std::string("Carl"));
    struct Case {
        const char* content;
        std::string text; // what the notice reads after the first one said "before"
    };
    const Case cases[] = { { "1,Carl", joined }, { "2,Carl", left }, { "1,Carl,", joined },
        { "3,Carl", "before" }, { "Carl", "before" }, { "1,Carl,x", "before" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        ChatMsgInfo m = message(ChatMsgInfo::kNotice, c.content);
        ClubChatCell* cell = row(m);
        cell->getNoticeBubble()->getNoticeLabel()->setString("before");
        cell->showMsg(&m);
        engine::Label* label = cell->getNoticeBubble()->getNoticeLabel();
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_FLOAT_EQ(cell->getAvatar()->getPosition().x, -1000);
    }

    // An own notice, without a name or a time line, still lies within its own row.
    ChatMsgInfo own = message(ChatMsgInfo::kNotice, "1,Carl", static_cast<int>(kSelfId));
    ClubChatCell* ownRow = row(own);
    const engine::Node* back = ownRow->getNoticeBubble()->getNoticeLabel()->getChildByName("notice_bg");
    ASSERT_NE(back, nullptr);
    const engine::Vec2 top = ownRow->convertToNodeSpace(
        back->convertToWorldSpace(engine::Vec2(0, back->getContentSize().height)));
    EXPECT_LE(top.y, static_cast<float>(own.getCellHeight()));
}

TEST_F(ChatTest, TheCardShowsItsMatchAndJoinsOnlyWhileOpen)
{
    std::vector<long long> joins;
    LobbyLinks::joinMatchById = [&](long long id) { joins.push_back(id); };
    // The club's open matches as their list put them into the lobby's cache.
    cacheMatch(4242);
    cacheMatch(5000000001LL);
    TextTable* texts = TextTable::getInstance();
    struct Case {
        const char* what;
        std::string content;
        int sender;
        const char* picture;
        std::string length;
        bool joins;
    };
    const Case cases[] = {
        { "open, by time, another's", "0,x,4242,Friday table,10,5,1,90", kFriendId, "bg_paiju.png",
            formatText(texts->getTextByID("CLUB_MATCH_TIME_FORMAT"), 1.5), true },
        { "open, by hands, own", "0,x,5000000001,Own table,20,10,2,30", static_cast<int>(kSelfId),
            "bg_paiju_r.png", formatText(texts->getTextByID("CLUB_MATCH_HAND_FORMAT"), 30), true },
        { "over, another's", "1,x,4242,Friday table,10,5,1,90", kFriendId, "bg_paijuover.png",
            formatText(texts->getTextByID("CLUB_MATCH_TIME_FORMAT"), 1.5), false },
        { "over, own", "2,x,4242,Friday table,10,5,1,90", static_cast<int>(kSelfId), "bg_paijuover_r.png",
            formatText(texts->getTextByID("CLUB_MATCH_TIME_FORMAT"), 1.5), false },
        // Not among the lobby's matches: the join would send nothing, and no overlay waits for it.
        { "open, not cached", "0,x,4343,Friday table,10,5,1,90", kFriendId, "bg_paiju.png",
            formatText(texts->getTextByID("CLUB_MATCH_TIME_FORMAT"), 1.5), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        joins.clear();
        screen.clear();
        ChatMsgInfo m = message(ChatMsgInfo::kMatchCard, c.content, c.sender);
        ClubChatCell* cell = row(m);
        MsgItemPoker* card = cell->getCardBubble();
        ASSERT_TRUE(card->isVisible());
        EXPECT_EQ(card->getCardPicture(), c.picture);
        EXPECT_EQ(
            card->getPosition(), c.sender == kFriendId ? engine::Vec2(352, 140) : engine::Vec2(396, 140));
        EXPECT_EQ(card->getTitleLabel()->getString(), ChatMsgItem::fieldsOf(c.content)[3]);
        EXPECT_EQ(card->getLengthLabel()->getString(), c.length);
        EXPECT_EQ(card->getBlindsLabel()->getString(),
            formatText(texts->getTextByID("CLUB_MATCH_BLIND_FORMAT"), ChatMsgItem::fieldsOf(c.content)[5],
                ChatMsgItem::fieldsOf(c.content)[4]));
        kit.tap(engine::testkit::TestKit::centreOf(card));
        EXPECT_EQ(joins.size(), c.joins ? 1u : 0u);
        EXPECT_EQ(screen == std::vector<std::string> { "overlay" }, c.joins);
        if (c.joins) {
            EXPECT_EQ(joins[0], std::strtoll(ChatMsgItem::fieldsOf(c.content)[2].c_str(), nullptr, 10));
        }
        ui::hideLoading(); // the join's overlay would take the next touches
        cell->removeFromParent();
    }

    // Fewer than eight fields: nothing shown, nothing to tap.
    joins.clear();
    ChatMsgInfo shortCard = message(ChatMsgInfo::kMatchCard, "0,x,4242,Friday table,10,5,1");
    ClubChatCell* cell = row(shortCard);
    EXPECT_FALSE(cell->getCardBubble()->isVisible());
    kit.tap(engine::Vec2(352, 140));
    EXPECT_TRUE(joins.empty());
}

TEST_F(ChatTest, AnEndedMatchTurnsItsCardsOverOnTheStage)
{
    ChatMsgInfo m = message(ChatMsgInfo::kMatchCard, kCard);
    ClubChatCell* cell = row(m);
    MsgItemPoker* card = cell->getCardBubble();
    struct Case {
        const char* what;
        int type;
        const char* content;
        bool over;
    };
    const Case cases[] = {
        { "another match", ChatMsgInfo::kMatchCard, "1,x,999,t,1,1,1,1", false },
        { "not a card", ChatMsgInfo::kText, "1,x,4242,t,1,1,1,1", false },
        { "six fields", ChatMsgInfo::kMatchCard, "1,x,4242,t,1,1", false },
        { "still open", ChatMsgInfo::kMatchCard, "0,x,4242,t,1,1,1,1", false },
        { "this match, seven fields", ChatMsgInfo::kMatchCard, "1,x,4242,t,1,1,1", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChatMsgInfo pushed = message(c.type, c.content);
        kit.dispatcher()->dispatchCustomEvent(events::kMatchGamerOverNotify, &pushed);
        EXPECT_EQ(card->isOver(), c.over);
    }
    EXPECT_EQ(card->getCardPicture(), "bg_paijuover.png");

    // Through the server: the stored card is rewritten too, so a row drawn later is over.
    ChatInfoManager::getInstance()->userReciveChatMsg(message(ChatMsgInfo::kMatchCard, "0,x,77,t,1,1,1,1"));
    ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kChatMatchOverPush, [](QMessage& q) {
        q << 0 << 1 << kClubId << 4 << kFriendId << std::string("Bob") << 0 << kChatNow
          << std::string("1,x,77,t,1,1,1,1");
    })));
    ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kMatchGamerOverNotify) > 5; }));
    ChatMsgInfo& stored = ChatInfoManager::getInstance()->getChatMsgByGroup(kClubId).back();
    ClubChatCell* later = row(stored);
    EXPECT_TRUE(later->getCardBubble()->isOver());
}

TEST_F(ChatTest, AMoveOfMoreThanTenPointsOrAHiddenBubbleIsNoTap)
{
    std::vector<long long> joins;
    LobbyLinks::joinMatchById = [&](long long id) { joins.push_back(id); };
    cacheMatch(4242);
    ChatMsgInfo m = message(ChatMsgInfo::kMatchCard, kCard);
    ClubChatCell* cell = row(m);
    const engine::Vec2 at = engine::testkit::TestKit::centreOf(cell->getCardBubble());
    kit.touchBegan(at);
    kit.touchMoved(at + engine::Vec2(0, 11));
    kit.touchEnded(at + engine::Vec2(0, 11));
    EXPECT_TRUE(joins.empty());
    kit.touchBegan(at);
    kit.touchMoved(at + engine::Vec2(0, 10));
    kit.touchEnded(at + engine::Vec2(0, 10));
    EXPECT_EQ(joins.size(), 1u);

    // The same row turned into a text row: the hidden card takes no touch.
    ChatMsgInfo text = message(ChatMsgInfo::kText, "hi");
    cell->showMsg(&text);
    kit.tap(at);
    EXPECT_EQ(joins.size(), 1u);
    // A row of a hidden page neither.
    cell->showMsg(&m);
    cell->setVisible(false);
    kit.tap(at);
    EXPECT_EQ(joins.size(), 1u);
}

TEST_F(ChatTest, TheEmoteChooserHandsBackItsPictureOrAsksToClose)
{
    std::vector<std::string> chosen;
    int closes = 0;
    ExpressionChooseLayer* chooser = ExpressionChooseLayer::show(
        kit.scene(), [&](const std::string& picture) { chosen.push_back(picture); });
    ASSERT_NE(chooser, nullptr);
    chooser->setPosition(engine::Vec2::ZERO); // on the screen, as the page slides it
    chooser->closeCallback = [&](CoverLayer*) { ++closes; };
    EXPECT_EQ(chooser->getLocalZOrder(), 5000);
    const engine::Vec2 places[] = { { 84, 176 }, { 176, 176 }, { 268, 176 }, { 360, 176 }, { 452, 176 },
        { 544, 176 }, { 636, 176 }, { 84, 84 }, { 176, 84 } };
    for (int i = 0; i < ExpressionChooseLayer::kEmoteCount; ++i) {
        SCOPED_TRACE(i);
        auto* button = kit.find(chooser, ExpressionChooseLayer::emotePictures[static_cast<size_t>(i)]);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPosition(), places[i]);
        kit.tap(engine::testkit::TestKit::centreOf(button));
    }
    EXPECT_EQ(chosen,
        std::vector<std::string>(
            ExpressionChooseLayer::emotePictures.begin(), ExpressionChooseLayer::emotePictures.end()));
    EXPECT_EQ(closes, 0);
    kit.tap(engine::Vec2(600, 84)); // the panel between the buttons
    kit.tap(engine::Vec2(360, 900)); // above the panel
    EXPECT_EQ(closes, 2);
    // Pressed on an emote, released off it: no choice, and the cover hears nothing either.
    ASSERT_TRUE(kit.pressAndSlideOff("angry.png", engine::Vec2(360, 600)));
    EXPECT_EQ(chosen.size(), 9u);
    EXPECT_TRUE(engine::testkit::screenshot(kit, chooser, "ChatEmoteChooser"));

    // Without callbacks a touch does nothing at all.
    chooser->setExpressClickCallback(nullptr);
    chooser->closeCallback = nullptr;
    ASSERT_TRUE(kit.tap("cry.png"));
    kit.tap(engine::Vec2(360, 900));
    EXPECT_EQ(chosen.size(), 9u);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(chooser->getParent(), kit.scene());
}
