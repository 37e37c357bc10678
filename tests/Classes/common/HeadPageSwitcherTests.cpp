/*
 * Builds a strip of titled tabs on a running scene and checks its layout, the indicator that
 * slides under the chosen tab, and who hears of a choice. A tap moves the indicator and reports
 * the tab's index to the callback, while a selection made in code only moves it. The slide lasts
 * six frames, so positions are compared after that many steps.
 */
#include "common/HeadPageSwitcher.h"

#include "engine/render/PictureManifest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

class HeadPageSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::PictureManifest* pictures = engine::PictureManifest::getInstance();
        pictures->addPicture("transparent.png", { 10, 10, { 0, 0, 0, 0 } });
        pictures->addPicture("tab_line.png", { 120, 6, { 255, 200, 0, 255 } });
        kit.runScene();
    }
    // The manifest is a shared instance, so pictures left in it would still be there for later
    // tests.
    void TearDown() override { engine::PictureManifest::getInstance()->clear(); }

    engine::testkit::TestKit kit;
};

TEST_F(HeadPageSwitcherTest, FourTabsAcrossTheWidthAndASlidingIndicator)
{
    HeadPageSwitcher* strip
        = HeadPageSwitcher::create({ "All", "Clubs", "Players", "Tables" }, "tab_line.png");
    ASSERT_NE(strip, nullptr);
    kit.scene()->addChild(strip);
    std::vector<int> chosen;
    strip->setTitleCallback([&](int index) { chosen.push_back(index); });

    const auto& tabs = strip->getTabs();
    ASSERT_EQ(tabs.size(), 4u);
    // Four tabs share 720, which makes each 180 wide, with centres at 90 + 180 * i.
    const float xs[] = { 90, 270, 450, 630 };
    for (size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tabs[i]->getPosition(), engine::Vec2(xs[i], 38));
        EXPECT_EQ(tabs[i]->getContentSize(), engine::Size(180, 60));
        EXPECT_EQ(tabs[i]->getTitleFontName(), "幼圆");
        EXPECT_FLOAT_EQ(tabs[i]->getTitleFontSize(), 26);
        EXPECT_FLOAT_EQ(tabs[i]->getZoomScale(), 0.01f);
    }
    EXPECT_EQ(tabs[1]->getTitleText(), "Clubs");
    kit.step(6);
    EXPECT_EQ(strip->getIndicator()->getPosition(), engine::Vec2(90, 5));

    // x = 450 is the centre of the third tab, index 2.
    kit.tap(engine::Vec2(450, 38));
    EXPECT_EQ(chosen, (std::vector<int> { 2 }));
    kit.step(3); // eased in: less than half way after half the time
    const float halfway = strip->getIndicator()->getPositionX();
    // The way from 90 to 450 has its middle at 270, which an even slide would reach after three of
    // the six frames.
    EXPECT_GT(halfway, 90);
    EXPECT_LT(halfway, 270);
    kit.step(3);
    EXPECT_EQ(strip->getIndicator()->getPosition(), engine::Vec2(450, 5));
    for (engine::ui::Button* tab : tabs)
        EXPECT_EQ(tab->getTitleColor(), engine::Color3B(255, 255, 255));

    // In code: moves, but does not report.
    strip->selectTitle(3);
    kit.step(6);
    EXPECT_EQ(strip->getIndicator()->getPosition(), engine::Vec2(630, 5));
    EXPECT_EQ(chosen.size(), 1u);

    strip->updateTitles({ "A", "B" }); // fewer entries than tabs: the rest stay
    EXPECT_EQ(tabs[0]->getTitleText(), "A");
    EXPECT_EQ(tabs[2]->getTitleText(), "Players");
}

TEST_F(HeadPageSwitcherTest, NoTitlesOrNoIndicatorGiveNoStrip)
{
    engine::testkit::ConsoleCapture quiet;
    // Each call spoils one argument only: first the titles with a known picture, then the picture
    // with a valid title.
    EXPECT_EQ(HeadPageSwitcher::create({}, "tab_line.png"), nullptr);
    EXPECT_EQ(HeadPageSwitcher::create({ "A" }, "missing.png"), nullptr);
}
