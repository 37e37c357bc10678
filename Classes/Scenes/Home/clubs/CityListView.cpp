#include "Scenes/Home/clubs/CityListView.h"

#include "Scenes/Home/clubs/CityButton.h"
#include "Scenes/Home/clubs/ClubRules.h"

#include "common/ConfigManager.h"
#include "common/TextTable.h"

#include "engine/scene/LayerColor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

CityListView* CityListView::create(const engine::Size& viewSize)
{
    auto* view = new CityListView();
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
    const float height = clubrules::gridHeight(m_cities.size(), getContentSize().height);
    for (CityButton* button : m_buttons)
        button->removeFromParent();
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

bool showCityRegion(CityListView* grid, int index, int currentIndex, engine::ui::Text* regionName,
    engine::ui::Button* left, engine::ui::Button* right)
{
    const std::vector<int> regions = ConfigManager::getInstance()->getAreaList();
    if (index < 0 || static_cast<size_t>(index) >= regions.size())
        return false;
    const std::vector<CityInfo> cities
        = ConfigManager::getInstance()->getCityListByAreaId(regions[static_cast<size_t>(index)]);
    grid->setData(cities);
    if (!cities.empty())
        regionName->setString(TextTable::getInstance()->getTextByID(cities.front().areakey));
    left->setEnabled(currentIndex > 0);
    right->setEnabled(currentIndex < static_cast<int>(regions.size()) - 1);
    return true;
}
