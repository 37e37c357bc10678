/*
 * Shows one match as a table row, filled from the match cached in the club model. The widgets are
 * found once at creation, and setMatchID then looks the match up by id and writes its values into
 * them. Elapsed and remaining time are worked out at the fill, so they move on only when the row
 * is filled again.
 */
#include "Scenes/Home/clubs/ClubGameCell.h"

#include "Scenes/Home/clubs/ClubRules.h"
#include "Scenes/Home/model/ClubData.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "common/TextTable.h"
#include "network/AvartarView.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"

namespace {

const engine::Vec2 kLayoutPlace(360, 104);
const engine::Vec2 kAvatarPlace(82.5f, 122);
const engine::Color4B kOpenColour(192, 163, 117, 255);
const engine::Color4B kWaitingColour(156, 227, 157, 255);
// Values of the match status that select the text, colour and size of the state line.
constexpr int kWaiting = 0;
constexpr int kOpen = 2;

} // namespace

bool ClubGameCell::init()
{
    return engine::extension::TableViewCell::init() && initUI();
}

// Searches under m_root, so the layout must be loaded before the first call.
engine::ui::Text* ClubGameCell::text(const char* name) const
{
    return getUINode<engine::ui::Text>(m_root, name);
}

bool ClubGameCell::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    m_root->setPosition(kLayoutPlace);
    addChild(m_root);
    m_creatorName = text("text_create_name");
    m_matchName = text("text_match_name");
    m_blinds = text("text_blind");
    m_seats = text("text_member");
    m_length = text("text_duation");
    m_state = text("text_time");
    // setMatchID writes to all six texts unchecked, so one missing widget makes creation fail.
    if (!m_creatorName || !m_matchName || !m_blinds || !m_seats || !m_length || !m_state) {
        engine::log("ClubGameCell: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    m_avatar = AvartarView::create();
    if (!m_avatar)
        return false;
    m_avatar->setName("creator_avatar");
    m_avatar->setPosition(kAvatarPlace);
    // Added to the cell and not to the layout, so its place is measured from the cell's corner.
    addChild(m_avatar);
    return true;
}

long long ClubGameCell::_getMinutesForm(long long time)
{
    return clubrules::minutesSince(time, clubrules::now());
}

void ClubGameCell::setMatchID(long long matchId)
{
    // Stored before the lookup, so getMatchID returns this id even when the match is not cached.
    m_matchId = matchId;
    const MatchInfo* match = ClubData::getInstance()->getMatchInfoById(matchId);
    if (!match)
        return;
    TextTable* texts = TextTable::getInstance();
    m_matchName->setString(match->name);
    m_blinds->setString(
        formatText(texts->getTextByID("club_match_blind"), match->smallBlind, match->bigBlind));
    m_creatorName->setString(match->ownerName);
    m_avatar->setAvartarInfo(match->ownerPhotoId, false);
    if (match->status == kOpen) {
        // Colour and size are set along with the text in both branches, because a reused row may
        // still have the other state's look.
        m_state->setTextColor(kOpenColour);
        m_state->setFontSize(18);
        m_state->setString(
            formatText(texts->getTextByID("club_match_createed_time"), _getMinutesForm(match->createTime)));
    } else if (match->status == kWaiting) {
        m_state->setTextColor(kWaitingColour);
        m_state->setFontSize(20);
        m_state->setString(texts->getTextByID("HOME_GAME_WAITING"));
    }
    // Three players at a table of nine read "3/9".
    m_seats->setString(fmtstr("%d/%d", match->playerCount, match->seatCount));
    m_length->setString(clubrules::matchLengthText(match->length, match->startTime, clubrules::now()));
}
