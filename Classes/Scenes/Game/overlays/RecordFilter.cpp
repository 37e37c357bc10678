/*
 * Offers the winners of the current commission lines in a table and reports the one touched.
 * show() makes the layer visible and takes a fresh snapshot of rows from GameData through
 * commission::filterRows; the table then reads only that snapshot. A touched row hides the layer
 * first and then passes its name to the callback, which the owner has to set beforehand for a
 * choice to have any effect.
 */
#include "Scenes/Game/overlays/RecordFilter.h"

#include "Scenes/Game/model/GameData.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <new>

using engine::Vec2;

namespace {

// The top edge stays fixed while the position is given from below: 1082 - 977 = 105 is the list's
// bottom edge.
const Vec2 kListTopLeft(132, 1082);

} // namespace

// --- one row ---------------------------------------------------------------------------

bool GameFilterCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    initUI();
    return m_stripe && m_name;
}

void GameFilterCell::initUI()
{
    // The stripe of row 1 is just a start; updateInfo swaps the texture to suit the row.
    m_stripe = engine::Sprite::create(commission::filterStripe(1));
    if (m_stripe) {
        m_stripe->setName("stripe");
        m_stripe->setAnchorPoint(Vec2::ZERO);
        m_stripe->setPosition(Vec2::ZERO);
        addChild(m_stripe);
    }
    m_name = createLabelStone24("玩家昵称", Vec2(74, 29), Vec2(0, 0.5f));
    if (m_name) {
        m_name->setName("name");
        addChild(m_name);
    }
}

void GameFilterCell::updateInfo(int row, const FilterPlayer& player)
{
    m_name->setString(player.name);
    m_stripe->setTexture(commission::filterStripe(row));
}

// --- the filter ------------------------------------------------------------------------

RecordFilter::~RecordFilter()
{
    // The list is released after this body, by the base class, so it must not keep pointers to
    // this object.
    if (m_list) {
        m_list->setDataSource(nullptr);
        m_list->setDelegate(nullptr);
    }
}

bool RecordFilter::init()
{
    if (!engine::Layer::init())
        return false;
    initUI();
    if (!m_list)
        return false;
    initEvent();
    setVisible(false);
    return true;
}

void RecordFilter::initUI()
{
    m_list = engine::extension::TableView::create(this, engine::Size(kRowWidth, kListHeight));
    if (!m_list)
        return;
    // The default bottom-up order: sorted smallest first, the largest total reads at the top.
    m_list->setName("filter_list");
    m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    // NOTE: placed by its bottom-left corner: the list's own size follows its rows, so an
    // anchor at its top would move it with every reload.
    m_list->setPosition(Vec2(kListTopLeft.x, kListTopLeft.y - kListHeight));
    m_list->reloadData();
    addChild(m_list);
    m_list->setDelegate(this);
}

void RecordFilter::initEvent()
{
    // The parent is asked too, because hiding the records page leaves this layer's own visible
    // flag as it was; without that test a filter left open would go on swallowing touches.
    m_touchListener = pagekit::swallowTouches(
        this, [this](const engine::Vec2&) { return isVisible() && getParent() && getParent()->isVisible(); });
    m_touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (!listArea().containsPoint(convertToNodeSpace(touch->getLocation())))
            hide();
    };
}

// Uses the view size, not the size of the rows: x 132 to 696 and y 105 to 1082. A touch on the
// empty part of a short list therefore counts as inside and doesn't hide the filter.
engine::Rect RecordFilter::listArea() const
{
    return engine::Rect(m_list->getPosition(), m_list->getViewSize());
}

void RecordFilter::show()
{
    setVisible(true);
    updateData();
}

void RecordFilter::hide()
{
    setVisible(false);
}

// The rows are kept as a snapshot, so a touched index still means the name on screen even if
// GameData's lines have changed meanwhile.
void RecordFilter::updateData()
{
    m_rows = commission::filterRows(*GameData::getInstance()->GetHostCutList());
    m_list->reloadData();
}

engine::Size RecordFilter::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return engine::Size(kRowWidth, kRowHeight);
}

engine::extension::TableViewCell* RecordFilter::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    GameFilterCell* cell = dynamic_cast<GameFilterCell*>(table->dequeueCell());
    if (!cell)
        cell = GameFilterCell::create();
    if (cell && idx >= 0 && static_cast<size_t>(idx) < m_rows.size())
        cell->updateInfo(static_cast<int>(idx), m_rows[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t RecordFilter::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(m_rows.size());
}

void RecordFilter::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell)
{
    // Hiding changes visibility only and leaves m_rows alone, so the index below is still valid.
    // It happens even when the touch yields no name.
    hide();
    const ssize_t idx = cell ? cell->getIdx() : -1;
    if (!m_filterCallback || idx < 0 || static_cast<size_t>(idx) >= m_rows.size())
        return;
    // A copy: the callback may rebuild what the rows hold.
    const std::string name = m_rows[static_cast<size_t>(idx)].name;
    m_filterCallback(name);
}
