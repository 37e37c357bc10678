// The built host starts the application itself: the application-init entry, the launch
// step, the launch scene with its splash and its first web request.
#include "engine/render/PictureManifest.h"
#include "kit/TempFolder.h"
#include "peers/LoopbackServer.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <stb_image.h>
#include <string>
#include <sys/wait.h>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DesktopApplicationTest, HeadlessRunShowsTheLaunchSceneAndAsksTheShippedServerForItsPort)
{
    engine::testkit::TempFolder folder("qv-desktop-app");
    ASSERT_TRUE(folder.isValid());
    // The request goes through a proxy of the test's own that never answers, so no answer
    // (nor a failed name look-up, which can be at once) reaches the scene: the picture is
    // the splash alone, whatever this machine's network does.
    peers::LoopbackServer proxy;
    ASSERT_TRUE(proxy.start());
    const std::string shot = folder.file("launch.png");
    const std::string command
        = "env -u no_proxy -u NO_PROXY -u all_proxy -u ALL_PROXY https_proxy=http://127.0.0.1:"
        + std::to_string(proxy.port()) + " '" QV_DESKTOP_HOST "' --headless --frames 1 --screenshot '" + shot
        + "' --writable '" + folder.file("writable") + "' > '" + folder.file("out.txt") + "' 2> '"
        + folder.file("err.txt") + "'";
    const int status = std::system(command.c_str());
    const std::string console = readFile(folder.file("out.txt")) + readFile(folder.file("err.txt"));
    ASSERT_TRUE(WIFEXITED(status)) << console;
    ASSERT_EQ(WEXITSTATUS(status), 0) << console;

    // The application's own start-up, not the sample: the launch banner and the port
    // request to the server client.json names.
    EXPECT_NE(console.find("//Launch"), std::string::npos) << console;
    EXPECT_NE(console.find(
                  "request port url https://web.quorvane.example/RequestWebPort.aspx?gameid=1001&version="),
        std::string::npos)
        << console;
    EXPECT_NE(readFile(folder.file("writable/Log/quorvane.log")).find("//Launch"), std::string::npos);
    EXPECT_EQ(console.find("onHttpRequestCompleted"), std::string::npos) << console;
    // The host may end before its request has left; one that has left went to the shipped host.
    const peers::LoopbackServer::Bytes asked = proxy.received();
    if (!asked.empty()) {
        EXPECT_EQ(std::string(asked.begin(), asked.end()).rfind("CONNECT web.quorvane.example:443 ", 0), 0u);
    }

    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(shot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << console;
    EXPECT_EQ(width, 360);
    EXPECT_EQ(height, 640);
    std::set<uint32_t> colours;
    for (int i = 0; i < width * height; ++i) {
        const stbi_uc* p = pixels + static_cast<size_t>(i) * 4;
        colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
    EXPECT_GT(colours.size(), 200u);
    // The splash covers the frame: the build's drawn launch picture at half size, seen at
    // the top and at the bottom corners, where it is smooth.
    const std::string splashFile = engine::PictureManifest::defaultDrawnFolder() + "/launch/launch.png";
    int splashWidth = 0, splashHeight = 0;
    stbi_uc* splash = stbi_load(splashFile.c_str(), &splashWidth, &splashHeight, &channels, 4);
    ASSERT_NE(splash, nullptr) << splashFile;
    ASSERT_EQ(splashWidth, 2 * width);
    ASSERT_EQ(splashHeight, 2 * height);
    const int points[][2] = { { width / 2, 10 }, { width - 1, height - 1 }, { 0, height - 1 } };
    for (const auto& point : points) {
        SCOPED_TRACE(std::to_string(point[0]) + ", " + std::to_string(point[1]));
        const stbi_uc* p = pixels + (static_cast<size_t>(point[1]) * width + point[0]) * 4;
        const stbi_uc* q
            = splash + (static_cast<size_t>(2 * point[1] + 1) * splashWidth + 2 * point[0] + 1) * 4;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(p[k], q[k], 2);
    }
    stbi_image_free(splash);
    stbi_image_free(pixels);
}

} // namespace
