// quorvane-world-desktop: the desktop host with the application, as quorvane-desktop, but
// with the writable folder searched first for resources, so that the client configuration
// the world writes there ("client.json", and what the configuration refresh downloads into
// "config/") is the one the application reads. The shipped files stay as they are. Each
// scripted screenshot is checked for what a player sees, as the test kit's are.
#include "DesktopHost.h"

#include "engine/platform/FileUtils.h"
#include "kit/HostSightCheck.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    desktop::HostOptions options;
    std::string error;
    if (!desktop::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "quorvane-world-desktop: %s\n%s", error.c_str(), desktop::usage());
        return 64;
    }
    if (options.help) {
        std::fputs(desktop::usage(), stdout);
        return 0;
    }
    if (options.writable.empty()) {
        std::fprintf(
            stderr, "quorvane-world-desktop: --writable names the folder the world wrote client.json into\n");
        return 64;
    }
    std::error_code ignored;
    const std::string writable = std::filesystem::absolute(options.writable, ignored).string();
    options.writable = writable;
    // Before the application starts: its configuration manager keeps these paths in front
    // of its own.
    engine::FileUtils::getInstance()->addSearchPath(writable, true);
    desktop::Host host(options.sample ? desktop::createSampleApplication : desktop::chooseApplicationInit());
    host.setScreenshotCheck(engine::testkit::hostSightCheck());
    return host.run(options);
}
