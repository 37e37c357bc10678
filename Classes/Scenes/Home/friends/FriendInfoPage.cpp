/*
 * Shows one friend's record and statistics and turns button taps into requests to HomeData.
 * Results come back as events: setFriendData stores the friend, blanks the figures and asks for
 * new ones, and the win-lost event fills m_statistic, from which refreshData redraws texts and
 * rings. Making a friend special, deleting one and paying for the analysis likewise take effect on
 * the page only when their events arrive. Widgets are looked up by name and may be absent, so each
 * use checks for null.
 */
#include "Scenes/Home/friends/FriendInfoPage.h"

#include "Scenes/Home/friends/FriendCellInfo.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/StringFormat.h"
#include "base/UINode.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/AvartarView.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <new>

namespace {

constexpr const char* kLayout = "friendinfo.csb";
// Where both rings stand from their creation until the first refreshData.
constexpr float kStartPercent = 50;

bool touchEnded(engine::ui::Widget::TouchEventType type)
{
    return type == engine::ui::Widget::TouchEventType::ENDED;
}

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

} // namespace

FriendInfoPage::~FriendInfoPage()
{
    // The handlers capture this, so they go before the members they use are destroyed.
    m_listeners.removeAll();
}

bool FriendInfoPage::init()
{
    if (!TitleWithBackLayer::init(text("FRIENDINFO_FRIENDINFO")))
        return false;
    // The widgets must exist first, because initEvent attaches its touch listeners to the buttons
    // found here.
    initUI();
    initEvent();
    return true;
}

void FriendInfoPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    // init still succeeds without the layout: m_root and the widget pointers stay null, and the
    // later methods skip what they can't find.
    if (!m_root) {
        engine::log("FriendInfoPage: %s could not be loaded", kLayout);
        return;
    }
    addChild(m_root);
    if (auto* frame = getUINode<engine::ui::ImageView>(m_root, "image_usericon")) {
        m_avatar = AvartarView::create();
        if (m_avatar) {
            const engine::Size size = frame->getContentSize();
            m_avatar->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            frame->addChild(m_avatar);
            // Fits the avatar to the frame's width: a frame 120 wide and an avatar 80 wide give a
            // scale of 1.5. The check keeps a zero width out of the division.
            if (m_avatar->getContentSize().width > 0)
                m_avatar->setScale(size.width / m_avatar->getContentSize().width);
        }
    }
    m_specialButton = getUINode<engine::ui::Button>(m_root, "button_special");
    // Ties a layout node and a picture to the address of the member that receives the ring, so one
    // loop can fill both m_winRing and m_inPoolRing.
    struct Ring {
        const char* node;
        const char* picture;
        engine::ProgressTimer** ring;
    };
    for (const Ring& r : { Ring { "image_win", "cir_blue.png", &m_winRing },
             Ring { "image_inpool", "cir_green.png", &m_inPoolRing } }) {
        engine::Node* holder = getUINode<engine::Node>(m_root, r.node);
        engine::Sprite* sprite = engine::Sprite::create(r.picture);
        // A ring that can't be built leaves its member null, and refreshData then updates only the
        // text for it.
        if (!holder || !sprite)
            continue;
        *r.ring = engine::ProgressTimer::create(sprite);
        if (!*r.ring)
            continue;
        (*r.ring)->setType(engine::ProgressTimer::Type::RADIAL);
        (*r.ring)->setPercentage(kStartPercent);
        const engine::Size size = holder->getContentSize();
        (*r.ring)->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        holder->addChild(*r.ring);
    }
    if (m_optionButton)
        m_optionButton->setTitleText(text("FRIENDINFO_DELETE"));
}

void FriendInfoPage::initEvent()
{
    if (m_specialButton)
        m_specialButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (touchEnded(type))
                onSpecialClicked();
        });
    if (auto* data = m_root ? getUINode<engine::ui::Button>(m_root, "button_data") : nullptr)
        data->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (touchEnded(type))
                onDataClicked();
        });
    if (m_optionButton)
        m_optionButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (touchEnded(type))
                onDeleteClicked();
        });
    m_listeners.add(events::kWinLostInfo, [this](engine::EventCustom* event) {
        const auto* statistic
            = static_cast<const tagAccountStatistic*>(event ? event->getUserData() : nullptr);
        // Another page may have asked for another player: only this friend's count here.
        if (!statistic || static_cast<int>(statistic->accountId) != m_friend.accountId)
            return;
        // Copied, because the event's data belongs to the sender and the analysis page needs the
        // figures later.
        m_statistic = *statistic;
        refreshData();
    });
    m_listeners.add(events::kSetSpecialEnd, [this](engine::EventCustom*) {
        if (!m_specialButton)
            return;
        // The caption doubles as the button's state: this event flips it and onSpecialClicked
        // reads it to choose the request. The two texts must therefore differ in every language.
        const bool offered = m_specialButton->getTitleText() == text("FRIENDINFO_SPECIAL");
        m_specialButton->setTitleText(text(offered ? "FRIENDINFO_CANCELSPECIAL" : "FRIENDINFO_SPECIAL"));
    });
    m_listeners.add(events::kDeleteFriendEnd, [this](engine::EventCustom*) { hide(); });
    m_listeners.add(events::kRequestStatisicSucessNotify, [this](engine::EventCustom* event) {
        // Here the user data is a number stored in the pointer itself, not an address, so it must
        // not be dereferenced. Going through intptr_t makes the narrowing to int explicit.
        const auto costType
            = static_cast<int>(reinterpret_cast<intptr_t>(event ? event->getUserData() : nullptr));
        if (costType == STATISTIC_COST_OTHER && m_owner)
            m_owner->showUserPreferenceAnalysisPage(m_statistic);
    });
}

void FriendInfoPage::setText(const char* name, const std::string& value)
{
    if (auto* label = m_root ? getUINode<engine::ui::Text>(m_root, name) : nullptr)
        label->setString(value);
}

void FriendInfoPage::setFriendData(stClubMebData member)
{
    // Must come before the request at the end, since the win-lost handler drops any statistic
    // whose account id differs from m_friend's.
    m_friend = member;
    // A statistic of the friend shown before must not stand for this one.
    m_statistic = tagAccountStatistic();
    // Draws the blank statistic at once, so the former friend's numbers don't stay up while the
    // answer is awaited.
    refreshData();
    setText("text_friendname", member.nickName);
    setText("text_friendid", fmtstr("ID:%d", member.accountId));
    if (m_avatar)
        m_avatar->setAvartarInfo(member.photoId, false);
    // Any role other than kNormal gets the caption for taking the special mark back.
    if (m_specialButton)
        m_specialButton->setTitleText(
            text(member.role == FriendCellInfo::kNormal ? "FRIENDINFO_SPECIAL" : "FRIENDINFO_CANCELSPECIAL"));
    auto* caption = m_root ? getUINode<engine::ui::Text>(m_root, "Text_3") : nullptr;
    auto* price = m_root ? getUINode<engine::ui::Text>(m_root, "Text_3_0") : nullptr;
    if (caption && price) {
        // Placed from the caption's measured width, as its text may vary in length: a caption at x
        // 100 and 80 wide puts the price at x 190.
        price->setPosition(caption->getPosition() + engine::Vec2(caption->getContentSize().width + 10, 0));
        const bool own
            = static_cast<unsigned int>(member.accountId) == UserData::getInstance()->getAccountID();
        price->setString(text(own ? "club_member_info_page_need_vip" : "club_member_info_page_cost"));
    }
    HomeData::getInstance()->RequestGameWinAndLost(member.accountId);
}

void FriendInfoPage::refreshData()
{
    const tagAccountStatistic& s = m_statistic;
    const int hands = s.totalHands;
    // With no hands the divisor becomes 1, which avoids dividing by zero. Being a double, it also
    // keeps the fractions: 10 pot entries in 40 hands give 10 / 40.0 * 100 = 25.0%, where integer
    // division would give 0.
    const double divisor = hands == 0 ? 1 : hands;
    const auto inPool = static_cast<float>(
        s.texasStatistic.counters[tagTexasAccountStatistic::kPotEntryCounter] / divisor * 100);
    const auto win = static_cast<float>(s.handsWon / divisor * 100);
    setText("text_totalgame", fmtstr("%d", s.totalMatches));
    setText("text_totalhand", fmtstr("%d", hands));
    // Two divisions by 60 turn seconds into hours: 5400 is shown as 1.5h.
    setText("text_totaltime", fmtstr("%0.1fh", static_cast<double>(s.statValue6) / 60 / 60));
    setText("text_totalbring", fmtstr("%lld", s.totalBringIn));
    setText("text_inpool", fmtstr("%0.1f%%", static_cast<double>(inPool)));
    setText("text_win", fmtstr("%0.1f%%", static_cast<double>(win)));
    if (m_winRing)
        m_winRing->setPercentage(win);
    if (m_inPoolRing)
        m_inPoolRing->setPercentage(inPool);
}

void FriendInfoPage::onSpecialClicked()
{
    if (!m_specialButton)
        return;
    const std::string title = m_specialButton->getTitleText();
    HomeData* home = HomeData::getInstance();
    if (title == text("FRIENDINFO_SPECIAL")) {
        // The limit applies only to adding. With 4 special friends the request goes out, with 5
        // the box appears instead; taking the mark back is open at any count.
        if (home->specialFriendCount < kMostSpecialFriends)
            home->RequestSetSpecialFriend(m_friend.accountId, 1);
        else
            ui::showTextBox("FRIENDINFO_NUMBERLIMIT", "FRIENDINFO_SURE");
    } else if (title == text("FRIENDINFO_CANCELSPECIAL")) {
        // The last argument tells the two requests apart: 1 sets the mark, 2 removes it. The
        // caption changes only with kSetSpecialEnd.
        home->RequestSetSpecialFriend(m_friend.accountId, 2);
    }
}

void FriendInfoPage::onDataClicked()
{
    // Exactly 10 diamonds are enough, 9 bring up the box. Nothing is deducted here; the analysis
    // page opens when a success notice with the same cost type arrives.
    if (UserData::getInstance()->GetDiamonNum() >= kAnalysisCost)
        HomeData::getInstance()->RequestStaticCostReQ(STATISTIC_COST_OTHER, m_friend.accountId);
    else
        ui::showTextBox("FRIENDINFO_NODIAMOND", "FRIENDINFO_SURE");
}

void FriendInfoPage::onDeleteClicked()
{
    // The id is copied into the confirmation's callback, so the answer still concerns this friend
    // if the page is refilled or gone by then.
    const int accountId = m_friend.accountId;
    ui::showBox({ text("FRIENDINFO_DELETEFRIEND"), text("FRIENDINFO_CANCEL"), {}, text("FRIENDINFO_SURE"),
        [accountId] { HomeData::getInstance()->RequestDeleteFriend(accountId); } });
}

void FriendInfoPage::show()
{
    TitleWithBackLayer::show();
}

void FriendInfoPage::hide()
{
    TitleWithBackLayer::hide();
}
