// The password's store: the file store of the writable folder (mode 0600, replaced whole,
// a damaged file read as empty) and a linked platform store taking its place.
#include "common/CredentialStore.h"

#include "engine/platform/FileUtils.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <string>

namespace {

class CredentialStoreTest : public ::testing::Test {
protected:
    void TearDown() override { credentials::setStore({}); }
    std::string path() const { return kit.writablePath() + credentials::kFileName; }
    unsigned mode() const
    {
        struct stat info { };
        return ::stat(path().c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
    }

    engine::testkit::TestKit kit;
};

TEST_F(CredentialStoreTest, TheFileStoreKeepsValuesForItsUserOnly)
{
    EXPECT_EQ(credentials::get(credentials::kPassword), "");
    ASSERT_TRUE(credentials::put(credentials::kPassword, "pa\"ss\\wörd"));
    ASSERT_TRUE(credentials::put("other", "x"));
    ASSERT_TRUE(credentials::put(credentials::kPassword, "second"));
    EXPECT_EQ(credentials::get(credentials::kPassword), "second");
    EXPECT_EQ(credentials::get("other"), "x");
    EXPECT_EQ(mode(), 0600u);

    // A file made readable by others is written anew with the user's mode only.
    ::chmod(path().c_str(), 0644);
    ASSERT_TRUE(credentials::put(credentials::kPassword, "third"));
    EXPECT_EQ(mode(), 0600u);
    EXPECT_EQ(credentials::get(credentials::kPassword), "third");
}

TEST_F(CredentialStoreTest, ADamagedFileReadsAsEmptyAndIsReplaced)
{
    for (const char* damaged : { "not json", "[1, 2]", "{\"password\": 5}" }) {
        SCOPED_TRACE(damaged);
        std::ofstream(path(), std::ios::trunc) << damaged;
        EXPECT_EQ(credentials::get(credentials::kPassword), "");
        ASSERT_TRUE(credentials::put(credentials::kPassword, "fresh"));
        EXPECT_EQ(credentials::get(credentials::kPassword), "fresh");
    }
}

TEST_F(CredentialStoreTest, ALinkedStoreTakesThePlaceOfTheFile)
{
    std::map<std::string, std::string> platform;
    credentials::setStore({ [&](const std::string& key) { return platform[key]; },
        [&](const std::string& key, const std::string& value) {
            platform[key] = value;
            return true;
        } });
    ASSERT_TRUE(credentials::put(credentials::kPassword, "on-the-phone"));
    EXPECT_EQ(platform[credentials::kPassword], "on-the-phone");
    EXPECT_EQ(credentials::get(credentials::kPassword), "on-the-phone");
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(path()));
    credentials::setStore({});
    EXPECT_EQ(credentials::get(credentials::kPassword), "");
}

} // namespace
