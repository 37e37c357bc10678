/*
 * Lays out the cities of a region as buttons in a scroll view, passes on the id of a tapped one,
 * and pages that grid through the configured regions. A tap travels from the button through
 * onCitySelect to the callback the page has set. The pager keeps only an index and reads the
 * regions from the configuration when needed. Its build must succeed before arrows are attached or
 * a region is shown, since the later methods use the widgets untested.
 */
#include "Scenes/Home/clubs/CityListView.h"

#include "Scenes/Home/clubs/CityButton.h"
#include "Scenes/Home/clubs/ClubRules.h"

#include "base/UINode.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

CityListView* CityListView::create(const engine::Size& viewSize)
{
    auto* view = new CityListView();
    // The size is set before any setData, which reads it for the width and the height. A view that
    // fails is not yet in the autorelease pool and is deleted directly.
    if (view->init()) {
        view->setContentSize(viewSize);
        if (view->initUI()) {
            view->autorelease();
            return view;
        }
    }
    delete view;
    return nullptr;
}

bool CityListView::initUI()
{
    // Alpha 0 keeps the red from being seen; the layer only carries the buttons.
    m_container = engine::LayerColor::create(engine::Color4B(255, 0, 0, 0));
    if (!m_container)
        return false;
    m_container->setName("city_container");
    addChild(m_container);
    setDirection(Direction::VERTICAL);
    return true;
}

void CityListView::setData(const std::vector<CityInfo>& cities)
{
    m_cities = cities;
    // One height serves the scroll range, the container and the places of the buttons, so the
    // three stay in step.
    const float height = clubrules::gridHeight(m_cities.size(), getContentSize().height);
    for (CityButton* button : m_buttons)
        button->removeFromParent();
    // The list does not own its buttons, and removal from the container may have freed them, so
    // the old pointers are dropped at once.
    m_buttons.clear();
    setInnerContainerSize({ getContentSize().width, height });
    m_container->setContentSize({ getContentSize().width, height });
    for (size_t i = 0; i < m_cities.size(); ++i) {
        CityButton* button = CityButton::create();
        if (!button)
            continue;
        button->setName("city_" + std::to_string(m_cities[i].cityid));
        button->setPosition(clubrules::cityPlace(i, height));
        button->setBtnClickCallback([this](const CityInfo& city) { onCitySelect(city); });
        button->setCityInfo(m_cities[i]);
        m_container->addChild(button);
        m_buttons.push_back(button);
    }
    jumpToTop();
}

void CityListView::onCitySelect(const CityInfo& city)
{
    // NOTE: the callback may hide the page and rebuild the grid; the buttons are walked on
    // a copy that holds them until the walk ends.
    const std::vector<CityButton*> buttons = m_buttons;
    for (CityButton* button : buttons)
        button->retain();
    for (CityButton* button : buttons) {
        if (button->getCityInfo().cityid == city.cityid) {
            if (m_cityCallback)
                m_cityCallback(city.cityid);
            button->setStatus(CityButton::kSelected);
        } else {
            button->setStatus(CityButton::kNormal);
        }
    }
    for (CityButton* button : buttons)
        button->release();
}

bool CityRegionPager::build(
    engine::Node* page, const char* pageName, const char* layout, const engine::Size& gridSize)
{
    m_root = engine::CSLoader::createNode(layout);
    if (!m_root)
        return false;
    page->addChild(m_root);
    m_left = getUINode<engine::ui::Button>(m_root, "button_left");
    m_right = getUINode<engine::ui::Button>(m_root, "button_right");
    m_regionName = getUINode<engine::ui::Text>(m_root, "text_area_name");
    if (!m_left || !m_right || !m_regionName) {
        engine::log("%s: \"%s\" lacks a named widget", pageName, layout);
        return false;
    }
    m_grid = CityListView::create(gridSize);
    if (!m_grid)
        return false;
    m_grid->setName("city_grid");
    m_grid->setPosition(0, 0);
    page->addChild(m_grid);
    return true;
}

// Both handlers must be set: they are called untested, and an empty std::function throws.
void CityRegionPager::onArrows(std::function<void()> left, std::function<void()> right)
{
    m_left->addClickEventListener([left = std::move(left)](engine::Ref*) { left(); });
    m_right->addClickEventListener([right = std::move(right)](engine::Ref*) { right(); });
}

void CityRegionPager::showRegion(int index) const
{
    const std::vector<int> regions = ConfigManager::getInstance()->getAreaList();
    if (index < 0 || static_cast<size_t>(index) >= regions.size())
        return;
    const std::vector<CityInfo> cities
        = ConfigManager::getInstance()->getCityListByAreaId(regions[static_cast<size_t>(index)]);
    m_grid->setData(cities);
    // The region's name comes from its first city; with no cities the former name stays.
    if (!cities.empty())
        m_regionName->setString(TextTable::getInstance()->getTextByID(cities.front().areakey));
    // With three regions, index 0 enables only the right arrow, 1 both and 2 only the left; a
    // single region enables neither.
    m_left->setEnabled(m_index > 0);
    m_right->setEnabled(m_index < static_cast<int>(regions.size()) - 1);
}

bool CityRegionPager::stepBack()
{
    if (m_index <= 0)
        return false;
    --m_index;
    return true;
}

bool CityRegionPager::stepOn()
{
    // Made signed before 1 is subtracted, so that no regions give a limit of -1 and the step is
    // refused instead of the size wrapping round.
    const int regions = static_cast<int>(ConfigManager::getInstance()->getAreaList().size());
    if (m_index + 1 > regions - 1)
        return false;
    ++m_index;
    return true;
}
