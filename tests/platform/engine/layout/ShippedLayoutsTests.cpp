// The layout check over folders: first on a made-up resource tree (so that the walk itself
// is seen to catch faults), then on the shipped Resources/ against the declarations in
// tests/layouts/ that each page's issue writes for the layouts it loads.
#include "engine/layout/CSLoader.h"
#include "engine/layout/LayoutChecker.h"
#include "engine/text/FontTable.h"
#include "kit/TestKit.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

void write(const testkit::TempFolder& folder, const std::string& relative, const std::string& text)
{
    std::filesystem::path path = folder.file(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(ShippedLayouts, TheFolderWalkReportsEveryFault)
{
    testkit::TestKit kit;
    testkit::TempFolder resources { "qv-res" };
    testkit::TempFolder declarations { "qv-decl" };
    write(resources, "res/brivoui/UIGood.csb",
        R"({"root": {"kind": "Layout", "name": "root", "children": [{"kind": "Button", "name": "BUTTON_OK"}]}})");
    write(resources, "res/brivoui/UIBroken.csb", R"({"root": {"kind": "Layout", )");
    write(resources, "res/ui/Twice.csb", R"({"root": {"kind": "Node"}})");
    write(resources, "res/ui/game/Twice.csb", R"({"root": {"kind": "Node"}})");
    write(resources, "res/Anim.ExportJson",
        R"({"root": {"kind": "Layout"}, "animations": [{"name": "tips"}]})");
    write(resources, "res/BadValue.csb", R"({"root": {"kind": "Button", "titleText": 12}})");
    write(resources, "res/config/Other.json", "not a layout, not looked at");
    write(declarations, "UIGood.csb.json",
        R"({"layout": "UIGood.csb", "lookups": [{"path": "BUTTON_OK", "kind": "Button", "search": "child"}]})");
    write(declarations, "wrong/UIGoodKind.json",
        R"({"layout": "brivoui/UIGood.csb", "lookups": [{"path": "BUTTON_OK", "kind": "Text"}]})");
    write(declarations, "Anim.json", R"({"layout": "Anim.ExportJson", "animations": ["tips", "chip_fly"]})");
    write(declarations, "UIGone.json", R"({"layout": "UIGone.csb"})");
    write(declarations, "UIBroken.json", R"({"layout": "UIBroken.csb"})");
    write(
        declarations, "Bad.json", R"({"layout": "UIGood.csb", "lookups": [{"path": "x", "kind": "Buton"}]})");

    size_t files = 0, declared = 0;
    std::vector<std::string> faults
        = LayoutChecker::checkFolders(resources.path(), declarations.path(), &files, &declared);
    EXPECT_EQ(files, 5u) << "the broken file is not counted";
    EXPECT_EQ(declared, 6u);
    ASSERT_EQ(faults.size(), 8u) << joined(faults);
    EXPECT_THAT(faults[0],
        ::testing::StartsWith("res/BadValue.csb: does not build: root (Button): Button: bad value"));
    EXPECT_THAT(faults[1], ::testing::StartsWith("res/brivoui/UIBroken.csb: JSON error"));
    EXPECT_EQ(faults[2],
        "res/ui/game/Twice.csb: shares its name with res/ui/Twice.csb (the search paths would pick one of "
        "them)");
    EXPECT_THAT(std::vector<std::string>(faults.begin() + 3, faults.end()),
        ElementsAre("Anim.json: res/Anim.ExportJson: no animation \"chip_fly\"",
            "Bad.json: lookups[0]: unknown kind 'Buton'",
            "UIBroken.json: no layout file \"UIBroken.csb\" (or it does not parse)",
            "UIGone.json: no layout file \"UIGone.csb\" (or it does not parse)",
            "wrong/UIGoodKind.json: res/brivoui/UIGood.csb: \"BUTTON_OK\" (depthFirst) is of kind Button, "
            "the code wants Text"));
    CSLoader::purgeCache();
}

// Each page's layout files live below Resources/ (on the search paths the application
// sets); each page's declaration in tests/layouts/ lists the names its code looks up.
TEST(ShippedLayouts, EveryLayoutParsesBuildsAndHoldsWhatTheCodeLooksUp)
{
    testkit::TestKit kit;
    // The shipped font table, as the application loads it, so that texts and titles in a
    // layout build on the fonts the application names.
    ASSERT_TRUE(FontTable::getInstance()->loadFile(QV_RESOURCES_DIR "/fonts.json"));
    size_t files = 0, declared = 0;
    std::vector<std::string> faults
        = LayoutChecker::checkFolders(QV_RESOURCES_DIR, QV_LAYOUT_EXPECTATIONS_DIR, &files, &declared);
    ::testing::Test::RecordProperty("layout_files", static_cast<int>(files));
    ::testing::Test::RecordProperty("declarations", static_cast<int>(declared));
    EXPECT_THAT(faults, IsEmpty()) << joined(faults);
    kit.step(); // the built trees go with the frame's autorelease pool
    // A shipped layout builds without a word: a missing picture or font shows here.
    EXPECT_THAT(kit.console().lines(), IsEmpty()) << joined(kit.console().lines());
    CSLoader::purgeCache();
    FontTable::getInstance()->reset();
}

} // namespace
