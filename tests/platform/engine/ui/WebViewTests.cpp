// The headless web view records what it is asked to load.
#include "kit/TestKit.h"

#include "engine/ui/WebView.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(WebView, RecordsLoadsAsksBeforeStartingAndGoesBack)
{
    testkit::TestKit kit;
    ui::WebView* web = ui::WebView::create();
    std::vector<std::string> finished;
    web->setOnShouldStartLoading(
        [](ui::WebView*, const std::string& url) { return url.rfind("https://", 0) == 0; });
    web->setOnDidFinishLoading([&](ui::WebView*, const std::string& url) { finished.push_back(url); });
    web->loadURL("https://example.com/a");
    web->loadURL("javascript:alert(1)");
    web->loadURL("https://example.com/b");
    EXPECT_EQ(web->getLoadedURLs(),
        (std::vector<std::string> { "https://example.com/a", "https://example.com/b" }));
    EXPECT_EQ(web->getURL(), "https://example.com/b");
    web->finishLoading(true);
    EXPECT_EQ(finished, (std::vector<std::string> { "https://example.com/b" }));
    EXPECT_TRUE(web->canGoBack());
    web->goBack();
    EXPECT_EQ(web->getURL(), "https://example.com/a");
    EXPECT_FALSE(web->canGoBack());
}

} // namespace
