// The room's gift notices over the felt from the stand-in game server: the notice's avatar,
// name, animation and count, five at most stacked upwards, each fading after four seconds;
// the answer to the player's own send shown like a room's notice (and written in the table
// chat) or refused with a box; a gift the configuration does not know.
#include "GiftsFixture.h"

#include "Scenes/Game/overlays/ChatView.h"
#include "Scenes/Game/overlays/GiftInfoView.h"
#include "base/HeaderFunctions.h"
#include "kit/Screenshot.h"
#include "network/AvartarView.h"

#include "engine/ui/Text.h"

using namespace tabletest;

namespace {

// The fields stand in the order send() writes them. The defaults make an accepted notice of one
// gift from Bob, so a test sets only what it is about.
struct Notice {
    // Zero is accepted. Any other value used here keeps the notice away, and in the reply to the
    // player's own send it brings a box.
    int result = 0;
    unsigned int sender = 2002;
    std::string name = "Bob";
    long long photo = 0;
    int gift = 1;
    int count = 1;
};

// The table is joined and the felt laid before the notices view is added. From then on the tests
// only send frames and read the view's notices, the chat's lines and the boxes.
class GiftInfoTest : public GiftsTest {
protected:
    GiftInfoView* openNotices(bool withChat = false)
    {
        joinTable(tableWith(true));
        addFelt();
        if (withChat) {
            // The preset chat messages are parsed before the chat view is created.
            ConfigManager::getInstance()->parsePreSetChatMsg();
            chat = ChatView::create();
            kit.scene()->addChild(chat, 255);
        }
        GiftInfoView* view = GiftInfoView::create();
        // An ASSERT cannot be used in a function that returns a value, so null goes back to the
        // caller, which asserts on it.
        EXPECT_NE(view, nullptr);
        if (view)
            kit.scene()->addChild(view, 255);
        kit.step();
        return view;
    }

    bool send(unsigned int msgId, const Notice& n)
    {
        // The room's notice and the reply to the own send have the same layout, so one writer
        // serves both message ids.
        return deliver(
            msgId, [&](QMessage& m) { m << n.result << n.sender << n.name << n.photo << n.gift << n.count; });
    }

    static std::string textOf(engine::Node* notice, const char* name)
    {
        auto* text = dynamic_cast<engine::ui::Text*>(BaseView::seekWidgetByName(notice, name));
        // A missing text gives "(none)", which fails the comparison with a readable value instead
        // of a null access.
        return text ? text->getString() : std::string("(none)");
    }

    ChatView* chat = nullptr;
};

} // namespace

TEST_F(GiftInfoTest, NoticesStackUpwardsFiveAtMost)
{
    GiftInfoView* view = openNotices();
    ASSERT_NE(view, nullptr);
    const std::map<int, GiftCfg>& gifts = ConfigManager::getInstance()->getGiftCfgMap();
    ASSERT_GE(gifts.size(), 2u);
    // The map is ordered by id, so this is the lowest configured gift, whatever the configuration
    // holds.
    const int firstGift = gifts.begin()->first;
    for (int i = 1; i <= 6; ++i) {
        Notice n;
        n.name = "Sender " + std::to_string(i);
        // Name, photo and count all follow i. After the first notice is dropped, place k must hold
        // sender k + 2: place 0 is Sender 2 with photo 102 and X 20, at height 791 + 4 * 85 =
        // 1131.
        n.photo = 100 + i;
        n.gift = firstGift;
        n.count = i * 10;
        ASSERT_TRUE(send(gamemsg::kGiftNotice, n));
    }
    const std::vector<engine::ui::Widget*>& shown = view->notices();
    ASSERT_EQ(shown.size(), 5u) << "the first went when the sixth came";
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        engine::ui::Widget* notice = shown[k];
        EXPECT_EQ(notice->getParent(), view);
        // Oldest first: the second sender, 340 above the newest.
        EXPECT_EQ(notice->getPosition(), engine::Vec2(150, 791 + 85 * static_cast<float>(4 - k)));
        EXPECT_EQ(textOf(notice, "Text_name"), "Sender " + std::to_string(k + 2));
        EXPECT_EQ(textOf(notice, "Text_num"), "X " + std::to_string((k + 2) * 10));
        // The avatar is the last child of the head image, added on top of what the layout has
        // there.
        auto* avatar = dynamic_cast<AvartarView*>(
            BaseView::seekWidgetByName(notice, "Image_head")->getChildren().back());
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar->getPhotoId(), static_cast<long long>(102 + k));
        engine::Node* animation = notice->getChildByName("gift_animation");
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->getPosition(), BaseView::seekWidgetByName(notice, "animate")->getPosition());
        EXPECT_GT(animation->getNumberOfRunningActions(), 0u) << "the animation loops";
    }
    // Six children prove that the dropped notice left the scene as well and not just the list.
    EXPECT_EQ(view->getChildren().size(), 6u) << "the layout's root and five notices";
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GiftInfoView"));
}

TEST_F(GiftInfoTest, EachNoticeFadesAfterFourSecondsAndGoesAtFive)
{
    GiftInfoView* view = openNotices();
    ASSERT_NE(view, nullptr);
    Notice first;
    first.name = "Early";
    ASSERT_TRUE(send(gamemsg::kGiftNotice, first));
    engine::ui::Widget* early = view->notices().front();
    // The view lets go of the notice when its time is over; this reference keeps the pointer good
    // for the checks after that and is given back at the end.
    early->retain();
    kit.stepSeconds(1);
    Notice second;
    second.name = "Late";
    ASSERT_TRUE(send(gamemsg::kGiftNotice, second));
    ASSERT_EQ(view->notices().size(), 2u);
    // One newer notice lifts it by one step: 791 + 85 = 876.
    EXPECT_EQ(early->getPosition(), engine::Vec2(150, 876)) << "moved up at once";
    engine::ui::Widget* late = view->notices().back();

    // Four seconds after the first notice and three after the second: only the first has begun to
    // fade, and both are still in the list.
    kit.stepSeconds(3);
    EXPECT_EQ(view->notices().size(), 2u);
    EXPECT_LT(early->getOpacity(), 255) << "fading";
    EXPECT_EQ(late->getOpacity(), 255);
    // Now they are 5.5 and 4.5 seconds old, so the first is gone while the second, though fading,
    // is still listed.
    kit.stepSeconds(1.5);
    EXPECT_EQ(view->notices(), std::vector<engine::ui::Widget*> { late });
    EXPECT_EQ(early->getParent(), nullptr);
    kit.stepSeconds(1);
    EXPECT_TRUE(view->notices().empty());
    early->release();
}

TEST_F(GiftInfoTest, TheOwnSendIsShownLikeANoticeOrRefused)
{
    GiftInfoView* view = openNotices(true);
    ASSERT_NE(view, nullptr);
    // The chat may already have lines, so the check further down is for one more and not for a
    // fixed number.
    const size_t chatLines = chat->getLines().size();
    const std::string noticeEvent = MakeCustomEventName(gamemsg::kGiftNotice);
    EXPECT_EQ(noticeEvent, "1061657");

    Notice refused;
    refused.result = 3;
    ASSERT_TRUE(send(gamemsg::kGiftSendReply, refused));
    ASSERT_EQ(shownBoxes.size(), 1u);
    EXPECT_EQ(shownBoxes[0].text, texts("CASH_DAIMONDS_LESS"));
    EXPECT_EQ(shownBoxes[0].firstButton, texts("MSG_BTN_OK"));
    EXPECT_TRUE(view->notices().empty());
    // A refused send must not be passed on as a notice event, or the notices and the chat would
    // both show a gift that was never given.
    EXPECT_EQ(kit.eventCount(noticeEvent), 0u);

    Notice own;
    own.sender = kSelfId;
    own.name = "Ann";
    own.gift = ConfigManager::getInstance()->getGiftCfgMap().begin()->first;
    own.count = 66;
    ASSERT_TRUE(send(gamemsg::kGiftSendReply, own));
    // The accepted reply is raised again as one notice event, which both the notices view and the
    // chat hear. Two events would show the gift twice.
    EXPECT_EQ(kit.eventCount(noticeEvent), 1u);
    ASSERT_EQ(view->notices().size(), 1u);
    EXPECT_EQ(textOf(view->notices()[0], "Text_name"), "Ann");
    EXPECT_EQ(textOf(view->notices()[0], "Text_num"), "X 66");
    ASSERT_EQ(chat->getLines().size(), chatLines + 1) << "the chat writes its line from it too";
    EXPECT_NE(chat->getLines().back().text.find("Ann"), std::string::npos);
    // Still the one box from the refusal: an accepted send opens none.
    EXPECT_EQ(shownBoxes.size(), 1u);
}

TEST_F(GiftInfoTest, RefusedNoticesAndUnknownGifts)
{
    GiftInfoView* view = openNotices();
    ASSERT_NE(view, nullptr);
    Notice refused;
    refused.result = 1;
    ASSERT_TRUE(send(gamemsg::kGiftNotice, refused));
    EXPECT_TRUE(view->notices().empty());

    // The log keeps growing, so only what is written after this point is searched.
    const size_t logBefore = errorLog().size();
    Notice unknown;
    unknown.name = "Dan";
    unknown.gift = 777;
    unknown.count = 2;
    ASSERT_TRUE(send(gamemsg::kGiftNotice, unknown));
    ASSERT_EQ(view->notices().size(), 1u) << "who sent how many still shows";
    EXPECT_EQ(textOf(view->notices()[0], "Text_name"), "Dan");
    EXPECT_EQ(textOf(view->notices()[0], "Text_num"), "X 2");
    // Without a configuration entry there is no animation to play, so the child is left out while
    // the texts are still filled in.
    EXPECT_EQ(view->notices()[0]->getChildByName("gift_animation"), nullptr);
    EXPECT_NE(errorLog().substr(logBefore).find("unknown gift id 777"), std::string::npos);

    // A notice cut short shows nothing.
    ASSERT_TRUE(deliver(cutFrame(
        gamemsg::kGiftNotice, [](QMessage& m) { m << 0 << 2002u << std::string("Eve"); }, 6)));
    // The one left is Dan's from above. Eve's frame ends before photo, gift and count, and a
    // notice must not be built from fields that never came.
    EXPECT_EQ(view->notices().size(), 1u);
}
