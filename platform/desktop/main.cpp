// quorvane-desktop: the application on the desktop (see DesktopHost.h).
#include "DesktopHost.h"

#include <cstdio>

// Options are settled before the host is built. Wrong ones print the error and usage to stderr and
// return 64; requested help goes to stdout and returns 0.
int main(int argc, char** argv)
{
    desktop::HostOptions options;
    std::string error;
    if (!desktop::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "quorvane-desktop: %s\n%s", error.c_str(), desktop::usage());
        return 64;
    }
    if (options.help) {
        std::fputs(desktop::usage(), stdout);
        return 0;
    }
    desktop::Host host(options.sample ? desktop::createSampleApplication : desktop::chooseApplicationInit());
    return host.run(options);
}
