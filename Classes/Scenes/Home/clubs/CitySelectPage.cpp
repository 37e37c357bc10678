#include "Scenes/Home/clubs/CitySelectPage.h"

#include "Scenes/Home/clubs/CityListView.h"
#include "base/UINode.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

bool CitySelectPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("selcet_city")) || !initUI())
        return false;
    initEvent();
    return true;
}

bool CitySelectPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    m_left = getUINode<engine::ui::Button>(m_root, "button_left");
    m_right = getUINode<engine::ui::Button>(m_root, "button_right");
    m_regionName = getUINode<engine::ui::Text>(m_root, "text_area_name");
    if (!m_left || !m_right || !m_regionName) {
        engine::log("CitySelectPage: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    m_grid = CityListView::create({ kGridWidth, kGridHeight });
    if (!m_grid)
        return false;
    m_grid->setName("city_grid");
    m_grid->setPosition(0, 0);
    addChild(m_grid);
    return true;
}

void CitySelectPage::initEvent()
{
    m_left->addClickEventListener([this](engine::Ref*) { onLeftButtoClick(); });
    m_right->addClickEventListener([this](engine::Ref*) { onRightButtonClick(); });
    m_grid->setCitySelectCallback([this](int cityId) {
        m_chosenCity = cityId;
        hide();
    });
}

void CitySelectPage::show()
{
    TitleWithBackLayer::show();
    m_callback = nullptr;
    m_regionIndex = 0;
    areaDidChanged(0);
}

void CitySelectPage::hide()
{
    TitleWithBackLayer::hide();
    if (m_callback) {
        // Taken first: the callback may show this page again, which empties it.
        std::function<void(int)> callback = std::move(m_callback);
        m_callback = nullptr;
        callback(m_chosenCity);
    }
}

void CitySelectPage::areaDidChanged(int index)
{
    m_chosenCity = -1;
    showCityRegion(m_grid, index, m_regionIndex, m_regionName, m_left, m_right);
}

void CitySelectPage::onLeftButtoClick()
{
    if (m_regionIndex <= 0)
        return;
    --m_regionIndex;
    areaDidChanged(m_regionIndex);
}

void CitySelectPage::onRightButtonClick()
{
    const int regions = static_cast<int>(ConfigManager::getInstance()->getAreaList().size());
    if (m_regionIndex + 1 > regions - 1)
        return;
    ++m_regionIndex;
    areaDidChanged(m_regionIndex);
}
