// The table chat at a table of the stand-in game server: the log's notice, chat lines from
// the table and from the sender's acknowledgement, gift lines, a touched line opening its
// sender's panel, wrapped rows, the bound on the log, the log's own input with its request
// read back, and the input panel's phrases, field, touches and back key; both drawn.
#include "PanelsFixture.h"

#include "Scenes/Game/overlays/ChatCell.h"
#include "Scenes/Game/overlays/ChatEditView.h"
#include "Scenes/Game/overlays/ChatView.h"
#include "Scenes/Game/overlays/PlayerInteractivePanel.h"
#include "base/KeyboardDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "kit/Keyboard.h"
#include "kit/Screenshot.h"

#include <cmath>

using namespace tabletest;
using engine::Vec2;
using engine::testkit::Keyboard;

namespace {

class ChatTest : public PanelsTest {
protected:
    void SetUp() override
    {
        // The gift names and phrases that the tests compare with come from these two
        // configurations, so they are parsed before any view is created.
        PanelsTest::SetUp();
        ConfigManager::getInstance()->parseGiftCfg();
        ConfigManager::getInstance()->parsePreSetChatMsg();
    }

    ChatView* openLog()
    {
        joinTable(tableWith(true));
        addFelt();
        chat = ChatView::create();
        EXPECT_NE(chat, nullptr);
        kit.scene()->addChild(chat, 255);
        kit.step();
        return chat;
    }

    // The fields are written in the order the notice is read: id, name, photo, text. A failed
    // ASSERT in here returns from this helper only, and the calling test goes on.
    void tellChat(unsigned int id, const std::string& name, long long photo, const std::string& text)
    {
        ASSERT_TRUE(deliver(gamemsg::kChatNotice, [&](QMessage& m) { m << id << name << photo << text; }));
    }
    // Within this class the name hides a texts(id) of an outer scope; the lookup of a text by its
    // id is text() below.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const MatchChatInfo& line : chat->getLines())
            out.push_back(line.text);
        return out;
    }
    static std::string text(const char* id) { return TextTable::getInstance()->getTextByID(id); }

    // Null for a row that has no cell at the moment, such as one scrolled out of view, so tests
    // check it before touching the row.
    engine::extension::TableViewCell* row(int index) const
    {
        return chat->getTableView()->cellAtIndex(index);
    }

    ChatView* chat = nullptr;
};

} // namespace

TEST_F(ChatTest, ANewLogHoldsTheNoticeAloneAndTouchingItOpensNothing)
{
    openLog();
    ASSERT_EQ(chat->getLines().size(), 1u);
    EXPECT_EQ(chat->getLines()[0].type, CHAT_TYPE_SYSTEM);
    EXPECT_EQ(chat->getLines()[0].senderId, 0u);
    EXPECT_EQ(chat->getLines()[0].text, text("System_Broadcast_Text"));
    ASSERT_NE(row(0), nullptr);
    // The notice has sender id 0, nobody whose panel could be opened.
    kit.tap(engine::testkit::TestKit::centreOf(row(0)));
    EXPECT_EQ(chat->getPlayerPanel(), nullptr);
    EXPECT_FALSE(engine::testkit::TestKit::isShown(kit.find(chat, "EditBoxPanel")))
        << "the input starts hidden";
}

TEST_F(ChatTest, ChatLinesFromTheTableAndFromTheSendersAcknowledgement)
{
    openLog();
    // A listener after the log reads the same message from its start.
    std::vector<unsigned int> laterReads;
    auto* later
        = kit.dispatcher()->addCustomEventListener(nameOf(gamemsg::kChatNotice), [&](engine::EventCustom* e) {
              // Listeners get the same message object by pointer, so its read position is shared.
              // If the log left it after the fields it had read, this listener would not get the
              // sender's id.
              auto* message = static_cast<QMessage*>(e->getUserData());
              unsigned int id = 0;
              *message >> id;
              laterReads.push_back(id);
          });
    tellChat(2002, "Bob", 20020, "nice hand");
    // The acknowledgement begins with a result code, and the fields of the notice follow. With 0
    // the line is taken; the next one, with 7, is dropped although it carries a complete line.
    ASSERT_TRUE(deliver(gamemsg::kChatReply,
        [](QMessage& m) { m << 0 << 1001u << std::string("Ann") << 10010LL << std::string("thanks"); }));
    ASSERT_TRUE(deliver(gamemsg::kChatReply,
        [](QMessage& m) { m << 7 << 1001u << std::string("Ann") << 10010LL << std::string("refused"); }));
    EXPECT_EQ(texts(),
        (std::vector<std::string> { text("System_Broadcast_Text"), "Bob: nice hand", "Ann: thanks" }));
    EXPECT_EQ(chat->getLines()[1].type, CHAT_TYPE_CHAT);
    EXPECT_EQ(chat->getLines()[2].senderPhoto, 10010);
    // Three messages were delivered and two reached the listener: the refused acknowledgement is
    // not raised as a chat notice.
    EXPECT_EQ(laterReads.size(), 2u) << "the table's notice and the acknowledgement raised again";
    EXPECT_EQ(laterReads[0], 2002u);
    // The listener writes to a local vector, so it has to go before the test ends, and here also
    // before the short message below, which it should not read.
    kit.dispatcher()->removeEventListener(later);

    // A line cut short adds nothing and is logged.
    ASSERT_TRUE(deliver(gamemsg::kChatNotice, [](QMessage& m) { m << 2002u << std::string("Bob"); }));
    EXPECT_EQ(chat->getLines().size(), 3u);
    EXPECT_NE(errorLog().find("ChatView"), std::string::npos);
}

TEST_F(ChatTest, GiftLines)
{
    openLog();
    const std::map<int, GiftCfg>& gifts = ConfigManager::getInstance()->getGiftCfgMap();
    // The expected text below uses gifts.at(1), which would throw without this entry.
    ASSERT_TRUE(gifts.count(1));
    struct Case {
        const char* what;
        int result;
        int giftId;
        int count;
        bool added;
    };
    const Case cases[] = {
        { "a rose", 0, 1, 3, true },
        { "refused", 5, 1, 3, false },
        { "a gift this client does not know", 0, 999, 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lines of earlier cases stay in the log, so each case is measured against the size it
        // started with.
        const size_t before = chat->getLines().size();
        ASSERT_TRUE(deliver(gamemsg::kGiftNotice, [&](QMessage& m) {
            m << c.result << 2002u << std::string("Bob") << 20020LL << c.giftId << c.count;
        }));
        ASSERT_EQ(chat->getLines().size(), before + (c.added ? 1 : 0));
        if (c.added) {
            EXPECT_EQ(chat->getLines().back().type, CHAT_TYPE_GIFT);
            // The parts are joined without spaces, the count after an X, so this line ends in
            // "X3".
            EXPECT_EQ(chat->getLines().back().text,
                "Bob" + text("chat_gift_send_text") + gifts.at(c.giftId).name + "X"
                    + std::to_string(c.count));
        }
    }
}

TEST_F(ChatTest, TouchingALineOpensItsSendersPanelFromHisFirstLine)
{
    openLog();
    // The rows become 0 the notice, 1 Cid, 2 Bob and 3 Bobby. The last two share the id 2002 but
    // differ in name and photo, which tells which line the panel was filled from.
    tellChat(2003, "Cid", 20030, "hi");
    tellChat(2002, "Bob", 20020, "first");
    tellChat(2002, "Bobby", 99, "renamed since");
    kit.step();
    ASSERT_NE(row(3), nullptr);
    kit.tap(engine::testkit::TestKit::centreOf(row(3)));
    PlayerInteractivePanel* panel = chat->getPlayerPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // The touched row 3 supplies only the id. The name and photo are those of the first line with
    // that id, row 2, so "Bob" and 20020 rather than "Bobby" and 99.
    EXPECT_EQ(panel->getPlayer().playerId, 2002);
    EXPECT_EQ(panel->getPlayer().nickname, "Bob");
    EXPECT_EQ(panel->getPlayer().photoId, 20020);
    // Opened from the chat, the panel is tied to no seat, hence -1 and no emote list.
    EXPECT_EQ(panel->getSeat(), -1);
    EXPECT_FALSE(engine::testkit::TestKit::isShown(panel->getEmoteList()));
    panel->hide();
    kit.tap(engine::testkit::TestKit::centreOf(row(1)));
    EXPECT_EQ(chat->getPlayerPanel(), panel) << "made once, reused";
    EXPECT_EQ(panel->getPlayer().playerId, 2003);
}

TEST_F(ChatTest, ALongLineWrapsAndItsRowIsAsHighAsTheTextAndFive)
{
    openLog();
    // There is no space in the 120 letters, so the line has to break inside a word.
    const std::string longText(120, 'w');
    tellChat(2002, "Bob", 20020, longText);
    tellChat(2002, "Bob", 20020, "ok");
    const float width = chat->getTableView()->getViewSize().width;
    // Measures the text on its own with the row's font size and the list's width as the limit. The
    // fraction is cut off before the 5 is added, so a height of 30.6 would expect a row of 35.
    auto heightOf = [&](const std::string& shown) {
        engine::Label* label = engine::Label::createWithTTF(shown, "MSYH.TTF", 22);
        label->setMaxLineWidth(width);
        return std::trunc(label->getContentSize().height);
    };
    const engine::Size longRow = chat->tableCellSizeForIndex(chat->getTableView(), 1);
    const engine::Size shortRow = chat->tableCellSizeForIndex(chat->getTableView(), 2);
    EXPECT_EQ(longRow.height, heightOf("Bob: " + longText) + 5);
    EXPECT_EQ(shortRow.height, heightOf("Bob: ok") + 5);
    // The short row is one line of height h plus 5, so 2 * (h + 5) - 10 is 2h: the long row must
    // be higher than two lines of text.
    EXPECT_GT(longRow.height, 2 * shortRow.height - 10) << "several lines";
    auto* shown = dynamic_cast<engine::ui::Text*>(kit.find(row(1), "Text_MatchChat"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->getString(), "Bob: " + longText);
    // A row holds one text for chat and another for the notice, and only the one that fits its
    // line may be visible.
    EXPECT_FALSE(kit.find(row(1), "Text_SystemBroadcast")->isVisible());
}

TEST_F(ChatTest, TheLogKeepsItsNewestLinesWithTheNoticeOnTopAndShowsTheNewest)
{
    openLog();
    // With the notice, 250 pushes make 251 lines, all added without a frame between them.
    for (int i = 0; i < 250; ++i) {
        MatchChatInfo line;
        line.type = CHAT_TYPE_CHAT;
        line.senderId = 2002;
        line.text = "line " + std::to_string(i);
        chat->pushMsgText(line);
    }
    ASSERT_EQ(chat->getLines().size(), ChatView::kMaxLines);
    EXPECT_EQ(chat->getLines().front().type, CHAT_TYPE_SYSTEM);
    EXPECT_EQ(chat->getLines()[1].text, "line 51");
    EXPECT_EQ(chat->getLines().back().text, "line 249");
    EXPECT_EQ(chat->getTableView()->getContentOffset(), chat->getTableView()->maxContainerOffset())
        << "scrolled to the newest line";
    kit.step();
    EXPECT_NE(row(static_cast<int>(ChatView::kMaxLines) - 1), nullptr) << "the newest row is in view";
}

TEST_F(ChatTest, TheLogsOwnInputSendsTheTableChatAndNothingWhenEmpty)
{
    openLog();
    ASSERT_TRUE(kit.tap("chat_view/Button_Chat"));
    EXPECT_TRUE(engine::testkit::TestKit::isShown(kit.find(chat, "EditBoxPanel")));
    ASSERT_TRUE(Keyboard::isShown());
    EXPECT_EQ(Keyboard::target(), chat->getEditBox());
    EXPECT_EQ(chat->getEditBox()->getReturnType(), engine::ui::EditBox::KeyboardReturnType::SEND);
    EXPECT_EQ(chat->getEditBox()->getMaxLength(), 330);
    Keyboard keyboard;
    // Return on an empty field still closes the input, though nothing is sent.
    ASSERT_TRUE(keyboard.pressReturn());
    EXPECT_FALSE(engine::testkit::TestKit::isShown(kit.find(chat, "EditBoxPanel")));
    kit.step(5);
    EXPECT_EQ(server.countOf(gamemsg::kChatRequest), 0u) << "an empty text sends nothing";

    ASSERT_TRUE(kit.tap("chat_view/Button_Chat"));
    ASSERT_TRUE(keyboard.type("good luck"));
    ASSERT_TRUE(keyboard.pressReturn());
    EXPECT_FALSE(engine::testkit::TestKit::isShown(kit.find(chat, "EditBoxPanel")));
    const auto requests = sent(gamemsg::kChatRequest);
    ASSERT_EQ(requests.size(), 1u);
    // The body is the kind, 0 here, and then the text.
    QMessage body = requests[0].message();
    int kind = -1;
    std::string sentText;
    body >> kind >> sentText;
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(sentText, "good luck");
    // The log does not add the player's own line when it is sent. It comes with the server's
    // acknowledgement, so a refused line does not appear.
    EXPECT_EQ(chat->getLines().size(), 1u) << "the line waits for the acknowledgement";
}

TEST_F(ChatTest, TheInputPanelSendsAPhraseOrTheTypedTextButNeverAnEmptyOne)
{
    openLog();
    ChatEditView* input = ChatEditView::create();
    ASSERT_NE(input, nullptr);
    std::vector<std::string> sentTexts;
    // The panel hands its text to this callback and leaves the sending to whoever set it, so the
    // test needs no server request here.
    input->setSendCallback([&](const std::string& t) { sentTexts.push_back(t); });
    kit.scene()->addChild(input, 256);
    EXPECT_FALSE(input->isVisible());
    input->show();
    kit.step();

    const std::vector<std::string> phrases = ConfigManager::getInstance()->getPreSetChatMsg();
    ASSERT_EQ(input->numberOfCellsInTableView(input->getPhraseList()), static_cast<ssize_t>(phrases.size()));
    auto* first = dynamic_cast<ChatCell*>(input->getPhraseList()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    // The configuration lists text ids. The row shows the text looked up by the id, and a touch
    // sends that same text, not the id.
    EXPECT_EQ(first->getLabel()->getString(), text(phrases[0].c_str()));
    EXPECT_EQ(first->getLabel()->getString().rfind("@", 0), std::string::npos) << "every phrase has its text";
    kit.tap(engine::testkit::TestKit::centreOf(first));
    EXPECT_EQ(sentTexts, (std::vector<std::string> { text(phrases[0].c_str()) }));

    ASSERT_TRUE(kit.tap("chat_edit_view/chat_field"));
    Keyboard keyboard;
    ASSERT_TRUE(keyboard.pressReturn());
    EXPECT_EQ(sentTexts.size(), 1u) << "an empty field sends nothing";

    ASSERT_TRUE(kit.tap("chat_edit_view/chat_field"));
    // These are 25 letters, a to y; the field stops at the twentieth, t.
    ASSERT_TRUE(keyboard.type("abcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(input->getEditBox()->getText(), "abcdefghijklmnopqrst") << "at most 20 characters";
    ASSERT_TRUE(keyboard.pressReturn());
    EXPECT_EQ(sentTexts.back(), "abcdefghijklmnopqrst");
    EXPECT_EQ(input->getEditBox()->getText(), "") << "cleared after sending";
}

TEST_F(ChatTest, TheInputPanelClosesOnATouchAboveItAndOnTheBackKey)
{
    openLog();
    ChatEditView* input = ChatEditView::create();
    kit.scene()->addChild(input, 256);
    int under = 0;
    auto* below = engine::ui::Button::create("btn_follow.png");
    below->setPosition(Vec2(360, 1000));
    below->addClickEventListener([&under](engine::Ref*) { ++under; });
    kit.scene()->addChild(below, 1);

    input->show();
    // The panel covers more than its input line, and a touch anywhere on its background must not
    // count as one above it.
    kit.tap(Vec2(100, 434)); // on the panel's background, above the input
    EXPECT_TRUE(input->isVisible());
    kit.tap(Vec2(360, 1000)); // above the panel, on the button under it
    EXPECT_FALSE(input->isVisible());
    EXPECT_EQ(under, 0) << "claimed while shown";

    input->show();
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(input));
    kit.pressBack();
    EXPECT_FALSE(input->isVisible());
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(input));
    // Once hidden, the panel no longer claims the touch, and the same point reaches the button.
    kit.tap(Vec2(360, 1000));
    EXPECT_EQ(under, 1);
}

TEST_F(ChatTest, RendersTheLogAndTheInputPanel)
{
    openLog();
    tellChat(2002, "Bob", 20020, "nice hand");
    tellChat(2003, "Cid", 20030, "这手牌打得真漂亮，下一手我一定要赢回来！再来再来，谁怕谁呀");
    ASSERT_TRUE(deliver(gamemsg::kGiftNotice,
        [](QMessage& m) { m << 0 << 2002u << std::string("Bob") << 20020LL << 1 << 3; }));
    // The text is typed without pressing return, which would send it and close the input before
    // the picture is taken.
    ASSERT_TRUE(kit.tap("chat_view/Button_Chat"));
    Keyboard keyboard;
    ASSERT_TRUE(keyboard.type("gl hf"));
    kit.step();
    // While the player types, the log's own input line lies over the log's older lines (the
    // newest stays in sight): around the log the felt holds the board above and the seats and
    // bet controls below.
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ChatView",
        { { "chat_view/UIGameChat/Panel_Chat_bg/chat_list",
            "the open input line lies over the log's older lines while the player types" } }));

    // The log's own input and the keyboard are put away first, so the second picture shows the
    // input panel without them.
    ASSERT_TRUE(keyboard.hide());
    chat->showEditBox(false);
    ChatEditView* input = ChatEditView::create();
    kit.scene()->addChild(input, 256);
    input->show();
    kit.step();
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ChatEditView"));
}
