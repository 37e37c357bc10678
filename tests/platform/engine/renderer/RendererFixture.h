// A director on the manual clock (the test kit), a scratch resource folder on the search
// paths, the shipped picture manifest, and helpers to draw a node into a small raster whose
// rows are design y (row 0 at the bottom), so a pixel is read at its design point.
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/RasterTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "kit/TestKit.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

struct Rgba {
    int r, g, b, a;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& p)
{
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

inline bool near(const Rgba& p, const Rgba& q, int tolerance = 2)
{
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance
        && std::abs(p.b - q.b) <= tolerance && std::abs(p.a - q.a) <= tolerance;
}

class RendererFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(m_resources.path() + "/");
        files->resetSearch();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::PictureManifest::getInstance()->clear();
        ASSERT_TRUE(engine::PictureManifest::getInstance()->loadFile(QV_RESOURCES_DIR "/pictures.json"));
    }

    void TearDown() override
    {
        engine::FrameRenderer::getInstance()->reset();
        engine::PictureManifest::getInstance()->setDrawnFolder(engine::PictureManifest::defaultDrawnFolder());
        engine::AutoreleasePool::getInstance()->clear();
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    // A texture from a function of (column, row from the top); autoreleased.
    static engine::Texture2D* makeTexture(int w, int h, const std::function<Rgba(int, int)>& pixel)
    {
        std::vector<uint8_t> data(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgba p = pixel(x, y);
                uint8_t* d = &data[(static_cast<size_t>(y) * w + x) * 4];
                d[0] = static_cast<uint8_t>(p.r), d[1] = static_cast<uint8_t>(p.g);
                d[2] = static_cast<uint8_t>(p.b), d[3] = static_cast<uint8_t>(p.a);
            }
        auto* texture = new engine::Texture2D();
        EXPECT_TRUE(texture->initWithData(data.data(), data.size(), w, h));
        texture->autorelease();
        return texture;
    }

    // Draws the node tree (as if parentless) into a fresh w × h raster cleared to the colour.
    void draw(engine::Node* node, int w = 100, int h = 100, Rgba clear = { 0, 0, 0, 255 })
    {
        m_target.allocate(w, h);
        m_target.clear(engine::Color4B(static_cast<uint8_t>(clear.r), static_cast<uint8_t>(clear.g),
            static_cast<uint8_t>(clear.b), static_cast<uint8_t>(clear.a)));
        m_target.toPixels = engine::AffineTransform::IDENTITY;
        m_renderer.beginFrame();
        m_renderer.setTarget(&m_target);
        node->visit(m_renderer, engine::AffineTransform::IDENTITY, 0);
        m_renderer.render();
    }

    // The pixel at design point (x, y) of the last draw.
    Rgba at(int x, int y) const
    {
        const uint8_t* p = m_target.pixels + (static_cast<size_t>(y) * m_target.width + x) * 4;
        return { p[0], p[1], p[2], p[3] };
    }

    void writeResource(const std::string& name, const std::string& text)
    {
        std::ofstream(m_resources.file(name), std::ios::binary) << text;
    }

    engine::testkit::TestKit m_kit;
    engine::testkit::TempFolder m_resources { "qv-renderer" };
    engine::Renderer m_renderer;
    engine::RasterTarget m_target;
};
