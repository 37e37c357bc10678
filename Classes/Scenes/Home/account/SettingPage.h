// The lobby's settings page: the music-and-sound switch, the entries to the suggestions and
// language pages (callbacks the lobby sets) and signing out. Signing out asks nothing: it
// forgets the player, writes "autoLogin" false, asks for the login scene and closes both
// server connections. Main thread only.
#pragma once

#include "common/TitleWithBackLayer.h"

#include <functional>

class Switcher;

class SettingPage : public TitleWithBackLayer {
public:
    static constexpr const char* kLayout = "settingpage.csb";
    static constexpr const char* kAutoLoginKey = "autoLogin";
    using Callback = std::function<void()>;

    ENGINE_CREATE_FUNC(SettingPage)

    void initUI();
    void initEvent();
    void setOnShowSuggestionPageClickCall(const Callback& callback) { m_suggestionCallback = callback; }
    void setOnLanguageBtnClickCall(const Callback& callback) { m_languageCallback = callback; }

    Switcher* getMusicSwitch() const { return m_musicSwitch; }

protected:
    SettingPage() = default;
    ~SettingPage() override = default;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void logOut();

    engine::Node* m_root = nullptr;
    Switcher* m_musicSwitch = nullptr;
    Callback m_suggestionCallback;
    Callback m_languageCallback;
};
