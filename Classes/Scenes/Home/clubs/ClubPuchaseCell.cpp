/*
 * Shows one shop item as a table row and keeps a copy of it for the page that owns the table. init
 * loads the layout and rejects it if a widget is missing, so updateInfo can look widgets up by
 * name and use the results unchecked. On a touch, ClubLevelPage reads the stored item back to
 * learn the cost and level.
 */
#include "Scenes/Home/clubs/ClubPuchaseCell.h"

#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/TextTable.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

const engine::Vec2 kLayoutPlace(360, 75);
const engine::Color4B kShortColour(253, 74, 75, 255);
const engine::Color4B kEnoughColour(155, 227, 154, 255);
// The text widgets init insists on. updateInfo dereferences each of them, so a name newly used
// there belongs here as well.
constexpr const char* kTexts[]
    = { "text_level", "text_people_limit", "text_mng_limit", "text_validate", "text_diamond_cost" };

} // namespace

bool ClubPuchaseCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    m_root->setPosition(kLayoutPlace);
    addChild(m_root);
    // The picture is checked apart from the list, being an ImageView and not a Text.
    bool found = getUINode<engine::ui::ImageView>(m_root, "img_logo") != nullptr;
    for (const char* name : kTexts)
        found = found && text(name);
    if (!found) {
        engine::log("ClubPuchaseCell: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    return true;
}

// Searches the layout at each call, so m_root must already be set; init does that before its first
// use.
engine::ui::Text* ClubPuchaseCell::text(const char* name) const
{
    return getUINode<engine::ui::Text>(m_root, name);
}

engine::Node* ClubPuchaseCell::findWidget(const char* name) const
{
    return getUINode<engine::Node>(m_root, name);
}

void ClubPuchaseCell::updateInfo(const ClubShopItem& item)
{
    // Stored on each fill, so that a reused row returns the item it shows now and not an earlier
    // one.
    m_item = item;
    TextTable* texts = TextTable::getInstance();
    text("text_level")->setString(formatText(texts->getTextByID("club_level_page_level"), item.level));
    text("text_people_limit")
        ->setString(formatText(texts->getTextByID("club_level_page_member_limit"), item.memberlimit));
    text("text_mng_limit")
        ->setString(formatText(texts->getTextByID("club_level_page_mng_limit"), item.managerlimit));
    engine::ui::Text* validity = text("text_validate");
    validity->setString(formatText(texts->getTextByID("club_level_page_validDate"), item.validDate));
    // The colour reflects the diamonds held at the moment of filling. With a cost of 100, 99
    // diamonds give the short colour and 100 the other, the same comparison ClubLevelPage makes at
    // a touch.
    validity->setTextColor(
        UserData::getInstance()->GetDiamonNum() < item.diamondcost ? kShortColour : kEnoughColour);
    // The picture's name is built from the level: level 3 loads club/clublevel/level_3.png, so
    // each level offered needs its own file.
    getUINode<engine::ui::ImageView>(m_root, "img_logo")
        ->loadTexture(fmtstr("club/clublevel/level_%d.png", item.level));
    text("text_diamond_cost")->setString(fmtstr("%d", item.diamondcost));
}
