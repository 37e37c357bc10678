// Looking for a club to join: by a typed club id or name, or by a city of the grid shown one
// region at a time. The page only sends the searches; the results page, opened through the
// show-results callback, shows the answers. A text that begins with a number is searched by
// that id first and then by name. Main thread only.
//
// Widget names (layout "ClubSearchPage.csb"): "button_left", "button_right",
// "club_search_key_panel", "text_area_name", "button_search"; made here: "search_box" and
// "city_grid".
#pragma once

#include "Scenes/Home/clubs/CityListView.h"
#include "common/TitleWithBackLayer.h"

#include <functional>

namespace engine::ui {
class Button;
class EditBox;
} // namespace engine::ui

class SearchClubPage : public TitleWithBackLayer {
public:
    static constexpr const char* kLayout = "ClubSearchPage.csb";

    ENGINE_CREATE_FUNC(SearchClubPage)
    using TitleWithBackLayer::init;
    bool init() override;

    void show() override;
    void hide() override;
    void setShowClubSearchResultPageCallback(std::function<void()> callback)
    {
        m_showResults = std::move(callback);
    }
    void areaDidChanged(int index);
    void onLeftButtoClick();
    void onRightButtonClick();
    void searchByText();
    void searchByCity(int cityId);

    engine::ui::EditBox* getSearchBox() const { return m_searchBox; }
    CityListView* getGrid() const { return m_pager.grid(); }
    int getRegionIndex() const { return m_pager.index(); }

protected:
    SearchClubPage() = default;

private:
    bool initUI();
    void initEvent();

    std::function<void()> m_showResults;
    CityRegionPager m_pager;
    engine::ui::Button* m_searchButton = nullptr;
    engine::ui::EditBox* m_searchBox = nullptr;
};
