/*
 * Binds the shared chat page to one friend. updateInfo stores the friend's row and puts the
 * account id in m_groupId, the key hide uses to clear the unread count. Requests for messages and
 * sends go to HomeData, and the option button hands the stored row to a callback set from outside.
 * updateInfo has to run before either the row or the id means anything.
 */
#include "Scenes/Home/friends/FriendChatPage.h"

#include "Scenes/Home/model/HomeData.h"
#include "common/ChatInfoManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/ui/Button.h"

#include <new>

bool FriendChatPage::init()
{
    if (!TitleWithBackLayer::init("好友聊天"))
        return false;
    _initUI();
    _initEvent();
    return true;
}

void FriendChatPage::_initUI()
{
    buildChat(InputParent::InputBar);
    // The rest only dresses the button, so without one the chat is still built and usable.
    if (!m_optionButton)
        return;
    m_optionButton->loadTextureNormal("btnxq.png");
    m_optionButton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_optionButton->setPosition(engine::Vec2(654, 40));
    m_optionButton->setTitleText(TextTable::getInstance()->getTextByID("friend_more_info"));
    m_optionButton->setTitleFontSize(24);
    m_optionButton->setTitleColor(engine::Color3B(201, 130, 4));
    m_optionButton->addTouchEventListener(
        [this](
            engine::Ref* sender, engine::ui::Widget::TouchEventType type) { showUserDetail(sender, type); });
}

void FriendChatPage::_initEvent()
{
    m_listeners.add(events::kDeleteFriendEnd, [this](engine::EventCustom*) { hide(); });
}

void FriendChatPage::updateInfo(const FriendCellInfo& row)
{
    setTitleText(row.name);
    // Id and row are replaced before the reload, so cells built by it can't mix in the former
    // friend.
    m_groupId = row.accountId;
    m_friendInfo = row;
    if (m_tableView)
        m_tableView->reloadData();
    scrollToNewest();
}

void FriendChatPage::showUserDetail(engine::Ref*, engine::ui::Widget::TouchEventType type)
{
    // Acting on ENDED alone gives one call for a completed tap, not one per touch phase.
    if (type == engine::ui::Widget::TouchEventType::ENDED && m_careerRecordCallback)
        m_careerRecordCallback(m_friendInfo);
}

void FriendChatPage::show()
{
    ChatPage::show();
    scrollToNewest();
}

void FriendChatPage::hide()
{
    ChatPage::hide();
    ChatInfoManager::getInstance()->clearChatMsgCount(m_groupId);
}

void FriendChatPage::rquestMsgsFrom(ChatMsgInfo& oldest)
{
    // The caller's own record is marked, since it comes by reference.
    oldest.groupKind = ChatMsgInfo::kFriendGroup;
    HomeData::getInstance()->RequestChatMessageFrom(oldest);
}

void FriendChatPage::send(ChatMsgInfo& message)
{
    HomeData::getInstance()->sendFriendChatMsg(message);
}

void FriendChatPage::beforeNewMessageReload(const engine::Size& content)
{
    engine::log("%s content width:%f height:%f", "reviceMsg", static_cast<double>(content.width),
        static_cast<double>(content.height));
}
