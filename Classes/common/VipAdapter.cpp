#include "common/VipAdapter.h"

#include "Net/Net/CSVParse.h"
#include "engine/base/Console.h"

#include <climits>
#include <cstdlib>
#include <new>

namespace {

// Leading digits in decimal, 0 without any; a number beyond an int clamps rather than
// overflowing as atoi would.
int cellInt(const CSVParse& table, unsigned int row, const char* column)
{
    const long value = std::strtol(table.getDatas(row, column), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

VipAdapter* VipAdapter::create(const std::string& fileName)
{
    auto* list = new (std::nothrow) VipAdapter();
    if (!list || !list->init(fileName)) {
        delete list;
        return nullptr;
    }
    // NOTE: handed to the pool and kept once more: after the frame the caller's release
    // is the last one.
    list->autorelease();
    list->retain();
    return list;
}

VipAdapter::~VipAdapter()
{
    if (m_table)
        m_table->release();
}

bool VipAdapter::init(const std::string& fileName)
{
    CSVParse* table = CSVParse::create(fileName.c_str());
    if (!table) {
        engine::log("VipAdapter: cannot load \"%s\"", fileName.c_str());
        return false;
    }
    table->retain();
    m_table = table;
    m_levels.clear();
    for (unsigned int row = 1; row < table->getRows(); ++row) {
        VipLevelInfo info;
        info.level = cellInt(*table, row, "VIP等级");
        info.rechargeThreshold = cellInt(*table, row, "VIP累计充值数量");
        info.joinClubCount = cellInt(*table, row, "加入俱乐部数");
        info.createClubCount = cellInt(*table, row, "创建俱乐部数");
        info.collectCount = cellInt(*table, row, "收藏牌局局数");
        info.friendLimit = cellInt(*table, row, "好友上限");
        info.createMatchCount = cellInt(*table, row, "每日创建牌局数");
        info.readDetail = cellInt(*table, row, "查看牌局详情") != 0;
        info.recentMatchCount = cellInt(*table, row, "最近牌局保存场数");
        m_levels.push_back(info);
    }
    return true;
}

int VipAdapter::judgeVipPos(int amount) const
{
    int reached = 0;
    for (const VipLevelInfo& info : m_levels) {
        if (info.rechargeThreshold <= amount)
            ++reached;
    }
    return reached;
}

VipLevelInfo VipAdapter::judgeVipInfo(int amount) const
{
    return getRows(judgeVipPos(amount) - 1);
}

VipLevelInfo VipAdapter::judgeNextVipInfo(int amount) const
{
    return getRows(judgeVipPos(amount));
}

int VipAdapter::vipLevelCount() const
{
    if (!m_table || m_table->getRows() == 0)
        return 0;
    return static_cast<int>(m_table->getRows()) - 1;
}

VipLevelInfo VipAdapter::getMaxLevel() const
{
    return m_levels.empty() ? VipLevelInfo() : m_levels.back();
}

VipLevelInfo VipAdapter::getRows(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_levels.size())
        return VipLevelInfo();
    return m_levels[static_cast<size_t>(index)];
}

bool VipAdapter::isStageClear(int amount) const
{
    return !m_levels.empty() && amount >= m_levels.back().rechargeThreshold;
}
