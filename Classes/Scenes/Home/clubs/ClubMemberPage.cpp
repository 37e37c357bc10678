/*
 * Lists the members held by the club model and connects a touched row with the shared career page.
 * The model's list is read afresh for the row count, for each cell and for a touch, so the table
 * must be reloaded when that list changes; show and UpdatePage do this. A touch fills the career
 * page and installs callbacks on it that come back here to change the member's role or remove the
 * member. Events about removed users and changed roles refresh the page.
 */
#include "Scenes/Home/clubs/ClubMemberPage.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/clubs/ClubMemberCell.h"
#include "Scenes/Home/clubs/UserCareerRecordPage.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "Scenes/Home/model/ClubData.h"
#include "base/WidgetFactory.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "network/ConnectManager.h"
#include "network/FrontMsgIds.h"
#include "network/NetConnect.h"

#include "engine/event/EventCustom.h"
#include "engine/ui/Button.h"

namespace {

// Goes last into the message built by askToRemove.
constexpr int kRemoveOperation = 3;

} // namespace

// Both listeners capture this, so they must not outlive the page.
ClubMemberPage::~ClubMemberPage()
{
    m_listeners.removeAll();
}

bool ClubMemberPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("club_member_page_title"))
        || !initUI())
        return false;
    initEvent();
    return true;
}

bool ClubMemberPage::initUI()
{
    m_table = createVerticalTable(this, this, engine::Size(kTableWidth, kTableHeight), "member_table");
    if (!m_table)
        return false;
    m_table->setPosition(0, 0);
    addChild(m_table);
    return true;
}

void ClubMemberPage::initEvent()
{
    // The event carries a pointer to a club id. The list is refreshed whatever the id is, but the
    // page closes only if it is the club set by setClubId; a null pointer closes nothing.
    m_listeners.add(events::kClubKickoutUser, [this](engine::EventCustom* event) {
        UpdatePage();
        const int* clubId = static_cast<const int*>(event->getUserData());
        if (clubId && *clubId == m_clubId)
            hide();
    });
    m_listeners.add(events::kClubUserRoleChanged, [this](engine::EventCustom* event) {
        const auto* change = static_cast<const long long*>(event->getUserData());
        // A missing or zero value is ignored: no refresh and no request.
        if (!change || *change == 0)
            return;
        UpdatePage();
        // UpdatePage works on the member list already in the model; this additionally asks for the
        // club list.
        ClubData::getInstance()->RequestClubList();
    });
}

void ClubMemberPage::show()
{
    TitleWithBackLayer::show();
    // The model may have changed while the page was hidden, so the rows are refilled at each
    // showing.
    m_table->reloadData();
}

void ClubMemberPage::hide()
{
    TitleWithBackLayer::hide();
}

void ClubMemberPage::UpdatePage()
{
    const std::vector<stClubMebData>& members = ClubData::getInstance()->GetClubMemberList();
    if (m_careerPage) {
        size_t found = 0;
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i].accountId == m_shownAccountId)
                found = i;
        if (m_touchedRow >= 0 && static_cast<size_t>(m_touchedRow) < members.size())
            m_careerPage->UpdataUserData(members[found], UserCareerRecordPage::kClubMember);
    }
    // The table is reloaded whether or not a career page has been opened from here.
    m_table->reloadData();
}

engine::Size ClubMemberPage::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return { kTableWidth, kRowHeight };
}

// Gives the same size as tableCellSizeForIndex; the two must stay equal.
engine::Size ClubMemberPage::cellSizeForTable(engine::extension::TableView*)
{
    return { kTableWidth, kRowHeight };
}

ssize_t ClubMemberPage::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(ClubData::getInstance()->GetClubMemberList().size());
}

engine::extension::TableViewCell* ClubMemberPage::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<ClubMemberCell*>(table->dequeueCell());
    if (!cell)
        cell = ClubMemberCell::create();
    if (!cell)
        return nullptr;
    const std::vector<stClubMebData>& members = ClubData::getInstance()->GetClubMemberList();
    // The index is checked against the current list, which can be shorter than it was when the
    // table last counted its rows. In that case the cell is returned without being filled.
    if (idx >= 0 && static_cast<size_t>(idx) < members.size())
        cell->updateCell(members[static_cast<size_t>(idx)]);
    return cell;
}

void ClubMemberPage::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell)
{
    const std::vector<stClubMebData>& members = ClubData::getInstance()->GetClubMemberList();
    const ssize_t idx = cell->getIdx();
    // Touches do nothing until setHomeScene has supplied the scene that opens the career page. The
    // row is checked too, since the list may have shrunk since the last reload.
    if (!m_homeScene || idx < 0 || static_cast<size_t>(idx) >= members.size())
        return;
    m_careerPage = m_homeScene->showUserCareerRecordPage();
    if (!m_careerPage)
        return;
    // A copy, because the callbacks below keep the member beyond this call, while the model's list
    // can be replaced at any refresh.
    const stClubMebData member = members[static_cast<size_t>(idx)];
    // Account id and row are remembered for UpdatePage, which refreshes the career page later.
    m_shownAccountId = member.accountId;
    m_touchedRow = static_cast<int>(idx);
    m_careerPage->UpdataUserData(member, UserCareerRecordPage::kClubMember);
    // Both callbacks are assigned anew at each touch, so the career page acts on the member
    // touched last.
    m_careerPage->roleButtonCallback
        = [this, member](UserCareerRecordPage* page) { changeRole(page, member); };
    m_careerPage->optionButtonCallback = [this, member](UserCareerRecordPage*) { askToRemove(member); };
}

// The button's current caption decides between granting and revoking, because the captured member
// still has the role it had when touched. The caption must therefore come from the same two text
// table entries; with any other caption nothing is sent.
void ClubMemberPage::changeRole(UserCareerRecordPage* page, const stClubMebData& member)
{
    TextTable* texts = TextTable::getInstance();
    const std::string title = page->getRoleButton()->getTitleText();
    if (title == texts->getTextByID("club_member_info_page_grand_mng"))
        ClubData::getInstance()->RequestMngClubMemberRole(m_clubId, member.accountId, ClubData::kMakeManager);
    else if (title == texts->getTextByID("club_member_info_page_un_grand_mng"))
        ClubData::getInstance()->RequestMngClubMemberRole(
            m_clubId, member.accountId, ClubData::kRevokeManager);
}

void ClubMemberPage::askToRemove(const stClubMebData& member)
{
    TextTable* texts = TextTable::getInstance();
    // The account is fixed when the question is asked, whereas m_clubId is read when the player
    // confirms. The message then takes club id, account id and operation in that order, which is
    // part of its format, as are the operand types.
    const int accountId = member.accountId;
    ui::showBox({ texts->getTextByID("club_member_tichu_confire"), texts->getTextByID("club_btn_canel"), {},
        texts->getTextByID("create_club_err_msg_btn"), [this, accountId] {
            // Straight to the connection, without the overlay: the answer hides it anyway.
            auto* message = new QSystem::Net::QMessage(frontmsg::kClubRoleRequest, 0);
            *message << static_cast<unsigned int>(m_clubId) << accountId << kRemoveOperation;
            ConnectManager::getConnect(SERVER_TYPE_FEP)->sendMessage(message);
        } });
}
