// The scripted run of the desktop host through the chat pages against the world, both as
// processes of their own over real TCP and HTTP, in four starts of the host: a player
// registers; signs in again and creates a club from the club tab; signs in again, opens the
// club's chat from its row on the club tab, types a message and sends it; signs in again and
// opens the friend list from the personal tab. Each step ends in a screenshot in the build
// folder that is checked for a render error and a blank frame.
#include "world/WorldHostRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <stb_image.h>
#include <string>
#include <vector>

namespace {

using namespace world::run;

struct Context {
    const WorldProcess& world;
    const HostRun& host;
};

struct Step {
    const char* name; // of its screenshot
    std::string script; // the host's script lines up to the screenshot
    std::function<void(const Context&)> check;
};

bool has(const Context& c, const std::string& text)
{
    return c.world.log().find(text) != std::string::npos;
}

// The code by the world's SMS (its fixed code), then the sign-in the registration starts
// once its box is closed.
const std::string kSignsUp = "wait 8\n"
                             "tap btn_register\nwait 0.5\n"
                             "tap register_page/reg_phone\ntype 13900000071\n"
                             "tap register_page/btn_get_code\nwait 2\n"
                             "tap register_page/reg_code\ntype 246810\n"
                             "tap register_page/reg_password\ntype secret12\n"
                             "tap register_page/btn_reg\nwait 2\n"
                             "tap btn_first\nwait 3\n";

// A returning player through the login form: the start that loads the configuration tables.
const std::string kSignsIn = "wait 3\ntap btn_login\nwait 3\n";

const std::vector<Step> kSignUpSteps = {
    { "chat-01-sign-in", kSignsUp,
        [](const Context& c) { EXPECT_TRUE(has(c, "[world] web: account 1 signed in")) << c.world.log(); } },
};

const std::vector<Step> kCreateSteps = {
    { "chat-02-create-page",
        kSignsIn
            + "tap bottom_bar/tab_club\nwait 1\ntap BUTTON_CREATE_CLUB\nwait 1\n"
              "tap name_box\ntype Chat Table\nkey return\ntap button_area\nwait 1\ntap city_101\nwait 1\n",
        {} },
    { "chat-03-club-created", "tap button_create\nwait 2\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 1 \"Chat Table\" created by account 1 in city 101"))
                << c.world.log();
        } },
};

const char* const kChatOpened = "chat-05-club-chat";
const char* const kChatSent = "chat-07-sent";

const std::vector<Step> kChatSteps = {
    { "chat-04-club-tab", kSignsIn + "tap bottom_bar/tab_club\nwait 2\n", {} },
    // The club's row opens its chat.
    { kChatOpened, "tap club_table/club_avatar\nwait 1\n", {} },
    { "chat-06-typed", "tap club_chat_page/chat_input\ntype Good evening, club\nkey return\n", {} },
    { kChatSent, "tap club_chat_page/btn_send\nwait 1\n", {} },
};

const std::vector<Step> kFriendSteps = {
    { "chat-08-personal-tab", kSignsIn + "tap bottom_bar/tab_person\nwait 1\n", {} },
    { "chat-09-friend-list", "tap my_page/button_friend\nwait 1\n", {} },
};

fs::path screenshotFolder()
{
    const fs::path folder = fs::path(QV_WORLD_SCREENSHOTS);
    fs::create_directories(folder);
    return folder;
}

fs::path shotOf(const char* name)
{
    return screenshotFolder() / (std::string(name) + ".png");
}

std::string scriptOf(const std::vector<Step>& steps)
{
    std::string script;
    for (const Step& step : steps) {
        std::error_code ignored;
        fs::remove(shotOf(step.name), ignored);
        script += step.script + ("screenshot " + shotOf(step.name).string() + "\n");
    }
    return script;
}

void checkSteps(const std::vector<Step>& steps, const WorldProcess& world, const HostRun& host)
{
    ASSERT_EQ(host.status, 0) << host.console;
    EXPECT_EQ(renderErrors(host.console), "");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(fs::exists(shotOf(step.name)));
        EXPECT_TRUE(notBlank(shotOf(step.name)));
        if (step.check)
            step.check({ world, host });
    }
}

// The pixels that differ between two frames of one size in the rows between the title bar
// and the input bar (the eighth at each end): the message list.
long listPixelsChanged(const fs::path& before, const fs::path& after)
{
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0, channels = 0;
    stbi_uc* a = stbi_load(before.c_str(), &w1, &h1, &channels, 4);
    stbi_uc* b = stbi_load(after.c_str(), &w2, &h2, &channels, 4);
    long changed = -1;
    if (a && b && w1 == w2 && h1 == h2) {
        changed = 0;
        for (int y = h1 / 8; y < h1 - h1 / 8; ++y) {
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

class WorldChatRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = "/tmp/qv-world-chat-run-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

TEST_F(WorldChatRun, AClubsChatIsOpenedAndWrittenInAndTheFriendListOpened)
{
    WorldProcess world(folder / "world", {});
    ASSERT_TRUE(world.ready()) << world.log();
    struct Start {
        const char* name;
        const std::vector<Step>& steps;
    };
    const Start starts[] = { { "sign-up", kSignUpSteps }, { "create", kCreateSteps }, { "chat", kChatSteps },
        { "friends", kFriendSteps } };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        const HostRun host = runHost(folder, world.writable(), scriptOf(start.steps), start.name);
        checkSteps(start.steps, world, host);
        if (HasFatalFailure())
            return;
    }
    // The sent message's bubble is in the list that was empty when the chat opened.
    EXPECT_GT(listPixelsChanged(shotOf(kChatOpened), shotOf(kChatSent)), 0);
}

} // namespace
