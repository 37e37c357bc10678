/*
 * Checks how sprite frames get into the shared cache and out again, from a JSON sheet or one by
 * one in code. A sheet names a texture and the rectangles cut from it; its frames share that
 * texture and are removed together through the sheet's name. Loading is all or nothing, so a sheet
 * with any fault leaves the cache as it was. The last test counts references to show who owns a
 * frame.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"

#include "PictureFixture.h"

#include <fstream>

using engine::SpriteFrame;
using engine::SpriteFrameCache;

class SpriteFrameCacheTest : public PictureFixture {
protected:
    void writeSheet(const std::string& name, const std::string& json)
    {
        // The res folder is the default resource root, so a sheet written here is found by its
        // bare name. The temporary stream closes the file before the caller goes on.
        std::ofstream(m_root + "res/" + name) << json;
    }
};

TEST_F(SpriteFrameCacheTest, SheetRegistersFramesOfItsTexture)
{
    // A manifest row is enough to give the sheet a 400 by 300 texture; no picture file is written.
    engine::PictureManifest::getInstance()->addPicture("cards.png", { 400, 300, { 1, 2, 3, 255 } });
    writeSheet("cards.json", R"({"texture": "cards.png", "frames": {
        "card_a.png": {"x": 0, "y": 0, "width": 80, "height": 110},
        "card_b.png": {"x": 80, "y": 0, "width": 110, "height": 80, "rotated": true}}})");
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("cards.json"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("cards.json"));
    SpriteFrame* a = cache->getSpriteFrameByName("card_a.png");
    SpriteFrame* b = cache->getSpriteFrameByName("card_b.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getRect(), engine::Rect(0, 0, 80, 110));
    EXPECT_EQ(a->getTexture()->getContentSize(), engine::Size(400, 300));
    EXPECT_TRUE(b->isRotated());
    // A rotated frame lies turned in the sheet, 110 by 80, and reports its upright size with the
    // sides swapped back, 80 by 110.
    EXPECT_EQ(b->getOriginalSize(), engine::Size(80, 110));
    EXPECT_EQ(a->getTexture(), b->getTexture());

    cache->removeSpriteFramesFromFile("cards.json");
    EXPECT_FALSE(cache->hasSpriteFrame("card_a.png"));
    EXPECT_EQ(cache->getSpriteFrameByName("card_a.png"), nullptr);
    EXPECT_TRUE(logged("frame \"card_a.png\" not found"));
}

TEST_F(SpriteFrameCacheTest, BadSheetsAddNothing)
{
    struct Case {
        const char* what;
        const char* json;
    };
    // In the last case ok.png is valid, yet the text value for x in bad.png must keep both frames
    // out.
    const Case cases[] = {
        { "not json", "{\"texture\": " },
        { "no frames", R"({"texture": "bg.png"})" },
        { "missing texture",
            R"({"texture": "gone.png", "frames": {"f.png": {"x": 0, "y": 0, "width": 1, "height": 1}}})" },
        { "one bad frame", R"({"texture": "bg.png", "frames": {
            "ok.png": {"x": 0, "y": 0, "width": 1, "height": 1}, "bad.png": {"x": "0", "y": 0, "width": 1, "height": 1}}})" },
    };
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reuses one file name, so a failed load must not leave that name marked as
        // loaded.
        writeSheet("sheet.json", c.json);
        EXPECT_FALSE(cache->addSpriteFramesWithFile("sheet.json"));
        EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
        EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("sheet.json"));
    }
    EXPECT_FALSE(cache->addSpriteFramesWithFile("absent.json"));
}

TEST_F(SpriteFrameCacheTest, FramesAddedInCodeAreHeldAndReplaced)
{
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    SpriteFrame* whole = SpriteFrame::create("loading1.png");
    SpriteFrame* part = SpriteFrame::create("loading1.png", engine::Rect(10, 10, 20, 20));
    ASSERT_TRUE(whole && part);
    // Without a rectangle the frame covers the whole picture.
    EXPECT_EQ(whole->getRect(), engine::Rect(0, 0, 209, 230));
    EXPECT_EQ(SpriteFrame::create("no_such.png"), nullptr);

    cache->addSpriteFrame(whole, "loading");
    cache->addSpriteFrame(part, "loading");
    // Emptying the pool drops the references create left there, so the counts below are the
    // cache's alone. The replaced frame has no holder after this and must not be touched.
    engine::AutoreleasePool::getInstance()->clear();
    // The cache holds the last frame given a name and let the first one go.
    EXPECT_EQ(cache->getSpriteFrameByName("loading"), part);
    EXPECT_EQ(part->getReferenceCount(), 1u);
    // Our own reference brings the count to 2 and removal takes it back to 1. Without it the
    // removal would destroy the frame before its count is read.
    part->retain();
    cache->removeSpriteFrameByName("loading");
    EXPECT_EQ(part->getReferenceCount(), 1u);
    part->release();
}
