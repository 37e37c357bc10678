/*
 * Turns the room's gift messages into notices that stack up and fade. A notice from the server
 * goes straight to onGiftNotifyEvent; a successful send answer gets there by being dispatched
 * again under the notice's event name. That handler clones a template from the layout, fills the
 * clone, shifts the older notices and hands the new one to pushGift. Notices leave through
 * popGift, by timer or by overflow, and it takes the front of m_notices, so the list must stay in
 * order of arrival.
 */
#include "Scenes/Game/overlays/GiftInfoView.h"

#include "Net/Net/QMessage.h"
#include "base/HeaderFunctions.h"
#include "common/ConfigManager.h"
#include "common/UiLinks.h"
#include "common/WireReader.h"
#include "network/AvartarView.h"
#include "network/GameMsgIds.h"

#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <new>
#include <string>

using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "GiftInfoView";

// The fields stand in the order in which onGiftNotifyEvent reads them from the message. result
// starts at -1 because 0 means success.
struct GiftNotice {
    int result = -1;
    int senderId = 0;
    std::string nickname;
    long long photoId = 0;
    int giftId = 0;
    int count = 0;
};

} // namespace

bool GiftInfoView::init()
{
    return initInSteps(&GiftInfoView::initData, &GiftInfoView::initUI, &GiftInfoView::initEvent);
}

void GiftInfoView::initUI()
{
    // If the layout fails to load or gift_info is not a widget, the template stays null and
    // onGiftNotifyEvent drops its notices.
    if (createUI(kLayoutFile))
        m_template = dynamic_cast<engine::ui::Widget*>(seekWidgetByName("gift_info"));
}

void GiftInfoView::initEvent()
{
    addServerEvent(gamemsg::kGiftNotice, [this](engine::EventCustom* e) { onGiftNotifyEvent(e); });
    addServerEvent(gamemsg::kGiftSendReply, [this](engine::EventCustom* e) { onSendGiftEvent(e); });
}

void GiftInfoView::onSendGiftEvent(engine::EventCustom* event)
{
    // Only the leading result is taken here; the fields behind it are read by the listeners of the
    // notice raised below.
    int result = -1;
    if (!readServerMessage(event, kModel, "gift answer", [&](WireReader& in) { in >> result; }))
        return;
    // A result other than 0 ends in the text box and raises no notice, so a refused send is not
    // shown as a gift.
    if (result != 0) {
        ui::showTextBox("CASH_DAIMONDS_LESS", "MSG_BTN_OK");
        return;
    }
    // The answer has the notice's body: every listener of the room's notice takes it.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        MakeCustomEventName(gamemsg::kGiftNotice), event->getUserData());
}

void GiftInfoView::onGiftNotifyEvent(engine::EventCustom* event)
{
    GiftNotice notice;
    if (!readServerMessage(event, kModel, "gift notice", [&](WireReader& in) {
            in >> notice.result >> notice.senderId >> notice.nickname >> notice.photoId >> notice.giftId
                >> notice.count;
        }))
        return;
    if (notice.result != 0 || !m_template)
        return;
    engine::ui::Widget* item = m_template->clone();
    if (!item)
        return;

    if (engine::Node* head = seekWidgetByName(item, "Image_head")) {
        if (AvartarView* avatar = AvartarView::create()) {
            avatar->setAvartarInfo(notice.photoId, false);
            const float width = avatar->getContentSize().width;
            // Fits the avatar to the width of Image_head: a head 60 wide and an avatar 120 wide
            // give a scale of 0.5. The test keeps an empty avatar from dividing by zero.
            if (width > 0)
                avatar->setScale(head->getContentSize().width / width);
            avatar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            avatar->setPosition(
                engine::Vec2(head->getContentSize().width / 2, head->getContentSize().height / 2));
            head->addChild(avatar);
        }
    }
    if (auto* name = dynamic_cast<engine::ui::Text*>(seekWidgetByName(item, "Text_name")))
        name->setString(notice.nickname);

    const std::map<int, GiftCfg>& gifts = ConfigManager::getInstance()->getGiftCfgMap();
    auto gift = gifts.find(notice.giftId);
    engine::Node* place = seekWidgetByName(item, "animate");
    if (gift == gifts.end()) {
        // NOTE: the configuration and the server should agree; a gift this client does not
        // know still shows who sent how many, without an animation.
        const std::string what = "unknown gift id " + std::to_string(notice.giftId);
        logBadMessage(kModel, gamemsg::kGiftNotice, what.c_str());
    } else if (place) {
        engine::ActionTimeline* timeline = nullptr;
        if (engine::Node* animation = engine::CSLoader::createNode(gift->second.ANIMATE, &timeline)) {
            animation->setName("gift_animation");
            // place only marks the spot: the animation takes its position but becomes a child of
            // item.
            animation->setPosition(place->getPosition());
            item->addChild(animation);
            if (timeline) {
                animation->runAction(timeline);
                timeline->gotoFrameAndPlay(0, true);
            }
        }
    }
    if (auto* count = dynamic_cast<engine::ui::Text*>(seekWidgetByName(item, "Text_num")))
        count->setString("X " + std::to_string(notice.count));

    // Done before pushGift, while the new notice is not yet in the list, so it alone stands at the
    // entry point. Two later arrivals lift a notice from y 791 to 961.
    for (engine::ui::Widget* older : m_notices)
        older->setPosition(older->getPosition() + kStep);
    pushGift(item);
    // A sixth notice makes the size 6 for a moment, and the oldest goes at once, which leaves
    // five.
    if (m_notices.size() > kMaxNotices)
        popGift();
}

void GiftInfoView::pushGift(engine::ui::Widget* notice)
{
    notice->stopAllActions();
    notice->setPosition(kEntry);
    // The callback does not name its notice; it pops the front. That is the right one because the
    // notices wait and fade equally long and are appended in order. Giving one a different
    // duration would remove the wrong notice.
    notice->runAction(engine::Sequence::create(engine::DelayTime::create(kShownSeconds),
        engine::FadeOut::create(kFadeSeconds), engine::CallFunc::create([this] { popGift(); })));
    addChild(notice);
    m_notices.push_back(notice);
}

void GiftInfoView::popGift()
{
    if (m_notices.empty())
        return;
    engine::ui::Widget* oldest = m_notices.front();
    m_notices.erase(m_notices.begin());
    // A notice pushed out early still has its timer pending. Stopping it keeps its callback from
    // popping the next notice before its time.
    oldest->stopAllActions();
    oldest->removeFromParent();
}
