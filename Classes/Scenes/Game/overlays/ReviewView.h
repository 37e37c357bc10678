// The table's hand review: a dimmed pop-up that pages through the hands of the running
// match, one line per player of the hand shown, and collects the hand shown. Opening asks
// the game server for the latest hand; a paging button asks for another and shows its
// index at once, while the lines follow when the table model has stored that hand's reply.
// A touch beginning outside the panel or the back key hides it; the table keeps one for its
// life. Main thread only.
//
//   ReviewView* review = ReviewView::create();
//   scene->addChild(review, 256);
//   review->show();
//
// Widget names: the layout's ("BACKGROUND", "BUTTON_COLLECT", "TEXT_COLLECT_CNT",
// "TEXT_CUR_INDEX", "BUTTON_L", "BUTTON_R", "BUTTON_LL", "BUTTON_RR", "IMAGE_BORDER") and
// "review_list" (the list, in "BACKGROUND").
#pragma once

#include "base/KeyboardDispatcherDelegate.h"
#include "common/MessageListeners.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Widget.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"

namespace engine {
class EventListenerTouchOneByOne;
class Node;
class Ref;
namespace ui {
class Button;
class Text;
class Widget;
} // namespace ui
} // namespace engine

class ReviewView : public engine::LayerColor,
                   public engine::extension::TableViewDataSource,
                   public KeyboardDispatcherDelegate {
public:
    static constexpr const char* kLayoutFile = "UIReview.csb";
    static constexpr float kListHeight = 968;
    static constexpr float kListY = 184;

    ENGINE_CREATE_FUNC(ReviewView)
    ~ReviewView() override;

    // On the back-key stack, visible, touches on; starts again at the latest hand.
    void show();
    // Off the back-key stack, hidden, touches off.
    void hide();
    bool onKeyReleased() override;

    // The paging buttons: step -1000, -1, +1 or +1000, on the ended phase.
    void jumpTo(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int step);
    void onReviewUpdate();
    void onCollectUpdate();

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

    // 0 until the first reply after show.
    int getCurrentHand() const { return m_currentHand; }
    engine::extension::TableView* getList() const { return m_list; }
    engine::Node* getPanel() const { return m_background; }

protected:
    ReviewView() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();
    void refreshCollect();
    void showIndex(int hand, int count);

    int m_currentHand = 0;
    engine::ui::Widget* m_background = nullptr;
    engine::ui::Button* m_collectButton = nullptr;
    engine::ui::Text* m_collectCount = nullptr;
    engine::ui::Text* m_currentIndex = nullptr;
    engine::ui::Button* m_backButton = nullptr;
    engine::ui::Button* m_forwardButton = nullptr;
    engine::ui::Button* m_firstButton = nullptr;
    engine::ui::Button* m_lastButton = nullptr;
    engine::extension::TableView* m_list = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr; // the dispatcher holds it
    MessageListeners m_listeners;
};
