/*
 * Lists a club's pending join requests in a table and sends the player's decision on each to the
 * club model. No copy of the list is held here: the row count and each fill look the club up again
 * by m_clubId, so a reload is enough to show new data. A tap on a row's button sends a request
 * through ClubData, and the rows change when the list event comes back and reloads the table.
 */
#include "Scenes/Home/clubs/ClubAskPage.h"

#include "Scenes/Home/clubs/ClubAskCell.h"
#include "Scenes/Home/model/ClubData.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "network/AvartarView.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

ClubAskPage::~ClubAskPage()
{
    m_listeners.removeAll();
    m_clubId = 0;
}

// The table must exist before initEvent, since the listener and SetClubInfo use m_table without a
// null check.
bool ClubAskPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("club_apply_list")) || !initUI())
        return false;
    initEvent();
    return true;
}

bool ClubAskPage::initUI()
{
    if (engine::Sprite* background = engine::Sprite::create("bg.png")) {
        background->setAnchorPoint({ 0, 0 });
        addChild(background);
    }
    m_table = engine::extension::TableView::create(this, engine::Size(kTableWidth, kTableHeight));
    if (!m_table)
        return false;
    m_table->setName("ask_table");
    m_table->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->reloadData();
    m_table->setDelegate(this);
    m_table->setPosition(0, kTableY);
    addChild(m_table);
    return true;
}

void ClubAskPage::initEvent()
{
    m_listeners.add(events::kClubApplyListChanged, [this](engine::EventCustom*) {
        // Ends the loading display that the agree button starts. It comes before the visibility
        // test, so a page hidden in the meantime still clears it.
        ui::hideLoading();
        if (isVisible())
            m_table->reloadData();
    });
}

// The id changes before the reload because the table callbacks find their club through it.
void ClubAskPage::SetClubInfo(int clubId)
{
    m_clubId = clubId;
    m_table->reloadData();
}

void ClubAskPage::show()
{
    TitleWithBackLayer::show();
    m_table->reloadData();
    setVisible(true);
}

void ClubAskPage::hide()
{
    TitleWithBackLayer::hide();
}

const std::vector<stClubReqData>* ClubAskPage::requests() const
{
    const ClubInfo* club = ClubData::getInstance()->getClubInfoById(m_clubId);
    return club ? &club->listClubReq : nullptr;
}

engine::Size ClubAskPage::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return { kTableWidth, kRowHeight };
}

ssize_t ClubAskPage::numberOfCellsInTableView(engine::extension::TableView*)
{
    const std::vector<stClubReqData>* list = requests();
    return list ? static_cast<ssize_t>(list->size()) : 0;
}

engine::extension::TableViewCell* ClubAskPage::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<ClubAskCell*>(table->dequeueCell());
    if (!cell)
        cell = ClubAskCell::create();
    if (!cell)
        return nullptr;
    // Taken afresh for this fill: the model may have replaced the list since the table counted its
    // rows.
    const std::vector<stClubReqData>* list = requests();
    if (!list || idx < 0 || static_cast<size_t>(idx) >= list->size()) {
        // The list changed under a table that has not reloaded yet: an empty row that
        // answers nobody.
        cell->nameText->setString("");
        cell->applyInfoText->setString("");
        // A reused row can still carry handlers for an earlier applicant, so both buttons are
        // detached.
        cell->agreeButton->addClickEventListener(nullptr);
        cell->refuseButton->addClickEventListener(nullptr);
        return cell;
    }
    const stClubReqData request = (*list)[static_cast<size_t>(idx)];
    cell->nameText->setString(request.nickName);
    cell->avatarView->setAvartarInfo(request.photoId, false);
    cell->applyInfoText->setString(TextTable::getInstance()->getTextByID("club_apply_join_club"));
    // The handlers capture the account id by value and not the index, so a later change in the
    // list cannot turn a tap towards another applicant.
    const int applicant = static_cast<int>(request.accountId);
    cell->agreeButton->addClickEventListener([this, applicant](engine::Ref*) {
        ui::showLoading();
        ClubData::getInstance()->RequestAgreeJoinCLub(m_clubId, applicant);
    });
    cell->refuseButton->addClickEventListener([this, applicant](engine::Ref*) {
        ClubData::getInstance()->RequestRefuseJoinClub(m_clubId, applicant);
    });
    return cell;
}
