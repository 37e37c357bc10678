/*
 * Shows one player's details over a dimmed table, with a list of emotes to send and, in poker, the
 * player's statistics. The caller uses show to make it visible and touchable, and setPlayer to
 * fill it; setPlayer also requests the statistics, which come back later as an event handled by
 * onStatistic. Whether the player is the user decides which emotes are listed and how the analysis
 * button behaves. Closing only hides the panel, so the same object serves the next player. The
 * analysis page hangs on the scene rather than on the panel and is hidden along with it.
 */
#include "Scenes/Game/overlays/PlayerInteractivePanel.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/overlays/SelfEmoteCell.h"
#include "Scenes/Game/seats/EmoteActionManager.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Record/UserPreferencePage.h"
#include "base/KeyboardDispatcher.h"
#include "base/PageKit.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "base/WidgetFactory.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/AvartarView.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

using engine::Vec2;
using engine::extension::TableView;
using engine::extension::TableViewCell;

namespace {

const Vec2 kAvatarPlace(335, 583);
const engine::Size kEmoteListSize(615, 210);
const Vec2 kEmoteListPlace(30, 0);
const engine::Size kCoverSize(615, 160);
const engine::Color4B kCoverColour(166, 166, 166, 150);
// The middle of the cover, half of 615 by 160; the label is anchored at its centre, so the text
// sits centred.
const Vec2 kCoverTextPlace(307, 80);
constexpr int kCoverTextZ = 100;
constexpr float kCoverTextSize = 24;
const engine::Color4B kDimming(0, 0, 0, 155);
constexpr const char* kMagicEmoteEvent = "Use Magic Emote";
constexpr const char* kMagicEmoteCost = "Cost Chips";

// Captions and ornaments belonging to the statistics; initUI shows or hides them together with the
// value widgets.
const char* const kStatisticDecoration[]
    = { "TEXT_BETRATE", "WINRATE", "TEXT_BETRATE_NOTE", "WINRATE_BG", "LL1", "LL2", "HNADS", "LINE2" };

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

// Expects a value already scaled to 100 and keeps one decimal: 33.333 becomes "33.3%".
std::string percent(double value)
{
    return formatText("%0.1f%%", value);
}

void setText(engine::ui::Text* widget, const std::string& value)
{
    if (widget)
        widget->setString(value);
}

} // namespace

// The keyboard registration is dropped here too, because the panel may be destroyed while still
// shown, without hide having run. The releases match the retain made for each emote node in
// initUI.
PlayerInteractivePanel::~PlayerInteractivePanel()
{
    m_listeners.removeAll();
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    for (engine::Node* node : m_selfEmoteNodes)
        node->release();
}

bool PlayerInteractivePanel::init()
{
    if (!LayerColor::initWithColor(kDimming))
        return false;
    setName("player_panel");
    // Read before initUI, which uses it to decide whether the statistics widgets are visible. It
    // is not read again afterwards, so the panel keeps the game type it was made under.
    m_poker = GameData::getInstance()->GetCurrentGameType() == GAME_TYPE_POKER;
    if (!initUI())
        return false;
    initEvent();
    return true;
}

bool PlayerInteractivePanel::initUI()
{
    engine::Node* root = engine::CSLoader::createNode(kLayout);
    if (!root)
        return false; // the loader said why
    addChild(root);
    m_background = getUINode<engine::Node>(root, "BACKGROUND");
    // The one widget the panel cannot do without: the avatar, the list and the cover are its
    // children, and the touch test uses its bounds.
    if (!m_background) {
        engine::log("PlayerInteractivePanel: \"%s\" has no \"BACKGROUND\"", kLayout);
        return false;
    }
    m_nickname = getUINode<engine::ui::Text>(m_background, "TEXT_NICKNAME");
    m_userId = getUINode<engine::ui::Text>(m_background, "TEXT_USERID");
    m_hands = getUINode<engine::ui::Text>(m_background, "HNADS_VALUE");
    m_betRate = getUINode<engine::ui::Text>(m_background, "TEXT_BETRATE_VALUE");
    m_winRate = getUINode<engine::ui::Text>(m_background, "WINRATE_VALUE");
    m_winRateBar = getUINode<engine::ui::LoadingBar>(m_background, "WINRATE_PROCESS");
    m_analysisButton = getUINode<engine::ui::Button>(m_background, "BUTTON_DETAIL_DATA");
    m_statisticNodes = { m_hands, m_betRate, m_winRate, m_winRateBar, m_analysisButton };
    for (const char* name : kStatisticDecoration)
        m_statisticNodes.push_back(getUINode<engine::Node>(m_background, name));
    // Entries may be null where the layout lacks a widget. Outside poker the whole block
    // disappears, the analysis button included.
    for (engine::Node* node : m_statisticNodes) {
        if (node)
            node->setVisible(m_poker);
    }
    if (m_analysisButton) {
        pagekit::onTouchEnded(m_analysisButton, [this] { onAnalysisButton(); });
    }

    m_avatar = AvartarView::create();
    if (m_avatar) {
        m_avatar->setName("panel_avatar");
        m_avatar->setPosition(kAvatarPlace);
        m_background->addChild(m_avatar);
    }

    // The nodes are built once and moved between cells, so the panel holds its own reference to
    // each; otherwise taking one out of its cell could destroy it. Their order must match the
    // configuration, since the same index later picks the emote to send. That is why a failed node
    // is replaced by an empty one and not skipped.
    for (const SelfEmote& emote : ConfigManager::getInstance()->getSelfEmoteCfg()) {
        engine::Node* node = EmoteActionManager::getInstance()->getEmoteNode(emote.File1);
        if (!node)
            node = engine::Node::create(); // the cell stays, empty: the loader said why
        node->retain();
        m_selfEmoteNodes.push_back(node);
    }

    m_emoteList = TableView::create(this, kEmoteListSize);
    m_emoteList->setName("emote_list");
    m_emoteList->setDirection(engine::extension::ScrollView::Direction::HORIZONTAL);
    m_emoteList->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_emoteList->setDelegate(this);
    m_emoteList->setPosition(kEmoteListPlace);
    m_background->addChild(m_emoteList);

    m_watcherCover = engine::LayerColor::create(kCoverColour, kCoverSize.width, kCoverSize.height);
    m_watcherCover->setName("watcher_cover");
    m_watcherCover->setPosition(kEmoteListPlace);
    engine::Label* coverText = createLabel(text("ERROR_WATHCER_USE_EMOTE"),
        engine::Color4B(255, 255, 255, 255), kSystemFont, kCoverTextSize, Vec2(0.5f, 0.5f), kCoverTextPlace);
    if (coverText) {
        coverText->setName("watcher_cover_text");
        m_watcherCover->addChild(coverText, kCoverTextZ);
    }
    // Added after the list so that it is drawn over it; setPlayer decides for each player whether
    // it is visible.
    m_background->addChild(m_watcherCover);

    m_touchListener = pagekit::swallowTouches(this);
    m_touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        // The bounding box is expressed in the coordinates of the background's parent, so the
        // touch is converted to that space and not to the background's own.
        const Vec2 point = m_background->getParent()->convertToNodeSpace(touch->getLocation());
        if (!m_background->getBoundingBox().containsPoint(point))
            hide();
    };
    // Stays off until show, because an enabled listener would swallow the table's touches while
    // the panel is not in use.
    m_touchListener->setEnabled(false);
    return true;
}

void PlayerInteractivePanel::initEvent()
{
    // The event's data is only borrowed for the call; onStatistic checks it for null and copies
    // what it keeps.
    m_listeners.add(events::kWinLostInfo, [this](engine::EventCustom* event) {
        onStatistic(static_cast<const tagAccountStatistic*>(event->getUserData()));
    });
    m_listeners.add(events::kRequestStatisicSucessNotify, [this](engine::EventCustom* event) {
        // The charged cost type travels in the pointer-sized user data itself.
        if (static_cast<int>(reinterpret_cast<intptr_t>(event->getUserData())) == STATISTIC_COST_OTHER)
            showUserPreferencePage();
    });
}

// --- shown and hidden ---------------------------------------------------------------------

void PlayerInteractivePanel::show()
{
    KeyboardDispatcher::getInstance()->addDelegate(this);
    setVisible(true);
    m_touchListener->setEnabled(true);
}

void PlayerInteractivePanel::hide()
{
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    // The page is a child of the scene, so hiding the panel alone would leave it on screen.
    UserPreferencePage* page = getPreferencePage();
    if (page && page->isVisible())
        page->hide();
    setVisible(false);
    m_touchListener->setEnabled(false);
}

bool PlayerInteractivePanel::onKeyReleased()
{
    hide();
    return true;
}

// --- the player ---------------------------------------------------------------------------

void PlayerInteractivePanel::setPlayer(const PlayerBaseInfo& member, int seat)
{
    m_player = member;
    m_seat = seat;
    m_hasStatistic = false;
    m_ownProfile = static_cast<unsigned int>(member.playerId) == UserData::getInstance()->getAccountID();
    bool listTouchable = true;
    if (m_ownProfile) {
        if (m_analysisButton)
            m_analysisButton->setTitleText(text("GAME_PLAYER_DETAIL_VIP"));
        m_watcherCover->setVisible(false);
    } else {
        if (m_analysisButton)
            m_analysisButton->setTitleText(text("GAME_PLAYER_DETAIL_DIAMOND"));
        // A watcher cannot throw emotes: the list lies under the grey cover.
        listTouchable = GameData::getInstance()->GetUserPost() != -1;
        m_watcherCover->setVisible(!listTouchable);
    }
    m_emoteList->setTouchEnabled(listTouchable);
    // Has to come after the choice above, as it overrides it: with no seat to send to, both the
    // list and its cover are hidden.
    if (seat == -1) {
        m_watcherCover->setVisible(false);
        m_emoteList->setVisible(false);
    } else {
        m_emoteList->setVisible(true);
    }
    if (m_avatar)
        m_avatar->setAvartarInfo(member.photoId, false);
    setText(m_nickname, member.nickname);
    setText(m_userId, formatText(text("PLAYER_DETAIL_ID_FORMAT"), member.playerId));
    // The list callbacks choose between the two emote sets by m_ownProfile, so the reload must
    // follow its assignment.
    m_emoteList->reloadData();
    if (m_poker)
        HomeData::getInstance()->RequestGameWinAndLost(member.playerId);
}

void PlayerInteractivePanel::onStatistic(const tagAccountStatistic* statistic)
{
    // The answer names its player: one asked for by another panel, or for the player shown
    // before, is not this player's.
    if (!statistic || !isVisible() || statistic->accountId != static_cast<unsigned int>(m_player.playerId))
        return;
    m_statistic = *statistic;
    m_hasStatistic = true;
    const int hands = statistic->totalHands;
    // Zero hands would divide by zero, so 1 is used instead. Being a double, the divisor also
    // keeps the fractions: 200 hands with 50 won and 80 entered give "25.0%" and "40.0%".
    const double divisor = hands == 0 ? 1 : hands;
    const int entered = statistic->texasStatistic.counters[tagTexasAccountStatistic::kPotEntryCounter];
    const double winRate = statistic->handsWon / divisor * 100;
    setText(m_hands, std::to_string(hands));
    setText(m_betRate, percent(entered / divisor * 100));
    setText(m_winRate, percent(winRate));
    if (m_winRateBar)
        m_winRateBar->setPercent(static_cast<float>(winRate));
}

// For the user's own profile the VIP configuration decides, and the page opens directly. For
// another player the balance must be above the floor, as one equal to it is refused, and then only
// a request is sent; the page opens when the matching success event arrives.
void PlayerInteractivePanel::onAnalysisButton()
{
    if (m_ownProfile) {
        if (ConfigManager::getInstance()->getCurrentVIPCfg().readDetail)
            showUserPreferencePage();
        else
            ui::showSystemBox(text("GAME_PLAYER_NO_VIP"), "");
        return;
    }
    if (UserData::getInstance()->GetDiamonNum() > kAnalysisDiamondFloor)
        HomeData::getInstance()->RequestStaticCostReQ(STATISTIC_COST_OTHER, m_player.playerId);
    else
        ui::showSystemBox(text("GAME_PLAYER_NO_MONEY"), text("GAME_PLAYER_TIP"));
}

void PlayerInteractivePanel::showUserPreferencePage()
{
    // The success event may arrive after the panel was closed; the page must not appear then.
    if (!isVisible())
        return;
    engine::Scene* scene = getScene();
    if (!scene) {
        engine::log("PlayerInteractivePanel: no scene to show the style analysis in");
        return;
    }
    // The page is looked up in the scene and created only the first time; later calls reuse it
    // with new data.
    UserPreferencePage* page = getPreferencePage();
    if (!page) {
        page = UserPreferencePage::create();
        if (!page) {
            engine::log("PlayerInteractivePanel: the style analysis page could not be built");
            return;
        }
        page->setName(kPreferencePageName);
        scene->addChild(page, kPreferencePageZOrder);
    }
    // Above whatever the table opened at its depth since it was last shown.
    page->setLocalZOrder(kPreferencePageZOrder);
    page->updateInfo(m_statistic);
    page->show();
}

// Found by name on each call, so the panel holds no pointer that could outlive the page. Null
// means the panel is outside a scene, the page was not made yet, or the name belongs to a node of
// another type.
UserPreferencePage* PlayerInteractivePanel::getPreferencePage() const
{
    engine::Scene* scene = getScene();
    return scene ? dynamic_cast<UserPreferencePage*>(scene->getChildByName(kPreferencePageName)) : nullptr;
}

// --- the emote list -----------------------------------------------------------------------

engine::Size PlayerInteractivePanel::tableCellSizeForIndex(TableView*, ssize_t)
{
    return { SelfEmoteCell::kWidth, SelfEmoteCell::kHeight };
}

// The count comes from the same configuration list that tableCellAtIndex and onEmoteChosen index
// into; these three must choose it by the same flag.
ssize_t PlayerInteractivePanel::numberOfCellsInTableView(TableView*)
{
    ConfigManager* config = ConfigManager::getInstance();
    return static_cast<ssize_t>(
        m_ownProfile ? config->getSelfEmoteCfg().size() : config->getMagicEmoteCfg().size());
}

TableViewCell* PlayerInteractivePanel::tableCellAtIndex(TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<SelfEmoteCell*>(table->dequeueCell());
    if (!cell)
        cell = SelfEmoteCell::create();
    if (!cell)
        return nullptr;
    // A reused cell may still carry what it showed at its former index, so it is emptied before
    // being filled.
    cell->clearEmoteNode();
    const size_t index = static_cast<size_t>(idx);
    if (m_ownProfile) {
        if (index < m_selfEmoteNodes.size()) {
            engine::Node* node = m_selfEmoteNodes[index];
            // A node can have only one parent, and this one may still sit in another cell. Passing
            // false keeps its running actions, so the emote goes on animating after the move.
            node->removeFromParentAndCleanup(false);
            cell->setEmoteNode(node);
        }
    } else {
        const std::vector<MagicEmote>& magic = ConfigManager::getInstance()->getMagicEmoteCfg();
        if (index < magic.size())
            cell->setMagicEmote(magic[index].Icon, magic[index].Cost);
    }
    return cell;
}

// Takes the emote node out as the cell goes into reserve, since the node belongs to the panel and
// will be needed by whichever cell shows that index next.
void PlayerInteractivePanel::tableCellWillRecycle(TableView*, TableViewCell* cell)
{
    if (auto* emoteCell = dynamic_cast<SelfEmoteCell*>(cell))
        emoteCell->clearEmoteNode();
}

void PlayerInteractivePanel::tableCellTouched(TableView*, TableViewCell* cell)
{
    if (cell)
        onEmoteChosen(cell->getIdx());
}

void PlayerInteractivePanel::onEmoteChosen(ssize_t index)
{
    ConfigManager* config = ConfigManager::getInstance();
    const size_t i = static_cast<size_t>(index);
    if (m_ownProfile) {
        // The sign is tested as well as the upper bound, because a negative index turns into a
        // huge value when cast to size_t.
        if (index >= 0 && i < config->getSelfEmoteCfg().size())
            GameData::getInstance()->RequestSendEmote(config->getSelfEmoteCfg()[i].ID, m_seat);
    } else if (index >= 0 && i < config->getMagicEmoteCfg().size()) {
        const MagicEmote emote = config->getMagicEmoteCfg()[i];
        // Only a cost above the balance leads to the store: with 100 chips an emote costing 100 is
        // sent, one costing 101 is not.
        if (emote.Cost > UserData::getInstance()->GetChipsNum()) {
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                events::kSceneOpenstore);
        } else {
            GameData::getInstance()->RequestSendEmote(emote.ID, m_seat);
            // Reported only on the path where the send was requested, not when the store was
            // opened instead.
            analytics::onEvent(kMagicEmoteEvent, { { kMagicEmoteCost, std::to_string(emote.Cost) } });
        }
    }
    // Reached on every path, so the panel closes after a sent emote, after the store event and for
    // an index outside the list.
    hide();
}
