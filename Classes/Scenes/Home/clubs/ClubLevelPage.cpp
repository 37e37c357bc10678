/*
 * Keeps one club's level display in step with the club model and turns a touched table row into a
 * purchase request. updateInfo picks the club and the kClubInfoChanged event repeats the refresh;
 * both end in clubInfoChanged, which reads the club again by its id. The page is also its table's
 * data source and delegate, so the table calls back here for sizes, cells and touches. Rows come
 * from the shop configuration, shifted by one entry, and a touched cell hands back the item it was
 * filled with.
 */
#include "Scenes/Home/clubs/ClubLevelPage.h"

#include "Scenes/Home/clubs/ClubPuchaseCell.h"
#include "Scenes/Home/clubs/ClubRules.h"
#include "Scenes/Home/model/ClubData.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"

#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"

// The listener registered in initEvent captures this, so it must be gone before the page is.
ClubLevelPage::~ClubLevelPage()
{
    m_listeners.removeAll();
}

bool ClubLevelPage::init()
{
    if (!TitleWithBackLayer::init("") || !initUI())
        return false;
    // Reached only when the layout and the table exist, so no event can refresh a half-built page.
    initEvent();
    return true;
}

engine::Node* ClubLevelPage::findWidget(const char* name) const
{
    return m_root ? getUINode<engine::Node>(m_root, name) : nullptr;
}

bool ClubLevelPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    m_table = engine::extension::TableView::create(this, engine::Size(kTableWidth, kTableHeight));
    if (!m_table)
        return false;
    m_table->setName("level_table");
    m_table->setPosition(0, 0);
    m_table->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_table->setDelegate(this);
    m_table->reloadData();
    m_table->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    addChild(m_table);
    return true;
}

void ClubLevelPage::initEvent()
{
    m_listeners.add(events::kClubInfoChanged, [this](engine::EventCustom*) { clubInfoChanged(); });
}

// The id has to be stored first, because clubInfoChanged looks the club up by m_clubId.
void ClubLevelPage::updateInfo(int clubId)
{
    m_clubId = clubId;
    clubInfoChanged();
}

void ClubLevelPage::clubInfoChanged()
{
    const ClubInfo* found = ClubData::getInstance()->getClubInfoById(m_clubId);
    // An id the model no longer knows closes the page and leaves the widgets as they were.
    if (!found) {
        hide();
        return;
    }
    const ClubInfo club = *found;
    setTitleText(club.clubName);
    if (auto* diamonds = getUINode<engine::ui::Text>(m_root, "text_diamod"))
        diamonds->setString(fmtstr("%d", UserData::getInstance()->GetDiamonNum()));
    // Stars are numbered from 1: level 3 shows img_star_1 to img_star_3 and hides the other six. A
    // star absent from the layout is skipped.
    for (int i = 1; i <= 9; ++i)
        if (engine::Node* star = getUINode<engine::Node>(m_root, fmtstr("img_star_%d", i)))
            star->setVisible(club.level >= i);
    if (auto* remain = getUINode<engine::ui::Text>(m_root, "text_remain_time")) {
        // A level 1 club gets an empty text here, so the time of a club shown earlier does not
        // linger.
        if (club.level == 1) {
            remain->setString("");
        } else {
            const long long hours = clubrules::hoursLeft(club.levelEndTime, clubrules::now());
            // The hours are split into whole days and a rest: 50 hours give 50 / 24 = 2 days and
            // 50 % 24 = 2 hours.
            remain->setString(formatText(
                TextTable::getInstance()->getTextByID("club_level_remain_hour"), hours / 24, hours % 24));
        }
    }
}

void ClubLevelPage::show()
{
    TitleWithBackLayer::show();
}

void ClubLevelPage::hide()
{
    TitleWithBackLayer::hide();
}

engine::Size ClubLevelPage::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return { kTableWidth, kRowHeight };
}

// One row fewer than the configuration has entries: 5 entries give 4 rows. The test for fewer than
// 2 also keeps the unsigned subtraction from wrapping when the list is empty.
ssize_t ClubLevelPage::numberOfCellsInTableView(engine::extension::TableView*)
{
    const size_t rows = ConfigManager::getInstance()->getClubShopItemCfg().size();
    return rows < 2 ? 0 : static_cast<ssize_t>(rows - 1);
}

engine::extension::TableViewCell* ClubLevelPage::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<ClubPuchaseCell*>(table->dequeueCell());
    if (!cell)
        cell = ClubPuchaseCell::create();
    const std::vector<ClubShopItem>& items = ConfigManager::getInstance()->getClubShopItemCfg();
    // Row idx shows entry idx + 1, matching the count in numberOfCellsInTableView: row 0 shows
    // items[1]. Change both together, or the last row would lose its entry.
    if (cell && idx >= 0 && static_cast<size_t>(idx) + 1 < items.size())
        cell->updateInfo(items[static_cast<size_t>(idx) + 1]);
    return cell;
}

void ClubLevelPage::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell)
{
    auto* row = dynamic_cast<ClubPuchaseCell*>(cell);
    if (!row)
        return;
    // The item is copied out of the cell, since the table may refill that cell for another row
    // while the box is open.
    const ClubShopItem item = row->getShopItemInfo();
    TextTable* texts = TextTable::getInstance();
    // Having exactly the cost is enough: 100 diamonds buy an item costing 100, while 99 lead to
    // the shop offer.
    if (UserData::getInstance()->GetDiamonNum() < item.diamondcost) {
        ui::showBox(
            { texts->getTextByID("club_update_diamod_not_enough"), texts->getTextByID("club_btn_canel"), {},
                texts->getTextByID("club_level_page_go_shop_page"), [this] {
                    // The callback is optional, and calling an empty std::function would throw.
                    if (m_showShop)
                        m_showShop();
                } });
        return;
    }
    // Club id and item are captured by value, so a confirmation buys what the box described even
    // if updateInfo has since switched the page to another club.
    const int clubId = m_clubId;
    ui::showBox({ formatText(texts->getTextByID("club_level_update_cost"), item.diamondcost, item.level),
        texts->getTextByID("club_btn_canel"), {}, texts->getTextByID("club_btn_buy"),
        [clubId, item] { ClubData::getInstance()->RequestUpdateClubLevel(clubId, item.level); } });
}
