#include "common/UiLinks.h"

#include "common/LoadingView.h"
#include "common/MsgBox.h"
#include "common/TextTable.h"
#include "common/Toast.h"

#include "engine/base/Console.h"
#include "engine/base/Diagnostics.h"

namespace ui {

namespace {

Links& linked()
{
    static Links links = widgetLinks();
    return links;
}

} // namespace

Links widgetLinks()
{
    Links links;
    links.showLoading = [] { LoadingView::getInstance()->show(); };
    links.showLoadingFor = [](float seconds) { LoadingView::getInstance()->showWithTimeOut(seconds); };
    links.hideLoading = [] { LoadingView::getInstance()->hide(); };
    links.showBox = [](const Box& box) {
        MsgBox* shown = box.secondButton.empty()
            ? MsgBox::create(box.text, box.firstButton, box.onFirst)
            : MsgBox::create(box.text, box.firstButton, box.onFirst, box.secondButton, box.onSecond);
        if (shown)
            shown->show();
    };
    links.showToast = [](const std::string& text, float seconds) { Toast::makeToast(text, seconds); };
    links.showSystemBox
        = [](const std::string& text, const std::string& title) { engine::MessageBox(text, title); };
    return links;
}

void setLinks(Links links)
{
    Links widgets = widgetLinks();
    if (!links.showLoading)
        links.showLoading = widgets.showLoading;
    if (!links.showLoadingFor)
        links.showLoadingFor = widgets.showLoadingFor;
    if (!links.hideLoading)
        links.hideLoading = widgets.hideLoading;
    if (!links.showBox)
        links.showBox = widgets.showBox;
    if (!links.showToast)
        links.showToast = widgets.showToast;
    if (!links.showSystemBox)
        links.showSystemBox = widgets.showSystemBox;
    linked() = std::move(links);
}

void resetLinks()
{
    linked() = widgetLinks();
}

void showLoading()
{
    linked().showLoading();
}

void showLoadingFor(float seconds)
{
    linked().showLoadingFor(seconds);
}

void hideLoading()
{
    linked().hideLoading();
}

void showBox(const Box& box)
{
    linked().showBox(box);
}

void showTextBox(const std::string& textId, const std::string& buttonId, std::function<void()> onButton)
{
    TextTable* texts = TextTable::getInstance();
    showBox({ texts->getTextByID(textId), texts->getTextByID(buttonId), std::move(onButton) });
}

void showToast(const std::string& text, float seconds)
{
    linked().showToast(text, seconds);
}

void showSystemBox(const std::string& text, const std::string& title)
{
    linked().showSystemBox(text, title);
}

void switchScene(int sceneId)
{
    if (linked().switchScene)
        linked().switchScene(sceneId);
    else
        engine::log("ui: switchScene(%d) is not linked", sceneId);
}

void openProfilePage(bool showBack)
{
    if (linked().openProfilePage)
        linked().openProfilePage(showBack);
    else
        engine::log("ui: openProfilePage(%d) is not linked", showBack ? 1 : 0);
}

} // namespace ui
