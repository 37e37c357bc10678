/*
 * Builds a club row from its layout once, then fills it from the club model each time the table
 * gives it a club. The id stored by updateInfo ties the parts together: the join-request button
 * passes it to the page's callback, and red point events are matched against it. Between fills,
 * such an event changes the red point alone.
 */
#include "Scenes/Home/clubs/ClubCell2.h"

#include "Scenes/Home/model/ClubData.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/ChatInfoManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "network/AvartarView.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr float kButtonZoom = 0.01f;
const engine::Vec2 kAvatarPlace(80, 75);

} // namespace

bool ClubCell2::init()
{
    // Listeners are attached after initUI has found every widget, because they use the button and
    // the red point unchecked.
    if (!engine::extension::TableViewCell::init() || !initUI())
        return false;
    initEvent();
    return true;
}

bool ClubCell2::initUI()
{
    engine::Node* loaded = engine::CSLoader::createNode(kLayout);
    engine::Node* root = loaded ? loaded->getChildByName("ROOT") : nullptr;
    // Covers both a layout that failed to load and one without the named child; either makes init
    // fail.
    if (!root) {
        engine::log("ClubCell2: \"%s\" has no ROOT", kLayout);
        return false;
    }
    // Moved out of the loaded tree; the reference keeps it alive across the move.
    root->retain();
    root->removeFromParent();
    // Half the root's own size from the cell's corner: a root of 720 by 150 would be placed at
    // (360, 75).
    root->setPosition(root->getContentSize().width / 2, root->getContentSize().height / 2);
    addChild(root);
    root->release();
    m_root = root;

    m_avatar = AvartarView::create();
    if (!m_avatar)
        return false;
    m_avatar->setName("club_avatar");
    m_avatar->setPosition(kAvatarPlace);
    m_root->addChild(m_avatar);

    m_creatorIcon = m_root->getChildByName("ICON_CREATOR");
    m_point = m_root->getChildByName("POINT");
    m_name = dynamic_cast<engine::ui::Text*>(m_root->getChildByName("TEXT_CLUB_NAME"));
    m_matchCount = dynamic_cast<engine::ui::Text*>(m_root->getChildByName("TEXT_MATCH_CNT"));
    // The number text is a child of the red point, so it can be looked up only when the point was
    // found.
    m_pointNumber
        = m_point ? dynamic_cast<engine::ui::Text*>(m_point->getChildByName("TEXT_POINT_NUM")) : nullptr;
    m_askButton = getUINode<engine::ui::Button>(m_root, "join_apply_button");
    for (size_t i = 0; i < kStars; ++i)
        m_stars[i] = m_root->getChildByName("level_start_" + std::to_string(i));
    bool starsFound = true;
    for (engine::Node* star : m_stars)
        starsFound = starsFound && star;
    // One check after all lookups lets updateInfo and the handlers use these pointers without
    // testing them. A layout lacking a single star is refused too.
    if (!m_creatorIcon || !m_point || !m_name || !m_matchCount || !m_pointNumber || !m_askButton
        || !starsFound) {
        engine::log("ClubCell2: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    m_point->setVisible(false);
    m_askButton->setZoomScale(kButtonZoom);
    return true;
}

void ClubCell2::initEvent()
{
    m_askButton->addClickEventListener([this](engine::Ref*) {
        // The club id is read at the tap, so a reused row reports the club it shows now. With no
        // callback set the tap does nothing.
        if (m_askCallback)
            m_askCallback(m_clubId);
    });
    m_listeners.add(events::kClubRedPointStatusChanged, [this](engine::EventCustom* event) {
        // The event carries a pointer to the club id; an event without one is ignored.
        if (const int* clubId = static_cast<const int*>(event->getUserData()))
            onRedPointChanged(*clubId);
    });
}

void ClubCell2::updateInfo(int clubId)
{
    m_clubId = clubId;
    const ClubInfo* club = ClubData::getInstance()->getClubInfoById(clubId);
    // For an unknown club the widgets are left untouched, while m_clubId already holds the new id.
    if (!club) {
        engine::log("ClubCell2: club %d is not among the player's clubs", clubId);
        return;
    }
    const bool mine = club->creatorId == static_cast<int>(UserData::getInstance()->getAccountID());
    m_creatorIcon->setVisible(mine);
    m_name->setString(club->clubName);
    // The name begins at x 210 beside the creator mark and at 159 without it. Both cases are set
    // on each fill because a reused row may come from the other kind of club.
    m_name->setPosition(mine ? kOwnNameX : kOtherNameX, kNameY);
    m_avatar->setAvartarInfo(club->pictureId, true);
    m_matchCount->setString(
        formatText(TextTable::getInstance()->getTextByID("club_item_match_count"), club->runningMatchCount));
    for (size_t i = 0; i < kStars; ++i)
        m_stars[i]->setVisible(static_cast<int>(i) < club->level);
    m_askButton->setVisible(!club->listClubReq.empty());
    m_point->setVisible(ChatInfoManager::getInstance()->hasNewMsgInGroup(clubId));
}

void ClubCell2::onRedPointChanged(int clubId)
{
    // Each live row hears every red point event, so those naming another club are dropped.
    if (clubId != m_clubId)
        return;
    const ClubInfo* club = ClubData::getInstance()->getClubInfoById(clubId);
    // A club that is no longer in the model counts as having no requests, which leaves unread chat
    // to decide.
    const bool asking = club && !club->listClubReq.empty();
    m_point->setVisible(asking || ChatInfoManager::getInstance()->hasNewMsgInGroup(clubId));
}
