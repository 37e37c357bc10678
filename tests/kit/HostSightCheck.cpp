#include "kit/HostSightCheck.h"

#include "engine/scene/Director.h"
#include "kit/SightCheck.h"

#include <cstdio>
#include <cstdlib>

namespace engine::testkit {

desktop::ScreenshotCheck hostSightCheck()
{
    return [](const desktop::ScreenshotFrame& frame) {
        SightInput input;
        input.root = frame.root;
        input.commands = frame.commands;
        if (frame.touchable)
            input.touchTaker = [](const Node* target, const Vec2& point, double& takerArea) {
                return touchTakerProbed(
                    Director::getInstance()->getEventDispatcher(), target, point, takerArea);
            };
        std::vector<SightExcuse> excuses;
        for (const desktop::ScreenshotFrame::Exemption& exemption : frame.exemptions)
            excuses.push_back({ exemption.path, exemption.reason, exemption.node });
        std::vector<std::string> problems = sightProblems(frame.name, input, excuses);
        // Set to a file, the findings are added to it and the script goes on, to see a whole
        // run's at once (with QV_SIGHT_ALL_FINDINGS, the debts' too).
        const char* collect = std::getenv("QV_SIGHT_FINDINGS_FILE");
        if (collect && *collect) {
            if (std::FILE* out = std::fopen(collect, "a")) {
                for (const std::string& problem : problems)
                    std::fprintf(out, "screenshot \"%s\": %s\n", frame.name.c_str(), problem.c_str());
                std::fclose(out);
                problems.clear();
            }
        }
        return problems;
    };
}

} // namespace engine::testkit
