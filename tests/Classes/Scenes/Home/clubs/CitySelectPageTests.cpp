// The city selection page and its grid: the regions in ascending order behind the arrows,
// the grid's rows and scrolling, a city's press, drag and release, the city handed over on a
// tap and -1 on back, a configuration without regions, and the information page's city
// changed through it; screenshot.
#include "ClubPagesFixture.h"

#include "Scenes/Home/clubs/CityButton.h"
#include "Scenes/Home/clubs/CityListView.h"
#include "Scenes/Home/clubs/CitySelectPage.h"
#include "Scenes/Home/clubs/ClubInfoPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace clubpages;

namespace {

// The keys go into the JSON unescaped, so they must hold no quotes or backslashes. The two ids are
// written as bare numbers.
std::string row(int area, const std::string& areaKey, int city, const std::string& cityKey)
{
    return "{\"areaid\": " + std::to_string(area) + ", \"areakey\": \"" + areaKey
        + "\", \"cityid\": " + std::to_string(city) + ", \"citykey\": \"" + cityKey + "\"}";
}

} // namespace

class CitySelectPageTest : public ClubPagesTest {
protected:
    // Replaces the whole city configuration and parses it at once, so a test calls this before
    // open(). A comma is put before each row except the first, so an empty list gives {"city":
    // []}, which is still valid JSON.
    void writeCities(const std::vector<std::string>& rows)
    {
        std::string joined;
        for (const std::string& r : rows)
            joined += (joined.empty() ? "" : ",") + r;
        fixture::writeResource(resources, "config/city.json", "{\"city\": [" + joined + "]}");
        ConfigManager::getInstance()->parseCityCfg();
    }
    // Goes through the lobby, as the game does, and steps half a second so that the page is ready
    // for touches. The callback appends to chosen instead of overwriting a value, so a city handed
    // over twice would show up as two entries.
    CitySelectPage* open()
    {
        lobby->showCitySelectPage([this](int city) { chosen.push_back(city); });
        kit.stepSeconds(0.5);
        return lobby->getCitySelectPage();
    }
    // Searches the buttons of the region now shown and gives nullptr for a city of another region.
    // Showing the page or changing the region replaces the buttons, so a pointer from here must be
    // looked up again afterwards.
    CityButton* buttonOf(CitySelectPage* page, int cityId)
    {
        for (CityButton* b : page->getGrid()->getButtons())
            if (b->getCityInfo().cityid == cityId)
                return b;
        return nullptr;
    }
    // Each value the page handed over, in order: a city id, or -1 when the player left without
    // choosing.
    std::vector<int> chosen;
};

TEST_F(CitySelectPageTest, RegionsGoInAscendingOrderBehindTheArrows)
{
    // The areas come as 3, 1, 2, 1, so neither the file's order nor its reverse gives the expected
    // 1, 2, 3. Area 1 is also split by the others, so its two cities must be gathered into one
    // region.
    writeCities(
        { row(3, "CITY_AREA_SOUTH", 301, "CITY_GUANGZHOU"), row(1, "CITY_AREA_NORTH", 101, "CITY_BEIJING"),
            row(2, "CITY_AREA_EAST", 201, "CITY_SHANGHAI"), row(1, "CITY_AREA_NORTH", 102, "CITY_TIANJIN") });
    CitySelectPage* page = open();
    ASSERT_NE(page, nullptr);
    auto* left = kit.findAs<engine::ui::Button>("city_select_page/button_left");
    auto* right = kit.findAs<engine::ui::Button>("city_select_page/button_right");
    auto* name = kit.findAs<engine::ui::Text>("city_select_page/text_area_name");
    // One press and the state expected after it. A null arrow presses nothing and checks the page
    // as it stands.
    struct Step {
        const char* what;
        engine::ui::Button* arrow;
        int region;
        const char* areaKey;
        std::vector<int> cities;
        bool leftOn;
        bool rightOn;
    };
    // The steps build on each other: every one starts from the region the one before it left, so
    // the index runs 0, 0, 1, 2, 2, 1. Reordering them changes the expected values.
    const Step steps[] = {
        { "opened", nullptr, 0, "CITY_AREA_NORTH", { 101, 102 }, false, true },
        { "left on the first does nothing", left, 0, "CITY_AREA_NORTH", { 101, 102 }, false, true },
        { "right", right, 1, "CITY_AREA_EAST", { 201 }, true, true },
        { "right to the last", right, 2, "CITY_AREA_SOUTH", { 301 }, true, false },
        { "right on the last does nothing", right, 2, "CITY_AREA_SOUTH", { 301 }, true, false },
        { "left", left, 1, "CITY_AREA_EAST", { 201 }, true, true },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.arrow) {
            // A disabled arrow takes no touch: its handler is called as a touch would.
            if (s.arrow == left)
                page->onLeftButtoClick();
            else
                page->onRightButtonClick();
        }
        // The index is the place in the sorted order and not the area id: area 1 is at index 0 and
        // area 3 at index 2.
        EXPECT_EQ(page->getRegionIndex(), s.region);
        EXPECT_EQ(name->getString(), TextTable::getInstance()->getTextByID(s.areaKey));
        std::vector<int> shown;
        for (CityButton* b : page->getGrid()->getButtons())
            shown.push_back(b->getCityInfo().cityid);
        EXPECT_EQ(shown, s.cities);
        EXPECT_EQ(left->isEnabled(), s.leftOn);
        EXPECT_EQ(right->isEnabled(), s.rightOn);
    }
    // Shown again: the first region, nothing chosen.
    page->show();
    // The last step left the page at index 1, so a 0 here comes from showing it again.
    EXPECT_EQ(page->getRegionIndex(), 0);
    EXPECT_EQ(page->getChosenCity(), -1);
}

TEST_F(CitySelectPageTest, TheGridPlacesItsRowsAndOpensAtTheTop)
{
    // Seven cities take three rows of three columns and fit in the view, while forty take fourteen
    // rows and have to scroll. One region of each size covers both cases.
    std::vector<std::string> seven;
    for (int i = 0; i < 7; ++i)
        seven.push_back(row(1, "CITY_AREA_NORTH", 100 + i, "CITY_BEIJING"));
    std::vector<std::string> forty;
    for (int i = 0; i < 40; ++i)
        forty.push_back(row(2, "CITY_AREA_EAST", 200 + i, "CITY_SHANGHAI"));
    std::vector<std::string> both = seven;
    both.insert(both.end(), forty.begin(), forty.end());
    writeCities(both);
    CitySelectPage* page = open();
    ASSERT_NE(page, nullptr);
    CityListView* grid = page->getGrid();
    const std::vector<CityButton*>& buttons = grid->getButtons();
    ASSERT_EQ(buttons.size(), 7u);
    EXPECT_FLOAT_EQ(grid->getInnerContainerSize().height, 1060);
    // Columns are 260 apart starting at 100, and rows are 90 apart with the first 85 below the
    // container's top. The seventh city is in column 0 of row 2: x is 100 and y is 1060 - 85 - 2 *
    // 90 = 795.
    const float xs[] = { 100, 360, 620, 100, 360, 620, 100 };
    const float ys[] = { 975, 975, 975, 885, 885, 885, 795 };
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(buttons[i]->getPositionX(), xs[i]);
        EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), ys[i]);
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CitySelection"));

    page->onRightButtonClick();
    ASSERT_EQ(grid->getButtons().size(), 40u);
    // Fourteen rows of 90 plus 40 make 1300, which is more than the 1060 of the view. The first
    // row is again 85 below the top, at 1215, and the last one is at 1215 - 13 * 90 = 45.
    EXPECT_FLOAT_EQ(grid->getInnerContainerSize().height, 1300);
    EXPECT_FLOAT_EQ(grid->getButtons()[0]->getPositionY(), 1215);
    // At the top: the container's top at the view's top.
    EXPECT_FLOAT_EQ(grid->getInnerContainer()->getPositionY(), 1060 - 1300);
}

TEST_F(CitySelectPageTest, APressDragOrReleaseOffTheCityDecidesTheTap)
{
    writeCities(
        { row(1, "CITY_AREA_NORTH", 101, "CITY_BEIJING"), row(1, "CITY_AREA_NORTH", 102, "CITY_TIANJIN") });
    CitySelectPage* page = open();
    ASSERT_NE(page, nullptr);
    CityButton* beijing = buttonOf(page, 101);
    ASSERT_NE(beijing, nullptr);
    // Taken once and used for all cases: showing the page again makes new buttons, but Beijing's
    // comes back at the same place.
    const engine::Vec2 at = engine::testkit::TestKit::centreOf(beijing->getSelectedBackground());
    struct Case {
        const char* what;
        engine::Vec2 moveTo;
        engine::Vec2 endAt;
        bool taps;
    };
    // Each case varies one thing. The two drags return to the press point before the release, so
    // the move alone decides them: 15 up against 3 sideways cancels, 4 up against 30 sideways does
    // not. The last case never moves and is decided by where the finger lifts.
    const Case cases[] = {
        { "a mostly vertical drag cancels", at + engine::Vec2(3, 15), at, false },
        { "a sideways drag keeps the press", at + engine::Vec2(30, 4), at, true },
        { "released off the city", at, at + engine::Vec2(0, -200), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        page->show();
        page->setCitySelectedcallback([this](int city) { chosen.push_back(city); });
        kit.stepSeconds(0.5);
        // Emptied after the page has been shown and stepped, so that what is compared below comes
        // from this case's touch.
        chosen.clear();
        // The show above rebuilt the grid, so the pointer from the previous round must not be used
        // here.
        beijing = buttonOf(page, 101);
        kit.touchBegan(at);
        // A pressed city grows a little, and it must return to its normal size however the touch
        // ends, a cancelled one included.
        EXPECT_FLOAT_EQ(beijing->getScale(), 1.02f);
        kit.touchMoved(c.moveTo);
        kit.touchEnded(c.endAt);
        EXPECT_FLOAT_EQ(beijing->getScale(), 1.0f);
        EXPECT_EQ(chosen, c.taps ? std::vector<int> { 101 } : std::vector<int> {});
        EXPECT_EQ(beijing->isSelected(), c.taps);
    }
}

TEST_F(CitySelectPageTest, ATapHandsTheCityOverAndBackHandsMinusOne)
{
    writeCities(
        { row(1, "CITY_AREA_NORTH", 101, "CITY_BEIJING"), row(1, "CITY_AREA_NORTH", 102, "CITY_TIANJIN") });
    CitySelectPage* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZOverSubPage);
    CityButton* tianjin = buttonOf(page, 102);
    ASSERT_NE(tianjin, nullptr);
    kit.tap(engine::testkit::TestKit::centreOf(tianjin->getSelectedBackground()));
    EXPECT_TRUE(tianjin->isSelected());
    EXPECT_FALSE(buttonOf(page, 101)->isSelected());
    // Compared before the half second is stepped: the city is handed over with the tap, without
    // waiting for the page to close.
    EXPECT_EQ(chosen, std::vector<int> { 102 });
    kit.stepSeconds(0.5);
    EXPECT_FALSE(page->isVisible());

    // Without this the 102 of the first half would stand before the -1 expected below.
    chosen.clear();
    open();
    // Showing again rebuilt the grid: nothing is marked.
    EXPECT_FALSE(buttonOf(page, 102)->isSelected());
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(chosen, std::vector<int> { -1 });
}

TEST_F(CitySelectPageTest, WithoutRegionsTheGridStaysEmptyAndLeavingHandsMinusOne)
{
    writeCities({});
    CitySelectPage* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getGrid()->getButtons().empty());
    // With no regions there is no last index to stop at, so the handler itself must leave the
    // index at 0. It is called directly, as a disabled arrow would take no touch.
    page->onRightButtonClick();
    EXPECT_EQ(page->getRegionIndex(), 0);
    kit.pressBack();
    EXPECT_EQ(chosen, std::vector<int> { -1 });
}

TEST_F(CitySelectPageTest, TheInformationPageChangesTheClubsCityThroughIt)
{
    writeCities(
        { row(1, "CITY_AREA_NORTH", 101, "CITY_BEIJING"), row(1, "CITY_AREA_NORTH", 102, "CITY_TIANJIN") });
    Club club { 7, "Poker nights", static_cast<int>(kSelfId), 3 };
    // Set before the list is delivered, so the information page starts with Beijing and the change
    // to 102 can be told from the starting state.
    club.city = 101;
    giveClubs({ club });
    lobby->showClubInfoPage(7);
    kit.stepSeconds(0.5);
    ASSERT_TRUE(kit.tap("club_info_page/button_place"));
    kit.stepSeconds(0.5);
    CitySelectPage* page = lobby->getCitySelectPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    // Back sends nothing.
    kit.pressBack();
    kit.stepSeconds(0.5);
    // Settling comes before the count, since a request still on its way would otherwise be missed
    // and the zero would prove nothing.
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kClubModifyRequest), 0u);

    ASSERT_TRUE(kit.tap("club_info_page/button_place"));
    kit.stepSeconds(0.5);
    kit.tap(engine::testkit::TestKit::centreOf(buttonOf(page, 102)->getSelectedBackground()));
    const std::vector<ReceivedFrame> edits = received(front, frontmsg::kClubModifyRequest);
    ASSERT_EQ(edits.size(), 1u);
    QMessage m = edits[0].message();
    // The starting values differ from the expected ones, so fields that were never read cannot
    // pass. The picture is read just to reach the city behind it.
    int clubId = 0;
    long long picture = -1;
    int city = 0;
    m >> clubId >> picture >> city;
    EXPECT_EQ(clubId, 7);
    EXPECT_EQ(city, 102);
    // The city shown changes only with the answer.
    auto* cityText = dynamic_cast<engine::ui::Text*>(lobby->getClubInfoPage()->findWidget("text_city"));
    EXPECT_EQ(cityText->getString(), TextTable::getInstance()->getTextByID("CITY_BEIJING"));
    deliver(StandInServer::frame(frontmsg::kClubModifyReply,
                [](QMessage& q) { q << 0 << 7 << 0LL << 102 << false << std::string("about"); }),
        events::kClubInfoChanged);
    // The widget is the one looked up before the answer, so the open page updates its text in
    // place.
    EXPECT_EQ(cityText->getString(), TextTable::getInstance()->getTextByID("CITY_TIANJIN"));
}
