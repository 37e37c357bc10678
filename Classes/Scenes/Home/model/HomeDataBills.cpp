// The lobby model's topic: the bill caches that record and personal pages read. No message
// fills them in this system: the lists stay empty and the requests send nothing.
#include "Scenes/Home/model/HomeData.h"

#include "engine/base/Console.h"

void HomeData::RequestMatchBillList(int)
{
    engine::log("%s 1", "RequestMatchBillList");
}

std::vector<MergeMatchInfo>& HomeData::getMergeDetailByBillID(long long billId)
{
    return mergeDetailsByBill[billId];
}

void HomeData::RequestBillMergeDetail(long long)
{
}
