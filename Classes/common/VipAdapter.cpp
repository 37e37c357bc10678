/*
 * Reads the levels of a CSV file into a vector and answers recharge questions by position in it.
 * judgeVipPos counts the reached thresholds, and the two judge lookups use that count as an index,
 * leaning on getRows for the cases outside the list. The rows must be sorted by rising threshold,
 * because the count is a position only then and the last row is taken as the top level.
 */
#include "common/VipAdapter.h"

#include "Net/Net/CSVParse.h"
#include "base/NumberText.h"
#include "engine/base/Console.h"

#include <new>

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
    // Keeps the table past this call, since vipLevelCount still reads it; the destructor's release
    // pairs with this retain.
    table->retain();
    m_table = table;
    m_levels.clear();
    // Row 0 is the header. A table with no further rows still loads, with an empty list.
    for (unsigned int row = 1; row < table->getRows(); ++row) {
        VipLevelInfo info;
        info.level = leadingInt(table->getDatas(row, "VIP等级"));
        info.rechargeThreshold = leadingInt(table->getDatas(row, "VIP累计充值数量"));
        info.joinClubCount = leadingInt(table->getDatas(row, "加入俱乐部数"));
        info.createClubCount = leadingInt(table->getDatas(row, "创建俱乐部数"));
        info.collectCount = leadingInt(table->getDatas(row, "收藏牌局局数"));
        info.friendLimit = leadingInt(table->getDatas(row, "好友上限"));
        info.createMatchCount = leadingInt(table->getDatas(row, "每日创建牌局数"));
        info.readDetail = leadingInt(table->getDatas(row, "查看牌局详情")) != 0;
        info.recentMatchCount = leadingInt(table->getDatas(row, "最近牌局保存场数"));
        m_levels.push_back(info);
    }
    return true;
}

int VipAdapter::judgeVipPos(int amount) const
{
    // An amount equal to a threshold reaches it: with thresholds 0, 100 and 500, an amount of 100
    // gives 2.
    int reached = 0;
    for (const VipLevelInfo& info : m_levels) {
        if (info.rechargeThreshold <= amount)
            ++reached;
    }
    return reached;
}

VipLevelInfo VipAdapter::judgeVipInfo(int amount) const
{
    // The position counts from 1 and the index from 0. With no level reached the index is -1,
    // which getRows answers with a zero level.
    return getRows(judgeVipPos(amount) - 1);
}

VipLevelInfo VipAdapter::judgeNextVipInfo(int amount) const
{
    // The reached level's 1-based position is the next level's 0-based index; at the top it equals
    // the list's size and yields a zero level.
    return getRows(judgeVipPos(amount));
}

int VipAdapter::vipLevelCount() const
{
    // Without the zero test, a table without even a header would count as -1 levels.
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
    // The empty test must come first: back() on an empty vector is undefined.
    return !m_levels.empty() && amount >= m_levels.back().rechargeThreshold;
}
