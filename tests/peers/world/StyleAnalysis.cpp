#include "world/StyleAnalysis.h"

namespace world {

// Thirteen measures in the style page's four groups, in the order of the career statistic's
// pairs (FrontEndRecords.cpp); the names, level captions and explanations are text ids of the
// client's text table.
const char* styleAnalysisConfig()
{
    // clang-format off
    return R"({
    "Player_DataAnalysis": [
        {"Type": "USERPREDERENCE_DATA", "ID": 1, "EnglishName": "VPIP", "ChineseName": "ANALYSIS_ITEM_NAME_0", "DataType": 0, "KeyPoint1": 0.2, "KeyPoint2": 0.35, "PlayerType": "ANALYSIS_ITEM_LEVELS_0", "Describe": "ANALYSIS_ITEM_DESC_0"},
        {"Type": "USERPREDERENCE_DATA", "ID": 2, "EnglishName": "PFR", "ChineseName": "ANALYSIS_ITEM_NAME_1", "DataType": 0, "KeyPoint1": 0.1, "KeyPoint2": 0.2, "PlayerType": "ANALYSIS_ITEM_LEVELS_1", "Describe": "ANALYSIS_ITEM_DESC_1"},
        {"Type": "USERPREDERENCE_DATA", "ID": 3, "EnglishName": "W$SD", "ChineseName": "ANALYSIS_ITEM_NAME_2", "DataType": 0, "KeyPoint1": 0.45, "KeyPoint2": 0.55, "PlayerType": "ANALYSIS_ITEM_LEVELS_2", "Describe": "ANALYSIS_ITEM_DESC_2"},
        {"Type": "USERPREDERENCE_INVADE", "ID": 4, "EnglishName": "VPF", "ChineseName": "ANALYSIS_ITEM_NAME_3", "DataType": 0, "KeyPoint1": 0.25, "KeyPoint2": 0.45, "PlayerType": "ANALYSIS_ITEM_LEVELS_3", "Describe": "ANALYSIS_ITEM_DESC_3"},
        {"Type": "USERPREDERENCE_INVADE", "ID": 5, "EnglishName": "WTSD", "ChineseName": "ANALYSIS_ITEM_NAME_4", "DataType": 0, "KeyPoint1": 0.25, "KeyPoint2": 0.35, "PlayerType": "ANALYSIS_ITEM_LEVELS_4", "Describe": "ANALYSIS_ITEM_DESC_4"},
        {"Type": "USERPREDERENCE_FIERCE", "ID": 6, "EnglishName": "CALL", "ChineseName": "ANALYSIS_ITEM_NAME_5", "DataType": 0, "KeyPoint1": 0.2, "KeyPoint2": 0.4, "PlayerType": "ANALYSIS_ITEM_LEVELS_5", "Describe": "ANALYSIS_ITEM_DESC_5"},
        {"Type": "USERPREDERENCE_FIERCE", "ID": 7, "EnglishName": "AGG", "ChineseName": "ANALYSIS_ITEM_NAME_6", "DataType": 0, "KeyPoint1": 0.2, "KeyPoint2": 0.4, "PlayerType": "ANALYSIS_ITEM_LEVELS_6", "Describe": "ANALYSIS_ITEM_DESC_6"},
        {"Type": "USERPREDERENCE_FIERCE", "ID": 8, "EnglishName": "AF", "ChineseName": "ANALYSIS_ITEM_NAME_7", "DataType": 1, "KeyPoint1": 1.0, "KeyPoint2": 3.0, "PlayerType": "ANALYSIS_ITEM_LEVELS_7", "Describe": "ANALYSIS_ITEM_DESC_7"},
        {"Type": "USERPREDERENCE_FIERCE", "ID": 9, "EnglishName": "ALLIN", "ChineseName": "ANALYSIS_ITEM_NAME_8", "DataType": 0, "KeyPoint1": 0.05, "KeyPoint2": 0.15, "PlayerType": "ANALYSIS_ITEM_LEVELS_8", "Describe": "ANALYSIS_ITEM_DESC_8"},
        {"Type": "USERPREDERENCE_BLIND", "ID": 10, "EnglishName": "SBF", "ChineseName": "ANALYSIS_ITEM_NAME_9", "DataType": 0, "KeyPoint1": 0.5, "KeyPoint2": 0.8, "PlayerType": "ANALYSIS_ITEM_LEVELS_9", "Describe": "ANALYSIS_ITEM_DESC_9"},
        {"Type": "USERPREDERENCE_BLIND", "ID": 11, "EnglishName": "BBF", "ChineseName": "ANALYSIS_ITEM_NAME_10", "DataType": 0, "KeyPoint1": 0.3, "KeyPoint2": 0.6, "PlayerType": "ANALYSIS_ITEM_LEVELS_10", "Describe": "ANALYSIS_ITEM_DESC_10"},
        {"Type": "USERPREDERENCE_BLIND", "ID": 12, "EnglishName": "BTN", "ChineseName": "ANALYSIS_ITEM_NAME_11", "DataType": 0, "KeyPoint1": 0.25, "KeyPoint2": 0.45, "PlayerType": "ANALYSIS_ITEM_LEVELS_11", "Describe": "ANALYSIS_ITEM_DESC_11"},
        {"Type": "USERPREDERENCE_BLIND", "ID": 13, "EnglishName": "BLD", "ChineseName": "ANALYSIS_ITEM_NAME_12", "DataType": 0, "KeyPoint1": 0.2, "KeyPoint2": 0.4, "PlayerType": "ANALYSIS_ITEM_LEVELS_12", "Describe": "ANALYSIS_ITEM_DESC_12"}
    ]
}
)";
    // clang-format on
}

} // namespace world
