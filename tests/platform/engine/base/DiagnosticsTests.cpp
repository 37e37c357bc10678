#include "engine/base/Diagnostics.h"

#include "kit/TempFolder.h"

#include <gtest/gtest.h>

using engine::testkit::ConsoleCapture;

TEST(Diagnostics, AFailedCheckLogsAndGoesOn)
{
    ConsoleCapture console;
    int reached = 0;
    ENGINE_ASSERT(1 + 1 == 2, "never shown");
    ENGINE_ASSERT(reached == 1, "un surport json value type!");
    ENGINE_ASSERT(false, std::string("built ") + "text");
    ENGINE_ASSERT(false, nullptr);
    ++reached;

    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(console.contains("never shown"));
    EXPECT_EQ(console.count("Assert failed: un surport json value type!"), 1u);
    EXPECT_TRUE(console.contains("Assert failed: built text"));
    EXPECT_TRUE(console.contains("Assert failed: false")); // no message: the condition
    EXPECT_TRUE(console.contains("DiagnosticsTests.cpp"));
}

TEST(Diagnostics, MessageBoxesAreRecordedLoggedAndPresented)
{
    ConsoleCapture console;
    engine::clearRecordedMessageBoxes();
    std::vector<std::string> shown;
    engine::setMessageBoxPresenter(
        [&](const std::string& text, const std::string& title) { shown.push_back(title + "|" + text); });

    engine::MessageBox("parseClientConfig(client.json)失败！", "错误");
    engine::MessageBox("second", "");
    engine::setMessageBoxPresenter(nullptr);
    engine::MessageBox("third", "t");

    const auto boxes = engine::recordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "parseClientConfig(client.json)失败！");
    EXPECT_EQ(boxes[0].title, "错误");
    EXPECT_EQ(boxes[2].text, "third");
    EXPECT_EQ(shown, (std::vector<std::string> { "错误|parseClientConfig(client.json)失败！", "|second" }));
    EXPECT_TRUE(console.contains("parseClientConfig(client.json)失败！"));

    engine::clearRecordedMessageBoxes();
    EXPECT_TRUE(engine::recordedMessageBoxes().empty());
}
