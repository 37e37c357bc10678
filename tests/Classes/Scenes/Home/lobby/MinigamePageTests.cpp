// The slot minigame frame by frame on the manual clock: the page's slide and its pool
// answer, the bet boxes, the chips check, a spin from the lever's animation through the
// reels' starts, the answer, the staggered stops and the rests, the result display of each
// kind with its number rolls (timers shorter than a frame), the touches the page swallows
// during a spin, the answer's time-out box and the back key; screenshots.
#include "Classes/Scenes/Home/account/AccountWidgetFixture.h"

#include "Scenes/Home/lobby/MinigamePage.h"
#include "Scenes/Home/lobby/ScrollNode.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/KeyboardDispatcher.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"

#include "engine/event/EventDispatcher.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

#include <gtest/gtest-spi.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

constexpr int kChips = 5000;

} // namespace

class MinigamePageTest : public AccountWidgetTest {
protected:
    void SetUp() override
    {
        AccountWidgetTest::SetUp();
        // The application's search paths, for the texts and the animations.
        ConfigManager::getInstance();
        UserData::getInstance()->SetChipsNum(kChips);
        // The boxes are written down; a test presses a button by running its action.
        ui::Links links = ui::widgetLinks();
        links.showBox = [this](const ui::Box& box) { boxes.push_back(box); };
        ui::setLinks(std::move(links));
        page = MinigamePage::create();
        ASSERT_NE(page, nullptr);
        page->setName("minigame");
        page->setVisible(false);
        kit.scene()->addChild(page, 256);
    }

    void TearDown() override
    {
        if (page)
            page->removeFromParent();
        kit.step();
        KeyboardDispatcher::getInstance()->clear();
        ui::resetLinks();
        HomeData::destroyInstance();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        UserData::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::CSLoader::purgeCache();
    }

    void open()
    {
        page->show();
        kit.stepSeconds(0.3);
    }

    std::string shown(const char* label) const
    {
        auto* found = kit.findAs<engine::Label>(std::string("minigame/") + label);
        return found ? found->getString() : std::string("<none>");
    }

    int maskZ() const { return page->getMask()->getLocalZOrder(); }

    // The lever, then its animation to its last frame: the reels start in that frame.
    void pullLever()
    {
        ASSERT_TRUE(kit.tap("minigame/m_lever"));
        for (int frame = 0; frame < 60 && !page->getReel(0)->isScrolling(); ++frame)
            kit.step();
        ASSERT_TRUE(page->getReel(0)->isScrolling());
    }

    void answer(const Game777Result& result)
    {
        Game777Result copy = result;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            events::kGame777BeginGameBack, &copy);
    }

    // Frames until the right reel rests; the frames at which each reel rested.
    std::vector<int> stepUntilTheReelsRest(int limit = 400)
    {
        std::vector<int> rested(MinigamePage::kReels, -1);
        for (int frame = 1; frame <= limit; ++frame) {
            kit.step();
            for (int i = 0; i < MinigamePage::kReels; ++i)
                if (rested[static_cast<size_t>(i)] < 0 && !page->getReel(i)->isScrolling())
                    rested[static_cast<size_t>(i)] = frame;
            if (rested[2] >= 0)
                break;
        }
        return rested;
    }

    void tapBoxButton()
    {
        ASSERT_FALSE(boxes.empty());
        if (boxes.back().onFirst)
            boxes.back().onFirst();
        kit.step();
    }

    MinigamePage* page = nullptr;
    std::vector<ui::Box> boxes;
};

TEST_F(MinigamePageTest, ItSlidesInAsksForThePoolAndKeepsExactlyOneBetChosen)
{
    page->show();
    EXPECT_TRUE(page->isVisible());
    EXPECT_FLOAT_EQ(page->getPositionX(), 720);
    kit.step(6);
    EXPECT_GT(page->getPositionX(), 0);
    EXPECT_LT(page->getPositionX(), 720);
    kit.step(6);
    EXPECT_FLOAT_EQ(page->getPositionX(), 0) << "0.2 s";
    EXPECT_TRUE(kit.console().contains("RequestGame777BufScore"));
    EXPECT_EQ(shown("label_chips"), "5000");
    EXPECT_EQ(shown("label_pool"), "0");
    EXPECT_EQ(maskZ(), 0);

    // The pool comes as the pointer's value.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        events::kGame777BufScore, reinterpret_cast<void*>(static_cast<uintptr_t>(123456)));
    EXPECT_EQ(shown("label_pool"), "123456");

    auto box = [&](int i) { return kit.findAs<engine::ui::CheckBox>("minigame/bet_" + std::to_string(i)); };
    EXPECT_EQ(page->getBet(), 30);
    EXPECT_TRUE(box(0)->isSelected());
    ASSERT_TRUE(kit.tap("minigame/bet_2"));
    EXPECT_EQ(page->getBet(), 300);
    ASSERT_TRUE(kit.tap("minigame/bet_2"));
    EXPECT_EQ(page->getBet(), 300) << "the chosen box again changes nothing";
    for (int i = 0; i < MinigamePage::kBets; ++i)
        EXPECT_EQ(box(i)->isSelected(), i == 2) << i;
    ASSERT_TRUE(kit.tap("minigame/bet_3"));
    EXPECT_EQ(page->getBet(), 1000);
    for (int i = 0; i < MinigamePage::kBets; ++i)
        EXPECT_EQ(box(i)->isSelected(), i == 3) << i;

    // A bet above the chips: the box, and the lever stays usable.
    UserData::getInstance()->SetChipsNum(999);
    ASSERT_TRUE(kit.tap("minigame/m_lever"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "筹码不足，请充值后再试！");
    EXPECT_EQ(boxes[0].firstButton, "确定");
    EXPECT_EQ(maskZ(), 0);
    EXPECT_FALSE(page->isScheduled(MinigamePage::kTimeoutKey));
    tapBoxButton();
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MinigamePage"));
}

TEST_F(MinigamePageTest, ASpinWithoutWinRunsFromTheLeverToTheRestsAndRollsThePool)
{
    open();
    ASSERT_TRUE(kit.tap("minigame/m_lever"));
    EXPECT_EQ(maskZ(), MinigamePage::kMaskSpinZOrder);
    EXPECT_FALSE(kit.find("minigame/m_lever")->isVisible());
    EXPECT_TRUE(page->isScheduled(MinigamePage::kTimeoutKey));
    // The lever's animation is 24 frames; the reels start at its last one.
    kit.step(23);
    EXPECT_FALSE(page->getReel(0)->isScrolling());
    kit.step();
    EXPECT_TRUE(kit.find("minigame/m_lever")->isVisible());
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(page->getReel(i)->isScrolling()) << i;
    EXPECT_TRUE(kit.console().contains("RequestGame777Begin: no message for a spin of 30"));
    EXPECT_EQ(shown("label_chips"), "4970");
    EXPECT_EQ(UserData::getInstance()->GetChipsNum(), kChips) << "the figure only";

    // Each reel steps from the frame after its delay (0, 0.1 and 0.2 s) runs out.
    std::vector<float> start;
    for (int i = 0; i < 3; ++i)
        start.push_back(page->getReel(i)->getStripPosition());
    std::vector<int> firstMove(3, -1);
    for (int frame = 1; frame <= 20; ++frame) {
        kit.step();
        for (int i = 0; i < 3; ++i)
            if (firstMove[static_cast<size_t>(i)] < 0 && page->getReel(i)->getStripPosition() != start[i])
                firstMove[static_cast<size_t>(i)] = frame;
    }
    EXPECT_EQ(firstMove, (std::vector<int> { 2, 7, 13 }));

    // While the reels run, the page takes no touch, its back button included: its mask
    // takes them.
    EXPECT_NONFATAL_FAILURE(kit.tap("minigame/m_back"), "is taken by Layer \"mask\"");
    kit.stepSeconds(0.3);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FLOAT_EQ(page->getPositionX(), 0);
    EXPECT_NONFATAL_FAILURE(kit.tap("minigame/bet_1"), "is taken by Layer \"mask\"");
    EXPECT_EQ(page->getBet(), 30);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MinigameSpinning"));

    // The answer: after 1.3 s the left reel stops at once, the middle after 0.5 s, the right
    // after 1 s; each rests in the 56th frame after its stop took effect.
    answer({ Game777Result::kNoWin, 0, 3, 10, 5, 500 });
    EXPECT_TRUE(page->isAnswered());
    const std::vector<int> rested = stepUntilTheReelsRest();
    EXPECT_EQ(rested, (std::vector<int> { 78 + 1 + 55, 78 + 30 + 55, 78 + 60 + 55 }));
    const int cells[] = { 10, 17, 12 };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page->getReel(i)->getCentredCell(), cells[i]) << i;

    // At the right reel's rest: the win at once, the page ready again, the pool counting up.
    EXPECT_EQ(shown("label_win"), "0");
    EXPECT_EQ(maskZ(), 0);
    EXPECT_EQ(kit.findAs<engine::Sprite>("minigame/m_selectbox")->getOpacity(), 0);
    // 500 units in 0.5 s is a tick each 1 ms: about 17 a frame, the last in the 30th frame.
    kit.step(15);
    const int half = MinigamePage::labelNumber(page->getPoolLabel());
    EXPECT_GE(half, 240);
    EXPECT_LE(half, 260);
    kit.step(14);
    EXPECT_LT(MinigamePage::labelNumber(page->getPoolLabel()), 500);
    kit.step();
    EXPECT_EQ(shown("label_pool"), "500");
    kit.step(10);
    EXPECT_EQ(shown("label_pool"), "500") << "the roll ended at its target";
    EXPECT_FALSE(page->isScheduled("labelNumberActionTo" + std::to_string(MinigamePage::getRollCount())));

    // The answer came in time: the time-out shows nothing.
    kit.stepSeconds(2);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MinigamePageTest, ACoinWinCountsTheWinIntoTheChipsAndALineWinLightsTheLine)
{
    open();
    pullLever();
    answer({ Game777Result::kCoinWin, 200, 0, 1, 2, 800 });
    stepUntilTheReelsRest();
    EXPECT_EQ(shown("label_win"), "200");
    EXPECT_EQ(maskZ(), MinigamePage::kMaskSpinZOrder) << "not before the coins";
    EXPECT_NE(kit.find("minigame/jinbi"), nullptr);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MinigameCoins"));
    // The coins' 45 frames, then 1.5 s of counting: the win down, the chips up to the player's.
    kit.step(45);
    EXPECT_EQ(kit.find("minigame/jinbi"), nullptr);
    kit.step(45);
    const int win = MinigamePage::labelNumber(page->getWinLabel());
    const int chips = MinigamePage::labelNumber(page->getChipsLabel());
    EXPECT_GT(win, 0);
    EXPECT_LT(win, 200);
    EXPECT_GT(chips, 4970);
    EXPECT_LT(chips, kChips);
    kit.step(45);
    EXPECT_EQ(shown("label_win"), "0");
    EXPECT_EQ(shown("label_chips"), "5000");
    EXPECT_EQ(maskZ(), MinigamePage::kMaskSpinZOrder);
    kit.step(6);
    EXPECT_EQ(maskZ(), 0) << "1.6 s after the coins";

    // Kind 0: the line lights, the coins run in it, the pool counts to the pool and to 0,
    // and when the line has faded the pool shows the win.
    pullLever();
    answer({ 0, 300, 6, 6, 6, 900 });
    stepUntilTheReelsRest();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page->getReel(i)->getCentredCell(), 13) << "picture 7";
    auto* line = kit.findAs<engine::Sprite>("minigame/m_selectbox");
    kit.step(30);
    EXPECT_EQ(line->getOpacity(), 255);
    kit.step(30);
    EXPECT_FLOAT_EQ(line->getScale(), 1.2f);
    kit.step(18);
    EXPECT_FLOAT_EQ(line->getScale(), 1.0f);
    EXPECT_NE(kit.find("minigame/jinbi"), nullptr);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MinigameLineWin"));
    kit.step(120);
    EXPECT_EQ(maskZ(), MinigamePage::kMaskSpinZOrder);
    kit.step(30);
    EXPECT_EQ(line->getOpacity(), 0);
    EXPECT_EQ(maskZ(), 0);
    EXPECT_EQ(shown("label_pool"), "300");
    EXPECT_EQ(shown("label_win"), "0");
}

TEST_F(MinigamePageTest, WithoutAnAnswerTheBusyBoxHidesThePageAndTheBackKeyLeavesASpin)
{
    open();
    ASSERT_TRUE(kit.tap("minigame/m_lever"));
    kit.stepSeconds(3.9);
    EXPECT_TRUE(boxes.empty());
    kit.stepSeconds(0.2);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "服务器繁忙，请稍后再试！");
    EXPECT_EQ(boxes[0].firstButton, "确定");
    EXPECT_TRUE(page->getReel(2)->isScrolling()) << "the reels run on";
    tapBoxButton();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page->isVisible());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(page->getReel(i)->isScrolling());
        EXPECT_EQ(page->getReel(i)->getCentredCell(), 7) << "back at rest";
    }

    // Shown again the page reacts; the back key leaves a spin whose right reel was asked
    // for a cell past the strip (refused by the reel, which runs on).
    open();
    EXPECT_EQ(maskZ(), 0);
    pullLever();
    answer({ Game777Result::kNoWin, 0, 1, 2, 13, 0 });
    kit.stepSeconds(4);
    EXPECT_TRUE(kit.console().contains("index 13 lies past the strip, refused"));
    EXPECT_TRUE(page->getReel(2)->isScrolling());
    EXPECT_FALSE(page->getReel(0)->isScrolling());
    EXPECT_EQ(maskZ(), MinigamePage::kMaskSpinZOrder);
    kit.pressBack();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page->isVisible());
    EXPECT_FALSE(page->getReel(2)->isScrolling());
    EXPECT_EQ(page->getReel(2)->getCentredCell(), 7);
}

TEST_F(MinigamePageTest, ARollToTheNumberShownDoesNothingAndEachRollHasItsOwnKey)
{
    engine::Label* win = page->getWinLabel();
    const int before = MinigamePage::getRollCount();
    page->labelNumberActionTo(win, 0, 1);
    EXPECT_EQ(MinigamePage::getRollCount(), before) << "0 is shown";
    page->labelNumberActionTo(win, 3, 1.5f);
    EXPECT_EQ(MinigamePage::getRollCount(), before + 1);
    EXPECT_TRUE(page->isScheduled("labelNumberActionTo" + std::to_string(before + 1)));
    // Three units in 1.5 s: one each 0.5 s, in frames 30, 60 and 90.
    kit.step(29);
    EXPECT_EQ(win->getString(), "0");
    kit.step();
    EXPECT_EQ(win->getString(), "1");
    kit.step(60);
    EXPECT_EQ(win->getString(), "3");
    EXPECT_FALSE(page->isScheduled("labelNumberActionTo" + std::to_string(before + 1)));
    // A label without digits reads as 0.
    win->setString("abc");
    EXPECT_EQ(MinigamePage::labelNumber(win), 0);
}

TEST_F(MinigamePageTest, ARollFasterThanTheFramesLaysItsLabelOutOnceAFrame)
{
    // Targets are the server's: 2,000,000,000 units in 0.5 s are 66 million a frame.
    struct Case {
        const char* what;
        int from, to;
    };
    const Case cases[] = {
        { "0 to 2,000,000,000", 0, 2000000000 },
        { "INT_MIN to INT_MAX", INT_MIN, INT_MAX },
        { "INT_MAX to INT_MIN", INT_MAX, INT_MIN },
    };
    engine::Label* pool = page->getPoolLabel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pool->setString(std::to_string(c.from));
        page->labelNumberActionTo(pool, c.to, 0.5f);
        const std::string key = "labelNumberActionTo" + std::to_string(MinigamePage::getRollCount());
        long long last = c.from;
        int frames = 0;
        while (page->isScheduled(key) && frames < 40) {
            const size_t layouts = pool->getLayoutCount();
            kit.step();
            ++frames;
            EXPECT_LE(pool->getLayoutCount() - layouts, 1u) << "frame " << frames;
            // Where the roll has reached: always on its way, never past its target.
            const long long shown = MinigamePage::labelNumber(pool);
            EXPECT_TRUE(c.to > c.from ? shown >= last && shown <= c.to : shown <= last && shown >= c.to)
                << "frame " << frames << ": " << shown;
            last = shown;
        }
        EXPECT_EQ(pool->getString(), std::to_string(c.to));
        EXPECT_FALSE(page->isScheduled(key));
        EXPECT_GE(frames, 30) << "the roll takes its duration";
        EXPECT_LE(frames, 31);
    }
}
