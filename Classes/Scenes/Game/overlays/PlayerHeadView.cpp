/*
 * Builds the head block from its layout, fills it from the shared models and then keeps it current
 * from server messages. The handlers for diamonds, watchers and fans write the decoded values into
 * GameData first and then call a refresh method that reads them back, so a refresh must follow the
 * model update. Arriving names take another path: they queue in m_arrivals, and a repeating action
 * on the banner steps through them. The gift ranking and the player panel are opened on demand as
 * children of the block.
 */
#include "Scenes/Game/overlays/PlayerHeadView.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/overlays/PlayerInteractivePanel.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/TextFormat.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "common/WireReader.h"
#include "network/AvartarView.h"
#include "network/ConnectManager.h"
#include "network/GameMsgIds.h"
#include "network/NetConnect.h"

#include "engine/event/EventCustom.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <iterator>
#include <string>

using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "PlayerHeadView";
constexpr const char* kAvatarName = "AvartarViewNode";
// The gift ranking is added without an explicit order, so this value keeps the player panel in
// front of it when both are open.
constexpr int kPanelZOrder = 256;

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

// Accepts null because the layout lookups in initUI may find nothing; a missing widget then simply
// stays out of the display.
void show(engine::Node* node, bool shown)
{
    if (node)
        node->setVisible(shown);
}

} // namespace

// The listeners are registered only after the widgets are looked up and filled once, since their
// handlers go straight to the refresh methods. If the layout fails to load, no listener is
// registered.
bool PlayerHeadView::init()
{
    if (!BaseView::init() || !initUI())
        return false;
    setName("head_view");
    initEvent();
    return true;
}

// --- building -------------------------------------------------------------------------

AvartarView* PlayerHeadView::putAvatar(engine::Node* frame)
{
    // Null comes in when the layout lacks the frame; the null returned is stored as the avatar,
    // and the refresh methods check for it.
    if (!frame)
        return nullptr;
    AvartarView* avatar = AvartarView::create();
    if (!avatar)
        return nullptr;
    const engine::Size& size = frame->getContentSize();
    // The scale is uniform and taken from the width alone: a frame 100 wide with an avatar 80 wide
    // gives 1.25. The test for a positive width prevents a division by zero.
    if (avatar->getContentSize().width > 0)
        avatar->setScale(size.width / avatar->getContentSize().width);
    avatar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    avatar->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    avatar->setName(kAvatarName);
    frame->addChild(avatar);
    return avatar;
}

// Only a layout that cannot be loaded makes this fail. The order matters: frames are found before
// avatars are put into them, and the refresh calls come last because they write into what was
// found.
bool PlayerHeadView::initUI()
{
    if (!createUI(kLayout))
        return false;
    m_creatorFrame = dynamic_cast<engine::ui::Widget*>(seekWidgetByName("head_bg"));
    m_creatorName = dynamic_cast<engine::ui::Text*>(seekWidgetByName("player_name"));
    m_diamonds = dynamic_cast<engine::ui::Text*>(seekWidgetByName("dimond"));
    m_diamondsButton = dynamic_cast<engine::ui::Widget*>(seekWidgetByName("player_dimond"));
    m_fans = dynamic_cast<engine::ui::Text*>(seekWidgetByName("player_fans"));
    m_followButton = dynamic_cast<engine::ui::Button*>(seekWidgetByName("Button_follow"));
    m_unfollowButton = dynamic_cast<engine::ui::Button*>(seekWidgetByName("Button_unfollow"));
    m_arrivalBanner = dynamic_cast<engine::ui::ImageView*>(seekWidgetByName("Image_come"));
    // Searched for inside the banner, so the banner has to be looked up first.
    m_arrivalText = dynamic_cast<engine::ui::Text*>(seekWidgetByName(m_arrivalBanner, "Text_come_info"));
    initTouchEvent();

    m_creatorAvatar = putAvatar(m_creatorFrame);
    for (int i = 0; i < kWatcherPlaces; ++i) {
        // The layout counts its places from 1, the arrays from 0: index 0 holds "observer_1" and
        // index 4 holds "observer_5".
        m_watcherPlaces[i]
            = dynamic_cast<engine::ui::Widget*>(seekWidgetByName("observer_" + std::to_string(i + 1)));
        m_watcherAvatars[i] = putAvatar(m_watcherPlaces[i]);
        m_watcherMore[i] = dynamic_cast<engine::ui::Text*>(seekWidgetByName(m_watcherPlaces[i], "more"));
    }

    refershCreatorInfo();
    refreshWatchers();
    initComingInfo();
    showFollowButton(isCreatorFollowed());
    refreshFansCount();
    return true;
}

void PlayerHeadView::initTouchEvent()
{
    addTouchEndEventListener(m_diamondsButton, [this] { onTouchDiamond(); });
    addTouchEndEventListener(m_creatorFrame, [this] { showPlayerPanel(); });
    addTouchEndEventListener(m_followButton, [this] { onTouchFollow(); });
    addTouchEndEventListener(m_unfollowButton, [this] { onTouchUnFollow(); });
}

void PlayerHeadView::initEvent()
{
    addServerEvent(gamemsg::kGiftRankReply, [this](engine::EventCustom* e) { onGiftRankEvent(e); });
    addServerEvent(
        gamemsg::kOwnerDiamondsNotice, [this](engine::EventCustom* e) { onGoldDiamondChangeEvent(e); });
    addServerEvent(gamemsg::kMemberInRoom, [this](engine::EventCustom* e) { onPlayerComingEvent(e); });
    addServerEvent(gamemsg::kWatchersNotice, [this](engine::EventCustom* e) { onWatcherEvent(e); });
    addServerEvent(gamemsg::kFansNotice, [this](engine::EventCustom* e) { onFansCountEvent(e); });
    // This one is a local event rather than a server message: the handler ignores its content and
    // reads the followed list from HomeData again.
    addLocalEvent(events::kFollowList, [this](engine::EventCustom*) { onFollowListEvent(); });
}

void PlayerHeadView::initComingInfo()
{
    m_arrivals.clear();
    show(m_arrivalBanner, false);
}

// --- what it shows ----------------------------------------------------------------------

std::string PlayerHeadView::fansText(int fans)
{
    // The limit itself is still printed plainly: 9999 gives "9999", while 25000 passes 2.5 and the
    // unit text to the format. Dividing by 10000.0 rather than 10000 keeps the fraction.
    if (fans > kFansPlainLimit)
        return formatText("%f%s", fans / 10000.0, text("fans_count_10_thousand_fmt"));
    return std::to_string(fans);
}

void PlayerHeadView::refershCreatorInfo()
{
    MatchInfo* match = GameData::getInstance()->GetMatchInfo();
    if (m_creatorAvatar)
        m_creatorAvatar->setAvartarInfo(match->ownerPhotoId, false);
    if (m_creatorName)
        m_creatorName->setString(match->ownerName);
    // The record holds the amount as a signed int, converted from the unsigned value in the
    // message. Casting back restores large amounts: 3000000000 is held as -1294967296 and printed
    // as 3000000000 again.
    if (m_diamonds)
        m_diamonds->setString(std::to_string(static_cast<unsigned int>(match->ownerGoldDiamonds)));
}

void PlayerHeadView::refreshFansCount()
{
    if (m_fans)
        m_fans->setString(fansText(GameData::getInstance()->GetFanCount()));
}

// Each place falls into one of three cases: a listed watcher shows an avatar, a place past the
// list shows the "+count" text while the count is positive, and otherwise it is hidden. With 2
// watchers listed and a count of 7, the first two places show avatars and the other three show
// "+7".
void PlayerHeadView::refreshWatchers()
{
    GameData* model = GameData::getInstance();
    const std::vector<WatcherInfo>& watchers = model->GetWatchers();
    const int count = model->GetWatcherCount();
    for (int i = 0; i < kWatcherPlaces; ++i) {
        const size_t listed = static_cast<size_t>(i);
        if (listed < watchers.size()) {
            // Every branch sets all three widgets, because a place may have been in another state
            // after the previous message.
            show(m_watcherPlaces[i], true);
            show(m_watcherAvatars[i], true);
            if (m_watcherAvatars[i])
                m_watcherAvatars[i]->setAvartarInfo(watchers[listed].photoId, false);
            show(m_watcherMore[i], false);
        } else if (count > 0) {
            show(m_watcherPlaces[i], true);
            show(m_watcherAvatars[i], false);
            show(m_watcherMore[i], true);
            if (m_watcherMore[i])
                m_watcherMore[i]->setString(formatText("+%d", count));
        } else {
            show(m_watcherPlaces[i], false);
            show(m_watcherAvatars[i], false);
            show(m_watcherMore[i], false);
        }
    }
}

AvartarView* PlayerHeadView::getWatcherAvatar(int place) const
{
    // Places are numbered from 1 here, like the layout names; 0 or 6 gives null instead of reading
    // outside the array.
    return place >= 1 && place <= kWatcherPlaces ? m_watcherAvatars[place - 1] : nullptr;
}

bool PlayerHeadView::isCreatorFollowed() const
{
    const std::vector<unsigned int>& followed = HomeData::getInstance()->followedAccountIds;
    // The record keeps the owner as a signed int while the followed list is unsigned, so the id is
    // cast before comparing.
    const auto owner = static_cast<unsigned int>(GameData::getInstance()->GetMatchInfo()->ownerId);
    return std::find(followed.begin(), followed.end(), owner) != followed.end();
}

// At most one of the two buttons is visible. At the user's own table both are hidden, whatever the
// argument says.
void PlayerHeadView::showFollowButton(bool followed)
{
    const bool ownTable = static_cast<unsigned int>(GameData::getInstance()->GetMatchInfo()->ownerId)
        == UserData::getInstance()->getAccountID();
    show(m_followButton, !ownTable && !followed);
    show(m_unfollowButton, !ownTable && followed);
}

// --- the arrival ticker -----------------------------------------------------------------

void PlayerHeadView::pushPlayerComingInfo(const std::string& nickname)
{
    // Must be read before the push: an empty queue means no cycle is running and this name has to
    // start one.
    const bool running = !m_arrivals.empty();
    m_arrivals.push_back(nickname);
    // The first name is on show; the oldest of those waiting go first.
    while (m_arrivals.size() > kArrivalsWaiting + 1)
        m_arrivals.erase(std::next(m_arrivals.begin()));
    if (running || !m_arrivalBanner)
        return; // the running cycle reaches it
    m_arrivalBanner->stopAllActions();
    showArrival(nickname);
    // One repeating action serves the whole queue: 1 s shown, 1 s fading, then endArrivalCycle
    // picks the next name or stops the action.
    m_arrivalBanner->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kArrivalShownSeconds), engine::FadeOut::create(kArrivalFadeSeconds),
        engine::CallFunc::create([this] { endArrivalCycle(); }))));
}

void PlayerHeadView::showArrival(const std::string& nickname)
{
    m_arrivalBanner->setVisible(true);
    // The fade that ended the previous name left the banner transparent, so the next one would be
    // invisible without this.
    m_arrivalBanner->setOpacity(255);
    if (m_arrivalText)
        m_arrivalText->setString(formatText("%s%s", nickname, text("Text_come_info")));
}

// The finished name leaves the queue only now, at the end of its cycle. That keeps the queue
// non-empty while the ticker runs, which pushPlayerComingInfo relies on to avoid starting a second
// cycle.
void PlayerHeadView::endArrivalCycle()
{
    if (!m_arrivals.empty())
        m_arrivals.pop_front();
    if (!m_arrivals.empty()) {
        showArrival(m_arrivals.front());
        return;
    }
    m_arrivalBanner->setVisible(false);
    m_arrivalBanner->setOpacity(255);
    // Ends the endless repeat; the next push finds an empty queue and starts a new one.
    m_arrivalBanner->stopAllActions();
    if (m_arrivalText)
        m_arrivalText->setString("");
}

// --- touches ----------------------------------------------------------------------------

void PlayerHeadView::onTouchDiamond()
{
    // The loading display stays up until onGiftRankEvent takes it down.
    ui::showLoading();
    ConnectManager::getConnect(SERVER_TYPE_GAME)->sendMessage(new QMessage(gamemsg::kGiftRankRequest, 0));
}

void PlayerHeadView::sendFollow(bool follow)
{
    QMessage* message = new QMessage(gamemsg::kFollowRequest, 0);
    *message << follow;
    ConnectManager::getConnect(SERVER_TYPE_GAME)->sendMessage(message);
}

// The buttons switch at once without waiting for an answer. When the followed list event arrives,
// onFollowListEvent sets them again from the list itself.
void PlayerHeadView::onTouchFollow()
{
    sendFollow(true);
    showFollowButton(true);
}

void PlayerHeadView::onTouchUnFollow()
{
    sendFollow(false);
    showFollowButton(false);
}

void PlayerHeadView::showPlayerPanel()
{
    MatchInfo* match = GameData::getInstance()->GetMatchInfo();
    // A local copy filled from either source; the panel takes its own copy in setPlayer, so this
    // one may go when the method returns.
    PlayerBaseInfo creator;
    if (const PlayerBaseInfo* member = GamePlayerManager::getInstance()->getPlayerByID(match->ownerId)) {
        creator = *member;
    } else {
        // The creator is not in the room: the match record still names him.
        creator.playerId = match->ownerId;
        creator.nickname = match->ownerName;
        creator.photoId = match->ownerPhotoId;
    }
    if (!m_playerPanel) {
        m_playerPanel = PlayerInteractivePanel::create();
        if (!m_playerPanel)
            return;
        addChild(m_playerPanel, kPanelZOrder);
    }
    m_playerPanel->show();
    // The seat -1 tells the panel that no seat is addressed, which makes it hide its emote list.
    m_playerPanel->setPlayer(creator, -1);
}

void PlayerHeadView::onFollowListEvent()
{
    showFollowButton(isCreatorFollowed());
}

// --- messages ---------------------------------------------------------------------------

void PlayerHeadView::onGiftRankEvent(engine::EventCustom* event)
{
    // Done before the answer is examined, so that a refused or unreadable one also ends the
    // loading display.
    ui::hideLoading();
    // Starts at a value other than 0, so success has to come from the message.
    int result = -1;
    if (!readServerMessage(event, kModel, "gift ranking", [&](WireReader& in) { in >> result; })
        || result != 0 || !m_giftRankingMaker)
        return;
    // The answer's ranking reads it from its start. It replaces the one open: answers the
    // server sends unasked would otherwise pile rankings up over the block for good.
    if (engine::Node* ranking = m_giftRankingMaker(event)) {
        // The old ranking is removed only once the new one exists, so a maker that returns null
        // leaves the open one in place. The removal must also precede addChild, or the loop would
        // take out the new ranking, which bears the same name.
        while (engine::Node* open = getChildByName(kGiftRankingName))
            open->removeFromParent();
        ranking->setName(kGiftRankingName);
        addChild(ranking);
    }
    // The maker has read through the message; this puts the read position back to the start of the
    // body.
    if (auto* message = static_cast<QMessage*>(event->getUserData()))
        message->SeekBegin(0);
}

void PlayerHeadView::onGoldDiamondChangeEvent(engine::EventCustom* event)
{
    unsigned int accountId = 0;
    unsigned int diamonds = 0;
    if (!readServerMessage(event, kModel, "diamonds", [&](WireReader& in) { in >> accountId >> diamonds; }))
        return;
    MatchInfo* match = GameData::getInstance()->GetMatchInfo();
    match->ownerId = static_cast<int>(accountId);
    match->ownerGoldDiamonds = static_cast<int>(diamonds);
    refershCreatorInfo();
}

void PlayerHeadView::onPlayerComingEvent(engine::EventCustom* event)
{
    int playerId = 0;
    std::string nickname;
    if (readServerMessage(event, kModel, "member", [&](WireReader& in) { in >> playerId >> nickname; }))
        pushPlayerComingInfo(nickname);
}

void PlayerHeadView::onWatcherEvent(engine::EventCustom* event)
{
    int count = 0;
    std::vector<WatcherInfo> listed;
    const bool whole = readServerMessage(event, kModel, "watchers", [&](WireReader& in) {
        int n = 0;
        in >> count >> n;
        // A count beyond the body ends at the first entry cut short.
        for (int i = 0; i < n && in.ok(); ++i) {
            WatcherInfo watcher;
            in >> watcher.accountId >> watcher.photoId;
            if (in.ok())
                listed.push_back(watcher);
        }
    });
    // A message cut short is still used if at least one entry was complete: 3 announced and the
    // third broken off leaves 2 to show. A complete message with no entries passes as well and
    // empties the list.
    if (!whole && listed.empty())
        return;
    GameData* model = GameData::getInstance();
    model->SetWatcherCount(count);
    model->GetWatchers() = listed;
    refreshWatchers();
}

void PlayerHeadView::onFansCountEvent(engine::EventCustom* event)
{
    int fans = 0;
    if (!readServerMessage(event, kModel, "fans", [&](WireReader& in) { in >> fans; }))
        return;
    GameData::getInstance()->SetFanCount(fans);
    refreshFansCount();
}
