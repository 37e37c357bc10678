// The lobby's tab bar: five buttons along the bottom (discover, clubs, games, records,
// personal). The selected tab is the one disabled button, showing its "_1" picture; a touch
// on another tab selects it and reports its index to the listener. A red dot on the club
// tab shows unread club chat or a pending join request, recomputed on the two events that
// announce either. Main thread only.
#pragma once

#include "common/MessageListeners.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <array>
#include <functional>

namespace engine {
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

class BottomBar : public engine::Layer {
public:
    static constexpr int kTabCount = 5;
    static constexpr float kSlotWidth = 144;
    static constexpr float kButtonY = 50;
    using Listener = std::function<void(int index)>;

    ENGINE_CREATE_FUNC(BottomBar)
    bool init() override;

    void addEventListener(Listener listener) { m_listener = std::move(listener); }
    // Makes the tab the selected one without telling the listener; 0..4 (others: none
    // selected).
    void select(int index);
    void onItemTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType phase, int index);

    int getSelected() const { return m_selected; }
    engine::ui::Button* getTab(int index) const;
    engine::Sprite* getRedDot() const { return m_redDot; }

protected:
    BottomBar() = default;
    ~BottomBar() override;

private:
    void initUI();
    void initEvent();
    void refreshRedDot();

    std::array<engine::ui::Button*, kTabCount> m_tabs {};
    engine::Sprite* m_redDot = nullptr;
    Listener m_listener;
    int m_selected = -1;
    MessageListeners m_listeners;
};
