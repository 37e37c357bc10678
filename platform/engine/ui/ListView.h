// The list view: a scroll view whose items (widgets) are laid out in a column (vertical,
// the first at the top) or a row (horizontal, the first at the left), with a margin
// between items, at once after every change. pushBackDefaultItem appends a clone of
// the item model. A touch released on an item (without scrolling) makes it the
// selected item and tells the listener ON_SELECTED_ITEM_END.
#pragma once

#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine::ui {

class ListView : public ScrollView {
public:
    enum class EventType { ON_SELECTED_ITEM_START, ON_SELECTED_ITEM_END };
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
    using ccListViewCallback = std::function<void(Ref* sender, EventType type)>;

    ENGINE_CREATE_FUNC(ListView)
    ~ListView() override;

    // The widget cloned by pushBackDefaultItem (held by the list; may be in a tree).
    void setItemModel(Widget* model);
    Widget* getItemModel() const { return m_model; }
    void pushBackDefaultItem();
    void insertDefaultItem(ssize_t index);
    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, ssize_t index);
    void removeLastItem();
    void removeItem(ssize_t index);
    void removeAllItems();
    Widget* getItem(ssize_t index) const;
    const std::vector<Widget*>& getItems() const { return m_items; }
    ssize_t getIndex(Widget* item) const;
    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_margin; }
    void setGravity(Gravity gravity);
    // Lays the items out again (every change already does).
    void refreshView() { doLayout(); }
    void setDirection(Direction direction) override;
    ssize_t getCurSelectedIndex() const { return m_selectedIndex; }
    void addEventListener(const ccListViewCallback& callback) { m_listCallback = callback; }
    using ScrollView::addEventListener;

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    ListView() = default;
    Widget* createCloneInstance() const override { return ListView::create(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

private:
    void doLayout();
    ssize_t itemIndexOf(Widget* descendant) const;

    Widget* m_model = nullptr; // retained
    std::vector<Widget*> m_items; // children of the inner container
    float m_margin = 0;
    Gravity m_gravity = Gravity::CENTER_HORIZONTAL;
    ssize_t m_selectedIndex = -1;
    bool m_itemPressed = false;
    ccListViewCallback m_listCallback;
};

} // namespace engine::ui
