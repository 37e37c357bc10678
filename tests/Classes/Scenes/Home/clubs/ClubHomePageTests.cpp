// The club tab: the empty state and the list as the club list comes and goes, a row's
// creator mark, name place, stars, match count, join-request button and red point, the
// drop-down and its touches, and the ways out (chat, join requests, search, creation);
// screenshots of both states.
#include "ClubPagesFixture.h"

#include "Scenes/Home/clubs/ClubAskPage.h"
#include "Scenes/Home/clubs/ClubCell2.h"
#include "Scenes/Home/clubs/ClubHomePage.h"
#include "Scenes/Home/clubs/SearchClubPage.h"
#include "Scenes/Home/friends/ClubChatPage.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "network/AvartarView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace clubpages;

namespace {

// The cast turns a missing cell, or a cell of another type, into null, so a wrong index shows up
// as a null row and not as a misread one.
ClubCell2* rowOf(ClubHomePage* page, ssize_t index)
{
    return dynamic_cast<ClubCell2*>(page->getTable()->cellAtIndex(index));
}

} // namespace

class ClubHomePageTest : public ClubPagesTest {
protected:
    // The check here is an EXPECT because a fatal gtest assertion cannot be used in a function
    // that returns a value. A failed tap therefore still returns the lobby's page pointer, and the
    // tests assert on it before going on.
    ClubHomePage* openTab()
    {
        EXPECT_TRUE(kit.tap("bottom_bar/tab_club"));
        return lobby->getClubHomePage();
    }
    // True only when all five widgets agree. A false result merely proves that one of them
    // differs, which is why the first test also checks the table and the menu button by themselves
    // once clubs have arrived.
    bool emptyStateShown(ClubHomePage* page) const
    {
        return page->getEmptyPicture()->isVisible() && page->getJoinButton()->isVisible()
            && page->getCreateButton()->isVisible() && !page->getTable()->isVisible()
            && !page->getMenuButton()->isVisible();
    }
};

TEST_F(ClubHomePageTest, TheListReplacesTheEmptyStateAndGivesWayToItAgain)
{
    ClubHomePage* page = openTab();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(lobby->getCurrentTab(), HomeScene::kTabClub);
    // Every show asks for the list, with the overlay while the lobby runs.
    EXPECT_EQ(received(front, frontmsg::kClubListRequest).front().bodySize(), 0u);
    EXPECT_NE(std::find(screen.begin(), screen.end(), "overlay"), screen.end());
    EXPECT_TRUE(emptyStateShown(page));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubTabEmpty"));

    // The two groups, one club created by the player and one by player 55, end up in the same
    // table, hence two rows.
    giveClubs({ { 7, "Own club", static_cast<int>(kSelfId), 3 } }, { { 9, "Other club", 55, 12 } });
    EXPECT_FALSE(emptyStateShown(page));
    EXPECT_TRUE(page->getTable()->isVisible());
    EXPECT_TRUE(page->getMenuButton()->isVisible());
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 2);

    giveClubs({});
    EXPECT_TRUE(emptyStateShown(page));
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 0);

    // Back to the tab from another one: asked again, the old list kept until the answer.
    giveClubs({ { 7, "Own club", static_cast<int>(kSelfId), 3 } });
    // Counted before leaving the tab, so the check below asks for exactly one more request,
    // however many went out earlier.
    const size_t asked = front.countOf(frontmsg::kClubListRequest);
    ASSERT_TRUE(kit.tap("bottom_bar/tab_found"));
    EXPECT_FALSE(page->isVisible());
    ASSERT_TRUE(kit.tap("bottom_bar/tab_club"));
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(received(front, frontmsg::kClubListRequest, asked + 1).size(), asked + 1);
    // No answer has been given since the tab was shown again, so the one row can only come from
    // the list the page already had.
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), 1);
}

TEST_F(ClubHomePageTest, ARowShowsItsClub)
{
    ClubHomePage* page = openTab();
    ASSERT_NE(page, nullptr);
    Club own { 7, "Own club", static_cast<int>(kSelfId), 3 };
    // The picture id needs more than 32 bits. Cut to 32 it would become 0x99, and the checks on
    // the avatar's photo id would fail.
    own.picture = 0x100000099LL;
    own.running = 5;
    giveClubs({ own }, { { 9, "Other club", 55, 12 }, { 11, "Small club", 56, 0 } });
    struct Case {
        int clubId;
        bool creatorIcon;
        float nameX;
        int stars;
    };
    // Keyed by club id, because the loop follows the model's order and not the order the clubs
    // were given in. The name starts at 210 beside a visible creator icon and at 159 without one.
    // Level 12 counts as 8 stars, and level 0 lights none.
    const Case cases[] = { { 7, true, 210, 3 }, { 9, false, 159, 8 }, { 11, false, 159, 0 } };
    const std::vector<ClubInfo>& clubs = ClubData::getInstance()->GetClubList();
    ASSERT_EQ(clubs.size(), 3u);
    for (size_t i = 0; i < clubs.size(); ++i) {
        ClubCell2* row = rowOf(page, static_cast<ssize_t>(i));
        ASSERT_NE(row, nullptr);
        const Case* c = nullptr;
        // Finds the expectations for the club at this index. A club without a case leaves the
        // pointer null and stops the test at the assertion, before anything is read through it.
        for (const Case& candidate : cases)
            if (candidate.clubId == clubs[i].clubId)
                c = &candidate;
        ASSERT_NE(c, nullptr);
        SCOPED_TRACE(c->clubId);
        EXPECT_EQ(row->getClubId(), c->clubId);
        EXPECT_EQ(row->getCreatorIcon()->isVisible(), c->creatorIcon);
        EXPECT_EQ(row->getNameText()->getString(), clubs[i].clubName);
        EXPECT_FLOAT_EQ(row->getNameText()->getPositionX(), c->nameX);
        EXPECT_FLOAT_EQ(row->getNameText()->getPositionY(), 106);
        // Stars are lit from index 0 upwards: with 3 expected, stars 0, 1 and 2 are visible and
        // the rest hidden.
        for (size_t s = 0; s < ClubCell2::kStars; ++s)
            EXPECT_EQ(row->getStar(s)->isVisible(), static_cast<int>(s) < c->stars) << s;
        EXPECT_TRUE(row->getAvatar()->isClub());
        EXPECT_EQ(row->getAvatar()->getPhotoId(), clubs[i].pictureId);
        EXPECT_EQ(row->getMatchCountText()->getString(),
            formatText(
                TextTable::getInstance()->getTextByID("club_item_match_count"), clubs[i].runningMatchCount));
        EXPECT_FALSE(row->getAskButton()->isVisible());
        EXPECT_FALSE(row->getRedPoint()->isVisible());
    }
    // The loop compares the avatar with the model, which would also agree if both held a shortened
    // id. Comparing with the literal shows that the id came through whole, and that the player's
    // own club is the first row.
    EXPECT_EQ(rowOf(page, 0)->getAvatar()->getPhotoId(), 0x100000099LL);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubTabList"));
}

TEST_F(ClubHomePageTest, PendingRequestsShowTheButtonAndTheRedPointOnlyForTheNamedClub)
{
    ClubHomePage* page = openTab();
    ASSERT_NE(page, nullptr);
    giveClubs({ { 7, "Own club", static_cast<int>(kSelfId), 3 } }, { { 9, "Other club", 55, 1 } });
    // The model asks for every club's join requests after the list, in the list's order.
    std::vector<int> asked;
    for (size_t i = 1; i <= 2; ++i) {
        // Reads the single integer of the i-th request, counted from 1. The ids are gathered in
        // order of arrival, so comparing the two vectors checks the order as well as the set of
        // clubs.
        const std::vector<int> fields = intsOf(frontmsg::kClubAskRequest, 1, i);
        asked.insert(asked.end(), fields.begin(), fields.end());
    }
    std::vector<int> listed;
    for (const ClubInfo& club : ClubData::getInstance()->GetClubList())
        listed.push_back(club.clubId);
    EXPECT_EQ(asked, listed);
    giveRequests(7, { { 2001, "Bob", 0 } });
    // The rows are told apart by club id, so the checks below hold whichever of the two clubs is
    // listed first.
    ClubCell2* own = nullptr;
    ClubCell2* other = nullptr;
    for (ssize_t i = 0; i < 2; ++i) {
        ClubCell2* row = rowOf(page, i);
        (row->getClubId() == 7 ? own : other) = row;
    }
    ASSERT_TRUE(own && other);
    EXPECT_TRUE(own->getAskButton()->isVisible());
    EXPECT_FALSE(other->getAskButton()->isVisible());
    // A plain refresh looks at unread chat only.
    EXPECT_FALSE(own->getRedPoint()->isVisible());

    // The event carries a pointer to the club id, so the variable has to outlive the dispatch.
    // Club 9 is named first: it has no pending request, so naming it marks neither row.
    int named = 9;
    kit.dispatcher()->dispatchCustomEvent(events::kClubRedPointStatusChanged, &named);
    EXPECT_FALSE(own->getRedPoint()->isVisible());
    EXPECT_FALSE(other->getRedPoint()->isVisible());
    // Club 7 is named and has Bob's request waiting. With both conditions met its red point
    // appears, while the other row stays as it was.
    named = 7;
    kit.dispatcher()->dispatchCustomEvent(events::kClubRedPointStatusChanged, &named);
    EXPECT_TRUE(own->getRedPoint()->isVisible());
    EXPECT_FALSE(other->getRedPoint()->isVisible());
}

TEST_F(ClubHomePageTest, TheMenuClosesOnATouchOutsideAndItsEntriesOpenTheirPages)
{
    ClubHomePage* page = openTab();
    ASSERT_NE(page, nullptr);
    giveClubs({ { 7, "Own club", static_cast<int>(kSelfId), 3 } });
    EXPECT_FALSE(page->getMenuPanel()->isVisible());
    ASSERT_TRUE(kit.tap("club_home_page/BUTTON_MENU"));
    ASSERT_TRUE(page->getMenuPanel()->isVisible());

    // Down on the table, up outside the panel: only the panel closes, no chat opens.
    kit.tap(engine::Vec2(360, 600));
    EXPECT_FALSE(page->getMenuPanel()->isVisible());
    EXPECT_EQ(lobby->getClubChatPage(), nullptr);

    // Released inside the panel, off its entries: it stays.
    page->showMenu();
    // The touch goes 4 units inside the left edge at half height: within the panel, but beside its
    // entries. The panel is opened by a direct call because the touch before has just closed it.
    const engine::Rect box = page->getMenuPanel()->getBoundingBox();
    kit.tap(engine::Vec2(box.getMinX() + 4, box.getMidY()));
    EXPECT_TRUE(page->getMenuPanel()->isVisible());

    // Choosing an entry has two effects, both checked: the panel closes and the search page opens.
    ASSERT_TRUE(kit.tap("club_home_page/MENU_JOIN_CLUB"));
    EXPECT_FALSE(page->getMenuPanel()->isVisible());
    ASSERT_NE(lobby->getSearchClubPage(), nullptr);
    EXPECT_TRUE(lobby->getSearchClubPage()->isVisible());
}

TEST_F(ClubHomePageTest, ARowOpensTheClubChatAndItsButtonTheJoinRequests)
{
    ClubHomePage* page = openTab();
    ASSERT_NE(page, nullptr);
    giveClubs({ { 7, "Own club", static_cast<int>(kSelfId), 3 } });
    giveRequests(7, { { 2001, "Bob", 0 } });
    ClubCell2* row = rowOf(page, 0);
    ASSERT_NE(row, nullptr);
    // The button depends on the request given above. Its place on screen is used for the touch, so
    // it must really be shown first; the node tree is printed if it is not.
    ASSERT_TRUE(engine::testkit::TestKit::isShown(row->getAskButton())) << kit.dumpTree();
    kit.tap(engine::testkit::TestKit::centreOf(row->getAskButton()));
    ClubAskPage* asks = lobby->getClubAskPage();
    ASSERT_NE(asks, nullptr);
    EXPECT_TRUE(asks->isVisible());
    EXPECT_EQ(asks->getClubId(), 7);
    EXPECT_EQ(asks->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(asks->numberOfCellsInTableView(asks->getTable()), 1);
    asks->hide();
    // Gives the closing page time to leave, so that the next touch reaches the row and not the
    // page above it.
    kit.stepSeconds(0.5);

    // The row is fetched anew instead of reusing the earlier pointer, since the table may have
    // replaced its cells meanwhile. The creator icon is a spot on the row away from its button, so
    // the touch counts as one on the row itself.
    kit.tap(engine::testkit::TestKit::centreOf(rowOf(page, 0)->getCreatorIcon()));
    ASSERT_NE(lobby->getClubChatPage(), nullptr);
    EXPECT_TRUE(lobby->getClubChatPage()->isVisible());
}
