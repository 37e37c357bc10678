// The road layers draw what the road rules place: pictures, tie counts and marks, the big
// road's scrolling, and a whole rebuild from every record, with the shipped pictures.
#include "Scenes/GameBJL/RoadPic.h"

#include "Scenes/GameBJL/BaccaratRecords.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "kit/Screenshot.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The winners are plain numbers here: 1 player, 2 banker, and 3, a tie, for any other letter. An
// invalid winner therefore can't be written with this helper.
std::vector<tagBaccaratResultRecord> rounds(const std::string& text)
{
    std::vector<tagBaccaratResultRecord> records;
    for (char c : text) {
        tagBaccaratResultRecord record;
        record.winner = c == 'P' ? 1 : c == 'B' ? 2 : 3;
        records.push_back(record);
    }
    return records;
}

// Puts the whole set of roads into a running scene with the shipped pictures. A new fixture object
// is made for each test, so no drawn cells carry over from one test to the next.
class RoadPicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        engine::FileUtils::getInstance()->setSearchPaths({});
        scene = engine::Scene::create();
        roads = RoadPicTotal::create();
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use roads
        // without checking it again.
        ASSERT_NE(roads, nullptr);
        // On the road panel's ground, where the panel shows them: the tie counts are drawn
        // for that light ground.
        engine::ui::ImageView* ground = engine::ui::ImageView::create("Baccarat/railway_bg.png");
        ASSERT_NE(ground, nullptr);
        ground->setAnchorPoint(engine::Vec2(0, 0));
        ground->setPosition(20, 395);
        scene->addChild(ground);
        ground->addChild(roads);
        kit.runScene(scene);
    }

    // A missing node gives an empty name, so the comparison fails with a readable message instead
    // of a crash.
    static std::string picture(engine::Node* node) { return node ? node->describeText() : ""; }

    engine::testkit::TestKit kit;
    engine::Scene* scene = nullptr;
    RoadPicTotal* roads = nullptr;
};

TEST_F(RoadPicTest, ATieBeforeAnyWinnerIsDrawnInTheSecondColours)
{
    roads->setInfo(rounds("TP"));
    // A reference to the live child list, not a copy: after the second setInfo() below it shows
    // the rebuilt cells.
    const std::vector<engine::Node*>& cells = roads->getBigRoad()->getContent()->getChildren();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(picture(cells[0]), "baccarat_bigRoad_red.png");
    EXPECT_FLOAT_EQ(cells[0]->getPositionX(), 12.0f);
    EXPECT_FLOAT_EQ(cells[0]->getPositionY(), 140.0f);
    // The order of the children matters to this test: the count's label comes first, the tie mark
    // second.
    ASSERT_EQ(cells[0]->getChildren().size(), 2u);
    auto* count = dynamic_cast<engine::Label*>(cells[0]->getChildren()[0]);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "1");
    EXPECT_EQ(count->getTextColor(), engine::Color4B(220, 20, 60, 255));
    engine::Node* mark = cells[0]->getChildren()[1];
    EXPECT_EQ(picture(mark), "baccarat_he_red.png");
    EXPECT_FLOAT_EQ(mark->getPositionX(), 0.7f * cells[0]->getContentSize().width);
    EXPECT_EQ(picture(cells[1]), "baccarat_bigRoad_blue.png");
    // Cells stand at 12 plus column times the cell size, and at 140 less row times the cell size.
    // The tie holds column 0, so the win after it is one cell to the right.
    EXPECT_FLOAT_EQ(cells[1]->getPositionX(), 12.0f + RoadPicBig::kCellSize);

    // Ties after a player win take the player's colours.
    roads->setInfo(rounds("PTTP"));
    ASSERT_EQ(cells.size(), 4u);
    // The second tie in a row, at row 2, so its label counts 2 where the leading tie above showed
    // 1.
    auto* second = dynamic_cast<engine::Label*>(cells[2]->getChildren()[0]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getString(), "2");
    EXPECT_EQ(second->getTextColor(), engine::Color4B(0, 0, 205, 255));
    EXPECT_EQ(picture(cells[2]->getChildren()[1]), "baccarat_he_blue.png");
    // All four rounds share column 0, which puts the last one at row 3, three cells below the
    // first.
    EXPECT_NEAR(cells[3]->getPositionY(), 140.0f - 3 * RoadPicBig::kCellSize, 1e-3);
}

TEST_F(RoadPicTest, TheBigRoadScrollsFromRunColumnNineteenAndDropsWhatLeftIt)
{
    std::string forty;
    for (int i = 0; i < 20; ++i)
        forty += "PB";
    roads->setInfo(rounds(forty));
    engine::Node* content = roads->getBigRoad()->getContent();
    // The 40 alternating rounds fill columns 0 to 39. Each column from 19 on moves the content one
    // cell to the left, 21 moves in all.
    EXPECT_NEAR(content->getPositionX(), -21 * RoadPicBig::kCellSize, 1e-3);
    // Columns 0 to 20 have left the panel on the left; 21 to 39 remain.
    ASSERT_EQ(content->getChildren().size(), 19u);
    // Cells keep their own column's place inside the content. Column 21 is at 12 + 21 cells there,
    // and the content's shift of -21 cells brings it back to 12, the left edge of the panel.
    EXPECT_NEAR(content->getChildren().front()->getPositionX(), 12 + 21 * RoadPicBig::kCellSize, 1e-3);

    // A rebuild starts again at the left edge.
    roads->setInfo(rounds("P"));
    EXPECT_FLOAT_EQ(content->getPositionX(), 0.0f);
    EXPECT_EQ(content->getChildren().size(), 1u);
}

TEST_F(RoadPicTest, EveryRoadIsRebuiltFromTheRecord)
{
    std::vector<tagBaccaratResultRecord> record = rounds("PPBBBPPBPTPBPBBPPPBPBTBPBBBP"); // 28 rounds
    // 28 rounds less the 24 the plate shows leaves index 4 as its first, a banker win. With both
    // pairs set it has to carry two pair marks.
    record[4].playerPair = true; // the first round the bead plate shows
    record[4].bankerPair = true;
    roads->setInfo(record);

    const std::vector<engine::Node*>& beads = roads->getBeadPlate()->getContent()->getChildren();
    ASSERT_EQ(beads.size(), 24u);
    EXPECT_EQ(picture(beads[0]), "baccarat_icon_zhuang.png");
    EXPECT_FLOAT_EQ(beads[0]->getPositionX(), 28.0f);
    EXPECT_FLOAT_EQ(beads[0]->getPositionY(), 280.0f);
    ASSERT_EQ(beads[0]->getChildren().size(), 2u);
    EXPECT_EQ(picture(beads[0]->getChildren()[0]), "baccarat_icon_blue.png");
    EXPECT_EQ(picture(beads[0]->getChildren()[1]), "baccarat_icon_red.png");
    // The seventh bead starts the second column: one column width of 52 to the right, at the top
    // height again.
    EXPECT_FLOAT_EQ(beads[6]->getPositionX(), 28.0f + 52.0f);
    EXPECT_FLOAT_EQ(beads[6]->getPositionY(), 280.0f);

    // Never shown, yet it has to be built in full, since the derived roads read their marks from
    // its table.
    EXPECT_FALSE(roads->getDirectRoad()->isVisible());
    EXPECT_EQ(roads->getDirectRoad()->getContent()->getChildren().size(), 28u);

    // Each derived road draws one mark per mark of its rule, in its own pictures.
    const char* reds[] = { "baccarat_smallRoad_red.png", "baccarat_icon_red.png", "baccarat_he_red.png" };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        RoadPicSmall* derived = roads->getDerivedRoad(k);
        ASSERT_NE(derived, nullptr);
        EXPECT_FLOAT_EQ(derived->getScale(), 0.5f);
        // The expected number comes from the rule itself, applied to the direct road's table with
        // interval k, so this checks the drawing and not the rule.
        const size_t marks = road::derivedMarks(roads->getDirectRoad()->getValueArr(), k).size();
        const std::vector<engine::Node*>& drawn = derived->getRoad()->getContent()->getChildren();
        EXPECT_EQ(drawn.size(), marks);
        // Without this an empty road would pass the loop below without a single check.
        ASSERT_FALSE(drawn.empty());
        bool redSeen = false;
        for (engine::Node* node : drawn) {
            redSeen = redSeen || picture(node) == reds[k];
            // The doubled cells make up for the derived road's own scale of 0.5 checked above.
            EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
        }
        EXPECT_TRUE(redSeen);
    }
    EXPECT_NEAR(roads->getDerivedRoad(2)->getRoad()->getPanel()->getContentSize().width,
        20 * RoadPicBig::kCellSize, 1e-3);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "BaccaratRoads"));

    // No records at all has to clear what the last rebuild drew, in the hidden road as well as the
    // shown ones.
    roads->setInfo({});
    EXPECT_TRUE(roads->getBeadPlate()->getContent()->getChildren().empty());
    EXPECT_TRUE(roads->getBigRoad()->getContent()->getChildren().empty());
    EXPECT_TRUE(roads->getDirectRoad()->getContent()->getChildren().empty());
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(roads->getDerivedRoad(k)->getRoad()->getContent()->getChildren().empty());
}

} // namespace
