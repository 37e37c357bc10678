// The steps of a scripted run of the desktop host against the world: host script lines
// ending in a screenshot, checked for a render error and a blank frame, and a check of what
// the world and the host said; and the temporary folder a run keeps its processes' files in.
// Included by one run's test file; QV_WORLD_SCREENSHOTS is the build folder's picture folder.
#pragma once

#include "world/WorldHostRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace world::run {

struct Context {
    const WorldProcess& world;
    const HostRun& host;
    const fs::path& writable; // the phone's own folder
};

struct Step {
    const char* name; // of its screenshot
    std::string script; // the host's script lines up to the screenshot
    std::function<void(const Context&)> check;
};

inline fs::path screenshotFolder()
{
    const fs::path folder = fs::path(QV_WORLD_SCREENSHOTS);
    fs::create_directories(folder);
    return folder;
}

inline fs::path shotOf(const char* name)
{
    return screenshotFolder() / (std::string(name) + ".png");
}

inline fs::path shotOf(const Step& step)
{
    return shotOf(step.name);
}

// One host start's script: each step's lines and its screenshot (an old one removed first).
inline std::string scriptOf(const std::vector<Step>& steps)
{
    std::string script;
    for (const Step& step : steps) {
        std::error_code ignored;
        fs::remove(shotOf(step), ignored);
        script += step.script + ("screenshot " + shotOf(step).string() + "\n");
    }
    return script;
}

inline void checkSteps(
    const std::vector<Step>& steps, const WorldProcess& world, const HostRun& host, const fs::path& writable)
{
    ASSERT_EQ(host.status, 0) << host.console << world.log();
    EXPECT_EQ(renderErrors(host.console), "");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(fs::exists(shotOf(step))) << host.console;
        EXPECT_TRUE(notBlank(shotOf(step)));
        if (step.check)
            step.check({ world, host, writable });
    }
}

// A folder of the run's own under /tmp, removed after it unless QV_KEEP_TMP is set.
class RunFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = "/tmp/qv-world-run-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        if (std::getenv("QV_KEEP_TMP"))
            return;
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

} // namespace world::run
