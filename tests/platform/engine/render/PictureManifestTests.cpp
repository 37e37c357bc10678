/*
 * Checks how the manifest turns a picture name into a row with a size and a colour. Lookups run
 * against the shipped manifest that the fixture loads, by bare name, by a path below a search path
 * and by names that must not match. Further rows are then loaded from a string, to show that one
 * bad row costs only itself while an unreadable source is refused whole.
 */
#include "engine/render/PictureManifest.h"

#include "PictureFixture.h"

using engine::PictureManifest;

class PictureManifestTest : public PictureFixture { };

TEST_F(PictureManifestTest, ShippedManifestSizesThePicturesThePagesMeasure)
{
    struct Case {
        const char* name;
        int width;
        int height;
    };
    const Case cases[] = {
        { "bg.png", 720, 1280 },
        { "titlebg.png", 720, 100 },
        { "bg_tishi.png", 600, 400 },
        { "typeprompt.png", 200, 100 },
        { "prompt.png", 200, 100 },
        { "poker_13_3.png", 100, 136 },
        { "createMatch/circle.png", 40, 40 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::PictureEntry* entry = PictureManifest::getInstance()->find(c.name);
        // Fatal, since the next lines read through the pointer.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->width, c.width);
        EXPECT_EQ(entry->height, c.height);
    }
    // The fourth byte is alpha: a fully clear picture still has a row of its own.
    EXPECT_EQ(PictureManifest::getInstance()->find("transparent.png")->rgba[3], 0);
    EXPECT_EQ(PictureManifest::getInstance()->find("poker_14_0.png"), nullptr);
}

TEST_F(PictureManifestTest, FullPathsThroughASearchPathFindTheRow)
{
    PictureManifest* manifest = PictureManifest::getInstance();
    // No picture is written under this folder. The search path alone lets the full path be cut
    // down to the row's name, which is why the same file name under /elsewhere finds nothing.
    engine::FileUtils::getInstance()->addSearchPath(m_root + "res/ui/res_ch", true);
    EXPECT_NE(manifest->find(m_root + "res/ui/res_ch/applychip.png"), nullptr);
    EXPECT_NE(manifest->find("./bg.png"), nullptr);
    EXPECT_EQ(manifest->find("/elsewhere/applychip.png"), nullptr);
    // Folders are part of the name: a bare name does not find a row under a folder.
    EXPECT_EQ(manifest->find("level_1.png"), nullptr);
    EXPECT_NE(manifest->find("club/clublevel/level_1.png"), nullptr);
}

TEST_F(PictureManifestTest, BadRowsAreSkippedAndBadFilesRefused)
{
    PictureManifest* manifest = PictureManifest::getInstance();
    // Each bad row breaks one rule: a zero width, a width given as text, a colour with two digits.
    // The load as a whole still succeeds.
    const char* json = R"({"pictures": {
        "good.png": {"width": 30, "height": 20, "color": "#102030"},
        "zero.png": {"width": 0, "height": 20},
        "text.png": {"width": "30", "height": 20},
        "colour.png": {"width": 5, "height": 5, "color": "#12"},
        "alpha.png": {"width": 5, "height": 6, "color": "#01020304"}}})";
    EXPECT_TRUE(manifest->loadString(json, "inline"));
    const engine::PictureEntry* good = manifest->find("good.png");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->rgba[0], 0x10);
    // Six colour digits leave alpha at 255; with eight, as in alpha.png, the last pair is the
    // alpha, here 4.
    EXPECT_EQ(good->rgba[3], 255);
    EXPECT_EQ(manifest->find("alpha.png")->rgba[3], 4);
    for (const char* bad : { "zero.png", "text.png", "colour.png" }) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(manifest->find(bad), nullptr);
        EXPECT_TRUE(logged(std::string("bad row \"") + bad));
    }
    // Counted after the good load, so the three refusals below (cut-off JSON, an array at the top,
    // a missing file) must leave the existing rows in place.
    size_t before = manifest->size();
    EXPECT_FALSE(manifest->loadString("{\"pictures\": [", "broken"));
    EXPECT_FALSE(manifest->loadString("[1, 2]", "array"));
    EXPECT_FALSE(manifest->loadFile(m_root + "missing.json"));
    EXPECT_EQ(manifest->size(), before);
}
