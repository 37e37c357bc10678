// The club model against frames built by the project's own stream: club lists and their
// sort, members and theirs, creation, searches, join requests, quitting, roles, levels,
// edits and club matches; every request read back off the wire.
#include "Scenes/Home/model/ClubData.h"

#include <climits>

#include "../../../common/ModelFixture.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "Scenes/Home/model/HomeData.h"

using namespace modeltest;

namespace {

// Feeds the club model with frames written field by field, then compares its lists, events, boxes,
// error lines and outgoing requests. The write helpers fix the order and width of the fields, and
// this struct holds the few values that tests vary. Tests about one club first deliver a list that
// holds it, because replies naming an unlisted club leave the model as it was. Both models are
// singletons taken in SetUp and destroyed in TearDown, so lists do not pass from test to test. A
// list delivered during preparation also sends requests and raises events, which later counts must
// include.
struct Club {
    int id;
    int members;
    int creator;
    std::string name = "club";
    int city = 3;
};

// The stream carries no field names, so the order and the literal types are the format: an LL
// value goes out as 64 bits, and dropping the suffix would shift what follows. The closing 4 is
// read back as runningMatchCount.
void writeClub(QMessage& m, const Club& c)
{
    m << c.id << c.name << 555LL << c.city << 2 << 1800000000LL << c.creator << std::string("boss") << 9LL
      << 1600000000 << true << std::string("about") << c.members << 50 << 1 << 2 << 4;
}

// Writes the result, then two lists that each start with their count. The lists are written for a
// failed result too, so a test can show that the model leaves them alone.
void writeClubList(QMessage& m, int result, const std::vector<Club>& created, const std::vector<Club>& joined)
{
    m << result << static_cast<int>(created.size());
    for (const Club& c : created)
        writeClub(m, c);
    m << static_cast<int>(joined.size());
    for (const Club& c : joined)
        writeClub(m, c);
}

// The name is derived from the account, so account 11 is called m11.
void writeMember(QMessage& m, int role, int account, long long lastLogin)
{
    m << role << account << std::string("m") + std::to_string(account) << 77LL << 0 << lastLogin;
}

// The id comes first and is 64 bits wide. Of the fixed values, 123456 is read back as the invite
// code.
void writeUnionMatch(QMessage& m, long long id)
{
    m << id << std::string("table") << 11u << std::string("owner") << 12LL << std::string("10.0.0.1") << 9000
      << 3 << 1 << 0 << 60 << 123456 << 0 << 5 << 10 << 2 << 1700000000LL << 1700000100LL << 4 << 9 << 1
      << 0LL;
}

class ClubDataTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        writeResource("client.json", "{}");
        clubs = ClubData::getInstance();
        home = HomeData::getInstance();
        // The reports live outside the two singletons, so destroying those does not empty them.
        analytics::clearReports();
    }
    void TearDown() override
    {
        // Destroyed here, the models are built anew by getInstance in the next SetUp.
        ClubData::destroyInstance();
        HomeData::destroyInstance();
        ModelTest::TearDown();
    }

    // Keeps the list's own order, so comparing the result checks the sorting as well as the
    // content.
    std::vector<int> clubIds()
    {
        std::vector<int> ids;
        for (const ClubInfo& c : clubs->GetClubList())
            ids.push_back(c.clubId);
        return ids;
    }
    // Takes the same path as a server reply, so it also raises CLUB_LIST_CHANGED and sends a
    // join-request question for each club listed.
    void giveClubs(const std::vector<Club>& created, const std::vector<Club>& joined = {})
    {
        deliver(0x100406, [&](QMessage& m) { writeClubList(m, 0, created, joined); });
    }
    // Takes the shop rows as JSON objects separated by commas. The file is written before the
    // parse, which is what brings the new rows into the ConfigManager.
    void writeShop(const std::string& rows)
    {
        writeResource("config/clubshop.json", "{\"clubpurchase\": [" + rows + "]}");
        ConfigManager::getInstance()->parseClubShopCfgInfo();
    }

    ClubData* clubs = nullptr;
    HomeData* home = nullptr;
};

TEST_F(ClubDataTest, ListensToItsThirteenIds)
{
    EXPECT_EQ(clubs->getHandledMsgIds(),
        (std::vector<unsigned long> { 0x100402, 0x100404, 0x100406, 0x100408, 0x10040a, 0x10040f, 0x100414,
            0x100416, 0x100418, 0x10041c, 0x100420, 0x100422, 0x100424 }));
}

// Replies whose body holds no result code: one error line naming the message each, and
// neither a box, an event, a change nor a request follows.
TEST_F(ClubDataTest, RepliesWithoutAResultAreLoggedAndChangeNothing)
{
    // One listed club gives the replies below something they could wrongly change.
    giveClubs({ { 100, 9, 1 } });
    const size_t listsBefore = kit.eventCount("CLUB_LIST_CHANGED");
    // The list just delivered has already sent a join-request question, so the requests are
    // compared with this snapshot and not with an empty list.
    const std::vector<unsigned int> requestsBefore = requestIds();
    for (unsigned int id : { 0x100406u, 0x10040au, 0x100416u, 0x100418u, 0x100420u, 0x100422u }) {
        SCOPED_TRACE(id);
        const size_t linesBefore = errorLines();
        // Without a writer the frame has an empty body, so reading the result code is the first
        // thing to fail.
        deliver(id);
        EXPECT_EQ(errorLines(), linesBefore + 1);
        // The log names the message in decimal: 0x100406 appears as 1049606.
        EXPECT_NE(errorLog().find("message " + std::to_string(id) + ": no result"), std::string::npos);
    }
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(clubIds(), std::vector<int> { 100 });
    EXPECT_EQ(kit.eventCount("CLUB_LIST_CHANGED"), listsBefore);
    EXPECT_EQ(kit.eventCount("USER_LEAVE_CLUB_DONE"), 0u);
    EXPECT_EQ(kit.eventCount("CLUB_USER_ROLE_CHANGED"), 0u);
    EXPECT_EQ(kit.eventCount("CLUB_INFO_CHANGED"), 0u);
    EXPECT_EQ(requestIds(), requestsBefore);
}

TEST_F(ClubDataTest, RequestsGoOutWithTheirFieldsAndOverlay)
{
    struct Case {
        const char* what;
        std::function<void()> call;
        unsigned int id;
        // The fields stand in wire order, which can differ from the order of the call's arguments.
        std::vector<Wire> fields;
        bool overlay;
    };
    // Ids such as 4000000000 lie above the signed 32-bit limit of 2147483647 and would come back
    // negative if they were narrowed. The first field of a search is 2 for an id and 1 for a name;
    // an answer to a join request carries 1 to agree and 2 to refuse. Creating a club sends the
    // 3000000000 before the 5, the reverse of the call.
    const Case cases[] = {
        { "search by id", [&] { clubs->RequestSearchClub(4000000000u); }, 0x100401, { I(2), I(4000000000LL) },
            true },
        { "search by name", [&] { clubs->RequestSearchClub(std::string("俱乐部")); }, 0x100401,
            { I(1), S("俱乐部") }, true },
        { "search by city", [&] { clubs->RequestSearchClubByCity(21); }, 0x100403, { I(21) }, true },
        { "club list in the lobby", [&] { clubs->RequestClubList(); }, 0x100405, {}, true },
        { "members", [&] { clubs->RequestClubInfo(88); }, 0x100407, { I(88) }, false },
        { "create", [&] { clubs->RequestCreateClub("新", 5, 3000000000LL); }, 0x100409,
            { S("新"), I(3000000000LL), I(5) }, true },
        { "agree", [&] { clubs->RequestAgreeJoinCLub(88, 700); }, 0x100411, { I(88), I(1), I(700) }, true },
        { "refuse", [&] { clubs->RequestRefuseJoinClub(88, 701); }, 0x100411, { I(88), I(2), I(701) }, true },
        { "join requests", [&] { clubs->RequestClubAsk(88); }, 0x100413, { I(88) }, false },
        { "quit", [&] { clubs->RequestQuitClub(88); }, 0x100415, { I(88) }, true },
        { "role", [&] { clubs->RequestMngClubMemberRole(88, 702, 3); }, 0x100417, { I(88), I(702), I(3) },
            true },
        { "dismiss", [&] { clubs->RequestDismissClub(88); }, 0x100419, { I(88) }, true },
        { "level", [&] { clubs->RequestUpdateClubLevel(88, 4); }, 0x10041f, { I(88), I(4) }, true },
        { "edit", [&] { clubs->RequestModifyClubInfo(88, 0x1234567890LL, 6, true, "说明"); }, 0x100421,
            { I(88), I(0x1234567890LL), I(6), B(true), S("说明") }, false },
        { "matches", [&] { clubs->RequestClubMatchList(88); }, 0x100423, { I(88) }, true },
    };
    std::vector<unsigned int> ids;
    // Counts the frames already read for each id. Both searches use 0x100401, so the first reads
    // frame 0 and the second frame 1.
    std::map<unsigned int, size_t> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An overlay left by the case before would hide the difference between calls that show it
        // and calls that do not.
        LoadingView::getInstance()->hide();
        c.call();
        EXPECT_EQ(overlayShown(), c.overlay);
        EXPECT_EQ(sentBody(c.id, seen[c.id]++), c.fields);
        ids.push_back(c.id);
    }
    // Comparing the whole sequence also shows that no call sent an extra request.
    EXPECT_EQ(requestIds(), ids);
    EXPECT_EQ(clubs->getCurrentClubId(), 88);
    EXPECT_TRUE(kit.console().contains("修改为城市 6"));
}

TEST_F(ClubDataTest, TheClubListRequestShowsTheOverlayOnlyInTheLobby)
{
    // The other tests ask from the lobby, so this one has to leave it first.
    ASSERT_NE(SceneSwitcher::switchScene(SCENE_LOGIN), nullptr);
    kit.step();
    clubs->RequestClubList();
    EXPECT_FALSE(overlayShown());
    // The scene decides about the overlay alone; the request still goes out, with an empty body.
    EXPECT_EQ(sentBody(0x100405), std::vector<Wire> {});
}

TEST_F(ClubDataTest, ClubListsAreSortedAndAskForTheirJoinRequests)
{
    // Gives the failed list below an earlier state to keep, and sends the question that asked
    // starts from.
    giveClubs({ { 1, 1, 1 } });
    struct Case {
        const char* what;
        peers::Bytes frame;
        std::vector<int> ids;
        int joined;
        bool announced, logged;
    };
    const Case cases[] = {
        { "created and joined clubs in key order",
            peers::StandInServer::frame(0x100406,
                [](QMessage& m) {
                    // The player's own club 100 leads although it has the lowest id. Among the
                    // joined ones neither id nor member count alone gives the order: 500 with 3
                    // members precedes 650 with 1, which precedes 200 with 5.
                    writeClubList(m, 0, { { 100, 1, static_cast<int>(kOwnId) } },
                        { { 500, 3, 1 }, { 650, 1, 1 }, { 200, 5, 1 } });
                }),
            { 100, 500, 650, 200 }, 3, true, false },
        { "no club at all",
            peers::StandInServer::frame(0x100406, [](QMessage& m) { writeClubList(m, 0, {}, {}); }), {}, 0,
            true, false },
        { "a failed list keeps the old one",
            peers::StandInServer::frame(0x100406,
                [](QMessage& m) {
                    // Club 9 is in the body although the result is 5, so a model that read on
                    // after a failure would show it.
                    writeClubList(m, 5, { { 9, 1, 1 } }, {});
                }),
            {}, 0, false, false },
        { "a joined list cut short",
            cutShort(peers::StandInServer::frame(0x100406,
                         [](QMessage& m) {
                             // The cut falls in the last club, so 30 is lost while 20 and the
                             // created 10 are kept. The shortened list still replaces the old one
                             // and is announced, with an error line besides.
                             writeClubList(m, 0, { { 10, 1, 1 } }, { { 20, 1, 1 }, { 30, 1, 1 } });
                         }),
                1),
            { 20, 10 }, 1, true, true },
    };
    size_t announced = kit.eventCount("CLUB_LIST_CHANGED");
    size_t asked = 1; // the first list's club
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t linesBefore = errorLines();
        // Taken before the delivery, because a failed list is compared with what was there and not
        // with the ids of its case.
        const std::vector<int> before = clubIds();
        deliverBytes(c.frame);
        EXPECT_EQ(clubIds(), c.announced ? c.ids : before);
        // The expected total is raised inside the check, so it runs on from case to case.
        EXPECT_EQ(kit.eventCount("CLUB_LIST_CHANGED"), announced += c.announced ? 1 : 0);
        if (c.announced) {
            EXPECT_EQ(clubs->getJoinedClubMatchCnt(), c.joined);
            // One join-request question per club, in list order.
            std::vector<Wire> expected;
            for (int id : c.ids)
                expected.push_back(I(id));
            std::vector<Wire> sent;
            // Skips the questions sent for earlier lists; asked is the index of the first one that
            // belongs to this list.
            for (size_t i = 0; i < c.ids.size(); ++i)
                for (const Wire& w : sentBody(0x100413, asked + i))
                    sent.push_back(w);
            EXPECT_EQ(sent, expected);
            asked += c.ids.size();
        }
        EXPECT_EQ(errorLines() > linesBefore, c.logged);
    }
    // The totals agree only if the lists caused no request other than the join-request questions.
    EXPECT_EQ(requestIds().size(), server.countOf(0x100413));
    EXPECT_TRUE(kit.console().contains("俱乐部信息 城市 3"));
}

TEST_F(ClubDataTest, GettersFindClubsByIdAndCountTheOwnOnes)
{
    // Clubs 100 and 101 carry the player's own id as creator and count as created, while 500
    // counts as joined.
    giveClubs(
        { { 100, 1, static_cast<int>(kOwnId) }, { 101, 1, static_cast<int>(kOwnId) } }, { { 500, 3, 1 } });
    EXPECT_EQ(clubs->getCreatedClubMatchCnt(), 2);
    EXPECT_EQ(clubs->getJoinedClubMatchCnt(), 1);
    ASSERT_NE(clubs->getClubInfoById(500), nullptr);
    EXPECT_EQ(clubs->getClubInfoById(500)->memberCount, 3);
    EXPECT_EQ(clubs->getClubInfoById(500)->runningMatchCount, 4);
    EXPECT_EQ(clubs->getClubInfoById(500)->description, "about");
    EXPECT_TRUE(clubs->getClubInfoById(500)->managerCanCreateMatch);
    EXPECT_EQ(clubs->getClubInfoById(404), nullptr);
    // Club 101 was created by the player, so a created club counts as joined here too.
    EXPECT_TRUE(clubs->isJoinedClub(101));
    EXPECT_FALSE(clubs->isJoinedClub(404));
    EXPECT_EQ(clubs->getMatchInfoById(1), nullptr);
    // The addresses are compared, not the contents: HomeData hands out the club model's own list,
    // so a change shows in both.
    EXPECT_EQ(&home->getClubList(), &clubs->GetClubList());
}

TEST_F(ClubDataTest, MembersAreSortedByLoginWithTheirRolesBonus)
{
    const long long t = 1600000000;
    const long long day = 86400;
    struct Case {
        const char* what;
        peers::Bytes frame;
        std::vector<int> accounts;
        bool logged;
        long long mark = 1; // the message's mark as the pages after the model read it
    };
    const Case cases[] = {
        { "member, creator, manager",
            peers::StandInServer::frame(0x100408,
                [&](QMessage& m) {
                    m << 0 << 3;
                    // Account 1 has the oldest login, but role 101 lifts it past account 2, which
                    // logged in 200 days later with role 102. The lift does not reach account 3,
                    // 800 days later, so the order is 3, 1, 2.
                    writeMember(m, 101, 1, t);
                    writeMember(m, 102, 2, t + 200 * day);
                    writeMember(m, 104, 3, t + 800 * day);
                }),
            { 3, 1, 2 }, false },
        // A creator's bonus on a login time near the 64-bit limit saturates there.
        { "login times at the ends of 64 bits",
            peers::StandInServer::frame(0x100408,
                [&](QMessage& m) {
                    m << 0 << 3;
                    writeMember(m, 104, 1, LLONG_MAX - 1);
                    // Raised to LLONG_MAX, this time passes the LLONG_MAX - 1 of account 1. An
                    // unchecked sum would overflow, which is undefined for signed numbers.
                    writeMember(m, 101, 2, LLONG_MAX - 10);
                    writeMember(m, 102, 3, LLONG_MIN);
                }),
            { 2, 1, 3 }, false },
        { "no member", peers::StandInServer::frame(0x100408, [](QMessage& m) { m << 0 << 0; }), {}, false },
        { "a failed answer empties the list",
            peers::StandInServer::frame(0x100408, [](QMessage& m) { m << 1; }), {}, false, 0 },
        { "a count beyond the body",
            cutShort(peers::StandInServer::frame(0x100408,
                         [&](QMessage& m) {
                             // The count promises 1000 members, but two are written and the second
                             // is cut. Reading must stop at the end of the body with member 8
                             // kept, not run on to the count.
                             m << 0 << 1000;
                             writeMember(m, 103, 8, t);
                             writeMember(m, 103, 9, t + 1);
                         }),
                1),
            { 8 }, true, 0 },
    };
    // Neither expected mark is -1, so a first event that never came would be noticed.
    long long mark = -1;
    // The event is named after the message id in decimal, 1049608 being 0x100408. The message is
    // read inside the callback and just its mark is kept.
    listen("1049608",
        [&](engine::EventCustom* e) { mark = static_cast<QMessage*>(e->getUserData())->resultFlag; });
    size_t announced = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t linesBefore = errorLines();
        deliverBytes(c.frame);
        std::vector<int> accounts;
        for (const stClubMebData& member : clubs->GetClubMemberList())
            accounts.push_back(member.accountId);
        EXPECT_EQ(accounts, c.accounts);
        // The total rises by one for each frame, failed and cut ones included, since the list
        // changes then too.
        EXPECT_EQ(kit.eventCount("CLUB_MEMBER_RECIEVE"), ++announced);
        EXPECT_EQ(errorLines() > linesBefore, c.logged);
        EXPECT_EQ(mark, c.mark);
    }
}

TEST_F(ClubDataTest, CreatingAClubAppendsItOrShowsWhyNot)
{
    // The single row gives level 1 a cost of 300, the price expected in the report further down.
    writeShop(R"({"level": 1, "diamondcost": 300, "managerlimit": 2, "memberlimit": 50, "validDate": 30})");
    giveClubs({ { 100, 9, 1 } });
    struct Case {
        int result;
        const char* box; // null: none
    };
    // Result 7 has no text of its own and shares the one for 103.
    for (const Case& c : { Case { 100, "@create_club_name_used@" },
             Case { 101, "@create_club_name_chip_not_ennagh@" }, Case { 102, "@create_club_count_limit@" },
             Case { 103, "@create_club_area_err@" }, Case { 7, "@create_club_area_err@" } }) {
        SCOPED_TRACE(c.result);
        // No request was made here, so the overlay is put up by hand for the reply to take down.
        LoadingView::getInstance()->show();
        deliver(0x10040a, [&](QMessage& m) { m << c.result; });
        EXPECT_FALSE(overlayShown());
        ASSERT_EQ(boxTexts(), std::vector<std::string> { c.box });
        EXPECT_EQ(
            boxes().front()->getFirstButton() != nullptr || boxes().front()->getSecondButton() != nullptr,
            true);
        // Boxes stay until removed, and the next case expects to find exactly one.
        boxes().front()->removeFromParent();
    }
    EXPECT_EQ(clubIds(), std::vector<int> { 100 });
    // Checked before the successful creation, which adds the first report.
    EXPECT_TRUE(analytics::reports().empty());

    deliver(0x10040a, [](QMessage& m) {
        m << 0;
        writeClub(m, { 1, 1, static_cast<int>(kOwnId) });
    });
    EXPECT_EQ(clubIds(), (std::vector<int> { 100, 1 })); // appended, not sorted
    EXPECT_TRUE(boxes().empty());
    ASSERT_EQ(analytics::reports().size(), 1u);
    EXPECT_EQ(analytics::reports()[0].name, "创建俱乐部");
    EXPECT_EQ(analytics::reports()[0].count, 1);
    EXPECT_EQ(analytics::reports()[0].price, 300);
    // A successful creation is followed by this request, which has no fields.
    EXPECT_EQ(sentBody(0x100203), std::vector<Wire> {});

    // A created club cut short is not listed; the balances are asked for all the same.
    deliverBytes(cutShort(peers::StandInServer::frame(0x10040a,
                              [](QMessage& m) {
                                  m << 0;
                                  writeClub(m, { 2, 1, 1 });
                              }),
        2));
    EXPECT_EQ(clubIds(), (std::vector<int> { 100, 1 }));
    EXPECT_NE(errorLog().find("created club cut short"), std::string::npos);
    // The second frame belongs to the cut club; the first came from the whole one.
    sentFrames(0x100203, 2);
}

TEST_F(ClubDataTest, SearchesAnswerOnceForAnIdAndNamePair)
{
    // Holds one entry per event, so an extra answer shows as well as a wrong one.
    std::vector<std::vector<int>> answers; // -1 alone: null
    listen("SearchClubBakc", [&](engine::EventCustom* e) {
        // Null and an empty list mean different things: null stands for a failed search, an empty
        // list for a city search that succeeded without a club.
        const auto* found = static_cast<const std::vector<ClubInfo>*>(e->getUserData());
        std::vector<int> ids;
        if (!found)
            ids.push_back(-1);
        else
            for (const ClubInfo& c : *found)
                ids.push_back(c.clubId);
        answers.push_back(ids);
    });
    const peers::Bytes failed = peers::StandInServer::frame(0x100402, [](QMessage& m) { m << 1; });
    const peers::Bytes found = peers::StandInServer::frame(0x100402, [](QMessage& m) {
        m << 0;
        writeClub(m, { 321, 1, 1 });
    });
    struct Case {
        const char* what;
        bool marker;
        std::vector<peers::Bytes> frames;
        std::vector<std::vector<int>> answers;
    };
    // With the marker set, the two frames belong to one search by id and name and lead to a single
    // answer, whichever comes first. A lone failure is held back until the other reply is in;
    // without the marker it is answered at once with null.
    const Case cases[] = {
        { "id failed, name found", true, { failed, found }, { { 321 } } },
        { "id found, name failed", true, { found, failed }, { { 321 } } },
        { "both failed", true, { failed, failed }, { { -1 } } },
        { "a name search that failed", false, { failed }, { { -1 } } },
        { "a club cut short counts as not found", false, { cutShort(found, 1) }, { { -1 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers.clear();
        // Set anew for each case, because a marker left from a pair would change how the next
        // single reply is taken. The text 321 serves as both id and name.
        clubs->setSearchMarker(c.marker, c.marker ? 321 : 0, c.marker ? "321" : "");
        for (const peers::Bytes& f : c.frames)
            deliverBytes(f);
        EXPECT_EQ(answers, c.answers);
    }

    struct CityCase {
        const char* what;
        peers::Bytes frame;
        std::vector<int> answer;
    };
    const CityCase cities[] = {
        { "two clubs",
            peers::StandInServer::frame(0x100404,
                [](QMessage& m) {
                    m << 0 << 2;
                    writeClub(m, { 7, 1, 1 });
                    writeClub(m, { 8, 1, 1 });
                }),
            { 7, 8 } },
        { "none", peers::StandInServer::frame(0x100404, [](QMessage& m) { m << 0 << 0; }), {} },
        { "failed", peers::StandInServer::frame(0x100404, [](QMessage& m) { m << 3 << 0; }), { -1 } },
        { "cut short",
            cutShort(peers::StandInServer::frame(0x100404,
                         [](QMessage& m) {
                             // Nine clubs are announced, two written and the second cut, so the
                             // answer holds club 7 alone and is still a list, not null.
                             m << 0 << 9;
                             writeClub(m, { 7, 1, 1 });
                             writeClub(m, { 8, 1, 1 });
                         }),
                1),
            { 7 } },
    };
    for (const CityCase& c : cities) {
        SCOPED_TRACE(c.what);
        answers.clear();
        clubs->setSearchMarker(true, 1, "1"); // plays no part here
        deliverBytes(c.frame);
        EXPECT_EQ(answers, std::vector<std::vector<int>> { c.answer });
    }
}

TEST_F(ClubDataTest, JoinRequestsFillTheirClubAndTheBadge)
{
    // Listing two clubs sends two join-request questions, which are frames 0 and 1 of 0x100413.
    giveClubs({ { 100, 1, 1 }, { 200, 1, 1 } });
    EXPECT_FALSE(clubs->hasClubApplyInfo());
    // Builds a reply in wire order: result, club, count, then the applicants. The club is part of
    // the body because questions for several clubs can be open together.
    auto requests = [](unsigned int club, int result, std::vector<unsigned int> accounts) {
        return peers::StandInServer::frame(0x100414, [=](QMessage& m) {
            m << result << club << static_cast<int>(accounts.size());
            for (unsigned int a : accounts)
                m << a << 0 << 66LL << std::string("applicant");
        });
    };
    // The first account lies above the signed 32-bit limit and must stay positive.
    deliverBytes(requests(200, 0, { 3000000000u, 12 }));
    ASSERT_EQ(clubs->getClubInfoById(200)->listClubReq.size(), 2u);
    EXPECT_EQ(clubs->getClubInfoById(200)->listClubReq[0].accountId, 3000000000u);
    EXPECT_EQ(clubs->getClubInfoById(200)->listClubReq[1].nickName, "applicant");
    EXPECT_TRUE(clubs->hasClubApplyInfo());
    EXPECT_EQ(kit.eventCount("CLUB_APPLY_LIST_CHANGED"), 1u);

    deliverBytes(requests(999, 0, { 1 })); // not one of the player's clubs
    deliverBytes(requests(200, 4, {})); // failed
    EXPECT_EQ(kit.eventCount("CLUB_APPLY_LIST_CHANGED"), 1u);
    EXPECT_EQ(clubs->getClubInfoById(200)->listClubReq.size(), 2u);

    // The whole applicant 5 replaces the two from before, so the size falls to 1; adding to the
    // old list would give 3.
    deliverBytes(cutShort(requests(200, 0, { 5, 6 }), 1));
    EXPECT_EQ(clubs->getClubInfoById(200)->listClubReq.size(), 1u);
    EXPECT_NE(errorLog().find("join requests cut short"), std::string::npos);

    // An empty reply is a valid one: it clears the club's list, and with it the badge.
    deliverBytes(requests(200, 0, {}));
    EXPECT_FALSE(clubs->hasClubApplyInfo());

    // A push asks again for that club's requests.
    const size_t asked = 2; // one question for each of the two clubs listed
    // The club id comes last in the push, so the fields before it must be read for the question to
    // name club 200.
    deliver(0x10040f, [](QMessage& m) { m << 1 << 2 << 3LL << std::string("x") << 200u; });
    EXPECT_EQ(sentBody(0x100413, asked), std::vector<Wire> { I(200) });
    // The body ends before the club id, so there is no club to ask about.
    deliver(0x10040f, [](QMessage& m) { m << 1 << 2; });
    EXPECT_NE(errorLog().find("join-request push cut short"), std::string::npos);
}

TEST_F(ClubDataTest, QuittingAsksForTheListAgain)
{
    deliver(0x100416, [](QMessage& m) { m << 2; });
    EXPECT_EQ(kit.eventCount("USER_LEAVE_CLUB_DONE"), 0u);
    deliver(0x100416, [](QMessage& m) { m << 0; });
    EXPECT_EQ(kit.eventCount("USER_LEAVE_CLUB_DONE"), 1u);
    // One request in all: the successful quit sent it and the failed one sent none.
    EXPECT_EQ(requestIds(), std::vector<unsigned int> { 0x100405 });
}

TEST_F(ClubDataTest, RoleChangesReachTheMembersOfTheCurrentClub)
{
    // Pairs of account and operation, in the order the events arrive.
    std::vector<std::pair<int, int>> changes;
    std::vector<int> kicked;
    listen("CLUB_USER_ROLE_CHANGED", [&](engine::EventCustom* e) {
        // The operation in the high word, the account id in the low one.
        const long long change = *static_cast<const long long*>(e->getUserData());
        // Operation 1 on account 11 travels as 4294967307: the low 32 bits give 11 and the shift
        // by 32 gives 1.
        changes.emplace_back(static_cast<int>(change & 0xffffffff), static_cast<int>(change >> 32));
    });
    listen("CLUB_KICKOUT_USER",
        [&](engine::EventCustom* e) { kicked.push_back(*static_cast<int*>(e->getUserData())); });
    // Makes 50 the current club. The member list that follows carries no club id, and the pushes
    // further down are compared with this one.
    clubs->RequestClubInfo(50);
    deliver(0x100408, [](QMessage& m) {
        m << 0 << 2;
        writeMember(m, 103, 11, 10);
        writeMember(m, 102, 12, 5);
    });
    // Looks the member up afresh on each call, so it shows the list as it is after the latest
    // reply; -1 means the account is not listed.
    auto role = [&](int account) {
        for (const stClubMebData& member : clubs->GetClubMemberList())
            if (member.accountId == account)
                return member.role;
        return -1;
    };

    // The body is result, operation, account. Operation 1 turns role 103 into 102, operation 2
    // turns 102 into 103, and operation 3 removes the member.
    deliver(0x100418, [](QMessage& m) { m << 0 << 1 << 11; });
    EXPECT_EQ(role(11), 102);
    deliver(0x100418, [](QMessage& m) { m << 0 << 2 << 12; });
    EXPECT_EQ(role(12), 103);
    deliver(0x100418, [](QMessage& m) { m << 0 << 3 << 11; });
    EXPECT_EQ(role(11), 102); // removed members stay until the next member list
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>> { { 11, 1 }, { 12, 2 }, { 11, 3 } }));

    // Result 104 has an empty text: it fails like the others but shows no box.
    for (const auto& [result, box] : std::vector<std::pair<int, std::string>> {
             { 100, "@club_member_player_in_match@" }, { 101, "@club_member_mng_count_linmit@" },
             { 102, "@club_member_not_creator@" }, { 103, "@club_member_not_quit@" }, { 104, "" } }) {
        SCOPED_TRACE(result);
        // The init-capture makes an ordinary copy, because C++17 does not let a lambda capture a
        // structured binding by name.
        deliver(0x100418, [&, result = result](QMessage& m) { m << result << 1 << 12; });
        EXPECT_EQ(boxTexts(), box.empty() ? std::vector<std::string> {} : std::vector<std::string> { box });
        for (MsgBox* b : boxes())
            b->removeFromParent();
    }
    // The failed replies all asked for operation 1 on account 12, which would have made its role
    // 102.
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(role(12), 103);

    // Pushes: only the current club's members change; the player removed from any club hears it.
    changes.clear();
    // A push carries operation, account and club, without a result. Club 50 is the current one, so
    // the change is applied.
    deliver(0x10041c, [](QMessage& m) { m << 1 << 12 << 50; });
    EXPECT_EQ(role(12), 102);
    // Operation 2 would bring back role 103, but club 51 is not the current one.
    deliver(0x10041c, [](QMessage& m) { m << 2 << 12 << 51; });
    EXPECT_EQ(role(12), 102);
    // The account is the player's own, so the removal is announced with its club id, 51, although
    // another club is current.
    deliver(0x10041c, [](QMessage& m) { m << 3 << static_cast<int>(kOwnId) << 51; });
    // Somebody else leaves a club that is not current, which raises neither event.
    deliver(0x10041c, [](QMessage& m) { m << 3 << 12 << 52; });
    deliver(0x10041c, [](QMessage& m) { m << 3 << 12; });
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>> { { 12, 1 } }));
    EXPECT_EQ(kicked, std::vector<int> { 51 });
    EXPECT_NE(errorLog().find("role push cut short"), std::string::npos);
}

TEST_F(ClubDataTest, BoughtLevelsUpdateTheClubAndAreReported)
{
    // Level 5 has no row, so a purchase can succeed without a price to report.
    writeShop(R"({"level": 1, "diamondcost": 300, "managerlimit": 2, "memberlimit": 50, "validDate": 30},
                 {"level": 3, "diamondcost": 900, "managerlimit": 4, "memberlimit": 200, "validDate": 30})");
    giveClubs({ { 100, 1, 1 } });
    // The body is result, club, new level and the level's end time.
    deliver(0x100420, [](QMessage& m) { m << 0 << 100 << 3 << 1900000000LL; });
    EXPECT_EQ(clubs->getClubInfoById(100)->level, 3);
    EXPECT_EQ(clubs->getClubInfoById(100)->levelEndTime, 1900000000LL);
    EXPECT_EQ(kit.eventCount("CLUB_INFO_CHANGED"), 1u);
    ASSERT_EQ(analytics::reports().size(), 1u);
    EXPECT_EQ(analytics::reports()[0].name, "购买俱乐部星级3");
    // The price is the diamondcost of the level 3 row, since the reply itself carries none.
    EXPECT_EQ(analytics::reports()[0].price, 900);

    deliver(0x100420, [](QMessage& m) { m << 0 << 100 << 5 << 1LL; }); // no shop item of level 5
    EXPECT_EQ(clubs->getClubInfoById(100)->level, 5);
    EXPECT_EQ(analytics::reports().size(), 1u);
    deliver(0x100420, [](QMessage& m) { m << 0 << 404 << 1 << 1LL; }); // not the player's club
    // Levels 3 and 5 each raised the event, the latter without a report; the purchase for club 404
    // raised none.
    EXPECT_EQ(kit.eventCount("CLUB_INFO_CHANGED"), 2u);
    EXPECT_EQ(analytics::reports().size(), 2u);

    // Results 100 and 101 have their own texts, and 9 shows the general one.
    for (const auto& [result, box] :
        std::vector<std::pair<int, std::string>> { { 100, "@club_level_buy_err_100@" },
            { 101, "@club_level_buy_err_101@" }, { 9, "@club_level_buy_err_other@" } }) {
        SCOPED_TRACE(result);
        deliver(0x100420, [&, result = result](QMessage& m) { m << result; });
        EXPECT_EQ(boxTexts(), std::vector<std::string> { box });
        for (MsgBox* b : boxes())
            b->removeFromParent();
    }
    EXPECT_EQ(clubs->getClubInfoById(100)->level, 5);
}

TEST_F(ClubDataTest, EditedClubsTakeTheirFourFields)
{
    giveClubs({ { 100, 1, 1 } });
    // The picture id needs more than 32 bits, so a narrowed read would fail the first comparison.
    // The reply sets the flag to false, the opposite of what the list wrote.
    deliver(
        0x100422, [](QMessage& m) { m << 0 << 100 << 0x1122334455LL << 44 << false << std::string("新的"); });
    // The pointer is used until the end of the test, so no new club list may be delivered in
    // between.
    const ClubInfo* club = clubs->getClubInfoById(100);
    EXPECT_EQ(club->pictureId, 0x1122334455LL);
    EXPECT_EQ(club->cityId, 44);
    EXPECT_FALSE(club->managerCanCreateMatch);
    EXPECT_EQ(club->description, "新的");
    EXPECT_EQ(kit.eventCount("CLUB_INFO_CHANGED"), 1u);
    deliver(0x100422, [](QMessage& m) { m << 0 << 404 << 1LL << 1 << true << std::string("x"); });
    deliver(0x100422, [](QMessage& m) { m << 1; });
    deliverBytes(cutShort(peers::StandInServer::frame(0x100422,
                              [](QMessage& m) { m << 0 << 100 << 1LL << 1 << true << std::string("cut"); }),
        2));
    // An unknown club, a failed result and a cut body each leave the count at the one good edit.
    EXPECT_EQ(kit.eventCount("CLUB_INFO_CHANGED"), 1u);
    EXPECT_EQ(club->description, "新的");
}

TEST_F(ClubDataTest, ClubMatchesAreListedAndCachedInTheLobby)
{
    // Keeps the pointer from the event, to be compared with the address of the model's list.
    const std::vector<MatchInfo>* announced = nullptr;
    listen("CLUB_MATCH_LIST_BACK", [&](engine::EventCustom* e) {
        announced = static_cast<const std::vector<MatchInfo>*>(e->getUserData());
    });
    clubs->RequestClubMatchList(100);
    EXPECT_TRUE(overlayShown());
    // The join requests, asked for without the overlay, come first: the list is still awaited.
    deliver(0x100414, [](QMessage& m) { m << 0 << 100u << 0; });
    EXPECT_TRUE(overlayShown());
    deliver(0x100424, [](QMessage& m) {
        m << 0 << 0 << 2;
        // Cut to 32 bits this id would become 7, which is why a lookup of 7 must find nothing.
        writeUnionMatch(m, 0x100000007LL);
        writeUnionMatch(m, -5);
    });
    EXPECT_FALSE(overlayShown());
    ASSERT_EQ(clubs->getClubMatchList().size(), 2u);
    EXPECT_EQ(announced, &clubs->getClubMatchList());
    ASSERT_NE(clubs->getMatchInfoById(0x100000007LL), nullptr); // the 64-bit id is kept
    EXPECT_EQ(clubs->getMatchInfoById(0x100000007LL)->inviteCode, 123456);
    EXPECT_EQ(clubs->getMatchInfoById(7), nullptr);
    // The matches must reach HomeData as well, where they are found by the same ids, negative ones
    // included.
    ASSERT_NE(home->getMatchInfoByMatchID(-5), nullptr);
    EXPECT_TRUE(home->getMatchInfoByMatchID(-5)->HashMatchBelong(MatchInfo::kBelongClub));
    EXPECT_EQ(home->getMatchInfoByMatchID(0x100000007LL)->serverAddress, "10.0.0.1");

    // A failed list stays empty, as the request left it; a list cut short keeps what was whole.
    clubs->RequestClubMatchList(100);
    deliver(0x100424, [](QMessage& m) { m << 3 << 0; });
    EXPECT_TRUE(clubs->getClubMatchList().empty());
    // The failed list raised no event, so the count stays at the first success.
    EXPECT_EQ(kit.eventCount("CLUB_MATCH_LIST_BACK"), 1u);
    clubs->RequestClubMatchList(100);
    deliverBytes(cutShort(peers::StandInServer::frame(0x100424,
                              [](QMessage& m) {
                                  // Fifty matches are announced, two written and the second cut,
                                  // which leaves one. The shortened list is still announced.
                                  m << 0 << 0 << 50;
                                  writeUnionMatch(m, 1);
                                  writeUnionMatch(m, 2);
                              }),
        1));
    EXPECT_EQ(clubs->getClubMatchList().size(), 1u);
    EXPECT_EQ(kit.eventCount("CLUB_MATCH_LIST_BACK"), 2u);
    EXPECT_NE(errorLog().find("match list cut short"), std::string::npos);
}

} // namespace
