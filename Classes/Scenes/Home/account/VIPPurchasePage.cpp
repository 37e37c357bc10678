/*
 * Fills the privilege rows from the VIP configuration once, in init, then serves them to the table
 * as its data source and sends the purchase of the chosen card. The configuration is copied and
 * the rows filled before the widgets are made, because the cards' prices and the table's first
 * reload read them. Choosing a card only changes the price shown. The buy button opens a
 * confirmation box, whose OK handler sends the request and holds the answer lock; the reply
 * message releases it.
 */
#include "Scenes/Home/account/VIPPurchasePage.h"

#include "Scenes/Home/model/HomeData.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "network/FrontMsgIds.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"
#include "engine/ui/Text.h"

#include <new>

using engine::extension::TableView;
using engine::extension::TableViewCell;

namespace {

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

// For example, "TEXT_NUM_" and 2 give "TEXT_NUM_2", the way the layouts number their repeated
// widgets.
std::string indexed(const char* prefix, int index)
{
    return prefix + std::to_string(index);
}

} // namespace

// --- a privilege row --------------------------------------------------------------------

bool VipInfoCell::init()
{
    if (!TableViewCell::init())
        return false;
    initUI();
    initEvent();
    return true;
}

// A missing layout or widget leaves its pointer null and the cell still counts as initialised, so
// upateInfo tests each pointer before using it.
void VipInfoCell::initUI()
{
    engine::Node* root = engine::CSLoader::createNode("UIVipCell.csb");
    if (!root)
        return;
    addChild(root);
    engine::Node* layout = root->getChildByName("LAYOUT");
    if (!layout)
        return;
    m_light = dynamic_cast<engine::ui::Widget*>(layout->getChildByName("LIGHT"));
    m_title = dynamic_cast<engine::ui::Text*>(layout->getChildByName("TEXT_TITLE"));
    for (int i = 0; i < VipCellData::kLevels; ++i) {
        m_numbers[static_cast<size_t>(i)]
            = dynamic_cast<engine::ui::Text*>(layout->getChildByName(indexed("TEXT_NUM_", i)));
        m_marks[static_cast<size_t>(i)]
            = dynamic_cast<engine::Sprite*>(layout->getChildByName(indexed("ICON_OK_", i)));
    }
}

void VipInfoCell::upateInfo(const VipCellData& row, unsigned index)
{
    if (m_title)
        m_title->setString(row.title);
    for (size_t i = 0; i < m_numbers.size(); ++i) {
        // A level needs both widgets, since one is hidden as the other is shown; a level lacking
        // either is left as it is.
        if (!m_numbers[i] || !m_marks[i])
            continue;
        if (row.shownAsMarks) {
            m_marks[i]->setTexture(row.values[i] != 0 ? "store/shop_icong.png" : "store/shop_iconx.png");
            // Both visibilities are set on each call, because a reused cell may last have shown
            // the other kind of row.
            m_numbers[i]->setVisible(false);
            m_marks[i]->setVisible(true);
        } else {
            m_numbers[i]->setString(std::to_string(row.values[i]));
            m_numbers[i]->setVisible(true);
            m_marks[i]->setVisible(false);
        }
    }
    // Rows 0, 2 and 4 show the light and the odd ones hide it, which stripes the table.
    if (m_light)
        m_light->setVisible(index % 2 == 0);
}

// --- the pane ---------------------------------------------------------------------------

VIPPurchasePage::~VIPPurchasePage()
{
    // The reply handler captures this pane, so it goes before the members it uses are destroyed.
    m_listeners.removeAll();
    // The table holds a plain pointer to this pane and, as its child, can outlive this
    // destructor's body; clearing the source keeps it from calling into a destroyed object.
    if (m_privileges)
        m_privileges->setDataSource(nullptr);
}

bool VIPPurchasePage::init()
{
    if (!engine::Layer::init())
        return false;
    m_levels = ConfigManager::getInstance()->getVipCfg();
    if (m_levels.size() < static_cast<size_t>(VipCellData::kLevels))
        engine::log("VIPPurchasePage: the VIP configuration holds %zu levels of 5; the others show nothing",
            m_levels.size());
    const char* titles[kRows]
        = { "STORE_VIP_T_CREATECLUBNUM", "STORE_VIP_T_JOINCLUBNUM", "STORE_VIP_T_CREATEMATCHNUM",
              "STORE_VIP_T_CREATEPUBMATCH", "STORE_VIP_T_READDETAILDATA", "STORE_VIP_T_GIVECHIPS" };
    for (int r = 0; r < kRows; ++r) {
        m_rows[static_cast<size_t>(r)].title = text(titles[r]);
        // Rows 3 and 4 hold yes-or-no privileges, stored as 1 or 0, and so are drawn as marks.
        // These indices, the order of the titles above and the assignments below must change
        // together.
        m_rows[static_cast<size_t>(r)].shownAsMarks = r == 3 || r == 4;
    }
    // The shorter of the configuration and the five columns ends the loop: a sixth level is
    // ignored, and a level that is missing keeps the zeros its values started with.
    for (size_t i = 0; i < m_levels.size() && i < static_cast<size_t>(VipCellData::kLevels); ++i) {
        const VipCfg& level = m_levels[i];
        m_rows[0].values[i] = level.createClubCount;
        m_rows[1].values[i] = level.joinClubCount;
        m_rows[2].values[i] = level.createMatchCount;
        m_rows[3].values[i] = level.createVipMatch ? 1 : 0;
        m_rows[4].values[i] = level.readDetail ? 1 : 0;
        m_rows[5].values[i] = level.giveChips;
    }
    initUI();
    initEvent();
    return true;
}

const VipCfg* VIPPurchasePage::cardEntry(int card) const
{
    const size_t entry = static_cast<size_t>(card) + 1;
    // The sign is tested on the card itself because the sum above wraps: card -1 would give entry
    // 0, a valid index. Card 3 gives entry 4 and so needs a configuration of at least five levels.
    if (card < 0 || card >= kCards || entry >= m_levels.size())
        return nullptr;
    return &m_levels[entry];
}

void VIPPurchasePage::showCardPrice(int card)
{
    const VipCfg* entry = cardEntry(card);
    // Without an entry the text is emptied, so the price of the card shown before does not stay.
    if (m_price)
        m_price->setString(entry ? std::to_string(entry->price) : std::string());
}

// When the layout is missing, init still succeeds and the widget pointers stay null; initEvent and
// the later handlers therefore test them.
void VIPPurchasePage::initUI()
{
    engine::Node* root = engine::CSLoader::createNode("UIVipView.csb");
    if (!root)
        return;
    root->setName("vip_view");
    addChild(root);

    m_cardGroup = engine::ui::RadioButtonGroup::create();
    m_cardGroup->setName("card_group");
    addChild(m_cardGroup);
    for (int k = 0; k < kCards; ++k) {
        auto* mark = getUINode<engine::ui::Widget>(root, indexed("CHECKBOX_", k));
        auto* price = getUINode<engine::ui::Text>(root, indexed("TEXT_PRICE_", k));
        auto* days = getUINode<engine::ui::Text>(root, indexed("TEXT_DAYS_", k));
        const VipCfg* entry = cardEntry(k);
        engine::ui::RadioButton* card
            = engine::ui::RadioButton::create("store/shop_iconk.png", "store/shop_iconkg.png");
        card->setName(indexed("card_", k));
        // The layout's checkbox only marks the place. The radio button goes under the same parent,
        // so that the copied position means the same point.
        if (mark) {
            mark->setVisible(false);
            card->setPosition(mark->getPosition());
            mark->getParent()->addChild(card);
        }
        // Cards join in loop order, so the group's index of a button is the card number that
        // cardEntry expects. A card without an entry joins too, as leaving it out would shift the
        // numbers after it.
        m_cardGroup->addRadioButton(card);
        // A card the configuration lacks cannot be chosen.
        card->setVisible(entry != nullptr);
        card->setEnabled(entry != nullptr);
        if (price)
            price->setString(entry ? std::to_string(entry->price) : std::string());
        if (days)
            days->setString(entry ? formatText(text("STORE_VIP_TIME_FORMAT"), entry->days) : std::string());
    }
    m_price = getUINode<engine::ui::Text>(root, "TEXT_DIAMOND");
    m_buy = getUINode<engine::ui::Button>(root, "BUTTON_BUY");
    if (m_buy)
        m_buy->setZoomScale(0.01f);
    // This selection raises no event, and the listener is attached only later in initEvent, so the
    // first price is set by hand.
    m_cardGroup->setSelectedButtonWithoutEvent(0);
    showCardPrice(0);

    // The view is exactly as high as its rows, 6 * 76 = 456, so there is nothing to scroll and
    // touch is switched off below.
    m_privileges = TableView::create(this, engine::Size(720, kRowHeight * kRows));
    if (m_privileges) {
        m_privileges->setName("vip_privileges");
        m_privileges->setTouchEnabled(false);
        m_privileges->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        m_privileges->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_privileges->setPosition({ 0, 262 });
        m_privileges->reloadData();
        addChild(m_privileges);
    }
}

void VIPPurchasePage::initEvent()
{
    if (m_cardGroup)
        m_cardGroup->addEventListener([this](engine::ui::RadioButton*, int index,
                                          engine::ui::RadioButtonGroup::EventType) { showCardPrice(index); });
    if (m_buy)
        m_buy->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onTouchPurchase(sender, type);
        });
    // Whatever the answer says, the next confirmation may go out again; so it may after the
    // lock's time-out or a lost connection.
    m_purchase.attach(this, "vipPurchaseAnswer");
    m_listeners.add(frontmsg::kBuyVipReply, [this](engine::EventCustom*) { m_purchase.release(); });
}

void VIPPurchasePage::onTouchPurchase(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    // The listener receives each phase of a touch; only the release on the button may go on, or
    // one tap would open several boxes.
    if (type != engine::ui::Widget::TouchEventType::ENDED || !m_cardGroup)
        return;
    const VipCfg* chosen = cardEntry(m_cardGroup->getSelectedButtonIndex());
    if (!chosen) {
        engine::log("VIPPurchasePage: the chosen card has no VIP configuration entry");
        return;
    }
    // Copied because the box's handler runs later: it must buy the card its message named, even if
    // another has been chosen since.
    const VipCfg entry = *chosen;
    const std::string message = formatText(text("STORE_BUYVIP_NOTE"), entry.price, text(entry.name.c_str()));
    ui::showBox({ message, text("STORE_BUYVIP_NOTE_CANCEL"), {}, text("STORE_BUYVIP_NOTE_OK"), [this, entry] {
                     // The lock is tested when the request would go out, not when the box opens,
                     // so a box opened while an answer was awaited can still be confirmed once it
                     // has arrived.
                     if (m_purchase.isHeld()) {
                         engine::log("VIPPurchasePage: a VIP purchase awaits its answer; not sent again");
                         return;
                     }
                     engine::log("buy Vip Card:%s", entry.name.c_str());
                     HomeData::getInstance()->RequestBuyVip(entry.vipId);
                     m_purchase.hold();
                 } });
}

void VIPPurchasePage::setGoodsType(GoodsType type)
{
    m_goodsType = type;
    if (m_privileges)
        m_privileges->reloadData();
}

engine::Size VIPPurchasePage::tableCellSizeForIndex(TableView*, ssize_t)
{
    // The width 720 is also written in cellSizeForTable and in initUI; the three change together.
    return engine::Size(720, kRowHeight);
}

engine::Size VIPPurchasePage::cellSizeForTable(TableView*)
{
    return engine::Size(720, kRowHeight);
}

TableViewCell* VIPPurchasePage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    // With no free cell to reuse, as on the first load, the cast gives null and a new cell is
    // made. Either way the cell is filled again below, since a reused one still shows its former
    // row.
    auto* cell = dynamic_cast<VipInfoCell*>(table->dequeueCell());
    if (!cell)
        cell = VipInfoCell::create();
    if (cell && idx >= 0 && idx < kRows)
        cell->upateInfo(m_rows[static_cast<size_t>(idx)], static_cast<unsigned>(idx));
    return cell;
}
