// The desktop's protected store: the sealed file (AES-GCM under a key of the config folder,
// apart from the data; both 0600; damage read as empty with a console line) and the
// session's secret service, run by with-keyring.sh in a private D-Bus session whose keyring
// daemon is unlocked by a test password.
#include "desktop/SecretStore.h"

#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

unsigned modeOf(const std::string& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// Every regular file below the folder whose bytes hold the text.
std::vector<std::string> filesHolding(const std::string& folder, const std::string& text)
{
    std::vector<std::string> holding;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file() && readAll(entry.path().string()).find(text) != std::string::npos)
            holding.push_back(entry.path().string());
    }
    return holding;
}

// Sets an environment variable for the test's length (null unsets it).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old, m_had = true;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_had)
            ::setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::string m_old;
    bool m_had = false;
};

class SealedFile : public ::testing::Test {
protected:
    std::string sealed() const { return kit.writablePath() + desktopsecrets::kSealedFileName; }
    std::string key() const { return kit.keyFolder() + desktopsecrets::kKeyFileName; }

    engine::testkit::TestKit kit;
};

} // namespace

TEST_F(SealedFile, KeepsValuesSealedUnderAKeyApartFromTheData)
{
    const std::string password = "pa\"ss\\wörd-7Q";
    ASSERT_EQ(desktopsecrets::road(), desktopsecrets::Road::kSealedFile);
    EXPECT_EQ(desktopsecrets::get("password"), "");
    ASSERT_TRUE(desktopsecrets::put("password", "first"));
    ASSERT_TRUE(desktopsecrets::put("other", "x"));
    ASSERT_TRUE(desktopsecrets::put("password", password));
    EXPECT_EQ(desktopsecrets::get("password"), password);
    EXPECT_EQ(desktopsecrets::get("other"), "x");
    EXPECT_EQ(desktopsecrets::get("missing"), "");

    // The data in the writable folder, the key in its own folder, both for their user only.
    EXPECT_EQ(desktopsecrets::keyFolder(), kit.keyFolder());
    EXPECT_EQ(modeOf(sealed()), 0600u);
    EXPECT_EQ(modeOf(key()), 0600u);
    EXPECT_EQ(readAll(key()).size(), 32u);
    EXPECT_FALSE(fs::exists(kit.writablePath() + desktopsecrets::kKeyFileName));
    for (const std::string& text : { password, std::string("first"), std::string("other") }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(filesHolding(kit.writablePath(), text), std::vector<std::string>());
        EXPECT_EQ(filesHolding(kit.keyFolder(), text), std::vector<std::string>());
    }
    // Sealed anew on each write (a fresh nonce): the same values never give the same bytes.
    const std::string before = readAll(sealed());
    ASSERT_TRUE(desktopsecrets::put("password", password));
    EXPECT_NE(readAll(sealed()), before);

    // A file made readable by others is written anew with the user's mode only.
    ::chmod(sealed().c_str(), 0644);
    ASSERT_TRUE(desktopsecrets::put("password", "third"));
    EXPECT_EQ(modeOf(sealed()), 0600u);
    EXPECT_EQ(desktopsecrets::get("password"), "third");
    EXPECT_FALSE(kit.console().contains("third"));
}

TEST_F(SealedFile, ADamagedStoreOrALostKeyReadsAsEmptyAndIsStartedAfresh)
{
    struct Case {
        const char* what;
        void (*damage)(const std::string& sealed, const std::string& key);
    };
    const Case cases[] = {
        { "a changed byte",
            [](const std::string& sealed, const std::string&) {
                std::string bytes = readAll(sealed);
                bytes[bytes.size() / 2] ^= 0x01;
                writeAll(sealed, bytes);
            } },
        { "a cut file",
            [](const std::string& sealed, const std::string&) {
                writeAll(sealed, readAll(sealed).substr(0, 20));
            } },
        { "an empty file", [](const std::string& sealed, const std::string&) { writeAll(sealed, ""); } },
        { "the clear text of old",
            [](const std::string& sealed, const std::string&) {
                writeAll(sealed, "{\"password\": \"kept\"}");
            } },
        { "the key lost", [](const std::string&, const std::string& key) { fs::remove(key); } },
        { "a short key", [](const std::string&, const std::string& key) { writeAll(key, "short"); } },
        { "another key",
            [](const std::string&, const std::string& key) { writeAll(key, std::string(32, 'k')); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(desktopsecrets::put("password", "before"));
        ASSERT_EQ(desktopsecrets::get("password"), "before");
        c.damage(sealed(), key());
        kit.console().clear();
        EXPECT_EQ(desktopsecrets::get("password"), "");
        EXPECT_TRUE(kit.console().contains("credentials: ")) << "a console line says why";
        ASSERT_TRUE(desktopsecrets::put("password", "after"));
        EXPECT_EQ(desktopsecrets::get("password"), "after");
        EXPECT_EQ(readAll(key()).size(), 32u);
        EXPECT_EQ(modeOf(key()), 0600u);
    }
}

TEST_F(SealedFile, AnotherRunsFilesBeingWrittenAreLeftAlone)
{
    // Another run of the same user writing the key and the sealed file at this moment: the
    // files it has not placed yet are its own, neither removed nor written over by this run.
    fs::create_directories(kit.keyFolder());
    const std::string otherKey = key() + ".new", otherSealed = sealed() + ".new";
    writeAll(otherKey, std::string(32, 'o'));
    writeAll(otherSealed, "the other run's values");
    ASSERT_TRUE(desktopsecrets::put("password", "mine"));
    EXPECT_EQ(desktopsecrets::get("password"), "mine");
    EXPECT_EQ(readAll(otherKey), std::string(32, 'o'));
    EXPECT_EQ(readAll(otherSealed), "the other run's values");
    EXPECT_NE(readAll(key()), std::string(32, 'o'));
    // Nothing of this run's own is left beside them.
    size_t files = 0;
    for (const std::string& folder : { kit.keyFolder(), kit.writablePath() }) {
        for (const auto& entry : fs::directory_iterator(folder))
            files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, 4u) << "the key, the sealed file and the other run's two";
}

TEST_F(SealedFile, TheKeyLivesInTheUsersConfigFolderUnlessTestsNameAnother)
{
    desktopsecrets::setKeyFolder("");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/home/someone/.cfg");
        EXPECT_EQ(desktopsecrets::keyFolder(), "/home/someone/.cfg/quorvane/");
    }
    {
        // A relative config folder is not one; the home's is taken.
        ScopedEnv config("XDG_CONFIG_HOME", "relative");
        ScopedEnv home("HOME", "/home/someone");
        EXPECT_EQ(desktopsecrets::keyFolder(), "/home/someone/.config/quorvane/");
    }
    desktopsecrets::setKeyFolder(kit.keyFolder());
    EXPECT_EQ(desktopsecrets::keyFolder(), kit.keyFolder());
}

TEST_F(SealedFile, WithoutAMessageBusTheSecretServiceIsNotAskedAndTheFileKeepsThem)
{
    const engine::testkit::TempFolder runtime("qv-runtime");
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", nullptr);
    ScopedEnv folder("XDG_RUNTIME_DIR", runtime.path().c_str());
    desktopsecrets::allowSecretService(true);
    EXPECT_EQ(desktopsecrets::road(), desktopsecrets::Road::kSealedFile);
    EXPECT_TRUE(kit.console().contains("credentials: the session offers no message bus"));
    ASSERT_TRUE(desktopsecrets::put("password", "on-the-desk"));
    EXPECT_EQ(desktopsecrets::get("password"), "on-the-desk");
    EXPECT_TRUE(fs::exists(sealed()));
}

TEST_F(SealedFile, ABusWithoutASecretServiceFallsBackToTheFile)
{
    // A bus address nobody listens on: the service cannot answer.
    const engine::testkit::TempFolder runtime("qv-runtime");
    const std::string nowhere = "unix:path=" + runtime.path() + "/no-bus";
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", nowhere.c_str());
    desktopsecrets::allowSecretService(true);
    EXPECT_EQ(desktopsecrets::road(), desktopsecrets::Road::kSealedFile);
    EXPECT_TRUE(kit.console().contains("credentials: no secret service ("));
    ASSERT_TRUE(desktopsecrets::put("password", "on-the-desk"));
    EXPECT_EQ(desktopsecrets::get("password"), "on-the-desk");
}

// Run by with-keyring.sh (QV_EXPECT_SECRET_SERVICE set): a private session bus whose secret
// service is a keyring daemon in a temporary home; elsewhere it skips.
TEST(SecretService, KeepsTheValuesInTheSessionsKeyringAndNothingInTheFolders)
{
    if (!std::getenv("QV_EXPECT_SECRET_SERVICE"))
        GTEST_SKIP() << "runs in the private keyring session of with-keyring.sh";
    engine::testkit::TestKit kit;
    desktopsecrets::allowSecretService(true);
    ASSERT_EQ(desktopsecrets::road(), desktopsecrets::Road::kSecretService);
    const std::string password = "svc-pass-\xe5\xaf\x86\xe7\xa0\x81-42";
    EXPECT_EQ(desktopsecrets::get("password"), "");
    ASSERT_TRUE(desktopsecrets::put("password", "first"));
    ASSERT_TRUE(desktopsecrets::put("password", password));
    ASSERT_TRUE(desktopsecrets::put("other", "x"));

    // Chosen again, as at the next start: the service still has them.
    desktopsecrets::allowSecretService(true);
    ASSERT_EQ(desktopsecrets::road(), desktopsecrets::Road::kSecretService);
    EXPECT_EQ(desktopsecrets::get("password"), password);
    EXPECT_EQ(desktopsecrets::get("other"), "x");
    EXPECT_EQ(desktopsecrets::get("missing"), "");

    // Nothing of ours on the disk, and the keyring's own files hold no clear bytes.
    EXPECT_FALSE(fs::exists(kit.writablePath() + desktopsecrets::kSealedFileName));
    EXPECT_FALSE(fs::exists(kit.keyFolder() + desktopsecrets::kKeyFileName));
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(filesHolding(home, password), std::vector<std::string>());
    EXPECT_FALSE(filesHolding(std::string(home) + "/data", "").empty()) << "the keyring was written";
    EXPECT_FALSE(kit.console().contains(password));
    desktopsecrets::allowSecretService(false);
}
