// Chips at a table of the stand-in game server: amounts broken into chip kinds of the
// match's small blind, flights frame by frame (length, gap, fade, stacking, sounds), bets
// gathered into the newest pot with the message gate on its timer, the pot views merged
// and stacked, the pots paid to the winners one after another (also beyond the fourth),
// and the picture of a table with bets and pots.
#include "TableAnimationFixture.h"

#include "Scenes/Game/scene/TableChips.h"
#include "base/TextFormat.h"
#include "kit/Screenshot.h"

#include "engine/layout/ActionTimeline.h"

#include <climits>
#include <cmath>

using namespace tabletest;
using engine::Vec2;
using gamemsg::kActionNotice;

namespace {

// The fixture builds the table with its views and the real table model; seated() then puts a
// TableChips on the stage and hands it those views. The bet piles in betChips are shared through a
// pointer in the views, so what bet() lays there is what the gathering later takes away. Each test
// calls seated() before it touches chips.
class TableChipsTest : public AnimationTest {
protected:
    // Ann on seat 0 of six with Bob on 1 and Cid on 3; blinds 5 / 10.
    void seated(int smallBlind = 5)
    {
        // With Ann's own seat 0 the ring is not turned: (seat - 0 + 6) % 6 is the seat itself, so
        // betLabels[1] and betLabels[3] below are Bob's and Cid's although labels go by local
        // index.
        Snapshot s = tableWith(6, 0, { { 1, 2002 }, { 3, 2003 } });
        s.smallBlind = smallBlind;
        buildTable(s);
        // A second call in one test gets a new stage from buildTable, while the earlier TableChips
        // still hangs on the earlier stage, so it is taken off there first.
        if (chips)
            chips->removeFromParent();
        chips = TableChips::create();
        ASSERT_NE(chips, nullptr);
        stage->addChild(chips);
        // The views are filled by buildTable, so they can be handed over only after it.
        chips->setViews(views);
    }

    // What the table does with a bet: the chips fly from the seat to its spot and stay.
    void bet(int seat, int amount)
    {
        // Bet piles go by seat number, but spots, positions and labels go by the seat's place on
        // the turned ring.
        const int local = seatView(seat)->getLocalIdx();
        std::vector<engine::Sprite*> flying = chips->createMoveChips(amount);
        // Each chip already lying raises the new target by 3, so a second bet lands on top of the
        // first. The pile must be measured before the new chips are inserted: after Cid's 10 (one
        // chip) the target for his 15 is 3 units up.
        const Vec2 target
            = betChipPositions[local] + Vec2(0, 3.0f * static_cast<float>(betChips[seat].size()));
        betChips[seat].insert(betChips[seat].end(), flying.begin(), flying.end());
        chips->showMoveChips(flying, seatPositions[local], target, false);
        views.betLabels[local]->setString(std::to_string(amount));
        views.betLabels[local]->setVisible(true);
    }

    static std::vector<std::string> pictures(const std::vector<engine::Sprite*>& sprites)
    {
        std::vector<std::string> names;
        for (engine::Sprite* sprite : sprites)
            names.push_back(sprite->describeText());
        // describeText() gives a sprite's picture file name, which lets a whole row of chips be
        // compared as strings.
        return names;
    }

    // A chip of the table's, lying or in flight.
    static bool isChip(const engine::Node* node)
    {
        // A chip changes its name between lying and flying, so both names count.
        return dynamic_cast<const engine::Sprite*>(node)
            && (node->getName() == TableChips::kChipName || node->getName() == TableChips::kFlyingChipName);
    }

    size_t chipsOnStage() const
    {
        size_t count = 0;
        for (engine::Node* child : stage->getChildren())
            count += isChip(child) ? 1 : 0;
        return count;
    }

    // Owned by the stage it was added to; null until seated() has run.
    TableChips* chips = nullptr;
};

// Counts run from the largest kind to the smallest, and entry k is drawn as icon_c_(7 - k). In
// small blinds the kinds are worth 2000, 1000, 200, 40, 10, 2 and 1, so one of each is 3253 small
// blinds, or 16265 at a small blind of 5.
TEST_F(TableChipsTest, AmountsBreakIntoChipKindsOfTheSmallBlind)
{
    // At a small blind of 5 the kinds are 10000, 5000, 1000, 200, 50, 10 and 5. For 14 that gives
    // one 10, and the remaining 4 is dropped.
    seated();
    struct Case {
        const char* what;
        int amount;
        TableChips::ChipCounts counts;
        std::vector<std::string> pictures;
    };
    const Case cases[] = {
        { "1000 + 200 + 3 x 10 + 5", 1235, { 0, 0, 1, 1, 0, 3, 1 },
            { "icon_c_5.png", "icon_c_4.png", "icon_c_2.png", "icon_c_2.png", "icon_c_2.png",
                "icon_c_1.png" } },
        { "one of each kind", 5 * 3253, { 1, 1, 1, 1, 1, 1, 1 },
            { "icon_c_7.png", "icon_c_6.png", "icon_c_5.png", "icon_c_4.png", "icon_c_3.png", "icon_c_2.png",
                "icon_c_1.png" } },
        { "a rest below the small blind is not shown", 14, { 0, 0, 0, 0, 0, 1, 0 }, { "icon_c_2.png" } },
        { "below the small blind", 4, {}, {} },
        { "nothing", 0, {}, {} },
        { "a negative amount", -50, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(chips->calculateChipsNumber(c.amount), c.counts);
        const std::vector<engine::Sprite*> made = chips->createMoveChips(c.amount);
        EXPECT_EQ(pictures(made), c.pictures);
        for (engine::Sprite* chip : made) {
            // createMoveChips puts the chips on the stage itself, hidden, so a caller that never
            // flies them has to remove them, as this loop does.
            EXPECT_EQ(chip->getParent(), stage);
            EXPECT_FALSE(chip->isVisible()) << "placed when it flies";
            EXPECT_EQ(chip->getName(), TableChips::kChipName);
            chip->removeFromParent();
        }
    }

    // The largest amount the server can send: counted in 64 bits, drawn up to the limit.
    const TableChips::ChipCounts most = chips->calculateChipsNumber(INT_MAX);
    // INT_MAX / 10000 is 214748 chips of the largest kind alone. The count stays exact; only the
    // number of sprites made is capped.
    EXPECT_EQ(most[0], INT_MAX / 10000);
    EXPECT_EQ(chips->createMoveChips(INT_MAX).size(), static_cast<size_t>(TableChips::kMaxChipsPerAmount));

    // A match record without a small blind has no chips, rather than a division by zero.
    seated(0);
    EXPECT_EQ(chips->calculateChipsNumber(1235), TableChips::ChipCounts {});
    EXPECT_TRUE(chips->createMoveChips(1235).empty());
}

// The expected frames fit two rules: a flight takes one frame per 40 units of way, cut to whole
// frames and never under 20 (900 units: 22), and the gap is 50 / count frames but at most 3 (40
// chips: 1.25).
TEST_F(TableChipsTest, FlightsFrameByFrame)
{
    // With a small blind of 1 the amount 1 is exactly one chip, so any number of chips can be put
    // together one by one.
    seated(1);
    struct Case {
        const char* what;
        int count;
        float distance;
        bool vanish;
        int flight; // frames
        float gap; // frames between chips
        const char* sound;
    };
    const Case cases[] = {
        { "one chip, a short way: 20 frames", 1, 300, true, 20, 3, "MoveChip.mp3" },
        { "five chips", 5, 400, true, 20, 3, "MoveChipFive.mp3" },
        { "six chips, a long way", 6, 1200, true, 30, 3, "MoveChips.mp3" },
        { "twenty-five chips: 2 frames apart", 25, 1000, false, 25, 2, "MoveChips.mp3" },
        { "forty chips: 1.25 frames apart", 40, 900, false, 22, 1.25f, "MoveChips.mp3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AudioRecorder::getInstance()->clear();
        std::vector<engine::Sprite*> flying;
        for (int i = 0; i < c.count; ++i) {
            const std::vector<engine::Sprite*> one = chips->createMoveChips(1);
            ASSERT_EQ(one.size(), 1u);
            flying.push_back(one.front());
        }
        // A vanishing chip leaves the stage as it lands, and the stage's reference goes with it.
        // The extra reference keeps it alive for the checks that follow.
        for (engine::Sprite* chip : flying)
            chip->retain();
        const Vec2 start(100, 200);
        // The factors 0.6 and 0.8 make the length of the way equal to c.distance: 300 becomes
        // (180, 240).
        const Vec2 end = start + Vec2(c.distance * 0.6f, c.distance * 0.8f);
        const float seconds = chips->showMoveChips(flying, start, end, c.vanish);
        // The returned time counts one gap for each chip, also for the last, so it ends one gap
        // after the last landing: one chip lands at frame 20, but the time is 23 / 60 s.
        EXPECT_FLOAT_EQ(seconds, (static_cast<float>(c.flight) + static_cast<float>(c.count) * c.gap) / 60);
        EXPECT_EQ(sounds(), std::vector<std::string> { c.sound });

        std::vector<Vec2> landed(flying.size());
        const int last
            = static_cast<int>(static_cast<float>(c.flight) + static_cast<float>(c.count - 1) * c.gap);
        for (int frame = 1; frame <= last + 2; ++frame) {
            kit.step();
            for (int i = 0; i < c.count; ++i) {
                engine::Sprite* chip = flying[static_cast<size_t>(i)];
                // Leaving and landing are both cut to whole frames. As the flight is a whole
                // number, its length stays the same: of forty chips, chip 3 leaves at 3 (3.75) and
                // lands at 25 (25.75), still 22 frames.
                const int leave = static_cast<int>(static_cast<float>(i) * c.gap);
                const int land
                    = static_cast<int>(static_cast<float>(c.flight) + static_cast<float>(i) * c.gap);
                SCOPED_TRACE("frame " + std::to_string(frame) + " chip " + std::to_string(i));
                if (frame < land) {
                    // Named so that a picture of the table at rest can wait for it.
                    EXPECT_EQ(chip->getName(), TableChips::kFlyingChipName);
                }
                if (frame <= leave) {
                    EXPECT_EQ(chip->getPosition(), start) << "waits for its turn";
                } else if (frame < land) {
                    // Quadratic ease-out between its two key frames.
                    const float t = static_cast<float>(frame - leave) / static_cast<float>(land - leave);
                    // Halfway in time, at t = 0.5, a chip has covered 0.75 of its way.
                    const float eased = 1 - (1 - t) * (1 - t);
                    const Vec2 to = c.vanish ? end : chip->getPosition(); // the stack spot jitters
                    // The path is checked only for vanishing chips, whose end point is exact.
                    if (c.vanish) {
                        EXPECT_NEAR(chip->getPosition().x, start.x + (to.x - start.x) * eased, 0.6f);
                        EXPECT_NEAR(chip->getPosition().y, start.y + (to.y - start.y) * eased, 0.6f);
                    }
                    // The fade fills the last kFadeFrames of the flight and reaches 0 on the
                    // landing frame. Chips that stay are never dimmed.
                    const int fadeFrom = land - TableChips::kFadeFrames;
                    if (c.vanish && frame > fadeFrom) {
                        EXPECT_NEAR(
                            chip->getOpacity(), 255.0 * (land - frame) / TableChips::kFadeFrames, 1.5);
                    } else {
                        EXPECT_EQ(chip->getOpacity(), 255);
                    }
                    EXPECT_NE(chip->getParent(), nullptr);
                } else if (frame == land) {
                    // Kept so that the loop after the flight can show that a landed chip does not
                    // move again while later ones arrive.
                    landed[static_cast<size_t>(i)] = chip->getPosition();
                    EXPECT_EQ(chip->getParent() == nullptr, c.vanish) << "a vanishing chip goes as it lands";
                }
            }
        }
        for (int i = 0; i < c.count && !c.vanish; ++i) {
            SCOPED_TRACE("stacked chip " + std::to_string(i));
            const Vec2 at = flying[static_cast<size_t>(i)]->getPosition();
            EXPECT_EQ(at, landed[static_cast<size_t>(i)]);
            // Chip i rests 3 * (i + 1) above the end point, so even the first lies 3 units up.
            // That is why bet() may aim at the height of the pile so far.
            EXPECT_FLOAT_EQ(at.y, end.y + 3.0f * static_cast<float>(i + 1));
            EXPECT_GE(at.x, end.x - 2);
            EXPECT_LE(at.x, end.x + 2);
            EXPECT_EQ(flying[static_cast<size_t>(i)]->getParent(), stage);
            EXPECT_EQ(flying[static_cast<size_t>(i)]->getName(), TableChips::kChipName) << "at rest";
        }
        for (engine::Sprite* chip : flying) {
            // Chips that stayed would otherwise lie on the stage during the next case; release()
            // pairs with the retain() above.
            chip->removeFromParent();
            chip->release();
        }
    }

    // No chips (an amount below the small blind): nothing flies, nothing sounds.
    engine::AudioRecorder::getInstance()->clear();
    // A returned time of 0 tells the caller that there is no flight to wait for.
    EXPECT_EQ(chips->showMoveChips({}, Vec2(0, 0), Vec2(100, 100), true), 0.0f);
    EXPECT_TRUE(sounds().empty());
}

// Gathering does its bookkeeping at once (piles, labels, round bets, the closed gate), while the
// chips fly over the next frames. The checks right after the call therefore need no step, and
// those on landing and gate do.
TEST_F(TableChipsTest, BetsGoIntoTheNewestPotAndTheGateWaitsForItsTimer)
{
    seated();
    struct Case {
        const char* what;
        std::vector<int> pots;
        int view; // the pot view the bets fly to
    };
    // The bets fly to the view of the last pot reported, but not past view 2, and to view 0 when
    // there is none.
    const Case cases[] = {
        { "the first round", { 60 }, 0 },
        { "a side pot", { 60, 30 }, 1 },
        { "three pots", { 60, 30, 20 }, 2 },
        { "five pots: the third view at most", { 60, 30, 20, 10, 10 }, 2 },
        { "no pot reported", {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.step(200);
        // The model must hold the round bets, as the gathering resets them there; bet() below only
        // lays the matching chips.
        ASSERT_TRUE(deliver(kActionNotice, fields({ 1, 2, 40, 1960, 0, 40 })));
        ASSERT_TRUE(deliver(kActionNotice, fields({ 3, 1, 25, 1975, 0, 65 })));
        EXPECT_EQ(model->GetPlayerManager()->getPlayerGameInfoByIndex(1).roundBet, 40);
        bet(1, 40);
        // Cid's 25 is laid as two bets, so his pile holds chips of two flights: 10, then 10 and 5.
        bet(3, 10);
        bet(3, 15);
        // Lets the bets land first, so that the chips are at rest when they are gathered.
        kit.step(60);
        // Copies, because the gathering empties the shared piles and the chips would be out of
        // reach.
        const std::vector<engine::Sprite*> bobs = betChips[1];
        const std::vector<engine::Sprite*> cids = betChips[3];
        ASSERT_EQ(cids.size(), 3u); // 10; 10 and 5
        for (engine::Sprite* chip : bobs)
            chip->retain();
        for (engine::Sprite* chip : cids)
            chip->retain();
        ASSERT_TRUE(deliver(kRoundEndNotice, [&](QMessage& m) {
            m << 0 << static_cast<int>(c.pots.size());
            for (int pot : c.pots)
                m << pot;
        }));
        chips->showUserActionTag(1, PlayerView::kActionFilling, 40);
        EXPECT_TRUE(seatView(1)->getActionBubble()->isVisible());
        // Cleared so that the round bet line looked for below can only come from the gathering.
        kit.console().clear();

        chips->moveBetChipsInPool();
        EXPECT_TRUE(betChips[1].empty());
        EXPECT_TRUE(betChips[3].empty());
        EXPECT_FALSE(views.betLabels[1]->isVisible());
        EXPECT_FALSE(views.betLabels[3]->isVisible());
        EXPECT_EQ(model->GetPlayerManager()->getPlayerGameInfoByIndex(1).roundBet, 0);
        EXPECT_EQ(model->GetPlayerManager()->getPlayerGameInfoByIndex(3).roundBet, 0);
        // The logged 40 is the bet as it was before the reset, since the model already reads 0
        // here.
        EXPECT_TRUE(kit.console().contains("player.CurRoundBet = 40"));
        EXPECT_FALSE(model->CanHandleMsg());
        EXPECT_TRUE(stage->isScheduled(TableChips::kDelayHandleKey));

        // The chip laid last leaves first: Cid's 5 moves before his first 10.
        kit.step(2);
        // With 3 frames between chips only the first to leave has moved after 2 frames.
        EXPECT_NE(cids[2]->getPosition(), betChipPositions[seatView(3)->getLocalIdx()]);
        // A chip waiting to leave stands on the bet spot itself, no longer at its height in the
        // pile, because the whole pile starts from one point.
        EXPECT_EQ(cids[0]->getPosition(), betChipPositions[seatView(3)->getLocalIdx()]);
        kit.step(40);
        // By now 42 frames have passed. Bob's 40 is four tens, the last of which left 9 frames
        // after the first, so all have landed.
        const Vec2 pool = views.pools[c.view]->getBetPosition();
        for (engine::Sprite* chip : bobs) {
            EXPECT_EQ(chip->getParent(), nullptr) << "landed on pot view " << c.view << " and gone";
            EXPECT_LT(chip->getPosition().distance(pool), 0.5f);
            chip->release();
        }
        for (engine::Sprite* chip : cids)
            chip->release();

        // The gate opens on the 2 s timer; gathering again keeps the one timer going.
        kit.step(120 - 42 - 1);
        // 2 + 40 + 77 steps make frame 119, the last one before the 2 s (120 frames) are up.
        EXPECT_FALSE(model->CanHandleMsg());
        kit.step();
        EXPECT_TRUE(model->CanHandleMsg());
        // Each case counts 120 frames from its own gathering, so no running timer may be carried
        // over.
        stage->unschedule(TableChips::kDelayHandleKey);
    }
}

TEST_F(TableChipsTest, PotViewsMergeTheOldestAndReuseTheirChips)
{
    seated();
    struct Case {
        const char* what;
        std::vector<int> pots;
        std::vector<int> shown; // the amounts of views 0..3, 0 hidden
    };
    // View 0 takes all pots but the last three, which get views 1 to 3: for six pots 10 + 20 + 30
    // = 60, then 40, 50 and 60. A sum past the range of int stays at INT_MAX instead of wrapping
    // to a negative amount.
    const Case cases[] = {
        { "one pot", { 100 }, { 100, 0, 0, 0 } },
        { "an empty main pot stays hidden", { 0, 50 }, { 0, 50, 0, 0 } },
        { "six pots: the first three share view 0", { 10, 20, 30, 40, 50, 60 }, { 60, 40, 50, 60 } },
        { "sums held at the ends of int", { INT_MAX, INT_MAX, 5, 5, 5 }, { INT_MAX, 5, 5, 5 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chips->showPools(c.pots);
        for (int view = 0; view < 4; ++view) {
            BetPool* pool = views.pools[view];
            EXPECT_EQ(pool->isVisible(), c.shown[static_cast<size_t>(view)] > 0) << "view " << view;
            const int amount = c.shown[static_cast<size_t>(view)];
            if (amount > 0) {
                EXPECT_EQ(pool->getAmountLabel()->getString(), std::to_string(amount));
            }
        }
    }
    // The last case left INT_MAX in view 0, far more chips than a stack may hold, so the stack is
    // full.
    EXPECT_EQ(views.pools[0]->getChips().size(), static_cast<size_t>(BetPool::kMaxChips))
        << "the largest pot drawn";
    chips->hidePools();
    for (BetPool* pool : views.pools)
        EXPECT_FALSE(pool->isVisible());

    // A stack: largest kind at the bottom, 3 units a chip, each fading in after the one below.
    BetPool* pool = views.pools[0];
    chips->showPools({ 1235 });
    const std::vector<engine::Sprite*> stack = pool->getChips();
    // At least six, not exactly six: the sprites of the larger pot shown before are kept for reuse
    // and are still in the list.
    ASSERT_GE(stack.size(), 6u);
    const std::vector<std::string> expected
        = { "icon_c_5.png", "icon_c_4.png", "icon_c_2.png", "icon_c_2.png", "icon_c_2.png", "icon_c_1.png" };
    for (size_t n = 0; n < 6; ++n) {
        SCOPED_TRACE("chip " + std::to_string(n));
        EXPECT_EQ(stack[n]->describeText(), expected[n]) << "the pictures of the flying chips";
        EXPECT_FLOAT_EQ(stack[n]->getPosition().y, 3.0f * static_cast<float>(n));
        const float x = stack[n]->getPosition().x;
        EXPECT_TRUE(x == -2 || x == 0 || x == 2) << x;
        EXPECT_TRUE(stack[n]->isVisible());
    }
    // Chip 3 fades in from 0.18 s: from opacity 100 to full in 0.1 s.
    kit.step(10);
    // Each chip waits 0.06 s longer than the one below. Chip 3 starts at 0.18 s, which is frame
    // 10.8, so it is untouched at frame 10, dimmed and rising at frame 11, and full again by frame
    // 17 (0.28 s).
    EXPECT_EQ(stack[3]->getOpacity(), 255) << "not yet dimmed";
    kit.step();
    EXPECT_GE(stack[3]->getOpacity(), 100);
    EXPECT_LT(stack[3]->getOpacity(), 130);
    kit.step(6);
    EXPECT_EQ(stack[3]->getOpacity(), 255);

    // A smaller pot reuses the sprites and hides the rest.
    chips->showPools({ 10 });
    EXPECT_EQ(pool->getChips().size(), stack.size());
    EXPECT_EQ(pool->getChips()[0], stack[0]);
    // The reused sprite showed the 1000 chip a moment ago, so its picture has to be replaced too.
    EXPECT_EQ(stack[0]->describeText(), "icon_c_2.png");
    for (size_t n = 1; n < stack.size(); ++n)
        EXPECT_FALSE(stack[n]->isVisible());

    // The total: hidden at 0, else the text table's format.
    chips->setPoolTotalChips(0);
    EXPECT_FALSE(views.potTotalLabel->isVisible());
    chips->setPoolTotalChips(150);
    EXPECT_TRUE(views.potTotalLabel->isVisible());
    EXPECT_EQ(views.potTotalLabel->getString(),
        formatText(TextTable::getInstance()->getTextByID("GAME_BOTTOM_POOL_FORMAT"), 150));
    // The comparison above would also hold if both sides lacked the amount; this one makes sure it
    // is there.
    EXPECT_NE(views.potTotalLabel->getString().find("150"), std::string::npos);
}

// The payout takes no arguments, so pot views, pots and settlement must all be in place before it
// is called. Every flight is then checked at three moments: the frame before it leaves, the frame
// it leaves, and the frame before its first chip lands.
TEST_F(TableChipsTest, PotsGoToTheirWinnersOneAfterAnother)
{
    seated();
    struct Flight {
        int view;
        int seat;
        int amount;
        int startFrame;
    };
    struct Case {
        const char* what;
        std::vector<int> pots;
        std::vector<PayLine> lines;
        std::vector<Flight> flights;
    };
    // A pot's payout starts 0.1 s a chip (of its last line) and 1 s after the one before.
    const Case cases[] = {
        { "a main pot and a side pot", { 300, 200 },
            { { 2002, 1, 2300, 300, { 300 } }, { 2003, 3, 2200, 200, { 0, 200 } } },
            // 300 = 1 x 200 + 2 x 50: three chips, so pot 1 waits 1.3 s.
            { { 0, 1, 300, 1 }, { 1, 3, 200, 78 } } },
        { "a split main pot", { 300 },
            { { kSelfId, 0, 2150, 150, { 150 } }, { 2002, 1, 2150, 150, { 150 } } },
            { { 0, 0, 150, 1 }, { 0, 1, 150, 1 } } },
        { "six pots: the merged three from view 0, the sixth from view 3", { 10, 10, 10, 10, 10, 60 },
            { { 2002, 1, 2030, 30, { 10, 10, 10 } }, { 2003, 3, 2080, 80, { 0, 0, 0, 10, 10, 60 } } },
            // 30: 3 x 10 (3 chips) -> 1.3 s; 10: one chip -> 1.1 s; 10: 1.1 s.
            { { 0, 1, 30, 1 }, { 1, 3, 10, 78 }, { 2, 3, 10, 144 }, { 3, 3, 60, 210 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.step(600);
        // Goes over a copy of the child list, because removing a child changes the list being
        // walked.
        for (engine::Node* child : std::vector<engine::Node*>(stage->getChildren()))
            if (isChip(child))
                child->removeFromParent();
        chips->showPools(c.pots);
        chips->setPoolTotalChips(500);
        ASSERT_TRUE(deliver(kRoundEndNotice, [&](QMessage& m) {
            m << 0 << static_cast<int>(c.pots.size());
            for (int pot : c.pots)
                m << pot;
        }));
        // A line names its winnings per pot in order; settlementOf fills the pots left out with 0,
        // so { 0, 200 } wins only the second.
        ASSERT_TRUE(deliver(kFinalChipsNotice, settlementOf(c.lines, {}, { 1, 2, 3, 4, 5 })));
        ASSERT_EQ(model->GetSettlement()->size(), c.lines.size());

        chips->movePoolChipsToPlayer();
        EXPECT_FALSE(views.potTotalLabel->isVisible());
        // Frames stepped since the payout began; start frames are counted from there.
        int frame = 0;
        for (size_t k = 0; k < c.flights.size(); ++k) {
            const Flight& f = c.flights[k];
            SCOPED_TRACE("flight from view " + std::to_string(f.view) + " to seat " + std::to_string(f.seat));
            // Winners who split a pot leave on the same frame, which has passed by now.
            if (frame >= f.startFrame)
                continue; // checked with the flight it leaves with
            // Stops one frame short of the start, where the pot view must still be showing its
            // chips.
            kit.step(f.startFrame - 1 - frame);
            if (f.startFrame > 1) {
                EXPECT_TRUE(views.pools[f.view]->isVisible()) << "waits for the pot before";
            }
            kit.step();
            frame = f.startFrame;
            EXPECT_FALSE(views.pools[f.view]->isVisible());
            // Every chip of the flights leaving now stands on the pot view, shown.
            const Vec2 from = views.pools[f.view]->getBetPosition();
            // Split winnings stand on one view together: 150 is three chips of 50, so two winners
            // make six.
            size_t expected = 0;
            for (const Flight& other : c.flights) {
                if (other.startFrame != f.startFrame)
                    continue;
                const TableChips::ChipCounts counts = chips->calculateChipsNumber(other.amount);
                for (int count : counts)
                    expected += static_cast<size_t>(count);
            }
            size_t leaving = 0;
            for (engine::Node* child : stage->getChildren()) {
                // Only visible chips count, since those of later payouts may exist but are hidden
                // until they fly.
                if (isChip(child) && child->isVisible() && child->getPosition().distance(from) < 0.5f)
                    ++leaving;
            }
            EXPECT_EQ(leaving, expected);
            // The first chip lands on the seat 20 frames later (a short way), and goes.
            kit.step(19);
            // One frame before landing, because on the landing frame the chip is already gone. At
            // 19 of 20 frames the ease-out has covered 0.9975 of the way, so a short flight is
            // well within 5 units of the seat.
            frame += 19;
            const Vec2 to = seatPositions[seatView(f.seat)->getLocalIdx()];
            bool near = false;
            for (engine::Node* child : stage->getChildren()) {
                if (child->getName() == TableChips::kFlyingChipName && child->getPosition().distance(to) < 5)
                    near = true;
            }
            EXPECT_TRUE(near) << "a chip about to land on seat " << f.seat;
        }
        // Time for the rest of the last payout's chips to land.
        kit.step(120);
        EXPECT_EQ(chipsOnStage(), 0u) << "every paid chip landed and went";
    }
}

} // namespace
