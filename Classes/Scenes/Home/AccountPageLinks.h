// What the account pages take from the libraries built on top of the lobby: the dialling-area
// chooser of the login pages, for the cash-out form. The application fills the slot at
// start-up (AppDelegate::linkLobby); while it is empty the form has no chooser and keeps its
// default area, with a console line. Main thread only.
#pragma once

#include <functional>
#include <string>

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

    static engine::Node* MakeAreaChooser(const std::string& background, AreaPick pick);
    // Tests: empties the slot.
    static void reset();
};
