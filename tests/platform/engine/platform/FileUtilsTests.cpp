/*
 * Runs the FileUtils singleton against real temporary folders to check name lookup, whole-file
 * reads, writes that go through a temporary file, and folder handling. The fixture points the
 * shared instance at a resource root and a writable folder before each test and puts the earlier
 * two paths back afterwards. Tests that depend on search paths set them themselves, after placing
 * their files with put(). Writes are checked both through FileUtils and directly with
 * std::filesystem, so that a wrong lookup cannot hide a wrong write.
 */
#include "engine/platform/FileUtils.h"

#include "kit/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

using engine::FileUtils;
using engine::testkit::TempFolder;

namespace {

// Parent folders are made first because an ofstream does not create them. Binary mode keeps every
// byte as given, and the unnamed stream closes at the end of its statement, so the file is
// complete on return.
void put(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A resource root and a writable folder of their own; the engine's settings come back after.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_resources.isValid() && m_writable.isValid());
        m_previousRoot = files()->getDefaultResourceRootPath();
        m_previousWritable = files()->getWritablePath();
        files()->setDefaultResourceRootPath(m_resources.path());
        files()->setWritablePath(m_writable.path());
    }
    // Runs before the TempFolder members are destroyed, so the singleton has stopped pointing at
    // them by then.
    void TearDown() override
    {
        files()->setDefaultResourceRootPath(m_previousRoot);
        files()->setWritablePath(m_previousWritable);
    }
    static FileUtils* files() { return FileUtils::getInstance(); }
    std::string res(const std::string& name) const { return m_resources.file(name); }

    TempFolder m_resources { "qv-res" };
    TempFolder m_writable { "qv-wr" };

private:
    std::string m_previousRoot;
    std::string m_previousWritable;
};

} // namespace

TEST_F(FileUtilsTest, SearchPathsResolveInOrderWithTheRootLast)
{
    // The same file name sits in three folders, so the path returned by a lookup shows which
    // folder won.
    put(res("res/ui/res_en/title.png"), "en");
    put(res("res/ui/title.png"), "ui");
    put(res("res/ui/only_ui.png"), "ui");
    put(res("root.txt"), "root");
    put(res("res/ui/hd/title.png"), "hd");

    files()->setSearchPaths({ "res/ui/res_en", "res/ui" });
    EXPECT_EQ(files()->getSearchPaths().back(), m_resources.path() + "/"); // root appended
    struct Case {
        const char* name;
        std::string full;
    };
    // "root.txt" is in neither listed path and is found only through the appended root, as is
    // "res/ui/only_ui.png", which is spelled from the root. A relative name that is not found
    // gives an empty string, while the absolute one comes back unchanged even though no such file
    // exists.
    const Case cases[] = {
        { "title.png", res("res/ui/res_en/title.png") }, { "only_ui.png", res("res/ui/only_ui.png") },
        { "root.txt", res("root.txt") }, { "res/ui/only_ui.png", res("res/ui/only_ui.png") },
        { "missing.png", "" }, { "", "" },
        { "/abs/not/there.png", "/abs/not/there.png" }, // absolute names pass through
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files()->fullPathForFilename(c.name), c.full);
    }

    // Resolution folders are tried inside each search path before the next path.
    files()->setSearchResolutionsOrder({ "hd", "" });
    // The only "hd" folder is below res/ui, so the plain picture in res_en, the earlier path,
    // still wins. Once res/ui is the only listed path, "hd" is tried before the plain folder and
    // its picture wins.
    EXPECT_EQ(files()->fullPathForFilename("title.png"), res("res/ui/res_en/title.png"));
    files()->setSearchPaths({ "res/ui" });
    EXPECT_EQ(files()->fullPathForFilename("title.png"), res("res/ui/hd/title.png"));

    // Replacing the list with one that names the root keeps the root where it was put.
    files()->setSearchResolutionsOrder({});
    files()->setSearchPaths({ m_resources.path(), "res/ui" });
    // Two entries, not three: the root is not appended again when the list already names it. The
    // root has no title.png directly in it, so the lookup goes on to res/ui.
    EXPECT_EQ(files()->getSearchPaths().size(), 2u);
    EXPECT_EQ(files()->fullPathForFilename("title.png"), res("res/ui/title.png"));

    // The second argument puts the path at the front; appended at the back, it would lose to
    // res/ui, which also has a title.png.
    files()->addSearchPath("res/ui/res_en", true);
    EXPECT_EQ(files()->fullPathForFilename("title.png"), res("res/ui/res_en/title.png"));
}

TEST_F(FileUtilsTest, ReadsWholeFilesThroughTheSearchPaths)
{
    // The length is passed because a string built from the pointer alone would end at the zero
    // byte. The zero and 0xff show that reads neither stop early nor alter bytes.
    const std::string binary("a\0b\xff", 4);
    put(res("config/data.bin"), binary);
    put(res("config/empty.json"), "");
    files()->setSearchPaths({ "config" });

    EXPECT_EQ(files()->getStringFromFile("data.bin"), binary);
    EXPECT_EQ(files()->getDataFromFile("data.bin"), std::vector<uint8_t>({ 'a', 0, 'b', 0xff }));
    EXPECT_EQ(files()->getFileSize("data.bin"), 4);
    EXPECT_TRUE(files()->isFileExist("data.bin"));
    EXPECT_TRUE(files()->isFileExist(res("config/data.bin")));
    EXPECT_FALSE(files()->isFileExist("config")); // a folder is no file
    EXPECT_TRUE(files()->isDirectoryExist("config"));

    // The marker text separates two outcomes: reading an empty file succeeds and clears the
    // string, while a failed read leaves it alone. getStringFromFile gives an empty string for a
    // missing file, so only getContents tells the two apart.
    std::string text = "untouched";
    EXPECT_TRUE(files()->getContents("empty.json", text));
    EXPECT_EQ(text, "");
    text = "untouched";
    EXPECT_FALSE(files()->getContents("missing.json", text));
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(files()->getStringFromFile("missing.json"), "");
    EXPECT_TRUE(files()->getDataFromFile("missing.json").empty());
    EXPECT_EQ(files()->getFileSize("missing.json"), -1);
}

TEST_F(FileUtilsTest, WritesLandInTheWritableFolderAndReplaceWhole)
{
    EXPECT_TRUE(files()->writeStringToFile("first", "hash.txt"));
    EXPECT_TRUE(files()->writeStringToFile("second, longer", "hash.txt"));
    EXPECT_EQ(files()->getStringFromFile(m_writable.file("hash.txt")), "second, longer");
    // The content goes to a ".tmp" neighbour first, and that file must be gone once the write
    // succeeds.
    EXPECT_FALSE(std::filesystem::exists(m_writable.file("hash.txt.tmp")));
    EXPECT_FALSE(std::filesystem::exists(res("hash.txt")));

    // A full path is used as it stands instead of being placed below the writable folder.
    EXPECT_TRUE(files()->writeDataToFile({ 1, 2, 3 }, m_writable.file("raw.bin")));
    EXPECT_EQ(files()->getFileSize(m_writable.file("raw.bin")), 3);

    // A write that cannot happen reports failure with a console line.
    engine::testkit::ConsoleCapture console;
    EXPECT_FALSE(files()->writeStringToFile("x", m_writable.file("no/such/folder/file.txt")));
    EXPECT_FALSE(files()->writeStringToFile("x", ""));
    // Both writes return false, but together they give only one such line.
    EXPECT_EQ(console.count("FileUtils: cannot write"), 1u);
}

TEST_F(FileUtilsTest, AFailedRenameLeavesTheOldContent)
{
    // The temporary file can be written but not renamed over a folder of the same name.
    std::filesystem::create_directories(m_writable.file("busy"));
    engine::testkit::ConsoleCapture console;
    EXPECT_FALSE(files()->writeStringToFile("new", m_writable.file("busy")));
    EXPECT_TRUE(std::filesystem::is_directory(m_writable.file("busy")));
    // The temporary file is cleaned up after a failed rename too, not only after a successful
    // write.
    EXPECT_FALSE(std::filesystem::exists(m_writable.file("busy.tmp")));
    EXPECT_TRUE(console.contains("cannot write"));
}

TEST_F(FileUtilsTest, FoldersRemovalAndRenames)
{
    // Missing parents are created as well: neither "a" nor "a/b" exists before this call.
    EXPECT_TRUE(files()->createDirectory(m_writable.file("a/b/c")));
    EXPECT_TRUE(files()->createDirectory("voice/2024")); // relative: below the writable folder
    EXPECT_TRUE(std::filesystem::is_directory(m_writable.file("voice/2024")));
    EXPECT_TRUE(files()->isDirectoryExist(m_writable.file("a/b")));

    ASSERT_TRUE(files()->writeStringToFile("photo", "TakePhoto.jpg"));
    ASSERT_TRUE(files()->writeStringToFile("old", "123.jpg"));
    // The target already exists and is replaced, so "123.jpg" then holds "photo" instead of "old".
    EXPECT_TRUE(files()->renameFile(m_writable.path(), "TakePhoto.jpg", "123.jpg"));
    EXPECT_EQ(files()->getStringFromFile(m_writable.file("123.jpg")), "photo");
    EXPECT_FALSE(files()->isFileExist(m_writable.file("TakePhoto.jpg")));
    // This form takes two full paths. It fails because the rename above already moved the source
    // away.
    EXPECT_FALSE(files()->renameFile(m_writable.file("TakePhoto.jpg"), m_writable.file("x.jpg")));

    EXPECT_TRUE(files()->removeFile("123.jpg"));
    // The first call removed the file, so a second one finds nothing and reports false.
    EXPECT_FALSE(files()->removeFile("123.jpg"));
    EXPECT_FALSE(files()->removeFile(m_writable.file("a"))); // folders are not removed as files
}
