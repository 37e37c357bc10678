/*
 * Reads style analysis definitions from JSON and turns a player's counters into values, levels and
 * bar sizes. readDefinitions() lets each array element fill a record, whose text ids are replaced
 * by translated text on the way. itemRatios() gives number pairs for itemValue() to divide; the
 * quotient suits level(), whose 0 to 2 can index the pieces from levelCaptions(), and barLength(),
 * whose result suits barInsets(). The analysis functions keep no state between calls.
 */
#include "Scenes/Record/PlayerPreferenceData.h"

#include "common/TextTable.h"

#include <rapidjson/error/en.h>

namespace {

// The three readers need an object, which parse() checks first, and leave out untouched when they
// return false.
bool readText(const rapidjson::Value& element, const char* name, std::string& out)
{
    auto member = element.FindMember(name);
    if (member == element.MemberEnd() || !member->value.IsString())
        return false;
    out.assign(member->value.GetString(), member->value.GetStringLength());
    return true;
}

bool readInt(const rapidjson::Value& element, const char* name, int& out)
{
    auto member = element.FindMember(name);
    // IsInt() refuses 3.0 and numbers beyond 32 bits, while readFloat() takes a whole number such
    // as 5 as well.
    if (member == element.MemberEnd() || !member->value.IsInt())
        return false;
    out = member->value.GetInt();
    return true;
}

bool readFloat(const rapidjson::Value& element, const char* name, float& out)
{
    auto member = element.FindMember(name);
    if (member == element.MemberEnd() || !member->value.IsNumber())
        return false;
    out = static_cast<float>(member->value.GetDouble());
    return true;
}

} // namespace

bool ST_PlayerPrefrenceData::parse(const rapidjson::Value& element)
{
    if (!element.IsObject())
        return false;
    // Everything is read into a local record and moved over at the end, so a failure half way
    // cannot leave this one part old and part new.
    ST_PlayerPrefrenceData read;
    if (!readText(element, "Type", read.type) || !readInt(element, "ID", read.id)
        || !readText(element, "EnglishName", read.englishName)
        || !readText(element, "ChineseName", read.chineseName) || !readInt(element, "DataType", read.dataType)
        || !readFloat(element, "KeyPoint1", read.keyPoint1)
        || !readFloat(element, "KeyPoint2", read.keyPoint2)
        || !readText(element, "PlayerType", read.playerType) || !readText(element, "Describe", read.describe))
        return false;
    TextTable* texts = TextTable::getInstance();
    read.type = texts->getTextByID(read.type);
    read.chineseName = texts->getTextByID(read.chineseName);
    read.playerType = texts->getTextByID(read.playerType);
    read.describe = texts->getTextByID(read.describe);
    *this = std::move(read);
    return true;
}

namespace analysis {

std::vector<ST_PlayerPrefrenceData> readDefinitions(const std::string& json, std::string& error)
{
    std::vector<ST_PlayerPrefrenceData> definitions;
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError()) {
        error = std::string("read json file failed because of ") + std::to_string(document.GetParseError())
            + " (" + rapidjson::GetParseError_En(document.GetParseError()) + ")";
        return definitions;
    }
    if (!document.IsObject() || !document.HasMember("Player_DataAnalysis")
        || !document["Player_DataAnalysis"].IsArray()) {
        error = "no array \"Player_DataAnalysis\"";
        return definitions;
    }
    const rapidjson::Value& items = document["Player_DataAnalysis"];
    for (rapidjson::SizeType i = 0; i < items.Size(); ++i) {
        ST_PlayerPrefrenceData definition;
        // A fault in item 2 returns items 0 and 1 together with the error text, so a list with
        // elements does not by itself mean success.
        if (!definition.parse(items[i])) {
            error = "item " + std::to_string(i) + " lacks a member or has one of another type";
            return definitions;
        }
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

std::array<std::pair<double, double>, kItems> itemRatios(const tagAccountStatistic& statistic)
{
    const tagTexasAccountStatistic& texas = statistic.texasStatistic;
    auto lead = [&](int k) { return static_cast<double>(texas.counters[k - 1]); };
    auto tail = [&](int k) { return static_cast<double>(texas.moreCounters[k - 1]); };
    // Used by the eighth item, which divides one ratio by another: 30 of 100 over 60 of 100 gives
    // 0.3 / 0.6 = 0.5. A zero denominator inside either part makes that part 0, and itemValue()
    // then yields 0.
    auto ratio = [](double n, double d) { return d > 0 && n >= 0 ? n / d : 0.0; };
    return { { { lead(12), lead(13) }, { lead(14), lead(15) }, { lead(16), lead(17) }, { lead(18), lead(19) },
        { lead(20), lead(21) }, { lead(22), lead(23) }, { lead(24), lead(25) },
        { ratio(lead(24), lead(25)), ratio(lead(22), lead(23)) }, { tail(1), tail(2) }, { tail(3), tail(4) },
        { tail(5), tail(6) }, { tail(7), tail(8) }, { tail(9), tail(10) } } };
}

float itemValue(double numerator, double denominator)
{
    if (!(denominator > 0) || numerator < 0)
        return 0;
    return static_cast<float>(numerator / denominator);
}

int level(float value, float keyPoint1, float keyPoint2)
{
    // Both key points belong to the lower level: with 20 and 40, a value of 20 is level 0, 40 is
    // level 1 and 41 is level 2.
    if (value <= keyPoint1)
        return 0;
    return value <= keyPoint2 ? 1 : 2;
}

std::vector<std::string> levelCaptions(const std::string& joined)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t hash = joined.find('#'); hash != std::string::npos; hash = joined.find('#', start)) {
        pieces.push_back(joined.substr(start, hash - start));
        start = hash + 1;
    }
    // The rest is a piece too, so even an empty text gives one (empty) piece.
    pieces.push_back(joined.substr(start));
    return pieces;
}

float barLength(float value, int dataType)
{
    // Types other than 0 fill the bar at 10: a value of 2.5 becomes 0.25 and a length of 132.5,
    // while 12 is cut back to the full 530.
    float fraction = dataType == 0 ? value : value / 10;
    if (fraction > 1)
        fraction = 1;
    if (fraction < 0)
        fraction = 0;
    return fraction * kBarLength;
}

std::pair<float, float> barInsets(float length)
{
    if (length < 15)
        return { length, 0 };
    if (length < 25)
        return { 15, length };
    return { 12, 12 };
}

} // namespace analysis
