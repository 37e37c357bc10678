/*
 * Shows the diamond products as a scrolling list on a dimmed layer and turns a touched row into a
 * purchase request. The store is its list's data source and delegate: the list calls back for row
 * count, size and cells, and the products are read from ConfigManager each time rather than kept
 * here. A touch passes through the price conversion and a confirmation box before HomeData is
 * asked. show and hide switch touch blocking and the back key together.
 */
#include "Scenes/Game/overlays/StoreView.h"

#include "Scenes/Home/model/HomeData.h"
#include "base/Display.h"
#include "base/KeyboardDispatcher.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"
#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <climits>
#include <cmath>
#include <new>

namespace {

constexpr const char* kPanelPicture = "bg_change_h1000.png";
constexpr const char* kTitlePicture = "icon_duihuan.png";
constexpr const char* kClosePicture = "icon_close.png";
constexpr const char* kRowPicture = "bg_w620.png";
constexpr const char* kIconPlaceholder = "goods_diamond_0.png";
constexpr const char* kDiamondPicture = "icon_diamond_45.png";

} // namespace

// --- one row ---------------------------------------------------------------------------

bool ProductCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    initUI();
    initEvent();
    return true;
}

// Each widget is optional: one that can't be made leaves a null pointer, which updateInfo skips.
// Without the row picture the widgets hang on the cell itself and centre on half the row height,
// 170 / 2 = 85.
void ProductCell::initUI()
{
    engine::Node* holder = this;
    float middle = StoreView::kRowHeight / 2;
    m_background = createRowBackground(kRowPicture);
    if (m_background) {
        addChild(m_background);
        holder = m_background;
        middle = m_background->getContentSize().height / 2;
    }
    m_icon = engine::Sprite::create(kIconPlaceholder);
    if (m_icon) {
        m_icon->setName("icon");
        m_icon->setPosition(engine::Vec2(70, middle));
        m_icon->setScale(0.4f);
        holder->addChild(m_icon);
    }
    m_name = createLabelCream28("60钻石", engine::Vec2(145, 90), engine::Vec2(0, 0.5f));
    if (m_name) {
        m_name->setName("name");
        holder->addChild(m_name);
    }
    // Stone, not the design's navy: the navy is lost on the dark row.
    m_description = createLabelStone26("可兑换600筹码", engine::Vec2(145, 55), engine::Vec2(0, 0.5f));
    if (m_description) {
        m_description->setName("description");
        holder->addChild(m_description);
    }
    // Anchored at its right edge, so a longer number grows to the left and the right end stays at
    // 575.
    m_price = createLabelAmber28("", engine::Vec2(575, middle), engine::Vec2(1, 0.5f));
    if (m_price) {
        m_price->setName("price");
        holder->addChild(m_price);
        m_diamond = engine::Sprite::create(kDiamondPicture);
        if (m_diamond) {
            m_diamond->setName("diamond");
            m_diamond->setPosition(engine::Vec2(-30, 20));
            m_price->addChild(m_diamond);
        }
    }
}

// Rows are recycled, so each call must set every part that differs between products; a part left
// alone would still show the product the cell held before.
void ProductCell::updateInfo(const ProductCfg& product)
{
    if (m_icon)
        m_icon->setTexture(product.icon);
    if (m_name)
        m_name->setString(product.name);
    if (m_description)
        m_description->setString(product.description);
    if (m_diamond)
        m_diamond->setVisible(false);
    // The row's price: the whole diamonds the purchase asks for.
    if (m_price) {
        const std::optional<int> price = StoreView::priceInDiamonds(product);
        m_price->setString(price ? std::to_string(*price) : std::string());
    }
}

// --- the store -------------------------------------------------------------------------

StoreView::~StoreView()
{
    KeyboardDispatcher* keys = KeyboardDispatcher::getInstance();
    // A loop, so that no registration is left behind even if the view was added more than once.
    while (keys->hasDelegate(this))
        keys->removeDelegate(this);
    // The list calls back through these two pointers; if something else still holds it, it must
    // not reach a destroyed store.
    if (m_list) {
        m_list->setDataSource(nullptr);
        m_list->setDelegate(nullptr);
    }
}

bool StoreView::init()
{
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 155)))
        return false;
    initUI();
    initEvent();
    return true;
}

void StoreView::initUI()
{
    // If the picture fails, the title, close button and list are left out too, so m_closeButton
    // and m_list stay null and are tested before use.
    m_panel = engine::Sprite::create(kPanelPicture);
    if (!m_panel)
        return;
    m_panel->setName("panel");
    m_panel->setPosition(Display::center);
    addChild(m_panel);
    if (engine::Sprite* title = createIcon(kTitlePicture, engine::Vec2(340, 940))) {
        title->setName("title");
        m_panel->addChild(title);
    }
    m_closeButton = engine::ui::Button::create(kClosePicture);
    if (m_closeButton) {
        m_closeButton->setName("close");
        m_closeButton->setPosition(engine::Vec2(630, 950));
        m_panel->addChild(m_closeButton);
    }
    m_list = engine::extension::TableView::create(this, engine::Size(680, 860));
    if (m_list) {
        m_list->setName("list");
        m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        m_list->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
        m_list->setPosition(engine::Vec2(25, 30));
        m_list->setDelegate(this);
        m_panel->addChild(m_list);
        // Comes last, so that the rows are laid out with the direction, fill order and delegate
        // set above. At 170 a row, the 860 high window shows five full rows.
        m_list->reloadData();
    }
}

void StoreView::initEvent()
{
    // Nothing under the store can be touched while it shows.
    m_touchListener = pagekit::swallowTouches(this);
    // Off until show, or a store made ahead of time would swallow the table's touches.
    m_touchListener->setEnabled(false);
    if (m_closeButton) {
        pagekit::onTouchEnded(m_closeButton, [this] { onKeyReleased(); });
    }
}

void StoreView::show()
{
    setVisible(true);
    if (m_touchListener)
        m_touchListener->setEnabled(true);
    // NOTE: the store takes the back key while it shows (once, however often it is shown);
    // without it the key went to the table under it and left the store open.
    if (!KeyboardDispatcher::getInstance()->hasDelegate(this))
        KeyboardDispatcher::getInstance()->addDelegate(this);
}

void StoreView::hide()
{
    setVisible(false);
    if (m_touchListener)
        m_touchListener->setEnabled(false);
    KeyboardDispatcher::getInstance()->removeDelegate(this);
}

bool StoreView::onKeyReleased()
{
    hide();
    return true;
}

std::optional<int> StoreView::priceInDiamonds(const ProductCfg& product)
{
    const float price = product.price;
    // NaN compares false with everything, so only the isfinite test stops it. INT_MAX as a float
    // rounds up to 2147483648, so >= refuses the first value an int can't hold. The cast below
    // then drops the fraction: 60.9 gives 60, and 0 passes as 0.
    if (!std::isfinite(price) || price < 0 || price >= static_cast<float>(INT_MAX))
        return std::nullopt;
    return static_cast<int>(price);
}

std::string StoreView::confirmText(const ProductCfg& product)
{
    TextTable* texts = TextTable::getInstance();
    std::string name = texts->getTextByID(product.name);
    // NOTE: a product named by its own words rather than a text id keeps its words, not
    // the table's "@...@" mark for a missing id.
    if (name == "@" + product.name + "@")
        name = product.name;
    // The question mark keeps the sentence whole for callers that don't test the price;
    // tableCellTouched returns early without one.
    const std::optional<int> price = priceInDiamonds(product);
    return formatText("是否花费“%s钻石”购买“%s”?", price ? std::to_string(*price) : std::string("?"), name);
}

engine::Size StoreView::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return engine::Size(kRowWidth, kRowHeight);
}

engine::extension::TableViewCell* StoreView::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    // dequeueCell gives null when there is no cell to reuse, and the cast passes null on, so one
    // test covers both cases.
    ProductCell* cell = dynamic_cast<ProductCell*>(table->dequeueCell());
    if (!cell)
        cell = ProductCell::create();
    const std::vector<ProductCfg>& products = ConfigManager::getInstance()->getDiamondStoreCfg();
    if (cell && idx >= 0 && static_cast<size_t>(idx) < products.size())
        cell->updateInfo(products[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t StoreView::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(ConfigManager::getInstance()->getDiamondStoreCfg().size());
}

void StoreView::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell)
{
    const std::vector<ProductCfg>& products = ConfigManager::getInstance()->getDiamondStoreCfg();
    // The index is checked against the list as it is now, which may be shorter than when the cell
    // was filled.
    if (!cell || cell->getIdx() < 0 || static_cast<size_t>(cell->getIdx()) >= products.size())
        return;
    const ProductCfg product = products[static_cast<size_t>(cell->getIdx())];
    const std::optional<int> price = priceInDiamonds(product);
    if (!price) {
        engine::log("StoreView: product %d has no price in whole diamonds", product.productId);
        return;
    }
    // Plain ints for the lambda: it runs when the player confirms, and needs neither the store nor
    // the configuration row to be alive by then.
    const int id = product.productId;
    const int diamonds = *price;
    ui::showBox({ confirmText(product), "取消", {}, "确定",
        [id, diamonds] { HomeData::getInstance()->RequestBuyDiamoond(id, diamonds); } });
}
