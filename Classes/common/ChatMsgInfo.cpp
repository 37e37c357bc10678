#include "common/ChatMsgInfo.h"

#include "base/LabelPresets.h"
#include "common/TextTable.h"
#include "common/UserData.h"

#include "engine/base/Clock.h"
#include "engine/text/Label.h"

#include <cmath>
#include <ctime>

namespace {

constexpr float kTextWrapWidth = 470;
constexpr int kTextPadding = 50;
constexpr int kVoiceOrEmoteHeight = 85;
constexpr int kMatchCardHeight = 220;
constexpr int kNoticeHeight = 6;
constexpr int kCellPadding = 37;
constexpr int kOtherSenderExtra = 57; // the sender's name above the bubble
constexpr int kTimeLineHeight = 85;
// Messages younger than two days may say "today" or "yesterday".
constexpr long long kRecentSeconds = 172800;

std::string formatLocalTime(const std::string& format, std::time_t when)
{
    const std::tm local = engine::Clock::toLocalTime(when);
    char text[32] = {};
    if (std::strftime(text, sizeof text, format.c_str(), &local) == 0)
        return {};
    return text;
}

} // namespace

int ChatMsgInfo::getCellHeight() const
{
    int height = 0;
    switch (type) {
    case kText: {
        engine::Label* label = createLabelGrey26(content, engine::Vec2(0, 0), engine::Vec2(0, 0.5f));
        if (label) {
            if (label->getContentSize().width > kTextWrapWidth)
                label->setWidth(kTextWrapWidth);
            height = static_cast<int>(label->getContentSize().height + kTextPadding);
        }
        break;
    }
    case kVoice:
    case kEmote:
        height = kVoiceOrEmoteHeight;
        break;
    case kMatchCard:
        height = kMatchCardHeight;
        break;
    case kNotice:
        height = kNoticeHeight;
        break;
    default:
        break;
    }
    height += kCellPadding;
    // A notice's bubble stands 49 above its row's foot and is about 55 high: without the name's
    // band its row (43) was too low for it, and the bubble lay over the row above.
    if (type == kNotice || static_cast<unsigned int>(senderId) != UserData::getInstance()->getAccountID())
        height += kOtherSenderExtra;
    if (showTime)
        height += kTimeLineHeight;
    return height;
}

std::string ChatMsgInfo::_msgTimeToStr() const
{
    const std::time_t now = engine::Clock::getInstance()->wallTime();
    const std::time_t when = static_cast<std::time_t>(dwTime);
    static const char* kFullFormat = "%Y-%m-%d %H:%M:%S";
    if (static_cast<long long>(now) - dwTime > kRecentSeconds)
        return formatLocalTime(kFullFormat, when);
    const std::tm today = engine::Clock::toLocalTime(now);
    const std::tm sent = engine::Clock::toLocalTime(when);
    // Only the day of the month is compared, as the time lines always have.
    TextTable* texts = TextTable::getInstance();
    if (today.tm_mday == sent.tm_mday)
        return formatLocalTime(
            texts->getTextByID(sent.tm_hour < 12 ? "chat_time_today_1" : "chat_time_today_2"), when);
    if (today.tm_mday == sent.tm_mday + 1)
        return formatLocalTime(texts->getTextByID("chat_time_yesterday"), when);
    return formatLocalTime(kFullFormat, when);
}
