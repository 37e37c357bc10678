// The cities of one region as a grid of CityButtons, three a row, in a vertical scroll view
// that opens at its top. A tapped city turns selected (the others not) and its id goes to
// the city callback. Main thread only.
#pragma once

#include "common/ConfigRecords.h"

#include "engine/ui/ScrollView.h"

#include <functional>
#include <vector>

class CityButton;
namespace engine {
class LayerColor;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class CityListView : public engine::ui::ScrollView {
public:
    static CityListView* create(const engine::Size& viewSize);

    void setData(const std::vector<CityInfo>& cities);
    void setCitySelectCallback(std::function<void(int cityId)> callback)
    {
        m_cityCallback = std::move(callback);
    }
    void onCitySelect(const CityInfo& city);

    const std::vector<CityButton*>& getButtons() const { return m_buttons; }
    engine::LayerColor* getContainer() const { return m_container; }

protected:
    CityListView() = default;

private:
    bool initUI();

    std::function<void(int)> m_cityCallback;
    std::vector<CityInfo> m_cities;
    engine::LayerColor* m_container = nullptr;
    std::vector<CityButton*> m_buttons;
};

// Shows the region at the index of the configured regions (ascending, each with a city) in
// the grid, its name on the label, and the arrows enabled by the current index. False, with
// nothing changed, for an index outside the regions.
bool showCityRegion(CityListView* grid, int index, int currentIndex, engine::ui::Text* regionName,
    engine::ui::Button* left, engine::ui::Button* right);
