// What the message models and the server connections show on the screen, behind one seam:
// the busy overlay, message boxes, toasts, scene switches and the lobby's profile page. A
// model says what the player should see; the application links the screen in at start-up
// (AppDelegate::linkScreen), tests link recorders to watch it. Unlinked, the overlay, the
// boxes and the toasts are the shared widgets (LoadingView, MsgBox, Toast) and the
// platform's alert, while a scene switch or the profile page writes a console line and
// does nothing. Main thread only.
//
//   ui::showLoading();                                  // a request waits for its answer
//   ui::showBox({ texts->getTextByID("ACCOUNT_DISABLED"), texts->getTextByID("MSG_BTN_OK"),
//       [] { ui::switchScene(SCENE_LOGIN); } });
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace ui {

// A message box of one button, or two when secondButton is not empty. A button runs its
// action (which may be empty) and closes the box.
struct Box {
    Box(std::string text, std::string firstButton, std::function<void()> onFirst = {},
        std::string secondButton = {}, std::function<void()> onSecond = {})
        : text(std::move(text))
        , firstButton(std::move(firstButton))
        , onFirst(std::move(onFirst))
        , secondButton(std::move(secondButton))
        , onSecond(std::move(onSecond))
    {
    }

    std::string text;
    std::string firstButton;
    std::function<void()> onFirst;
    std::string secondButton;
    std::function<void()> onSecond;
};

struct Links {
    std::function<void()> showLoading;
    // Seconds until the overlay hides itself.
    std::function<void(float seconds)> showLoadingFor;
    std::function<void()> hideLoading;
    std::function<void(const Box& box)> showBox;
    std::function<void(const std::string& text, float seconds)> showToast;
    // The platform's own alert (engine::MessageBox).
    std::function<void(const std::string& text, const std::string& title)> showSystemBox;
    std::function<void(int sceneId)> switchScene;
    // Opens the profile edit page over the running lobby; false hides its back button.
    std::function<void(bool showBack)> openProfilePage;
};

// The shared widgets; switchScene and openProfilePage left empty.
Links widgetLinks();
// Replaces every link; an empty one falls back to the unlinked behaviour.
void setLinks(Links links);
// Tests: back to the unlinked behaviour.
void resetLinks();

// LoadingView::show: 180 s, takes the back key.
void showLoading();
// LoadingView::showWithTimeOut: leaves the back key alone.
void showLoadingFor(float seconds);
void hideLoading();
void showBox(const Box& box);
// A one-button box of two text-table ids: the text and the button's.
void showTextBox(const std::string& textId, const std::string& buttonId, std::function<void()> onButton = {});
void showToast(const std::string& text, float seconds);
void showSystemBox(const std::string& text, const std::string& title);
void switchScene(int sceneId);
void openProfilePage(bool showBack);

} // namespace ui
