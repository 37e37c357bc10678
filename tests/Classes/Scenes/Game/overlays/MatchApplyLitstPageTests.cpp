// The host's buy-in applications over the table: the lobby model's list from the stand-in
// front-end server's notices, shown top down with each match's name above its first
// application, the decisions read back field by field, the answers' effect on the rows, a
// refused decision told to the host, and the page's ways out.
#include "HostToolsFixture.h"

#include "Scenes/Game/overlays/MatchApplyCell.h"
#include "Scenes/Game/overlays/MatchApplyLitstPage.h"
#include "base/KeyboardDispatcher.h"
#include "kit/Screenshot.h"

#include "engine/text/Label.h"

#include <string>
#include <vector>

namespace {

using namespace tabletest;
using engine::testkit::TestKit;

struct Application {
    int keyA;
    int keyB;
    const char* match;
    int applicant;
    const char* name;
    int chips;
};

// The row as the host reads it: match name (empty when hidden), nickname, chips, height.
struct Row {
    std::string match;
    std::string name;
    std::string chips;
    float height;
    bool operator==(const Row& o) const
    {
        return match == o.match && name == o.name && chips == o.chips && height == o.height;
    }
};

void PrintTo(const Row& r, std::ostream* os)
{
    *os << "{" << r.match << "|" << r.name << "|" << r.chips << "|" << r.height << "}";
}

class ApplyListTest : public HostToolsTest {
protected:
    void SetUp() override
    {
        HostToolsTest::SetUp();
        ConnectManager::getConnect(SERVER_TYPE_FEP)->connect();
    }

    bool push(const Application& a)
    {
        return deliverFront(frontmsg::kApplyNewPush, [&](QMessage& m) {
            m << a.keyA << a.keyB << std::string(a.match) << a.applicant << std::string(a.name) << 77LL
              << a.chips;
        });
    }

    // Opened by the action bar's button, as the host does, and slid in.
    MatchApplyLitstPage* openPage()
    {
        loading.clear(); // the join's overlay
        EXPECT_TRUE(kit.tap("interactive_layer/btn_apply"));
        kit.stepSeconds(0.5);
        const std::vector<MatchApplyLitstPage*> pages = childrenOf<MatchApplyLitstPage>();
        return pages.size() == 1 ? pages[0] : nullptr;
    }

    static MatchApplyCell* cell(MatchApplyLitstPage* page, ssize_t i)
    {
        return dynamic_cast<MatchApplyCell*>(page->getList()->cellAtIndex(i));
    }

    static std::string text(engine::Node* cell, const char* name)
    {
        auto* label = dynamic_cast<engine::Label*>(cell->getChildByName(name));
        return label ? label->getString() : std::string("(none)");
    }

    static std::vector<Row> rows(MatchApplyLitstPage* page)
    {
        std::vector<Row> out;
        const ssize_t count = page->numberOfCellsInTableView(page->getList());
        for (ssize_t i = 0; i < count; ++i) {
            MatchApplyCell* c = cell(page, i);
            if (!c)
                break;
            engine::Node* match = c->getChildByName("match_name");
            out.push_back(
                { match && match->isVisible() ? text(c, "match_name") : std::string(), text(c, "nickname"),
                    text(c, "chips"), page->tableCellSizeForIndex(page->getList(), i).height });
        }
        return out;
    }

    void tapButton(MatchApplyCell* row, const char* name)
    {
        kit.tap(TestKit::centreOf(row->getChildByName(name)));
    }

    std::vector<std::vector<int>> decisions(size_t count)
    {
        std::vector<std::vector<int>> all;
        for (const peers::ReceivedFrame& frame : sentFront(frontmsg::kApplyDecisionRequest, count))
            all.push_back(ints(frame, 5));
        return all;
    }

    bool answer(int result, int keyA, int keyB, int applicant)
    {
        return deliverFront(
            frontmsg::kApplyDecisionReply, [&](QMessage& m) { m << result << keyA << keyB << applicant; });
    }

    // Fay's and Dan's applications to the Friday table (Fay's came last), Eve's to Saturday's.
    bool threeApplications()
    {
        return push({ 1, 10, "Friday", 5001, "Dan", 200 })
            && push({ 2, 20, "Saturday", 5002, "Eve", 1234567 })
            && push({ 1, 10, "Friday", 5003, "Fay", 400 });
    }
};

TEST_F(ApplyListTest, TheRequestButtonShowsTheApplicationsTopDownGroupedByMatch)
{
    GameScene* scene = openTable(hostedTable());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(threeApplications());
    MatchApplyLitstPage* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), 512);
    EXPECT_TRUE(TestKit::isShown(page));
    EXPECT_FALSE(scene->getInteractiveLayer()->isMenuOpen());
    EXPECT_EQ(text(kit.find(page, "titlebar"), "title"), texts("APPLY_TITLE"));

    // The newest application of a match comes first and carries its name; chips as "%d".
    const std::vector<Row> expected = { { "Friday", "Fay", "400", 158 }, { "", "Dan", "200", 75 },
        { "Saturday", "Eve", "1234567", 158 } };
    EXPECT_EQ(rows(page), expected);
    for (ssize_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(cell(page, i), "bring_text"), texts("APPLY_REQUEST_BRING"));
        if (i > 0) {
            EXPECT_GT(TestKit::centreOf(cell(page, i - 1)->getChildByName("nickname")).y,
                TestKit::centreOf(cell(page, i)->getChildByName("nickname")).y);
        }
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MatchApplyLitstPage"));

    // Made once: the second press shows the same page again.
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(TestKit::isShown(page));
    EXPECT_EQ(openPage(), page);
    EXPECT_TRUE(TestKit::isShown(page));
}

TEST_F(ApplyListTest, DecisionsSendTheRowsKeysAndTheAnswersTakeTheRowsAway)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    ASSERT_TRUE(threeApplications());
    MatchApplyLitstPage* page = openPage();
    ASSERT_NE(page, nullptr);

    tapButton(cell(page, 1), "btn_yes");
    tapButton(cell(page, 0), "btn_no");
    const std::vector<std::vector<int>> sent = decisions(2);
    ASSERT_EQ(sent.size(), 2u);
    // matchKey, matchId, applicant, chips, then 1 to approve or 2 to deny.
    EXPECT_EQ(sent[0], (std::vector<int> { 1, 10, 5001, 200, 1 }));
    EXPECT_EQ(sent[1], (std::vector<int> { 1, 10, 5003, 400, 2 }));
    EXPECT_EQ(loading, (std::vector<std::string> { "show", "show" }));
    EXPECT_EQ(rows(page).size(), 3u) << "no row changes before the answer";

    // Fay's denial settled: Dan's row now heads the Friday table.
    ASSERT_TRUE(answer(0, 1, 10, 5003));
    EXPECT_EQ(loading.back(), "hide");
    EXPECT_EQ(rows(page),
        (std::vector<Row> { { "Friday", "Dan", "200", 158 }, { "Saturday", "Eve", "1234567", 158 } }));

    // Eve withdrew, the only one of her table: the match name goes with her.
    ASSERT_TRUE(deliverFront(frontmsg::kApplyRemovedPush, [](QMessage& m) { m << 2 << 20 << 5002; }));
    EXPECT_EQ(rows(page), (std::vector<Row> { { "Friday", "Dan", "200", 158 } }));
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ApplyListTest, ARefusedDecisionIsToldToTheHostAndTheRowStays)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    ASSERT_TRUE(threeApplications());
    MatchApplyLitstPage* page = openPage();
    ASSERT_NE(page, nullptr);
    const std::vector<Row> before = rows(page);
    tapButton(cell(page, 2), "btn_yes");
    ASSERT_EQ(decisions(1).size(), 1u);

    ASSERT_TRUE(answer(7, 2, 20, 5002));
    EXPECT_EQ(loading, (std::vector<std::string> { "show", "hide" }));
    EXPECT_EQ(rows(page), before);
    EXPECT_EQ(toasts, (std::vector<std::string> { texts("APPLY_DEAL_FAILED") }));
}

TEST_F(ApplyListTest, TheHiddenPageFollowsTheListAndClosesByBackKeyAndButton)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    // The button shows only while the host has applications: the page opens by the table.
    GameScene* scene = dynamic_cast<GameScene*>(kit.scene());
    scene->onBtnRequest();
    kit.stepSeconds(0.5);
    ASSERT_EQ(childrenOf<MatchApplyLitstPage>().size(), 1u);
    MatchApplyLitstPage* page = childrenOf<MatchApplyLitstPage>()[0];
    EXPECT_TRUE(rows(page).empty());
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(page));

    ASSERT_NE(kit.find(page, "btn_back"), nullptr);
    kit.tap(TestKit::centreOf(kit.find(page, "btn_back")));
    kit.stepSeconds(0.5);
    EXPECT_FALSE(TestKit::isShown(page));
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(page));

    // An application while hidden is there when the page shows again.
    ASSERT_TRUE(push({ 3, 30, "Sunday", 5004, "Gus", 50 }));
    scene->onBtnRequest();
    kit.stepSeconds(0.5);
    EXPECT_TRUE(TestKit::isShown(page));
    EXPECT_EQ(rows(page), (std::vector<Row> { { "Sunday", "Gus", "50", 158 } }));
    const size_t switchesBefore = switches.size();
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(TestKit::isShown(page));
    EXPECT_EQ(kit.scene(), scene);
    EXPECT_EQ(switches.size(), switchesBefore) << "the back key stays with the page, not the table";
}

} // namespace
