// The lobby model's agent messages: the agent information, the authorisation search and
// the authorisation that marks the accounts found.
#include "HomeTopicFixture.h"

using namespace modeltest;

namespace {

// Writes the body in the order the model reads it, with each count just before its entries. The
// fixed values 11 to 16 all differ, so a field read out of place shows up as a wrong number. The
// first value of a cost entry is 100 plus its index, so costs[1] begins with 101.
void writeAgentInfo(QMessage& m, int result, int members, int costs)
{
    m << result << 11 << 12 << members;
    for (int i = 0; i < members; ++i)
        m << i << std::string("member") << 1 << 2 << 3;
    m << 13 << 14 << 15 << costs;
    for (int i = 0; i < costs; ++i)
        m << 100 + i << 200 << 300;
    m << 16;
}

class HomeAgentsTest : public HomeTopicTest { };

TEST_F(HomeAgentsTest, RequestsGoOutWithTheirFields)
{
    home->RequestAgentInfo();
    home->RequestSearchAccount("ann");
    home->RequestAuthAgent(42);
    home->RequestAgentMonthInfo();
    home->RequestAgentDayInfo(20240301, 20240331);
    // The ids are compared in sending order, so this also fails if a request is missing, doubled
    // or extra.
    EXPECT_EQ(requestIds(), (std::vector<unsigned int> { 0x102101, 0x102103, 0x102105, 0x102201, 0x102203 }));
    EXPECT_EQ(sentBody(0x102101), std::vector<Wire> {});
    EXPECT_EQ(sentBody(0x102103), std::vector<Wire> { S("ann") });
    EXPECT_EQ(sentBody(0x102105), std::vector<Wire> { I(42) });
    EXPECT_EQ(sentBody(0x102203), (std::vector<Wire> { I(20240301), I(20240331) }));
}

TEST_F(HomeAgentsTest, AgentInformationKeepsTheLastSuccess)
{
    struct Case {
        const char* what;
        peers::Bytes frame;
        int result;
        size_t members, costs;
        bool logged;
    };
    // The cases share one model and must run in this order. The first stores 2 members and 1 cost;
    // the refused and the cut reply must leave those counts alone; the last, a success with zero
    // counts, must empty both lists.
    const Case cases[] = {
        { "two members, one cost",
            peers::StandInServer::frame(0x102102, [](QMessage& m) { writeAgentInfo(m, 0, 2, 1); }), 0, 2, 1,
            false },
        { "result 5", peers::StandInServer::frame(0x102102, [](QMessage& m) { m << 5; }), 5, 2, 1, false },
        { "cut short",
            cutShort(
                peers::StandInServer::frame(0x102102, [](QMessage& m) { writeAgentInfo(m, 0, 3, 3); }), 1),
            0, 2, 1, true },
        { "none of either",
            peers::StandInServer::frame(0x102102, [](QMessage& m) { writeAgentInfo(m, 0, 0, 0); }), 0, 0, 0,
            false },
    };
    // Grows by one per case, so the event is expected after refused and cut replies too.
    size_t announced = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t linesBefore = errorLines();
        deliverBytes(c.frame);
        EXPECT_EQ(home->getAgentInfo().result, c.result);
        EXPECT_EQ(home->getAgentInfo().members.size(), c.members);
        EXPECT_EQ(home->getAgentInfo().costs.size(), c.costs);
        EXPECT_EQ(kit.eventCount("E_ID_AGENT_INFO_RESP"), ++announced);
        // Only the cut frame may add error lines; a refusal with result 5 is an ordinary answer
        // and logs nothing.
        EXPECT_EQ(errorLines() > linesBefore, c.logged);
    }
    deliver(0x102102, [](QMessage& m) { writeAgentInfo(m, 0, 1, 2); });
    const AgentInfo& info = home->getAgentInfo();
    EXPECT_EQ(info.agentValue2, 12);
    EXPECT_EQ(info.memberCount, 1);
    EXPECT_EQ(info.members[0].memberName, "member");
    EXPECT_EQ(info.members[0].memberValue3, 3);
    EXPECT_EQ(info.agentValue5, 15);
    EXPECT_EQ(info.costs[1].costValue1, 101);
    EXPECT_EQ(info.agentValue6, 16);
}

TEST_F(HomeAgentsTest, AnAuthorisationMarksEveryEntryOfTheAccount)
{
    // Account 42 is listed twice, around 43, so marking just the first match would be noticed.
    deliver(0x102104, [](QMessage& m) {
        m << 0 << 3;
        m << 42 << std::string("a") << 1LL << false;
        m << 43 << std::string("b") << 2LL << false;
        m << 42 << std::string("a2") << 3LL << false;
    });
    ASSERT_EQ(home->getAuthSearchList().size(), 3u);
    EXPECT_EQ(kit.eventCount("E_ID_AUTH_SEARCH_RESP"), 1u);
    // A search with result 1 keeps the three entries found before and sends no second event.
    deliver(0x102104, [](QMessage& m) { m << 1 << 0; });
    EXPECT_EQ(home->getAuthSearchList().size(), 3u);
    EXPECT_EQ(kit.eventCount("E_ID_AUTH_SEARCH_RESP"), 1u);

    // The information is asked for again only after the event.
    size_t sentBeforeEvent = 99;
    // Takes the queue length while the event is being handled. If the listener never ran,
    // sentBeforeEvent would keep its 99 and the comparison with queued would fail.
    listen("E_ID_AHTU_RESP", [&](engine::EventCustom* e) {
        EXPECT_EQ(*static_cast<int*>(e->getUserData()), 42);
        sentBeforeEvent = ConnectManager::getConnect(SERVER_TYPE_FEP)->getQueuedCount();
    });
    const size_t queued = ConnectManager::getConnect(SERVER_TYPE_FEP)->getQueuedCount();
    deliver(0x102106, [](QMessage& m) { m << 0 << 42; });
    EXPECT_EQ(sentBeforeEvent, queued);
    std::vector<bool> marks;
    for (const AuthSearchPlayer& p : home->getAuthSearchList())
        marks.push_back(p.authorised);
    EXPECT_EQ(marks, (std::vector<bool> { true, false, true }));
    // Result 3 refuses account 43, so its entry stays unmarked.
    deliver(0x102106, [](QMessage& m) { m << 3 << 43; });
    EXPECT_FALSE(home->getAuthSearchList()[1].authorised);
    // One information request in total: the successful authorisation sent it and the refused one
    // added none.
    EXPECT_EQ(requestIds(), std::vector<unsigned int> { 0x102101 });
}

} // namespace
