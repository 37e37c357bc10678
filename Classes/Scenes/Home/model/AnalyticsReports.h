// The analytics reports the application makes of purchases paid with diamonds and of named
// events, handed to the analytics SDK's facade (TDCCItem::onPurchase,
// TDCCTalkingDataGA::onEvent; platform/sdk). An empty parameter map is an event without
// parameters.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace analytics {

struct Report {
    std::string kind; // "onPurchase" or "onEvent"
    std::string name; // the item or the event
    int count = 0;
    double price = 0;
    std::map<std::string, std::string> parameters;
};

void onPurchase(const std::string& item, int count, double price);
void onEvent(const std::string& name, const std::map<std::string, std::string>& parameters);

// Tests: the purchases and events the facade received since the last clear, in order.
std::vector<Report> reports();
void clearReports();

} // namespace analytics
