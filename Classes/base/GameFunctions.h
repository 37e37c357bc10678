// Functions the pages, the baccarat room and the configuration loaders share: JSON data
// files into value maps, the compact value strings of configuration data ("1,2,3",
// "10|comment", "10-20"), random numbers, time texts and parts, a little plane geometry
// and a walk over a node tree. Main thread only (two functions hand out pooled strings).
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/value/Value.h"

#include <rapidjson/document.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// --- JSON files and value maps ------------------------------------------------------
// True when the file (through the search paths) has text that parses.
bool readJsonDocument(const std::string& file, rapidjson::Document& document);
// The writable copy of name when it exists, else name.
std::string writableFullpathIfExist(const std::string& name);
// Members up to one named "Null"; names and strings cut at "|", a string's comment kept
// under "_" + name. Members of other types are skipped with an assertion line.
void convertJsonToObject(const rapidjson::Value& object, engine::ValueMap& out);
// Each element of the file's root array, converted, to the visitor until it answers
// false. False (and an error-log line) when the file is unreadable or no array.
bool loadJsonDataObjects(const std::string& file, const std::function<bool(engine::ValueMap&)>& visitor);
bool loadJsonDataKeyValues(const std::string& file,
    const std::function<bool(const std::string&, const engine::Value&)>& visitor, const std::string& keyName,
    const std::string& valueName);

int intVal(const engine::ValueMap& map, const std::string& key, int defaultValue);
float floatVal(const engine::ValueMap& map, const std::string& key, float defaultValue);
// NOTE: a default comes from a ring of 50 strings, overwritten 50 calls later.
const std::string& strVal(const engine::ValueMap& map, const std::string& key, const char* defaultValue);
std::string ValueMapToString(const engine::ValueMap& map);
// "$name$" replaced by the resolver's text, "$$" by "$", "$1~3$" by a number from 1 to
// 3. NOTE: the result lives in a ring of 50 strings.
const std::string& parseStringVariant(
    const char* text, const std::function<std::string(const std::string&)>& resolver, char delimiter);
const std::string& ValueMapFormat(const engine::ValueMap& map, const char* text, char delimiter);
// Negative, 0 or positive as a orders before, with or after b (by a's type).
int compareValue(const engine::Value& a, const engine::Value& b);

// --- splitting and conversion --------------------------------------------------------
// rest: the text behind the separator, null after the last one.
void splitStringValues2(const char* text,
    const std::function<bool(int, const std::string&, const char*)>& visitor, char separator);
void splitStringValues(
    const char* text, const std::function<bool(const std::string&, const char*)>& visitor, char separator);
void splitStringValues(const char* text, std::vector<int>& out, char separator);
void splitStringValues(const char* text, std::vector<float>& out, char separator);
void splitStringValues(const std::string& text, std::vector<int>& out, char separator);
void splitStringValues(const std::string& text, std::vector<float>& out, char separator);
int splitStringValues_getValue(const std::string& piece, int& out);
float splitStringValues_getValue(const std::string& piece, float& out);
std::string splitPairString(const char* text, char separator);
std::string splitPairString(const char* text, const char** rest, char separator);
// second is left as it was when nothing follows a separator.
std::string splitPairString(const std::string& text, std::string& second, char separator);
std::vector<int> stringToIntRange(const std::string& text, char separator);
std::vector<float> stringToFloatRange(const std::string& text, char separator);
engine::Color3B stringIntToColor3B(const std::string& text, char separator);
engine::Color3B stringFloatToColor3B(const std::string& text, char separator);
// Escapes for an SQLite LIKE pattern with "/" as the escape character.
void sqliteString(std::string& text);
std::string nameFromPath(const std::string& path);

// --- random numbers (the process-wide lrand48 generator) -----------------------------
int random0N(int n);
int randomMN(int m, int n);
float randomFloat(float low, float high, float step);

// --- time ---------------------------------------------------------------------------
float getGlobalTime();
// "YYYY-MM-DD hh:mm:ss" (the time part may be missing).
bool parseTimeString(const std::string& text, std::tm& out);
std::string toTimeString(const std::tm& time);
void getTimePart(float seconds, int* hours, int* minutes, int* secs);
// out["total_sec"], out["min"], out["sec"] as texts; false for negative seconds.
bool parseTimeSecond(float seconds, engine::ValueMap& out, const std::string& totalFormat,
    const std::string& minuteFormat, const std::string& secondFormat);

// --- geometry and node trees -------------------------------------------------------
float calculateRadian(const engine::Vec2& origin, const engine::Vec2& a, const engine::Vec2& b);
float normalizeRadian(float angle);
bool pointInPolygon(
    const engine::Vec2& p, const engine::Vec2* polygon, int count, const engine::Vec2& offset);
bool adjustPolylinePoints(
    const engine::Vec2& start, const engine::Vec2& end, engine::Vec2* points, int count);
// The node's descendants, children before grandchildren; false when the visitor stopped.
bool visitNodeOffspringBase(engine::Node* node, const std::function<bool(engine::Node*)>& visitor);
