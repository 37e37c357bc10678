// The dialling-area list on its own: rows from a made-up "logincfg.json" of three areas,
// their places, a pick, the header, and touches outside and inside the open list.
#include "login/AreaNode.h"
#include "login/LoginFixture.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace logintest {
namespace {

class AreaNodeTest : public LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        fixture::writeResource(resources, "logincfg.json", R"({"kelvo_login": [
            {"id": 1, "adress": "AREA_CHINA", "code": "+86", "phoneLen": 11},
            {"id": 2, "adress": "AREA_HONGKONG", "code": "+852", "phoneLen": 8},
            {"id": 3, "adress": "AREA_USA", "code": "+1", "phoneLen": 10},
            {"id": 4, "adress": "AREA_MACAU", "phoneLen": 8}]})");
        ConfigManager::destroyInstance();
        ConfigManager::getInstance();
        // Something under the list that counts the touches that reach it.
        under = engine::ui::Button::create("bg_input_1.png");
        under->setPosition(engine::Vec2(360, 300));
        under->setScale(4);
        under->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType t) {
            if (t == engine::ui::Widget::TouchEventType::ENDED)
                ++touchesBelow;
        });
        kit.scene()->addChild(under);
        list = AreaNode::create("bgarea.png");
        ASSERT_NE(list, nullptr);
        list->setAnchorPoint(engine::Vec2(0, 0));
        list->setPosition(engine::Vec2(100, 400));
        list->setAreaChooseCall([this](const std::string& code, int length, const std::string& name) {
            picks.push_back(code + "|" + std::to_string(length) + "|" + name);
        });
        kit.scene()->addChild(list, 5);
    }

    AreaNode* list = nullptr;
    engine::ui::Button* under = nullptr;
    int touchesBelow = 0;
    std::vector<std::string> picks;
};

TEST_F(AreaNodeTest, RowsStandFromTheHeaderDownInTheFilesOrder)
{
    // The row without a code is not an area.
    const std::pair<const char*, float> rows[]
        = { { "area_header", 210 }, { "area_0", 150 }, { "area_1", 90 }, { "area_2", 30 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        engine::Node* node = list->getChildByName(row.first);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getPosition(), engine::Vec2(AreaNode::kRowX, row.second));
    }
    EXPECT_EQ(list->getChildByName("area_3"), nullptr);
    int lines = 0;
    for (engine::Node* child : list->getChildren())
        if (!dynamic_cast<engine::ui::Button*>(child)) {
            EXPECT_EQ(child->getPositionY(), 60.0f * (lines + 1));
            ++lines;
        }
    EXPECT_EQ(lines, 3);
    EXPECT_TRUE(engine::testkit::screenshot(kit, list, "AreaNode"));
}

TEST_F(AreaNodeTest, APickReportsTheAreaAndTheHeaderOnlyCloses)
{
    ASSERT_TRUE(kit.tap("area_header"));
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(picks.empty());
    list->setVisible(true);
    ASSERT_TRUE(kit.tap("area_1"));
    EXPECT_EQ(picks, std::vector<std::string> { "+852|8|" + text("AREA_HONGKONG") });
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(AreaNodeTest, ATouchOutsideClosesTheListAndPassesOnWhileInsideIsSwallowed)
{
    // Inside the list, on no row: swallowed, the list stays open.
    const engine::Vec2 inside = list->convertToWorldSpace(engine::Vec2(186, 60));
    kit.tap(inside);
    EXPECT_TRUE(list->isVisible());
    kit.tap(engine::Vec2(360, 200));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(touchesBelow, 1);
    // Closed, it claims nothing.
    kit.tap(inside);
    EXPECT_FALSE(list->isVisible());
}

} // namespace
} // namespace logintest
