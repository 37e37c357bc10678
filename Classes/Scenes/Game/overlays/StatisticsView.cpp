/*
 * Shows the players' scores as a list whose rows come straight from GameData, with the watchers in
 * a table of their own. show() fills in what the model already knows about the match and then
 * requests the scores; the kGamebillOk event reloads the list when they arrive. ScoreCell formats
 * one line, taking its sign and colours from the scoreboard rules. Visibility, the touch listener
 * and the place on the back-key stack change together in show() and hide(), and must stay in step.
 */
#include "Scenes/Game/overlays/StatisticsView.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/overlays/LookerTable.h"
#include "Scenes/Game/overlays/RecordDetail.h"
#include "Scenes/Game/overlays/ScoreboardRules.h"
#include "Scenes/Home/model/MatchInfo.h"
#include "base/KeyboardDispatcher.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"
#include "base/TextFormat.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/layout/CSLoader.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <new>

using engine::Vec2;

namespace {

const engine::Color4B kVeil(0, 0, 0, 150);
const Vec2 kDetailButtonRight(590, 1105);
const Vec2 kTimeLabelRight(599, 1191.5f);
const Vec2 kScoreListPlace(0, 493);
// Half of StatisticsView::kRowHeight, 58 / 2, which centres the labels in the row; a new row
// height needs a new value here.
constexpr float kLineMiddle = 29;

} // namespace

// --- one score line --------------------------------------------------------------------

bool ScoreCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    // The name is anchored at its left edge and grows to the right, while the two numbers are
    // centred on their columns.
    m_name = createLabelStone22("", Vec2(47, kLineMiddle), Vec2(0, 0.5f));
    m_total = createLabelStone22("", Vec2(330, kLineMiddle), Vec2(0.5f, 0.5f));
    m_net = createLabelStone22("", Vec2(516, kLineMiddle), Vec2(0.5f, 0.5f));
    // A cell exists only with all three labels, so updateInfo() uses them without null tests.
    if (!m_name || !m_total || !m_net)
        return false;
    m_name->setName("name");
    m_total->setName("total");
    m_net->setName("net");
    addChild(m_name);
    addChild(m_total);
    addChild(m_net);
    return true;
}

// Sets every text and every colour on each call, because a recycled cell still carries those of
// the row it showed before.
void ScoreCell::updateInfo(const ChipsStatus& line)
{
    TextTable* texts = TextTable::getInstance();
    const long long net = line.profit();
    m_name->setString(line.nickname);
    m_total->setString(formatText(texts->getTextByID("GAME_SCORECELL_BUYIN"), line.buyIn));
    // The sign and the number are separate arguments: a net of 150 passes "+" and 150, a net of
    // -150 passes an empty sign and -150, which brings its own minus.
    m_net->setString(formatText(texts->getTextByID("GAME_SCORECELL_PROFIT"), scoreboard::netSign(net), net));
    m_net->setTextColor(scoreboard::netColour(net));
    // The player id is cast to unsigned so that both sides of the comparison have the same
    // signedness.
    const bool ownLine = static_cast<unsigned int>(line.playerId) == UserData::getInstance()->getAccountID();
    m_name->setTextColor(scoreboard::nameColour(ownLine));
    m_total->setTextColor(scoreboard::nameColour(ownLine));
}

// --- the scoreboard --------------------------------------------------------------------

StatisticsView::~StatisticsView()
{
    // Listeners and back-key entries refer to this object, so they are removed before its members
    // go.
    m_listeners.removeAll();
    KeyboardDispatcher::getInstance()->removeAll(this);
    // The base class releases the list after this body, so its pointer to this data source is
    // cleared while both still exist.
    if (m_scoreList)
        m_scoreList->setDataSource(nullptr);
}

bool StatisticsView::init()
{
    if (!engine::LayerColor::initWithColor(kVeil))
        return false;
    initUI();
    // The panel is the one widget the view can't do without: the touch handler uses it untested.
    // The others may be missing and are tested where they are used.
    if (!m_panel)
        return false;
    initEvent();
    setVisible(false);
    return true;
}

void StatisticsView::initUI()
{
    engine::Node* root = engine::CSLoader::createNode(kLayoutFile);
    if (!root)
        return;
    addChild(root);
    m_panel = dynamic_cast<engine::ui::Layout*>(root->getChildByName("BACKGROUND"));
    if (!m_panel) {
        engine::log("StatisticsView: \"%s\" has no panel BACKGROUND", kLayoutFile);
        return;
    }
    m_matchName = dynamic_cast<engine::ui::Text*>(m_panel->getChildByName("TEXT_MATCH_NAME"));

    m_detailButton = engine::ui::Button::create("myscore/his_im.png");
    if (m_detailButton) {
        m_detailButton->setName("detail_button");
        // Anchored at the right edge, like the time label below, so the given place is where the
        // widget ends and a wider one grows to the left.
        m_detailButton->setAnchorPoint(Vec2(1, 0.5f));
        m_detailButton->setPosition(kDetailButtonRight);
        m_panel->addChild(m_detailButton);
    }
    m_timeLabel = createLabelCream24("", kTimeLabelRight, Vec2(1, 0.5f));
    if (m_timeLabel) {
        m_timeLabel->setName("time_label");
        m_panel->addChild(m_timeLabel);
    }
    m_scoreList = engine::extension::TableView::create(this, engine::Size(kRowWidth, kListHeight));
    if (m_scoreList) {
        m_scoreList->setName("score_list");
        m_scoreList->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        m_scoreList->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
        // Reads the row count from the model at once, so lines stored before this view was made
        // are already in the list.
        m_scoreList->reloadData();
        m_scoreList->setPosition(kScoreListPlace);
        m_panel->addChild(m_scoreList);
    }
    m_lookerTable = LookerTable::create();
    if (m_lookerTable) {
        m_lookerTable->setName("looker_table");
        m_lookerTable->setPosition(Vec2::ZERO);
        m_panel->addChild(m_lookerTable);
    }
}

void StatisticsView::initEvent()
{
    // Every touch is claimed, so the table under the board gets none while it is shown.
    m_touchListener = pagekit::swallowTouches(this, {}, [this](engine::Touch* touch) {
        // The panel's bounding box is in its parent's coordinates, so the touch is converted to
        // that space before the test.
        engine::Node* frame = m_panel->getParent();
        if (!frame
            || !m_panel->getBoundingBox().containsPoint(frame->convertToNodeSpace(touch->getLocation())))
            hide();
    });
    // A hidden board must not claim touches; show() turns the listener on.
    m_touchListener->setEnabled(false);

    m_listeners.add(events::kGamebillOk, [this](engine::EventCustom*) {
        if (m_scoreList)
            m_scoreList->reloadData();
    });
    if (m_detailButton) {
        pagekit::onTouchEnded(m_detailButton, [this] { showDetail(); });
    }
}

void StatisticsView::show()
{
    // Shown twice, one hide or back key must still take it off the stack.
    KeyboardDispatcher* keys = KeyboardDispatcher::getInstance();
    if (!keys->hasDelegate(this))
        keys->addDelegate(this);
    setVisible(true);
    m_touchListener->setEnabled(true);

    const MatchInfo& match = *GameData::getInstance()->GetMatchInfo();
    // Decided anew on each show, by comparing the match's owner with the signed-in account.
    if (m_detailButton)
        m_detailButton->setVisible(
            static_cast<unsigned int>(match.ownerId) == UserData::getInstance()->getAccountID());
    if (m_matchName)
        m_matchName->setString(match.name);
    // The score listener reloads only the score list, so this call is where the view brings the
    // watchers up to date.
    if (m_lookerTable)
        m_lookerTable->updateTable();
    // Until the reply arrives the list keeps the rows of its last reload.
    GameData::getInstance()->RequestMatchChipsStatus();
}

void StatisticsView::hide()
{
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    setVisible(false);
    m_touchListener->setEnabled(false);
}

bool StatisticsView::onKeyReleased()
{
    hide();
    return true;
}

void StatisticsView::setTimeString(const std::string& text)
{
    if (m_timeLabel)
        m_timeLabel->setString(text);
}

void StatisticsView::showDetail()
{
    // If creation fails the pointer stays null, and the next touch on the button tries again. Once
    // made, the same child is shown each time.
    if (!m_recordDetail) {
        m_recordDetail = RecordDetail::create();
        if (!m_recordDetail)
            return;
        addChild(m_recordDetail);
    }
    m_recordDetail->show();
}

bool StatisticsView::isTouchEnabled() const
{
    // The listener is null until initEvent() has run, which counts as touches off.
    return m_touchListener && m_touchListener->isEnabled();
}

engine::Size StatisticsView::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return engine::Size(kRowWidth, kRowHeight);
}

engine::extension::TableViewCell* StatisticsView::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    // Null either when no cell is free for reuse or when the cast fails; both lead to a new cell.
    ScoreCell* cell = dynamic_cast<ScoreCell*>(table->dequeueCell());
    if (!cell)
        cell = ScoreCell::create();
    const std::vector<ChipsStatus>& lines = *GameData::getInstance()->GetGameUserChipsStatus();
    if (cell && idx >= 0 && static_cast<size_t>(idx) < lines.size())
        cell->updateInfo(lines[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t StatisticsView::numberOfCellsInTableView(engine::extension::TableView*)
{
    // The count and the rows come from the same vector in the model, with no copy between them, so
    // after that vector changes the list needs a reloadData() to match it again.
    return static_cast<ssize_t>(GameData::getInstance()->GetGameUserChipsStatus()->size());
}
