/*
 * Turns a typed text or a chosen city into club search requests and then calls the show-results
 * callback. The region pager owns the layout root, the arrows and the city grid, so it has to be
 * built before the page looks up its own widgets. Arrow presses move the pager's index, and
 * areaDidChanged draws the region at that index.
 */
#include "Scenes/Home/clubs/SearchClubPage.h"

#include "Scenes/Home/clubs/ClubRules.h"
#include "Scenes/Home/model/ClubData.h"
#include "base/UINode.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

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
    if (!m_pager.build(this, "SearchClubPage", kLayout, kGridSize))
        return false;
    m_searchButton = getUINode<engine::ui::Button>(m_pager.root(), "button_search");
    engine::Node* panel = getUINode<engine::Node>(m_pager.root(), "club_search_key_panel");
    if (!m_searchButton || !panel) {
        engine::log("SearchClubPage: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    m_searchBox = engine::ui::EditBox::create(kSearchBoxSize, "transparent.png");
    if (!m_searchBox)
        return false;
    m_searchBox->setName("search_box");
    // In the panel's own coordinates, as the box becomes its child: half the width and half the
    // height.
    m_searchBox->setPosition({ panel->getContentSize().width / 2, panel->getContentSize().height / 2 });
    m_searchBox->setPlaceHolder(TextTable::getInstance()->getTextByID("club_search_page_edit_box_holder"));
    m_searchBox->setPlaceholderFontSize(24);
    m_searchBox->setPlaceholderFontColor(kPlaceholderColour);
    panel->addChild(m_searchBox);
    return true;
}

void SearchClubPage::initEvent()
{
    m_pager.onArrows([this] { onLeftButtoClick(); }, [this] { onRightButtonClick(); });
    m_pager.grid()->setCitySelectCallback([this](int cityId) { searchByCity(cityId); });
    m_searchButton->addClickEventListener([this](engine::Ref*) { searchByText(); });
}

void SearchClubPage::show()
{
    TitleWithBackLayer::show();
    // Each showing starts again at region 0, whichever region was open when the page was hidden.
    m_pager.restart();
    areaDidChanged(0);
}

void SearchClubPage::hide()
{
    TitleWithBackLayer::hide();
}

void SearchClubPage::areaDidChanged(int index)
{
    m_pager.showRegion(index);
}

void SearchClubPage::onLeftButtoClick()
{
    // The region is redrawn only if the pager reports a step.
    if (m_pager.stepBack())
        areaDidChanged(m_pager.index());
}

void SearchClubPage::onRightButtonClick()
{
    if (m_pager.stepOn())
        areaDidChanged(m_pager.index());
}

void SearchClubPage::searchByText()
{
    const std::string text = m_searchBox->getText();
    if (text.empty())
        return;
    ClubData* clubs = ClubData::getInstance();
    // Clears the marker of an earlier id search first, so that a text without a leading number
    // does not run under it.
    clubs->setSearchMarker(false, 0, "");
    // "123abc" sets the marker with id 123, requests that id and then also searches the name
    // "123abc"; "abc" leaves the marker cleared and sends the name search alone.
    if (const std::optional<unsigned int> id = clubrules::searchId(text)) {
        clubs->setSearchMarker(true, static_cast<int>(*id), text);
        clubs->RequestSearchClub(*id);
    }
    clubs->RequestSearchClub(text);
    // Runs without waiting for an answer. With no callback set, the requests are still sent but
    // nothing opens.
    if (m_showResults)
        m_showResults();
}

void SearchClubPage::searchByCity(int cityId)
{
    ClubData::getInstance()->RequestSearchClubByCity(cityId);
    if (m_showResults)
        m_showResults();
}
