// A handle on one UI widget (usually a loaded layout's root) that reaches its
// descendants by name, breadth-first, and remembers every name it found. Setters and
// getters by name do nothing, or give their default, when the name is not found; the
// empty name is the held widget itself. Main thread only.
//
// While owning, the handle holds one reference on its widget; each cached widget is held
// by the cache until removeWidget, reassignment or the handle's end.
#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace engine {
class Sprite;
}

// Erases the key only when present.
template <class Map, class Key> void safe_erase(Map& map, const Key& key)
{
    auto it = map.find(key);
    if (it != map.end())
        map.erase(it);
}

class SmartWidget {
public:
    using Widget = engine::ui::Widget;
    using TouchEventType = Widget::TouchEventType;
    using TouchCallback = std::function<void(engine::Ref* sender, TouchEventType type)>;
    using TouchEndedCallback = std::function<void(engine::Ref* sender)>;

    SmartWidget();
    SmartWidget(Widget* widget);
    SmartWidget(const SmartWidget& other);
    virtual ~SmartWidget();

    SmartWidget& operator=(Widget* widget);
    SmartWidget& operator=(const SmartWidget& other);
    // Gives up the reference and stays non-owning for good.
    void weekAssign(Widget* widget);

    operator engine::Node*() const { return m_widget; }
    operator Widget*() const { return m_widget; }
    Widget* get() const { return m_widget; }
    Widget* operator->() const { return m_widget; }
    explicit operator bool() const { return m_widget != nullptr; }
    bool isOwning() const { return m_owning; }

    SmartWidget operator[](const char* name);
    SmartWidget operator[](const std::string& name);

    Widget* seekWidget(const std::string& name);
    template <class T> T* seek(const std::string& name) { return dynamic_cast<T*>(seekWidget(name)); }
    static engine::Node* seekBreadthPrior(engine::Node* root, const std::string& name);
    static engine::Node* seekDeepthPrior(engine::Node* root, const std::string& name);

    void setEnable(const std::string& name, bool enabled);
    void setVisible(const std::string& name, bool visible);
    void setString(const std::string& name, const std::string& text);
    std::string getString(const std::string& name, const char* defaultText);
    int getWidgetInt(const std::string& name, int defaultValue);
    float getWidgetFloat(const std::string& name, float defaultValue);
    bool isWidgetVisible(const std::string& name);
    void setPercent(const std::string& name, float percent);
    void setImage(const std::string& name, const std::string& file);
    void setImageByFrame(const std::string& name, const std::string& frameName);
    void setImageByWidget(const std::string& name, Widget* source);
    engine::Sprite* getImageAsSprite(const std::string& name);
    void removeWidget(Widget* widget);

    // Each replaces the widget's one touch callback.
    void addTouchListener(const std::string& name, const TouchCallback& callback, bool highlight);
    void addTouchEndedListener(const std::string& name, const TouchEndedCallback& callback, bool highlight);
    // The partner is highlighted while the touch is down (when highlight is true).
    // NOTE: the partner is not retained; it belongs to the same layout as the widget.
    void addTouchListener(
        const std::string& name, const std::string& partner, const TouchCallback& callback, bool highlight);
    void addTouchEndedListener(const std::string& name, const std::string& partner,
        const TouchEndedCallback& callback, bool highlight);

    size_t cacheSize() const { return m_cache.size(); }

private:
    void hold(Widget* widget);
    void letGo();
    void clearCache();
    void copyCache(const SmartWidget& other);
    Widget* partnerFor(const std::string& partner, bool highlight);

    bool m_owning = true;
    Widget* m_widget = nullptr;
    std::unordered_map<std::string, Widget*> m_cache { 10 }; // each entry retained
};
