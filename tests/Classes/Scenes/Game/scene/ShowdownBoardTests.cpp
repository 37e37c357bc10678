// The board at a table of the stand-in game server: the flop's flip and fan-out and the
// turn's and river's flips frame by frame with the message gate, the showdown's cards and
// results on the seats, the best five picked out, the win banner and the celebration, the
// paid look at undealt cards; and the picture of a showdown.
#include "TableAnimationFixture.h"

#include "Scenes/Game/overlays/GameWinView.h"
#include "Scenes/Game/scene/ShowdownBoard.h"
#include "kit/Screenshot.h"

using namespace tabletest;
using engine::Vec2;

namespace {

// Each test calls the board's methods directly and then steps the kit frame by frame. Frame counts
// stand for seconds at 60 frames a second, so 48 frames are 0.8 s and 216 are 3.6 s.
class ShowdownBoardTest : public AnimationTest {
protected:
    // Ann on seat 0 of nine with Bob on 2 and Cid on 5, all dealt in, Ann holding her cards.
    void dealt(int own1 = card(0, 0), int own2 = card(0, 1))
    {
        // The order matters: the seats must be taken before the deal notice names them, and the
        // hole cards follow the deal. The function returns void because the ASSERT macros leave it
        // with a plain return.
        buildTable(tableWith(9, 0, { { 2, 2002 }, { 5, 2005 } }));
        ASSERT_TRUE(deliver(kDealNotice, dealtIn({ { 0, kSelfId }, { 2, 2002 }, { 5, 2005 } })));
        ASSERT_TRUE(deliver(kHoleCardsNotice, fields({ own1, own2 })));
        // The hand view is given the cards here as well, so that it holds the same two as the hole
        // cards notice.
        hand->setHandPoker(own1, own2);
        board = ShowdownBoard::create();
        ASSERT_NE(board, nullptr);
        stage->addChild(board);
        // The board works on the fixture's own widgets: the public cards, buttons and seats the
        // tests look at afterwards are the ones handed over here.
        board->setViews(views);
    }

    // The turning card: the one sprite the board adds to the stage, by name (a picture of the
    // table at rest waits for that name gone); checks it is the only one.
    engine::Sprite* flipCard() const
    {
        engine::Sprite* found = nullptr;
        int added = 0;
        // Direct children of the stage only. Any sprite whose name does not start with
        // "public_card_" counts as added, so a test must not call this while the win banner shows.
        // The checks are EXPECT and not ASSERT because the function returns a value.
        for (engine::Node* child : stage->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (!sprite || child->getName().rfind("public_card_", 0) == 0)
                continue;
            ++added;
            EXPECT_EQ(child->getName(), ShowdownBoard::kTurningCardName) << "named for the whole turn";
            if (child->getName() == ShowdownBoard::kTurningCardName)
                found = sprite;
        }
        EXPECT_LE(added, 1);
        return found;
    }
    // The public card at place i: 0 to 2 the flop, 3 the turn, 4 the river.
    engine::Sprite* pub(int i) const { return views.publicCards[i]; }

    // Null until dealt() makes it and puts it on the stage; every test calls dealt() first.
    ShowdownBoard* board = nullptr;
};

// The index is the place on the table, so the picture expected at place i comes from entry i.
const std::vector<int> kBoard = { card(0, 2), card(5, 1), card(9, 3), card(0, 3), card(12, 0) };

// The timeline in frames: the single card turns from 0 to 30, rests until 60, then gives way to
// the three real cards, which fan out until 90. The message gate stays shut from the call to frame
// 90.
TEST_F(ShowdownBoardTest, TheFlopFlipsShowsItsThirdCardAndFansOut)
{
    dealt();
    // Read before the flip starts, because the fan-out moves the cards: at frame 60 all three lie
    // on home[0].
    const Vec2 home[3] = { pub(0)->getPosition(), pub(1)->getPosition(), pub(2)->getPosition() };
    // -1 fills the places not dealt yet.
    ASSERT_TRUE(deliver(kPublicCardsNotice, fields({ kBoard[0], kBoard[1], kBoard[2], -1, -1 })));
    board->showDealingPubCard({ kBoard[0], kBoard[1], kBoard[2], -1, -1 }, ShowdownBoard::kFlop);
    EXPECT_FALSE(model->CanHandleMsg());
    // The faces are set at once while the cards are still hidden, so they can appear in the very
    // frame the turning card goes.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pub(i)->describeText(), getPokerImageName(kBoard[static_cast<size_t>(i)]));
        EXPECT_FALSE(pub(i)->isVisible()) << "shown when the flip is over";
    }
    engine::Sprite* flip = flipCard();
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(flip->describeText(), ShowdownBoard::kBackPicture);
    EXPECT_EQ(flip->getPosition(), home[0]);
    EXPECT_FLOAT_EQ(flip->getScale(), 0.62f);
    EXPECT_EQ(sounds(), std::vector<std::string> { "FanPai.mp3" });

    // Five frames beyond the end at 90, to see that the cards stay at rest and the gate stays
    // open.
    for (int frame = 1; frame <= 95; ++frame) {
        kit.step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        if (frame < 60) {
            // One sprite does the whole turn: it changes its picture at frame 18 and is not
            // replaced.
            ASSERT_EQ(flipCard(), flip);
            const float turn = flip->getRotation3D().y;
            // The turn has two parts. Frame 9 expects 100 * 9 / 18 = 50 degrees; frame 24 expects
            // 280 + 80 * 6 / 12 = 320. The jump from 100 to 280 is a half turn, made just past
            // edge-on as the picture changes, so the face is not seen mirrored.
            if (frame < 18)
                EXPECT_NEAR(turn, 100.0f * static_cast<float>(frame) / 18, 0.5f);
            else if (frame < 30)
                EXPECT_NEAR(turn, 280 + 80.0f * static_cast<float>(frame - 18) / 12, 0.5f);
            else
                EXPECT_NEAR(turn, 360, 0.01f);
            EXPECT_EQ(
                flip->describeText(), frame < 18 ? ShowdownBoard::kBackPicture : getPokerImageName(kBoard[2]))
                << "the third card's face from the half turn";
            EXPECT_FALSE(pub(0)->isVisible());
        } else {
            // The turning card goes and the real cards show in the same frame, so there is no
            // frame without a card.
            EXPECT_EQ(flipCard(), nullptr);
            for (int i = 0; i < 3; ++i) {
                EXPECT_TRUE(pub(i)->isVisible());
                // At frame 75 t is 0.5 and the third card is half way from the first place to its
                // own. The first card has no way to go and stays. The min holds t at 1 after frame
                // 90.
                const float t = std::min(1.0f, static_cast<float>(frame - 60) / 30);
                const Vec2 at = home[0] + (home[i] - home[0]) * t;
                EXPECT_NEAR(pub(i)->getPosition().x, at.x, 0.5f)
                    << "card " << i << " fans out from the first";
                EXPECT_NEAR(pub(i)->getPosition().y, at.y, 0.01f);
            }
        }
        EXPECT_EQ(model->CanHandleMsg(), frame >= 90);
        // Named while the three cards lie on each other, so a picture at rest waits for them.
        EXPECT_EQ(board->getChildByName(ShowdownBoard::kFanningName) != nullptr, frame >= 60 && frame < 90);
    }
    EXPECT_EQ(hand->getTypeLabel()->getString(), getHandTypeText(model->getSelfCardType()))
        << "the hand named again once the cards are down";
}

TEST_F(ShowdownBoardTest, TheTurnAndTheRiverFlipInPlace)
{
    dealt();
    for (int place = 0; place < 3; ++place)
        pub(place)->setVisible(true);
    struct Case {
        const char* what;
        int street;
        int place; // -1: nothing happens
    };
    // The cases share one board and run in this order, so the two streets that do nothing meet the
    // pictures the turn and the river left behind.
    const Case cases[] = {
        { "the turn", ShowdownBoard::kTurn, 3 },
        { "the river", ShowdownBoard::kRiver, 4 },
        { "a street before the flop", 1, -1 },
        { "a street past the river", 5, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the flip sound of the case before would still be counted.
        engine::AudioRecorder::getInstance()->clear();
        // Taken before the call, to show that an ignored street leaves both pictures as they were.
        const std::vector<std::string> faces = { pub(3)->describeText(), pub(4)->describeText() };
        // All five cards are passed each time; the street alone decides which place turns.
        board->showDealingPubCard(kBoard, c.street);
        if (c.place < 0) {
            EXPECT_TRUE(model->CanHandleMsg()) << "the gate is not held for nothing";
            EXPECT_EQ(flipCard(), nullptr);
            EXPECT_EQ(pub(3)->describeText(), faces[0]);
            EXPECT_EQ(pub(4)->describeText(), faces[1]);
            EXPECT_TRUE(sounds().empty());
            continue;
        }
        EXPECT_FALSE(model->CanHandleMsg());
        EXPECT_EQ(pub(c.place)->describeText(), getPokerImageName(kBoard[static_cast<size_t>(c.place)]));
        engine::Sprite* flip = flipCard();
        ASSERT_NE(flip, nullptr);
        EXPECT_EQ(flip->getPosition(), pub(c.place)->getPosition());
        EXPECT_EQ(sounds(), std::vector<std::string> { "FanPai.mp3" });
        // 47 frames and then one more pin the end to frame 48: at 47 the card still turns and the
        // gate is shut, at 48 both change together.
        kit.step(47);
        EXPECT_EQ(flipCard(), flip);
        EXPECT_FALSE(pub(c.place)->isVisible());
        EXPECT_FALSE(model->CanHandleMsg());
        kit.step();
        EXPECT_EQ(flipCard(), nullptr);
        EXPECT_TRUE(pub(c.place)->isVisible());
        EXPECT_TRUE(model->CanHandleMsg()) << "0.8 s after the start";
    }
}

TEST_F(ShowdownBoardTest, ShowdownResultsAndTheBestFive)
{
    dealt(card(0, 0), card(12, 0));
    for (int place = 0; place < 5; ++place) {
        pub(place)->setTexture(getPokerImageName(kBoard[static_cast<size_t>(place)]));
        pub(place)->setVisible(true);
    }
    // Nine pairs: Ann's own, Bob's, a pair with an unknown card on Cid's, one on an empty seat.
    std::vector<std::pair<int, int>> pairs(9, { -1, -1 });
    // The index is the seat. Seat 0 and seat 7 get complete pairs, so only the rules for the own
    // seat and for a seat not dealt in can keep their cards hidden.
    pairs[0] = { card(0, 0), card(12, 0) };
    pairs[2] = { card(4, 1), card(4, 2) };
    pairs[5] = { card(7, 1), -1 };
    pairs[7] = { card(8, 1), card(8, 2) };
    board->showPlayersCards(pairs);
    // Looks inside one seat's view, because the seats' cards share the same name.
    auto shownCard = [this](int seat) { return kit.find(seatView(seat), "shown_card_1"); };
    ASSERT_NE(shownCard(2), nullptr) << kit.dumpTree();
    EXPECT_TRUE(engine::testkit::TestKit::isShown(shownCard(2)));
    EXPECT_FALSE(engine::testkit::TestKit::isShown(shownCard(0))) << "never the own seat";
    EXPECT_FALSE(engine::testkit::TestKit::isShown(shownCard(5))) << "a pair with a -1";
    EXPECT_FALSE(engine::testkit::TestKit::isShown(shownCard(7))) << "a seat not in the hand";

    // Results: the won amount over every winner; cards and type on the others only.
    board->setPlayerGameResult(0, card(0, 0), card(12, 0), 2, 300);
    // The last argument is the amount won: 300 brings up chips_won on seat 0, while 0 brings up
    // none on seat 2.
    board->setPlayerGameResult(2, card(4, 1), card(4, 2), 1, 0);
    EXPECT_TRUE(engine::testkit::TestKit::isShown(kit.find(seatView(0), "chips_won")));
    EXPECT_FALSE(engine::testkit::TestKit::isShown(kit.find(seatView(0), "result_card_1")));
    EXPECT_FALSE(engine::testkit::TestKit::isShown(kit.find(seatView(2), "chips_won")));
    EXPECT_TRUE(engine::testkit::TestKit::isShown(kit.find(seatView(2), "result_card_1")));

    // Both hole cards and three public cards make the best five: exactly two public cards
    // turn grey.
    const std::vector<int> seven
        = { card(0, 0), card(12, 0), kBoard[0], kBoard[1], kBoard[2], kBoard[3], kBoard[4] };
    // Entries 1 and 2 of the board are left out here, which gives the two true values in greyed
    // below. In the list of seven the hole cards come first, then the public cards by place.
    const std::vector<int> best = { card(0, 0), card(12, 0), kBoard[0], kBoard[3], kBoard[4] };
    board->highlightGreatCard(seven, best);
    const engine::Color3B grey(155, 155, 155);
    const engine::Color3B white(255, 255, 255);
    const bool greyed[5] = { false, true, true, false, false };
    for (int place = 0; place < 5; ++place) {
        SCOPED_TRACE("public card " + std::to_string(place));
        EXPECT_EQ(pub(place)->getColor(), greyed[place] ? grey : white);
    }
    EXPECT_EQ(hand->getCardButton(0)->getColor(), white);
    EXPECT_EQ(hand->getCardButton(1)->getColor(), white);
    // Now card(3, 3), the second hole card, and the public card at place 4 are missing from the
    // best five.
    board->highlightGreatCard(
        { card(0, 0), card(3, 3), kBoard[0], kBoard[1], kBoard[2], kBoard[3], kBoard[4] },
        { card(0, 0), kBoard[0], kBoard[1], kBoard[2], kBoard[3] });
    EXPECT_NE(hand->getCardButton(1)->getColor(), white) << "the second hole card is out";
    EXPECT_EQ(pub(4)->getColor(), grey);
    // Pictured once the won amount has risen (0.5 s) and rests above the seat: at its start
    // it lies on the avatar.
    kit.step(30);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ShowdownBoardResults"));
}

TEST_F(ShowdownBoardTest, TheWinBannerAndTheCelebration)
{
    dealt();
    board->showSelfWin();
    auto* banner = dynamic_cast<engine::Sprite*>(kit.find(stage, "self_win"));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->describeText(), ShowdownBoard::kWinBanner);
    EXPECT_EQ(banner->getLocalZOrder(), 255);
    EXPECT_EQ(banner->getPosition(), Vec2(360, 384));
    // The banner rises 128 units and must have arrived by frame 30.
    kit.step(30);
    EXPECT_EQ(banner->getPosition(), Vec2(360, 512));
    // With the 30 frames above this makes 215, the last frame at which the banner may still be
    // there.
    kit.step(216 - 30 - 1);
    EXPECT_NE(kit.find(stage, "self_win"), nullptr);
    kit.step();
    EXPECT_EQ(kit.find(stage, "self_win"), nullptr) << "gone 3.6 s after it came";

    // A hand won while the last one's banner still shows: the new banner takes its place,
    // rises from the start and stays its own 3.6 s.
    const auto banners = [this] {
        // Counted by name over all children, since a find would not tell one banner from two.
        size_t count = 0;
        for (engine::Node* child : stage->getChildren())
            count += child->getName() == "self_win" ? 1 : 0;
        return count;
    };
    board->showSelfWin();
    kit.step(60);
    board->showSelfWin();
    // The old banner goes within the call itself, not a frame later.
    EXPECT_EQ(banners(), 1u);
    // Looked up again, because the earlier pointer belongs to a banner that is gone.
    banner = dynamic_cast<engine::Sprite*>(kit.find(stage, "self_win"));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getPosition(), Vec2(360, 384));
    // The first of these two banners was 60 frames old when replaced, so its own end would fall
    // 156 frames into this stretch.
    kit.step(216 - 1);
    EXPECT_EQ(kit.find(stage, "self_win"), banner) << "the first banner's time does not take the second";
    kit.step();
    EXPECT_EQ(banners(), 0u);

    // The celebration is made once and then shown and hidden.
    board->hideWinView();
    // Hiding before anything was shown must not create the view.
    EXPECT_EQ(board->getWinView(), nullptr);
    const std::vector<int> five = { card(0, 0), card(0, 1), card(0, 2), card(0, 3), card(12, 0) };
    board->showWinView(7, five);
    GameWinView* view = board->getWinView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), stage);
    // One above the win banner's 255, so the celebration covers it.
    EXPECT_EQ(view->getLocalZOrder(), 256);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->getCard(4)->describeText(), getPokerImageName(card(12, 0)));
    board->hideWinView();
    EXPECT_FALSE(view->isVisible());
    board->showWinView(6, five);
    // The second call, with another hand type, reuses the same view.
    EXPECT_EQ(board->getWinView(), view);
    EXPECT_TRUE(view->isVisible());
}

TEST_F(ShowdownBoardTest, TheLookAtUndealtCards)
{
    dealt();
    engine::ui::Button* turn = views.seeTurnButton;
    engine::ui::Button* river = views.seeRiverButton;
    struct Case {
        const char* what;
        int kind;
        bool turnShown, riverShown, riverEnabled;
    };
    // The river button is locked only when both are offered, because the turn has to be bought
    // first.
    const Case cases[] = {
        { "ended before the turn", 2, true, true, false },
        { "ended before the river", 1, false, true, true },
        { "ended before the flop", 3, false, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set by hand so that no case inherits from the one before: with the river enabled here,
        // the false in the first case can only come from seeHideCard.
        turn->setVisible(false);
        river->setVisible(false);
        river->setEnabled(true);
        board->seeHideCard(c.kind);
        EXPECT_EQ(turn->isVisible(), c.turnShown);
        EXPECT_EQ(river->isVisible(), c.riverShown);
        EXPECT_EQ(river->isEnabled(), c.riverEnabled);
    }
    // Back to both buttons with the river locked, the state in which buying the turn has something
    // to unlock.
    board->seeHideCard(2);
    // The first argument is the place of the card: 3 hides the turn button and shows the card, 4
    // does the same for the river.
    board->onGetHideCard(3, kBoard[3]);
    EXPECT_FALSE(turn->isVisible());
    EXPECT_TRUE(river->isEnabled()) << "the river can be bought once the turn is";
    EXPECT_TRUE(pub(3)->isVisible());
    EXPECT_EQ(pub(3)->describeText(), getPokerImageName(kBoard[3]));
    board->onGetHideCard(4, kBoard[4]);
    EXPECT_FALSE(river->isVisible());
    EXPECT_TRUE(pub(4)->isVisible());
    EXPECT_EQ(pub(4)->describeText(), getPokerImageName(kBoard[4]));
    board->onGetHideCard(2, kBoard[2]);
    EXPECT_FALSE(pub(2)->isVisible()) << "no other place is bought";
}

} // namespace
