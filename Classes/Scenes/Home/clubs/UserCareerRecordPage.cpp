/*
 * Shows one player's career figures, either for a club member or for a friend, with buttons whose
 * titles and visibility depend on that choice. UpdataUserData stores the member and requests the
 * figures; the answer arrives as an event and showStatistic accepts it only for the stored
 * account. The analysis opens directly for the viewer's own record if the VIP level allows it, and
 * for others after a paid request is confirmed by an event. Further events hide the page when its
 * member, friend or club is no longer there to show.
 */
#include "Scenes/Home/clubs/UserCareerRecordPage.h"

#include "Scenes/Home/lobby/HomeScene.h"
#include "Scenes/Home/model/CareerStatistics.h"
#include "Scenes/Home/model/ClubData.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/StringFormat.h"
#include "base/UINode.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/AvartarView.h"
#include "network/FrontMsgIds.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace {

const engine::Vec2 kAvatarPlace(113, 1056);
// Compared with the upper 32 bits of the role-changed event's value.
constexpr int kRemoveOperation = 3;
// The viewer's role when the viewer is not among the club's members.
constexpr int kNotAMember = 103;
// Has meaning only on the friend page, where it selects the role button's title.
constexpr int kSpecialFriendRole = 2;
constexpr intptr_t kCostTypeOne = 1;

std::string textOf(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

} // namespace

UserCareerRecordPage::~UserCareerRecordPage()
{
    // The listeners capture this page and must not outlive it.
    m_listeners.removeAll();
}

bool UserCareerRecordPage::init()
{
    if (!TitleWithBackLayer::init(textOf("club_member_info_page_title")) || !initUI())
        return false;
    // Registered last, since the handlers use widgets that initUI has to find or make first.
    initEvent();
    return true;
}

void UserCareerRecordPage::show()
{
    TitleWithBackLayer::show();
}

void UserCareerRecordPage::hide()
{
    TitleWithBackLayer::hide();
}

bool UserCareerRecordPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    m_putInRateText = getUINode<engine::ui::Text>(m_root, "text_win_rate");
    m_winRateText = getUINode<engine::ui::Text>(m_root, "text_ruchi_rate");
    m_handsText = getUINode<engine::ui::Text>(m_root, "text_total_hands");
    m_matchesText = getUINode<engine::ui::Text>(m_root, "text_total_match");
    m_bringInText = getUINode<engine::ui::Text>(m_root, "text_total_bring_in");
    m_analysisButton = getUINode<engine::ui::Button>(m_root, "btn_analysis");
    m_vipText = getUINode<engine::ui::Text>(m_root, "text_vip");
    m_nameText = getUINode<engine::ui::Text>(m_root, "text_nickname");
    m_idText = getUINode<engine::ui::Text>(m_root, "text_id");
    m_roleText = getUINode<engine::ui::Text>(m_root, "text_member_role");
    m_roleButton = getUINode<engine::ui::Button>(m_root, "button_grand");
    auto* putInImage = getUINode<engine::ui::ImageView>(m_root, "ru_chi_lv_bg");
    auto* winImage = getUINode<engine::ui::ImageView>(m_root, "win_rate_bg");
    // The rest of the page uses these pointers without checks, so one missing widget has to fail
    // the initialisation here.
    if (!m_putInRateText || !m_winRateText || !m_handsText || !m_matchesText || !m_bringInText
        || !m_analysisButton || !m_vipText || !m_nameText || !m_idText || !m_roleText || !m_roleButton
        || !putInImage || !winImage) {
        engine::log("UserCareerRecordPage: \"%s\" lacks a named widget", kLayout);
        return false;
    }

    m_avatar = AvartarView::create();
    if (!m_avatar)
        return false;
    m_avatar->setName("career_avatar");
    m_avatar->setPosition(kAvatarPlace);
    addChild(m_avatar);

    m_roleButton->setZoomScale(0.01f);
    // A starting title only; UpdataUserData sets the one that fits the page type and the member's
    // role.
    m_roleButton->setTitleText(textOf("club_member_info_page_grand_mng"));
    m_analysisButton->setZoomScale(0.01f);
    // Moves the text right by half its width less 30: a width of 200 gives 70, and one below 60
    // moves it left. The width is that of the layout's own text, because the real text is set
    // later, and the shift is made just once.
    m_vipText->setPosition(
        m_vipText->getPosition() + engine::Vec2(m_vipText->getContentSize().width / 2 - 30, 0));

    m_putInRing = addRateRing(putInImage, "club/memberInfo/cir_green.png", 50);
    m_winRing = addRateRing(winImage, "club/memberInfo/cir_blue.png", 25);
    // showStatistic sets the percentage of both rings unchecked, so neither may be null after this
    // point.
    if (!m_putInRing || !m_winRing)
        return false;

    m_optionButton->loadTextureNormal("transparent.png");
    // Scale-9 drawing lets the size of 120 by 80 below replace the picture's own size.
    m_optionButton->setScale9Enabled(true);
    m_optionButton->setContentSize({ 120, 80 });
    m_optionButton->setZoomScale(0.15f);
    m_optionButton->setTitleText(textOf("club_member_info_page_tichu"));
    m_optionButton->setTitleFontName("幼圆");
    m_optionButton->setTitleFontSize(26);
    m_optionButton->setTitleColor({ 255, 255, 255 });
    return true;
}

void UserCareerRecordPage::initEvent()
{
    using Touch = engine::ui::Widget::TouchEventType;
    m_optionButton->addTouchEventListener([this](engine::Ref*, Touch type) {
        // The callback is looked up at the touch, so it can be set or replaced after
        // initialisation; while unset, the button does nothing.
        if (type == Touch::ENDED && optionButtonCallback)
            optionButtonCallback(this);
    });
    m_roleButton->addTouchEventListener([this](engine::Ref*, Touch type) {
        if (type == Touch::ENDED && roleButtonCallback)
            roleButtonCallback(this);
    });
    m_analysisButton->addTouchEventListener([this](engine::Ref*, Touch type) {
        if (type == Touch::ENDED)
            onAnalysisButton();
    });

    m_listeners.add(events::kWinLostInfo, [this](engine::EventCustom* event) {
        const auto* statistic = static_cast<const tagAccountStatistic*>(event->getUserData());
        // A hidden page ignores the answer; a visible one leaves it to showStatistic to check
        // whose figures they are.
        if (isVisible() && statistic)
            showStatistic(*statistic);
    });
    // Makes a handler for one expected cost type. The event's user data is itself a number stored
    // in the pointer, so it is compared and must not be dereferenced.
    auto analysisPaid = [this](intptr_t expected) {
        return [this, expected](engine::EventCustom* event) {
            if (reinterpret_cast<intptr_t>(event->getUserData()) != expected || !m_analysisAsked)
                return;
            // Cleared before opening, so one request opens the analysis at most once although two
            // handlers wait for the event. Without the flag, a payment asked for elsewhere would
            // open it too.
            m_analysisAsked = false;
            openAnalysis();
        };
    };
    m_listeners.add(events::kRequestStatisicSucessNotify, analysisPaid(kCostTypeOne));
    m_listeners.add(events::kUserLeaveClubDone, [this](engine::EventCustom*) {
        // A friend's page does not depend on the club and stays open.
        if (m_pageType == kClubMember)
            hide();
    });
    // The lobby model's listeners of these two ids run first and mark a dismissal or a
    // removal that took effect.
    auto clubGone = [this](const char* what) {
        // The label is captured as a bare pointer, which holds because both uses below pass string
        // literals.
        return [this, what](engine::EventCustom* event) {
            ReceivedMessage received(event, what);
            if (m_pageType == kClubMember && received && received.message()->resultFlag == 1)
                hide();
        };
    };
    m_listeners.add(frontmsg::kClubDismissReply, clubGone("UserCareerRecordPage dismissed"));
    m_listeners.add(frontmsg::kClubRemovedPush, clubGone("UserCareerRecordPage removed"));
    m_listeners.add(events::kSetSpecialEnd, [this](engine::EventCustom*) {
        // The current title serves as the state: whichever of the two texts is shown, the other
        // replaces it. The two texts must therefore differ in the text table, or the switch would
        // stick.
        const bool special = m_roleButton->getTitleText() == textOf("club_member_info_page_spacial");
        m_roleButton->setTitleText(
            textOf(special ? "club_member_info_page_no_spacial" : "club_member_info_page_spacial"));
    });
    m_listeners.add(events::kDeleteFriendEnd, [this](engine::EventCustom*) { hide(); });
    m_listeners.add(events::kRequestStatisicSucessNotify, analysisPaid(STATISTIC_COST_OTHER));
    m_listeners.add(events::kClubKickoutUser, [this](engine::EventCustom*) { hide(); });
    m_listeners.add(events::kClubUserRoleChanged, [this](engine::EventCustom* event) {
        const auto* change = static_cast<const long long*>(event->getUserData());
        // The value packs the operation into its upper half: 12884901930 is 3 * 2^32 + 42, so the
        // shift gives 3 and the page hides. Other operations leave it open.
        if (change && *change != 0 && (*change >> 32) == kRemoveOperation)
            hide();
    });
}

bool UserCareerRecordPage::showsViewer() const
{
    // The record's id is signed and the viewer's unsigned; the cast makes both sides the same
    // type.
    return static_cast<unsigned int>(m_member.accountId) == UserData::getInstance()->getAccountID();
}

void UserCareerRecordPage::UpdataUserData(const stClubMebData& member, EN_PAGE_TYPE pageType)
{
    ui::hideLoading();
    // Stored before the request for figures below, because showStatistic compares the answer's
    // account with this copy.
    m_member = member;
    m_avatar->setAvartarInfo(member.photoId, false);
    m_nameText->setString(member.nickName);
    m_idText->setString(fmtstr("ID:%d", member.accountId));
    HomeData::getInstance()->RequestGameWinAndLost(member.accountId);
    m_pageType = pageType;
    // Both buttons start visible on each fill, which undoes the hiding by an earlier club member;
    // the friend page keeps them so.
    m_roleButton->setVisible(true);
    m_optionButton->setVisible(true);

    if (pageType == kClubMember) {
        m_roleButton->setVisible(false);
        m_optionButton->setVisible(false);
        setTitleText(textOf("club_member_info_page_title"));
        const char* roleId = member.role == stClubMebData::kRoleManager ? "club_member_role_mng"
            : member.role == stClubMebData::kRoleCreator                ? "club_member_role_creator"
                                                                        : nullptr;
        // A role other than manager or creator gets an empty text, clearing the title of the
        // member shown before.
        m_roleText->setString(roleId ? textOf(roleId) : std::string());
        // Stays in force when the loop finds no entry for the viewer. It must differ from the
        // creator's role, or a viewer outside the list would be given the buttons.
        int viewerRole = kNotAMember;
        const unsigned int viewer = UserData::getInstance()->getAccountID();
        for (const stClubMebData& m : ClubData::getInstance()->GetClubMemberList())
            if (static_cast<unsigned int>(m.accountId) == viewer) {
                viewerRole = m.role;
                break;
            }
        // Only the club's creator may change a role or remove someone, and not on the creator's
        // own record.
        if (viewerRole == stClubMebData::kRoleCreator && !showsViewer()) {
            m_roleButton->setVisible(true);
            m_optionButton->setVisible(true);
        }
        // The title names what a press would do, so a manager gets the opposite text from an
        // ordinary member.
        m_roleButton->setTitleText(
            textOf(member.role == stClubMebData::kRoleManager ? "club_member_info_page_un_grand_mng"
                                                              : "club_member_info_page_grand_mng"));
        m_optionButton->setTitleText(textOf("club_member_info_page_tichu"));
        // Matches the two ways in onAnalysisButton: VIP level for one's own record, a price for
        // another's.
        m_vipText->setString(
            textOf(showsViewer() ? "club_member_info_page_need_vip" : "club_member_info_page_cost"));
        return;
    }
    m_vipText->setString(textOf("club_member_info_page_cost"));
    setTitleText(textOf("club_member_info_page_friend_info"));
    // Uses the same pair of texts that the kSetSpecialEnd handler switches between.
    m_roleButton->setTitleText(
        textOf(member.role == kSpecialFriendRole ? "club_member_info_page_spacial"
                                                 : "club_member_info_page_no_spacial"));
    m_optionButton->setTitleText(textOf("club_member_info_page_delete_friend"));
}

void UserCareerRecordPage::showStatistic(const tagAccountStatistic& statistic)
{
    // An answer about someone else (an earlier fill's, or another page's request) would put
    // that player's numbers under this member's name.
    if (statistic.accountId != static_cast<unsigned int>(m_member.accountId))
        return;
    // Copied because openAnalysis needs the figures later, after the event that brought them has
    // ended.
    m_statistic = statistic;
    m_matchesText->setString(fmtstr("%d", statistic.totalMatches));
    m_handsText->setString(fmtstr("%d", statistic.totalHands));
    m_bringInText->setString(fmtstr("%lld", statistic.totalBringIn));
    const CareerRates rates = careerRates(statistic);
    m_putInRateText->setString(fmtstr("%0.1f%%", rates.putIn));
    m_winRateText->setString(fmtstr("%0.1f%%", rates.win));
    // The text and the ring take the same number: 62.5 reads "62.5%" and sets the ring to 62.5.
    m_putInRing->setPercentage(rates.putIn);
    m_winRing->setPercentage(rates.win);
}

void UserCareerRecordPage::onAnalysisButton()
{
    // One's own record costs nothing and sends no request; the VIP setting alone decides between
    // the analysis and a message.
    if (showsViewer()) {
        if (ConfigManager::getInstance()->getCurrentVIPCfg().readDetail)
            openAnalysis();
        else
            ui::showSystemBox(textOf("club_member_info_page_need_vip_msg_box"), std::string());
        return;
    }
    // Holding exactly the price is enough. This check only spares a request; nothing is deducted
    // here.
    if (UserData::getInstance()->GetDiamonNum() < kAnalysisPrice) {
        ui::showSystemBox(textOf("club_member_info_page_diamond_not_enaugh"), std::string());
        return;
    }
    // Raised before the request goes out, so that the confirming event finds it set however soon
    // it comes.
    m_analysisAsked = true;
    HomeData::getInstance()->RequestStaticCostReQ(STATISTIC_COST_OTHER, m_member.accountId);
}

void UserCareerRecordPage::openAnalysis()
{
    // Passes on the figures last accepted by showStatistic; without a home scene the call does
    // nothing.
    if (m_homeScene)
        m_homeScene->showUserPreferenceAnalysisPage(m_statistic);
}
