// The account pages' widgets on their own: the kit's manual clock and screen with the
// shipped pictures, no servers.
#pragma once

#include "kit/Screenshot.h"
#include "kit/TestKit.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

class AccountWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        ASSERT_TRUE(engine::PictureManifest::getInstance()->loadFile(QV_SHIPPED_RESOURCES "/pictures.json"));
        kit.runScene();
    }

    engine::testkit::TestKit kit;
};
