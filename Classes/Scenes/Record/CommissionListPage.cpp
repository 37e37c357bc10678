/*
 * Builds the common frame of the commission pages. initList loads the layout and hands the page to
 * the table as parent, data source and delegate at once, so the table calls back into the derived
 * page for its rows. Cells load their own layouts through initWithLayout.
 */
#include "Scenes/Record/CommissionListPage.h"

#include "base/UINode.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"

using engine::extension::TableView;

namespace commissionlist {

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

void setText(engine::Node* root, const char* name, const std::string& value)
{
    if (auto* widget = getUINode<engine::ui::Text>(root, name))
        widget->setString(value);
}

TableView* addBottomUpList(engine::Node* page, engine::extension::TableViewDataSource* source,
    engine::extension::TableViewDelegate* delegate, float height, const std::string& name)
{
    TableView* list = TableView::create(source, engine::Size(720, height));
    if (!list)
        return nullptr;
    list->setName(name);
    list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    list->setDelegate(delegate);
    list->reloadData();
    list->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    list->setPosition(engine::Vec2(0, 0));
    page->addChild(list);
    return list;
}

} // namespace commissionlist

// Returns true even without the layout, so code filling the row has to expect a null m_root.
bool CommissionListCell::initWithLayout(const std::string& layout)
{
    if (!engine::extension::TableViewCell::init())
        return false;
    m_root = engine::CSLoader::createNode(layout);
    if (m_root) {
        m_root->setPosition(engine::Vec2(360, 45));
        addChild(m_root);
    }
    return true;
}

// The table holds plain pointers to this page and, as its child, is let go only after this
// destructor body, so they are cleared first.
CommissionListPage::~CommissionListPage()
{
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool CommissionListPage::initList(
    const std::string& title, const std::string& name, const std::string& listName)
{
    if (!TitleWithBackLayer::init(title))
        return false;
    m_root = engine::CSLoader::createNode(name + ".csb");
    if (m_root)
        addChild(m_root);
    else
        engine::log("%s: no layout", name.c_str());
    // The list reloads while it is being made, so the derived page's data source methods can run
    // before initList returns and must cope with m_year and m_month still being 0.
    m_tableView = commissionlist::addBottomUpList(this, this, this, kListHeight, listName);
    return true;
}

engine::Size CommissionListPage::tableCellSizeForIndex(TableView*, ssize_t)
{
    return engine::Size(720, kRowHeight);
}
