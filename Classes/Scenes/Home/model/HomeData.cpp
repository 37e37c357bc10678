// The lobby model's frame (creation, the handler table, sending) and the login road: the
// login reply, the user's profile and account status, balances, name-change notices,
// a disabled account and the server's maintenance notice.
#include "Scenes/Home/model/HomeData.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/model/ClubData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "Scenes/Home/model/WireText.h"
#include "base/StringFormat.h"
#include "common/ChatInfoManager.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "common/RunningScene.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "network/ConnectManager.h"
#include "network/FrontMsgIds.h"
#include "network/HeadManage.h"

#include <cstdint>

using QSystem::Net::QMessage;

HomeData* HomeData::s_instance = nullptr;

HomeData* HomeData::getInstance()
{
    if (!s_instance) {
        s_instance = new HomeData();
        // s_instance is already set here, so a getInstance call made while the handlers register
        // finds this object instead of building a second one.
        s_instance->RegCallBackFun();
    }
    return s_instance;
}

void HomeData::destroyInstance()
{
    // The listeners go with the instance (MessageListeners).
    delete s_instance;
    s_instance = nullptr;
}

HomeData::~HomeData() = default;

int HomeData::getCreateAdvanceMatchCost()
{
    return createAdvanceMatchCost;
}

void HomeData::setCreateAdvanceMatchCost(int cost)
{
    createAdvanceMatchCost = cost;
}

// Collects the entries of all topics in one table before a single listen call, so the ascending id
// order spans the topics. The order of the calls below still decides the sequence of entries added
// with addAfterSorted.
void HomeData::RegCallBackFun()
{
    Handlers table;
    addAccountHandlers(table);
    addStatisticHandlers(table);
    addFriendHandlers(table);
    addMatchHandlers(table);
    addApplyHandlers(table);
    addClubHandlers(table);
    addChatHandlers(table);
    addHandHandlers(table);
    addStoreHandlers(table);
    addAgentHandlers(table);
    addBaccaratHandlers(table);
    listenerList.listen(*this, table);
}

void HomeData::UnRegCallBackFun()
{
    listenerList.removeAll();
}

// The result must match the event name of a received message, which is the id in decimal: 0x100217
// gives "1049111".
std::string HomeData::HomeMakeNotifyID(unsigned long id)
{
    return fmtstr("%lu", id);
}

void HomeData::sendMsgToFEP(QMessage* message)
{
    ConnectManager::getConnect(SERVER_TYPE_FEP)->sendMessage(message);
}

void HomeData::DispatchCustomEvent(const std::string& name, void* userData)
{
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

void HomeData::addAccountHandlers(Handlers& table)
{
    table.add(frontmsg::kLoginReply, &HomeData::UserLoginBack);
    table.add(frontmsg::kUserInfoReply, &HomeData::UserInfoBack);
    table.add(frontmsg::kScorePush, &HomeData::UserScoreChange);
    table.add(frontmsg::kMaintenancePush, &HomeData::serverWillCloseNotify);
    table.add(frontmsg::kNameChangeCostPush, &HomeData::TellChangeNameCostNotify);
    table.add(frontmsg::kNameChangeCountPush, &HomeData::ChangeNameTimesChangeNotify);
    table.add(frontmsg::kAccountDisabledPush, &HomeData::NotifyDisabledAccount);
    table.add(frontmsg::kAccountStatusReply, &HomeData::ResponseAccountStatus);
}

// Only opens the front-end connection; the argument is ignored. The session goes on in
// UserLoginBack when the login reply arrives.
void HomeData::RequestLoginUnionServer(const std::string&)
{
    ConnectManager::getConnect(SERVER_TYPE_FEP)->connect();
}

void HomeData::RequestUserinfo()
{
    sendMsgToFEP(new QMessage(frontmsg::kUserInfoRequest, 0));
}

void HomeData::LogOut()
{
    UserData::getInstance()->clear();
    UserData::getInstance()->clearSession();
    clearJoinedMatchList();
    clearPlayedMatchList();
    clearPublicMatchList();
}

// The scene changes only when the button is pressed, so the current scene stays behind the box
// until then.
void HomeData::showBackToLoginBox(const std::string& textId)
{
    ui::showTextBox(textId, "MSG_BTN_OK", [] { ui::switchScene(SCENE_LOGIN); });
}

// Starts the session on a good login reply and leads back to the login scene on results 1012 and
// 1019; other results are passed over in silence. On success RequestUserinfo begins a chain:
// UserInfoBack asks for the account status, and ResponseAccountStatus picks the scene or table for
// the player.
void HomeData::UserLoginBack(engine::EventCustom* event)
{
    ReceivedMessage received(event, "UserLoginBack");
    if (!received)
        return;
    WireReader& in = received.in();
    long long result = -1;
    in >> result;
    if (result == 0 || result == 99) {
        // 99 is a successful login too; it differs from 0 only in marking the user as new.
        UserData::getInstance()->setNewUser(result == 99);
        in >> createAdvanceMatchCost >> profileComplete;
        received.cutShort("body");

        // A login reply can also arrive while another scene runs. The player then stays there, but
        // the requests below still go out and renew the data.
        if (RunningScene::getId() == SCENE_LOGIN) {
            ui::switchScene(SCENE_HOME);
            ui::showLoading();
            if (!profileComplete)
                ui::openProfilePage(false);
        }
        RequestUserinfo();
        ClubData::getInstance()->RequestClubList();
        RequestFriendList();
        RequestAgentInfo();
        RequestMatchApplyList();
        RequestAgentMonthInfo();
        // Emptied before the request below, so chat held from before is not kept beside the
        // messages now asked for.
        ChatInfoManager::getInstance()->clearData();
        RequestChatMessage();
    } else if (result == 1012) {
        // Both connections are closed before the box appears; result 1019 below shows its box
        // without closing either.
        ConnectManager::getConnect(SERVER_TYPE_GAME)->closeConnect();
        ConnectManager::getConnect(SERVER_TYPE_FEP)->closeConnect();
        showBackToLoginBox("ERRORLNFO_FANKUI_12");
    } else if (result == 1019) {
        showBackToLoginBox("ACCOUNT_DISABLED");
    }
}

void HomeData::UserInfoBack(engine::EventCustom* event)
{
    ReceivedMessage received(event, "UserInfoBack");
    if (!received)
        return;
    WireReader& in = received.in();
    long long result = -1;
    in >> result;
    if (result == 0) {
        tagUnionAccountInfo info;
        // The account record reads itself from the raw stream, so it is wrapped in record() and
        // the cut check below covers it as well.
        in.record([&](QSystem::Text::ByteStream& stream) { info.UnSerializeAll(stream); });
        // A cut profile would overwrite the balances with zeros: the user keeps the old one.
        if (!received.cutShort("body")) {
            UserData* user = UserData::getInstance();
            user->SetUserName(lobbywire::fieldText(info.nickName));
            user->SetSex(info.sex);
            user->SetPhotoID(info.photoId);
            // Must follow SetPhotoID, since the photo id is read back from the user.
            HeadManage::ShareManage()->GetUserHead(user->GetFaceUrl(), user->GetPhotoID(), false);
            user->SetVipLevel(info.vipLevel);
            // Kept in the model because enterOwnScene needs it later, when the status reply
            // arrives; it is therefore set before that request goes out.
            dealerFlag = info.dealerFlag;
            user->SetVipEndTime(info.vipEndTime);
            user->SetDiamonNum(static_cast<int>(info.diamonds));
            user->SetChipsNum(static_cast<int>(static_cast<uint32_t>(info.chips)));
            user->SetGoldDiamonds(static_cast<int>(info.goldDiamonds));
            user->SetTickets(static_cast<int>(info.tickets));
            user->SetUserID(info.accountId);
            user->setNameChangedTimes(info.nameChangeCount);
            user->setBroastImgId(info.broadcastImgId);
            // Any value but 1 and 2 is stored as 2, so a profile with 0 leaves the user with 2.
            if (user->GetSex() != 1 && user->GetSex() != 2)
                user->SetSex(2);
        }
    }
    // Sent even when the profile was refused or cut, because the status reply is what moves the
    // player on to a scene or table. The id is then the one UserData already holds.
    RequestAccountStatus(static_cast<int>(UserData::getInstance()->getAccountID()));
    DispatchCustomEvent(events::kRemainVipdays);
}

void HomeData::enterOwnScene()
{
    ui::switchScene(dealerFlag ? SCENE_DEALER : SCENE_HOME);
}

// Serves two uses with one reply. For the player's own account it decides where to go: the hold'em
// match, the baccarat room, or the own scene when in no game. For any account known to userInfoMap
// it renews the online state, and each successful reply counts towards the end of the friend list.
void HomeData::ResponseAccountStatus(engine::EventCustom* event)
{
    ReceivedReply received(event, "ResponseAccountStatus");
    if (!received.succeeded())
        return;
    WireReader& in = received.in();
    int accountId = 0;
    tagUnionAccountStatus status;
    int serverKind = 0;
    std::string host;
    int port = 0;
    in >> accountId;
    in.record([&](QSystem::Text::ByteStream& stream) { status.UnSerializeBase(stream); });
    in >> serverKind >> host >> port;
    // A cut status is not acted on (it could send the player into a match on no address),
    // but it still answers one request of the count.
    if (!received.cutShort("body")) {
        const bool own = accountId == static_cast<int>(UserData::getInstance()->getAccountID());
        if (!own)
            ui::hideLoading();
        if (own && status.inGame != 0) {
            if (serverKind == 1) {
                // The address is set before returnToMatch, so that the game connection already
                // points at the server holding the match. The baccarat branch passes its address
                // along with the join instead.
                ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo(host, port);
                returnToMatch(static_cast<long long>(status.gameId));
            } else if (serverKind == 2) {
                LobbyLinks::JoinBaccaratRoom(static_cast<long long>(status.gameId), host, port);
            }
        } else if (own) {
            enterOwnScene();
        }
        // find() rather than [] because an unknown account must not gain an entry: [] would insert
        // a null record.
        auto found = userInfoMap.find(accountId);
        if (found != userInfoMap.end()) {
            found->second->online = status.online;
            found->second->statusTime = status.statusTime;
        }
    }
    // With three requests pending, the replies bring the count to 2, 1 and 0, and the third raises
    // the event. The test is for less than one, so a reply beyond the count raises it too.
    --pendingStatusCount;
    if (pendingStatusCount < 1)
        DispatchCustomEvent(events::kFriendlistEnd);
}

void HomeData::UserScoreChange(engine::EventCustom* event)
{
    ReceivedMessage received(event, "UserScoreChange");
    if (!received)
        return;
    WireReader& in = received.in();
    unsigned int diamonds = 0, goldDiamonds = 0, tickets = 0;
    // The second 64-bit value is not used, but it must be read for the gold diamonds and tickets
    // after it to come out right.
    long long chips = 0, unused = 0;
    in >> diamonds >> chips >> unused >> goldDiamonds >> tickets;
    // Half a balance update is worse than none: a cut push changes nothing.
    if (received.cutShort("body"))
        return;
    UserData* user = UserData::getInstance();
    user->SetDiamonNum(static_cast<int>(diamonds));
    user->SetChipsNum(static_cast<int>(static_cast<uint32_t>(chips)));
    user->SetGoldDiamonds(static_cast<int>(goldDiamonds));
    user->SetTickets(static_cast<int>(tickets));
    DispatchCustomEvent(events::kUserScoreChange);
}

void HomeData::serverWillCloseNotify(engine::EventCustom* event)
{
    ReceivedMessage received(event, "serverWillCloseNotify");
    if (!received)
        return;
    WireReader& in = received.in();
    // The start value matches no case below, so it would end in the default branch, which logs and
    // shows no box.
    int minutes = -1;
    in >> minutes;
    const char* text = nullptr;
    bool backToLogin = false;
    switch (minutes) {
    case 10:
        text = "服务器将在10分钟后维护，请各位牌友尽快下线。";
        break;
    case 5:
        text = "服务器将在5分钟后维护，请各位牌友尽快下线。";
        break;
    case 0:
        text = "服务器已关闭维护，请稍后登录。";
        backToLogin = true;
        break;
    default:
        engine::log("serverWillCloseNotify leftMinits erro!");
        return;
    }
    // Stays empty for the 10 and 5 minute warnings, whose button leads nowhere; only the shutdown
    // notice at 0 sends the player to the login scene.
    std::function<void()> onButton;
    if (backToLogin)
        onButton = [] { ui::switchScene(SCENE_LOGIN); };
    ui::showBox({ text, "确定", onButton });
}

void HomeData::TellChangeNameCostNotify(engine::EventCustom* event)
{
    if (ReceivedMessage received { event, "TellChangeNameCostNotify" }) {
        WireReader& in = received.in();
        in >> changeNameCost;
        received.cutShort("body");
    }
}

// The message carries the new total, not an increase, so it replaces the stored count. It is read
// into a local first, and a cut message leaves the old count.
void HomeData::ChangeNameTimesChangeNotify(engine::EventCustom* event)
{
    ReceivedMessage received(event, "ChangeNameTimesChangeNotify");
    if (!received)
        return;
    WireReader& in = received.in();
    int times = 0;
    in >> times;
    if (!received.cutShort("body"))
        UserData::getInstance()->setNameChangedTimes(times);
}

// The arrival of the message is the whole notice, so its body is not read. The player sees the
// same box as after login result 1019.
void HomeData::NotifyDisabledAccount(engine::EventCustom*)
{
    showBackToLoginBox("ACCOUNT_DISABLED");
}
