// The club search and its results: a typed text searched by id and by name with the fields
// in order, the search marker, the silent failure of the id half, answers replacing one
// another, the no-club notice, the search by city, the results' rows, and a row opening the
// application page; screenshots.
#include "ClubPagesFixture.h"

#include "Scenes/Home/clubs/CityButton.h"
#include "Scenes/Home/clubs/CityListView.h"
#include "Scenes/Home/clubs/ClubHomePage.h"
#include "Scenes/Home/clubs/ClubReqInfoPage.h"
#include "Scenes/Home/clubs/ClubSearchCell.h"
#include "Scenes/Home/clubs/ClubSearchResultPage.h"
#include "Scenes/Home/clubs/SearchClubPage.h"
#include "kit/Keyboard.h"
#include "network/AvartarView.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

using namespace clubpages;

namespace {

// One search request as the server reads it: the mode, then the id or the text.
struct Search {
    int mode = 0;
    unsigned int id = 0;
    std::string text;
    bool operator==(const Search& o) const { return mode == o.mode && id == o.id && text == o.text; }
};

std::ostream& operator<<(std::ostream& out, const Search& s)
{
    return out << "{" << s.mode << ", " << s.id << ", \"" << s.text << "\"}";
}

peers::Bytes searchAnswer(int result, const Club* club)
{
    return StandInServer::frame(frontmsg::kClubSearchReply, [&](QMessage& m) {
        m << result;
        if (club)
            writeClub(m, *club);
    });
}

} // namespace

class SearchClubPageTest : public ClubPagesTest {
protected:
    void SetUp() override
    {
        ClubPagesTest::SetUp();
        ConfigManager::getInstance()->parseCityCfg();
    }
    // The search page as the club tab's join button opens it.
    SearchClubPage* openFromTheTab()
    {
        if (!kit.tap("bottom_bar/tab_club"))
            return nullptr;
        giveClubs({});
        if (!kit.tap("club_home_page/BUTTON_JOIN_CLUB"))
            return nullptr;
        kit.stepSeconds(0.5);
        return lobby->getSearchClubPage();
    }
    void typeAndSearch(const std::string& text)
    {
        SearchClubPage* page = lobby->getSearchClubPage();
        page->getSearchBox()->setText("");
        ASSERT_TRUE(kit.tap("search_club_page/search_box"));
        engine::testkit::Keyboard keyboard;
        if (!text.empty()) {
            ASSERT_TRUE(keyboard.type(text));
        }
        ASSERT_TRUE(keyboard.pressReturn());
        ASSERT_TRUE(kit.tap("search_club_page/button_search"));
    }
    std::vector<Search> searchesFrom(size_t first)
    {
        settle(front, SERVER_TYPE_FEP);
        std::vector<Search> found;
        size_t seen = 0;
        for (const ReceivedFrame& frame : front.frames()) {
            if (frame.msgId != frontmsg::kClubSearchRequest || seen++ < first)
                continue;
            QMessage m = frame.message();
            Search s;
            m >> s.mode;
            if (s.mode == 2)
                m >> s.id;
            else
                m >> s.text;
            EXPECT_FALSE(m.HasError());
            found.push_back(s);
        }
        return found;
    }
    void backToSearch()
    {
        if (ClubSearchResultPage* results = lobby->getClubSearchResultPage())
            results->hide();
        kit.stepSeconds(0.5);
    }
};

TEST_F(SearchClubPageTest, ATypedTextIsSearchedByItsLeadingIdAndThenByName)
{
    SearchClubPage* page = openFromTheTab();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    struct Case {
        std::string text;
        std::vector<Search> sent;
        bool byId;
    };
    const Case cases[] = {
        { "123", { { 2, 123, "" }, { 1, 0, "123" } }, true },
        { "0042abc", { { 2, 42, "" }, { 1, 0, "0042abc" } }, true },
        { "abc123", { { 1, 0, "abc123" } }, false },
        { " 7", { { 2, 7, "" }, { 1, 0, " 7" } }, true },
        { "-1", { { 2, 4294967295u, "" }, { 1, 0, "-1" } }, true },
    };
    // Every search finds nothing, so that the overlay goes again.
    front.answer(frontmsg::kClubSearchRequest, searchAnswer(1, nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const size_t before = front.countOf(frontmsg::kClubSearchRequest);
        typeAndSearch(c.text);
        // Read before a frame passes: the answers clear the marker.
        const ClubData::SearchMarker& marker = ClubData::getInstance()->getSearchMarker();
        EXPECT_EQ(marker.flag, c.byId);
        EXPECT_EQ(marker.text, c.byId ? c.text : std::string());
        EXPECT_EQ(searchesFrom(before), c.sent);
        ASSERT_NE(lobby->getClubSearchResultPage(), nullptr);
        EXPECT_TRUE(lobby->getClubSearchResultPage()->isVisible());
        ASSERT_TRUE(stepUntil([] { return !overlayShown(); }));
        backToSearch();
    }
    // An empty text sends nothing and opens nothing.
    const size_t before = front.countOf(frontmsg::kClubSearchRequest);
    typeAndSearch("");
    EXPECT_TRUE(searchesFrom(before).empty());
    EXPECT_FALSE(lobby->getClubSearchResultPage()->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubSearch"));
}

TEST_F(SearchClubPageTest, AnswersReplaceOneAnotherAndNothingFoundShowsTheNotice)
{
    ASSERT_NE(openFromTheTab(), nullptr);
    typeAndSearch("123");
    ClubSearchResultPage* results = lobby->getClubSearchResultPage();
    ASSERT_NE(results, nullptr);
    const Club byId { 123, "Club 123", 55, 0 };
    const Club byName { 9, "123", 56, 12 };
    deliver(searchAnswer(0, &byId), events::kSearchClubBakc);
    ASSERT_EQ(results->getResults().size(), 1u);
    EXPECT_EQ(results->getResults()[0].clubId, 123);
    deliver(searchAnswer(0, &byName), events::kSearchClubBakc);
    ASSERT_EQ(results->getResults().size(), 1u);
    EXPECT_EQ(results->getResults()[0].clubId, 9);
    EXPECT_FALSE(results->getNoResultNode()->isVisible());

    // The id half fails silently; the name half's failure shows the notice.
    backToSearch();
    typeAndSearch("77");
    const size_t events = kit.eventCount(events::kSearchClubBakc);
    ASSERT_TRUE(front.send(searchAnswer(1, nullptr)));
    settle(front, SERVER_TYPE_FEP);
    kit.step(3);
    EXPECT_EQ(kit.eventCount(events::kSearchClubBakc), events);
    EXPECT_FALSE(ClubData::getInstance()->getSearchMarker().flag);
    deliver(searchAnswer(1, nullptr), events::kSearchClubBakc);
    EXPECT_TRUE(results->getResults().empty());
    EXPECT_TRUE(results->getNoResultNode()->isVisible());
    EXPECT_EQ(results->numberOfCellsInTableView(results->getTable()), 0);
    // The page slid in again while the answers were awaited, for as many frames as they took:
    // the picture is of the page once it is in.
    kit.stepSeconds(0.25);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubSearchNothingFound"));
}

TEST_F(SearchClubPageTest, ACitySearchListsEveryClubFound)
{
    SearchClubPage* page = openFromTheTab();
    ASSERT_NE(page, nullptr);
    CityButton* city = page->getGrid()->getButtons().at(0);
    const int cityId = city->getCityInfo().cityid;
    kit.tap(engine::testkit::TestKit::centreOf(city->getSelectedBackground()));
    EXPECT_EQ(intsOf(frontmsg::kClubSearchByCityRequest, 1), std::vector<int> { cityId });
    EXPECT_TRUE(city->isSelected());
    ClubSearchResultPage* results = lobby->getClubSearchResultPage();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isVisible());

    Club plain { 31, "No stars", 55, 0 };
    plain.city = 201;
    Club full { 32, "All stars", 56, 12 };
    full.city = 999;
    full.picture = 0x100000077LL;
    deliver(StandInServer::frame(frontmsg::kClubSearchByCityReply,
                [&](QMessage& m) {
                    m << 0 << 2;
                    writeClub(m, plain);
                    writeClub(m, full);
                }),
        events::kSearchClubBakc);
    ASSERT_EQ(results->numberOfCellsInTableView(results->getTable()), 2);
    struct Row {
        int stars;
        std::string city;
        long long picture;
    };
    const Row rows[]
        = { { 0, TextTable::getInstance()->getTextByID("CITY_SHANGHAI"), 0 }, { 9, "", 0x100000077LL } };
    for (ssize_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* cell = dynamic_cast<ClubSearchCell*>(results->getTable()->cellAtIndex(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getMemberText()->getString(), "12/50");
        EXPECT_EQ(cell->getCityText()->getString(), rows[i].city);
        EXPECT_EQ(cell->getTag(), results->getResults()[static_cast<size_t>(i)].clubId);
        EXPECT_EQ(cell->getAvatar()->getPhotoId(), rows[i].picture);
        EXPECT_TRUE(cell->getAvatar()->isClub());
        for (size_t level = 1; level <= ClubSearchCell::kStars; ++level)
            EXPECT_EQ(cell->getStar(level)->isVisible(), static_cast<int>(level) <= rows[i].stars) << level;
    }
    // The page slides in while the answer is awaited, for as many frames as that takes: the
    // picture is of the page once it is in.
    kit.stepSeconds(0.25);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubSearchResults"));

    // Shown again: the first region, a new grid with nothing marked, the text kept.
    page->getSearchBox()->setText("kept");
    backToSearch();
    lobby->showSearchClubPage();
    EXPECT_EQ(page->getRegionIndex(), 0);
    for (CityButton* b : page->getGrid()->getButtons())
        EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(page->getSearchBox()->getText(), "kept");
}

TEST_F(SearchClubPageTest, ARowOpensTheApplicationPageAndAsksForTheMembers)
{
    ASSERT_NE(openFromTheTab(), nullptr);
    typeAndSearch("abc");
    ClubSearchResultPage* results = lobby->getClubSearchResultPage();
    ASSERT_NE(results, nullptr);
    // Members arriving before any row was touched change nothing.
    giveMembers({ { 101, 55, "Boss", 1700000000LL } });
    EXPECT_EQ(lobby->getClubReqInfoPage(), nullptr);

    const Club club { 44, "Found club", 55, 3 };
    deliver(searchAnswer(0, &club), events::kSearchClubBakc);
    auto* cell = dynamic_cast<ClubSearchCell*>(results->getTable()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    kit.tap(engine::testkit::TestKit::centreOf(cell->getNameText()));
    ClubReqInfoPage* application = lobby->getClubReqInfoPage();
    ASSERT_NE(application, nullptr);
    EXPECT_TRUE(application->isVisible());
    EXPECT_TRUE(application->fromSearch);
    EXPECT_EQ(application->getClub().clubId, 44);
    EXPECT_EQ(intsOf(frontmsg::kClubInfoRequest, 1), std::vector<int> { 44 });
    EXPECT_EQ(ClubData::getInstance()->getCurrentClubId(), 44);
}
