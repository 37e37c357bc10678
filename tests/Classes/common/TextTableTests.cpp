/*
 * Writes text files with an id and four language columns to a row, and checks what TextTable
 * answers from them through look-ups, column switches, reloads, unusable files and a second
 * thread. loadShipped must put the file and the search path in place before it asks for the
 * instance, because look-ups right after it already answer from that file. From then on
 * setLanguage only picks a column, 0 to 3 for CN, TC, EN and TL, while parseTextCfg reads the file
 * again. When that reading fails, the texts loaded before stay in use.
 */
#include "ShellDataFixture.h"
#include "common/ConfigJson.h"

#include <atomic>
#include <thread>

namespace {

// The values are pasted in without escaping, so a quote or backslash in an argument would break
// the JSON.
std::string row(const std::string& id, const std::string& cn, const std::string& tc, const std::string& en,
    const std::string& tl)
{
    return "{\"ID\": \"" + id + "\", \"CN\": \"" + cn + "\", \"TC\": \"" + tc + "\", \"EN\": \"" + en
        + "\", \"TL\": \"" + tl + "\"}";
}

std::string table(const std::vector<std::string>& rows)
{
    std::string text = "{\"kelvo_language\": [";
    for (size_t i = 0; i < rows.size(); ++i)
        text += (i ? ", " : "") + rows[i];
    return text + "]}";
}

// The first row differs in each column, so an answer tells which column it came from. The second
// has an empty EN for the test of empty texts.
const std::string kShipped
    = table({ row("MSG_BTN_OK", "确定", "確定", "OK", "OK-tl"), row("EMPTY_EN", "空", "空", "", "x") });

class TextTableTest : public ShellDataTest {
protected:
    TextTable* loadShipped()
    {
        writeResource("res/config/TextCfg.json", kShipped);
        // The shipped file is found through the configuration's search paths.
        engine::FileUtils::getInstance()->setSearchPaths({ "res/config" });
        return TextTable::getInstance();
    }
};

TEST_F(TextTableTest, AnswersFromTheCurrentColumnAndSwitchesWithoutReloading)
{
    TextTable* texts = loadShipped();
    EXPECT_EQ(texts->getTextByID("MSG_BTN_OK"), "确定");

    // A changed file is not read again by a column switch.
    writeResource("res/config/TextCfg.json", table({ row("MSG_BTN_OK", "a", "b", "c", "d") }));
    texts->setLanguage(1);
    EXPECT_EQ(texts->getTextByID("MSG_BTN_OK"), "確定");
    texts->setLanguage(2);
    EXPECT_EQ(texts->getTextByID("MSG_BTN_OK"), "OK");
    texts->setLanguage(3);
    EXPECT_EQ(texts->getTextByID("MSG_BTN_OK"), "OK-tl");

    // The reload picks up the rewritten file and keeps the chosen column: "d" is the TL text of
    // the new row.
    ASSERT_TRUE(texts->parseTextCfg());
    EXPECT_EQ(texts->getTextByID("MSG_BTN_OK"), "d");
}

TEST_F(TextTableTest, AnEmptyTextIsATextNotAMiss)
{
    TextTable* texts = loadShipped();
    texts->setLanguage(2);
    kit.console().clear();
    EXPECT_EQ(texts->getTextByID("EMPTY_EN"), "");
    EXPECT_FALSE(kit.console().contains("no config text"));
}

TEST_F(TextTableTest, MissesAreAnsweredBetweenAtSignsAndListedSorted)
{
    TextTable* texts = loadShipped();
    kit.console().clear();

    EXPECT_EQ(texts->getTextByID("b"), "@b@");
    EXPECT_EQ(texts->getTextByID("a"), "@a@");
    EXPECT_EQ(texts->getTextByID("b"), "@b@");
    // Each miss prints the heading and then the sorted list of ids missed so far. Asking for b, a
    // and b again gives the lists b, then a b, then a b: a repeated miss prints again but adds no
    // second entry.
    const std::vector<std::string> expected = {
        "=====no config text=====",
        "b",
        "=====no config text=====",
        "a",
        "b",
        "=====no config text=====",
        "a",
        "b",
    };
    EXPECT_EQ(consoleLines(), expected);
}

TEST_F(TextTableTest, AMissInTheCurrentColumnIsNotFilledFromAnother)
{
    TextTable* texts = loadShipped();
    texts->setLanguage(2);
    EXPECT_EQ(texts->getTextByID("MSG_BTN_OK"), "OK");
    // Ids are exact: a near name is a miss in every column.
    EXPECT_EQ(texts->getTextByID("msg_btn_ok"), "@msg_btn_ok@");
}

TEST_F(TextTableTest, TheWritableCopyWinsOverTheShippedFile)
{
    // Written before loadShipped, so that both files exist when the table is first read.
    writeWritable("config/TextCfg.json", table({ row("MSG_BTN_OK", "下载", "下載", "DL", "DL") }));
    TextTable* texts = loadShipped();
    EXPECT_EQ(texts->getTextByID("MSG_BTN_OK"), "下载");
    // The writable file replaces the shipped one whole, with no merging: an id found only in the
    // shipped file is a miss.
    EXPECT_EQ(texts->getTextByID("EMPTY_EN"), "@EMPTY_EN@");
}

TEST_F(TextTableTest, AFileOverTheSizeBoundLeavesEveryTextAsItWas)
{
    TextTable* texts = loadShipped();
    const std::string update = table({ row("MSG_BTN_OK", "大", "大", "big", "big") });
    // Makes update and padding together one byte longer than the bound. Trailing spaces are valid
    // JSON, so size is the sole reason to refuse this file.
    const std::string padding(static_cast<size_t>(configjson::kMaxFileBytes) - update.size() + 1, ' ');
    writeWritable("config/TextCfg.json", update + padding);
    kit.console().clear();
    EXPECT_FALSE(texts->parseTextCfg());
    EXPECT_TRUE(kit.console().contains("over the limit of " + std::to_string(configjson::kMaxFileBytes)));
    EXPECT_EQ(texts->getTextByID("MSG_BTN_OK"), "确定");

    // At the bound exactly, the file is read.
    writeWritable("config/TextCfg.json", update + padding.substr(1));
    EXPECT_TRUE(texts->parseTextCfg());
    EXPECT_EQ(texts->getTextByID("MSG_BTN_OK"), "大");
}

TEST_F(TextTableTest, BadFilesLeaveEveryTextAsItWas)
{
    TextTable* texts = loadShipped();
    // The good table is loaded once, before the loop, so each round also shows that the bad files
    // before it left the texts alone.
    for (const BadFile& bad : badTableFiles("kelvo_language")) {
        SCOPED_TRACE(bad.what);
        if (bad.missing)
            removeResource("res/config/TextCfg.json");
        else
            writeResource("res/config/TextCfg.json", bad.text);
        kit.console().clear();

        EXPECT_FALSE(texts->parseTextCfg());
        // Compared with a flag rather than expected outright: the read error must appear for the
        // cases marked as parse errors and be absent for the others.
        EXPECT_EQ(kit.console().contains(
                      "read json file " + resources.file("res/config/TextCfg.json") + " failed because of "),
            bad.parseError);
        EXPECT_EQ(texts->getTextByID("MSG_BTN_OK"), "确定");
    }
}

TEST_F(TextTableTest, RowsLackingOrMistypingAColumnAreSkipped)
{
    writeResource("res/config/TextCfg.json",
        "{\"kelvo_language\": ["
        "{\"ID\": \"GOOD\", \"CN\": \"1\", \"TC\": \"2\", \"EN\": \"3\", \"TL\": \"4\"},"
        "{\"ID\": \"NO_TL\", \"CN\": \"1\", \"TC\": \"2\", \"EN\": \"3\"},"
        "{\"ID\": 7, \"CN\": \"1\", \"TC\": \"2\", \"EN\": \"3\", \"TL\": \"4\"},"
        "{\"ID\": \"NULL_CN\", \"CN\": null, \"TC\": \"2\", \"EN\": \"3\", \"TL\": \"4\"},"
        "{\"ID\": \"NUM_EN\", \"CN\": \"1\", \"TC\": \"2\", \"EN\": 3, \"TL\": \"4\"},"
        "\"a string row\", [1, 2], 5, null,"
        "{\"ID\": \"TWICE\", \"CN\": \"first\", \"TC\": \"first\", \"EN\": \"first\", \"TL\": \"x\"},"
        "{\"ID\": \"TWICE\", \"CN\": \"second\", \"TC\": \"s\", \"EN\": \"s\", \"TL\": \"s\"}"
        "]}");
    engine::FileUtils::getInstance()->setSearchPaths({ "res/config" });
    TextTable* texts = TextTable::getInstance();
    EXPECT_EQ(texts->getTextByID("GOOD"), "1");
    // Of two rows with the same id the later one wins.
    EXPECT_EQ(texts->getTextByID("TWICE"), "second");
    // The look-ups use the CN column, where three of these rows hold a proper text. A miss
    // therefore shows that one bad column drops the whole row, and that the numeric id 7 is not
    // taken as the text "7".
    for (const char* id : { "NO_TL", "7", "NULL_CN", "NUM_EN" }) {
        SCOPED_TRACE(id);
        EXPECT_EQ(texts->getTextByID(id), std::string("@") + id + "@");
    }
}

TEST_F(TextTableTest, AnArrayOfOnlyBadRowsEmptiesTheTable)
{
    TextTable* texts = loadShipped();
    writeResource("res/config/TextCfg.json", "{\"kelvo_language\": [{\"ID\": \"MSG_BTN_OK\"}]}");
    // A well-formed file counts as read even if none of its rows is usable, so it replaces the old
    // table with an empty one, unlike the bad files above.
    EXPECT_TRUE(texts->parseTextCfg());
    EXPECT_EQ(texts->getTextByID("MSG_BTN_OK"), "@MSG_BTN_OK@");
}

TEST_F(TextTableTest, AColumnOutsideTheTableIsRefused)
{
    TextTable* texts = loadShipped();
    texts->setLanguage(2);
    for (int column : { -1, 4, 1000 }) {
        SCOPED_TRACE(column);
        kit.console().clear();
        texts->setLanguage(column);
        EXPECT_TRUE(
            kit.console().contains("TextTable: language column " + std::to_string(column) + " refused"));
        // Still the EN text: a refused column leaves the one chosen before in force.
        EXPECT_EQ(texts->getTextByID("MSG_BTN_OK"), "OK");
    }
}

// One thread looks up a single id without pause while the main thread rewrites the file, reloads
// it and switches columns. The answer must be a whole text from one of the two files; the id
// between at signs would mean that a table was seen half replaced.
TEST_F(TextTableTest, LookUpsFromAnotherThreadMeetReloadsSafely)
{
    TextTable* texts = loadShipped();
    const std::string other = table({ row("MSG_BTN_OK", "另", "另", "other", "other") });
    std::atomic<bool> done { false };
    // The reader only counts, and the main thread judges the count after the join.
    std::atomic<int> unexpected { 0 };
    std::thread reader([&] {
        while (!done) {
            const std::string text = texts->getTextByID("MSG_BTN_OK");
            if (text != "确定" && text != "另" && text != "OK" && text != "other")
                ++unexpected;
        }
    });
    // The file alternates every round and the column follows a cycle of three, so the pairs vary:
    // round 0 ends on "other", round 1 on the shipped CN, round 2 on the other CN and round 3 on
    // "OK".
    for (int i = 0; i < 200; ++i) {
        writeResource("res/config/TextCfg.json", i % 2 ? kShipped : other);
        texts->parseTextCfg();
        texts->setLanguage(i % 3 == 0 ? 2 : 0);
    }
    // Must come before the join, as the reader loops until it sees this flag.
    done = true;
    reader.join();
    EXPECT_EQ(unexpected.load(), 0);
}

} // namespace
