// The analytics reports the data models make of purchases paid with diamonds and of named
// events. NOTE: the headless analytics facade has no item purchase or named-event call yet;
// until it has (TDCCItem::onPurchase, TDCCTalkingDataGA::onEvent), the reports are written
// to the console and kept here in order, and only this file changes when it gains them.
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

// Tests: what was reported since the last clear.
std::vector<Report> reports();
void clearReports();

} // namespace analytics
