// One table of a merged bill, as the merged-tables page lists it. A plain value.
#pragma once

#include <string>

struct MergeMatchInfo {
    std::string tableName;
    long long tableId = 0; // shown as "(ID:%lld)"
    std::string creatorName;
};
