#include "Scenes/Home/account/UIMyPage.h"

#include "Scenes/Home/model/HomeData.h"
#include "base/DateUtils.h"
#include "base/PageKit.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/ChatInfoManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "network/AvartarView.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

// The entries in the order of the callbacks.
constexpr std::array<const char*, 10> kEntryButtons
    = { "button_userinfo", "button_vip", "button_shop", "button_collect", "button_data", "button_friend",
          "button_setting", "button_news", "button_cash", "button_tablecash" };

pagekit::Clock pageClock;

long long now()
{
    return pageClock.now();
}

} // namespace

void UIMyPage::setClock(std::function<long long()> clock)
{
    pageClock.set(std::move(clock));
}

UIMyPage::~UIMyPage()
{
    m_listeners.removeAll();
    for (Callback& callback : m_callbacks)
        callback = nullptr;
}

bool UIMyPage::init()
{
    if (!engine::Layer::init())
        return false;
    initUI();
    if (!m_root)
        return false;
    initEvent();
    return true;
}

void UIMyPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return;
    addChild(m_root);

    auto* userInfo = getUINode<engine::ui::Button>(m_root, "button_userinfo");
    m_avatar = AvartarView::create();
    if (m_avatar && userInfo) {
        const engine::Size size = userInfo->getContentSize();
        m_avatar->setPosition({ size.width / 2, size.height / 2 });
        userInfo->addChild(m_avatar);
        if (m_avatar->getContentSize().width > 0)
            m_avatar->setScale(size.width / m_avatar->getContentSize().width);
    }

    m_name = getUINode<engine::ui::Text>(m_root, "username");
    m_id = getUINode<engine::ui::Text>(m_root, "userid");
    m_diamonds = getUINode<engine::ui::Text>(m_root, "diamondnum");
    m_chips = getUINode<engine::ui::Text>(m_root, "betnum");
    m_tickets = getUINode<engine::ui::Text>(m_root, "text_tickets");
    m_goldDiamonds = getUINode<engine::ui::Text>(m_root, "text_purple_diamond");
    m_friendDot = getUINode<engine::ui::ImageView>(m_root, "iconnewfriend");
    m_newsBadge = getUINode<engine::ui::ImageView>(m_root, "iconnewnotice");

    if (auto* unknown = getUINode<engine::ui::ImageView>(m_root, "iconunknow"))
        unknown->setVisible(false);
    if (auto* unknown = getUINode<engine::ui::Text>(m_root, "unknownum"))
        unknown->setVisible(false);
    if (auto* pageName = getUINode<engine::ui::Text>(m_root, "pagename"))
        pageName->setTextColor(engine::Color4B(192, 163, 117, 255));

    updateVipInfo();

    if (auto* vip = getUINode<engine::ui::Button>(m_root, "button_vip")) {
        m_vipTouchArea = engine::ui::Button::create("transparent.png");
        m_vipTouchArea->setName("vip_touch_area");
        m_vipTouchArea->setScale9Enabled(true);
        m_vipTouchArea->setContentSize({ 220, 100 });
        // 20 further right than the card's own offset would put it: the area is wider than
        // the card and would otherwise reach past the screen's left edge.
        m_vipTouchArea->setPosition({ 50, 0 });
        vip->addChild(m_vipTouchArea);
    }
}

void UIMyPage::initEvent()
{
    for (int entry = 0; entry < kEntryCount; ++entry) {
        engine::ui::Button* button = entry == kVip
            ? m_vipTouchArea
            : getUINode<engine::ui::Button>(m_root, kEntryButtons[static_cast<size_t>(entry)]);
        if (!button) {
            engine::log("UIMyPage: no button %s", kEntryButtons[static_cast<size_t>(entry)]);
            continue;
        }
        button->addTouchEventListener([this, entry](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED)
                return;
            if (entry == kNews)
                onNews();
            else
                onEntry(static_cast<Entry>(entry));
        });
    }
    for (const char* hidden : { "button_news", "button_cash" })
        if (auto* button = getUINode<engine::ui::Button>(m_root, hidden))
            button->setVisible(false);

    const auto refresh = [this](engine::EventCustom*) { refreshData(); };
    m_listeners.add(events::kDiamondChange, refresh);
    m_listeners.add(events::kUserScoreChange, refresh);
    m_listeners.add(events::kChipsChange, refresh);
    m_listeners.add(events::kUserUpdateuserInfo, refresh);
    m_listeners.add(events::kVipinfoUpdate, [this](engine::EventCustom*) { updateVipInfo(); });
    const auto showDot = [this](engine::EventCustom*) {
        if (m_friendDot)
            m_friendDot->setVisible(true);
    };
    m_listeners.add(events::kReceivedNewFriendChat, showDot);
    m_listeners.add(events::kFriendApplyNewMessage, showDot);
    m_listeners.add(events::kEventTitlewithbacklayerBack, [this](engine::EventCustom*) { updateRedDot(); });
}

void UIMyPage::onEntry(Entry entry)
{
    if (m_callbacks[entry]) {
        Callback callback = m_callbacks[entry];
        callback();
    }
}

void UIMyPage::onNews()
{
    if (!m_callbacks[kNews])
        return;
    engine::UserDefault::getInstance()->setIntegerForKey(kNewsDateKey, DateUtils::dayOfYear(now()));
    if (m_newsBadge)
        m_newsBadge->setVisible(false);
    onEntry(kNews);
}

void UIMyPage::refreshData()
{
    UserData* user = UserData::getInstance();
    if (m_avatar)
        m_avatar->setAvartarInfo(user->GetPhotoID(), false);
    if (m_name)
        m_name->setString(user->GetUserName());
    if (m_id)
        m_id->setString("ID: " + std::to_string(user->getAccountID()));
    if (m_diamonds)
        m_diamonds->setString(std::to_string(user->GetDiamonNum()));
    if (m_chips)
        m_chips->setString(std::to_string(user->GetChipsNum()));
    if (m_goldDiamonds)
        m_goldDiamonds->setString(std::to_string(user->GetGoldDiamonds()));
    if (m_tickets)
        m_tickets->setString(std::to_string(user->GetTickets()));
}

void UIMyPage::updateVipInfo()
{
    if (!m_root)
        return;
    UserData* user = UserData::getInstance();
    TextTable* texts = TextTable::getInstance();
    const long long endTime = user->GetVipEndTime();
    if (auto* vipName = getUINode<engine::ui::Text>(m_root, "vipname")) {
        if (endTime <= 0) {
            vipName->setString(texts->getTextByID("MYPAGE_NOTVIP_TIP"));
        } else {
            // In 64 bits: the server's end time may lie far beyond what int counts in days.
            const long long left = endTime - now();
            vipName->setString(
                formatText(texts->getTextByID("MYPAGE_VIP_DAYS"), left / 86400, (left % 86400) / 3600));
        }
    }
    if (auto* vip = getUINode<engine::ui::Button>(m_root, "button_vip"))
        vip->loadTextureNormal(
            "store/card" + std::to_string(static_cast<long long>(user->GetVipLevel()) + 1) + ".png");
}

void UIMyPage::updateRedDot()
{
    if (!m_friendDot)
        return;
    bool waiting = false;
    for (const auto& apply : HomeData::getInstance()->friendApplyList) {
        if (apply && apply->spareInt == 0) {
            waiting = true;
            break;
        }
    }
    m_friendDot->setVisible(waiting || ChatInfoManager::getInstance()->hasFriendNewChat());
}

void UIMyPage::show()
{
    refreshData();
    setVisible(true);
    updateRedDot();
    if (m_newsBadge)
        m_newsBadge->setVisible(false);
}

void UIMyPage::hide()
{
    setVisible(false);
}
