/*
 * Shows one match or baccarat room as a card in a table list. init loads the layout and finds its
 * nodes, then starts listening for finished pictures; setMatch fills the card from an adapter, and
 * setGameOpen switches between the open card and the closed look. A picture is taken from the disk
 * if present, otherwise requested, and the event then sets it by its id. The times shown come from
 * a clock shared by all cells.
 */
#include "Scenes/Home/lobby/MatchCell.h"

#include "base/DateUtils.h"
#include "base/PageKit.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "network/WebRequest.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

#include <ctime>

namespace {

// One clock for all cells, so setClock changes the time for each of them.
pagekit::Clock pageClock;

// A null parent gives null, so lookups can be chained and tested together at the end; a child of
// another type counts as missing.
template <class T> T* childAs(engine::Node* parent, const char* name)
{
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

} // namespace

void MatchCell::setClock(std::function<long long()> clock)
{
    pageClock.set(std::move(clock));
}

long long MatchCell::now()
{
    return pageClock.now();
}

long long MatchCell::_getMinutesForm(long long t)
{
    return DateUtils::minutesBetween(t, now());
}

// Gives the remaining and total hours of a match, and an empty text for a room. A start time of 0
// counts as not started. With a duration of 120 minutes and 30 elapsed it gives "1.5H/2H"; a total
// below one hour keeps a decimal, so 30 minutes not yet started give "0.5H/0.5H".
std::string MatchCell::timeInfoText(const MatchCellDataAdapter& adapter, long long now)
{
    if (adapter.kind != MatchCellDataAdapter::kKindMatch)
        return std::string();
    const float elapsed = adapter.startTime != 0
        ? static_cast<float>(DateUtils::minutesBetween(adapter.startTime, now))
        : 0.0f;
    const float remaining = (static_cast<float>(adapter.duration) - elapsed) / 60.0f;
    const float hours = static_cast<float>(adapter.duration) / 60.0f;
    if (hours >= 1.0f)
        return fmtstr("%.1fH/%dH", static_cast<double>(remaining), adapter.duration / 60);
    return fmtstr("%.1fH/%.1fH", static_cast<double>(remaining), static_cast<double>(hours));
}

std::string MatchCell::createTimeText(const MatchCellDataAdapter& adapter, long long now)
{
    if (adapter.kind != MatchCellDataAdapter::kKindMatch)
        return std::string();
    const long long minutes = DateUtils::minutesBetween(adapter.createTime, now);
    // Whole hours, rounded down: 59 minutes are shown as minutes, 60 as 1 hour and 150 as 2 hours.
    const long long hours = minutes / 60;
    TextTable* texts = TextTable::getInstance();
    if (hours < 1)
        return formatText(texts->getTextByID("GAME_CELL_TIME_MIN_FORMAT"), minutes);
    return formatText(texts->getTextByID("GAME_CELL_TIME_HOUR_FORMAT"), hours);
}

// The one place that forms the file name, used by both the disk check and the picture event; id 42
// gives "matchimg/42.jpg" under the writable path.
std::string MatchCell::picturePath(long long pictureId)
{
    return engine::FileUtils::getInstance()->getWritablePath() + fmtstr("matchimg/%lld.jpg", pictureId);
}

MatchCell::~MatchCell()
{
    // The listener captures this, so it must not outlive the cell.
    m_listeners.removeAll();
}

bool MatchCell::init()
{
    if (!engine::extension::TableViewCell::init() || !initUI())
        return false;
    // Only after initUI has succeeded, because the listener uses m_picture without a test.
    initEvent();
    return true;
}

bool MatchCell::initUI()
{
    engine::Node* layout = engine::CSLoader::createNode(kLayout);
    engine::Node* root = layout ? layout->getChildByName("MATCHCELL") : nullptr;
    if (!root) {
        engine::log("MatchCell: \"%s\" has no MATCHCELL", kLayout);
        return false;
    }
    // The rest of the loaded page goes with the autoreleased layout.
    root->retain();
    root->removeFromParent();
    const engine::Size size = root->getContentSize();
    root->setPosition(size.width / 2, size.height / 2);
    setContentSize(size);
    addChild(root);
    // Balances the retain above; addChild now holds the card.
    root->release();
    m_root = root;

    m_cellUi = root->getChildByName("CELL_UI");
    m_name = childAs<engine::ui::Text>(root, "TEXT_MATCH_NAME");
    m_restMask = root->getChildByName("REST_MASK");
    m_picture = childAs<engine::Sprite>(root, "MATCH_IMG");
    m_createTime = childAs<engine::ui::Text>(m_cellUi, "TEXT_CREATE_TIME");
    engine::Node* blindBg = m_cellUi ? m_cellUi->getChildByName("BG_BLIND") : nullptr;
    m_personBg = m_cellUi ? m_cellUi->getChildByName("BG_PERSON_NUM") : nullptr;
    engine::Node* timeBg = m_cellUi ? m_cellUi->getChildByName("BG_TIME") : nullptr;
    m_blinds = childAs<engine::ui::Text>(blindBg, "TEXT_BINDINFO");
    m_players = childAs<engine::ui::Text>(m_personBg, "TEXT_PLAYER_NUM");
    m_timeInfo = childAs<engine::ui::Text>(timeBg, "TEXT_TIMEINFO");
    // Checked once here, so that the other methods can use these nodes without tests.
    if (!m_cellUi || !m_name || !m_restMask || !m_picture || !m_createTime || !m_personBg || !m_blinds
        || !m_players || !m_timeInfo) {
        engine::log("MatchCell: \"%s\" lacks a node of the card", kLayout);
        return false;
    }
    return true;
}

void MatchCell::initEvent()
{
    m_listeners.add(events::kMatchimgDone, [this](engine::EventCustom* event) {
        const auto* id = static_cast<const long long*>(event->getUserData());
        // Every cell hears of every finished picture, and a reused cell may have moved on to
        // another match since its request, so only the id it shows now is accepted.
        if (id && *id == m_pictureId)
            m_picture->setTexture(picturePath(*id));
    });
}

void MatchCell::setGameOpen(bool open)
{
    m_open = open;
    m_cellUi->setVisible(open);
    if (!open)
        m_picture->setTexture(kRestPicture);
    m_restMask->setVisible(!open);
}

void MatchCell::setMatch(const MatchCellDataAdapter& adapter)
{
    TextTable* texts = TextTable::getInstance();
    m_name->setString(adapter.name);
    if (adapter.kind == MatchCellDataAdapter::kKindMatch) {
        m_personBg->setVisible(true);
        m_players->setString(fmtstr("%d/%d", adapter.players, adapter.seats));
        m_blinds->setString(
            formatText(texts->getTextByID("GAME_CELL_BLIND_FORMAT"), adapter.smallBlind, adapter.bigBlind));
    } else {
        m_personBg->setVisible(false);
        m_blinds->setString(texts->getTextByID("Baccarat"));
    }
    const long long time = now();
    m_timeInfo->setString(timeInfoText(adapter, time));
    m_createTime->setString(createTimeText(adapter, time));
    // Stored before the picture is requested, so that the event for it finds the matching id.
    m_pictureId = adapter.pictureId;
    setMatchPhoto(m_pictureId);
}

void MatchCell::setMatchPhoto(long long pictureId)
{
    m_picture->setOpacity(255);
    const std::string path = picturePath(pictureId);
    if (engine::FileUtils::getInstance()->isFileExist(path))
        m_picture->setTexture(path);
    else
        WebRequest::ShareWebRequest()->RequestMatchImage(pictureId);
}
