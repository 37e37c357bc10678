// The VIP levels of a CSV file (one row per level after the header row), answering which
// level a cumulative recharge reaches, which comes next and whether the last is reached.
// Lookups outside the list (below the first threshold, past the last level, an index out
// of range, an empty list) answer an all-zero level. Main thread only.
//
// Columns: "VIP等级", "VIP累计充值数量", "加入俱乐部数", "创建俱乐部数", "收藏牌局局数",
// "好友上限", "每日创建牌局数", "查看牌局详情", "最近牌局保存场数"; a missing column reads 0.
#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

class CSVParse;

struct VipLevelInfo {
    int level = 0;
    int rechargeThreshold = 0; // cumulative recharge the level needs
    int joinClubCount = 0;
    int createClubCount = 0;
    int collectCount = 0; // collected hands that may be kept
    int friendLimit = 0;
    int createMatchCount = 0; // matches that may be created a day
    bool readDetail = false; // may see the details of other players' hands
    int recentMatchCount = 0; // recent matches kept
};

class VipAdapter : public engine::Ref {
public:
    // Null when the file cannot be loaded. The list comes with a reference for the caller,
    // who releases it.
    static VipAdapter* create(const std::string& fileName);
    ~VipAdapter() override;
    virtual bool init(const std::string& fileName);

    // How many levels' thresholds the amount reaches: the 1-based position of the highest
    // level reached when thresholds rise row by row; 0 for none.
    int judgeVipPos(int amount) const;
    VipLevelInfo judgeVipInfo(int amount) const;
    VipLevelInfo judgeNextVipInfo(int amount) const;
    // The CSV rows without the header.
    int vipLevelCount() const;
    VipLevelInfo getMaxLevel() const;
    VipLevelInfo getRows(int index) const;
    bool isStageClear(int amount) const;

protected:
    VipAdapter() = default;

private:
    CSVParse* m_table = nullptr;
    std::vector<VipLevelInfo> m_levels;
};
