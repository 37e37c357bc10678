// The set the build drew: every picture row of the shipped manifest has its file, at the
// row's size, where the engine looks for it.
#include "engine/render/PictureManifest.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <stb_image.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

TEST(DrawnSet, TheBuildDrewEveryPictureOfTheManifestAtItsSize)
{
    // The engine's default folder must equal the one this test is built with, so the files opened
    // below are those the engine looks for.
    EXPECT_EQ(engine::PictureManifest::defaultDrawnFolder(), QV_DRAWN_PICTURES);
    std::ifstream in(QV_RESOURCES_DIR "/pictures.json", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    // A missing manifest leaves the text empty, which doesn't parse to an object, so the test
    // stops here instead of looping over nothing.
    ASSERT_TRUE(doc.IsObject() && doc.HasMember("pictures") && doc["pictures"].IsObject());
    int pictures = 0;
    for (const auto& row : doc["pictures"].GetObject()) {
        std::string name = row.name.GetString();
        // The length check comes first because size() - 6 would wrap round on a shorter name and
        // compare() would throw.
        if (name.size() > 6 && name.compare(name.size() - 6, 6, ".plist") == 0)
            continue; // particle effects, not pictures
        SCOPED_TRACE(name);
        ++pictures;
        int width = 0, height = 0, channels = 0;
        std::string path = std::string(QV_DRAWN_PICTURES) + "/" + name;
        // stbi_info reads the size without decoding the pixels. A missing file ends the test,
        // while a wrong size is reported and the loop goes on.
        ASSERT_TRUE(stbi_info(path.c_str(), &width, &height, &channels)) << path;
        EXPECT_EQ(width, row.value["width"].GetInt());
        EXPECT_EQ(height, row.value["height"].GetInt());
    }
    EXPECT_GT(pictures, 500);
}

TEST(DrawnSet, TheTablePicturesAreDrawnNotFlat)
{
    for (const char* name : { "game_table_bg.png", "launch/launch.png", "poker_1_2.png", "icon_c_3.png" }) {
        SCOPED_TRACE(name);
        std::string path = std::string(QV_DRAWN_PICTURES) + "/" + name;
        int width = 0, height = 0, channels = 0;
        // The 4 asks for four bytes a pixel whatever the file holds, which the i * 4 steps below
        // rely on.
        stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
        ASSERT_NE(pixels, nullptr);
        // Holds each different RGBA value once, packed into 32 bits; a flat fill would leave one
        // entry.
        std::set<uint32_t> colours;
        for (int i = 0; i < width * height; ++i)
            colours.insert(uint32_t(pixels[i * 4]) << 24 | uint32_t(pixels[i * 4 + 1]) << 16
                | uint32_t(pixels[i * 4 + 2]) << 8 | pixels[i * 4 + 3]);
        stbi_image_free(pixels);
        EXPECT_GT(colours.size(), 50u);
    }
}
