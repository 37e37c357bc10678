// The style analysis items of "Player_DataAnalysis.json" (downloaded configuration) and the
// rules that turn a player's statistic into the thirteen bars: which counters feed an item,
// its level by the two thresholds, its "#"-joined level captions, and its bar length and
// fill insets. Main thread (the text table translates the ids at load).
#pragma once

#include "Scenes/Home/model/AccountRecords.h"

#include <rapidjson/document.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

struct ST_PlayerPrefrenceData {
    std::string type;
    int id = 0;
    std::string englishName;
    std::string chineseName;
    int dataType = 0; // 0: a proportion shown in percent; otherwise a plain number
    float keyPoint1 = 0;
    float keyPoint2 = 0;
    std::string playerType; // three level captions joined by "#"
    std::string describe;

    // False, leaving the record as it was, when the element lacks a member or has one of
    // another JSON type.
    bool parse(const rapidjson::Value& element);
};

namespace analysis {

inline constexpr int kItems = 13;
inline constexpr const char* kFileName = "Player_DataAnalysis.json";
inline constexpr float kBarLength = 530;

// The definitions of the file's text, in file order; an error text when it cannot be read
// (then the list holds the elements read whole before the fault).
std::vector<ST_PlayerPrefrenceData> readDefinitions(const std::string& json, std::string& error);

// Numerator and denominator of each of the thirteen items.
std::array<std::pair<double, double>, kItems> itemRatios(const tagAccountStatistic& statistic);
// numerator / denominator as a float; 0 when the denominator is not above 0 or the
// numerator is negative (a counter the server got wrong).
float itemValue(double numerator, double denominator);
// 0 up to key point 1, 1 up to key point 2, 2 above.
int level(float value, float keyPoint1, float keyPoint2);
// Every piece between the "#"s, empty ones included, and the piece after the last.
std::vector<std::string> levelCaptions(const std::string& joined);
// The fill's length for the value, 0..530.
float barLength(float value, int dataType);
// The fill's left and right cap insets for its length.
std::pair<float, float> barInsets(float length);

} // namespace analysis
