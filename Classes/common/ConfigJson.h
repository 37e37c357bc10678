// Reading the JSON configuration files: an iterative parse (deep nesting cannot exhaust
// the stack) with the shared failure line, and typed member look-ups that treat a member
// of another type as missing, so a bad row is skipped rather than misread.
#pragma once

#include <rapidjson/document.h>

#include <string>

namespace configjson {

// The largest configuration file read: the shipped ones are a few kilobytes, and the web
// server may replace them; a bigger file is left unread with a console line.
constexpr long kMaxFileBytes = 4L << 20;

// Reads the file at path whole into text. False, with text empty, when it is missing or
// unreadable, and with the console line "configuration file <path> is <n> bytes, over the
// limit of <limit>; not read" when it is over kMaxFileBytes.
bool readFile(const std::string& path, std::string& text);

// Parses text into doc. On a parse error writes "read json file <where> failed because of
// <code>" to the engine's log and returns false. Empty text is not an error here: the
// readers stop on it before parsing.
bool parse(const std::string& text, const std::string& where, rapidjson::Document& doc);

// The first steps every table reader shares: finds name through the search paths, reads
// it whole, parses it and gives its root member when that is an array. Null (the table
// then stays as it was) when the file is missing or empty, does not parse (logged as
// above, with the full path) or lacks the array.
const rapidjson::Value* loadTable(const std::string& name, const char* rootMember, rapidjson::Document& doc);

// The named member of the root object when it is an array, else null (also when the root
// is not an object).
const rapidjson::Value* rootArray(const rapidjson::Value& root, const char* member);

// Each gives true and fills out only when value is an object holding the member with the
// stated type: strings copied, integers that fit 32 bits signed (or unsigned), booleans.
bool getString(const rapidjson::Value& value, const char* member, std::string& out);
bool getInt(const rapidjson::Value& value, const char* member, int& out);
bool getUint(const rapidjson::Value& value, const char* member, unsigned& out);
bool getBool(const rapidjson::Value& value, const char* member, bool& out);
// A real member: any JSON number (integers too), narrowed to float and clamped to its
// range, so a huge value cannot overflow the narrowing.
bool getFloat(const rapidjson::Value& value, const char* member, float& out);

// A number a table keeps as text: the decimal value of its leading characters (blanks,
// a sign, digits), 0 when there is no number there, clamped to the int range.
int leadingInt(const std::string& text);
// A real number kept as text: the decimal number of its leading characters (blanks, a
// sign, digits, a fraction, an exponent), 0 when there is none; clamped to the float range.
float leadingFloat(const std::string& text);
// Narrows a double to float without overflow: clamped to the float range, NaN as 0.
float narrowToFloat(double value);

} // namespace configjson
