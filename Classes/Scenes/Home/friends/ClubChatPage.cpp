#include "Scenes/Home/friends/ClubChatPage.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/model/ClubData.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"
#include "common/ChatInfoManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "network/FrontMsgIds.h"

#include <new>
#include <string>

namespace {

bool isMarked(engine::EventCustom* event)
{
    const auto* message = static_cast<const QSystem::Net::QMessage*>(event ? event->getUserData() : nullptr);
    return message && message->resultFlag == 1;
}

} // namespace

ClubChatPage* ClubChatPage::create(int clubId)
{
    auto* page = new (std::nothrow) ClubChatPage();
    if (page && page->init(clubId)) {
        page->autorelease();
        return page;
    }
    delete page;
    return nullptr;
}

bool ClubChatPage::init(int clubId)
{
    m_isLoadingEarlier = false;
    m_groupId = clubId;
    if (!TitleWithBackLayer::init(std::string()))
        return false;
    initUI();
    initEvent();
    return true;
}

void ClubChatPage::initUI()
{
    buildChat(InputParent::Page);
    if (m_optionButton) {
        m_optionButton->loadTextureNormal("icon_option_1.png");
        m_optionButton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_optionButton->setPosition(engine::Vec2(662, 38));
        m_optionButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED && m_clubInfoCallback)
                m_clubInfoCallback(m_groupId);
        });
    }
    if (m_editBox)
        m_editBox->setDelegate(this);
    auto* createMatch = engine::ui::Button::create("clubcountbg.png");
    if (createMatch) {
        createMatch->setName("btn_create_match");
        createMatch->setPosition(engine::Vec2(622, 1080));
        createMatch->setZoomScale(0.01f);
        pagekit::onTouchEnded(createMatch, [this] { _pressentingGamelistPage(); });
        addChild(createMatch, 256);
        if (auto* circle = engine::Sprite::create("match_cntcircle.png")) {
            circle->setPosition(engine::Vec2(40, 40));
            createMatch->addChild(circle);
        }
        m_matchCountLabel = createLabelCream26("0", engine::Vec2(40, 40), engine::Vec2(0.5f, 0.5f));
        if (m_matchCountLabel) {
            m_matchCountLabel->setName("match_count");
            m_matchCountLabel->setTextColor(engine::Color4B(0, 0, 0, 255));
            m_matchCountLabel->setSystemFontSize(40);
            createMatch->addChild(m_matchCountLabel);
        }
    }
    // On the button's right part, beside the count's circle on its left part.
    engine::Label* caption
        = createLabelCream24(TextTable::getInstance()->getTextByID("club_chat_create_match_btn_text"),
            engine::Vec2(650, 1080), engine::Vec2(0.5f, 0.5f));
    if (caption) {
        caption->setName("create_match_caption");
        caption->setTextColor(engine::Color4B(255, 249, 227, 255));
        caption->setSystemFontSize(20);
        addChild(caption, 256);
    }
}

void ClubChatPage::initEvent()
{
    m_listeners.add(events::kUserLeaveClubDone, [this](engine::EventCustom*) { hide(); });
    m_listeners.add(frontmsg::kClubDismissReply, [this](engine::EventCustom* event) {
        if (isMarked(event))
            hide();
    });
    m_listeners.add(frontmsg::kClubRemovedPush, [this](engine::EventCustom* event) {
        if (isMarked(event))
            hide();
    });
    m_listeners.add(events::kClubKickoutUser, [this](engine::EventCustom* event) {
        const int* clubId = static_cast<const int*>(event ? event->getUserData() : nullptr);
        if (!clubId || *clubId != m_groupId)
            return;
        hide();
        ClubData::getInstance()->RequestClubList();
    });
    m_listeners.add(events::kClubMatchListBack, [this](engine::EventCustom*) {
        // The count is a size: written as one, whatever the text table says.
        if (m_matchCountLabel)
            m_matchCountLabel->setString(std::to_string(ClubData::getInstance()->getClubMatchList().size()));
    });
}

void ClubChatPage::show()
{
    ChatPage::show();
    scrollToNewest();
    ClubData::getInstance()->RequestClubMatchList(m_groupId);
    const ClubInfo* club = ClubData::getInstance()->getClubInfoById(m_groupId);
    if (!club)
        return;
    setTitleText(club->clubName);
    if (m_matchCountLabel)
        m_matchCountLabel->setString(std::to_string(club->runningMatchCount));
    clearUnread();
}

void ClubChatPage::hide()
{
    ChatPage::hide();
    clearUnread();
}

void ClubChatPage::clearUnread()
{
    ChatInfoManager::getInstance()->clearChatMsgCount(m_groupId);
    int clubId = m_groupId; // NOTE: valid during the dispatch only
    getEventDispatcher()->dispatchCustomEvent(events::kClubRedPointStatusChanged, &clubId);
}

void ClubChatPage::reloadClubChat(int clubId)
{
    m_groupId = clubId;
    if (m_tableView)
        m_tableView->reloadData();
}

void ClubChatPage::_pressentingGamelistPage()
{
    if (m_matchListCallback)
        m_matchListCallback(m_groupId);
}

void ClubChatPage::rquestMsgsFrom(ChatMsgInfo& oldest)
{
    oldest.groupKind = ChatMsgInfo::kClubGroup;
    HomeData::getInstance()->RequestChatMessageFrom(oldest);
}

void ClubChatPage::send(ChatMsgInfo& message)
{
    HomeData::getInstance()->sendClubChatMsg(message);
}

void ClubChatPage::editBoxEditingDidBegin(engine::ui::EditBox*)
{
    engine::log("%s", "editBoxEditingDidBegin");
}

void ClubChatPage::editBoxEditingDidEnd(engine::ui::EditBox*)
{
    engine::log("%s", "editBoxEditingDidEnd");
}

void ClubChatPage::editBoxReturn(engine::ui::EditBox*)
{
    engine::log("%s", "editBoxReturn");
}
