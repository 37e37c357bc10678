// The records the configuration manager reads from its files and gives out.
#pragma once

#include <string>
#include <vector>

// The display language; also the text table's column.
enum GameLanguageType : int {
    LANGUAGE_SIMPLIFIED_CHINESE = 0,
    LANGUAGE_TRADITIONAL_CHINESE = 1,
    LANGUAGE_ENGLISH = 2,
};

// One server entry of "client.json"; its key in the server list is its Name.
struct ServerAddrs {
    std::string Name;
    std::string WebSvr;
    int GameID = 0;
};

// The app entry of "client.json"; only GameID is used (for a server GameID of -1).
struct AppCfg {
    std::string Name;
    std::string ResourcesPath;
    int GameID = 0;
    std::string WeXinAppID;
};

// The message box a non-zero result code raises ("ErrorInfo.json"); the strings are text
// ids and event names.
struct ErrorMsgCfg {
    int code = 0;
    std::string Title;
    std::string Info;
    int buttonCount = 1; // 1 when Button2 is empty, else 2
    std::string Button1;
    std::string Event1; // none when empty
    std::string Button2;
    std::string Event2; // none when empty, and never raised by a one-button box
};

// One dialling area of "logincfg.json".
struct AreaInfo {
    int id = 0;
    std::string adress; // text id of the area's name
    std::string code; // dialling code, as shown and sent
    int phoneLen = 0; // digits of a phone number there
};

// --- emotes and chat phrases ("EmoteCfg.json", "Emote.json") -----------------------------

// An emote a player shows on his own seat.
struct SelfEmote {
    int ID = 0;
    std::string Name;
    std::string File1;
    int CostType = 0;
    int Cost = 0;
};

// One animated part of a magic emote.
struct MagicEmoteDesc {
    int target = 0;
    int type = 0;
    std::string file;
};

// An emote thrown at another seat: up to three parts and a sound.
struct MagicEmote {
    int ID = 0;
    int Num = 0; // parts asked for; parts holds at most three
    int Cost = 0;
    std::string Icon;
    std::vector<MagicEmoteDesc> parts;
    std::string Voice;
    int VoiceTime = 0;
    float VoiceDelay = 0;
};

// One row of the older emote table.
struct EmoteCfg {
    int ID = 0;
    std::string Name;
    std::string PhotoName;
    int Part0Num = 0;
    int Part1Num = 0;
    int Part2Num = 0;
    int Target = 0;
    int CurrencyType = 0;
    int Cost = 0;
};

// --- store, VIP and gifts -----------------------------------------------------------------

// One store product ("StoreCfg.json"); goodsType 1 is bought as diamonds, every other type
// as chips.
struct ProductCfg {
    int goodsType = 0; // "GoodsType"
    int productId = 0; // "ID", carried by the purchase request
    std::string name; // "Name"
    std::string icon; // "Icon"
    int amount = 0; // "Num", the amount bought
    float price = 0; // "Price"
    std::string description; // "Des"
};

// One VIP level ("VipCfg.json") with the quotas and rights it grants; the last three are
// read under the members the text table names.
struct VipCfg {
    int vipId = 0; // "ID", carried by the purchase request
    std::string name; // "NAME", a text id
    int createClubCount = 0; // "CREATE_CLUB_CNT"
    int joinClubCount = 0; // "JOIN_CLUB_CNT"
    int createMatchCount = 0; // "CREATE_MATCH_CNT"
    bool createVipMatch = false; // "CREATE_VIP_MATCH"
    bool readDetail = false; // "READ_DETAIL"
    int giveChips = 0; // "GIVE_CHIPS"
    int price = 0; // "PRICE", in diamonds
    int days = 0; // "DAYS"
    int vipLevel = 0; // the text of "VIP_level": the player's VIP grade this row describes
    int collectGameCount = 0; // the text of "collect_game_count": hands the level may collect
    int friendUpbound = 0; // the text of "friend_upbound": friends the level may have
};

// One gift sent at the table; name is already in the language of the last read.
struct GiftCfg {
    int ID = 0;
    int GIFT_TYPE = 0;
    std::string name;
    int MONEY_TYPE = 0; // 1 diamonds, 2 tickets
    int MONEY_COUNT = 0;
    int DIAMOND = 0;
    std::string ICON;
    std::string ANIMATE;
    std::string DESCRIPTION;
};

// --- matches, clubs and cities ------------------------------------------------------------

// A hold'em table creation preset.
struct MatchCfg {
    int ID = 0;
    int SmallBlind = 0;
    int Blind = 0;
    int Bring = 0; // the buy-in
    float StartCostRate = 0;
    float BringCostRate = 0;
};

// A club level that can be bought with diamonds.
struct ClubShopItem {
    int level = 0;
    int diamondcost = 0;
    int memberlimit = 0;
    int managerlimit = 0;
    int validDate = 0;
};

// A city a club can name as its home; the keys are text ids.
struct CityInfo {
    int areaid = 0;
    std::string areakey;
    int cityid = 0;
    std::string citykey;
};

// The cost of merging the bills of a number of matches.
struct MergeCost {
    int cost = 0;
    int matchNumber = 0;
};

// --- baccarat -----------------------------------------------------------------------------

// The limits of one bet type in one room type.
struct BJLBetCfg {
    std::string BetDetail;
    int BetMax = 0;
    int BetMin = 0;
    int BetType = 0;
    std::string RoomName;
    int RoomType = 0;
};

// A baccarat room mode the room creation page offers.
struct BaccaratModeCfg {
    int roomType = 0;
    std::string name; // "House_<room type>"
    int minBet = 0;
};
