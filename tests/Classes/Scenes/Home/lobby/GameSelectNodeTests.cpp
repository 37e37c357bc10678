// The match card: what it shows for a match or for none, and taps told from scrolls.
#include "Scenes/Home/lobby/GameSelectNode.h"
#include "Scenes/Home/model/MatchInfo.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Tests the card alone, without a lobby: it stands in an empty scene, and its listener adds each
// reported match to taps, a null one included.
class GameSelectNodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        card = GameSelectNode::create();
        ASSERT_NE(card, nullptr);
        // The anchor is the card's middle, so this point is also its centre; the field centre must
        // stay equal to it for the touches to land.
        card->setPosition(engine::Vec2(360, 640));
        card->setOnclickListener([this](MatchInfo* match) { taps.push_back(match); });
        kit.scene()->addChild(card);
        kit.step();
        match.name = "周末局";
        match.mode = 1;
        match.length = 90;
        match.smallBlind = 5;
        match.bigBlind = 10;
    }

    // A label that is missing or of another type yields a text with its name, so the failure says
    // which one was not found.
    std::string text(const char* name) const
    {
        auto* label = dynamic_cast<engine::Label*>(kit.find(card, name));
        return label ? label->getString() : "(no label " + std::string(name) + ")";
    }
    bool shown(const char* name) const { return engine::testkit::TestKit::isShown(kit.find(card, name)); }

    engine::testkit::TestKit kit;
    GameSelectNode* card = nullptr;
    MatchInfo match;
    std::vector<MatchInfo*> taps;
    const engine::Vec2 centre { 360, 640 };
};

TEST_F(GameSelectNodeTest, IsACardOfItsOwnSizeWithPlaceholders)
{
    // Half of this size is 163.5 by 95. The touch tests depend on it: an offset of (160, 90) is
    // still on the card, one of (0, 96) is just above it.
    EXPECT_EQ(card->getContentSize(), engine::Size(327, 190));
    EXPECT_EQ(card->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // These texts are there before show() has been called for the first time.
    EXPECT_EQ(text("name"), "用户昵称的牌局");
    EXPECT_EQ(text("blinds"), "100/200");
    EXPECT_EQ(text("limit"), "30h");
    auto* name = dynamic_cast<engine::Label*>(kit.find(card, "name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(name->getSystemFontName(), "幼圆");
    EXPECT_FLOAT_EQ(name->getSystemFontSize(), 24);
    EXPECT_EQ(kit.find(card, "blinds")->getAnchorPoint(), engine::Vec2(0, 0.5f));
}

TEST_F(GameSelectNodeTest, AnInfoLabelIsWhiteYouyuan24AnchoredAtItsLeftMiddle)
{
    engine::Label* label = card->addInfoLabel("截止 20:00", engine::Vec2(40, 30));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), card);
    EXPECT_EQ(label->getString(), "截止 20:00");
    EXPECT_EQ(label->getPosition(), engine::Vec2(40, 30));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(label->getSystemFontName(), "幼圆");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 24);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(255, 255, 255, 255));
}

TEST_F(GameSelectNodeTest, ShowsTheMatchOrTheAddPicture)
{
    struct Case {
        const char* what;
        int mode, length;
        const char* limit;
    };
    // Mode 1 takes the length as minutes and shows hours, so 90 / 60 gives 1.5h. The modes 2 and 0
    // show the length unchanged as a number of hands.
    const Case cases[] = {
        { "90 minutes", 1, 90, "1.5h" },
        { "30 minutes", 1, 30, "0.5h" },
        { "30 hands", 2, 30, "30手" },
        { "kind 0 counts hands too", 0, 200, "200手" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        match.mode = c.mode;
        match.length = c.length;
        // The same MatchInfo is changed and passed again, so show() must read its values on every
        // call, even if the pointer is the one already shown.
        card->show(&match);
        EXPECT_EQ(text("limit"), c.limit);
        EXPECT_EQ(text("name"), "周末局");
        EXPECT_EQ(text("blinds"), "5/10");
        EXPECT_TRUE(shown("info"));
        EXPECT_FALSE(shown("add"));
    }

    card->show(nullptr);
    EXPECT_EQ(card->getMatch(), nullptr);
    EXPECT_FALSE(shown("info"));
    EXPECT_TRUE(shown("add"));
}

TEST_F(GameSelectNodeTest, ATapReportsTheMatchShown)
{
    card->show(&match);
    kit.tap(centre);
    card->show(nullptr);
    // A card without a match still reports a tap, with null, so a listener has to expect a null
    // match.
    kit.tap(centre + engine::Vec2(160, 90)); // near the corner, still on the card
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[0], &match);
    EXPECT_EQ(taps[1], nullptr);
}

TEST_F(GameSelectNodeTest, VerticalDriftOverFivePointsIsAScroll)
{
    card->show(&match);
    struct Case {
        const char* what;
        engine::Vec2 detour; // a first move, before the last one
        engine::Vec2 move;
        bool taps;
    };
    // A drift of exactly 5 is still a tap, 5.1 is not. Sideways movement does not count, even when
    // 300 points carry the finger beyond the card's half width of 163.5. In the last row the
    // finger returns to its start, but the 40 points on the way have already made the touch a
    // scroll.
    const Case cases[] = {
        { "exactly 5 up", engine::Vec2(0, 2), engine::Vec2(0, 5), true },
        { "5.1 down", engine::Vec2(0, -2), engine::Vec2(0, -5.1f), false },
        { "300 sideways", engine::Vec2(150, 0), engine::Vec2(300, 0), true },
        { "once a scroll, always a scroll", engine::Vec2(0, 40), engine::Vec2(0, 0), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts a new touch, so the scroll of one case must not carry over into the
        // next.
        taps.clear();
        kit.touchBegan(centre);
        kit.touchMoved(centre + c.detour);
        kit.touchMoved(centre + c.move);
        kit.touchEnded(centre + c.move);
        EXPECT_EQ(taps.size(), c.taps ? 1u : 0u);
    }
}

TEST_F(GameSelectNodeTest, IgnoresTouchesOutsideOrWhileHidden)
{
    kit.tap(centre + engine::Vec2(0, 96));
    // This touch lies on the card's centre, so being hidden is the sole reason for it to be
    // ignored.
    card->setVisible(false);
    kit.tap(centre);
    EXPECT_TRUE(taps.empty());

    // Without a callback a tap does nothing at all.
    card->setVisible(true);
    card->setOnclickListener(nullptr);
    kit.tap(centre);
    EXPECT_TRUE(taps.empty());
}

} // namespace
