/*
 * Builds the career page, fills it from one member record and hides it when a member is removed.
 * init creates the named widgets before it wires their events, because initEvent uses them
 * untested. UpdataUserData comes after init; it stores the member, which the plugged-in button
 * callbacks can read back from the page, and decides from the club's member list whether those
 * buttons show.
 */
#include "Scenes/Home/UserCareerRecordPage.h"

#include "Scenes/Home/ClubData.h"
#include "Scenes/Home/HomeData.h"
#include "base/StringFormat.h"
#include "base/UINode.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "network/AvartarView.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

const engine::Vec2 kAvatarPlace(360, 1000);
// Compared with the upper 32 bits of a role-change event's number: operation 3 with 7 in the lower
// half arrives as 12884901895, and the shift gives 3 again.
constexpr int kRemoveOperation = 3;

} // namespace

UserCareerRecordPage::~UserCareerRecordPage()
{
    // The listeners capture this, so they are taken off before the page is gone.
    m_listeners.removeAll();
}

bool UserCareerRecordPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("club_member_info_title"))
        || !initUI())
        return false;
    initEvent();
    return true;
}

bool UserCareerRecordPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    m_nameText = getUINode<engine::ui::Text>(m_root, "text_name");
    m_idText = getUINode<engine::ui::Text>(m_root, "text_id");
    m_roleText = getUINode<engine::ui::Text>(m_root, "text_role");
    m_roleButton = getUINode<engine::ui::Button>(m_root, "button_role");
    // The page is refused when one of these four is missing, so later code uses them without null
    // tests.
    if (!m_nameText || !m_idText || !m_roleText || !m_roleButton) {
        engine::log("UserCareerRecordPage: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    m_avatar = AvartarView::create();
    if (!m_avatar)
        return false;
    m_avatar->setName("career_avatar");
    m_avatar->setAnchorPoint({ 0.5f, 0.5f });
    m_avatar->setPosition(kAvatarPlace);
    addChild(m_avatar);
    return true;
}

void UserCareerRecordPage::initEvent()
{
    m_roleButton->addClickEventListener([this](engine::Ref*) {
        // The callback is read at the click, so it may be set or replaced after init.
        if (roleButtonCallback)
            roleButtonCallback(this);
    });
    m_optionButton->addClickEventListener([this](engine::Ref*) {
        if (optionButtonCallback)
            optionButtonCallback(this);
    });
    m_listeners.add(std::string(events::kClubUserRoleChanged), [this](engine::EventCustom* event) {
        const auto* change = static_cast<const long long*>(event->getUserData());
        if (change && (*change >> 32) == kRemoveOperation)
            hide();
    });
}

void UserCareerRecordPage::UpdataUserData(const stClubMebData& member, int pageType)
{
    // Another page type returns before anything is stored, so the page keeps its former member.
    if (pageType != kClubMember) {
        engine::log("UserCareerRecordPage: page type %d is not a club member", pageType);
        return;
    }
    m_member = member;
    TextTable* texts = TextTable::getInstance();
    m_avatar->setAvartarInfo(member.photoId, false);
    m_nameText->setString(member.nickName);
    m_idText->setString(fmtstr("ID:%d", member.accountId));
    const char* roleId = member.role == stClubMebData::kRoleCreator ? "club_member_role_creator"
        : member.role == stClubMebData::kRoleManager                ? "club_member_role_mng"
                                                                    : nullptr;
    m_roleText->setString(roleId ? texts->getTextByID(roleId) : std::string());
    HomeData::getInstance()->RequestGameWinAndLost(member.accountId);

    const int own = static_cast<int>(UserData::getInstance()->getAccountID());
    bool ownerLooks = false;
    // The viewer's rights come from the viewer's own entry in the list; without an entry as
    // creator both buttons stay hidden. With own id 7 as creator, member 9 can be managed and
    // member 7 cannot.
    for (const stClubMebData& m : ClubData::getInstance()->GetClubMemberList())
        if (m.accountId == own && m.role == stClubMebData::kRoleCreator)
            ownerLooks = true;
    const bool canManage = ownerLooks && member.accountId != own;
    m_roleButton->setVisible(canManage);
    m_optionButton->setVisible(canManage);
    // The title names the act a click would do, so a manager gets the revoking text.
    m_roleButton->setTitleText(
        texts->getTextByID(member.role == stClubMebData::kRoleManager ? "club_member_info_page_un_grand_mng"
                                                                      : "club_member_info_page_grand_mng"));
    m_optionButton->setTitleText(texts->getTextByID("club_member_info_page_tichu"));
}
