// The notice web view (the first page full-screen, the title bar after a link, the back
// button, the close address and the close button, the touches it swallows) and the lobby
// title bar's three tabs and their callback.
#include "Classes/Scenes/Home/account/AccountWidgetFixture.h"

#include "Scenes/Home/lobby/NoticeView.h"
#include "Scenes/Home/lobby/TitleBar.h"
#include "common/ConfigManager.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/WebView.h"

#include <vector>

namespace {

// Checks the notice view by steering its web view by hand, and the lobby title bar by tapping its
// tabs. The notice fixture sets these addresses before it creates the view, then adds the view to
// the scene and keeps its web view. Starting a page and finishing it are separate steps, and the
// switch between full screen and title bar is checked after the second. The addresses are static
// on NoticeView, so they outlast a view and are emptied after the test.
const NoticeView::Addresses kAddresses { "https://notice.test/index.html", "https://notice.test/close.html" };

} // namespace

class NoticeViewTest : public AccountWidgetTest {
protected:
    void SetUp() override
    {
        AccountWidgetTest::SetUp();
        NoticeView::setAddresses(kAddresses);
        // The new view opens the first page by itself, with no load call from the test, so the
        // addresses must already be set here.
        view = NoticeView::create();
        ASSERT_NE(view, nullptr);
        // This name is the root of the paths the taps use, such as notice/btn_back.
        view->setName("notice");
        kit.scene()->addChild(view);
        web = view->getWebView();
    }

    void TearDown() override { NoticeView::setAddresses({}); }

    // The reader follows a link on the page shown.
    void follow(const std::string& url)
    {
        web->loadURL(url);
        // The title bar and the web view's size are compared after this call, because loadURL
        // alone leaves the page unfinished.
        web->finishLoading(true);
    }

    NoticeView* view = nullptr;
    engine::ui::WebView* web = nullptr;
};

TEST_F(NoticeViewTest, TheFirstPageFillsTheScreenAndALinkBringsBackTheTitleBar)
{
    EXPECT_EQ(web->getURL(), kAddresses.page);
    EXPECT_TRUE(web->isScalesPageToFit());
    EXPECT_TRUE(kit.console().contains(kAddresses.page));
    auto* title = view->getTitleBar();
    // The bar is placed by its centre, half its height below 1280, so its upper edge meets the top
    // of the screen.
    EXPECT_FLOAT_EQ(title->getPositionY(), 1280 - title->getContentSize().height / 2);

    web->finishLoading(true);
    EXPECT_FALSE(title->isVisible());
    EXPECT_FLOAT_EQ(web->getContentSize().height, 1280);
    EXPECT_FLOAT_EQ(web->getPositionY(), 640);
    // The back button on the first page does nothing.
    kit.tap(engine::testkit::TestKit::centreOf(kit.find("notice/btn_back")));
    // A reload of the same page would leave getURL unchanged, so the number of loads is compared
    // instead.
    EXPECT_EQ(web->getLoadedURLs().size(), 1u);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "NoticeViewFirstPage"));

    follow("https://notice.test/news/7.html");
    EXPECT_TRUE(title->isVisible());
    EXPECT_FLOAT_EQ(web->getContentSize().height, NoticeView::kWebHeight);
    // Centred at half its height, the web view starts at the bottom edge and leaves the strip
    // above kWebHeight to the title bar.
    EXPECT_FLOAT_EQ(web->getPositionY(), NoticeView::kWebHeight / 2);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "NoticeViewLinkedPage"));

    ASSERT_TRUE(kit.tap("notice/btn_back"));
    EXPECT_EQ(web->getURL(), kAddresses.page);
    web->finishLoading(true);
    EXPECT_FALSE(title->isVisible()) << "back on the first page, full-screen again";
}

TEST_F(NoticeViewTest, TheCloseAddressAndTheCloseButtonCloseTheView)
{
    web->finishLoading(true);
    web->loadURL(kAddresses.close);
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(web->isVisible());
    EXPECT_EQ(web->getURL(), kAddresses.page) << "the close address is never opened";
    EXPECT_TRUE(kit.console().contains(kAddresses.close));

    // The closed view was hidden and not removed, so the same object can be shown again.
    view->show();
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(web->isVisible());
    EXPECT_EQ(web->getURL(), kAddresses.page) << "the view keeps its page";
    ASSERT_TRUE(kit.tap("notice/btn_close"));
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->getParent(), static_cast<engine::Node*>(kit.scene()))
        << "closing keeps the view in the scene";
}

TEST_F(NoticeViewTest, AShownViewSwallowsTouchesAndAClosedOneLetsThemThrough)
{
    int pressed = 0;
    engine::ui::Button* under = engine::ui::Button::create("button_back.png");
    under->setPosition({ 200, 300 });
    under->addClickEventListener([&](engine::Ref*) { ++pressed; });
    // The order of -1 puts the button beneath the view, so a touch on both meets the view first.
    kit.scene()->addChild(under, -1);

    kit.tap(engine::Vec2(200, 300));
    EXPECT_EQ(pressed, 0);
    view->close();
    kit.tap(engine::Vec2(200, 300));
    EXPECT_EQ(pressed, 1);
}

TEST_F(NoticeViewTest, UnsetAddressesFollowTheChosenWebServer)
{
    // Drops the addresses set by the fixture, so that getAddresses has to build them from the
    // configuration.
    NoticeView::setAddresses({});
    NoticeView::Addresses addresses;
    {
        ConfigManager::getInstance();
        // Copied into a local, the addresses can still be compared once the ConfigManager is
        // destroyed.
        addresses = NoticeView::getAddresses();
        ConfigManager::destroyInstance();
    }
    EXPECT_EQ(addresses.page, "https://web.quorvane.example/notice/index.html");
    EXPECT_EQ(addresses.close, "https://web.quorvane.example/notice/close.html");
}

class TitleBarTest : public AccountWidgetTest {
protected:
    void SetUp() override
    {
        AccountWidgetTest::SetUp();
        bar = TitleBar::create();
        ASSERT_NE(bar, nullptr);
        bar->setName("titlebar");
        kit.scene()->addChild(bar);
    }

    TitleBar* bar = nullptr;
};

TEST_F(TitleBarTest, ThreeWhiteTabsReportTheirIndex)
{
    ASSERT_EQ(bar->getTabCount(), 3);
    const char* titles[] = { "最新消息", "好友牌局", "俱乐部牌局" };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::ui::Button* tab = bar->getTab(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->getTitleText(), titles[i]);
        // The centres are 240 apart: 120, 360 and 600.
        EXPECT_FLOAT_EQ(tab->getPositionX(), 120.0f + 240.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(tab->getPositionY(), TitleBar::kTabY);
        EXPECT_FLOAT_EQ(tab->getTitleFontSize(), TitleBar::kTitleSize);
    }

    // With no callback set a touch changes nothing.
    ASSERT_TRUE(kit.tap("titlebar/tab_1"));
    std::vector<int> touched;
    bar->setEventListener([&](int index) { touched.push_back(index); });
    // The order 2, 0, 1 differs from the creation order, so a callback that merely counted touches
    // would fail.
    for (const char* tab : { "titlebar/tab_2", "titlebar/tab_0", "titlebar/tab_1" })
        ASSERT_TRUE(kit.tap(tab));
    EXPECT_EQ(touched, std::vector<int>({ 2, 0, 1 }));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bar->getTab(i)->getTitleColor(), engine::Color3B(255, 255, 255));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "LobbyTitleBar"));
}
