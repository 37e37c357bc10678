/*
 * Checks the tables for emotes, preset phrases and message formats. Each test writes a file and
 * then calls the matching parser, since these lists stay empty until a parser runs. One emote file
 * feeds two lists, told apart by EmoteType, and a row with a missing or wrongly typed member is
 * skipped without stopping the rows after it. Reading again treats old data in two ways: the emote
 * lists are replaced, while phrases are merged by id.
 */
#include "TablesFixture.h"

namespace {

std::string selfRow(int id, const std::string& name)
{
    // The file name is derived from the name, "smile" giving "smile_file", so a check can tell
    // that both members came from the same row.
    return "{\"ID\": " + std::to_string(id) + ", \"EmoteType\": 0, \"Name\": \"" + name + "\", \"File1\": \""
        + name + "_file\", \"CostType\": 1, \"Cost\": 3}";
}

// A magic row asking for num parts, with all three parts present.
std::string magicRow(int id, int num, const std::string& voiceDelay = "0.25")
{
    // The delay is pasted in as raw JSON text, which lets a caller pass an integer or a quoted
    // string to probe the type check.
    return "{\"ID\": " + std::to_string(id) + ", \"EmoteType\": 1, \"Icon\": \"icon" + std::to_string(id)
        + "\", \"Cost\": 5, \"Num\": " + std::to_string(num)
        + ", \"Voice\": \"v.mp3\", \"VoiceTime\": 2, \"VoiceDelay\": " + voiceDelay
        + ", \"Target1\": 0, \"Type1\": 1, \"File1\": \"f1\""
        + ", \"Target2\": 1, \"Type2\": 2, \"File2\": \"f2\""
        + ", \"Target3\": 2, \"Type3\": 3, \"File3\": \"f3\"}";
}

class EmotesTest : public TablesTest {
protected:
    // Both parsers read the same file and each keeps only its own kind, so a test that looks at
    // both lists has to run both.
    void parseEmotes(ConfigManager* manager)
    {
        manager->parseSelfEmoteCfg();
        manager->parseMagicEmoteCfg();
    }
    static std::vector<int> selfIds(ConfigManager* manager)
    {
        std::vector<int> ids;
        for (const SelfEmote& e : manager->getSelfEmoteCfg())
            ids.push_back(e.ID);
        return ids;
    }
    static std::vector<int> magicIds(ConfigManager* manager)
    {
        std::vector<int> ids;
        for (const MagicEmote& e : manager->getMagicEmoteCfg())
            ids.push_back(e.ID);
        return ids;
    }
};

TEST_F(EmotesTest, RowsGoToTheListOfTheirKindInFileOrder)
{
    ConfigManager* manager = config();
    EXPECT_TRUE(manager->getSelfEmoteCfg().empty()) << "empty until the first reload";
    writeTable("EmoteCfg.json",
        tableOf("EmoteCfg",
            {
                selfRow(7, "smile"),
                magicRow(101, 2),
                selfRow(3, "cry"),
                magicRow(7, 1), // same id as a self emote
                // Kind 0 with every magic member but no File1: in neither list.
                R"({"ID": 8, "EmoteType": 0, "Name": "x", "CostType": 1, "Cost": 1, "Icon": "i",
            "Num": 0, "Voice": "v", "VoiceTime": 1, "VoiceDelay": 0.5})",
                magicRow(102, 0),
                magicRow(103, 5),
                R"({"ID": 9, "EmoteType": 2, "Name": "x", "File1": "f", "CostType": 1, "Cost": 1})",
                R"({"ID": 10, "Name": "no kind", "File1": "f", "CostType": 1, "Cost": 1})",
                R"({"ID": 11, "EmoteType": "0", "Name": "x", "File1": "f", "CostType": 1, "Cost": 1})",
                R"({"ID": 12, "EmoteType": 0, "Name": "x", "File1": "f", "CostType": "1", "Cost": 1})",
                magicRow(104, 1, "1"), // an integral real is still a real
                "7",
                "null",
                "[1]",
            }));
    parseEmotes(manager);

    // Row 8 lacks File1, 9 has an unknown kind, 10 has no kind, 11 and 12 hold a string where a
    // number belongs, and the last three entries are not objects. File order is kept, so 7 comes
    // before 3.
    EXPECT_EQ(selfIds(manager), (std::vector<int> { 7, 3 }));
    const SelfEmote& smile = manager->getSelfEmoteCfg()[0];
    EXPECT_EQ(smile.Name, "smile");
    EXPECT_EQ(smile.File1, "smile_file");
    EXPECT_EQ(smile.CostType, 1);
    EXPECT_EQ(smile.Cost, 3);

    // Id 7 is in both lists: ids need to be distinct neither across the kinds nor sorted.
    EXPECT_EQ(magicIds(manager), (std::vector<int> { 101, 7, 102, 103, 104 }));
    const MagicEmote& egg = manager->getMagicEmoteCfg()[0];
    EXPECT_EQ(egg.Num, 2);
    EXPECT_EQ(egg.Cost, 5);
    EXPECT_EQ(egg.Icon, "icon101");
    EXPECT_EQ(egg.Voice, "v.mp3");
    EXPECT_EQ(egg.VoiceTime, 2);
    EXPECT_FLOAT_EQ(egg.VoiceDelay, 0.25f);
    // The row carries three complete parts, but Num asks for two. The number of parts follows Num
    // within 0 to 3, so 0 gives none and 5 gives three.
    ASSERT_EQ(egg.parts.size(), 2u);
    EXPECT_EQ(egg.parts[0].target, 0);
    EXPECT_EQ(egg.parts[0].type, 1);
    EXPECT_EQ(egg.parts[0].file, "f1");
    EXPECT_EQ(egg.parts[1].target, 1);
    EXPECT_EQ(egg.parts[1].file, "f2");
    EXPECT_TRUE(manager->getMagicEmoteCfg()[2].parts.empty()) << "Num 0";
    EXPECT_EQ(manager->getMagicEmoteCfg()[3].parts.size(), 3u) << "Num 5 still gives three parts";
    EXPECT_EQ(manager->getMagicEmoteCfg()[3].parts[2].file, "f3");
    // Index 4 is row 104, whose delay was written as the integer 1.
    EXPECT_FLOAT_EQ(manager->getMagicEmoteCfg()[4].VoiceDelay, 1.0f);
}

TEST_F(EmotesTest, MagicRowsMissingAPartTheyAskForAreLeftOut)
{
    ConfigManager* manager = config();
    // Holds everything a magic row needs except ID and Num, but only the first part, so the cases
    // differ just in how many parts they ask for and what they add.
    const std::string base = R"("EmoteType": 1, "Icon": "i", "Cost": 1, "Voice": "v",
        "VoiceTime": 1, "VoiceDelay": 0.5, "Target1": 0, "Type1": 1, "File1": "a")";
    writeTable("EmoteCfg.json",
        tableOf("EmoteCfg",
            {
                "{\"ID\": 1, \"Num\": 1, " + base + "}",
                "{\"ID\": 2, \"Num\": 2, " + base + "}", // no second part
                "{\"ID\": 3, \"Num\": 2, " + base + R"(, "Target2": 1, "Type2": 1})", // no File2
                "{\"ID\": 4, \"Num\": 2, " + base + R"(, "Target2": 1, "Type2": 1, "File2": 5})",
                "{\"ID\": 5, \"Num\": -1, " + base + "}",
                magicRow(6, 1, "\"0.5\""),
                "{\"ID\": 7, \"Num\": 1.5, " + base + "}",
            }));
    manager->parseMagicEmoteCfg();
    // Rows 2, 3 and 4 ask for a second part that is absent, lacks its file or has a number as its
    // file. Row 6 has a quoted delay and row 7 a fractional Num. Row 5 stays: with Num -1 it asks
    // for no part at all, so none can be missing.
    EXPECT_EQ(magicIds(manager), (std::vector<int> { 1, 5 }));
    EXPECT_TRUE(manager->getMagicEmoteCfg()[1].parts.empty());
}

TEST_F(EmotesTest, AFoundArrayReplacesBothLists)
{
    ConfigManager* manager = config();
    writeTable("EmoteCfg.json", tableOf("EmoteCfg", { selfRow(1, "a"), magicRow(2, 1) }));
    parseEmotes(manager);
    // The second file has no magic row, yet its array is found, so the magic list must become
    // empty instead of keeping id 2.
    writeTable("EmoteCfg.json", tableOf("EmoteCfg", { selfRow(3, "b") }));
    parseEmotes(manager);
    EXPECT_EQ(selfIds(manager), (std::vector<int> { 3 }));
    EXPECT_TRUE(manager->getMagicEmoteCfg().empty());
}

TEST_F(EmotesTest, PresetPhrasesComeInIdOrderAndAreNeverDropped)
{
    ConfigManager* manager = config();
    EXPECT_TRUE(manager->getPreSetChatMsg().empty());
    writeTable("PresetMsg.json",
        tableOf("PresetMsg",
            {
                R"({"ID": 3, "Content": "three"})",
                R"({"ID": 1, "Content": "one"})",
                R"({"ID": 4, "Content": "four"})",
                R"({"ID": 2, "Content": "two"})",
                R"({"ID": 5})",
                R"({"ID": "6", "Content": "six"})",
                R"({"Content": "no id"})",
                R"({"ID": 7, "Content": 7})",
            }));
    manager->parsePreSetChatMsg();
    // The order comes from the ids, not from the rows. The row with ID 5 has no content, one has
    // its id as a string, one has no id and the last has a number as content, so four phrases
    // remain.
    EXPECT_EQ(manager->getPreSetChatMsg(), (std::vector<std::string> { "one", "two", "three", "four" }));

    writeTable("PresetMsg.json",
        tableOf("PresetMsg", { R"({"ID": 2, "Content": "TWO"})", R"({"ID": 1, "Content": "ONE"})" }));
    manager->parsePreSetChatMsg();
    // Ids 1 and 2 are overwritten, and 3 and 4 stay from the first file. Switching to a shorter
    // file therefore does not shorten this list.
    EXPECT_EQ(manager->getPreSetChatMsg(), (std::vector<std::string> { "ONE", "TWO", "three", "four" }))
        << "ids the new file lacks keep their phrase";
}

TEST_F(EmotesTest, OlderEmotesNeedAllNineMembers)
{
    ConfigManager* manager = config();
    // Seven members; with ID and Name in front they make the nine that a row needs.
    const std::string tail = R"("PhotoName": "p.png", "Part0Num": 8, "Part1Num": 6, "Part2Num": 4,
        "Target": 1, "CurrencyType": 2, "Cost": 5)";
    // The file is Emote.json, but the array inside it is called EmoteCfg, the same name that
    // EmoteCfg.json uses.
    writeTable("Emote.json",
        tableOf("EmoteCfg",
            {
                "{\"ID\": 2, \"Name\": \"first\", " + tail + "}",
                "{\"ID\": 1, \"Name\": \"one\", " + tail + "}",
                "{\"ID\": 2, \"Name\": \"second\", " + tail + "}",
                R"({"ID": 3, "Name": "short", "PhotoName": "p.png"})",
                "{\"ID\": 4, \"Name\": 4, " + tail + "}",
            }));
    EXPECT_TRUE(manager->getEmoteCfgList().empty()) << "nothing reads it unless asked";
    manager->parseEmoteCfg();
    const std::map<int, EmoteCfg>& emotes = manager->getEmoteCfgList();
    // Rows 3 and 4 fall away, one for its missing members and the other for a number as Name. ID 2
    // occurs twice and the later row wins, which leaves ids 1 and 2.
    ASSERT_EQ(emotes.size(), 2u);
    const EmoteCfg& two = emotes.at(2);
    EXPECT_EQ(two.Name, "second");
    EXPECT_EQ(two.PhotoName, "p.png");
    EXPECT_EQ(two.Part0Num, 8);
    EXPECT_EQ(two.Part1Num, 6);
    EXPECT_EQ(two.Part2Num, 4);
    EXPECT_EQ(two.Target, 1);
    EXPECT_EQ(two.CurrencyType, 2);
    EXPECT_EQ(two.Cost, 5);
    EXPECT_EQ(emotes.count(1), 1u);
}

TEST_F(EmotesTest, MessageFormatsGoToTheTextLogOnly)
{
    ConfigManager* manager = config();
    writeTable("MsgFormat.json",
        tableOf("MSGS",
            { R"({"Content": "format one %s"})", R"({"Text": "not a format"})", R"({"Content": 5})",
                R"({"Content": "format two"})" }));
    // Lines logged while the manager was being set up would spoil the total checked at the end.
    kit.console().clear();
    manager->parsMsgFormatCfg();
    // The %s has to come out unchanged, so the text must be logged as data and not used as a
    // format string itself.
    EXPECT_EQ(kit.console().count("format one %s"), 1u);
    EXPECT_EQ(kit.console().count("format two"), 1u);
    EXPECT_FALSE(kit.console().contains("not a format"));
    // Two lines in all: the rows without a usable Content are skipped silently.
    EXPECT_EQ(kit.console().lines().size(), 2u);
}

} // namespace
