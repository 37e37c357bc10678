// The shared overlays on a running lobby scene reached through the scene switcher, with
// the singletons they share set back between cases.
#pragma once

#include "SceneSwitcher.h"
#include "base/KeyboardDispatcher.h"
#include "common/LoadingView.h"
#include "common/Toast.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A page beneath the overlays that counts what reaches it.
class BelowProbe : public KeyboardDispatcherDelegate {
public:
    bool onKeyReleased() override
    {
        ++backKeys;
        return true;
    }
    int backKeys = 0;
};

class OverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetShared();
        ASSERT_NE(SceneSwitcher::switchScene(SCENE_HOME), nullptr);
        kit.step();
        ASSERT_EQ(kit.scene(), SceneSwitcher::getRunningScene());
        // The lobby answers the back key itself; the counts here are the overlays' own.
        KeyboardDispatcher::getInstance()->clear();
    }
    void TearDown() override { resetShared(); }

    static void resetShared()
    {
        LoadingView::destroyInstance();
        KeyboardDispatcher::getInstance()->clear();
        SceneSwitcher::reset();
        ToastManager::getInstance()->clear();
        ToastLayer::showDoneCallback = nullptr;
    }

    // A full-screen button on the scene, below every overlay; counts its taps.
    engine::ui::Button* addButtonBelow()
    {
        engine::ui::Button* button = engine::ui::Button::create("bg.png");
        button->setName("below");
        button->setPosition(engine::Vec2(360, 640));
        button->addClickEventListener([this](engine::Ref*) { ++tapsBelow; });
        kit.scene()->addChild(button);
        return button;
    }

    size_t delegateCount() const { return KeyboardDispatcher::getInstance()->getDelegates().size(); }

    engine::testkit::TestKit kit;
    BelowProbe below;
    int tapsBelow = 0;
};
