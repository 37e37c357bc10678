// What the account pages take from the libraries built on top of the lobby: the dialling-area
// chooser of the login pages, for the cash-out form, and the table's list of pending chip
// applications, for the player's matches. The application fills the slots at start-up
// (AppDelegate::linkLobby); while one is empty its page goes without it (no chooser: the
// default area; no list: nothing opens), with a console line. Main thread only.
#pragma once

#include <functional>
#include <string>

class TitleWithBackLayer;
namespace engine {
class Node;
}

struct AccountPageLinks {
    // A pick hands over the area's dialling code, its mobile number length and its name; the
    // chooser then hides itself.
    using AreaPick = std::function<void(const std::string& code, int phoneLength, const std::string& name)>;

    // AreaNode::create with the background picture and AreaNode::setAreaChooseCall; null
    // when the picture is missing.
    static std::function<engine::Node*(const std::string& background, AreaPick pick)> makeAreaChooser;

    // MatchApplyLitstPage::create; null when it cannot be built.
    static std::function<TitleWithBackLayer*()> makeMatchApplyListPage;

    static engine::Node* MakeAreaChooser(const std::string& background, AreaPick pick);
    static TitleWithBackLayer* MakeMatchApplyListPage();
    // Tests: empties the slot.
    static void reset();
};
