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

// The region paging of the city pages (the city choice and the club search): the arrows and
// the region's name in the page's layout, the grid below them, and the index of the region
// shown. The page keeps its own arrow handlers, which step the pager and then show the
// region, and its own use of a tapped city. Main thread only.
class CityRegionPager {
public:
    // Loads the layout as a child of the page, finds "button_left", "button_right" and
    // "text_area_name" in it, and adds the grid of that size, named "city_grid", at the
    // page's origin. False when the layout, a widget or the grid is missing; a missing
    // widget is logged under the page's name.
    bool build(engine::Node* page, const char* pageName, const char* layout, const engine::Size& gridSize);
    void onArrows(std::function<void()> left, std::function<void()> right);

    // Shows the region at the index of the configured regions (ascending, each with a city)
    // in the grid and its name on the label, and enables the arrows by the current index
    // (stepped before). Nothing changes for an index outside the regions.
    void showRegion(int index) const;
    // The current index one region back or on; false, with nothing changed, at either end.
    bool stepBack();
    bool stepOn();
    void restart() { m_index = 0; }

    engine::Node* root() const { return m_root; }
    CityListView* grid() const { return m_grid; }
    int index() const { return m_index; }

private:
    engine::Node* m_root = nullptr;
    engine::ui::Button* m_left = nullptr;
    engine::ui::Button* m_right = nullptr;
    engine::ui::Text* m_regionName = nullptr;
    CityListView* m_grid = nullptr;
    int m_index = 0;
};
