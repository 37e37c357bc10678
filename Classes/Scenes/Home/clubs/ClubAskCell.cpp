/*
 * Builds a request row from its layout: a shared helper places the layout and the avatar, then the
 * texts and the two answer buttons are looked up by name.
 */
#include "Scenes/Home/clubs/ClubAskCell.h"

#include "Scenes/Home/clubs/ClubRowLayout.h"
#include "base/UINode.h"

#include "engine/base/Console.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kButtonZoom = 0.15f;
const engine::Vec2 kLayoutPlace(360, 60);
const engine::Vec2 kAvatarPlace(76, 64);

} // namespace

bool ClubAskCell::init()
{
    return engine::extension::TableViewCell::init() && initUI();
}

bool ClubAskCell::initUI()
{
    // The helper receives rootNode and avatarView to fill, so the lookups below depend on its
    // success.
    if (!addClubRowLayout(
            this, kLayout, kLayoutPlace, "applicant_avatar", kAvatarPlace, rootNode, avatarView))
        return false;
    nameText = getUINode<engine::ui::Text>(rootNode, "text_user_name");
    applyInfoText = getUINode<engine::ui::Text>(rootNode, "text_applyInfo");
    agreeButton = getUINode<engine::ui::Button>(rootNode, "button_yes");
    refuseButton = getUINode<engine::ui::Button>(rootNode, "button_no");
    // One missing widget fails the whole cell, so the four pointers are set whenever init
    // succeeds.
    if (!nameText || !applyInfoText || !agreeButton || !refuseButton) {
        engine::log("ClubAskCell: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    agreeButton->setZoomScale(kButtonZoom);
    refuseButton->setZoomScale(kButtonZoom);
    return true;
}
