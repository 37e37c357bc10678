#include "Scenes/Home/account/PhoneAddPage.h"

#include "Scenes/Home/model/FriendRecords.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/LabelPresets.h"
#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/PlatformLinks.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/ConfigRefresh.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace {

std::string textOf(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

} // namespace

bool PhoneFriendCell::init()
{
    return engine::extension::TableViewCell::init() && initUI();
}

bool PhoneFriendCell::initUI()
{
    background = engine::Sprite::create("fri_listbg.png");
    avatar = engine::Sprite::create("avatar_default.png");
    addButton = createTitleButton("fri_btnadd.png", textOf("APPLYRECORD_ADD"));
    if (!background || !avatar || !addButton)
        return false;
    background->setName("phone_row_bg");
    const engine::Size size = background->getContentSize();
    background->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(background);

    avatar->setName("phone_avatar");
    avatar->setPosition(engine::Vec2(87, 64));
    background->addChild(avatar);

    nameLabel = createLabelCream28("name", engine::Vec2(150, 85), engine::Vec2(0, 0.5f));
    nameLabel->setName("phone_name");
    background->addChild(nameLabel);

    // Under the add button (at 64, level with it, the button covered it).
    statusLabel
        = createLabelGold24(textOf("APPLYRECORD_INVITED"), engine::Vec2(630, 36), engine::Vec2(0.5f, 0.5f));
    statusLabel->setName("phone_status");
    background->addChild(statusLabel);

    // The row takes the touches as a whole.
    addButton->setName("phone_add");
    addButton->setPosition(engine::Vec2(630, 77));
    addButton->setTouchEnabled(false);
    addButton->setTitleFontName(kSystemFont);
    addButton->setTitleColor({ 255, 255, 255 });
    // The caption rides on the picture: white too, and at 20 so that two characters fit
    // the picture's 60.
    if (engine::Node* picture = addButton->getRendererNormal())
        for (engine::Node* child : picture->getChildren())
            if (auto* caption = dynamic_cast<engine::Label*>(child)) {
                caption->setTextColor({ 255, 255, 255, 255 });
                caption->setSystemFontSize(20);
            }
    background->addChild(addButton);
    return true;
}

PhoneAddPage::~PhoneAddPage()
{
    m_listeners.removeAll();
}

bool PhoneAddPage::init()
{
    if (!TitleWithBackLayer::init(textOf("FRIEND_PHONE_FRIEND")) || !initUI())
        return false;
    initEvent();
    m_table->reloadData();
    return true;
}

bool PhoneAddPage::initUI()
{
    m_table = createVerticalTable(this, this, engine::Size(kTableWidth, kTableHeight), "phone_table");
    if (!m_table)
        return false;
    m_table->setPosition(0, 0);
    addChild(m_table);
    return true;
}

void PhoneAddPage::initEvent()
{
    m_names.clear();
    m_numbers.clear();
    m_listeners.add(events::kPhoneListBack, [this](engine::EventCustom* e) { PhoneListBack(e); });
    m_listeners.add(events::kPhoneFriendList, [this](engine::EventCustom* e) { PhoneFriendList(e); });
    m_listeners.add(events::kSendSMSEND, [this](engine::EventCustom* e) { SendSMSEND(e); });
    platformlinks::readUserAddresses();
}

void PhoneAddPage::PhoneListBack(engine::EventCustom* event)
{
    const auto* lists = static_cast<const std::vector<void*>*>(event->getUserData());
    if (!lists || lists->size() < 2 || !(*lists)[0] || !(*lists)[1]) {
        ui::showBox({ textOf("APPLYRECORD_GETFAILD"), textOf("APPLYRECORD_SURE") });
        return;
    }
    const auto& names = *static_cast<const std::vector<std::string>*>((*lists)[0]);
    const auto& numbers = *static_cast<const std::vector<int64_t>*>((*lists)[1]);
    if (names.size() != numbers.size())
        engine::log(
            "PhoneAddPage: %zu names for %zu numbers; the pairs are kept", names.size(), numbers.size());
    const size_t count = std::min(names.size(), numbers.size());
    for (size_t i = 0; i < count; ++i) {
        m_names.push_back(names[i]);
        m_numbers.push_back(numbers[i]);
    }
    m_table->reloadData();
    HomeData::getInstance()->RequestUpLoadPhone(std::vector<long long>(m_numbers.begin(), m_numbers.end()));
}

void PhoneAddPage::PhoneFriendList(engine::EventCustom* event)
{
    const auto* found = static_cast<const std::vector<PhoneFrindList>*>(event->getUserData());
    if (!found)
        return;
    // A number named twice keeps its first account.
    for (const PhoneFrindList& entry : *found)
        m_registered.emplace(entry.phoneNumber, entry.accountId);
    m_table->reloadData();
}

void PhoneAddPage::SendSMSEND(engine::EventCustom* event)
{
    if (const auto* number = static_cast<const int64_t*>(event->getUserData()))
        m_sent.push_back(*number);
}

int PhoneAddPage::registeredAccount(int64_t number) const
{
    const auto found = m_registered.find(number);
    return found == m_registered.end() ? 0 : static_cast<int>(static_cast<uint32_t>(found->second));
}

bool PhoneAddPage::isSent(int64_t number) const
{
    return std::find(m_sent.begin(), m_sent.end(), number) != m_sent.end();
}

std::string PhoneAddPage::statusOf(size_t index) const
{
    const int64_t number = m_numbers[index];
    std::string status = textOf("PHONEADD_INVITE");
    if (m_registered.count(number) != 0)
        status = HomeData::getInstance()->getPlayerInfoByID(registeredAccount(number))
            ? std::string()
            : textOf("APPLYRECORD_ADDFRIEND");
    if (isSent(number))
        status = textOf("APPLYRECORD_SENDED");
    return status;
}

engine::Size PhoneAddPage::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return { kTableWidth, kRowHeight };
}

engine::Size PhoneAddPage::cellSizeForTable(engine::extension::TableView*)
{
    return { kTableWidth, 130 };
}

ssize_t PhoneAddPage::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(m_numbers.size());
}

engine::extension::TableViewCell* PhoneAddPage::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<PhoneFriendCell*>(table->dequeueCell());
    if (!cell)
        cell = PhoneFriendCell::create();
    if (!cell)
        return nullptr;
    if (idx >= 0 && static_cast<size_t>(idx) < m_numbers.size()) {
        cell->nameLabel->setString(m_names[static_cast<size_t>(idx)]);
        cell->statusLabel->setString(statusOf(static_cast<size_t>(idx)));
    }
    return cell;
}

void PhoneAddPage::tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell)
{
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || static_cast<size_t>(idx) >= m_numbers.size())
        return;
    const size_t i = static_cast<size_t>(idx);
    const int64_t number = m_numbers[i];
    if (m_registered.count(number) == 0) {
        // The downloaded text is a format of the account id only: anything else shows as written.
        const VersionInfo* version = ConfigManager::getInstance()->getVersionInfo();
        const std::string invitation = formatText(version ? version->sms_content : std::string(),
            static_cast<int>(UserData::getInstance()->getAccountID()));
        platformlinks::sendSMS(number, invitation);
        return;
    }
    const int accountId = registeredAccount(number);
    if (HomeData::getInstance()->getPlayerInfoByID(accountId))
        return;
    HomeData::getInstance()->RequestAddFriend(
        accountId, formatText(textOf("APPLYRECORD_MYNAMEFORMATE"), m_names[i]));
    m_sent.push_back(number);
    if (auto* row = dynamic_cast<PhoneFriendCell*>(cell))
        row->statusLabel->setString(textOf("APPLYRECORD_SENDED"));
}
