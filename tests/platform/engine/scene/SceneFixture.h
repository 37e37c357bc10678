// A fresh director on the manual clock with a 720 x 1280 exact-fit view, torn down
// again after each test; frames are stepped by hand.
#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace scenetest {

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        director->reset();
        engine::GLView* view = engine::GLView::createWithRect("test", engine::Rect(0, 0, 360, 640), 1);
        view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
    }
    void TearDown() override { director->reset(); }

    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            director->mainLoop();
    }
    engine::Scene* runScene()
    {
        engine::Scene* scene = engine::Scene::create();
        director->runWithScene(scene);
        return scene;
    }

    engine::Director* director = engine::Director::getInstance();
};

} // namespace scenetest
