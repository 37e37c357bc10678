// A bar of three text tabs across the top of the lobby ("最新消息", "好友牌局", "俱乐部牌局")
// that reports the touched tab through its callback. Every title stays white whichever
// tab is chosen. Main thread only.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <vector>

namespace engine::ui {
class Button;
}

class TitleBar : public engine::Layer {
public:
    static constexpr float kTabY = 1190;
    static constexpr float kTitleSize = 36;
    using Listener = std::function<void(int index)>;

    ENGINE_CREATE_FUNC(TitleBar)
    ~TitleBar() override;
    bool init() override;

    void initUI();
    void select(int index);
    void onSelectTitle(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int index);
    void setEventListener(Listener listener) { m_listener = std::move(listener); }

    int getTabCount() const { return m_tabCount; }
    // Null when there is no such tab.
    engine::ui::Button* getTab(int index) const;

protected:
    TitleBar() = default;

private:
    int m_tabCount = 0;
    std::vector<engine::ui::Button*> m_tabs;
    Listener m_listener;
};
