// The club join requests page: the rows of the club's pending requests, agree and refuse on
// the wire, the decision answer's refresh road and refusals, rows asked for beyond a list
// replaced under the table, and a club gone from the list; screenshot.
#include "ClubPagesFixture.h"

#include "Scenes/Home/clubs/ClubAskCell.h"
#include "Scenes/Home/clubs/ClubAskPage.h"
#include "network/AvartarView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace clubpages;

class ClubAskPageTest : public ClubPagesTest {
protected:
    ClubAskPage* open(int clubId)
    {
        ClubAskPage* page = lobby->showClubAskPage();
        if (page)
            page->SetClubInfo(clubId);
        kit.stepSeconds(0.5);
        return page;
    }
    ClubAskCell* rowOf(ClubAskPage* page, ssize_t index)
    {
        return dynamic_cast<ClubAskCell*>(page->getTable()->cellAtIndex(index));
    }
};

TEST_F(ClubAskPageTest, RowsShowTheRequestsAndTheButtonsSendTheDecisions)
{
    giveClubs({ { 7, "Own club", static_cast<int>(kSelfId), 3 } });
    giveRequests(7, { { 2001, "Bob", 0x100000042LL }, { 2002, "Cy", 0 } });
    ClubAskPage* page = open(7);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->numberOfCellsInTableView(page->getTable()), 2);
    ClubAskCell* first = rowOf(page, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nameText->getString(), "Bob");
    EXPECT_EQ(
        first->applyInfoText->getString(), TextTable::getInstance()->getTextByID("club_apply_join_club"));
    EXPECT_EQ(first->avatarView->getPhotoId(), 0x100000042LL);
    EXPECT_FALSE(first->avatarView->isClub());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubJoinRequests"));

    kit.tap(engine::testkit::TestKit::centreOf(first->agreeButton));
    EXPECT_EQ(intsOf(frontmsg::kClubJoinDecisionRequest, 3), (std::vector<int> { 7, 1, 2001 }));
    EXPECT_TRUE(overlayShown());

    // The decision answer hides the overlay and asks for the list again; the model then
    // asks for the requests, whose answer the table shows.
    const size_t lists = front.countOf(frontmsg::kClubListRequest);
    ASSERT_TRUE(
        front.send(StandInServer::frame(frontmsg::kClubJoinDecisionReply, [](QMessage& m) { m << 0; })));
    EXPECT_EQ(received(front, frontmsg::kClubListRequest, lists + 1).size(), lists + 1);
    giveClubs({ { 7, "Own club", static_cast<int>(kSelfId), 3 } });
    EXPECT_FALSE(overlayShown());
    giveRequests(7, { { 2002, "Cy", 0 } });
    ASSERT_EQ(page->numberOfCellsInTableView(page->getTable()), 1);
    ASSERT_NE(rowOf(page, 0), nullptr);
    EXPECT_EQ(rowOf(page, 0)->nameText->getString(), "Cy");

    kit.tap(engine::testkit::TestKit::centreOf(rowOf(page, 0)->refuseButton));
    EXPECT_EQ(intsOf(frontmsg::kClubJoinDecisionRequest, 3, 2), (std::vector<int> { 7, 2, 2002 }));
    EXPECT_TRUE(overlayShown());
    // The requests' answer hides the overlay too.
    giveRequests(7, {});
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 0);
    EXPECT_EQ(page->getTable()->cellAtIndex(0), nullptr);
    EXPECT_FALSE(overlayShown());
}

TEST_F(ClubAskPageTest, RefusedDecisionsShowTheirBoxAndKeepTheList)
{
    giveClubs({ { 7, "Own club", static_cast<int>(kSelfId), 3 } });
    giveRequests(7, { { 2001, "Bob", 0 } });
    ClubAskPage* page = open(7);
    ASSERT_NE(page, nullptr);
    struct Case {
        int result;
        const char* textId;
    };
    const Case cases[]
        = { { 101, "club_apply_deal_club_member_limit" }, { 100, "club_apply_deal_club_join_cnt_limit" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        boxes.clear();
        const size_t before = front.countOf(frontmsg::kClubListRequest);
        ASSERT_TRUE(front.send(
            StandInServer::frame(frontmsg::kClubJoinDecisionReply, [&](QMessage& m) { m << c.result; })));
        ASSERT_TRUE(stepUntil([&] { return !boxes.empty(); }));
        EXPECT_EQ(boxes.back().text, TextTable::getInstance()->getTextByID(c.textId));
        EXPECT_EQ(boxes.back().firstButton, TextTable::getInstance()->getTextByID("create_club_err_msg_btn"));
        settle(front, SERVER_TYPE_FEP);
        EXPECT_EQ(front.countOf(frontmsg::kClubListRequest), before);
        EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 1);
    }
}

TEST_F(ClubAskPageTest, ARowBeyondTheListAndAClubGoneAnswerNobody)
{
    giveClubs({ { 7, "Own club", static_cast<int>(kSelfId), 3 } });
    giveRequests(7, { { 2001, "Bob", 0 }, { 2002, "Cy", 0 } });
    ClubAskPage* page = open(7);
    ASSERT_NE(page, nullptr);
    // The list shrinks in the model while the table still holds two rows.
    ClubData::getInstance()->getClubInfoById(7)->listClubReq.resize(1);
    auto* stale = dynamic_cast<ClubAskCell*>(page->tableCellAtIndex(page->getTable(), 1));
    ASSERT_NE(stale, nullptr);
    EXPECT_EQ(stale->nameText->getString(), "");
    stale->setPosition(0, 0);
    kit.scene()->addChild(stale);
    kit.tap(engine::testkit::TestKit::centreOf(stale->agreeButton));
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kClubJoinDecisionRequest), 0u);
    stale->removeFromParent();

    // The club leaves the player's list: no rows at all.
    giveClubs({});
    page->SetClubInfo(7);
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 0);
    EXPECT_EQ(page->tableCellAtIndex(page->getTable(), 0) != nullptr, true);
}
