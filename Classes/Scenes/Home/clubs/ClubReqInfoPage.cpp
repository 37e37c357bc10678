/*
 * Presents one club and sends the player's application to join it. UpdateLayerInfo copies the club
 * into the page and derives the button's state from the member list, the club list and the last
 * successful application. The page fills itself again from its own copy when a member list
 * arrives, since that can change the button. A press goes through apply, which checks the limit
 * and sends the request; the button changes when the reply event comes.
 */
#include "Scenes/Home/clubs/ClubReqInfoPage.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/model/ClubData.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/AvartarView.h"
#include "network/FrontMsgIds.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <ctime>

namespace {

// Horizontal space between a caption and its value, used by placeBeside.
constexpr float kCaptionGap = 10;
const engine::Vec2 kAvatarPlace(360, 1049);
const engine::Color4B kDescColour(207, 200, 188, 255);
constexpr int kDescMaxLength = 100;

} // namespace

// The listeners capture this and must be removed before the page goes.
ClubReqInfoPage::~ClubReqInfoPage()
{
    m_listeners.removeAll();
}

bool ClubReqInfoPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("club_req_info_title")) || !initUI())
        return false;
    initEvent();
    return true;
}

engine::Node* ClubReqInfoPage::findWidget(const char* name) const
{
    return m_root ? getUINode<engine::Node>(m_root, name) : nullptr;
}

bool ClubReqInfoPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    engine::Node* frame = getUINode<engine::Node>(m_root, "Image_18");
    m_applyButton = getUINode<engine::ui::Button>(m_root, "button_quit");
    m_memberText = getUINode<engine::ui::Text>(m_root, "text_member");
    m_starText = getUINode<engine::ui::Text>(m_root, "text_star");
    m_idText = getUINode<engine::ui::Text>(m_root, "text_user_id");
    m_creatorText = getUINode<engine::ui::Text>(m_root, "text_creator_name");
    m_createdText = getUINode<engine::ui::Text>(m_root, "text_comment_title_0");
    m_levelPanel = getUINode<engine::Node>(m_root, "level_panel");
    // All lookups are gathered into one result, so that a single log line covers any missing
    // widget and the filling code needs no null checks.
    bool found = frame && m_applyButton && m_memberText && m_starText && m_idText && m_creatorText
        && m_createdText && m_levelPanel;
    for (size_t i = 0; i < kStars; ++i) {
        // Star names count from 0, so the seven stars end at leven_star_6.
        m_stars[i] = getUINode<engine::Node>(m_root, fmtstr("leven_star_%d", static_cast<int>(i)));
        found = found && m_stars[i];
    }
    // The captions are not stored, but placeBeside looks them up again and dereferences them, so
    // they are required here.
    for (const char* caption : { "Text_2_2", "Text_2", "Text_2_1" })
        found = found && getUINode<engine::Node>(m_root, caption);
    if (!found) {
        engine::log("ClubReqInfoPage: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    // The box takes the frame's size and, below, its centre, so it follows the frame if the layout
    // changes.
    m_descBox = engine::ui::EditBox::create(frame->getContentSize(), "club/clubinfo/club_listbg3.png");
    if (!m_descBox)
        return false;
    m_descBox->setName("desc_box");
    m_descBox->setPosition({ frame->getContentSize().width / 2, frame->getContentSize().height / 2 });
    m_descBox->setFontSize(24);
    m_descBox->setFontColor(kDescColour);
    m_descBox->setMaxLength(kDescMaxLength);
    // Disabled, the edit box serves only to display the description.
    m_descBox->setEnabled(false);
    frame->addChild(m_descBox);

    m_avatar = AvartarView::create();
    if (!m_avatar)
        return false;
    m_avatar->setName("club_avatar");
    m_avatar->setAnchorPoint({ 0.5f, 0.5f });
    m_avatar->setPosition(kAvatarPlace);
    // The avatar is a child of the page and not of m_root. Being added after the layout, it is
    // drawn above it.
    addChild(m_avatar);
    m_applyButton->setTitleText(TextTable::getInstance()->getTextByID("club_req_page_apply"));
    return true;
}

void ClubReqInfoPage::initEvent()
{
    m_listeners.add(events::kClubMemberRecieve, [this](engine::EventCustom*) {
        // Asked for without the overlay: the overlay, if any, is the application's.
        if (!isVisible())
            return;
        // The club is unchanged here; the refill is for the button, whose state depends on the
        // member list that has just arrived.
        if (fromSearch)
            UpdateLayerInfo(&m_club);
    });
    // After the lobby model, which marks a successful application's answer.
    m_listeners.add(frontmsg::kClubJoinReply, [this](engine::EventCustom* event) {
        const auto* message = static_cast<const QSystem::Net::QMessage*>(event->getUserData());
        // Only a successful reply, on a page opened from the search, counts as an application. A
        // failed one leaves the button as it is, so the player can try again.
        if (message && message->resultFlag == 1 && fromSearch) {
            // Remembered so that a later UpdateLayerInfo for this club keeps the button disabled.
            m_appliedClubId = m_club.clubId;
            m_applyButton->setEnabled(false);
            m_applyButton->setTitleText(TextTable::getInstance()->getTextByID("club_req_page_already_apply"));
        }
    });
}

// Places the value after its caption, at the same height: a caption at x 100 with width 80 puts
// the value at 100 + 80 + 10 = 190. Only the caption is measured, so the value's own text does not
// affect the result.
void ClubReqInfoPage::placeBeside(engine::Node* value, const char* caption)
{
    engine::Node* label = getUINode<engine::Node>(m_root, caption);
    value->setPosition(
        label->getPositionX() + label->getContentSize().width + kCaptionGap, label->getPositionY());
}

void ClubReqInfoPage::UpdateLayerInfo(const ClubInfo* club)
{
    // A null club leaves the page showing what it had.
    if (!club)
        return;
    // Copied first: the club may be this page's own copy.
    const ClubInfo shown = *club;
    m_club = shown;
    TextTable* texts = TextTable::getInstance();
    m_avatar->setAvartarInfo(m_club.pictureId, true);
    m_memberText->setString(fmtstr("%d/%d", m_club.memberCount, m_club.memberLimit));
    placeBeside(m_memberText, "Text_2_2");
    setTitleText(m_club.clubName);
    m_starText->setString(formatText(texts->getTextByID("club_info_level"), m_club.level));
    placeBeside(m_starText, "Text_2");
    updateClubLevelUI(m_club.level);
    m_descBox->setText(m_club.description);
    m_idText->setString(fmtstr("%d", m_club.clubId));
    placeBeside(m_idText, "Text_2_1");
    m_creatorText->setString(texts->getTextByID("club_member_role_creator") + ": " + m_club.creatorName);
    const std::time_t created = m_club.createTime;
    std::tm local {};
    // Local time of the device; tm_year starts at 1900 and tm_mon at 0, hence the additions in the
    // text below.
    localtime_r(&created, &local);
    m_createdText->setString(formatText(
        texts->getTextByID("club_info_created_time"), local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));

    const int own = static_cast<int>(UserData::getInstance()->getAccountID());
    bool member = false;
    // The player counts as a member if the member list currently in the model contains their
    // account.
    for (const stClubMebData& m : ClubData::getInstance()->GetClubMemberList())
        member = member || m.accountId == own;
    // Either source is enough: the model's club list, or the application this page has seen
    // succeed.
    const bool applied
        = ClubData::getInstance()->isJoinedClub(m_club.clubId) || m_club.clubId == m_appliedClubId;
    const char* title = "club_req_page_apply";
    // Membership is tested first, so the joined caption wins when both conditions hold. In either
    // case the button is disabled.
    if (member)
        title = "club_req_page_already_joined";
    else if (applied)
        title = "club_req_page_already_apply";
    m_applyButton->setEnabled(!member && !applied);
    m_applyButton->setTitleText(texts->getTextByID(title));
    // The id is captured by value, so the press applies to the club this fill has shown.
    const int clubId = m_club.clubId;
    m_applyButton->addClickEventListener([this, clubId](engine::Ref*) { apply(clubId); });
}

void ClubReqInfoPage::updateClubLevelUI(int level)
{
    // Level 3 shows stars 0, 1 and 2. A level above 7 shows all seven, and level 0 shows none.
    for (size_t i = 0; i < kStars; ++i)
        m_stars[i]->setVisible(static_cast<int>(i) < level);
    // An odd level puts the panel at x 0 and an even one at x 25: level 3 gives 0, level 4 gives
    // 25. The position is set both ways, so an earlier club's offset does not remain.
    m_levelPanel->setPosition(level % 2 == 1 ? 0.f : 25.f, 0.f);
}

// A refusal because of the VIP limit shows a box and sends nothing. Otherwise the request goes out
// and the button stays as it is until the kClubJoinReply listener sees a success.
void ClubReqInfoPage::apply(int clubId)
{
    const VipCfg vip = ConfigManager::getInstance()->getCurrentVIPCfg();
    if (vip.joinClubCount < ClubData::getInstance()->getJoinedClubMatchCnt()) {
        ui::showTextBox("club_req_joined_club_limit", "create_club_err_msg_btn");
        return;
    }
    HomeData::getInstance()->RequestJoinClub(clubId, "");
}
