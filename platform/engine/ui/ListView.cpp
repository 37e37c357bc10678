// The list view.
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine::ui {

// Keeps an ordered array of items beside the scroll view's children and derives each item's
// position from it. Inserting, removing and changing margin, gravity or direction all end in
// doLayout, which sizes the inner container and places every item afresh. Touches reach
// interceptTouchEvent, which traces the touched widget up to its item and turns a press and
// release without scrolling into a selection. The list holds one reference to the item model,
// taken in setItemModel and given back here.
ListView::~ListView()
{
    if (m_model)
        m_model->release();
}

void ListView::setItemModel(Widget* model)
{
    if (!model || model == m_model)
        return;
    // The new model is retained before the old one is released, so it survives even if the old one
    // was what kept it alive.
    model->retain();
    if (m_model)
        m_model->release();
    m_model = model;
}

void ListView::pushBackDefaultItem()
{
    if (m_model)
        pushBackCustomItem(m_model->clone());
}

void ListView::insertDefaultItem(ssize_t index)
{
    if (m_model)
        insertCustomItem(m_model->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item)
{
    insertCustomItem(item, static_cast<ssize_t>(m_items.size()));
}

void ListView::insertCustomItem(Widget* item, ssize_t index)
{
    // A widget already in the list is ignored, since one widget cannot stand in two places.
    if (!item || std::find(m_items.begin(), m_items.end(), item) != m_items.end())
        return;
    // Out-of-range positions are clamped: with 3 items, index 10 appends and index -2 inserts at
    // the front.
    index = std::max<ssize_t>(0, std::min<ssize_t>(index, static_cast<ssize_t>(m_items.size())));
    m_items.insert(m_items.begin() + index, item);
    addChild(item);
    doLayout();
}

void ListView::removeLastItem()
{
    if (!m_items.empty())
        removeItem(static_cast<ssize_t>(m_items.size()) - 1);
}

void ListView::removeItem(ssize_t index)
{
    Widget* item = getItem(index);
    if (!item)
        return;
    // The array entry goes first, because removing the item from its parent may destroy it.
    m_items.erase(m_items.begin() + index);
    if (m_selectedIndex == index)
        m_selectedIndex = -1;
    else if (m_selectedIndex > index)
        --m_selectedIndex;
    item->removeFromParentAndCleanup(true);
    doLayout();
}

void ListView::removeAllItems()
{
    std::vector<Widget*> items;
    // The list is already empty while the items are being detached, so nothing called meanwhile
    // finds a removed item in it.
    items.swap(m_items);
    m_selectedIndex = -1;
    for (Widget* item : items)
        item->removeFromParentAndCleanup(true);
    doLayout();
}

Widget* ListView::getItem(ssize_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_items.size())
        return nullptr;
    return m_items[static_cast<size_t>(index)];
}

ssize_t ListView::getIndex(Widget* item) const
{
    auto found = std::find(m_items.begin(), m_items.end(), item);
    return found == m_items.end() ? -1 : found - m_items.begin();
}

void ListView::setItemsMargin(float margin)
{
    m_margin = margin;
    doLayout();
}

void ListView::setGravity(Gravity gravity)
{
    m_gravity = gravity;
    doLayout();
}

void ListView::setDirection(Direction direction)
{
    // Any direction but HORIZONTAL counts as VERTICAL. The gravity is reset to centred, so a call
    // to setGravity must come after this one.
    ScrollView::setDirection(
        direction == Direction::HORIZONTAL ? Direction::HORIZONTAL : Direction::VERTICAL);
    m_gravity = direction == Direction::HORIZONTAL ? Gravity::CENTER_VERTICAL : Gravity::CENTER_HORIZONTAL;
    doLayout();
}

// Adds up the items' lengths with a margin between neighbours, then places them. Three items 40
// high with margin 10 need 140; in a container of that height their bottom edges lie at 100, 50
// and 0.
void ListView::doLayout()
{
    bool vertical = getDirection() != Direction::HORIZONTAL;
    float length = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Size& size = m_items[i]->getContentSize();
        length += (vertical ? size.height : size.width) + (i > 0 ? m_margin : 0);
    }
    const Size& view = getContentSize();
    setInnerContainerSize(vertical ? Size(view.width, length) : Size(length, view.height));
    // The size is read back instead of using length, so a column hangs from the container's actual
    // top edge.
    const Size& inner = getInnerContainerSize();
    float along = vertical ? inner.height : 0;
    for (Widget* item : m_items) {
        const Size& size = item->getContentSize();
        const Vec2& anchor = item->getAnchorPoint();
        Vec2 position;
        if (vertical) {
            float x = m_gravity == Gravity::LEFT ? 0
                : m_gravity == Gravity::RIGHT    ? inner.width - size.width
                                                 : (inner.width - size.width) / 2;
            // setPosition places the anchor point, so its offset is added to the corner: a bottom
            // edge at 100, height 40 and anchor 0.5 give y = 120.
            position = Vec2(x + anchor.x * size.width, along - size.height + anchor.y * size.height);
            along -= size.height + m_margin;
        } else {
            float y = m_gravity == Gravity::BOTTOM ? 0
                : m_gravity == Gravity::TOP        ? inner.height - size.height
                                                   : (inner.height - size.height) / 2;
            position = Vec2(along + anchor.x * size.width, y + anchor.y * size.height);
            along += size.width + m_margin;
        }
        item->setPosition(position);
    }
}

// Climbs from the touched widget to the direct child of the inner container. Gives -1 when there
// is none, as for a touch on the list itself, or when that child is not an item.
ssize_t ListView::itemIndexOf(Widget* descendant) const
{
    for (Node* node = descendant; node; node = node->getParent())
        if (node->getParent() == getInnerContainer())
            return getIndex(dynamic_cast<Widget*>(node));
    return -1;
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    // The base class handles the event first, so isScrolling below reflects this very move.
    ScrollView::interceptTouchEvent(type, sender, touch);
    if (type == TouchEventType::BEGAN) {
        m_itemPressed = itemIndexOf(sender) >= 0;
        if (m_itemPressed && m_listCallback)
            m_listCallback(this, EventType::ON_SELECTED_ITEM_START);
        return;
    }
    if (type == TouchEventType::MOVED && isScrolling())
        m_itemPressed = false;
    if (type == TouchEventType::ENDED && m_itemPressed) {
        m_itemPressed = false;
        ssize_t index = itemIndexOf(sender);
        if (index >= 0) {
            m_selectedIndex = index;
            if (m_listCallback) {
                // The selection is stored before the call, so the listener can read it. Calling a
                // copy keeps the function alive if the listener replaces itself while running.
                ccListViewCallback callback = m_listCallback;
                callback(this, EventType::ON_SELECTED_ITEM_END);
            }
        }
    }
    if (type == TouchEventType::CANCELED)
        m_itemPressed = false;
}

void ListView::copySpecialProperties(const Widget* model)
{
    ScrollView::copySpecialProperties(model);
    auto* list = dynamic_cast<const ListView*>(model);
    if (!list)
        return;
    setItemModel(list->m_model);
    m_margin = list->m_margin;
    // Assigned after the base class copy, because a setDirection call made there would reset the
    // gravity.
    m_gravity = list->m_gravity;
    m_listCallback = list->m_listCallback;
}

void ListView::copyClonedWidgetChildren(const Widget* model)
{
    auto* list = dynamic_cast<const ListView*>(model);
    if (!list) {
        ScrollView::copyClonedWidgetChildren(model);
        return;
    }
    // Cloned items go through pushBackCustomItem so that they enter the item array in the same
    // order, not just the child list.
    for (Widget* item : list->m_items)
        pushBackCustomItem(item->clone());
}

} // namespace engine::ui
