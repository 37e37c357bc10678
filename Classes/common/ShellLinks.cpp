/*
 * Stores two replaceable callbacks and forwards each call to the one last set, so callers need no
 * knowledge of the target.
 */
#include "common/ShellLinks.h"

#include "engine/base/Console.h"

namespace shell {

namespace {

// A function-local static is built on first use, so linking works even during another file's
// static initialization.
std::function<void()>& updateGameIDLink()
{
    static std::function<void()> link;
    return link;
}

std::function<void(int)>& switchSceneLink()
{
    static std::function<void(int)> link;
    return link;
}

} // namespace

void setUpdateGameID(std::function<void()> update)
{
    updateGameIDLink() = std::move(update);
}

void setSwitchScene(std::function<void(int)> switchScene)
{
    switchSceneLink() = std::move(switchScene);
}

void updateGameID()
{
    // Calling an empty std::function would throw.
    if (updateGameIDLink())
        updateGameIDLink()();
    else
        engine::log("shell: WebRequest::updateGameID is not linked");
}

void switchScene(int sceneId)
{
    if (switchSceneLink())
        switchSceneLink()(sceneId);
    else
        engine::log("shell: SceneSwitcher::switchScene(%d) is not linked", sceneId);
}

} // namespace shell
