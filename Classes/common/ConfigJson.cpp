/*
 * Turns configuration files into checked values in steps: loadTable resolves the path, readFile
 * enforces the size limit, parse fills the caller's document and rootArray picks the array to
 * walk. The typed getters then read single members of a row, all through memberOf, and leave the
 * output alone when they return false. The last functions convert numbers kept as text and hold
 * results within the target type's range. No state is kept between calls.
 */
#include "common/ConfigJson.h"

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace configjson {

bool parse(const std::string& text, const std::string& where, rapidjson::Document& doc)
{
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (!doc.HasParseError())
        return true;
    engine::log(
        "read json file %s failed because of %d", where.c_str(), static_cast<int>(doc.GetParseError()));
    return false;
}

bool readFile(const std::string& path, std::string& text)
{
    text.clear();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const long size = files->getFileSize(path);
    // The size is checked before the contents are loaded, so an oversized file is not brought into
    // memory. A file of exactly 4194304 bytes is still read.
    if (size > kMaxFileBytes) {
        engine::log("configuration file %s is %ld bytes, over the limit of %ld; not read", path.c_str(), size,
            kMaxFileBytes);
        return false;
    }
    return files->getContents(path, text);
}

namespace {

const rapidjson::Value* memberOf(const rapidjson::Value& value, const char* member)
{
    // FindMember may only be called on an object, so arrays, numbers and null are turned away
    // first.
    if (!value.IsObject())
        return nullptr;
    rapidjson::Value::ConstMemberIterator it = value.FindMember(member);
    return it == value.MemberEnd() ? nullptr : &it->value;
}

} // namespace

// The returned array lives inside doc: the caller must keep doc alive, and not parse into it
// again, while using the pointer. The local text may go, since this parse copies its strings into
// the document.
const rapidjson::Value* loadTable(const std::string& name, const char* rootMember, rapidjson::Document& doc)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(name);
    if (path.empty())
        return nullptr;
    std::string text;
    if (!readFile(path, text) || text.empty() || !parse(text, path, doc))
        return nullptr;
    return rootArray(doc, rootMember);
}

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
    // The stored length is used, so a string with a zero character inside is copied whole.
    out.assign(found->GetString(), found->GetStringLength());
    return true;
}

bool getInt(const rapidjson::Value& value, const char* member, int& out)
{
    const rapidjson::Value* found = memberOf(value, member);
    // A number written with a fraction, such as 5.0, is held as a double and refused here; so is
    // 3000000000, which getUint would accept.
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

bool getFloat(const rapidjson::Value& value, const char* member, float& out)
{
    const rapidjson::Value* found = memberOf(value, member);
    if (!found || !found->IsNumber())
        return false;
    // Read as double first, so that 1e300 reaches the clamp and becomes FLT_MAX.
    out = narrowToFloat(found->GetDouble());
    return true;
}

float narrowToFloat(double value)
{
    // NaN is the one value unequal to itself. It has to be caught here, because both range
    // comparisons below are false for it.
    if (value != value)
        return 0;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

float leadingFloat(const std::string& text)
{
    // Only plain decimal forms are taken, so "inf", "nan" and hexadecimal text read as 0
    // whatever the C library would make of them.
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            ++digits;
    }
    // Digits on either side of the point count, so ".5" and "5." are numbers, while "-" and "."
    // read as 0.
    if (digits == 0)
        return 0;
    // The number ends here unless a complete exponent follows. "1.5e3x" is cut to "1.5e3", but
    // "2e+" has no exponent digit and stays "2".
    size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            while (j < text.size() && text[j] >= '0' && text[j] <= '9')
                ++j;
            end = j;
        }
    }
    const std::string number = text.substr(start, end - start);
    return narrowToFloat(std::strtod(number.c_str(), nullptr));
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
    // The magnitude may reach one more than INT_MAX, so that "-2147483648" comes out exactly.
    // Clamping inside the loop keeps a digit string of any length within 64 bits: "99999999999"
    // stops at 2147483648 and is returned as INT_MAX.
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
