/*
 * Logs each report and appends it to one list in memory, which grows until clearReports empties
 * it.
 */
#include "Scenes/Home/AnalyticsReports.h"

#include "engine/base/Console.h"

namespace analytics {

namespace {
std::vector<Report>& made()
{
    // Built on the first call, so a report made during static initialisation already finds it.
    static std::vector<Report> list;
    return list;
}
} // namespace

void onPurchase(const std::string& item, int count, double price)
{
    engine::log("analytics: purchase \"%s\" x%d for %g", item.c_str(), count, price);
    made().push_back(Report { "onPurchase", item, count, price, {} });
}

void onEvent(const std::string& name, const std::map<std::string, std::string>& parameters)
{
    engine::log("analytics: event \"%s\"", name.c_str());
    made().push_back(Report { "onEvent", name, 0, 0, parameters });
}

// Returns a copy, which later reports do not change.
std::vector<Report> reports()
{
    return made();
}

void clearReports()
{
    made().clear();
}

} // namespace analytics
