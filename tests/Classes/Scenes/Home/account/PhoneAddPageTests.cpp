// The phone contacts page against the stand-in front-end server and a recorder of the
// platform's address book and SMS: the book read once when the page is made, its numbers
// uploaded in slices of 50 and the registered ones asked for after the last slice's answer,
// each row's state (invite, add, friend, sent) and what a touch sends, the invitation text
// through the checked formatter, and the failures (no book, an empty one, a refused slice);
// screenshot.
#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "Scenes/Home/account/PhoneAddPage.h"
#include "common/PlatformLinks.h"
#include "network/ConfigRefresh.h"

#include "engine/text/Label.h"

#include <cstdint>
#include <utility>

using namespace lobbyscene;

namespace {

struct Contact {
    std::string name;
    int64_t number = 0;
};

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

std::string versionAnswer(const std::string& sms)
{
    return "{\"version\": \"3\", \"resouceUrl\": \"\", \"downloadApp\": \"\", \"showVip\": true, "
           "\"sms_content\": \""
        + sms
        + "\", \"wechat_share_title\": \"\", \"wechat_share_content\": \"\", \"wechat_share_url\": \"\"}";
}

} // namespace

class PhoneAddPageTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        platformlinks::Links links;
        links.readUserAddresses = [this] { ++bookReads; };
        links.sendSMS
            = [this](int64_t number, const std::string& message) { sms.emplace_back(number, message); };
        platformlinks::setLinks(std::move(links));
        ConfigRefresh::getInstance()->parseVersionInfo(versionAnswer("来玩吧，我的ID是%d"));
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        settle(front, SERVER_TYPE_FEP);
    }
    void TearDown() override
    {
        platformlinks::resetLinks();
        ConfigRefresh::destroyInstance();
        LobbySceneTest::TearDown();
    }

    PhoneAddPage* open()
    {
        lobby->showPhoneAddPage();
        kit.stepSeconds(0.5);
        return lobby->getPhoneAddPage();
    }

    // The platform's answer, as it comes: in a frame of its own on the main thread.
    void bookRead(const std::vector<Contact>& contacts)
    {
        std::vector<std::string> names;
        std::vector<int64_t> numbers;
        for (const Contact& c : contacts) {
            names.push_back(c.name);
            numbers.push_back(c.number);
        }
        std::vector<void*> lists { &names, &numbers };
        kit.dispatcher()->dispatchCustomEvent(events::kPhoneListBack, &lists);
        kit.step();
    }

    // The numbers of each upload slice the server received, once count of them are in.
    std::vector<std::vector<int64_t>> slices(size_t count)
    {
        std::vector<std::vector<int64_t>> all;
        for (const ReceivedFrame& frame : received(front, frontmsg::kPhoneUploadRequest, count)) {
            QMessage m = frame.message();
            int n = 0;
            m >> n;
            std::vector<int64_t> numbers(static_cast<size_t>(n));
            for (int64_t& number : numbers) {
                long long value = 0;
                m >> value;
                number = value;
            }
            EXPECT_FALSE(m.HasError());
            all.push_back(numbers);
        }
        return all;
    }

    void answerSlice(int result)
    {
        const size_t before = kit.eventCount(std::to_string(frontmsg::kPhoneUploadReply).c_str());
        ASSERT_TRUE(
            front.send(StandInServer::frame(frontmsg::kPhoneUploadReply, [&](QMessage& m) { m << result; })));
        ASSERT_TRUE(stepUntil(
            [&] { return kit.eventCount(std::to_string(frontmsg::kPhoneUploadReply).c_str()) > before; }));
    }

    void answerRegistered(const std::vector<std::pair<unsigned int, int64_t>>& players)
    {
        const size_t before = kit.eventCount(events::kPhoneFriendList);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kPhoneFriendsReply, [&](QMessage& m) {
            m << 0 << static_cast<int>(players.size());
            for (const auto& [account, number] : players)
                m << account << static_cast<long long>(number);
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kPhoneFriendList) > before; }));
    }

    std::string statusOf(PhoneAddPage* page, ssize_t index)
    {
        auto* row = dynamic_cast<PhoneFriendCell*>(page->getTable()->cellAtIndex(index));
        return row ? row->statusLabel->getString() : "<no row>";
    }

    void touchRow(PhoneAddPage* page, ssize_t index)
    {
        auto* row = dynamic_cast<PhoneFriendCell*>(page->getTable()->cellAtIndex(index));
        ASSERT_NE(row, nullptr);
        kit.tap(engine::testkit::TestKit::centreOf(row->nameLabel));
        kit.step();
    }

    void makeFriend(int accountId)
    {
        auto info = std::make_unique<UserInfo>();
        info->accountId = accountId;
        HomeData::getInstance()->userInfoMap[accountId] = std::move(info);
    }

    HomeScene* lobby = nullptr;
    int bookReads = 0;
    std::vector<std::pair<int64_t, std::string>> sms;
};

TEST_F(PhoneAddPageTest, TheBookIsReadOnceAndUploadedInSlicesOfFifty)
{
    PhoneAddPage* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(bookReads, 1);
    EXPECT_EQ(dynamic_cast<engine::Label*>(kit.find("phone_add_page/title"))->getString(),
        text("FRIEND_PHONE_FRIEND"));

    std::vector<Contact> book;
    for (int i = 0; i < 120; ++i)
        book.push_back({ "contact " + std::to_string(i), 8613800000000LL + i });
    bookRead(book);
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 120);
    EXPECT_TRUE(overlayShown());
    const std::vector<std::vector<int64_t>> sent = slices(3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].size(), 50u);
    EXPECT_EQ(sent[1].size(), 50u);
    EXPECT_EQ(sent[2].size(), 20u);
    EXPECT_EQ(sent[0].front(), 8613800000000LL);
    EXPECT_EQ(sent[2].back(), 8613800000119LL);
    EXPECT_EQ(statusOf(page, 0), text("PHONEADD_INVITE"));

    // The registered numbers are asked for after the third answer only.
    answerSlice(0);
    answerSlice(0);
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kPhoneFriendsRequest), 0u);
    answerSlice(0);
    const std::vector<ReceivedFrame> asked = received(front, frontmsg::kPhoneFriendsRequest);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].bodySize(), 0u);

    // Shown again, it reads nothing again.
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_EQ(open(), page);
    EXPECT_EQ(bookReads, 1);
}

TEST_F(PhoneAddPageTest, EachRowShowsItsStateAndATouchDoesWhatItSays)
{
    constexpr unsigned int kFriend = 3001, kStranger = 3002;
    makeFriend(static_cast<int>(kFriend));
    PhoneAddPage* page = open();
    ASSERT_NE(page, nullptr);
    bookRead({ { "Friend", 8613811110000LL }, { "Stranger", 8613822220000LL }, { "Nobody", 8613833330000LL },
        { "Stranger again", 8613822220000LL } });
    ASSERT_EQ(slices(1).at(0),
        (std::vector<int64_t> { 8613811110000LL, 8613822220000LL, 8613833330000LL, 8613822220000LL }));
    answerSlice(0);
    received(front, frontmsg::kPhoneFriendsRequest);
    // A number named twice keeps its first account.
    answerRegistered(
        { { kFriend, 8613811110000LL }, { kStranger, 8613822220000LL }, { 9999, 8613822220000LL } });
    EXPECT_FALSE(overlayShown());
    const std::vector<std::string> before { "", text("APPLYRECORD_ADDFRIEND"), text("PHONEADD_INVITE"),
        text("APPLYRECORD_ADDFRIEND") };
    for (ssize_t i = 0; i < 4; ++i)
        EXPECT_EQ(statusOf(page, i), before[static_cast<size_t>(i)]) << i;
    kit.stepSeconds(0.5);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "PhoneAddPage"));

    // A friend's row does nothing.
    touchRow(page, 0);
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kAddFriendRequest), 0u);
    EXPECT_TRUE(sms.empty());

    // A stranger's row asks for the friendship, the account id alone on the wire, and says so;
    // the other row of the same number follows.
    touchRow(page, 1);
    const std::vector<ReceivedFrame> asks = received(front, frontmsg::kAddFriendRequest);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].bytes, StandInServer::frame(frontmsg::kAddFriendRequest, [](QMessage& m) {
        m << static_cast<int>(kStranger);
    }));
    EXPECT_EQ(statusOf(page, 1), text("APPLYRECORD_SENDED"));
    page->getTable()->reloadData();
    EXPECT_EQ(statusOf(page, 3), text("APPLYRECORD_SENDED"));

    // A number nobody plays from gets the invitation, each touch again, the row unchanged.
    touchRow(page, 2);
    touchRow(page, 2);
    ASSERT_EQ(sms.size(), 2u);
    EXPECT_EQ(sms[0], std::make_pair(int64_t { 8613833330000LL }, std::string("来玩吧，我的ID是1001")));
    EXPECT_EQ(sms[1], sms[0]);
    EXPECT_EQ(statusOf(page, 2), text("PHONEADD_INVITE"));
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kAddFriendRequest), 1u);
}

TEST_F(PhoneAddPageTest, TheInvitationIsADownloadedFormatOfTheAccountIdOnly)
{
    PhoneAddPage* page = open();
    ASSERT_NE(page, nullptr);
    bookRead({ { "Nobody", 13833330000LL } });
    // The overlay holds the touches until the slice's answer (a refusal here) comes.
    ASSERT_EQ(slices(1).size(), 1u);
    answerSlice(3);
    const std::pair<const char*, const char*> cases[] = {
        { "ID %d", "ID 1001" },
        { "no number", "no number" },
        { "%s %n", "%s %n" },
        { "%d and %d", "%d and %d" },
        { "100%% free, id %05d", "100% free, id 01001" },
    };
    for (const auto& [format, message] : cases) {
        SCOPED_TRACE(format);
        ConfigRefresh::getInstance()->parseVersionInfo(versionAnswer(format));
        sms.clear();
        touchRow(page, 0);
        ASSERT_EQ(sms.size(), 1u);
        EXPECT_EQ(sms[0].second, message);
    }
}

TEST_F(PhoneAddPageTest, NoBookAnEmptyOneAndARefusedSlice)
{
    PhoneAddPage* page = open();
    ASSERT_NE(page, nullptr);
    // No book: the box, no rows, nothing sent.
    kit.dispatcher()->dispatchCustomEvent(events::kPhoneListBack, nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text("APPLYRECORD_GETFAILD"));
    EXPECT_EQ(boxes[0].firstButton, text("APPLYRECORD_SURE"));
    ASSERT_TRUE(kit.tap("btn_first"));

    // An empty book: no rows, no upload and no overlay left waiting.
    bookRead({});
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 0);
    EXPECT_FALSE(overlayShown());
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kPhoneUploadRequest), 0u);

    // A refused slice is not counted: the registered numbers are never asked for, and the
    // row keeps inviting by SMS.
    bookRead({ { "Ann's sister", 8613844440000LL } });
    ASSERT_EQ(slices(1).size(), 1u);
    answerSlice(7);
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kPhoneFriendsRequest), 0u);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(statusOf(page, 0), text("PHONEADD_INVITE"));
    touchRow(page, 0);
    EXPECT_EQ(sms.size(), 1u);
}
