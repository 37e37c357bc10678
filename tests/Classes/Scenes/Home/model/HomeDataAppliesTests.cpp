// The host's buy-in applications: the list reply, pushed applications joining the front of
// their table's run, and removals passing the head flag on.
#include "LobbyFixture.h"

using namespace lobbytest;

namespace {

// The fields of an application that these tests compare: its table's two keys, the applicant, and
// whether it heads its table's run.
struct Row {
    int keyA;
    int keyB;
    int applicant;
    bool head;
};

// Keeps the list's order, since the position within a run is part of what the tests check.
std::vector<Row> rows(const std::vector<ApplyBringChipInfo>& list)
{
    std::vector<Row> out;
    for (const ApplyBringChipInfo& r : list)
        out.push_back({ r.tableKeyA, r.tableKeyB, r.applicantId, r.groupHead });
    return out;
}

// Stands beside Row in the unnamed namespace so that the vector comparison inside EXPECT_EQ finds
// it by argument-dependent lookup.
bool operator==(const Row& a, const Row& b)
{
    return a.keyA == b.keyA && a.keyB == b.keyB && a.applicant == b.applicant && a.head == b.head;
}

// Lets a failed EXPECT_EQ print rows readably, for example {1,10,100,head}, instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& r)
{
    return out << "{" << r.keyA << "," << r.keyB << "," << r.applicant << (r.head ? ",head}" : "}");
}

// Two tables (1,10) and (2,20) of two applications each.
Frame twoTables()
{
    // The body is a result and a table count, then for each table its two keys, name and
    // application count, followed by the applications. The heads are not sent; the model works
    // them out from the grouping.
    Frame f(0x100a0e);
    f << 0 << 2;
    f << 1 << 10 << "table one" << 2 << 100 << "p100" << 5LL << 200 << 101 << "p101" << 5LL << 300;
    f << 2 << 20 << "table two" << 2 << 102 << "p102" << 5LL << 400 << 103 << "p103" << 5LL << 500;
    return f;
}

Frame removal(int keyA, int keyB, int applicant)
{
    Frame f(0x100a12);
    f << keyA << keyB << applicant;
    return f;
}

} // namespace

TEST_F(LobbyTest, ApplicationListReplies)
{
    home->RequestMatchApplyList();
    home->RequestMatchApplyDel(1, 10, 100, 200, 2);
    std::vector<ReceivedFrame> sent = sentRequests();
    ASSERT_EQ(idsOf(sent), (std::vector<unsigned int> { 0x100a0d, 0x100a0f }));
    EXPECT_EQ(sent[0].bodySize(), 0u);
    QMessage decision = sent[1].message();
    int v[5] = {};
    // The five values are read back in the order they were passed to RequestMatchApplyDel.
    for (int& x : v)
        decision >> x;
    EXPECT_EQ(std::vector<int>(v, v + 5), (std::vector<int> { 1, 10, 100, 200, 2 }));

    deliver(twoTables());
    // The first application of each table becomes the head, so 100 and 102 carry the flag.
    EXPECT_EQ(rows(home->applyList),
        (std::vector<Row> {
            { 1, 10, 100, true }, { 1, 10, 101, false }, { 2, 20, 102, true }, { 2, 20, 103, false } }));
    EXPECT_EQ(home->applyList[2].tableName, "table two");
    EXPECT_EQ(home->applyList[3].applicantName, "p103");
    EXPECT_EQ(home->applyList[3].chips, 500);
    EXPECT_EQ(kit.eventCount("matchRecoredSuccess"), 1u);

    // The request empties the list; a failed reply leaves it empty.
    home->RequestMatchApplyList();
    Frame failed(0x100a0e);
    failed << 9;
    deliver(failed);
    EXPECT_TRUE(home->applyList.empty());
    EXPECT_EQ(kit.eventCount("matchRecoredFailed"), 1u);
    // Cut in the last application: the whole ones before it stay.
    deliver(twoTables(), 2);
    EXPECT_EQ(home->applyList.size(), 3u);
    home->applyList.clear();
    // A table count beyond the body.
    Frame many(0x100a0e);
    // The count claims 100000 tables, but the body holds one table with one application. That one
    // is kept, and reading must stop at the end of the body with an error logged instead of adding
    // empty entries.
    many << 0 << 100000 << 1 << 10 << "t" << 1 << 100 << "p" << 1LL << 1;
    deliver(many);
    EXPECT_EQ(home->applyList.size(), 1u);
    EXPECT_NE(errorLog().find("MatchApplyListBack"), std::string::npos);
}

TEST_F(LobbyTest, PushedApplicationsJoinTheirTable)
{
    deliver(twoTables());
    // Table (2,20) already has a run, so 104 goes in before 102 and takes the head flag from it;
    // the rows of table (1,10) are untouched.
    Frame same(0x100a11);
    same << 2 << 20 << "table two" << 104 << "p104" << 1LL << 50;
    deliver(same);
    // No row has the keys (3,30), so this application goes to the end of the list as the head of a
    // new run.
    Frame other(0x100a11);
    other << 3 << 30 << "table three" << 105 << "p105" << 1LL << 60;
    deliver(other);
    EXPECT_EQ(rows(home->applyList),
        (std::vector<Row> { { 1, 10, 100, true }, { 1, 10, 101, false }, { 2, 20, 104, true },
            { 2, 20, 102, false }, { 2, 20, 103, false }, { 3, 30, 105, true } }));
    EXPECT_EQ(kit.eventCount("ApplyChipCountChange"), 2u);
    deliver(other, 1); // cut: nothing added
    EXPECT_EQ(home->applyList.size(), 6u);
    EXPECT_EQ(kit.eventCount("ApplyChipCountChange"), 2u);
}

TEST_F(LobbyTest, RemovalsPassTheHeadOn)
{
    struct Case {
        const char* what;
        std::vector<Row> removed; // head ignored
        std::vector<Row> after;
        bool event;
    };
    // In the third case 101 goes first, so 100 is alone when removed and there is no follower to
    // take the flag; the next table must stay as it was. The last case differs from a real row
    // only in the first key, 9 instead of 2, so a match on the second key and applicant alone
    // would fail.
    const Case cases[] = {
        { "head with a follower", { { 1, 10, 100, false } },
            { { 1, 10, 101, true }, { 2, 20, 102, true }, { 2, 20, 103, false } }, true },
        { "not a head", { { 1, 10, 101, false } },
            { { 1, 10, 100, true }, { 2, 20, 102, true }, { 2, 20, 103, false } }, true },
        { "the head a table's last", { { 1, 10, 101, false }, { 1, 10, 100, false } },
            { { 2, 20, 102, true }, { 2, 20, 103, false } }, true },
        { "nobody of that name", { { 2, 20, 999, false } },
            { { 1, 10, 100, true }, { 1, 10, 101, false }, { 2, 20, 102, true }, { 2, 20, 103, false } },
            false },
        { "same applicant at another table key", { { 9, 20, 102, false } },
            { { 1, 10, 100, true }, { 1, 10, 101, false }, { 2, 20, 102, true }, { 2, 20, 103, false } },
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same four rows, and the events are cleared after the list
        // arrives so that only those caused by removals are counted.
        home->applyList.clear();
        deliver(twoTables());
        kit.clearEvents();
        for (const Row& r : c.removed)
            deliver(removal(r.keyA, r.keyB, r.applicant));
        EXPECT_EQ(rows(home->applyList), c.after);
        // One event is expected per removal that found a row, so two in the third case, and none
        // when nothing matched.
        EXPECT_EQ(kit.eventCount("ApplyChipCountChange"), c.event ? c.removed.size() : 0u);
    }
}

TEST_F(LobbyTest, OnlyTheFirstOfEqualApplicationsIsRemoved)
{
    deliver(twoTables());
    Frame again(0x100a11);
    again << 2 << 20 << "table two" << 103 << "p103" << 1LL << 1;
    deliver(again); // now (2,20,103) twice, the new one the head
    // The run is 103, 102, 103 at this point. Removing the first 103 hands the head to 102 and
    // leaves the older 103 behind it.
    deliver(removal(2, 20, 103));
    EXPECT_EQ(rows(home->applyList),
        (std::vector<Row> {
            { 1, 10, 100, true }, { 1, 10, 101, false }, { 2, 20, 102, true }, { 2, 20, 103, false } }));
    // The same message again now finds the remaining 103, which is no head, so 102 keeps the flag.
    deliver(removal(2, 20, 103));
    EXPECT_EQ(rows(home->applyList),
        (std::vector<Row> { { 1, 10, 100, true }, { 1, 10, 101, false }, { 2, 20, 102, true } }));
}

TEST_F(LobbyTest, DecisionReplies)
{
    deliver(twoTables());
    // The reply holds a result, the two table keys and the applicant. With result 4 the
    // application stays in the list and the failure event is sent.
    Frame refused(0x100a10);
    refused << 4 << 1 << 10 << 100;
    deliver(refused);
    EXPECT_EQ(kit.eventCount("ApplyDealFailed"), 1u);
    EXPECT_EQ(home->applyList.size(), 4u);
    // The result is 0 but the applicant is missing, so nothing may be removed on the strength of
    // the result alone.
    Frame cut(0x100a10);
    cut << 0 << 1 << 10;
    deliver(cut);
    EXPECT_EQ(home->applyList.size(), 4u);
    Frame done(0x100a10);
    done << 0 << 1 << 10 << 100;
    deliver(done);
    // A successful decision removes the application as a pushed removal does: 100 was the head, so
    // 101 takes over the flag.
    EXPECT_EQ(rows(home->applyList).front(), (Row { 1, 10, 101, true }));
    EXPECT_EQ(home->applyList.size(), 3u);
}
