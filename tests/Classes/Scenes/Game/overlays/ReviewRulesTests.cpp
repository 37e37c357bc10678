// The hand review's rules as tables of cases: where each paging button leads, and how one
// player's line looks (which cards show, which are greyed, the texts and their colours),
// with the shipped text table.
#include "Scenes/Game/overlays/ReviewRules.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"

#include "engine/platform/FileUtils.h"
#include "kit/TempWritableFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// The viewer's id in most cases. It differs from the 2002 that shownDown() gives its line, so the
// line counts as another player's unless a case passes 2002 as self.
constexpr unsigned int kSelf = 1001;

// A target is current plus step, held between 1 and the hand count: 700 - 1000 gives -300 and
// becomes 1, while 1500 - 1000 gives 500 and stays. With a count of 0 the answer is 0, so the
// lower bound of 1 must not apply there.
TEST(ReviewPaging, StepsStopAtTheFirstHandAndAtTheHandCount)
{
    struct Case {
        const char* what;
        int current, step, count, target;
    };
    // In the last case INT_MAX - 10 plus 1000 does not fit an int, and signed overflow is
    // undefined, so pageTarget has to reach the cap without forming that sum in an int.
    const Case cases[] = {
        { "one back", 5, review::kStepBack, 9, 4 },
        { "one forward", 5, review::kStepForward, 9, 6 },
        { "one back from hand 1 goes nowhere", 1, review::kStepBack, 9, 1 },
        { "1000 back from hand 1 goes nowhere", 1, review::kStepFirst, 9, 1 },
        { "one forward from the last goes nowhere", 9, review::kStepForward, 9, 9 },
        { "1000 forward from the last goes nowhere", 9, review::kStepLast, 9, 9 },
        { "1000 back from 700 of 900 stops at 1", 700, review::kStepFirst, 900, 1 },
        { "1000 back from 1500 of 2000", 1500, review::kStepFirst, 2000, 500 },
        { "1000 forward from 5 of 900 stops at 900", 5, review::kStepLast, 900, 900 },
        { "1000 forward from 5 of 3000", 5, review::kStepLast, 3000, 1005 },
        { "no hand played: nowhere to go", 0, review::kStepForward, 0, 0 },
        { "no hand played, back: still hand 0", 0, review::kStepBack, 0, 0 },
        { "near the int limit, no wrap", INT_MAX - 10, review::kStepLast, INT_MAX, INT_MAX },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(review::pageTarget(c.current, c.step, c.count), c.target);
    }
}

// The writable folder is a member, so it exists before SetUp runs and is removed only after
// TearDown has destroyed the two singletons.
class ReviewLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resource root is set before the singletons are first asked for, so that whatever
        // they load is looked up among the shipped resources.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        ConfigManager::getInstance();
        TextTable::getInstance()->setLanguage(0); // simplified Chinese
    }
    void TearDown() override
    {
        // Both are process-wide, so without this the language and the loaded tables would carry
        // over into the next test.
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
    }

    // Needs the table and language from SetUp, which is why the case tables calling it are locals
    // of the test body and not statics.
    static std::string text(const char* id) { return TextTable::getInstance()->getTextByID(id); }

    // The configuration reads (and makes) its folder in the writable one: the test's own, so
    // that nothing another test left there is read as the downloaded tables.
    engine::testkit::TempWritableFolder writable;

    // Bob's line of a hand shown down with a flop: a pair of aces, best five given.
    static ReviewInfo shownDown()
    {
        // Returned by value: each case changes its own copy and leaves the others alone.
        ReviewInfo line;
        line.playerId = 2002;
        line.nickname = "Bob";
        line.card1 = 0; // ace of the first suit
        line.card2 = 1;
        const int board[5] = { 20, 33, 46, 2, 51 };
        std::copy(std::begin(board), std::end(board), line.publicCards);
        line.cardType = 1;
        // Both hole cards and 2, 51 and 46 of the board. Board cards 20 and 33, at indexes 0 and
        // 1, are left out and are the ones expected grey. The order differs from the board's, so
        // cards have to be matched by value, not by position.
        const int best[5] = { 0, 1, 2, 51, 46 };
        std::copy(std::begin(best), std::end(best), line.bestCards);
        line.winChips = 150;
        line.fee = 7;
        return line;
    }
};

TEST_F(ReviewLineTest, CardsShowAndGreyByTheBoardTheCategoryAndThePlayer)
{
    // One holeShown and one holeGrey stand for both hole cards, while the board is checked card by
    // card.
    struct Case {
        const char* what;
        ReviewInfo line;
        unsigned int self;
        bool holeShown;
        bool boardShown[5];
        bool holeGrey;
        bool boardGrey[5];
    };
    // A card of -1 means none is known, and a cardType of -1 means no category. With the whole
    // board at -1, the hole cards show only to their owner.
    ReviewInfo preflop = shownDown();
    std::fill(std::begin(preflop.publicCards), std::end(preflop.publicCards), -1);
    preflop.cardType = -1;
    ReviewInfo hidden = shownDown();
    hidden.card1 = -1;
    hidden.card2 = -1;
    hidden.cardType = -1;
    // The best five stay filled in, and 20 and 33 are still outside them, so only the missing
    // category keeps these cards from being greyed.
    ReviewInfo turn = shownDown();
    turn.publicCards[4] = -1;
    turn.cardType = -1;
    const Case cases[] = {
        { "shown down: the cards outside the best five greyed", shownDown(), kSelf, true,
            { true, true, true, true, true }, false, { true, true, false, false, false } },
        { "no category: nothing greyed", turn, kSelf, true, { true, true, true, true, false }, false,
            { false, false, false, false, false } },
        { "another player's cards before the flop: not shown at all", preflop, kSelf, false,
            { false, false, false, false, false }, false, { false, false, false, false, false } },
        { "the own cards before the flop: shown", preflop, 2002, true, { false, false, false, false, false },
            false, { false, false, false, false, false } },
        { "hidden cards after the flop: backs shown", hidden, kSelf, true, { true, true, true, true, true },
            false, { false, false, false, false, false } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const review::LineLook look = review::lineLook(c.line, c.self);
        const int hole[2] = { c.line.card1, c.line.card2 };
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            // The picture is compared even where the card is not visible, so lineLook must fill it
            // in for every slot, including those holding -1.
            EXPECT_EQ(look.hole[i].picture, getPokerImageName(hole[i]));
            EXPECT_EQ(look.hole[i].visible, c.holeShown);
            EXPECT_EQ(look.hole[i].grey, c.holeGrey);
        }
        for (int j = 0; j < 5; ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(look.board[j].picture, getPokerImageName(c.line.publicCards[j]));
            EXPECT_EQ(look.board[j].visible, c.boardShown[j]);
            EXPECT_EQ(look.board[j].grey, c.boardGrey[j]);
        }
    }
    // The loop takes its expected names from getPokerImageName; this literal pins down which
    // picture a hole card of -1 gets.
    EXPECT_EQ(review::lineLook(hidden, kSelf).hole[0].picture, "poker_back_2.png");
}

TEST_F(ReviewLineTest, TextsAndColours)
{
    struct Case {
        const char* what;
        bool folded;
        int category;
        int chips;
        unsigned int self;
        std::string categoryText;
        std::string chipsText;
        engine::Color3B chipsColour;
        engine::Color3B nameColour;
    };
    // Categories 0 to 9 have a text, and -1 and 10 on either side give an empty one. Folding takes
    // precedence: category 4 still reads as the discard text. Only a gain gets a plus sign, and 0
    // is written bare but in the win colour.
    const Case cases[] = {
        { "a win", false, 1, 150, kSelf, text("TYPE_TEXAS_PAIR"), "+150", review::kWinColour,
            review::kNameColour },
        { "even", false, 9, 0, kSelf, text("TYPE_TEXAS_SAME_SORT_EX"), "0", review::kWinColour,
            review::kNameColour },
        { "a loss", false, 0, -150, kSelf, text("TYPE_TEXAS_SINGLE"), "-150", review::kLossColour,
            review::kNameColour },
        { "folded, whatever the category", true, 4, -20, kSelf, text("GAME_REVIEW_DISCARD"), "-20",
            review::kLossColour, review::kNameColour },
        { "no category", false, -1, 0, kSelf, "", "0", review::kWinColour, review::kNameColour },
        { "a category off the table", false, 10, 0, kSelf, "", "0", review::kWinColour, review::kNameColour },
        { "the own line", false, 1, 5, 2002, text("TYPE_TEXAS_PAIR"), "+5", review::kWinColour,
            review::kSelfNameColour },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts afresh from the same line each time, so playerId stays 2002 and the fee stays 7;
        // the fee text checked below is therefore the same whether the player folded, won or lost.
        ReviewInfo line = shownDown();
        line.folded = c.folded;
        line.cardType = c.category;
        line.winChips = c.chips;
        const review::LineLook look = review::lineLook(line, c.self);
        EXPECT_EQ(look.category, c.categoryText);
        EXPECT_EQ(look.chips, c.chipsText);
        EXPECT_EQ(look.chipsColour, c.chipsColour);
        EXPECT_EQ(look.nameColour, c.nameColour);
        EXPECT_EQ(look.fee, "服务费 7");
    }
    // If this id gave an empty text, the folded case would compare empty with empty and pass
    // without showing anything.
    EXPECT_FALSE(text("GAME_REVIEW_DISCARD").empty());
}

} // namespace
