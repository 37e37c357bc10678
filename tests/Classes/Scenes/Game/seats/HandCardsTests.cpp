// The local player's hole cards at a table of the stand-in game server: faces, the hand
// they make, the eyes of the cards chosen to be shown (each tap read back from the server
// with both cards in order), greying at the showdown, and their picture.
#include "SeatsFixture.h"

#include "Scenes/Game/seats/HandCards.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "common/TextTable.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "kit/Screenshot.h"

using namespace tabletest;
using engine::Vec2;
using Bodies = std::vector<std::vector<int>>;

namespace {

// Adds the hole cards view to the joined table of SeatsTest. Each test calls holding() first,
// since cards stays null until then.
class HandCardsTest : public SeatsTest {
protected:
    // Ann seated on seat 0 with her two cards, the cards she chose to show as given.
    HandCards* holding(int card1, int card2, int show1 = -1, int show2 = -1)
    {
        Snapshot s = tableOf(9, true);
        s.seated[0].card1 = card1;
        s.seated[0].card2 = card2;
        s.dealt[0] = kSelfId;
        s.dealt[1] = 2002;
        // The cards chosen to be shown are listed by card value, not by place, and -1 leaves an
        // entry empty.
        s.willShow[0] = show1;
        s.willShow[1] = show2;
        s.inningStatus = 1;
        // The table is joined before the view is created, so the model already holds the two cards
        // and the chosen list when the view first asks for them.
        joinTable(s);
        cards = HandCards::create();
        // A fatal ASSERT can't be used in a function that returns a value, so a failure is
        // recorded here and null returned; the callers stop on it with their own ASSERT_NE.
        EXPECT_NE(cards, nullptr);
        if (!cards)
            return nullptr;
        // The taps find the cards by this name, as in "hand_cards/card_1".
        cards->setName("hand_cards");
        cards->setPosition(Vec2(386, 94));
        kit.scene()->addChild(cards, 1);
        return cards;
    }
    bool shown(const char* name) const { return engine::testkit::TestKit::isShown(kit.find(cards, name)); }
    // The picture name on the face of card 0 or 1, in the form getPokerImageName gives, so that
    // the two can be compared directly.
    std::string face(int which) const
    {
        return cards->getCardButton(which)->getRendererNormal()->describeText();
    }
    static std::string texts(const char* id) { return TextTable::getInstance()->getTextByID(id); }

    HandCards* cards = nullptr;
};

TEST_F(HandCardsTest, FacesAndTheHandTheyMake)
{
    ASSERT_NE(holding(card(0, 0), card(0, 2)), nullptr);
    struct Case {
        const char* what;
        int card1, card2;
        const char* type;
    };
    const Case cases[] = {
        { "a pocket pair before the flop", card(0, 0), card(0, 2), "TYPE_TEXAS_PAIR" },
        { "two ranks before the flop", card(12, 1), card(4, 3), "TYPE_TEXAS_SINGLE" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snapshot s = tableOf(9, true);
        s.seated[0].card1 = c.card1;
        s.seated[0].card2 = c.card2;
        // The join reply is delivered again with this case's cards, because the caption is worked
        // out from the table's state; setting the view's cards alone would leave the earlier hand
        // in the model.
        ASSERT_TRUE(deliver(kJoinReply, [&](QMessage& m) { writeSnapshot(m, s); }));
        // Hidden first, so that the caption seen after the second card must have been brought back
        // by setHandCard2.
        cards->setCardTypeVisible(false);
        cards->setHandCard1(c.card1);
        EXPECT_FALSE(shown("card_type")) << "the first card leaves the caption";
        cards->setHandCard2(c.card2);
        EXPECT_TRUE(shown("card_1"));
        EXPECT_TRUE(shown("card_2"));
        EXPECT_EQ(face(0), getPokerImageName(c.card1));
        EXPECT_EQ(face(1), getPokerImageName(c.card2));
        EXPECT_TRUE(shown("card_type"));
        EXPECT_EQ(cards->getTypeLabel()->getString(), texts(c.type));
        EXPECT_EQ(cards->getCard1(), c.card1);
        EXPECT_EQ(cards->getCard2(), c.card2);
    }

    // -1 hides the first card alone: its eye and the caption stay as they were.
    cards->getEye(0)->setVisible(true);
    cards->setHandCard1(HandCards::kNoCard);
    EXPECT_FALSE(shown("card_1"));
    EXPECT_TRUE(cards->getEye(0)->isVisible());
    EXPECT_TRUE(shown("card_type"));
    EXPECT_EQ(cards->getCard1(), HandCards::kNoCard);
    cards->setHandCard2(HandCards::kNoCard);
    EXPECT_FALSE(shown("card_2"));
    EXPECT_TRUE(shown("card_type"));

    // 9 is the highest category with a text; 10 falls outside and clears the caption instead of
    // keeping the old one.
    cards->setCartType(9);
    EXPECT_EQ(cards->getTypeLabel()->getString(), texts("TYPE_TEXAS_SAME_SORT_EX"));
    cards->setCartType(10);
    EXPECT_EQ(cards->getTypeLabel()->getString(), "");
    // Both of the view's own values are -1 by now, yet the caption returns to the hand of the last
    // snapshot, ranks 12 and 4, which make no pair.
    cards->updateCardType();
    EXPECT_EQ(cards->getTypeLabel()->getString(), texts("TYPE_TEXAS_SINGLE"));
}

TEST_F(HandCardsTest, SetHandPokerShowsWhatItGets)
{
    ASSERT_NE(holding(card(3, 0), card(5, 1)), nullptr);
    cards->setVisible(false);
    // Here -1 means "leave this card alone", unlike in setHandCard1 and setHandCard2, where it
    // hides the card. The second card is absent only because nothing has shown it yet.
    cards->setHandPoker(card(3, 0), HandCards::kNoCard);
    EXPECT_TRUE(cards->isVisible());
    EXPECT_TRUE(shown("card_1"));
    EXPECT_FALSE(shown("card_2")) << "the second waits for its own deal";
    cards->setHandPoker(HandCards::kNoCard, card(5, 1));
    EXPECT_TRUE(shown("card_1")) << "a first card of -1 leaves the first card as it was";
    EXPECT_TRUE(shown("card_2"));
    EXPECT_EQ(face(1), getPokerImageName(card(5, 1)));
    // The stored value does become -1 although the first card's picture stays, so getCard1 can't
    // be used to tell what is on screen.
    EXPECT_EQ(cards->getCard1(), HandCards::kNoCard) << "the values are the last set";
}

TEST_F(HandCardsTest, TappingACardTogglesItsEyeAndTellsTheServer)
{
    ASSERT_NE(holding(card(0, 0), card(9, 3)), nullptr);
    cards->setHandPoker(card(0, 0), card(9, 3));
    EXPECT_FALSE(cards->getEye(0)->isVisible());
    ASSERT_TRUE(kit.tap("hand_cards/card_1"));
    EXPECT_TRUE(cards->getEye(0)->isVisible());
    ASSERT_TRUE(kit.tap("hand_cards/card_2"));
    EXPECT_TRUE(cards->getEye(1)->isVisible());
    ASSERT_TRUE(kit.tap("hand_cards/card_1"));
    EXPECT_FALSE(cards->getEye(0)->isVisible()) << "tapped twice: off again";
    // A press that slides off the card changes nothing.
    ASSERT_TRUE(kit.pressAndSlideOff("hand_cards/card_2", Vec2(360, 900)));
    EXPECT_TRUE(cards->getEye(1)->isVisible());

    const Bodies seen = bodies(gamemsg::kOpenCardsRequest, 3);
    // Each request carries the whole choice and not the change: first card, both, then the second
    // alone. In the last one the remaining card moves up to the first field and -1 fills the
    // second.
    EXPECT_EQ(seen, (Bodies { { card(0, 0), -1 }, { card(0, 0), card(9, 3) }, { card(9, 3), -1 } }));
    EXPECT_EQ(model->GetWillShowCards(), std::vector<int> { card(9, 3) });
    // Ten more frames give a late or repeated request time to arrive before the count is checked.
    kit.step(10);
    EXPECT_EQ(server.countOf(gamemsg::kOpenCardsRequest), 3u);
}

TEST_F(HandCardsTest, AChosenCardGetsItsEyeEachTimeItIsSet)
{
    ASSERT_NE(holding(card(7, 1), card(8, 2), card(8, 2)), nullptr);
    cards->setHandPoker(card(7, 1), card(8, 2));
    EXPECT_FALSE(cards->getEye(0)->isVisible());
    EXPECT_TRUE(cards->getEye(1)->isVisible()) << "from the snapshot's list";
    // Hidden by hand, so that only setHandCard2 can have brought the eye back.
    cards->getEye(1)->setVisible(false);
    cards->setHandCard2(card(8, 2));
    EXPECT_TRUE(cards->getEye(1)->isVisible()) << "set again, after a rebuild";
    cards->setHandCard1(card(8, 2));
    EXPECT_TRUE(cards->getEye(0)->isVisible()) << "the eye follows the card, not the place";
}

TEST_F(HandCardsTest, GreyCardsAndWhereTheDealGoes)
{
    ASSERT_NE(holding(card(0, 0), card(9, 3)), nullptr);
    cards->setHandPoker(card(0, 0), card(9, 3));
    cards->setCard1Gray(true);
    EXPECT_EQ(cards->getCardButton(0)->getColor(), engine::Color3B(166, 166, 166));
    EXPECT_EQ(cards->getCardButton(1)->getColor(), engine::Color3B(255, 255, 255));
    // The two calls overlap on purpose: greying one card and restoring the other must not touch
    // the neighbour's colour.
    cards->setCard2Gray(true);
    cards->setCard1Gray(false);
    EXPECT_EQ(cards->getCardButton(0)->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(cards->getCardButton(1)->getColor(), engine::Color3B(166, 166, 166));
    // The points the deal flies to: the view's own position for card 0, and 78 further right for
    // the second, 386 + 78 = 464. An index past the last card, such as 5, gives the second card's
    // point.
    EXPECT_EQ(cards->getHandCardPosition(0), Vec2(386, 94));
    EXPECT_EQ(cards->getHandCardPosition(1), Vec2(386 + 78, 94));
    EXPECT_EQ(cards->getHandCardPosition(5), Vec2(386 + 78, 94));
    EXPECT_FLOAT_EQ(cards->getCardButton(0)->getScale(), 0.7f);
    // 39 is half of the 78 between the cards, so the caption is centred under the pair.
    EXPECT_EQ(cards->getTypeLabel()->getPosition(), Vec2(39, -68));
}

TEST_F(HandCardsTest, Renders)
{
    ASSERT_NE(holding(card(0, 0), card(0, 2)), nullptr);
    kit.scene()->addChild(engine::LayerColor::create(engine::Color4B(16, 84, 52, 255), 720, 1280), -1);
    cards->setHandPoker(card(0, 0), card(0, 2));
    cards->updateCardType();
    // A real tap puts the eye on the second card, so the picture has the eye, a grey first card
    // and the pair's caption together.
    ASSERT_TRUE(kit.tap("hand_cards/card_2"));
    cards->setCard1Gray(true);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "HandCards"));
}

} // namespace
