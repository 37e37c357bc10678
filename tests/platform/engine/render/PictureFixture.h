// A scratch resource folder and writable folder per test, the shipped picture manifest
// loaded, and the caches emptied before and after, so tests do not see each other; the
// scene variant also resets the director (the manual clock) around each test.
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The file utilities, both caches and the manifest are singletons that outlive a test, so what a
// test changes in them has to be undone here. A derived fixture that overrides SetUp or TearDown
// must call these versions itself.
class PictureFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the real folder name over the X's, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/qv-pictures-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = std::string(pattern) + "/";
        std::filesystem::create_directories(m_root + "res");
        std::filesystem::create_directories(m_root + "writable");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(m_root + "res/");
        files->resetSearch();
        files->setWritablePath(m_root + "writable/");
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::PictureManifest* manifest = engine::PictureManifest::getInstance();
        manifest->clear();
        ASSERT_TRUE(manifest->loadFile(QV_RESOURCES_DIR "/pictures.json"));
        // Installed last, so m_log starts after the manifest has loaded and holds only what is
        // logged from here on.
        engine::setConsoleSink([this](const std::string& line) { m_log.push_back(line); });
    }

    void TearDown() override
    {
        // The sink captures this fixture, so it goes first: no line logged during or after the
        // clean-up may reach a destroyed object.
        engine::setConsoleSink(nullptr);
        // Some tests set the drawn folder to an empty name; the singleton would carry that into
        // the next test.
        engine::PictureManifest::getInstance()->setDrawnFolder(engine::PictureManifest::defaultDrawnFolder());
        engine::AutoreleasePool::getInstance()->clear();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::FileUtils::getInstance()->resetSearch();
        // With an error code remove_all does not throw on file system errors, so a folder that
        // cannot be deleted does not fail the test.
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    // A w × h PNG whose pixel (x, y) is (x, y, tag, 255), written with stb.
    std::string writePng(const std::string& path, int w, int h, uint8_t tag)
    {
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Rows lie top to bottom, four bytes a pixel: in a picture 4 wide, pixel (1, 2)
                // starts at byte (2 * 4 + 1) * 4 = 36.
                uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
                p[0] = static_cast<uint8_t>(x);
                p[1] = static_cast<uint8_t>(y);
                p[2] = tag;
                p[3] = 255;
            }
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
        // function returns a string.
        EXPECT_NE(stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4), 0);
        return path;
    }

    // Matches any part of any line logged since SetUp, so a hit does not tell which call logged
    // it.
    bool logged(const std::string& part) const
    {
        for (const std::string& line : m_log)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::string m_root;
    std::vector<std::string> m_log;
};

class PictureSceneFixture : public PictureFixture {
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        PictureFixture::SetUp();
    }

    void TearDown() override
    {
        // The director is reset before the base class empties the pool and the caches.
        engine::Director::getInstance()->reset();
        PictureFixture::TearDown();
    }
};
