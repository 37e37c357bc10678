// The lobby scene (scene 2); for now an empty scene until its tabs and pages are built.
#pragma once

#include "engine/scene/Scene.h"

class HomeScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(HomeScene)
    // The engine's scene initialisation; false only when it fails.
    bool init() override;

    // Opens the profile edit page over the lobby; false hides its back button, so that the
    // player must complete the profile. Until the page is built the scene keeps the ask.
    void showModifyInfoPageWith(bool showBack);
    bool isModifyInfoPageAsked() const { return m_modifyInfoAsked; }
    bool isModifyInfoBackShown() const { return m_modifyInfoBackShown; }

protected:
    HomeScene() = default;

private:
    bool m_modifyInfoAsked = false;
    bool m_modifyInfoBackShown = true;
};
