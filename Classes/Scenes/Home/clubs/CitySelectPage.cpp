/*
 * Joins the region pager to a callback used once: showing the page clears it, and hiding the page
 * hands the result to the one set since, if any.
 */
#include "Scenes/Home/clubs/CitySelectPage.h"

#include "common/TextTable.h"

bool CitySelectPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("selcet_city")) || !initUI())
        return false;
    initEvent();
    return true;
}

bool CitySelectPage::initUI()
{
    return m_pager.build(this, "CitySelectPage", kLayout, { kGridWidth, kGridHeight });
}

void CitySelectPage::initEvent()
{
    m_pager.onArrows([this] { onLeftButtoClick(); }, [this] { onRightButtonClick(); });
    m_pager.grid()->setCitySelectCallback([this](int cityId) {
        // Stored before hiding, because hide passes this value to the callback.
        m_chosenCity = cityId;
        hide();
    });
}

void CitySelectPage::show()
{
    TitleWithBackLayer::show();
    // A callback set before show is lost here, so the caller sets it afterwards.
    m_callback = nullptr;
    m_pager.restart();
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
    // A new region drops the earlier choice, so leaving without a tap reports -1.
    m_chosenCity = -1;
    m_pager.showRegion(index);
}

void CitySelectPage::onLeftButtoClick()
{
    if (m_pager.stepBack())
        areaDidChanged(m_pager.index());
}

void CitySelectPage::onRightButtonClick()
{
    if (m_pager.stepOn())
        areaDidChanged(m_pager.index());
}
