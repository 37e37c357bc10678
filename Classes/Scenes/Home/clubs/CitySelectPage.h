// The city of a club, picked region by region from a grid: the arrows step through the
// regions, a tap on a city hides the page, and hiding hands the city chosen, or -1 when the
// page is left by back, to the callback the lobby set after showing it. Main thread only.
//
// Widget names (layout "CitySelectPage.csb"): "button_left", "button_right",
// "text_area_name"; the grid is "city_grid".
#pragma once

#include "Scenes/Home/clubs/CityListView.h"
#include "common/TitleWithBackLayer.h"

#include <functional>

class CitySelectPage : public TitleWithBackLayer {
public:
    static constexpr const char* kLayout = "CitySelectPage.csb";
    static constexpr float kGridWidth = 720;
    static constexpr float kGridHeight = 1060;

    ENGINE_CREATE_FUNC(CitySelectPage)
    using TitleWithBackLayer::init;
    bool init() override;

    // The base show, then no callback, the first region and no city chosen.
    void show() override;
    // The base hide, then the callback with the city chosen or -1.
    void hide() override;
    void setCitySelectedcallback(std::function<void(int cityId)> callback)
    {
        m_callback = std::move(callback);
    }
    void areaDidChanged(int index);
    void onLeftButtoClick();
    void onRightButtonClick();

    CityListView* getGrid() const { return m_pager.grid(); }
    int getRegionIndex() const { return m_pager.index(); }
    int getChosenCity() const { return m_chosenCity; }

protected:
    CitySelectPage() = default;

private:
    bool initUI();
    void initEvent();

    std::function<void(int)> m_callback;
    CityRegionPager m_pager;
    int m_chosenCity = -1;
};
