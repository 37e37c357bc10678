/*
 * Pages through reviewed hands with one piece of state, m_currentHand, which the list's data
 * source, the index text and the collect button all read; 0 means that no reply has settled the
 * hand yet. show() and jumpTo() set it and send a request through GameData. When the kReviewResp
 * event arrives, onReviewUpdate() reloads the list from the lines the model holds, then refreshes
 * the index and the collect widgets. The view keeps no copy of the lines, so a change in the model
 * shows only after a reload.
 */
#include "Scenes/Game/overlays/ReviewView.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/overlays/ReviewCell.h"
#include "Scenes/Game/overlays/ReviewRules.h"
#include "base/KeyboardDispatcher.h"
#include "base/PageKit.h"
#include "base/UINode.h"
#include "common/EventNames.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <new>
#include <string>

namespace {

constexpr float kCollectZoom = 0.01f;

} // namespace

ReviewView::~ReviewView()
{
    // The handlers capture this, so they go before any member they use is destroyed.
    m_listeners.removeAll();
    KeyboardDispatcher::getInstance()->removeAll(this);
    // The list is a child, released only by the base class after this body has run; without the
    // reset it would still point at a data source that is gone.
    if (m_list)
        m_list->setDataSource(nullptr);
}

bool ReviewView::init()
{
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 150)))
        return false;
    m_currentHand = 0;
    // Before initEvent(), which attaches its handlers to the buttons found here.
    initUI();
    initEvent();
    setVisible(false);
    return true;
}

// A missing layout or panel ends the setup early without failing init(). The widget members then
// stay null, which is why the other methods test them before use.
void ReviewView::initUI()
{
    engine::Node* root = engine::CSLoader::createNode(kLayoutFile);
    if (!root)
        return;
    addChild(root);
    // A widget of another type under the expected name gives null here, the same as a missing one.
    m_background = dynamic_cast<engine::ui::Widget*>(root->getChildByName("BACKGROUND"));
    if (!m_background)
        return;
    auto button = [this](const char* name) {
        return dynamic_cast<engine::ui::Button*>(m_background->getChildByName(name));
    };
    auto text = [this](const char* name) {
        return dynamic_cast<engine::ui::Text*>(m_background->getChildByName(name));
    };
    m_collectButton = button("BUTTON_COLLECT");
    m_collectCount = text("TEXT_COLLECT_CNT");
    m_currentIndex = text("TEXT_CUR_INDEX");
    m_backButton = button("BUTTON_L");
    m_forwardButton = button("BUTTON_R");
    m_firstButton = button("BUTTON_LL");
    m_lastButton = button("BUTTON_RR");
    // The rules frame the list from above it.
    if (engine::Node* border = m_background->getChildByName("IMAGE_BORDER"))
        border->setLocalZOrder(1);
    if (m_collectButton)
        m_collectButton->setZoomScale(kCollectZoom);

    m_list = engine::extension::TableView::create(
        this, engine::Size(m_background->getContentSize().width, kListHeight));
    if (!m_list)
        return;
    m_list->setName("review_list");
    m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_list->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    // m_currentHand is still 0, so the data source reports no rows and the list starts empty.
    m_list->reloadData();
    m_list->setPosition(engine::Vec2(0, kListY));
    m_background->addChild(m_list);
}

void ReviewView::initEvent()
{
    // Swallowed either way: nothing under the pop-up hears it.
    m_touchListener = pagekit::swallowTouches(this, {}, [this](engine::Touch* touch) {
        if (!m_background || !m_background->getParent()) {
            onKeyReleased();
            return;
        }
        // getBoundingBox() is given in the parent's coordinates, so the touch is converted to the
        // parent's space and not to the panel's own.
        const engine::Vec2 at = m_background->getParent()->convertToNodeSpace(touch->getLocation());
        if (!m_background->getBoundingBox().containsPoint(at))
            onKeyReleased();
    });
    // Off to match the hidden view; show() and hide() switch visibility and touches together.
    m_touchListener->setEnabled(false);

    m_listeners.add(events::kReviewResp, [this](engine::EventCustom*) { onReviewUpdate(); });
    m_listeners.add(events::kCollectUpdate, [this](engine::EventCustom*) { onCollectUpdate(); });

    if (m_collectButton) {
        // The hand is read when the touch ends, not when the handler is attached, so it is the one
        // paged to last.
        pagekit::onTouchEnded(
            m_collectButton, [this] { GameData::getInstance()->RequestCollected(m_currentHand); });
    }
    const struct {
        engine::ui::Button* button;
        int step;
    } paging[] = { { m_firstButton, review::kStepFirst }, { m_backButton, review::kStepBack },
        { m_forwardButton, review::kStepForward }, { m_lastButton, review::kStepLast } };
    for (const auto& entry : paging) {
        if (!entry.button)
            continue;
        // Copied so that the handler holds its own value: the paging array is a local that ends
        // with this method.
        const int step = entry.step;
        entry.button->addTouchEventListener(
            [this, step](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                jumpTo(sender, type, step);
            });
    }
}

void ReviewView::show()
{
    // Shown twice, it must still leave the back-key stack with one hide.
    if (!KeyboardDispatcher::getInstance()->hasDelegate(this))
        KeyboardDispatcher::getInstance()->addDelegate(this);
    setVisible(true);
    m_touchListener->setEnabled(true);
    // Back to 0 before the request, so that onReviewUpdate() takes the reply as the latest hand
    // and not as the one open when the view was last hidden.
    m_currentHand = 0;
    // Until the answer names the hand there is nothing to collect: a touch before it would
    // ask for hand 0, which the server refuses.
    if (m_collectButton)
        m_collectButton->setVisible(false);
    if (m_collectCount)
        m_collectCount->setVisible(false);
    GameData::getInstance()->RequestInningReview(0);
}

void ReviewView::hide()
{
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    setVisible(false);
    m_touchListener->setEnabled(false);
}

bool ReviewView::onKeyReleased()
{
    hide();
    return true;
}

// Sends at most one request per tap: the other touch phases are dropped, and so is a step that
// leads nowhere.
void ReviewView::jumpTo(engine::Ref*, engine::ui::Widget::TouchEventType type, int step)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    const int count = GameData::getInstance()->GetInningCnt();
    // At hand 5 of 20, step -1000 gives -995, raised to 1; +1000 gives 1005, lowered to 20; +1
    // gives 6. With a count of 0 the target is 0, so before the first reply nothing is requested.
    const int target = review::pageTarget(m_currentHand, step, count);
    if (target == m_currentHand)
        return;
    // NOTE: the list keeps the rows of the hand shown before until this hand's reply; the
    // data source draws no row past the lines the new hand has.
    m_currentHand = target;
    GameData::getInstance()->RequestInningReview(target);
    showIndex(target, count);
}

void ReviewView::onReviewUpdate()
{
    GameData* model = GameData::getInstance();
    // The answer to "the latest hand" describes the hand whose number is the hand count.
    if (m_currentHand == 0)
        m_currentHand = model->GetInningCnt();
    // Only after m_currentHand is settled: the row count and the rows both depend on it, and with
    // 0 the list would come out empty.
    if (m_list)
        m_list->reloadData();
    showIndex(m_currentHand, model->GetInningCnt());
    refreshCollect();
}

void ReviewView::onCollectUpdate()
{
    refreshCollect();
}

// Runs after a review reply and after a collect update, so both paths leave the count, the
// button's enabled state and the visibility of the two in agreement.
void ReviewView::refreshCollect()
{
    const CollectStatus state = GameData::getInstance()->GetCollectStatus(m_currentHand);
    if (m_collectCount)
        m_collectCount->setString(
            std::to_string(state.collectedCount) + "/" + std::to_string(state.collectLimit));
    if (m_collectButton)
        m_collectButton->enable(!state.collected);
    // Asks the data source directly, which ignores its argument. While m_currentHand is 0 the
    // answer is 0, so a collect update that comes before the review reply keeps both widgets
    // hidden.
    const bool hasRows = m_list && numberOfCellsInTableView(m_list) > 0;
    if (m_collectButton)
        m_collectButton->setVisible(hasRows);
    if (m_collectCount)
        m_collectCount->setVisible(hasRows);
}

void ReviewView::showIndex(int hand, int count)
{
    if (m_currentIndex)
        m_currentIndex->setString(std::to_string(hand) + "/" + std::to_string(count));
}

engine::Size ReviewView::tableCellSizeForIndex(engine::extension::TableView*, ssize_t)
{
    return engine::Size(ReviewCell::kWidth, ReviewCell::kHeight);
}

engine::extension::TableViewCell* ReviewView::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    // The cast gives null when there is no cell to reuse, and a new one is made.
    ReviewCell* cell = dynamic_cast<ReviewCell*>(table->dequeueCell());
    if (!cell)
        cell = ReviewCell::create();
    if (!cell)
        return nullptr;
    const std::vector<ReviewInfo>* lines
        = m_currentHand != 0 ? &GameData::getInstance()->GetReviewList(m_currentHand) : nullptr;
    // If the list still has eight rows and the new hand has six lines, indexes 6 and 7 end in
    // showNothing(). A reused cell may hold another row's player, so it must be either filled or
    // emptied.
    if (lines && idx >= 0 && static_cast<size_t>(idx) < lines->size())
        cell->updateInfo((*lines)[static_cast<size_t>(idx)]);
    else
        cell->showNothing();
    return cell;
}

ssize_t ReviewView::numberOfCellsInTableView(engine::extension::TableView*)
{
    // Hand 0 stands for "not known yet" and is never looked up in the model.
    if (m_currentHand == 0)
        return 0;
    return static_cast<ssize_t>(GameData::getInstance()->GetReviewList(m_currentHand).size());
}
