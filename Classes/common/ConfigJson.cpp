#include "common/ConfigJson.h"

#include "engine/base/Console.h"

#include <climits>
#include <cstdint>

namespace configjson {

bool parse(const std::string& text, const std::string& where, rapidjson::Document& doc)
{
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (!doc.HasParseError())
        return true;
    engine::log("read json file %s failed because of %d", where.c_str(),
                static_cast<int>(doc.GetParseError()));
    return false;
}

namespace {

const rapidjson::Value* memberOf(const rapidjson::Value& value, const char* member)
{
    if (!value.IsObject())
        return nullptr;
    rapidjson::Value::ConstMemberIterator it = value.FindMember(member);
    return it == value.MemberEnd() ? nullptr : &it->value;
}

} // namespace

const rapidjson::Value* rootArray(const rapidjson::Value& root, const char* member)
{
    const rapidjson::Value* found = memberOf(root, member);
    return found && found->IsArray() ? found : nullptr;
}

bool getString(const rapidjson::Value& value, const char* member, std::string& out)
{
    const rapidjson::Value* found = memberOf(value, member);
    if (!found || !found->IsString())
        return false;
    out.assign(found->GetString(), found->GetStringLength());
    return true;
}

bool getInt(const rapidjson::Value& value, const char* member, int& out)
{
    const rapidjson::Value* found = memberOf(value, member);
    if (!found || !found->IsInt())
        return false;
    out = found->GetInt();
    return true;
}

bool getUint(const rapidjson::Value& value, const char* member, unsigned& out)
{
    const rapidjson::Value* found = memberOf(value, member);
    if (!found || !found->IsUint())
        return false;
    out = found->GetUint();
    return true;
}

bool getBool(const rapidjson::Value& value, const char* member, bool& out)
{
    const rapidjson::Value* found = memberOf(value, member);
    if (!found || !found->IsBool())
        return false;
    out = found->GetBool();
    return true;
}

int leadingInt(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > int64_t(INT_MAX) + 1)
            magnitude = int64_t(INT_MAX) + 1; // keeps the clamp from overflowing
    }
    int64_t value = negative ? -magnitude : magnitude;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace configjson
