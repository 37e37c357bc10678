// Every table reader against the files none may take: a missing, empty, cut-short or
// mistyped file leaves its table as the last good read left it (or empty, for the tables
// emptied before their file is read), with the parse failure logged once.
#include "TablesFixture.h"

#include <functional>

namespace {

// One entry per parse method, so a single loop can put all the tables through the same bad files.
// The two functions hide the differences between the getters: whatever a table is made of, its
// reader reports a plain count.
struct Reader {
    const char* what;
    const char* file;
    const char* root;
    // One complete row that the reader accepts. It must add exactly one entry to each container
    // that size() counts, since the test checks the count after the good read.
    std::string goodRow;
    std::function<void(ConfigManager*)> parse;
    std::function<size_t(ConfigManager*)> size;
    // Picks the expected outcome of a bad file: true means the count drops to 0, false means it
    // stays as the good read left it.
    bool emptiedFirst;
};

// The two emote readers share EmoteCfg.json and differ in the row's EmoteType, 0 or 1. The store
// and the gifts each add up two containers. The merge costs are probed by a lookup instead of a
// size: cost 9 for match number 3 counts as one entry, any other answer as none.
std::vector<Reader> readers()
{
    return {
        { "self emotes", "EmoteCfg.json", "EmoteCfg",
            R"({"ID": 1, "EmoteType": 0, "Name": "n", "File1": "f", "CostType": 1, "Cost": 1})",
            [](ConfigManager* m) { m->parseSelfEmoteCfg(); },
            [](ConfigManager* m) { return m->getSelfEmoteCfg().size(); }, false },
        { "magic emotes", "EmoteCfg.json", "EmoteCfg",
            R"({"ID": 1, "EmoteType": 1, "Icon": "i", "Cost": 1, "Num": 0, "Voice": "v", "VoiceTime": 1, "VoiceDelay": 0.5})",
            [](ConfigManager* m) { m->parseMagicEmoteCfg(); },
            [](ConfigManager* m) { return m->getMagicEmoteCfg().size(); }, false },
        { "preset phrases", "PresetMsg.json", "PresetMsg", R"({"ID": 1, "Content": "hi"})",
            [](ConfigManager* m) { m->parsePreSetChatMsg(); },
            [](ConfigManager* m) { return m->getPreSetChatMsg().size(); }, false },
        { "older emotes", "Emote.json", "EmoteCfg",
            R"({"ID": 1, "Name": "n", "PhotoName": "p", "Part0Num": 1, "Part1Num": 1, "Part2Num": 1, "Target": 1, "CurrencyType": 1, "Cost": 1})",
            [](ConfigManager* m) { m->parseEmoteCfg(); },
            [](ConfigManager* m) { return m->getEmoteCfgList().size(); }, false },
        { "store", "StoreCfg.json", "AppleProduct",
            R"({"GoodsType": "1", "ID": "1", "Name": "n", "Icon": "i", "Num": "1", "Price": "1", "Des": "d", "Platform": "2"})",
            [](ConfigManager* m) { m->parseStoreCfg(); },
            [](ConfigManager* m) { return m->getDiamondStoreCfg().size() + m->getChipsStoreCfg().size(); },
            false },
        { "VIP levels", "VipCfg.json", "VIP",
            R"({"ID": 1, "NAME": "n", "CREATE_CLUB_CNT": 1, "JOIN_CLUB_CNT": 1, "CREATE_MATCH_CNT": 1, "CREATE_VIP_MATCH": 1, "READ_DETAIL": 1, "GIVE_CHIPS": 1, "PRICE": 1, "DAYS": 1, "L": 1, "F": 1, "C": 1})",
            [](ConfigManager* m) { m->parseVipCfg(); },
            [](ConfigManager* m) { return m->getVipCfg().size(); }, false },
        { "gifts", "GiftCfg.json", "GIFT",
            R"({"ID": 1, "GIFT_TYPE": 1, "NAME": "G", "MONEY_TYPE": 1, "MONEY_COUNT": 1, "DIAMOND": 1, "ICON": "i", "ANIMATE": "a", "DESCRIPTION": "d"})",
            [](ConfigManager* m) { m->parseGiftCfg(); },
            [](ConfigManager* m) { return m->getGiftCfg().size() + m->getGiftCfgMap().size(); }, false },
        { "presets", "MatchCfg.json", "MatchCfg",
            R"({"ID": 1, "SmallBlind": 1, "Blind": 2, "Bring": 100, "StartCostRate": 0.1, "BringCostRate": 0.1})",
            [](ConfigManager* m) { m->parseMatchCfg(); },
            [](ConfigManager* m) { return m->getMatchCfg().size(); }, false },
        { "club levels", "clubshop.json", "clubpurchase",
            R"({"level": 1, "diamondcost": 1, "memberlimit": 1, "managerlimit": 1, "validDate": 1})",
            [](ConfigManager* m) { m->parseClubShopCfgInfo(); },
            [](ConfigManager* m) { return m->getClubShopItemCfg().size(); }, true },
        { "cities", "city.json", "city", R"({"areaid": 1, "areakey": "A", "cityid": 1, "citykey": "C"})",
            [](ConfigManager* m) { m->parseCityCfg(); },
            [](ConfigManager* m) { return m->getAreaList().size(); }, true },
        { "merge costs", "MergeCost.json", "MergeCost", R"({"MatchNumber": 3, "Cost": 9})",
            [](ConfigManager* m) { m->parseMergeCostCfg(); },
            [](ConfigManager* m) { return size_t(m->getMergeCostByMatchNumber(3) == 9 ? 1 : 0); }, false },
        { "bet limits", "BLJBetCfg.json", "BJL_Bet",
            R"({"BetDetail": "d", "BetMax": 1, "BetMin": 1, "BetType": 1, "RoomName": "r", "RoomType": 1})",
            [](ConfigManager* m) { m->parseBJLBetCfg(); },
            [](ConfigManager* m) { return m->getBJLBetLimitCfg().size(); }, false },
    };
}

class BadTableFilesTest : public TablesTest { };

TEST_F(BadTableFilesTest, NoReaderTakesABadFile)
{
    // The text table is in place before the manager is fetched and anything is parsed. Its "G" key
    // is the NAME of the gift row.
    writeTexts({ { "VIP_level", "L", "L", "L" }, { "friend_upbound", "F", "F", "F" },
        { "collect_game_count", "C", "C", "C" }, { "G", "g", "g", "g" } });
    ConfigManager* manager = config();
    for (const Reader& reader : readers()) {
        SCOPED_TRACE(reader.what);
        // Writing the good row first also replaces what the reader before left behind: the self
        // emotes end with a bad EmoteCfg.json, which the magic emotes then need whole.
        writeTable(reader.file, tableOf(reader.root, { reader.goodRow }));
        reader.parse(manager);
        // The one gift row shows up in both the list and the map, so its count is 1 + 1 = 2. The
        // other readers count their row once.
        ASSERT_EQ(reader.size(manager), reader.what == std::string("gifts") ? 2u : 1u)
            << "the good file is read";
        const size_t good = reader.size(manager);

        for (const BadFile& bad : badTableFiles(reader.root)) {
            SCOPED_TRACE(bad.what);
            if (bad.missing)
                removeTable(reader.file);
            else
                writeTable(reader.file, bad.text);
            // Cleared before every parse, so that the count below covers this bad file alone and
            // not the failures logged for earlier ones.
            kit.console().clear();
            reader.parse(manager);
            // Only the files marked parseError may log the line, and then just once. For the
            // others the reader must stay silent about parsing.
            EXPECT_EQ(kit.console().count("read json file "), bad.parseError ? 1u : 0u);
            EXPECT_EQ(reader.size(manager), reader.emptiedFirst ? 0u : good);
            // A table that was emptied has to be filled again. Otherwise it would already hold 0
            // entries when the next bad file comes, and the check for 0 would pass whatever the
            // reader did. The other tables still hold their good row and need no new read.
            if (reader.emptiedFirst) {
                writeTable(reader.file, tableOf(reader.root, { reader.goodRow }));
                reader.parse(manager);
            }
        }
    }
}

} // namespace
