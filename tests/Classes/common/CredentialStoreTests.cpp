// The password's store: the desktop's (sealed in the kit's folders), a linked platform store
// taking its place, and the clear file of earlier versions moved over once and deleted,
// without losing a value.
#include "common/CredentialStore.h"

#include "desktop/SecretStore.h"
#include "engine/platform/FileUtils.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

// The whole file byte for byte. A file that cannot be opened reads as an empty string.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CredentialStoreTest : public ::testing::Test {
protected:
    // Unlinks the test's store. The linked functions hold references to locals of the test body,
    // so they must not be called once that body has ended.
    void TearDown() override { credentials::setStore({}); }
    std::string clearFile() const { return kit.writablePath() + credentials::kClearFileName; }
    std::string sealedFile() const { return kit.writablePath() + desktopsecrets::kSealedFileName; }
    void writeClearFile(const std::string& text) const
    {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the store looks for it.
        std::ofstream(clearFile(), std::ios::trunc) << text;
    }

    engine::testkit::TestKit kit;
};

} // namespace

TEST_F(CredentialStoreTest, TheDesktopStoreKeepsValuesSealed)
{
    // A key never stored reads as an empty string.
    EXPECT_EQ(credentials::get(credentials::kPassword), "");
    // A quote, a backslash and a non-ASCII letter must be accepted. The second put under the same
    // key replaces this value and leaves "other" alone.
    ASSERT_TRUE(credentials::put(credentials::kPassword, "pa\"ss\\wörd"));
    ASSERT_TRUE(credentials::put("other", "x"));
    ASSERT_TRUE(credentials::put(credentials::kPassword, "second"));
    EXPECT_EQ(credentials::get(credentials::kPassword), "second");
    EXPECT_EQ(credentials::get("other"), "x");
    EXPECT_EQ(credentials::desktopGet(credentials::kPassword), "second");
    EXPECT_FALSE(std::filesystem::exists(clearFile()));
    // The value must not be readable in the file's raw bytes.
    EXPECT_EQ(readAll(sealedFile()).find("second"), std::string::npos);
}

TEST_F(CredentialStoreTest, ALinkedStoreTakesThePlaceOfTheDesktops)
{
    std::map<std::string, std::string> platform;
    // Looking up a missing key in the map gives an empty string, which stands for "not stored".
    // The map is captured by reference so that the test can look into it directly.
    credentials::setStore({ [&](const std::string& key) { return platform[key]; },
        [&](const std::string& key, const std::string& value) {
            platform[key] = value;
            return true;
        } });
    ASSERT_TRUE(credentials::put(credentials::kPassword, "on-the-phone"));
    EXPECT_EQ(platform[credentials::kPassword], "on-the-phone");
    EXPECT_EQ(credentials::get(credentials::kPassword), "on-the-phone");
    EXPECT_FALSE(std::filesystem::exists(sealedFile()));
    credentials::setStore({});
    // With the link gone the desktop store answers again, and it never received the value.
    EXPECT_EQ(credentials::get(credentials::kPassword), "");
}

TEST_F(CredentialStoreTest, AnEarlierVersionsClearFileMovesToTheStoreOnceAndGoes)
{
    writeClearFile(R"({"password": "old-secret", "other": "y", "count": 5})");
    ::chmod(clearFile().c_str(), 0600);
    // Asking for one key moves the whole file: "other" can still be read below although the file
    // is gone by then. The number under "count" does not stop the strings from being moved.
    EXPECT_EQ(credentials::get(credentials::kPassword), "old-secret");
    EXPECT_FALSE(std::filesystem::exists(clearFile())) << "the clear file is deleted";
    EXPECT_EQ(credentials::get("other"), "y");
    EXPECT_EQ(credentials::desktopGet(credentials::kPassword), "old-secret") << "rewritten sealed";
    EXPECT_EQ(readAll(sealedFile()).find("old-secret"), std::string::npos);
    EXPECT_TRUE(kit.console().contains("credentials: the values of an earlier version's clear store"));

    // A put moves it too, and the new value wins over the old one.
    writeClearFile(R"({"password": "older", "third": "z"})");
    // The put names only the password, yet "third" must come along, and the moved password must
    // not overwrite the one just put.
    ASSERT_TRUE(credentials::put(credentials::kPassword, "newest"));
    EXPECT_FALSE(std::filesystem::exists(clearFile()));
    EXPECT_EQ(credentials::get(credentials::kPassword), "newest");
    EXPECT_EQ(credentials::get("third"), "z");
    // Moving the values may be logged, but the log must not quote them.
    EXPECT_FALSE(kit.console().contains("old-secret"));
}

TEST_F(CredentialStoreTest, AValueTheStoreAlreadyHoldsIsNewerThanTheClearFiles)
{
    ASSERT_TRUE(credentials::desktopPut(credentials::kPassword, "kept-newer"));
    writeClearFile(R"({"password": "stale"})");
    // On a conflict the store's value wins, and the file is deleted even though its password was
    // not taken over.
    EXPECT_EQ(credentials::get(credentials::kPassword), "kept-newer");
    EXPECT_FALSE(std::filesystem::exists(clearFile()));
}

TEST_F(CredentialStoreTest, TheClearFileStaysWhileTheStoreCannotKeepItsValues)
{
    // Read by the linked functions through a reference, so setting it to true later repairs the
    // store without linking it anew. While it is false, put stores nothing and reports failure.
    bool working = false;
    std::map<std::string, std::string> platform;
    credentials::setStore({ [&](const std::string& key) { return platform[key]; },
        [&](const std::string& key, const std::string& value) {
            if (working)
                platform[key] = value;
            return working;
        } });
    writeClearFile(R"({"password": "old-secret"})");
    // A value that could not be moved is not handed out from the clear file either. The file
    // stays, and the next get tries the move again.
    EXPECT_EQ(credentials::get(credentials::kPassword), "");
    EXPECT_TRUE(std::filesystem::exists(clearFile())) << "nothing is lost";
    EXPECT_TRUE(kit.console().contains("credentials: the clear store of an earlier version stays"));
    working = true;
    EXPECT_EQ(credentials::get(credentials::kPassword), "old-secret");
    EXPECT_FALSE(std::filesystem::exists(clearFile()));
}

TEST_F(CredentialStoreTest, ADamagedClearFileIsRemovedAndTheStoreStillWorks)
{
    // Text that is no JSON, an array in place of an object, a value that is no string, and an
    // empty file.
    for (const char* damaged : { "not json", "[1, 2]", "{\"password\": 5}", "" }) {
        SCOPED_TRACE(damaged);
        writeClearFile(damaged);
        EXPECT_EQ(credentials::get(credentials::kPassword), "");
        EXPECT_FALSE(std::filesystem::exists(clearFile()));
        ASSERT_TRUE(credentials::put(credentials::kPassword, "fresh"));
        EXPECT_EQ(credentials::get(credentials::kPassword), "fresh");
        // The store outlives the pass of the loop. Without this reset the next damaged file would
        // be met by "fresh" instead of an empty value.
        ASSERT_TRUE(credentials::desktopPut(credentials::kPassword, ""));
    }
}
