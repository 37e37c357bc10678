/*
 * Fills one reusable table row with a club member's data. init builds the row once from its layout
 * and fails if a widget is missing; updateCell then runs each time the row is given a member, and
 * uses the stored widget pointers without checking them. Because a row may have shown someone else
 * before, updateCell sets every visible part anew.
 */
#include "Scenes/Home/clubs/ClubMemberCell.h"

#include "Scenes/Home/clubs/ClubRowLayout.h"
#include "Scenes/Home/model/ClubRecords.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "network/AvartarView.h"

#include "engine/base/Console.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <ctime>

namespace {

const engine::Vec2 kLayoutPlace(360, 71);
const engine::Vec2 kAvatarPlace(72, 64);
const engine::Color4B kManagerColour(155, 227, 154, 255);
const engine::Color4B kCreatorColour(253, 74, 75, 255);

} // namespace

bool ClubMemberCell::init()
{
    return engine::extension::TableViewCell::init() && initUI();
}

bool ClubMemberCell::initUI()
{
    // This call has to come first: it supplies rootNode, in which the widgets below are looked up,
    // and avatarView, which the next line uses.
    if (!addClubRowLayout(this, kLayout, kLayoutPlace, "member_avatar", kAvatarPlace, rootNode, avatarView))
        return false;
    avatarView->setAnchorPoint({ 0.5f, 0.5f });
    nameText = getUINode<engine::ui::Text>(rootNode, "text_userName");
    loginText = getUINode<engine::ui::Text>(rootNode, "text_last_login_time");
    selfBackground = getUINode<engine::Node>(rootNode, "bg_self");
    background = getUINode<engine::Node>(rootNode, "bg");
    badgeButton = getUINode<engine::ui::Button>(rootNode, "button");
    badgeText = getUINode<engine::ui::Text>(rootNode, "text_buttonName");
    // One missing widget fails the whole cell, which is what lets updateCell go without null
    // checks.
    if (!nameText || !loginText || !selfBackground || !background || !badgeButton || !badgeText) {
        engine::log("ClubMemberCell: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    return true;
}

void ClubMemberCell::updateCell(const stClubMebData& member)
{
    TextTable* texts = TextTable::getInstance();
    avatarView->setAvartarInfo(member.photoId, false);
    // The server's login time is 64 bits; its low 32 bits are the time shown.
    const std::time_t login = static_cast<std::time_t>(static_cast<unsigned int>(member.lastLoginTime));
    // The date is in the device's time zone. tm_year counts from 1900 and tm_mon from 0, so 124
    // and 0 are shown as year 2024, month 1.
    std::tm local {};
    localtime_r(&login, &local);
    loginText->setString(formatText(texts->getTextByID("club_member_last_login_time"), local.tm_year + 1900,
        local.tm_mon + 1, local.tm_mday));
    // Everything that depends on the member is hidden first. Without this, a row reused for an
    // ordinary member would keep the badge of a manager shown in it earlier.
    selfBackground->setVisible(false);
    background->setVisible(false);
    badgeText->setVisible(false);
    badgeButton->setVisible(false);
    // A role that is neither manager nor creator matches no branch and leaves the badge hidden.
    if (member.role == stClubMebData::kRoleManager) {
        badgeText->setTextColor(kManagerColour);
        badgeText->setString(texts->getTextByID("club_member_role_mng"));
        badgeText->setVisible(true);
        badgeButton->loadTextureNormal("club/member/gly.png");
        badgeButton->setVisible(true);
    } else if (member.role == stClubMebData::kRoleCreator) {
        badgeText->setTextColor(kCreatorColour);
        badgeText->setString(texts->getTextByID("club_member_role_creator"));
        badgeText->setVisible(true);
        badgeButton->loadTextureNormal("club/member/cjz.png");
        badgeButton->setVisible(true);
    }
    // The player's account id is narrowed to int, the form in which it is compared with the
    // member's id.
    const bool own = member.accountId == static_cast<int>(UserData::getInstance()->getAccountID());
    // The two backgrounds exclude each other, so exactly one is visible after each fill.
    selfBackground->setVisible(own);
    background->setVisible(!own);
    nameText->setString(member.nickName);
}
