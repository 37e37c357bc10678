/*
 * Forwards each make call to its slot and returns null, with a log line, when the slot is empty,
 * so callers must test the result.
 */
#include "Scenes/Home/account/AccountPageLinks.h"

#include "engine/base/Console.h"

std::function<engine::Node*(const std::string&, AccountPageLinks::AreaPick)>
    AccountPageLinks::makeAreaChooser;
std::function<TitleWithBackLayer*()> AccountPageLinks::makeMatchApplyListPage;

engine::Node* AccountPageLinks::MakeAreaChooser(const std::string& background, AreaPick pick)
{
    // Calling an empty std::function would throw, hence the test; the pick is moved because it is
    // not used again here.
    if (makeAreaChooser)
        return makeAreaChooser(background, std::move(pick));
    engine::log("AccountPageLinks: no dialling-area chooser to make");
    return nullptr;
}

TitleWithBackLayer* AccountPageLinks::MakeMatchApplyListPage()
{
    if (makeMatchApplyListPage)
        return makeMatchApplyListPage();
    engine::log("AccountPageLinks: no chip application list to make");
    return nullptr;
}

void AccountPageLinks::reset()
{
    makeAreaChooser = nullptr;
    makeMatchApplyListPage = nullptr;
}
