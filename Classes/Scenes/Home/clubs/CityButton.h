// One city of the city grid: its name on a background that shows only when it is the city
// chosen. A press grows it a little; a mostly vertical drag of more than 10 points gives the
// touch back to the scrolling grid; a release on it taps. The touch is never swallowed, so
// the grid still scrolls. Main thread only.
//
//   touch      | pressed | scale | tap
//   begins on  | yes     | 1.02  |
//   moves >10, |dx|<=|dy| | no | 1.0 |
//   ends on    | -       | 1.0   | when still pressed
//   ends off   | -       | 1.0   | no
//
// Widget names (layout "CityButton.csb"): "bg_selected", "text_city_name".
#pragma once

#include "common/ConfigRecords.h"

#include "engine/scene/Node.h"

#include <functional>

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
namespace ui {
class Text;
}
} // namespace engine

class CityButton : public engine::Node {
public:
    static constexpr const char* kLayout = "CityButton.csb";
    static constexpr float kPressScale = 1.02f;
    static constexpr float kDragSlop = 10;
    enum Status { kNormal = 0, kSelected = 1 };

    ENGINE_CREATE_FUNC(CityButton)
    bool init() override;

    void setBtnClickCallback(std::function<void(CityInfo)> callback) { m_tapCallback = std::move(callback); }
    void setCityInfo(CityInfo city);
    CityInfo getCityInfo() const { return m_city; }
    void setStatus(Status status);
    bool isSelected() const;
    bool isPressed() const { return m_pressed; }
    engine::Node* getSelectedBackground() const { return m_selected; }

protected:
    CityButton() = default;

private:
    bool initUI();
    void initEvent();
    bool hits(const engine::Vec2& worldLocation) const;
    bool shownUpToTheTop() const;

    engine::Node* m_root = nullptr;
    engine::Node* m_selected = nullptr;
    engine::ui::Text* m_name = nullptr;
    bool m_pressed = false;
    engine::Vec2 m_pressedAt;
    std::function<void(CityInfo)> m_tapCallback;
    CityInfo m_city;
};
