/*
 * Checks that values set through the UserDefault singleton reach a preferences file in the
 * writable folder and come back from it, and what happens when that file is damaged or cannot be
 * written. restart() drops the instance and makes a new one, so whatever is read afterwards came
 * from disk and not from memory. The fixture redirects the writable path before any instance is
 * made for the test. Some tests go around UserDefault and read or write the file directly through
 * prefsPath().
 */
#include "engine/platform/UserDefault.h"

#include "engine/platform/FileUtils.h"
#include "kit/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using engine::FileUtils;
using engine::UserDefault;
using engine::testkit::ConsoleCapture;
using engine::testkit::TempFolder;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_previousWritable = FileUtils::getInstance()->getWritablePath();
        FileUtils::getInstance()->setWritablePath(m_folder.path());
        // Drops an instance left from earlier use, whose values would otherwise show up in this
        // test.
        UserDefault::destroyInstance();
    }
    void TearDown() override
    {
        // The instance goes first, so none that holds this test's values is still alive when the
        // earlier writable path returns.
        UserDefault::destroyInstance();
        FileUtils::getInstance()->setWritablePath(m_previousWritable);
    }
    // As if the application started again.
    static UserDefault* restart()
    {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
    std::string prefsPath() const { return m_folder.file(UserDefault::fileName()); }
    // Returns the raw bytes without involving UserDefault; a file that cannot be opened gives an
    // empty string.
    std::string readPrefs() const
    {
        std::ifstream in(prefsPath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writePrefs(const std::string& text) const { std::ofstream(prefsPath(), std::ios::binary) << text; }

    TempFolder m_folder { "qv-prefs" };

private:
    std::string m_previousWritable;
};

} // namespace

TEST_F(UserDefaultTest, AbsentKeysGiveTheDefaults)
{
    UserDefault* prefs = UserDefault::getInstance();
    // Without a second argument the fallback is false or 0.
    EXPECT_FALSE(prefs->getBoolForKey("sound_on"));
    EXPECT_TRUE(prefs->getBoolForKey("sound_on", true));
    EXPECT_EQ(prefs->getIntegerForKey("LANGUAGE"), 0);
    EXPECT_EQ(prefs->getIntegerForKey("LANGUAGE", 2), 2);
    EXPECT_FLOAT_EQ(prefs->getFloatForKey("volume", 0.5f), 0.5f);
    EXPECT_DOUBLE_EQ(prefs->getDoubleForKey("ratio", 0.25), 0.25);
    EXPECT_EQ(prefs->getStringForKey("areaid", "86"), "86");
    EXPECT_FALSE(std::filesystem::exists(prefsPath())); // reading writes nothing
}

TEST_F(UserDefaultTest, ValuesSurviveARestartWithoutFlush)
{
    UserDefault* prefs = UserDefault::getInstance();
    prefs->setBoolForKey("back_music_on", true);
    prefs->setBoolForKey("sound_on", false);
    prefs->setIntegerForKey("LANGUAGE", 2);
    // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit in an int
    // and so cannot simply be negated.
    prefs->setIntegerForKey("UserID", -2147483647 - 1);
    prefs->setFloatForKey("volume", 0.1f);
    // One third has no exact binary or decimal form. The comparison below allows only 4 units in
    // the last place, so the stored text needs far more than the six digits a stream prints by
    // default.
    prefs->setDoubleForKey("ratio", 1.0 / 3.0);
    // In the file a tab splits key from value, a newline ends the entry and a backslash starts an
    // escape. All three must be escaped in values, and tabs and newlines in keys too, or the entry
    // would be split wrongly on reading.
    prefs->setStringForKey("areaname", "中国\tline\nnext\\end");
    prefs->setStringForKey("key with\ttab\nand line", "v");
    prefs->setStringForKey("empty", "");

    prefs = restart();
    EXPECT_TRUE(prefs->getBoolForKey("back_music_on", false));
    EXPECT_FALSE(prefs->getBoolForKey("sound_on", true));
    EXPECT_EQ(prefs->getIntegerForKey("LANGUAGE"), 2);
    EXPECT_EQ(prefs->getIntegerForKey("UserID"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(prefs->getFloatForKey("volume"), 0.1f);
    EXPECT_DOUBLE_EQ(prefs->getDoubleForKey("ratio"), 1.0 / 3.0);
    EXPECT_EQ(prefs->getStringForKey("areaname"), "中国\tline\nnext\\end");
    EXPECT_EQ(prefs->getStringForKey("key with\ttab\nand line"), "v");
    // A key stored with an empty value still counts as present, so the caller's default is not
    // used.
    EXPECT_TRUE(prefs->hasKey("empty"));
    EXPECT_EQ(prefs->getStringForKey("empty", "default"), "");

    prefs->deleteValueForKey("LANGUAGE");
    // Had the deletion not reached the file, the new instance would return the stored 2 instead of
    // 7.
    EXPECT_EQ(restart()->getIntegerForKey("LANGUAGE", 7), 7);
    EXPECT_TRUE(UserDefault::getInstance()->flush());
}

TEST_F(UserDefaultTest, CorruptFilesReadAsEmptyWithAConsoleLine)
{
    struct Case {
        const char* what;
        std::string text;
    };
    // A whole file has a "QVPREFS 1" line, one key-tab-value line per entry, and a last line "END
    // n" with the number of entries. The mismatch case has one entry but says END 2.
    const Case cases[] = {
        { "garbage", "\x01\x02 not a preferences file" },
        { "empty file", "" },
        { "cut before the end line", "QVPREFS 1\nsound_on\ttrue\n" },
        { "cut inside a line", "QVPREFS 1\nsound_on\ttr" },
        { "count mismatch", "QVPREFS 1\nsound_on\ttrue\nEND 2\n" },
        { "bad escape", "QVPREFS 1\nsound_on\t\\q\nEND 1\n" },
        { "line without a tab", "QVPREFS 1\nsound_on\nEND 1\n" },
        { "text after the end", "QVPREFS 1\nsound_on\ttrue\nEND 1\nmore\n" },
    };
    ConsoleCapture console;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writePrefs(c.text);
        console.clear();
        UserDefault* prefs = restart();
        // Six of the cases contain a sound_on line, so this shows that a damaged file is dropped
        // as a whole instead of being kept up to the damage. The next check alone could not show
        // it, as the default is true as well.
        EXPECT_FALSE(prefs->hasKey("sound_on"));
        EXPECT_TRUE(prefs->getBoolForKey("sound_on", true));
        EXPECT_TRUE(console.contains("is corrupt")) << c.what;
    }

    // The next change writes a sound file again.
    restart()->setIntegerForKey("LANGUAGE", 1);
    // The restart above still read the last corrupt file and logged it; clearing here leaves only
    // what the next load prints.
    console.clear();
    EXPECT_EQ(restart()->getIntegerForKey("LANGUAGE"), 1);
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(UserDefaultTest, AnInterruptedWriteLeavesTheLastFileWhole)
{
    UserDefault::getInstance()->setBoolForKey("autoLogin", true);
    const std::string before = readPrefs();
    // A write killed after its temporary file: the real file is untouched.
    std::ofstream(prefsPath() + ".tmp") << "QVPREFS 1\nautoLo";
    // The half-written neighbour must be ignored on loading, and loading must leave the real file
    // as it was.
    EXPECT_TRUE(restart()->getBoolForKey("autoLogin"));
    EXPECT_EQ(readPrefs(), before);
}

TEST_F(UserDefaultTest, AFailedWriteIsRetriedByFlush)
{
    // The writable folder cannot be made while a plain file sits in its place.
    const std::string blocked = m_folder.file("blocked");
    std::ofstream(blocked) << "x";
    FileUtils::getInstance()->setWritablePath(blocked);
    UserDefault::destroyInstance();
    ConsoleCapture console;
    UserDefault* prefs = UserDefault::getInstance();
    prefs->setIntegerForKey("INGAME-DATE", 20240101);
    EXPECT_EQ(prefs->getIntegerForKey("INGAME-DATE"), 20240101); // kept in memory
    // flush() tries the failed write again and reports that it still fails, while the value stays
    // pending for a later try.
    EXPECT_FALSE(prefs->flush());
    EXPECT_TRUE(console.contains("cannot write"));

    // The plain file has to go before a folder of the same name can be made. The same instance
    // then writes its pending value, and the restart proves it reached the disk.
    std::filesystem::remove(blocked);
    std::filesystem::create_directories(blocked);
    EXPECT_TRUE(prefs->flush());
    EXPECT_EQ(restart()->getIntegerForKey("INGAME-DATE"), 20240101);
}
