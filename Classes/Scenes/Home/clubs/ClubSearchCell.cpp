/*
 * Builds one search result row from its layout and fills it with a club's record. Initialisation
 * fails unless the layout has the named texts and all stars, which lets updateInfo write through
 * the stored pointers unchecked. The same cell can be filled again and again, so updateInfo must
 * overwrite everything an earlier club left.
 */
#include "Scenes/Home/clubs/ClubSearchCell.h"

#include "Scenes/Home/model/ClubRecords.h"
#include "base/StringFormat.h"
#include "base/UINode.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "network/AvartarView.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"

namespace {

// The middle of a row 720 wide and 160 high, the size the results table gives its cells.
const engine::Vec2 kLayoutPlace(360, 80);
const engine::Vec2 kAvatarPlace(77.5f, 80);

} // namespace

bool ClubSearchCell::init()
{
    return engine::extension::TableViewCell::init() && initUI();
}

bool ClubSearchCell::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    m_root->setPosition(kLayoutPlace);
    addChild(m_root);
    m_name = getUINode<engine::ui::Text>(m_root, "text_club_name");
    m_members = getUINode<engine::ui::Text>(m_root, "text_member_cout");
    m_city = getUINode<engine::ui::Text>(m_root, "text_city");
    bool starsFound = true;
    for (size_t i = 0; i < kStars; ++i) {
        m_stars[i] = getUINode<engine::Node>(m_root, fmtstr("star_%d", static_cast<int>(i + 1)));
        starsFound = starsFound && m_stars[i];
    }
    if (!m_name || !m_members || !m_city || !starsFound) {
        engine::log("ClubSearchCell: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    m_avatar = AvartarView::create();
    if (!m_avatar)
        return false;
    m_avatar->setName("club_avatar");
    m_avatar->setScale(1.0f);
    m_avatar->setPosition(kAvatarPlace);
    addChild(m_avatar);
    return true;
}

void ClubSearchCell::updateInfo(const ClubInfo& club)
{
    m_clubId = club.clubId;
    m_name->setString(club.clubName);
    const CityInfo* city = ConfigManager::getInstance()->getCityInfoById(club.cityId);
    // An unknown city clears the text; otherwise a reused cell would keep the previous club's
    // city.
    m_city->setString(city ? TextTable::getInstance()->getTextByID(city->citykey) : std::string());
    m_members->setString(fmtstr("%d/%d", club.memberCount, club.memberLimit));
    setTag(club.clubId);
    m_avatar->setAvartarInfo(club.pictureId, true);
    // Level 3 shows "star_1" to "star_3" and hides the other six, which also removes stars left
    // from a higher level.
    for (size_t i = 0; i < kStars; ++i)
        m_stars[i]->setVisible(club.level >= static_cast<int>(i + 1));
}
