/*
 * Reads a settlement body in wire order: the header, the counted rows, then the counted further
 * dates.
 */
#include "Scenes/Home/model/BaccaratSettleRecords.h"

#include "common/WireReader.h"

bool BaccaratAllSettleInfo::unSerialize(WireReader& in)
{
    *this = BaccaratAllSettleInfo();
    in >> kind >> date >> dateState >> rowCount;
    if (in.failed())
        return false;
    for (int i = 0; i < rowCount && in.ok(); ++i) {
        BaccaratSettleInfo row;
        in >> row.label >> row.hands >> row.winChips;
        if (in.ok())
            rows.push_back(row);
    }
    if (in.failed())
        return false;
    // The reply's own date goes in ahead of the counted ones, so a dateCount of 2 read whole
    // leaves three entries.
    dates.push_back({ date, dateState });
    in >> dateCount;
    for (int i = 0; i < dateCount && in.ok(); ++i) {
        BaccaratSettleTime time;
        in >> time.date >> time.state;
        if (in.ok())
            dates.push_back(time);
    }
    return in.ok();
}
