// The deal at a table of the stand-in game server, frame by frame: which seat gets the
// first card, two passes in seat order, each card and its trail after their steps of
// 0.1 s, 0.2 s flights, the own cards turning face up halfway and landing on the hole
// cards, the message gate held until the last card has landed; and its picture.
#include "TableAnimationFixture.h"

#include "Scenes/Game/scene/CardDealer.h"
#include "kit/Screenshot.h"

#include <cmath>

using namespace tabletest;
using engine::Vec2;

namespace {

constexpr int kFramesPerStep = 6; // 0.1 s
constexpr int kFlightFrames = 12; // 0.2 s

class CardDealerTest : public AnimationTest {
protected:
    // Joined, the hand dealt to the seats given (the own seat among them when the local
    // player plays), and the dealer on the stage.
    void dealtTo(const Snapshot& s, const std::vector<std::pair<int, int>>& dealt)
    {
        buildTable(s);
        ASSERT_TRUE(deliver(kDealNotice, dealtIn(dealt)));
        dealer = CardDealer::create();
        ASSERT_NE(dealer, nullptr);
        stage->addChild(dealer);
        dealer->setViews(views);
        dealer->setSelfGetCardCallback([this] { ++selfGetCard; });
    }

    bool backShown(int seat, int pass) const
    {
        return engine::testkit::TestKit::isShown(
            kit.find(seatView(seat), pass == 0 ? "card_backs/card_back_1" : "card_backs/card_back_2"));
    }

    size_t shownOf(const std::string& name) const
    {
        size_t shown = 0;
        for (engine::Node* node : onStage(name))
            shown += node->isVisible() ? 1 : 0;
        return shown;
    }

    CardDealer* dealer = nullptr;
    int selfGetCard = 0;
};

// A flight that starts at step n: shown in frame 6n (the first frame for n = 0), landed in
// frame 6n + 12.
int shownFrame(int step)
{
    return std::max(1, step * kFramesPerStep);
}
int landFrame(int step)
{
    return step * kFramesPerStep + kFlightFrames;
}

TEST_F(CardDealerTest, TwoPassesFromPlaceFiveWithTheOwnCardsTurnedOnTheWay)
{
    // Ann on seat 2 of nine: seat 7 stands at place 5 and sits out, so seat 8 comes first,
    // then 0, Ann's 2 and 4.
    dealtTo(tableWith(9, 2, { { 0, 2000 }, { 4, 2004 }, { 8, 2008 } }),
        { { 0, 2000 }, { 2, kSelfId }, { 4, 2004 }, { 8, 2008 } });
    const int own1 = card(0, 0);
    const int own2 = card(12, 3);
    ASSERT_TRUE(deliver(kHoleCardsNotice, fields({ own1, own2 })));
    EXPECT_EQ(seatView(7)->getLocalIdx(), CardDealer::kFirstLocalIdx);
    EXPECT_EQ(dealer->firstSeat(), 7);
    hand->setHandCard1(card(5, 1));

    dealer->showFaPaiAction(own1, own2);
    EXPECT_FALSE(model->CanHandleMsg());
    EXPECT_EQ(selfGetCard, 1) << "the own seat moves beside the cards first";
    EXPECT_EQ(hand->getCard1(), HandCards::kNoCard);
    EXPECT_FALSE(hand->isVisible());

    struct Flight {
        int seat, pass, step;
    };
    // In creation order: each pass visits 8, 0, (Ann), 4.
    const Flight cards[] = { { 8, 0, 0 }, { 0, 0, 2 }, { 4, 0, 5 }, { 8, 1, 7 }, { 0, 1, 9 }, { 4, 1, 12 } };
    const int ownSteps[2] = { 4, 11 };
    const int gateFrame = 14 * kFramesPerStep + kFlightFrames;
    ASSERT_EQ(onStage("deal_card").size(), 6u);
    ASSERT_EQ(onStage("deal_trail").size(), 6u);
    std::vector<Vec2> targets;
    for (const Flight& f : cards)
        targets.push_back(seatView(f.seat)->getHandCardPosition(f.pass));

    const Vec2 origin = CardDealer::kOrigin;
    const int own[2] = { own1, own2 };
    for (int frame = 1; frame <= gateFrame + 10; ++frame) {
        kit.step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        size_t flying = 0, shown = 0, trailsFlying = 0, trailsShown = 0;
        for (const Flight& f : cards) {
            flying += frame < landFrame(f.step) ? 1 : 0;
            shown += frame >= shownFrame(f.step) && frame < landFrame(f.step) ? 1 : 0;
            // The trail leaves one step after its card and lands with its own flight.
            trailsFlying += frame < landFrame(f.step + 1) ? 1 : 0;
            trailsShown += frame >= shownFrame(f.step + 1) && frame < landFrame(f.step + 1) ? 1 : 0;
            EXPECT_EQ(backShown(f.seat, f.pass), frame >= landFrame(f.step))
                << "seat " << f.seat << " pass " << f.pass;
        }
        ASSERT_EQ(onStage("deal_card").size(), flying);
        EXPECT_EQ(shownOf("deal_card"), shown);
        EXPECT_EQ(onStage("deal_trail").size(), trailsFlying);
        EXPECT_EQ(shownOf("deal_trail"), trailsShown);

        // The first card flying still is one frame before landing, on its straight way.
        for (size_t i = 0; i < std::size(cards); ++i) {
            if (frame != landFrame(cards[i].step) - 1)
                continue;
            const std::vector<engine::Node*> now = onStage("deal_card");
            ASSERT_FALSE(now.empty());
            const Vec2 expected = origin + (targets[i] - origin) * (11.0f / 12.0f);
            EXPECT_NEAR(now.front()->getPosition().x, expected.x, 0.5f);
            EXPECT_NEAR(now.front()->getPosition().y, expected.y, 0.5f);
            EXPECT_NEAR(now.front()->getRotation(), static_cast<float>(cards[i].pass) * 15 * 11 / 12, 0.5f);
        }

        // The own cards: launched at their step, face up 0.4 s later, landed 0.5 s later.
        for (int index = 0; index < 2; ++index) {
            const int start = ownSteps[index] * kFramesPerStep;
            if (frame == start) {
                EXPECT_TRUE(hand->isVisible());
                ASSERT_EQ(onStage("own_card").size(), 1u);
                EXPECT_EQ(onStage("own_shadow").size(), 1u);
            }
            if (frame == start + 23 || frame == start + 24) {
                auto* flyingCard = static_cast<engine::Sprite*>(onStage("own_card").front());
                const bool face = frame == start + 24;
                EXPECT_EQ(
                    flyingCard->describeText(), face ? getPokerImageName(own[index]) : CardDealer::kCardBack);
                EXPECT_EQ(flyingCard->isFlippedX(), face);
                EXPECT_NEAR(flyingCard->getRotation3D().y, face ? 90.0f : 90.0f * 11 / 12, 0.5f);
                EXPECT_EQ(onStage("own_shadow").size(), face ? 0u : 1u)
                    << "the shadow goes at the turning point";
            }
            const int held = index == 0 ? hand->getCard1() : hand->getCard2();
            if (frame == start + 29) {
                EXPECT_EQ(held, HandCards::kNoCard);
            }
            if (frame == start + 30) {
                EXPECT_EQ(held, own[index]);
                EXPECT_TRUE(onStage("own_card").empty());
            }
        }
        if (frame == ownSteps[0] * kFramesPerStep - 1) {
            EXPECT_FALSE(hand->isVisible());
        }
        EXPECT_EQ(model->CanHandleMsg(), frame >= gateFrame);
    }
    EXPECT_TRUE(engine::testkit::TestKit::isShown(hand->getTypeLabel())) << "the second card names the hand";
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "SendCard.mp3"), 8)
        << "six backs and the two own cards";
}

TEST_F(CardDealerTest, FirstSeatAndTimingForWhoeverPlays)
{
    struct Case {
        const char* what;
        int seats;
        int ownSeat; // -1 watching
        bool ownDealt;
        std::vector<std::pair<int, int>> others; // seat, id; all dealt in
        int first; // the seat of the first card
        int gateFrame;
    };
    const Case cases[] = {
        // Watching: seat s at place s; place 5 sits out, so seat 6 is first. 2 x 2 x 2 steps.
        { "a spectator of two players", 9, -1, false, { { 2, 2002 }, { 6, 2006 } }, 6, 60 },
        { "the seat at place 5 plays and goes first", 9, -1, false, { { 1, 2001 }, { 5, 2005 } }, 5, 60 },
        // Ann on 3 sits this hand out: place 5 is seat 8, empty, so 0 comes first.
        { "a seated player sitting the hand out", 9, 3, false, { { 0, 2000 }, { 1, 2001 }, { 7, 2007 } }, 0,
            84 },
        // Six seats: seats 6 to 8 never count; place 5 is seat 5. (2 x 2 + 1) x 2 steps.
        { "six seats with the local player", 6, 0, true, { { 3, 2003 }, { 5, 2005 } }, 5, 72 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.step(200); // whatever an earlier case left runs out
        if (stage)
            stage->removeFromParent();
        selfGetCard = 0;
        std::vector<std::pair<int, int>> dealt = c.others;
        if (c.ownDealt)
            dealt.push_back({ c.ownSeat, kSelfId });
        dealtTo(tableWith(c.seats, c.ownSeat, c.others), dealt);
        std::vector<bool> before;
        for (int seat = 0; seat < 9; ++seat)
            before.push_back(backShown(seat, 0));

        dealer->showFaPaiAction(c.ownDealt ? card(1, 1) : -1, c.ownDealt ? card(2, 2) : -1);
        EXPECT_EQ(dealer->firstSeat(), [&] {
            for (int seat = 0; seat < 9; ++seat)
                if (seatView(seat)->getLocalIdx() == 5)
                    return seat;
            return -1;
        }());
        EXPECT_EQ(onStage("deal_card").size(), 2 * c.others.size());
        kit.step(kFlightFrames);
        for (const auto& [seat, id] : c.others)
            EXPECT_EQ(backShown(seat, 0), seat == c.first) << "seat " << seat << " after the first landing";

        kit.step(c.gateFrame - kFlightFrames - 1);
        EXPECT_FALSE(model->CanHandleMsg());
        kit.step();
        EXPECT_TRUE(model->CanHandleMsg());
        EXPECT_EQ(selfGetCard, c.ownDealt ? 1 : 0);
        EXPECT_EQ(hand->isVisible(), c.ownDealt) << "only a dealt-in player sees his cards";
        for (int seat = 0; seat < 9; ++seat) {
            const bool playing = std::any_of(c.others.begin(), c.others.end(),
                [seat](const std::pair<int, int>& p) { return p.first == seat; });
            EXPECT_EQ(backShown(seat, 0), playing ? true : static_cast<bool>(before[seat]))
                << "seat " << seat;
            if (playing) {
                EXPECT_TRUE(backShown(seat, 1)) << "seat " << seat;
            }
        }
    }
}

TEST_F(CardDealerTest, Screenshot)
{
    dealtTo(tableWith(9, 0, { { 1, 2001 }, { 3, 2003 }, { 5, 2005 }, { 7, 2007 } }),
        { { 0, kSelfId }, { 1, 2001 }, { 3, 2003 }, { 5, 2005 }, { 7, 2007 } });
    dealer->showFaPaiAction(card(0, 0), card(0, 3));
    kit.step(9 * kFramesPerStep + 4); // the second pass under way, the first own card landed
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CardDealerDealing"));
    kit.step(60);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CardDealerDealt"));
}

// The own card flies from the dealer's place past the pot total the blinds left, with its
// translucent shadow: the amount still reads beside and under them.
TEST_F(CardDealerTest, ThePotTotalReadsWhileTheOwnCardFliesPastIt)
{
    dealtTo(tableWith(9, 0, { { 1, 2001 }, { 3, 2003 }, { 5, 2005 }, { 7, 2007 } }),
        { { 0, kSelfId }, { 1, 2001 }, { 3, 2003 }, { 5, 2005 }, { 7, 2007 } });
    views.potTotalLabel->setString("底池：3");
    views.potTotalLabel->setVisible(true);
    dealer->showFaPaiAction(card(0, 0), card(0, 3));
    kit.step(34); // the first own card and its shadow over the amount's middle
    ASSERT_EQ(onStage("own_card").size(), 1u);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CardDealerOwnCardPastThePot"));
}

} // namespace
