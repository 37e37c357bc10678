#include "login/SvrSelectLayer.h"

#include "base/LabelPresets.h"
#include "common/ConfigManager.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <new>

namespace {

const engine::Color3B kChosen(192, 163, 117);
const engine::Color3B kOther(207, 200, 188);

} // namespace

SvrCell* SvrCell::create()
{
    auto* cell = new (std::nothrow) SvrCell();
    return engine::finishCreate(cell, cell && cell->initCell());
}

bool SvrCell::initCell()
{
    m_background = engine::Sprite::create("titlebg.png");
    if (!m_background)
        return false;
    setContentSize(engine::Size(SvrSelectLayer::kRowWidth, SvrSelectLayer::kRowHeight));
    m_background->setAnchorPoint(engine::Vec2(0, 0));
    m_background->setPosition(engine::Vec2(0, 0));
    addChild(m_background);
    m_label = createLabelCream30(
        "鱼香豆腐干", engine::Vec2(20, m_background->getContentSize().height / 2), engine::Vec2(0, 0.5f));
    if (!m_label)
        return false;
    m_label->setName("label");
    m_background->addChild(m_label);
    return true;
}

void SvrCell::setSvrInfo(const std::string& name, const std::string& address)
{
    m_name = name;
    m_address = address;
    setName("server_" + name);
    m_label->setString(name + " : [" + address + "]");
    const bool chosen = name == ConfigManager::getInstance()->getDefaultSvrAddr().Name;
    m_label->setColor(chosen ? kChosen : kOther);
}

SvrSelectLayer* SvrSelectLayer::create()
{
    auto* page = new (std::nothrow) SvrSelectLayer();
    return engine::finishCreate(page, page && page->initPage());
}

bool SvrSelectLayer::initPage()
{
    if (!TitleWithBackLayer::init("选择服务器【DEBUG】"))
        return false;
    initUI();
    initEvent();
    return true;
}

void SvrSelectLayer::initUI()
{
    m_table = engine::extension::TableView::create(this, engine::Size(720, 1150));
    if (!m_table)
        return;
    m_table->setName("server_table");
    m_table->setDelegate(this);
    m_table->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setPosition(engine::Vec2(0, 0));
    addChild(m_table);
    m_table->reloadData();
}

engine::Size SvrSelectLayer::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t SvrSelectLayer::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(ConfigManager::getInstance()->getSvrList().size());
}

engine::extension::TableViewCell* SvrSelectLayer::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    if (!m_rowsTaken) {
        m_rows = ConfigManager::getInstance()->getSvrList();
        m_rowsTaken = true;
    }
    auto* cell = dynamic_cast<SvrCell*>(table->dequeueCell());
    if (!cell)
        cell = SvrCell::create();
    if (!cell)
        return nullptr;
    if (idx >= 0 && static_cast<size_t>(idx) < m_rows.size())
        cell->setSvrInfo(m_rows[idx].Name, m_rows[idx].WebSvr);
    return cell;
}

void SvrSelectLayer::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell)
{
    auto* row = dynamic_cast<SvrCell*>(cell);
    if (!row)
        return;
    ConfigManager::getInstance()->setDefaultSvrAddr(row->getSvrName());
    if (m_table)
        m_table->reloadData();
    hide();
}
