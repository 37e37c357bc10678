// The lobby model's club messages: joining, join decisions, dismissal, the club-removed
// push, the club notice and invitations; the resultFlag the pages after the model read.
#include "HomeTopicFixture.h"

using namespace modeltest;

namespace {

// Puts a listener behind the model's own, so that a test sees a club message in the state in which
// the model hands it on.
class HomeClubsTest : public HomeTopicTest {
protected:
    // A page's listener added after the model's, as the club pages are: what it reads of
    // the same message, and the mark it finds.
    struct PageView {
        // Both start values lie outside what the cases send. A flag still at -1 means that the
        // listener never ran, and a first field still at -12345 that the body held nothing to
        // read.
        long long flag = -1;
        int firstField = -12345;
    };
    // Listeners pile up when several cases use the same message id, so an earlier view reads the
    // message before the newest one does. If a view did not rewind, the next would start behind
    // the first field and see a wrong value or none.
    PageView* watch(unsigned int msgId)
    {
        views.emplace_back();
        PageView* view = &views.back();
        listen(MakeCustomEventName(static_cast<unsigned long>(msgId)), [view](engine::EventCustom* e) {
            QMessage* m = static_cast<QMessage*>(e->getUserData());
            view->flag = m->resultFlag;
            *m >> view->firstField;
            m->SeekBegin(0); // for the pages after it
        });
        return view;
    }
    // A list keeps its elements in place as it grows. The listeners and the callers hold pointers
    // to these views, and a vector could invalidate them on the next watch.
    std::list<PageView> views;
};

TEST_F(HomeClubsTest, RequestsGoOutWithTheirFields)
{
    // The text given to the join request stays on the client: the body checked below has the club
    // id alone.
    home->RequestJoinClub(321, "not sent");
    EXPECT_TRUE(overlayShown());
    // The join request put up the overlay. It is hidden here so that the next check speaks for the
    // member request only, which must not show it.
    LoadingView::getInstance()->hide();
    // 4000000000 is above the int limit of 2147483647. Sent or read as a signed 32-bit number it
    // would turn into -294967296.
    home->RequestAddClubMember(321, 4000000000u);
    EXPECT_FALSE(overlayShown());
    home->RequestUserInClub(5);
    // Three calls but two frames: RequestUserInClub sends nothing.
    EXPECT_EQ(requestIds(), (std::vector<unsigned int> { 0x10040d, 0x10041d }));
    EXPECT_EQ(sentBody(0x10040d), std::vector<Wire> { I(321) });
    EXPECT_EQ(sentBody(0x10041d), (std::vector<Wire> { I(321), I(4000000000LL) }));
}

TEST_F(HomeClubsTest, AnswersMarkSuccessForThePagesAndAskForTheClubList)
{
    struct Case {
        const char* what;
        unsigned int id;
        peers::Bytes frame;
        long long flag; // what a page after the model finds (-1: never set)
        int firstField; // what the page reads first: the message is rewound for it
        bool asksList;
        const char* box; // null: none
    };
    // Only result 0, or removal kinds 1 and 2, set the flag and ask for the club list. A missing
    // body counts as no success: the flag is 0, not -1, because the page is still called.
    const Case cases[] = {
        { "join 0", 0x10040e, peers::StandInServer::frame(0x10040e, [](QMessage& m) { m << 0; }), 1, 0, true,
            nullptr },
        { "join 100", 0x10040e, peers::StandInServer::frame(0x10040e, [](QMessage& m) { m << 100; }), 0, 100,
            false, "@user_join_club_err_club_count_limit@" },
        { "join 7", 0x10040e, peers::StandInServer::frame(0x10040e, [](QMessage& m) { m << 7; }), 0, 7, false,
            nullptr },
        { "dismiss 0", 0x10041a, peers::StandInServer::frame(0x10041a, [](QMessage& m) { m << 0 << 88u; }), 1,
            0, true, nullptr },
        { "dismiss 100", 0x10041a,
            peers::StandInServer::frame(0x10041a, [](QMessage& m) { m << 100 << 88u; }), 0, 100, false,
            "@club_delete_err_match_not_end@" },
        { "dismiss with no body", 0x10041a, peers::StandInServer::frame(0x10041a), 0, -12345, false,
            nullptr },
        { "removed, kind 1", 0x10041b,
            peers::StandInServer::frame(0x10041b, [](QMessage& m) { m << 1 << std::string("c"); }), 1, 1,
            true, nullptr },
        { "removed, kind 2", 0x10041b,
            peers::StandInServer::frame(0x10041b, [](QMessage& m) { m << 2 << std::string("c"); }), 1, 2,
            true, nullptr },
        { "removed, kind 3", 0x10041b,
            peers::StandInServer::frame(0x10041b, [](QMessage& m) { m << 3 << std::string("c"); }), 0, 3,
            false, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageView* page = watch(c.id);
        LoadingView::getInstance()->show();
        // Requests of earlier cases stay in the server's count, so each case compares with the
        // number from just before its own delivery.
        const size_t listsBefore = server.countOf(0x100405);
        deliverBytes(c.frame);
        EXPECT_EQ(page->flag, c.flag);
        EXPECT_EQ(page->firstField, c.firstField);
        EXPECT_EQ(boxTexts(), c.box ? std::vector<std::string> { c.box } : std::vector<std::string> {});
        closeBoxes();
        if (c.asksList) {
            sentFrames(0x100405, listsBefore + 1);
        } else {
            EXPECT_EQ(server.countOf(0x100405), listsBefore);
        }
        // The join answer hides the overlay whatever the result; the club list asked for
        // in the lobby shows it again until its own answer.
        if (c.id == 0x10040e) {
            EXPECT_EQ(overlayShown(), c.asksList);
        }
        LoadingView::getInstance()->hide();
    }
    const std::vector<unsigned int> ids = requestIds();
    // The four list requests come from "join 0", "dismiss 0" and the removals of kinds 1 and 2.
    // Only the two removals ask for the chat history as well, hence two of those.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0x100405u), 4);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 0x102001u), 2); // the removed club's chat history
}

TEST_F(HomeClubsTest, ARemovedClubEmptiesTheChatStoreBeforeItsHistoryIsAskedFor)
{
    // A received club message raises the mark for new chat, which gives the pushes below something
    // to clear.
    ChatMsgInfo old;
    old.groupKind = ChatMsgInfo::kClubGroup;
    old.groupId = 88;
    ChatInfoManager::getInstance()->userReciveChatMsg(old);
    // Kind 3 comes first to show that it leaves the store alone. Only kind 1 then empties it and
    // sends the two requests, the club list before the history.
    deliver(0x10041b, [](QMessage& m) { m << 3 << std::string("c"); });
    EXPECT_TRUE(ChatInfoManager::getInstance()->hasClubNewChat());
    deliver(0x10041b, [](QMessage& m) { m << 1 << std::string("c"); });
    EXPECT_FALSE(ChatInfoManager::getInstance()->hasClubNewChat());
    EXPECT_TRUE(ChatInfoManager::getInstance()->getChatMsgByGroup(88).empty());
    EXPECT_EQ(requestIds(), (std::vector<unsigned int> { 0x100405, 0x102001 }));
}

TEST_F(HomeClubsTest, JoinDecisionsNoticesAndInvitations)
{
    struct Case {
        const char* what;
        peers::Bytes frame;
        bool asksList;
        const char* box; // a message box's text
        const char* nativeBox; // a system box's title
    };
    // The answers report in different ways: join decisions use the game's message box, invitations
    // a system box, and failed notices show nothing. Invitation code 103 leads to the text whose
    // key ends in err101, while 102 and a missing body fall to the unknown error.
    const Case cases[] = {
        { "decision 0", peers::StandInServer::frame(0x100412, [](QMessage& m) { m << 0; }), true, nullptr,
            nullptr },
        { "decision 101", peers::StandInServer::frame(0x100412, [](QMessage& m) { m << 101; }), false,
            "@club_apply_deal_club_member_limit@", nullptr },
        { "decision 100", peers::StandInServer::frame(0x100412, [](QMessage& m) { m << 100; }), false,
            "@club_apply_deal_club_join_cnt_limit@", nullptr },
        { "decision without body", peers::StandInServer::frame(0x100412), false, nullptr, nullptr },
        { "notice 0",
            peers::StandInServer::frame(
                0x100410, [](QMessage& m) { m << 0 << 1 << std::string("t") << 2LL; }),
            true, nullptr, nullptr },
        { "notice 0 cut short", peers::StandInServer::frame(0x100410, [](QMessage& m) { m << 0 << 1; }),
            false, nullptr, nullptr },
        { "notice 4", peers::StandInServer::frame(0x100410, [](QMessage& m) { m << 4; }), false, nullptr,
            nullptr },
        { "invitation 0", peers::StandInServer::frame(0x10041e, [](QMessage& m) { m << 0; }), true, nullptr,
            "邀请成功！" },
        { "invitation 100", peers::StandInServer::frame(0x10041e, [](QMessage& m) { m << 100; }), false,
            nullptr, "@club_invite_page_err100@" },
        { "invitation 103", peers::StandInServer::frame(0x10041e, [](QMessage& m) { m << 103; }), false,
            nullptr, "@club_invite_page_err101@" },
        { "invitation 102", peers::StandInServer::frame(0x10041e, [](QMessage& m) { m << 102; }), false,
            nullptr, "@club_invite_page_err_unkown@" },
        { "invitation without body", peers::StandInServer::frame(0x10041e), false, nullptr,
            "@club_invite_page_err_unkown@" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // System boxes are only recorded, and the record would otherwise carry titles over from
        // the case before.
        engine::clearRecordedMessageBoxes();
        LoadingView::getInstance()->show();
        const size_t listsBefore = server.countOf(0x100405);
        deliverBytes(c.frame);
        EXPECT_EQ(boxTexts(), c.box ? std::vector<std::string> { c.box } : std::vector<std::string> {});
        closeBoxes();
        EXPECT_EQ(systemBoxTitles(),
            c.nativeBox ? std::vector<std::string> { c.nativeBox } : std::vector<std::string> {});
        if (c.asksList) {
            sentFrames(0x100405, listsBefore + 1);
        } else {
            EXPECT_EQ(server.countOf(0x100405), listsBefore);
        }
        // Searching backwards from position 0 matches only at the start, so this picks the cases
        // named "decision". Their answer hides the overlay, and the list request after a success
        // shows it again.
        if (std::string(c.what).rfind("decision", 0) == 0) {
            EXPECT_EQ(overlayShown(), c.asksList);
        }
        LoadingView::getInstance()->hide();
    }
    // Looked up once after the loop, since the log keeps its lines across the cases.
    EXPECT_NE(errorLog().find("club notice cut short"), std::string::npos);
}

} // namespace
