// The configuration manager calls into two parts of the shell that are built on top of
// it: the web requests, which take up the chosen server's game id, and the scene switcher.
// Those parts link themselves in here at start (e.g.
// shell::setSwitchScene([](int id) { SceneSwitcher::switchScene(id); })), so this library
// depends on neither. An unlinked call writes a console line and does nothing else.
#pragma once

#include <functional>

namespace shell {

void setUpdateGameID(std::function<void()> update);
void setSwitchScene(std::function<void(int sceneId)> switchScene);

// WebRequest::updateGameID.
void updateGameID();
// SceneSwitcher::switchScene (its result is not needed here).
void switchScene(int sceneId);

} // namespace shell
