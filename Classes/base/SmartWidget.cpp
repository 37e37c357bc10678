/*
 * Wraps one widget and serves access by name through seekWidget, which looks in m_cache before it
 * searches the tree. Two kinds of reference are kept: one on m_widget, counted only while m_owning
 * is true, and one on each cache entry whatever m_owning says. Both assignment operators retain
 * the incoming widgets before they release the old ones, because the old tree may be all that
 * keeps the new ones alive. Setters, getters and listener registration by name all start with a
 * lookup, so they can also fill the cache.
 */
#include "base/SmartWidget.h"

#include "base/ErrorLog.h"
#include "base/GameFunctions.h"
#include "base/StringFormat.h"
#include "engine/base/Diagnostics.h"
#include "engine/layout/NodeFinder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"

#include <cstdlib>
#include <vector>

using engine::Node;
using engine::ui::ImageView;
using engine::ui::Widget;

SmartWidget::SmartWidget() = default;

SmartWidget::SmartWidget(Widget* widget)
{
    hold(widget);
}

// The copy starts out owning through the member's default, even when other is non-owning, and
// takes references of its own on the widget and on each cached entry.
SmartWidget::SmartWidget(const SmartWidget& other)
{
    hold(other.m_widget);
    copyCache(other);
}

SmartWidget::~SmartWidget()
{
    clearCache();
    letGo();
}

// Overwrites m_widget without releasing it, so it suits only a handle that holds nothing yet; the
// constructors are its callers.
void SmartWidget::hold(Widget* widget)
{
    m_widget = widget;
    if (m_owning && m_widget)
        m_widget->retain();
}

void SmartWidget::letGo()
{
    if (m_owning && m_widget)
        m_widget->release();
    m_widget = nullptr;
}

void SmartWidget::clearCache()
{
    // The entries are swapped out first, so m_cache is already empty if a release destroys a
    // widget and its teardown reaches this handle again.
    std::unordered_map<std::string, Widget*> cache;
    cache.swap(m_cache);
    for (auto& entry : cache)
        entry.second->release();
}

// Needs an empty m_cache: for a name already present, emplace would insert nothing and the retain
// before it would have no matching release.
void SmartWidget::copyCache(const SmartWidget& other)
{
    for (const auto& entry : other.m_cache) {
        entry.second->retain();
        m_cache.emplace(entry.first, entry.second);
    }
}

SmartWidget& SmartWidget::operator=(Widget* widget)
{
    // Assigning the widget already held keeps the cache and its references as they are.
    if (widget == m_widget)
        return *this;
    // Hold the new one first: it may be alive only through the old one.
    if (m_owning && widget)
        widget->retain();
    clearCache();
    letGo();
    m_widget = widget;
    return *this;
}

// Takes over the widget and the cache but not the ownership mode: a target made non-owning by
// weekAssign stays so and stores the widget uncounted.
SmartWidget& SmartWidget::operator=(const SmartWidget& other)
{
    if (&other == this)
        return *this;
    if (m_owning && other.m_widget)
        other.m_widget->retain();
    // Collected and retained in full before anything is released, so a widget that sits in both
    // caches keeps a reference throughout.
    std::unordered_map<std::string, Widget*> cache;
    for (const auto& entry : other.m_cache) {
        entry.second->retain();
        cache.emplace(entry.first, entry.second);
    }
    clearCache();
    letGo();
    m_widget = other.m_widget;
    m_cache.swap(cache);
    return *this;
}

// Releases the counted reference and turns owning off, so the new pointer is stored uncounted and
// something else must keep that widget alive. Passing the widget already held ends the ownership
// but leaves the cache. Names looked up later are still retained by the cache.
void SmartWidget::weekAssign(Widget* widget)
{
    const bool differs = widget != m_widget;
    if (m_owning && m_widget)
        m_widget->release();
    m_owning = false;
    if (differs) {
        clearCache();
        m_widget = widget;
    }
}

// The result is a separate owning handle with an empty cache of its own, holding null when the
// name is not found. A null name counts as the empty one and gives the held widget.
SmartWidget SmartWidget::operator[](const char* name)
{
    return SmartWidget(seekWidget(name ? name : ""));
}

SmartWidget SmartWidget::operator[](const std::string& name)
{
    return SmartWidget(seekWidget(name));
}

// A cached widget is returned without looking at the tree again, so detach widgets through
// removeWidget to keep the cache in step. Misses are not remembered, so a widget added later is
// found by the next call. If the search's match is a node but no widget, the cast makes it count
// as not found.
Widget* SmartWidget::seekWidget(const std::string& name)
{
    if (name.empty())
        return m_widget;
    const auto cached = m_cache.find(name);
    if (cached != m_cache.end())
        return cached->second;
    Widget* found = dynamic_cast<Widget*>(seekBreadthPrior(m_widget, name));
    if (found) {
        found->retain();
        m_cache.emplace(name, found);
    }
    return found;
}

// Both searches are the engine's own; the handle keeps its names for them.
Node* SmartWidget::seekBreadthPrior(Node* root, const std::string& name)
{
    return engine::NodeFinder::breadthFirst(root, name);
}

Node* SmartWidget::seekDeepthPrior(Node* root, const std::string& name)
{
    return engine::NodeFinder::depthFirst(root, name);
}

void SmartWidget::setEnable(const std::string& name, bool enabled)
{
    if (Widget* widget = seekWidget(name))
        widget->enable(enabled);
}

void SmartWidget::setVisible(const std::string& name, bool visible)
{
    if (Widget* widget = seekWidget(name))
        widget->setVisible(visible);
}

void SmartWidget::setString(const std::string& name, const std::string& text)
{
    if (Widget* widget = seekWidget(name))
        widget->setString(text);
}

// The default stands in only for a missing widget; empty text is returned as it is, unlike in the
// numeric getters below.
std::string SmartWidget::getString(const std::string& name, const char* defaultText)
{
    if (Widget* widget = seekWidget(name))
        return widget->getString();
    return defaultText ? defaultText : "";
}

int SmartWidget::getWidgetInt(const std::string& name, int defaultValue)
{
    Widget* widget = seekWidget(name);
    if (!widget)
        return defaultValue;
    const std::string text = widget->getString();
    // Only empty text gives the default. "12px" reads as 12, and "abc" as 0.
    return text.empty() ? defaultValue : std::atoi(text.c_str());
}

float SmartWidget::getWidgetFloat(const std::string& name, float defaultValue)
{
    Widget* widget = seekWidget(name);
    if (!widget)
        return defaultValue;
    const std::string text = widget->getString();
    return text.empty() ? defaultValue : static_cast<float>(std::strtod(text.c_str(), nullptr));
}

bool SmartWidget::isWidgetVisible(const std::string& name)
{
    Widget* widget = seekWidget(name);
    return widget && widget->isVisible();
}

// A widget that is no loading bar is passed over silently, without the assertion the image setters
// make.
void SmartWidget::setPercent(const std::string& name, float percent)
{
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(seekWidget(name)))
        bar->setPercent(percent);
}

void SmartWidget::setImage(const std::string& name, const std::string& file)
{
    Widget* widget = seekWidget(name);
    if (!widget)
        return;
    auto* image = dynamic_cast<ImageView*>(widget);
    ENGINE_ASSERT(image, fmtstr("setImage: \"%s\" is no image view", name));
    if (image)
        image->loadTexture(file, Widget::TextureResType::LOCAL);
}

void SmartWidget::setImageByFrame(const std::string& name, const std::string& frameName)
{
    Widget* widget = seekWidget(name);
    if (!widget)
        return;
    auto* image = dynamic_cast<ImageView*>(widget);
    ENGINE_ASSERT(image, fmtstr("setImageByFrame: \"%s\" is no image view", name));
    if (!image)
        return;
    // Frames are looked up, not loaded: the frame must be in SpriteFrameCache beforehand. A
    // missing one is logged and the widget keeps its present image.
    if (!engine::SpriteFrameCache::getInstance()->hasSpriteFrame(frameName)) {
        log_string_safe("log_error.txt", fmtstr("%s:%d", nameFromPath(__FILE__), __LINE__).c_str(), nullptr,
            "显示图元 %s 出错：资源不存在！", frameName);
        ENGINE_ASSERT(false, fmtstr("setImageByFrame: no sprite frame \"%s\"", frameName));
        return;
    }
    image->loadTexture(frameName, Widget::TextureResType::PLIST);
}

void SmartWidget::setImageByWidget(const std::string& name, Widget* source)
{
    Widget* widget = seekWidget(name);
    if (!widget)
        return;
    auto* image = dynamic_cast<ImageView*>(widget);
    auto* from = dynamic_cast<ImageView*>(source);
    ENGINE_ASSERT(image && from, fmtstr("setImageByWidget: \"%s\" or its source is no image view", name));
    if (!image || !from)
        return;
    // A source without a frame leaves the target's image unchanged.
    if (engine::SpriteFrame* frame = from->getSpriteFrame())
        image->setSpriteFrame(frame);
}

engine::Sprite* SmartWidget::getImageAsSprite(const std::string& name)
{
    Widget* widget = seekWidget(name);
    if (!widget)
        return nullptr;
    auto* image = dynamic_cast<ImageView*>(widget);
    ENGINE_ASSERT(image, fmtstr("getImageAsSprite: \"%s\" is no image view", name));
    if (!image)
        return nullptr;
    engine::SpriteFrame* frame = image->getSpriteFrame();
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
}

// The cache entry is found by the widget's name. Entries for descendants of the removed widget
// stay cached and retained.
void SmartWidget::removeWidget(Widget* widget)
{
    if (!widget)
        return;
    Widget* cached = nullptr;
    const auto it = m_cache.find(widget->getName());
    if (it != m_cache.end()) {
        cached = it->second;
        m_cache.erase(it);
    }
    // Detached first and released after, so the cache's reference keeps a cached widget alive
    // until removeFromParent has returned.
    widget->removeFromParent();
    if (cached)
        cached->release();
}

Widget* SmartWidget::partnerFor(const std::string& partner, bool highlight)
{
    return highlight ? seekWidget(partner) : nullptr;
}

void SmartWidget::addTouchListener(const std::string& name, const TouchCallback& callback, bool highlight)
{
    (void)highlight;
    if (Widget* widget = seekWidget(name))
        widget->addTouchEventListener(callback);
}

void SmartWidget::addTouchEndedListener(
    const std::string& name, const TouchEndedCallback& callback, bool highlight)
{
    (void)highlight;
    Widget* widget = seekWidget(name);
    if (!widget)
        return;
    widget->addTouchEventListener([callback](engine::Ref* sender, TouchEventType type) {
        if (type == TouchEventType::ENDED && callback)
            callback(sender);
    });
}

void SmartWidget::addTouchListener(
    const std::string& name, const std::string& partner, const TouchCallback& callback, bool highlight)
{
    Widget* widget = seekWidget(name);
    if (!widget)
        return;
    Widget* lit = partnerFor(partner, highlight);
    widget->addTouchEventListener([callback, lit](engine::Ref* sender, TouchEventType type) {
        // Worked out anew on each event: BEGAN and MOVED light the partner, any other type puts it
        // out. This comes before the callback because lit is a raw pointer and the callback may
        // remove the partner.
        if (lit)
            lit->setHighlighted(type == TouchEventType::BEGAN || type == TouchEventType::MOVED);
        if (callback)
            callback(sender, type);
    });
}

void SmartWidget::addTouchEndedListener(
    const std::string& name, const std::string& partner, const TouchEndedCallback& callback, bool highlight)
{
    // Goes through the overload above, so the partner follows the whole touch while the callback
    // hears only its end.
    addTouchListener(
        name, partner,
        [callback](engine::Ref* sender, TouchEventType type) {
            if (type == TouchEventType::ENDED && callback)
                callback(sender);
        },
        highlight);
}
