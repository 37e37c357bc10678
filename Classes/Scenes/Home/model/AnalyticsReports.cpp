/*
 * Forwards purchases and named events to the analytics SDK's facade, and builds reports by
 * filtering the facade's recorder by call name, so no report is stored here.
 */
#include "Scenes/Home/model/AnalyticsReports.h"

#include "sdk/TalkingData.h"

namespace analytics {

namespace {
constexpr const char* kPurchase = "onPurchase";
constexpr const char* kEvent = "onEvent";
} // namespace

void onPurchase(const std::string& item, int count, double price)
{
    TDCCItem::onPurchase(item.c_str(), count, price);
}

void onEvent(const std::string& name, const std::map<std::string, std::string>& parameters)
{
    TDCCTalkingDataGA::onEvent(name.c_str(), parameters.empty() ? nullptr : &parameters);
}

std::vector<Report> reports()
{
    std::vector<Report> made;
    // Calls of other names are skipped, and so are they when clearing. An event's count stays 0,
    // since only a purchase takes the call's number.
    for (const sdk::TalkingDataCall& call : sdk::TalkingDataRecorder::calls())
        if (call.name == kPurchase || call.name == kEvent)
            made.push_back(Report { call.name, call.text, call.name == kPurchase ? call.number : 0,
                call.price, call.parameters });
    return made;
}

void clearReports()
{
    sdk::TalkingDataRecorder::erase(kPurchase);
    sdk::TalkingDataRecorder::erase(kEvent);
}

} // namespace analytics
