// The scripted run of the desktop host through the chat pages against the world, both as
// processes of their own over real TCP and HTTP, in several starts of the host: a player
// registers and creates a club from the club tab; signs in again, opens the
// club's chat from its row on the club tab, types a message and sends it; opens the friend
// list from the personal tab. A second player on a phone of their own asks the first to be
// friends from the friend search; the first agrees from the friend applications and writes
// to the new friend from the friend list's row, and the second player reads it. The second
// player then asks to join the club, the first admits them, and the new member reads the
// club's message in its chat; the first makes a table for the club from its chat, and the
// member joins it from the card the world posted there. Each step ends in a screenshot in the build folder
// that is checked for a render error and a blank frame.
#include "world/WorldRunSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <stb_image.h>
#include <string>
#include <vector>

namespace {

using namespace world::run;

bool has(const Context& c, const std::string& text)
{
    return c.world.log().find(text) != std::string::npos;
}

const std::string kSignsUp = signUpScript("13900000071");

// A returning player through the login form.
const std::string kSignsIn = signInScript();

// The registration's own sign-in loaded the configuration tables: the club is made in the
// same session.
const std::vector<Step> kCreateSteps = {
    { "chat-01-sign-in", kSignsUp,
        [](const Context& c) { EXPECT_TRUE(has(c, "[world] web: account 1 signed in")) << c.world.log(); } },
    { "chat-02-create-page",
        "tap bottom_bar/tab_club\ntap BUTTON_CREATE_CLUB\n"
        "tap name_box\ntype Chat Table\nkey return\ntap button_area\ntap city_101\n",
        {} },
    // The world's answer closes the page: its slide out is waited for, not a frame of it.
    { "chat-03-club-created",
        "tap button_create\n" + worldSays("[world] club 100001 \"Chat Table\" created by account 1")
            + "waitgone club_create_page\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 100001 \"Chat Table\" created by account 1 in city 101"))
                << c.world.log();
        } },
};

const char* const kChatOpened = "chat-05-club-chat";
const char* const kChatTyped = "chat-06-typed";
const char* const kChatSent = "chat-07-sent";

const std::vector<Step> kChatSteps = {
    { "chat-04-club-tab", kSignsIn + "tap bottom_bar/tab_club\n", {} },
    // The club's row opens its chat.
    { kChatOpened, "tap club_table/club_avatar\n", {} },
    // A screenshot is of the frame drawn last: one frame after the typing shows the text.
    { kChatTyped, "tap club_chat_page/chat_input\ntype Good evening, club\nkey return\nframes 1\n", {} },
    // The world stores it and answers; no other member yet.
    { kChatSent,
        "tap club_chat_page/btn_send\n"
            + worldSays("[world] club 100001: account 1 wrote in the chat, 0 members online told"),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 100001: account 1 wrote in the chat, 0 members online told"))
                << c.world.log();
        } },
};

const std::vector<Step> kFriendSteps = {
    { "chat-08-personal-tab", kSignsIn + "tap bottom_bar/tab_person\n", {} },
    { "chat-09-friend-list", "tap my_page/button_friend\n", {} },
};

// A second player on a phone of their own asks account 1 to be friends, found by its id
// in a second start, on the friend search the friend list's option button (the title bar's right end) opens.
const std::vector<Step> kAskSteps = {
    { "chat-10-second-player", signUpScript("13900000072"),
        [](const Context& c) { EXPECT_TRUE(has(c, "[world] web: account 2 signed in")) << c.world.log(); } },
};

// The friends the VIP level allows come with the tables of a login-form sign-in.
const std::vector<Step> kAskAgainSteps = {
    { "chat-11-friend-search",
        kSignsIn
            + "tap bottom_bar/tab_person\ntap my_page/button_friend\ntap 662,1220\n"
              "tap friend_add_page/friend_search\ntype 1\nkey return\n",
        {} },
    // The world's answer brings the box that says the request went out.
    { "chat-12-asked",
        "tap friend_add_page/search_results/btn_add\n"
            + worldSays("[world] friends: account 2 asks account 1 to be friends") + "waitready btn_first\n",
        {} },
};

// Account 1 agrees from the friend list's new friends, then opens the chat from the
// friend's row and writes.
const char* const kFriendChatOpened = "chat-15-friend-chat";
const char* const kFriendChatSent = "chat-16-friend-sent";

const std::vector<Step> kAgreeSteps = {
    { "chat-13-applications",
        kSignsIn
            + "tap bottom_bar/tab_person\ntap my_page/button_friend\n"
              "tap friend_list_page/new_friends\n",
        {} },
    // The answer has the friend list asked again, whose answer takes the application's row away.
    { "chat-14-agreed",
        "tap apply_record_page/btn_accept\n" + worldSays("[world] friends: account 1 agreed with account 2")
            + "waitgone apply_record_page/apply_list/row_bg\n",
        {} },
};

const std::vector<Step> kFriendChatSteps = {
    { "chat-14b-friend-row", kSignsIn + "tap bottom_bar/tab_person\ntap my_page/button_friend\n", {} },
    // The friend's row, by its avatar: the two header rows above it hide theirs.
    { kFriendChatOpened, "tap friend_list/avatar\n", {} },
    { kFriendChatSent,
        "tap friend_chat_page/chat_input\ntype Hello, friend\nkey return\ntap "
        "friend_chat_page/btn_send\n"
            + worldSays("[world] friends: account 1 wrote to account 2"),
        {} },
};

// The second player comes back: the history at login brings the message, the friend's row
// its unread mark, and the chat its bubble.
const char* const kFriendChatRead = "chat-18-friend-read";

const std::vector<Step> kReadSteps = {
    { "chat-17-unread-friend", kSignsIn + "tap bottom_bar/tab_person\ntap my_page/button_friend\n", {} },
    { kFriendChatRead, "tap friend_list/avatar\n", {} },
};

// The second player asks to join the club, found by its name on the club tab's search;
// the owner admits them from the club tab's join requests; the member opens the club's
// chat from its row, whose history at login brought the owner's message.
const std::vector<Step> kJoinSteps = {
    { "chat-19-club-search",
        kSignsIn
            + "tap bottom_bar/tab_club\ntap BUTTON_JOIN_CLUB\ntap search_box\ntype Chat "
              "Table\n"
              "tap button_search\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club search by name \"Chat Table\": club 100001")) << c.world.log();
        } },
    { "chat-20-asked-to-join",
        "tap result_table/text_club_name\ntap button_quit\n"
            + worldSays("[world] club 100001: account 2 asks to join"),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 100001: account 2 asks to join")) << c.world.log();
        } },
};

const std::vector<Step> kAdmitSteps = {
    // The club tab reads its list again, which comes without the join requests until their own
    // answer is there too. The answer has the clubs asked again and then their join requests,
    // whose answer takes the applicant's row away.
    { "chat-21-admitted",
        kSignsIn + worldSays("[world] club 100001: account 1 read 1 requests")
            + "tap bottom_bar/tab_club\nwaitgone LoadingView\nwaitready club_table/join_apply_button\n"
              "tap club_table/join_apply_button\n"
              "tap ask_table/button_yes\n"
            + worldSays("[world] club 100001: account 1 admitted account 2")
            + "waitgone ask_table/button_yes\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 100001: account 1 admitted account 2")) << c.world.log();
        } },
};

const char* const kClubChatRead = "chat-23-club-read";

const std::vector<Step> kClubReadSteps = {
    { "chat-22-member-club-tab", kSignsIn + "tap bottom_bar/tab_club\n", {} },
    { kClubChatRead, "tap club_table/club_avatar\n", {} },
};

// The owner makes a table for the club from its chat's create-match entry; the world posts
// its card in the club's chat. The member opens the chat and joins the table from the card.
const std::vector<Step> kClubTableSteps = {
    { "chat-24-club-table",
        kSignsIn
            + "tap bottom_bar/tab_club\ntap club_table/club_avatar\n"
              "tap club_chat_page/btn_create_match\ntap "
              "club_match_list_page/button_create_match\n"
              "tap create_match_page/name_box\ntype Club aces\nkey return\n"
              "tap create_match_page/button_create_match\n"
            + worldSays("[world] club 100001: account 1 created match 1"),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 100001: account 1 created match 1")) << c.world.log();
        } },
};

const char* const kCardShown = "chat-25-match-card";

const std::vector<Step> kCardSteps = {
    // The chat's history brings the card: it is waited for before the touch at its place.
    { kCardShown,
        kSignsIn + "tap bottom_bar/tab_club\ntap club_table/club_avatar\nwaitready club_chat_page/card\n",
        {} },
    // The card, the third row: the table opens. The card joins a table the club's open
    // matches, asked for as the chat opened, have brought.
    { "chat-26-joined-from-card",
        worldSays("[world] club 100001: 1 open matches listed for account 2") + "tap 350,580\n"
            + worldSays("[world] game: account 2 joined match 1"),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] game: account 2 joined match 1")) << c.world.log();
        } },
};

// The pixels that differ between two frames of one size in the rows [from, to) of the frame.
long pixelsChanged(const fs::path& before, const fs::path& after, double from, double to)
{
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0, channels = 0;
    stbi_uc* a = stbi_load(before.c_str(), &w1, &h1, &channels, 4);
    stbi_uc* b = stbi_load(after.c_str(), &w2, &h2, &channels, 4);
    long changed = -1;
    if (a && b && w1 == w2 && h1 == h2) {
        changed = 0;
        for (int y = static_cast<int>(h1 * from); y < static_cast<int>(h1 * to); ++y) {
            for (int x = 0; x < w1; ++x) {
                const size_t at = (static_cast<size_t>(y) * w1 + x) * 4;
                if (a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2])
                    ++changed;
            }
        }
    }
    stbi_image_free(a);
    stbi_image_free(b);
    return changed;
}

// The rows between the title bar and the input bar (the eighth at each end): the message list.
long listPixelsChanged(const fs::path& before, const fs::path& after)
{
    return pixelsChanged(before, after, 1.0 / 8, 7.0 / 8);
}

// The input bar's rows, the frame's last tenth.
long inputPixelsChanged(const fs::path& before, const fs::path& after)
{
    return pixelsChanged(before, after, 0.9, 1.0);
}

class WorldChatRun : public RunFolder { };

TEST_F(WorldChatRun, AClubsChatAndAFriendsChatAreWrittenIn)
{
    WorldProcess world(folder / "world", {});
    ASSERT_TRUE(world.ready()) << world.log();
    // The second player's phone: a writable folder of its own, pointed at the same world.
    const fs::path second = folder / "world" / "writable-second";
    fs::create_directories(second);
    fs::copy(world.writable(), second, fs::copy_options::recursive);
    fs::remove_all(second / "Log");

    struct Start {
        const char* name;
        fs::path writable;
        const std::vector<Step>& steps;
    };
    const Start starts[] = { { "create", world.writable(), kCreateSteps },
        { "chat", world.writable(), kChatSteps }, { "friends", world.writable(), kFriendSteps },
        { "asks", second, kAskSteps }, { "asks-again", second, kAskAgainSteps },
        { "agrees", world.writable(), kAgreeSteps }, { "friend-chat", world.writable(), kFriendChatSteps },
        { "reads", second, kReadSteps }, { "joins", second, kJoinSteps },
        { "admits", world.writable(), kAdmitSteps }, { "reads-club", second, kClubReadSteps },
        { "club-table", world.writable(), kClubTableSteps }, { "card", second, kCardSteps } };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        const HostRun host = runHost(folder, start.writable, scriptOf(start.steps), start.name);
        checkSteps(start.steps, world, host, start.writable);
        if (HasFatalFailure())
            return;
    }
    // The typed text is drawn in the input box.
    EXPECT_GT(inputPixelsChanged(shotOf(kChatOpened), shotOf(kChatTyped)), 0);
    // The sent message's bubble is in the list that was empty when the chat opened.
    EXPECT_GT(listPixelsChanged(shotOf(kChatOpened), shotOf(kChatSent)), 0);
    EXPECT_GT(listPixelsChanged(shotOf(kFriendChatOpened), shotOf(kFriendChatSent)), 0);
    // The other side's chat, against the first one's when it was still empty.
    EXPECT_GT(listPixelsChanged(shotOf(kFriendChatOpened), shotOf(kFriendChatRead)), 0);
    // The member's club chat holds the owner's message: not the owner's chat when it was empty.
    EXPECT_GT(listPixelsChanged(shotOf(kChatOpened), shotOf(kClubChatRead)), 0);
}

} // namespace
