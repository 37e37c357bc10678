/*
 * Runs a page derived from TitleWithBackLayer above a button and a keyboard delegate, and checks
 * its layout, its slides, and who receives touches and back keys. SetUp puts the button and the
 * delegate in place first and adds the page hidden, so whatever gets past the page shows up in
 * their counters. A slide takes twelve frames, which is why the tests step that many before they
 * judge where it ended. The page gives up its place among the keyboard delegates when hide or
 * remove is called, before the slide is over.
 */
#include "common/TitleWithBackLayer.h"

#include "OverlayFixture.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <cmath>

namespace {

// A derived page, as the sub-pages are: its own hide answers the back button too.
class CountingPage : public TitleWithBackLayer {
public:
    // A page whose init fails is deleted and null returned. Otherwise it goes to the autorelease
    // pool, so the caller must add it to a parent to keep it.
    static CountingPage* create(const std::string& title)
    {
        auto* page = new CountingPage();
        if (!page->init(title)) {
            delete page;
            return nullptr;
        }
        page->autorelease();
        return page;
    }
    void hide() override
    {
        // Counts the calls that reach the derived class, which shows that the back button and the
        // back key both go through the override.
        ++hides;
        TitleWithBackLayer::hide();
    }
    int hides = 0;
};

class TitleWithBackLayerTest : public OverlayTest {
protected:
    void SetUp() override
    {
        OverlayTest::SetUp();
        addButtonBelow();
        // Registered before the page is shown, so a shown page comes ahead of it for the back key.
        KeyboardDispatcher::getInstance()->addDelegate(&below);
        page = CountingPage::create("俱乐部");
        ASSERT_NE(page, nullptr);
        page->setName("page");
        kit.scene()->addChild(page);
        page->setVisible(false);
    }
    CountingPage* page = nullptr;
};

TEST_F(TitleWithBackLayerTest, FrameLayout)
{
    engine::Node* bar = kit.find(page, "titlebar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getLocalZOrder(), 255);
    // The screen is 1280 high, so the centre of a bar of 100 that touches the top lies at 1280 -
    // 50 = 1230.
    EXPECT_EQ(bar->getPosition(), engine::Vec2(360, 1230)); // a 100-high bar touching the top
    EXPECT_EQ(kit.find(page, "background")->getPosition(), engine::Vec2(360, 640));
    EXPECT_EQ(kit.find(page, "titlebar/btn_back")->getPosition(), engine::Vec2(40, 40));
    auto* option = dynamic_cast<engine::ui::Button*>(kit.find(page, "titlebar/btn_option"));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->getAnchorPoint(), engine::Vec2(1, 0.5f));
    // With the anchor on its right edge, the button ends at 680, 40 short of the bar's right end,
    // whatever its width.
    EXPECT_EQ(option->getPosition(), engine::Vec2(680, 40));
    EXPECT_EQ(option->getNormalFile(), "option_title.png");
    EXPECT_EQ(option->getTitleColor(), engine::Color3B(192, 163, 117));
    auto* title = dynamic_cast<engine::Label*>(kit.find(page, "titlebar/title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "俱乐部");
    EXPECT_EQ(title->getSystemFontName(), "幼圆");
    EXPECT_EQ(title->getSystemFontSize(), 30);
    EXPECT_EQ(title->getTextColor(), engine::Color4B(192, 163, 117, 255));

    // A title wider than the bar is neither cut nor wrapped.
    page->setTitleText(std::string(80, 'W'));
    EXPECT_EQ(title->getStringNumLines(), 1);
    EXPECT_GT(title->getContentSize().width, 720);
}

TEST_F(TitleWithBackLayerTest, SlidesInAndOutInAFifthOfASecond)
{
    page->show();
    EXPECT_TRUE(page->isVisible());
    // The page jumps one screen width to the right as soon as show is called, before a frame has
    // run.
    EXPECT_EQ(page->getPosition(), engine::Vec2(720, 0));
    kit.step();
    // Ease-in t^0.2: most of the way after the first of twelve frames.
    EXPECT_NEAR(page->getPositionX(), 720 * (1 - std::pow(1.0f / 12, 0.2f)), 0.5f);
    kit.step(11);
    EXPECT_EQ(page->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(page));

    page->hide();
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(page));
    kit.step();
    // Ease-out t^5: barely moved after the first frame.
    EXPECT_NEAR(page->getPositionX(), 720 * std::pow(1.0f / 12, 5.0f), 0.5f);
    // The page stays visible during the slide out and is hidden only on arrival.
    EXPECT_TRUE(page->isVisible());
    kit.step(11);
    EXPECT_EQ(page->getPosition(), engine::Vec2(720, 0));
    EXPECT_FALSE(page->isVisible());
}

TEST_F(TitleWithBackLayerTest, TheBackButtonSendsItsEventThenHides)
{
    page->show();
    kit.step(12);
    // Drops what was recorded so far, so that the exact list compared below holds just what the
    // button sends.
    kit.clearEvents();

    ASSERT_TRUE(kit.pressAndSlideOff("page/btn_back", engine::Vec2(400, 400)));
    EXPECT_EQ(kit.eventCount("EVENT_TITLEWITHBACKLAYER_BACK"), 0u);
    EXPECT_EQ(page->hides, 0);

    ASSERT_TRUE(kit.tap("page/btn_back"));
    ASSERT_EQ(kit.eventNames(), (std::vector<std::string> { "EVENT_TITLEWITHBACKLAYER_BACK" }));
    EXPECT_EQ(kit.events()[0].userData, nullptr);
    EXPECT_EQ(page->hides, 1);
    kit.step(12);
    EXPECT_FALSE(page->isVisible());
}

TEST_F(TitleWithBackLayerTest, TheBackKeyStopsAtAShownPage)
{
    page->show();
    kit.step(12);
    kit.pressBack();
    EXPECT_EQ(page->hides, 1);
    EXPECT_EQ(below.backKeys, 0);
    // The first key press has started the slide out; the next one finds the page gone from the
    // delegates and reaches the probe.
    kit.step(12);
    kit.pressBack();
    EXPECT_EQ(below.backKeys, 1);

    // Without a back button the key is consumed and nothing happens.
    page->setBackBtnVisibale(false);
    page->show();
    kit.step(12);
    kit.pressBack();
    // Still the count from the first key press: this one neither hid the page nor reached the
    // probe below.
    EXPECT_EQ(page->hides, 1);
    EXPECT_EQ(below.backKeys, 1);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(kit.find(page, "btn_back"))->isEnabled());
}

TEST_F(TitleWithBackLayerTest, OnlyAShownPageSwallowsTouches)
{
    kit.tap(engine::Vec2(360, 300));
    // The page is already in the scene above the button, but while invisible it lets the tap
    // through.
    EXPECT_EQ(tapsBelow, 1);
    page->show();
    kit.step(12);
    kit.tap(engine::Vec2(360, 300));
    EXPECT_EQ(tapsBelow, 1);
}

TEST_F(TitleWithBackLayerTest, ShownTwiceHiddenOnceStaysOnTheStackOnce)
{
    page->show();
    page->show();
    page->hide();
    // One hide undoes one of the two shows, so the page keeps a single entry and still receives
    // the back key.
    EXPECT_EQ(delegateCount(), 2u); // the probe below and one entry of the page
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(page));
}

TEST_F(TitleWithBackLayerTest, RemoveLeavesTheStackAtOnceAndTheParentAfterTheSlide)
{
    page->show();
    kit.step(12);
    page->remove();
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(page));
    kit.tap(engine::Vec2(360, 300)); // the barrier is off at once
    EXPECT_EQ(tapsBelow, 1);
    // After eleven of the twelve frames the page is still in the scene; the next frame ends the
    // slide and takes it out.
    kit.step(11);
    EXPECT_NE(kit.find("page"), nullptr);
    kit.step();
    EXPECT_EQ(kit.find("page"), nullptr);
}

} // namespace
