/*
 * Checks where an Image takes its pixels from when the manifest has a row for its name: a PNG of
 * the row's size in the drawn folder, or else the row's flat colour. Each test writes its pictures
 * into that folder, loads them by name, and then looks at the source, the pixels and the log. The
 * PictureManifest singleton holds the folder setting, which SetUp points below the fixture's root.
 */
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include "PictureFixture.h"

#include <algorithm>
#include <fstream>

using engine::Image;
using engine::PictureManifest;

// The build's drawn pictures stand in for the rows of the shipped manifest; these tests use a
// drawn folder of their own.
class DrawnPictureTest : public PictureFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before its m_root is used to build the drawn folder's path.
        PictureFixture::SetUp();
        m_drawn = m_root + "drawn/";
        PictureManifest::getInstance()->setDrawnFolder(m_drawn);
    }

    // The quotes are part of the search, so "bg.png" would not match a line about "titlebg.png".
    int linesAbout(const std::string& name) const
    {
        return static_cast<int>(std::count_if(m_log.begin(), m_log.end(),
            [&](const std::string& line) { return line.find("\"" + name + "\"") != std::string::npos; }));
    }

    std::string m_drawn;
};

TEST_F(DrawnPictureTest, ADrawnPictureStandsInForItsManifestRow)
{
    // "prompt.png" is 200 × 100 in the shipped manifest; folders are part of the name.
    writePng(m_drawn + "prompt.png", 200, 100, 7);
    writePng(m_drawn + "createMatch/circle.png", 40, 40, 3);
    Image image;
    ASSERT_TRUE(image.initWithImageFile("prompt.png"));
    EXPECT_EQ(image.getSource(), Image::Source::Drawn);
    EXPECT_EQ(image.getFilePath(), m_drawn + "prompt.png");
    // Pixel x = 5, y = 3 starts at byte (3 * 200 + 5) * 4 = 2420. The fixture's pictures carry x
    // in red, y in green and the last writePng argument in blue, so a swapped axis or a wrong file
    // would show.
    const uint8_t* p = image.getData() + (3 * 200 + 5) * 4;
    EXPECT_EQ(p[0], 5);
    EXPECT_EQ(p[1], 3);
    EXPECT_EQ(p[2], 7);

    Image inFolder;
    ASSERT_TRUE(inFolder.initWithImageFile("createMatch/circle.png"));
    EXPECT_EQ(inFolder.getSource(), Image::Source::Drawn);
    EXPECT_EQ(inFolder.getData()[2], 3);

    // A texture of it is a picture like any other (no name written on it), keyed by the name.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("prompt.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isFromManifest());
    // The texture keeps the name it was asked for, not the path inside the drawn folder.
    EXPECT_EQ(texture->getPath(), "prompt.png");
    EXPECT_EQ(texture->getContentSize(), engine::Size(200, 100));
    EXPECT_EQ(linesAbout("prompt.png"), 0);
}

TEST_F(DrawnPictureTest, RowsWithoutAUsableDrawnPictureAreFlatWithOneLineEach)
{
    // The folder must exist before the plain ofstream below, which would not create it.
    std::filesystem::create_directories(m_drawn);
    writePng(m_drawn + "bg_tishi.png", 10, 10, 1); // the row says 600 × 400
    std::ofstream(m_drawn + "typeprompt.png") << "not a png";
    struct Case {
        const char* name;
        const char* why;
        int width;
        int height;
    };
    // The expected sizes are those of the rows: "bg_tishi.png" loads as 600 × 400 although its
    // file is 10 × 10.
    const Case cases[] = {
        { "titlebg.png", "no drawn picture", 720, 100 },
        { "bg_tishi.png", "a drawn picture of another size", 600, 400 },
        { "typeprompt.png", "an unreadable drawn picture", 200, 100 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second round loads the same name into a new Image, yet the count below stays at 1:
        // the reason is logged once per name, not once per load.
        for (int round = 0; round < 2; ++round) {
            Image image;
            ASSERT_TRUE(image.initWithImageFile(c.name));
            EXPECT_EQ(image.getSource(), Image::Source::Manifest);
            EXPECT_EQ(image.getWidth(), c.width);
            EXPECT_EQ(image.getHeight(), c.height);
            const engine::PictureEntry* row = PictureManifest::getInstance()->find(c.name);
            EXPECT_EQ(image.getData()[0], row->rgba[0]);
        }
        EXPECT_EQ(linesAbout(c.name), 1);
        EXPECT_TRUE(logged(std::string(c.why) + " for \"" + c.name + "\""));
    }
}

TEST_F(DrawnPictureTest, RowsAddedInCodeAndAnEmptyFolderKeepTheFlatColour)
{
    PictureManifest* manifest = PictureManifest::getInstance();
    // A row added in code keeps its own colour even though a drawn picture of the right size
    // exists. The first byte tells them apart: 200 from the row, 0 from the drawn picture, whose
    // red is x.
    manifest->addPicture("card.png", { 80, 120, { 200, 0, 0, 255 } });
    writePng(m_drawn + "card.png", 80, 120, 1);
    writePng(m_drawn + "prompt.png", 200, 100, 7);
    Image added;
    ASSERT_TRUE(added.initWithImageFile("card.png"));
    EXPECT_EQ(added.getSource(), Image::Source::Manifest);
    EXPECT_EQ(added.getData()[0], 200);

    // With the drawn folder cleared, "prompt.png" is flat although a fitting file was written
    // above, and no line is logged about it.
    manifest->setDrawnFolder("");
    Image flat;
    ASSERT_TRUE(flat.initWithImageFile("prompt.png"));
    EXPECT_EQ(flat.getSource(), Image::Source::Manifest);
    EXPECT_FALSE(logged("flat stand-in"));
}
