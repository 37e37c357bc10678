// The style analysis from the lobby with a "Player_DataAnalysis.json" and texts of this
// test in the downloaded configuration: the thirteen bars, their values, levels and
// places, the explanation while the question mark is held, short and broken files; the
// levels, "#" captions, bar lengths and insets and the counters' ratios as tables.
#include "RecordPagesFixture.h"

#include "Scenes/Home/model/AccountRecords.h"
#include "Scenes/Record/PlayerPreferenceData.h"
#include "Scenes/Record/UserPreferencePage.h"
#include "base/TextFormat.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "kit/Screenshot.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace recordtest;

namespace {

// Builds one definition row. The id is 100 + i and the English name "E" + i, so row 3 must come
// back as id 103 and "E3". Both key points are the same in each row, 0.2 and 0.5, so an item's
// expected level follows from its value alone. `levels` is a text ID that the page looks up, not
// the "#" caption itself.
std::string itemJson(int i, int dataType, const char* levels)
{
    std::ostringstream row;
    row << R"({"Type": "T_TYPE", "ID": )" << 100 + i << R"(, "EnglishName": "E)" << i
        << R"(", "ChineseName": "T_NAME", "DataType": )" << dataType
        << R"(, "KeyPoint1": 0.2, "KeyPoint2": 0.5, "PlayerType": ")" << levels
        << R"(", "Describe": "T_DESC"})";
    return row.str();
}

// Thirteen items and one more; item 8 a plain number, item 12 with two level captions only.
std::string fullFile()
{
    // The separator goes before each row but the first, so the array ends without a trailing
    // comma.
    std::string rows;
    for (int i = 0; i < 14; ++i)
        rows += (i ? ", " : "") + itemJson(i, i == 8 ? 1 : 0, i == 12 ? "T_TWO" : "T_LEVELS");
    return R"({"Player_DataAnalysis": [)" + rows + "]}";
}

// Gives each test a text table and a definitions file of its own in the writable folder, and puts
// the search paths back afterwards.
class UserPreferencePageTest : public RecordPageTest {
protected:
    void SetUp() override
    {
        RecordPageTest::SetUp();
        // The downloaded text table: the shipped rows and this test's.
        std::ifstream shipped(QV_SHIPPED_RESOURCES "/res/config/TextCfg.json");
        // The extra parentheses round the first iterator matter: without them the line would
        // declare a function instead of reading the file.
        std::string table((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
        // The text starts with a comma and ends without one because it goes in directly behind the
        // last shipped row.
        const std::string extra = R"(,
        { "ID": "T_LEVELS", "CN": "紧#中#松", "TC": "紧#中#松", "EN": "tight#medium#loose", "TL": "t#m#l" },
        { "ID": "T_TWO", "CN": "低#高", "TC": "低#高", "EN": "low#high", "TL": "low#high" },
        { "ID": "T_NAME", "CN": "入池率", "TC": "入池率", "EN": "Entering", "TL": "Entering" },
        { "ID": "T_TYPE", "CN": "类", "TC": "類", "EN": "kind", "TL": "kind" },
        { "ID": "T_DESC", "CN": "主动把筹码投入底池的手数所占的比例", "TC": "比例", "EN": "Share", "TL": "Share" })";
        // The inner search finds the end of the array, the outer one the last closing brace before
        // it, which ends the last row. If the shipped file could not be read, the table is empty,
        // both searches give npos and the assertion stops the test here.
        const size_t end = table.rfind('}', table.rfind(']'));
        ASSERT_NE(end, std::string::npos);
        table.insert(end + 1, extra);
        folder = kit.writablePath() + "config/";
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the whole table is on disk
        // before anything loads it.
        std::ofstream(folder + "TextCfg.json") << table;
        // The launch puts the writable folder first on the search paths, so downloads win.
        savedPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->addSearchPath(kit.writablePath(), true);
        // The table is a singleton and may already be loaded, so it is dropped after the search
        // path has changed. The next getInstance() then loads through the new path, and the
        // assertion on T_LEVELS proves that the rows written above were read.
        TextTable::destroyInstance();
        ASSERT_EQ(TextTable::getInstance()->getTextByID("T_LEVELS"), "紧#中#松");
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths);
        RecordPageTest::TearDown();
    }
    void writeDefinitions(const std::string& text)
    {
        // Where the configuration refresh stores downloads: the writable folder's "config/".
        std::ofstream(folder + analysis::kFileName) << text;
    }
    std::string label(engine::Node* item, const char* name) const
    {
        auto* found = dynamic_cast<engine::Label*>(kit.find(item, name));
        return found ? found->getString() : "<none>";
    }

    std::string folder;
    std::vector<std::string> savedPaths;
};

// Counters go in pairs, numerator first. Items 0 to 6 read counters[11 + 2i] and the next one,
// items 8 to 12 read moreCounters[2(i - 8)] and the next one; item 12 therefore uses 8 and 9. Item
// 7 has no pair of its own.
tagAccountStatistic styleStatistic()
{
    tagAccountStatistic statistic;
    statistic.accountId = 2002;
    // The pointers are only short names for the arrays inside `statistic`, so writing through them
    // fills the object that is returned.
    int* lead = statistic.texasStatistic.counters;
    int* tail = statistic.texasStatistic.moreCounters;
    lead[11] = 1, lead[12] = 2; // item 0: 0.5
    lead[13] = 3, lead[14] = 0; // item 1: no denominator
    lead[15] = 1, lead[16] = 50; // item 2: 0.02
    lead[17] = 1, lead[18] = 25; // item 3: 0.04
    lead[19] = 1, lead[20] = 5; // item 4: 0.2, the first key point
    lead[21] = 0, lead[22] = 4; // item 5: 0
    lead[23] = 3, lead[24] = 4; // item 6: 0.75; item 7: 0 over item 5's 0
    tail[0] = 25, tail[1] = 1; // item 8: 25, a plain number
    tail[2] = -5, tail[3] = 10; // item 9: a negative counter
    tail[8] = 9, tail[9] = 10; // item 12: 0.9
    return statistic;
}

TEST_F(UserPreferencePageTest, ThirteenBarsFromTheFileAndTheStatistic)
{
    // The definitions must be on disk before the page is created, because the view has them from
    // its creation on.
    writeDefinitions(fullFile());
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    lobby->showUserPreferenceAnalysisPage(styleStatistic());
    auto* page = dynamic_cast<UserPreferencePage*>(lobby->getChildByName("UserPreferencePage"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZOverSubPage);
    UserPreferenceView* view = page->getView();
    EXPECT_EQ(view->getDefinitions().size(), 14u);
    EXPECT_EQ(view->getDefinitions()[3].chineseName, "入池率");
    EXPECT_EQ(view->getDefinitions()[3].englishName, "E3");
    EXPECT_EQ(view->getDefinitions()[3].id, 103);
    // All 14 definitions are kept, but bars exist only for the thirteen items, so index 13 has
    // none.
    EXPECT_EQ(view->getItem(13), nullptr);
    TextTable* texts = TextTable::getInstance();
    auto percent
        = [&](double value) { return formatText(texts->getTextByID("ANALYSIS_PERCENT_FORMAT_1"), value); };

    // One expected bar. `value` is the ratio, while `length` is the fill's width, 530 for a full
    // bar: 0.75 gives 397.5. `left` and `right` are the fill picture's insets, which depend on
    // that length.
    struct Row {
        int item;
        const char* group;
        float y; // in the group
        float value;
        float length, left, right;
        std::string valueText, levelText;
    };
    // Rows stand 99 apart with a group's last row at 0, so the four-row group starts at 297. Item
    // 8 has data type 1 and the second percent format; its 25 is far over a full bar and stays at
    // 530. Item 12's 0.9 is in the third level, but its text has only two captions, so the level
    // stays empty.
    const Row rows[] = {
        { 0, "USERPREDERENCE_DATA", 198, 0.5f, 265, 12, 12, percent(50.0), "中" },
        { 1, "USERPREDERENCE_DATA", 99, 0, 0, 0, 0, percent(0.0), "紧" },
        { 2, "USERPREDERENCE_DATA", 0, 0.02f, 10.6f, 10.6f, 0, percent(2.0), "紧" },
        { 3, "USERPREDERENCE_INVADE", 99, 0.04f, 21.2f, 15, 21.2f, percent(4.0), "紧" },
        { 4, "USERPREDERENCE_INVADE", 0, 0.2f, 106, 12, 12, percent(20.0), "紧" },
        { 6, "USERPREDERENCE_FIERCE", 198, 0.75f, 397.5f, 12, 12, percent(75.0), "松" },
        { 7, "USERPREDERENCE_FIERCE", 99, 0, 0, 0, 0, percent(0.0), "紧" },
        { 8, "USERPREDERENCE_FIERCE", 0, 25, 530, 12, 12,
            formatText(texts->getTextByID("ANALYSIS_PERCENT_FORMAT_2"), 25.0), "松" },
        { 9, "USERPREDERENCE_BLIND", 297, 0, 0, 0, 0, percent(0.0), "紧" },
        { 12, "USERPREDERENCE_BLIND", 0, 0.9f, 477, 12, 12, percent(90.0), "" },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        PFItemView* item = view->getItem(r.item);
        ASSERT_NE(item, nullptr);
        // The parent's name shows which group the bar was put in; its y only has a meaning inside
        // that group.
        EXPECT_EQ(item->getParent()->getName(), r.group);
        EXPECT_FLOAT_EQ(item->getPositionY(), r.y);
        EXPECT_NEAR(item->getValue(), r.value, 1e-6);
        EXPECT_NEAR(item->getFill()->getContentSize().width, r.length, 1e-3);
        EXPECT_NEAR(item->getFill()->getInsetLeft(), r.left, 1e-3);
        EXPECT_NEAR(item->getFill()->getInsetRight(), r.right, 1e-3);
        EXPECT_EQ(label(item, "item_value"), r.valueText);
        EXPECT_EQ(label(item, "item_level"), r.levelText);
    }
    EXPECT_EQ(label(view->getItem(5), "item_title"),
        formatText(texts->getTextByID("ANALYSIS_TITLE_FORMAT"), "入池率", "E5"));
    // The view opens on its first group.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
    kit.stepSeconds(0.5);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "UserPreferencePage"));

    // The explanation while the question mark is held; a release takes it away.
    engine::Node* question = kit.find(view->getItem(4), "item_question");
    ASSERT_NE(question, nullptr);
    const engine::Vec2 point = engine::testkit::TestKit::centreOf(question);
    // The touch is begun and not ended, so the checks below run while the question mark is held.
    // The bubble is looked up in the view's container, not in the item that was touched.
    kit.touchBegan(point);
    engine::Node* bubble = view->getContainer()->getChildByTag(PFItemView::kBubbleTag);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(label(bubble, "describe_text"), "主动把筹码投入底池的手数所占的比例");
    EXPECT_EQ(label(bubble, "describe_heading"),
        formatText(texts->getTextByID("ANALYSIS_DESC_FORMAT"), "入池率", "E4"));
    // Held open, the explanation lies over the group's rows below the question mark.
    EXPECT_TRUE(engine::testkit::screenshot(kit, "UserPreferencePageExplained",
        { { "USERPREDERENCE_INVADE", "the explanation held open lies over the rows it explains" } }));
    kit.touchEnded(point);
    EXPECT_EQ(view->getContainer()->getChildByTag(PFItemView::kBubbleTag), nullptr);

    // Opened again for another statistic: refilled.
    tagAccountStatistic other;
    // One over one is a value of 1, above the second key point, so the level changes from the
    // middle caption to the last. The pointer comparison below proves that the open page is
    // refilled and no second one is built.
    other.texasStatistic.counters[11] = 1;
    other.texasStatistic.counters[12] = 1;
    lobby->showUserPreferenceAnalysisPage(other);
    EXPECT_EQ(lobby->getChildByName("UserPreferencePage"), page);
    EXPECT_FLOAT_EQ(view->getItem(0)->getValue(), 1);
    EXPECT_EQ(label(view->getItem(0), "item_level"), "松");
}

TEST_F(UserPreferencePageTest, ShortBrokenAndMissingFilesBuildWhatTheyCan)
{
    // `definitions` is how many rows must survive loading; an empty `file` stands for no file at
    // all.
    struct Case {
        const char* what;
        std::string file;
        size_t definitions;
    };
    std::string five;
    for (int i = 0; i < 5; ++i)
        five += (i ? ", " : "") + itemJson(i, 0, "T_LEVELS");
    // The row with only an ID is dropped without losing the good row before it, so that case
    // expects 1. Text that does not parse, or a value that is not an array, gives no definitions
    // but still a page.
    const Case cases[] = {
        { "five items", R"({"Player_DataAnalysis": [)" + five + "]}", 5 },
        { "not JSON", "{\"Player_DataAnalysis\": [", 0 },
        { "no array", R"({"Player_DataAnalysis": 3})", 0 },
        { "an item without its name",
            R"({"Player_DataAnalysis": [)" + itemJson(0, 0, "T_LEVELS") + R"(, {"ID": 1}]})", 1 },
        { "no file", "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file has to be removed, as the case before left its own there and the page would
        // read that one.
        if (c.file.empty())
            std::filesystem::remove(folder + analysis::kFileName);
        else
            writeDefinitions(c.file);
        // The size is taken before the page is created, so an entry from either the loading or the
        // update below counts.
        const size_t before = fixture::errorLog(kit.writablePath()).size();
        UserPreferencePage* page = UserPreferencePage::create();
        ASSERT_NE(page, nullptr);
        UserPreferenceView* view = page->getView();
        EXPECT_EQ(view->getDefinitions().size(), c.definitions);
        // Items are built from the front: with five definitions, items 0 to 4 exist and 5 to 12
        // are null.
        for (int i = 0; i < analysis::kItems; ++i)
            EXPECT_EQ(view->getItem(i) != nullptr, static_cast<size_t>(i) < c.definitions) << i;
        tagAccountStatistic statistic = styleStatistic();
        // The statistic covers more items than were built, so the update has to get past the null
        // ones, even when there are none at all.
        page->updateInfo(statistic);
        EXPECT_GT(fixture::errorLog(kit.writablePath()).size(), before);
    }
}

TEST(StyleAnalysisRules, LevelsCaptionsBarsAndRatios)
{
    // Both key points belong to the level below them: 0.2 is still level 0 and 0.2001 is level 1,
    // 0.5 is still level 1 and 0.51 is level 2. A negative value falls into level 0.
    const std::tuple<float, int> levels[]
        = { { 0.1f, 0 }, { 0.2f, 0 }, { 0.2001f, 1 }, { 0.5f, 1 }, { 0.51f, 2 }, { -1, 0 } };
    for (const auto& [value, level] : levels)
        EXPECT_EQ(analysis::level(value, 0.2f, 0.5f), level) << value;

    using Pieces = std::vector<std::string>;
    // Empty pieces are kept, so n marks always give n + 1 captions: "a#b#" has an empty third one,
    // and an empty text gives one empty caption, not an empty list.
    const std::pair<const char*, Pieces> captions[]
        = { { "a#b#c", { "a", "b", "c" } }, { "a#b", { "a", "b" } }, { "a#b#", { "a", "b", "" } },
              { "", { "" } }, { "##", { "", "", "" } }, { "a#b#c#d", { "a", "b", "c", "d" } } };
    for (const auto& [joined, pieces] : captions)
        EXPECT_EQ(analysis::levelCaptions(joined), pieces) << joined;

    // With data type 0 the length is 530 times the value, and with type 1 it is 53 per unit, so
    // 2.5 gives 132.5 and 10 would fill the bar. Both ends are clamped: 1.5 stays at 530 and -0.5
    // at 0.
    const std::tuple<float, int, float> bars[]
        = { { 0.5f, 0, 265 }, { 25, 1, 530 }, { 2.5f, 1, 132.5f }, { 1.5f, 0, 530 }, { -0.5f, 0, 0 } };
    for (const auto& [value, dataType, length] : bars)
        EXPECT_FLOAT_EQ(analysis::barLength(value, dataType), length) << value;
    // Below 15 the left inset takes the whole length and the right one is 0. At 15 and at 21.2 the
    // left inset is 15 and the right one the length; at 25 both are back at 12.
    const std::tuple<float, float, float> insets[]
        = { { 10.6f, 10.6f, 0 }, { 14.9f, 14.9f, 0 }, { 15, 15, 15 }, { 21.2f, 15, 21.2f }, { 25, 12, 12 } };
    for (const auto& [length, left, right] : insets) {
        EXPECT_FLOAT_EQ(analysis::barInsets(length).first, left) << length;
        EXPECT_FLOAT_EQ(analysis::barInsets(length).second, right) << length;
    }
    // A zero denominator or a negative number on either side gives 0, so no item shows a negative
    // or infinite value.
    EXPECT_FLOAT_EQ(analysis::itemValue(3, 0), 0);
    EXPECT_FLOAT_EQ(analysis::itemValue(-3, 6), 0);
    EXPECT_FLOAT_EQ(analysis::itemValue(3, -6), 0);
    EXPECT_FLOAT_EQ(analysis::itemValue(3, 6), 0.5f);

    // Each item reads its own pair of counters; item 7 divides item 6's ratio by item 5's.
    tagAccountStatistic statistic;
    // Every counter gets a different number, so a pair read from a wrong index cannot match by
    // chance. Item 0 reads counters[11] and counters[12], which hold 112 and 113.
    for (int i = 0; i < tagTexasAccountStatistic::kLeadingCounters; ++i)
        statistic.texasStatistic.counters[i] = 100 + i + 1; // lead k holds 100 + k
    for (int i = 0; i < tagTexasAccountStatistic::kTrailingCounters; ++i)
        statistic.texasStatistic.moreCounters[i] = 200 + i + 1; // tail k holds 200 + k
    const auto ratios = analysis::itemRatios(statistic);
    // Item 7's pair is itself made of two quotients, which is why the pairs hold doubles.
    const std::pair<double, double> expected[] = { { 112, 113 }, { 114, 115 }, { 116, 117 }, { 118, 119 },
        { 120, 121 }, { 122, 123 }, { 124, 125 }, { 124.0 / 125, 122.0 / 123 }, { 201, 202 }, { 203, 204 },
        { 205, 206 }, { 207, 208 }, { 209, 210 } };
    for (int i = 0; i < analysis::kItems; ++i) {
        EXPECT_DOUBLE_EQ(ratios[i].first, expected[i].first) << i;
        EXPECT_DOUBLE_EQ(ratios[i].second, expected[i].second) << i;
    }
}

} // namespace
