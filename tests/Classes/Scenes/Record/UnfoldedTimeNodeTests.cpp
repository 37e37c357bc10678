// The settlement date control: its state texts, the date buttons rebuilt from the lobby
// model's dates of the last settlement answer, folding, and a chosen date's request on the
// wire; screenshot.
#include "../Home/lobby/LobbySceneFixture.h"

#include "Scenes/Record/UnfoldedTimeNode.h"
#include "base/UINode.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace lobbyscene;

namespace {

std::string textOf(engine::Node* root, const std::string& name)
{
    auto* text = getUINode<engine::ui::Text>(root, name);
    return text ? text->getString() : std::string("<none>");
}

} // namespace

class UnfoldedTimeNodeTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        node = UnfoldedTimeNode::create();
        ASSERT_NE(node, nullptr);
        // The tap paths, such as "time_node/unfoldedBtn", begin with this name.
        node->setName("time_node");
        node->setPosition(450, 1117);
        lobby->addChild(node, HomeScene::kZSubPage);
        // The discover tab's request opens the front-end connection the answers come on.
        ASSERT_TRUE(stepUntil([&] { return front.connectionCount() > 0; }));
    }

    // A settlement answer: the answered date and its state, then the further dates.
    void sendDates(const std::string& date, int state, const std::vector<std::pair<std::string, int>>& more)
    {
        // Counted before sending, so that the wait below ends on this answer's event and not on
        // one from an earlier call in the same test.
        const size_t before = kit.eventCount(events::kGetBaccaratSettlement);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kBaccaratSettlementReply, [&](QMessage& m) {
            // The state travels as one byte, for the answered date here and for each further date
            // below.
            m << static_cast<unsigned char>(0) << date << static_cast<unsigned char>(state) << 0;
            m << static_cast<int>(more.size());
            for (const auto& [d, s] : more)
                m << d << static_cast<unsigned char>(s);
        })));
        // The event shows that the answer has arrived; calling loadTimeBtn before it could rebuild
        // the buttons from the previous dates.
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kGetBaccaratSettlement) > before; }));
        node->loadTimeBtn();
        kit.step();
    }

    HomeScene* lobby = nullptr;
    UnfoldedTimeNode* node = nullptr;
};

TEST(UnfoldedTimeNodeStates, EachStateHasItsText)
{
    // Only 0 and 1 have texts of their own. Every other value tried, up to 255, the largest a byte
    // can carry, gives "Completed".
    const std::vector<std::pair<int, std::string>> cases
        = { { 0, "ing" }, { 1, "settle" }, { 2, "Completed" }, { 5, "Completed" }, { 255, "Completed" } };
    for (const auto& [state, text] : cases) {
        SCOPED_TRACE(state);
        EXPECT_EQ(UnfoldedTimeNode::getStateStr(state), text);
    }
}

TEST_F(UnfoldedTimeNodeTest, ThreeDatesGiveThreeButtonsDownwardsAndABackgroundOf120)
{
    node->setQequestType(0);
    // The answered date becomes the first row and the further dates follow in the order sent, so
    // one date plus two makes three buttons.
    sendDates("2026-12-28", 0, { { "2026-12-27", 1 }, { "2026-12-26", 5 } });
    EXPECT_EQ(textOf(node, "currentDate"), "2026-12-28");
    EXPECT_EQ(textOf(node, "currentState"), "ing");
    const std::vector<engine::ui::Button*>& buttons = node->getDateButtons();
    ASSERT_EQ(buttons.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> rows
        = { { "2026-12-28", "ing" }, { "2026-12-27", "settle" }, { "2026-12-26", "Completed" } };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Rows go down in steps of 40: 0, -40, -80. The background is 40 high for each row, hence
        // 120 for three and 40 for one.
        EXPECT_FLOAT_EQ(buttons[i]->getPositionY(), -40.f * static_cast<float>(i));
        EXPECT_EQ(textOf(buttons[i], "date"), rows[i].first);
        EXPECT_EQ(textOf(buttons[i], "state"), rows[i].second);
    }
    EXPECT_FLOAT_EQ(getUINode<engine::Node>(node, "unfoldedBg")->getContentSize().height, 120.f);

    // A second answer replaces the buttons; none of the first stay in the list.
    sendDates("2026-12-20", 1, {});
    ASSERT_EQ(node->getDateButtons().size(), 1u);
    // Counts the children of the list node itself, because a button dropped from getDateButtons
    // could still be attached there and be drawn.
    size_t inList = 0;
    for (engine::Node* child : node->getList()->getChildren())
        if (child->getName() == "timeSelectBtn")
            ++inList;
    EXPECT_EQ(inList, 1u);
    EXPECT_FLOAT_EQ(getUINode<engine::Node>(node, "unfoldedBg")->getContentSize().height, 40.f);
}

TEST_F(UnfoldedTimeNodeTest, NoDatesKeepTheCurrentTextsAndEmptyTheList)
{
    sendDates("2026-12-28", 1, { { "2026-12-27", 2 } });
    ASSERT_EQ(node->getDateButtons().size(), 2u);
    // An answer without a body leaves the model with no dates.
    const size_t before = kit.eventCount(events::kGetBaccaratSettlement);
    // Sent directly because sendDates always writes a date, even when its list of further dates is
    // empty.
    ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kBaccaratSettlementReply)));
    ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kGetBaccaratSettlement) > before; }));
    ASSERT_TRUE(HomeData::getInstance()->GetBaccaratSettleTimeList().empty());
    node->loadTimeBtn();
    // The texts still come from the first answer, whose state 1 reads "settle"; only the rows and
    // the background height are cleared.
    EXPECT_EQ(textOf(node, "currentDate"), "2026-12-28");
    EXPECT_EQ(textOf(node, "currentState"), "settle");
    EXPECT_TRUE(node->getDateButtons().empty());
    EXPECT_FLOAT_EQ(getUINode<engine::Node>(node, "unfoldedBg")->getContentSize().height, 0.f);
}

TEST_F(UnfoldedTimeNodeTest, TheFoldButtonFoldsAndAChosenDateAsksForItsSettlement)
{
    // The same type is expected as the first byte of the request sent when a date is chosen.
    node->setQequestType(1);
    sendDates("2026-12-28", 0, { { "2026-12-27", 2 } });
    // Type 1 hides the current state; the rows still show theirs.
    EXPECT_FALSE(getUINode<engine::Node>(node, "currentState")->isVisible());
    EXPECT_EQ(textOf(node->getDateButtons()[1], "state"), "Completed");

    EXPECT_FALSE(node->getList()->isVisible());
    ASSERT_TRUE(kit.tap("time_node/unfoldedBtn"));
    EXPECT_TRUE(node->getList()->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "SettlementDateSelectorUnfolded"));
    ASSERT_TRUE(kit.tap("time_node/unfoldedBtn"));
    EXPECT_FALSE(node->getList()->isVisible());

    // The two taps above left the list folded, so it is opened again to bring the date buttons
    // back on screen.
    ASSERT_TRUE(kit.tap("time_node/unfoldedBtn"));
    // The date buttons share the name "timeSelectBtn", so the second one is tapped at its centre
    // on the screen, not by path.
    kit.tap(engine::testkit::TestKit::centreOf(node->getDateButtons()[1]));
    // Choosing a date folds the list and copies the row's date and state into the current texts at
    // once, before the server has answered.
    EXPECT_FALSE(node->getList()->isVisible());
    EXPECT_EQ(textOf(node, "currentDate"), "2026-12-27");
    EXPECT_EQ(textOf(node, "currentState"), "Completed");
    const std::vector<ReceivedFrame> asks = received(front, frontmsg::kBaccaratSettlementRequest);
    // Exactly one request: loading the dates and folding or unfolding the list send none, only the
    // choice does.
    ASSERT_EQ(asks.size(), 1u);
    QMessage m = asks[0].message();
    unsigned char type = 0;
    std::string date;
    // Read in wire order, the type as one byte and then the date as text.
    m >> type >> date;
    EXPECT_EQ(type, 1);
    EXPECT_EQ(date, "2026-12-27");
    // The buttons wait for the answer.
    EXPECT_EQ(node->getDateButtons().size(), 2u);
}
