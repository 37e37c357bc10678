#include "Scenes/Home/clubs/ClubAskCell.h"

#include "base/UINode.h"
#include "network/AvartarView.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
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
    rootNode = engine::CSLoader::createNode(kLayout);
    if (!rootNode)
        return false;
    rootNode->setPosition(kLayoutPlace);
    addChild(rootNode);
    avatarView = AvartarView::create();
    if (!avatarView)
        return false;
    avatarView->setName("applicant_avatar");
    avatarView->setPosition(kAvatarPlace);
    addChild(avatarView);
    nameText = getUINode<engine::ui::Text>(rootNode, "text_user_name");
    applyInfoText = getUINode<engine::ui::Text>(rootNode, "text_applyInfo");
    agreeButton = getUINode<engine::ui::Button>(rootNode, "button_yes");
    refuseButton = getUINode<engine::ui::Button>(rootNode, "button_no");
    if (!nameText || !applyInfoText || !agreeButton || !refuseButton) {
        engine::log("ClubAskCell: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    agreeButton->setZoomScale(kButtonZoom);
    refuseButton->setZoomScale(kButtonZoom);
    return true;
}
