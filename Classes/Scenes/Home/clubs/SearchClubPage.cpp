#include "Scenes/Home/clubs/SearchClubPage.h"

#include "Scenes/Home/clubs/CityListView.h"
#include "Scenes/Home/clubs/ClubRules.h"
#include "Scenes/Home/model/ClubData.h"
#include "base/UINode.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

namespace {

const engine::Size kSearchBoxSize(595, 60);
const engine::Size kGridSize(720, 975);
const engine::Color4B kPlaceholderColour(207, 200, 188, 255);

} // namespace

bool SearchClubPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("club_search_page_title"))
        || !initUI())
        return false;
    initEvent();
    return true;
}

bool SearchClubPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    m_left = getUINode<engine::ui::Button>(m_root, "button_left");
    m_right = getUINode<engine::ui::Button>(m_root, "button_right");
    m_searchButton = getUINode<engine::ui::Button>(m_root, "button_search");
    m_regionName = getUINode<engine::ui::Text>(m_root, "text_area_name");
    engine::Node* panel = getUINode<engine::Node>(m_root, "club_search_key_panel");
    if (!m_left || !m_right || !m_searchButton || !m_regionName || !panel) {
        engine::log("SearchClubPage: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    m_searchBox = engine::ui::EditBox::create(kSearchBoxSize, "transparent.png");
    if (!m_searchBox)
        return false;
    m_searchBox->setName("search_box");
    m_searchBox->setPosition({ panel->getContentSize().width / 2, panel->getContentSize().height / 2 });
    m_searchBox->setPlaceHolder(TextTable::getInstance()->getTextByID("club_search_page_edit_box_holder"));
    m_searchBox->setPlaceholderFontSize(24);
    m_searchBox->setPlaceholderFontColor(kPlaceholderColour);
    panel->addChild(m_searchBox);

    m_grid = CityListView::create(kGridSize);
    if (!m_grid)
        return false;
    m_grid->setName("city_grid");
    m_grid->setPosition(0, 0);
    addChild(m_grid);
    return true;
}

void SearchClubPage::initEvent()
{
    m_left->addClickEventListener([this](engine::Ref*) { onLeftButtoClick(); });
    m_right->addClickEventListener([this](engine::Ref*) { onRightButtonClick(); });
    m_grid->setCitySelectCallback([this](int cityId) { searchByCity(cityId); });
    m_searchButton->addClickEventListener([this](engine::Ref*) { searchByText(); });
}

void SearchClubPage::show()
{
    TitleWithBackLayer::show();
    m_regionIndex = 0;
    areaDidChanged(0);
}

void SearchClubPage::hide()
{
    TitleWithBackLayer::hide();
}

void SearchClubPage::areaDidChanged(int index)
{
    showCityRegion(m_grid, index, m_regionIndex, m_regionName, m_left, m_right);
}

void SearchClubPage::onLeftButtoClick()
{
    if (m_regionIndex <= 0)
        return;
    --m_regionIndex;
    areaDidChanged(m_regionIndex);
}

void SearchClubPage::onRightButtonClick()
{
    const int regions = static_cast<int>(ConfigManager::getInstance()->getAreaList().size());
    if (m_regionIndex + 1 > regions - 1)
        return;
    ++m_regionIndex;
    areaDidChanged(m_regionIndex);
}

void SearchClubPage::searchByText()
{
    const std::string text = m_searchBox->getText();
    if (text.empty())
        return;
    ClubData* clubs = ClubData::getInstance();
    clubs->setSearchMarker(false, 0, "");
    if (const std::optional<unsigned int> id = clubrules::searchId(text)) {
        clubs->setSearchMarker(true, static_cast<int>(*id), text);
        clubs->RequestSearchClub(*id);
    }
    clubs->RequestSearchClub(text);
    if (m_showResults)
        m_showResults();
}

void SearchClubPage::searchByCity(int cityId)
{
    ClubData::getInstance()->RequestSearchClubByCity(cityId);
    if (m_showResults)
        m_showResults();
}
