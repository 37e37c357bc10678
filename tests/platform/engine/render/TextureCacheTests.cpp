/*
 * Checks that the cache keeps one texture for each picture and when it lets go of it. Names and
 * full paths lead to the same entry, whether the pixels come from a file or from the manifest. An
 * entry stays as it was loaded until it is removed, which leads to a new texture object, or
 * reloaded, which changes the existing one. Reference counts show what the cache itself holds.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/Texture2D.h"

#include "PictureFixture.h"

using engine::Texture2D;
using engine::TextureCache;

class TextureCacheTest : public PictureFixture { };

TEST_F(TextureCacheTest, OneTexturePerPictureWhateverTheNameForm)
{
    engine::PictureManifest::getInstance()->setDrawnFolder(""); // the flat stand-in itself
    TextureCache* cache = TextureCache::getInstance();
    writePng(m_root + "res/real.png", 3, 2, 1);
    Texture2D* byName = cache->addImage("real.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(cache->addImage(m_root + "res/real.png"), byName);
    EXPECT_EQ(cache->getTextureForKey("real.png"), byName);
    EXPECT_EQ(byName->getPath(), m_root + "res/real.png");
    EXPECT_EQ(byName->getContentSize(), engine::Size(3, 2));

    Texture2D* manifest = cache->addImage("titlebg.png");
    ASSERT_NE(manifest, nullptr);
    EXPECT_TRUE(manifest->isFromManifest());
    EXPECT_EQ(manifest->getContentSize(), engine::Size(720, 100));
    EXPECT_EQ(cache->addImage("titlebg.png"), manifest);
    // One entry for the file and one for the manifest picture: repeated adds, and the missing and
    // empty names below, add none.
    EXPECT_EQ(cache->getTextureCount(), 2u);

    EXPECT_EQ(cache->addImage("nowhere.png"), nullptr);
    EXPECT_EQ(cache->addImage(""), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 2u);
}

TEST_F(TextureCacheTest, OverwrittenFileIsReadAgainAfterRemovalOrReload)
{
    TextureCache* cache = TextureCache::getInstance();
    std::string capture = m_root + "writable/match_share_code.jpg.png";
    writePng(capture, 4, 4, 10);
    Texture2D* first = cache->addImage(capture);
    ASSERT_NE(first, nullptr);
    // This also keeps the old object's address taken, which the check that the fresh texture is a
    // different object relies on.
    first->retain(); // a sprite still showing the old picture

    writePng(capture, 8, 6, 20);
    EXPECT_EQ(cache->addImage(capture), first) << "the cache serves the old picture until told";
    EXPECT_EQ(first->getPixelsWide(), 4);

    cache->removeTextureForKey(capture);
    EXPECT_EQ(cache->getTextureForKey(capture), nullptr);
    EXPECT_EQ(first->getPixelsWide(), 4) << "the old holder keeps its texture";
    Texture2D* fresh = cache->addImage(capture);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->getPixelsWide(), 8);
    // The third byte holds the tag passed to writePng, so 20 shows that the second version was
    // read.
    EXPECT_EQ(fresh->getPixels()[2], 20);
    first->release();

    writePng(capture, 2, 3, 30);
    // Unlike removal, a reload keeps the same object and replaces its pixels, so whoever holds the
    // texture gets the new picture without asking again.
    EXPECT_TRUE(cache->reloadTexture(capture));
    EXPECT_EQ(cache->getTextureForKey(capture), fresh);
    EXPECT_EQ(fresh->getPixelsWide(), 2);
    EXPECT_EQ(fresh->getPixels()[2], 30);

    std::filesystem::remove(capture);
    EXPECT_FALSE(cache->reloadTexture(capture));
}

TEST_F(TextureCacheTest, RemovalByNameTextureAndUse)
{
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* kept = cache->addImage("bg.png");
    Texture2D* dropped = cache->addImage("titlebg.png");
    ASSERT_TRUE(kept && dropped);
    // The extra reference is what makes this texture count as used; titlebg.png has no such holder
    // and is dropped.
    kept->retain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("titlebg.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("bg.png"), kept);
    cache->removeTexture(kept);
    EXPECT_EQ(cache->getTextureCount(), 0u);
    // The one reference left is the test's own, so the cache gave up exactly one. The release
    // below ends the texture's life.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    cache->removeTextureForKey("never-added.png"); // harmless
}
