// The lobby's discover tab: two buttons at the top switch between the hot list and the
// followed list; every show selects the hot list and asks for it again. The selected list's
// button is disabled, so touching it again does nothing. Main thread only.
#pragma once

#include "engine/scene/Layer.h"

class HotTableView;
class FollowTableView;

namespace engine::ui {
class Button;
}

class FoundPage : public engine::Layer {
public:
    static constexpr const char* kLayout = "UIFoundGamePage.csb";

    ENGINE_CREATE_FUNC(FoundPage)
    bool init() override;

    void show();
    void hide();
    void selectHotMatch();
    void selectHeartMatch();

    HotTableView* getHotList() const { return m_hotList; }
    FollowTableView* getFollowList() const { return m_followList; }

protected:
    FoundPage() = default;

private:
    bool initUI();
    void initEvent();

    engine::ui::Button* m_hotButton = nullptr;
    engine::ui::Button* m_followButton = nullptr;
    HotTableView* m_hotList = nullptr;
    FollowTableView* m_followList = nullptr;
};
