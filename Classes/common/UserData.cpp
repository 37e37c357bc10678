/*
 * Keeps one lazily created player record and announces changes to it as custom events. A setter
 * stores its value before raising the event, so a listener that asks the record reads the new
 * value. Name and sex reach the analytics SDK only once SetUserID has obtained an account; set
 * earlier, they are just stored.
 */
#include "common/UserData.h"
#include "common/EventNames.h"

#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "sdk/TalkingData.h"

#include <cstdio>

namespace {

UserData* s_instance = nullptr;

void raise(const char* name, void* userData)
{
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

} // namespace

UserData* UserData::getInstance()
{
    if (!s_instance)
        s_instance = new UserData();
    return s_instance;
}

void UserData::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void UserData::SetUserID(unsigned int accountId)
{
    m_accountId = accountId;
    if (m_analyticsAccount)
        return;
    // The longest text, "-2147483648", takes 11 characters and a zero byte.
    char text[16];
    // The SDK takes the id as a signed decimal: ids from 2^31 on read negative.
    std::snprintf(text, sizeof text, "%d", static_cast<int>(accountId));
    m_analyticsAccount = TDCCAccount::setAccount(text);
}

void UserData::SetUserName(const std::string& name)
{
    m_userName = name;
    if (m_analyticsAccount)
        m_analyticsAccount->setAccountName(m_userName.c_str());
}

void UserData::SetPhotoID(long long photoId)
{
    m_photoId = photoId;
    raise(events::kChipsChange, &m_photoId);
    // Room for the longest case: 20 characters of a negative 64-bit number, ".jpg" and the zero
    // byte. Photo id 0 gives "0.jpg", not an empty name.
    char name[32];
    std::snprintf(name, sizeof name, "%lld.jpg", m_photoId);
    m_faceName = name;
}

void UserData::SetChipsNum(int chips)
{
    m_chips = chips;
    // Listeners get the address of this local copy, so they must read the int and not keep the
    // pointer.
    int value = chips;
    raise(events::kChipsChange, &value);
}

void UserData::SetDiamonNum(int diamonds)
{
    m_diamonds = diamonds;
    int value = diamonds;
    raise(events::kDiamondChange, &value);
}

void UserData::SetVipLevel(int level)
{
    m_vipLevel = level;
    raise(events::kVipinfoUpdate, nullptr);
}

void UserData::SetVipEndTime(long long endTime)
{
    m_vipEndTime = endTime;
    raise(events::kVipinfoUpdate, nullptr);
}

void UserData::SetSex(int sex)
{
    m_sex = sex;
    if (m_analyticsAccount)
        m_analyticsAccount->setGender(static_cast<TDCCGender>(sex));
}

void UserData::clear()
{
    SetUserName("");
    SetPhotoID(0);
}

void UserData::clearSession()
{
    // Token and account id go first and raise nothing; listeners woken by the balance setters
    // below already find no signed-in account.
    m_token.clear();
    m_accountId = 0;
    SetChipsNum(0);
    SetDiamonNum(0);
    SetGoldDiamonds(0);
    SetTickets(0);
}
