#include "Scenes/Home/account/StorePage.h"

#include "Scenes/Home/account/VIPPurchasePage.h"
#include "base/PageKit.h"
#include "base/TextFormat.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "common/WaitLayer.h"

#include "engine/layout/CSLoader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

#include <chrono>
#include <new>

namespace {

pagekit::Clock pageClock;

long long now()
{
    return pageClock.now();
}

template <class T> T* childOf(engine::Node* parent, const char* name)
{
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

void writeNumber(engine::ui::Text* text, int value)
{
    if (text)
        text->setString(std::to_string(value));
}

} // namespace

void StorePage::setClock(std::function<long long()> clock)
{
    pageClock.set(std::move(clock));
}

StorePage::~StorePage()
{
    m_listeners.removeAll();
}

bool StorePage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("STORE_TITLE")))
        return false;
    initUI();
    initEvent();
    updateVipInfo();
    return true;
}

void StorePage::initUI()
{
    engine::Node* root = engine::CSLoader::createNode("UIStore.csb");
    if (root) {
        addChild(root);
        engine::Node* bar = childOf<engine::Node>(root->getChildByName("BACKGROUND"), "BG_BAR");
        m_chips = childOf<engine::ui::Text>(bar, "TEXT_CHIPS");
        m_diamonds = childOf<engine::ui::Text>(bar, "TEXT_DIAMOND");
        m_vipTime = childOf<engine::ui::Text>(bar, "TEXT_VIP_TIME");
        m_goldDiamonds = childOf<engine::ui::Text>(bar, "TEXT_GOLD_DIAMOND");
        m_tickets = childOf<engine::ui::Text>(bar, "TEXT_TICKETS");
        m_vipCard = childOf<engine::Sprite>(bar, "ICON_VIP");
    }
    UserData* user = UserData::getInstance();
    writeNumber(m_chips, user->GetChipsNum());
    writeNumber(m_diamonds, user->GetDiamonNum());
    writeNumber(m_goldDiamonds, user->GetGoldDiamonds());
    writeNumber(m_tickets, user->GetTickets());

    m_vipPane = VIPPurchasePage::create();
    if (m_vipPane) {
        m_vipPane->setName("vip_pane");
        addChild(m_vipPane);
    }
}

void StorePage::writeDiamonds()
{
    writeNumber(m_diamonds, UserData::getInstance()->GetDiamonNum());
}

void StorePage::writeChips()
{
    writeNumber(m_chips, UserData::getInstance()->GetChipsNum());
}

void StorePage::initEvent()
{
    m_listeners.add(events::kHeadHaveUpdate, [this](engine::EventCustom*) {
        writeDiamonds();
        writeChips();
        hideLoading();
    });
    m_listeners.add(events::kDiamondChange, [this](engine::EventCustom*) { writeDiamonds(); });
    m_listeners.add(events::kUserScoreChange, [this](engine::EventCustom*) {
        UserData* user = UserData::getInstance();
        writeDiamonds();
        writeChips();
        writeNumber(m_goldDiamonds, user->GetGoldDiamonds());
        writeNumber(m_tickets, user->GetTickets());
    });
    m_listeners.add(events::kChipsChange, [this](engine::EventCustom*) { writeChips(); });
    m_listeners.add(events::kVipinfoUpdate, [this](engine::EventCustom*) { updateVipInfo(); });
}

void StorePage::showPage(SwitchBtnIdx index)
{
    if (index == kVipPane && m_vipPane)
        m_vipPane->setVisible(true);
}

void StorePage::updateVipInfo()
{
    UserData* user = UserData::getInstance();
    TextTable* texts = TextTable::getInstance();
    const long long endTime = user->GetVipEndTime();
    if (m_vipTime) {
        if (endTime <= 0) {
            m_vipTime->setString(texts->getTextByID("STORE_NO_VIP"));
        } else {
            // In 64 bits: the server's end time may lie far beyond what int counts in days.
            const long long left = endTime - now();
            m_vipTime->setString(
                formatText(texts->getTextByID("STORE_VIP_TIME"), left / 86400, (left % 86400) / 3600));
        }
    }
    if (m_vipCard)
        m_vipCard->setTexture(
            "store/card" + std::to_string(static_cast<long long>(user->GetVipLevel()) + 1) + ".png");
}

void StorePage::showLoading()
{
    if (m_waitLayer)
        return;
    m_waitLayer = WaitLayer::create();
    if (m_waitLayer)
        addChild(m_waitLayer);
}

void StorePage::hideLoading()
{
    if (!m_waitLayer)
        return;
    m_waitLayer->removeFromParent();
    m_waitLayer = nullptr;
}
