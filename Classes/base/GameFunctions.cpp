#include "base/GameFunctions.h"

#include "base/ErrorLog.h"
#include "base/RecycleStringPool.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "engine/base/Diagnostics.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"

#include <sys/time.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

using engine::Value;
using engine::ValueMap;
using engine::Vec2;

namespace {

const char* const kErrorLogFile = "log_error.txt";
const float kTwoPi = 6.2831855f;
const float kPi = 3.1415927f;
const double kPiDouble = 3.14159265358979323846;

// The error log's tag: the reporting file's base name and the line.
std::string errorTag(const char* file, int line)
{
    return fmtstr("%s:%d", nameFromPath(file), line);
}

bool isNullWord(const std::string& text)
{
    return text == "Null" || text == "null";
}

// Out-of-range conversions to int are undefined; data can hold any number.
int clampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

uint8_t clampToByte(double value)
{
    if (!(value > 0))
        return 0;
    return value >= 255 ? 255 : static_cast<uint8_t>(value);
}

using JsonDocument = rapidjson::Document;

template <class Visit> bool walkJsonArray(const std::string& file, bool logFailure, const Visit& visit)
{
    rapidjson::MemoryPoolAllocator<> pool(1024);
    JsonDocument document(&pool);
    if (!readJsonDocument(writableFullpathIfExist(file), document) || !document.IsArray()) {
        if (logFailure)
            log_string_safe(kErrorLogFile, errorTag(__FILE__, __LINE__).c_str(), nullptr,
                "从文件 %s 中读取对象属性失败！", file);
        return false;
    }
    for (const rapidjson::Value& element : document.GetArray()) {
        ValueMap object(10);
        convertJsonToObject(element, object);
        if (!visit(object))
            break;
    }
    return true;
}

} // namespace

// --- JSON files and value maps ------------------------------------------------------

bool readJsonDocument(const std::string& file, rapidjson::Document& document)
{
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty())
        return false;
    // Iterative: a hostile file nested a million deep must not run the stack out.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    return !document.HasParseError();
}

std::string writableFullpathIfExist(const std::string& name)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + name;
    return files->isFileExist(path) ? path : name;
}

void convertJsonToObject(const rapidjson::Value& object, ValueMap& out)
{
    if (!object.IsObject())
        return;
    for (const auto& member : object.GetObject()) {
        std::string ignored;
        const std::string key = splitPairString(
            std::string(member.name.GetString(), member.name.GetStringLength()), ignored, '|');
        if (isNullWord(key))
            return;
        const rapidjson::Value& value = member.value;
        if (value.IsDouble()) {
            out[key] = Value(static_cast<float>(value.GetDouble()));
        } else if (value.IsInt()) {
            out[key] = Value(value.GetInt());
        } else if (value.IsString()) {
            const std::string text(value.GetString(), value.GetStringLength());
            if (isNullWord(text))
                continue;
            std::string comment;
            out[key] = Value(splitPairString(text, comment, '|'));
            if (!comment.empty())
                out["_" + key] = Value(comment);
        } else if (value.IsBool()) {
            out[key] = Value(value.GetBool());
        } else {
            ENGINE_ASSERT(false, "un surport json value type!");
        }
    }
}

bool loadJsonDataObjects(const std::string& file, const std::function<bool(ValueMap&)>& visitor)
{
    return walkJsonArray(file, true, [&](ValueMap& object) { return visitor(object); });
}

bool loadJsonDataKeyValues(const std::string& file,
    const std::function<bool(const std::string&, const Value&)>& visitor, const std::string& keyName,
    const std::string& valueName)
{
    return walkJsonArray(file, false, [&](ValueMap& object) {
        const auto key = object.find(keyName);
        const std::string keyText = key != object.end() && key->second.getType() == Value::Type::STRING
            ? key->second.asStringRef()
            : std::string();
        const auto value = object.find(valueName);
        return visitor(keyText, value != object.end() ? value->second : Value::Null);
    });
}

int intVal(const ValueMap& map, const std::string& key, int defaultValue)
{
    const auto it = map.find(key);
    return it == map.end() || it->second.isNull() ? defaultValue : it->second.asInt();
}

float floatVal(const ValueMap& map, const std::string& key, float defaultValue)
{
    const auto it = map.find(key);
    return it == map.end() || it->second.isNull() ? defaultValue : it->second.asFloat();
}

const std::string& strVal(const ValueMap& map, const std::string& key, const char* defaultValue)
{
    static RecycleStringPool pool(50, 500);
    static const std::string empty;
    const auto it = map.find(key);
    if (it == map.end() || it->second.isNull())
        return pool.takeValue(defaultValue);
    return it->second.getType() == Value::Type::STRING ? it->second.asStringRef() : empty;
}

std::string ValueMapToString(const ValueMap& map)
{
    std::string text = "{";
    bool first = true;
    for (const auto& entry : map) {
        if (!first)
            text += ",";
        first = false;
        text += entry.first + "=" + entry.second.asString();
    }
    return text + "}";
}

const std::string& parseStringVariant(
    const char* text, const std::function<std::string(const std::string&)>& resolver, char delimiter)
{
    static RecycleStringPool pool(50, 500);
    std::string result;
    if (text) {
        bool inside = false;
        std::string name;
        for (const char* p = text; *p; ++p) {
            if (*p != delimiter) {
                (inside ? name : result) += *p;
                continue;
            }
            if (!inside) {
                inside = true;
                continue;
            }
            const size_t tilde = name.find('~');
            if (name.empty()) {
                result += delimiter;
            } else if (tilde != std::string::npos && tilde != 0 && tilde != name.size() - 1) {
                const int low = std::atoi(name.substr(0, tilde).c_str());
                const int high = std::atoi(name.substr(tilde + 1).c_str());
                result += fmtstr("%d", randomMN(low, high + 1));
            } else if (resolver) {
                result += resolver(name);
            }
            name.clear();
            inside = false;
        }
    }
    std::string& entry = pool.takeValue(nullptr);
    entry = std::move(result);
    return entry;
}

const std::string& ValueMapFormat(const ValueMap& map, const char* text, char delimiter)
{
    return parseStringVariant(
        text,
        [&](const std::string& name) {
            const auto it = map.find(name);
            if (it == map.end())
                return std::string(1, delimiter) + name + delimiter;
            return it->second.asString();
        },
        delimiter);
}

int compareValue(const Value& a, const Value& b)
{
    switch (a.getType()) {
    case Value::Type::BYTE:
        return static_cast<int>(a.asByte()) - static_cast<int>(b.asByte());
    case Value::Type::INTEGER:
        // In 64 bits: the difference of two ints can overflow an int and flip its sign.
        return clampToInt(static_cast<double>(static_cast<long long>(a.asInt()) - b.asInt()));
    case Value::Type::FLOAT:
        return clampToInt(static_cast<float>((a.asFloat() - b.asFloat()) * 1000000.0f));
    case Value::Type::DOUBLE:
        return clampToInt((a.asDouble() - b.asDouble()) * 1e9);
    case Value::Type::BOOLEAN:
        if (a.asBool() == b.asBool())
            return 0;
        return a.asBool() ? 1 : -1;
    case Value::Type::STRING:
        return std::strcmp(a.asString().c_str(), b.asString().c_str());
    default:
        ENGINE_ASSERT(false, "compareValue: values of this type do not compare");
        return 1;
    }
}

// --- splitting and conversion --------------------------------------------------------

void splitStringValues2(const char* text,
    const std::function<bool(int, const std::string&, const char*)>& visitor, char separator)
{
    if (!text || !visitor)
        return;
    int index = 0;
    std::string piece;
    for (const char* p = text; *p; ++p) {
        if (*p != separator) {
            piece += *p;
            continue;
        }
        const char* rest = p[1] ? p + 1 : nullptr;
        if (!visitor(index, piece, rest))
            return;
        ++index;
        piece.clear();
    }
    visitor(index, piece, nullptr);
}

void splitStringValues(
    const char* text, const std::function<bool(const std::string&, const char*)>& visitor, char separator)
{
    if (!visitor)
        return;
    splitStringValues2(
        text, [&](int, const std::string& piece, const char* rest) { return visitor(piece, rest); },
        separator);
}

namespace {

template <class T> void splitIntoNumbers(const char* text, std::vector<T>& out, char separator)
{
    splitStringValues2(
        text,
        [&](int, const std::string& piece, const char*) {
            T value {};
            splitStringValues_getValue(piece, value);
            out.push_back(value);
            return true;
        },
        separator);
}

} // namespace

void splitStringValues(const char* text, std::vector<int>& out, char separator)
{
    splitIntoNumbers(text, out, separator);
}

void splitStringValues(const char* text, std::vector<float>& out, char separator)
{
    splitIntoNumbers(text, out, separator);
}

void splitStringValues(const std::string& text, std::vector<int>& out, char separator)
{
    splitIntoNumbers(text.c_str(), out, separator);
}

void splitStringValues(const std::string& text, std::vector<float>& out, char separator)
{
    splitIntoNumbers(text.c_str(), out, separator);
}

int splitStringValues_getValue(const std::string& piece, int& out)
{
    out = std::atoi(piece.c_str());
    return out;
}

float splitStringValues_getValue(const std::string& piece, float& out)
{
    out = static_cast<float>(std::strtod(piece.c_str(), nullptr));
    return out;
}

std::string splitPairString(const char* text, char separator)
{
    return splitPairString(text, nullptr, separator);
}

std::string splitPairString(const char* text, const char** rest, char separator)
{
    if (rest)
        *rest = nullptr;
    if (!text)
        return std::string();
    const char* found = std::strchr(text, separator);
    if (!found || separator == '\0')
        return text;
    if (rest && found[1])
        *rest = found + 1;
    return std::string(text, found);
}

std::string splitPairString(const std::string& text, std::string& second, char separator)
{
    const size_t found = text.find(separator);
    if (found == std::string::npos)
        return text;
    if (found + 1 < text.size())
        second = text.substr(found + 1);
    return text.substr(0, found);
}

namespace {

template <class T, class Read>
std::vector<T> stringToRange(const std::string& text, char separator, const Read& read)
{
    const size_t found = text.find(separator);
    if (found == std::string::npos)
        return { read(text) };
    if (found == 0)
        return { text.size() < 2 ? T {} : read(text.substr(1)) };
    return { read(text.substr(0, found)), read(text.substr(found + 1)) };
}

} // namespace

std::vector<int> stringToIntRange(const std::string& text, char separator)
{
    return stringToRange<int>(
        text, separator, [](const std::string& piece) { return std::atoi(piece.c_str()); });
}

std::vector<float> stringToFloatRange(const std::string& text, char separator)
{
    return stringToRange<float>(text, separator,
        [](const std::string& piece) { return static_cast<float>(std::strtod(piece.c_str(), nullptr)); });
}

namespace {

template <class T, class ToByte>
engine::Color3B colourFrom(const std::string& text, char separator, const ToByte& toByte)
{
    std::vector<T> numbers;
    splitStringValues(text, numbers, separator);
    ENGINE_ASSERT(numbers.size() == 3, fmtstr("colour \"%s\" needs three numbers", text));
    // Splitting always yields at least one piece.
    const T red = numbers.front();
    const T green = numbers.size() > 1 ? numbers[1] : numbers.back();
    const T blue = numbers.back();
    return engine::Color3B(toByte(red), toByte(green), toByte(blue));
}

} // namespace

engine::Color3B stringIntToColor3B(const std::string& text, char separator)
{
    return colourFrom<int>(text, separator, [](int v) { return static_cast<uint8_t>(v); });
}

engine::Color3B stringFloatToColor3B(const std::string& text, char separator)
{
    return colourFrom<float>(
        text, separator, [](float v) { return clampToByte(static_cast<double>(v) * 255); });
}

void sqliteString(std::string& text)
{
    static const char* const kEscapes[][2] = {
        { "/", "//" },
        { "'", "''" },
        { "[", "/[" },
        { "]", "/]" },
        { "%", "/%" },
        { "&", "/&" },
        { "_", "/_" },
        { "(", "/(" },
        { ")", "/)" },
    };
    for (const auto& escape : kEscapes)
        replaceString(text, escape[0], escape[1], 0);
}

std::string nameFromPath(const std::string& path)
{
    size_t found = path.find_last_of('/');
    if (found == std::string::npos)
        found = path.find_last_of('\\');
    return found == std::string::npos ? path : path.substr(found + 1);
}

// --- random numbers -----------------------------------------------------------------

int random0N(int n)
{
    if (n == 0)
        n = 1;
    return static_cast<int>(lrand48() % n);
}

int randomMN(int m, int n)
{
    return m + random0N(n - m);
}

float randomFloat(float low, float high, float step)
{
    const float range = high - low;
    // A step of 0 (or less) would divide into infinity: no steps then.
    const auto steps = [step](float span) { return step > 0 ? clampToInt(span / step) : 0; };
    if (range < 10)
        return low + static_cast<float>(random0N(steps(range))) * step;
    const float base = low + static_cast<float>(random0N(clampToInt(range)));
    return base + static_cast<float>(random0N(steps(std::fmod(range, 1.0f)))) * step;
}

// --- time ---------------------------------------------------------------------------

float getGlobalTime()
{
    static bool first = true;
    static timeval start {};
    timeval now {};
    gettimeofday(&now, nullptr);
    if (first) {
        first = false;
        start = now;
        return 0;
    }
    return static_cast<float>(now.tv_sec - start.tv_sec)
        + static_cast<float>(now.tv_usec - start.tv_usec) / 1000000.0f;
}

bool parseTimeString(const std::string& text, std::tm& out)
{
    if (text.empty())
        return false;
    std::string time;
    const std::string date = splitPairString(text, time, ' ');
    if (date.empty())
        return false;
    std::vector<int> day;
    splitStringValues(date, day, '-');
    if (day.size() < 3)
        return false;
    out = std::tm {};
    out.tm_year = day[0] - 1900;
    out.tm_mon = day[1] - 1;
    out.tm_mday = day[2];
    if (!time.empty()) {
        std::vector<int> clock;
        splitStringValues(time, clock, ':');
        if (clock.size() >= 3) {
            out.tm_hour = clock[0];
            out.tm_min = clock[1];
            out.tm_sec = clock[2];
        }
    }
    return true;
}

std::string toTimeString(const std::tm& time)
{
    return fmtstr("%04d-%02d-%02d %02d:%02d:%02d", time.tm_year + 1900, time.tm_mon + 1, time.tm_mday,
        time.tm_hour, time.tm_min, time.tm_sec);
}

void getTimePart(float seconds, int* hours, int* minutes, int* secs)
{
    // Whole seconds toward zero; beyond 64 bits (or not a number) the conversion would be
    // undefined, so such input counts as nothing.
    long long rest
        = std::isfinite(seconds) && std::fabs(seconds) < 9.2e18f ? static_cast<long long>(seconds) : 0;
    if (hours)
        *hours = static_cast<int>(rest / 3600);
    if (rest >= 1)
        rest %= 3600;
    if (minutes)
        *minutes = static_cast<int>(rest / 60);
    if (rest >= 1)
        rest %= 60;
    if (secs)
        *secs = static_cast<int>(rest);
}

bool parseTimeSecond(float seconds, ValueMap& out, const std::string& totalFormat,
    const std::string& minuteFormat, const std::string& secondFormat)
{
    if (seconds < 0 || std::isnan(seconds))
        return false;
    const int whole = clampToInt(seconds);
    // The formats are often text-table texts, so they go through the checked formatter.
    out["total_sec"] = Value(formatText(totalFormat, whole));
    out["min"] = Value(formatText(minuteFormat, whole / 60));
    out["sec"] = Value(formatText(secondFormat, whole % 60));
    return true;
}

// --- geometry and node trees -------------------------------------------------------

float calculateRadian(const Vec2& origin, const Vec2& a, const Vec2& b)
{
    return std::atan2(b.y - origin.y, b.x - origin.x) - std::atan2(a.y - origin.y, a.x - origin.x);
}

float normalizeRadian(float angle)
{
    float a = std::fmod(angle, kTwoPi);
    if (a > kPi)
        a -= kTwoPi;
    if (a < -kPi)
        a += kTwoPi;
    return a;
}

bool pointInPolygon(const Vec2& p, const Vec2* polygon, int count, const Vec2& offset)
{
    if (!polygon || count < 2)
        return false;
    int previousSide = 0;
    for (int i = 0; i < count; ++i) {
        const Vec2 from(polygon[i].x + offset.x, polygon[i].y + offset.y);
        const Vec2& nextCorner = polygon[(i + 1) % count];
        const Vec2 to(nextCorner.x + offset.x, nextCorner.y + offset.y);
        float r = calculateRadian(from, to, p);
        if (r < 0)
            r += kTwoPi;
        const int side = static_cast<double>(r) < kPiDouble ? 1 : -1;
        if (previousSide != 0 && side != previousSide)
            return false;
        previousSide = side;
    }
    return true;
}

bool adjustPolylinePoints(const Vec2& start, const Vec2& end, Vec2* points, int count)
{
    if (!points || count < 2)
        return false;
    const Vec2 first = points[0];
    for (int i = 0; i < count; ++i)
        points[i] = Vec2(points[i].x - first.x, points[i].y - first.y);
    const Vec2 last = points[count - 1];
    const Vec2 wanted(end.x - start.x, end.y - start.y);
    float scale = 1;
    float turn = 0;
    // A polyline that ends where it starts has no direction to turn nor length to scale
    // (dividing by it would fill every point with NaN): it is only moved.
    if (last.length() > 0) {
        scale = wanted.length() / last.length();
        turn = std::atan2(wanted.y, wanted.x) - std::atan2(last.y, last.x);
    }
    for (int i = 0; i < count; ++i) {
        const float distance = points[i].length() * scale;
        const float angle = std::atan2(points[i].y, points[i].x) + turn;
        points[i] = Vec2(start.x + distance * std::cos(angle), start.y + distance * std::sin(angle));
    }
    return true;
}

bool visitNodeOffspringBase(engine::Node* node, const std::function<bool(engine::Node*)>& visitor)
{
    if (!node || !visitor)
        return true;
    // By index over the live list: a visitor may take children away.
    const auto& children = node->getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i] && !visitor(children[i]))
            return false;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i] && !visitNodeOffspringBase(children[i], visitor))
            return false;
    }
    return true;
}
