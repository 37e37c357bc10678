// The player's own matches: the hold'em matches of the lobby's match cache that the
// signed-in player created, one list row per local calendar day (the latest day at the top),
// each row a grid of match cards two to a line with the name, the blinds, the duration or
// hand limit and a kind badge. A touched card joins its match on the game server; a
// finished card opens its bill and remembers, across runs, that it was opened. The apply
// button leads to the pending chip applications while one waits. Main thread only.
//
// Nothing fills the list by itself: _refresh does.
//
// Names, for finding them: "my_match_list", "my_match_apply"; in a card "match_name",
// "match_blinds", "match_limit", "match_over", "match_kind", "match_unclicked".
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/render/Sprite.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct MatchInfo;
namespace engine {
class EventListenerTouchOneByOne;
class Event;
class Label;
class Touch;
namespace ui {
class Button;
}
} // namespace engine

// One match card.
struct MatchItemInfo {
    MatchItemInfo() = default;
    // Every field from the cached match; not finished, no bill.
    void setInfo(const MatchInfo* match);

    long long matchId = 0; // 64-bit, as every match id of the system
    std::string name;
    bool finished = false; // the card stands for a finished match's bill
    std::string creatorName;
    long long time = 0; // seconds since 1970: the sort key and the card's day
    int kind = 0; // 1 and 3 choose the badge
    int limitType = 0; // 1: limited by duration (minutes), otherwise by hands
    int limit = 0;
    int smallBlind = 0;
    int bigBlind = 0;
    long long billId = 0;
};

class MyMatchNode : public engine::Sprite {
public:
    // A vertical move of more than this is a scroll of the list, not a touch of the card.
    static constexpr float kMoveTolerance = 10;

    static MyMatchNode* create();
    ~MyMatchNode() override;

    void setMatchClickListener(std::function<void(MatchItemInfo&)> listener)
    {
        m_listener = std::move(listener);
    }
    void updateInfo(const MatchItemInfo& info);
    bool isNodeClicked() const;
    void setNodeClicked();
    // The stored-preference key of a match's opened mark: "match_node_click__<id>".
    static std::string clickedKey(long long matchId);

    const MatchItemInfo& getInfo() const { return m_info; }
    bool isPressed() const { return m_pressed; }

    // Shown and the point on the card (the listener's claim test).
    bool claimsTouchAt(const engine::Vec2& worldLocation) const;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMove(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnd(engine::Touch* touch, engine::Event* event);

protected:
    MyMatchNode() = default;
    // The card's picture, then its widgets and its touch listener. Not an override of init:
    // the sprite's own set-up calls init again.
    bool initCard();
    void onEnter() override { engine::Sprite::onEnter(); }
    void onExit() override { engine::Sprite::onExit(); }

private:
    void _initUI();
    void _initEvent();

    std::function<void(MatchItemInfo&)> m_listener;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_blindsLabel = nullptr;
    engine::Label* m_limitLabel = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_pressed = false;
    engine::Sprite* m_finishedPicture = nullptr;
    MatchItemInfo m_info;
    engine::Sprite* m_kindBadge = nullptr;
    engine::Sprite* m_unclickedBadge = nullptr;
};

class TableViewCellMatchesOfDay : public engine::extension::TableViewCell {
public:
    static constexpr float kRowWidth = 720;
    static constexpr float kLineHeight = 204;
    static constexpr float kDateHeight = 78;

    ENGINE_CREATE_FUNC(TableViewCellMatchesOfDay)
    // 720 x (lines x 204 + 78) for n cards, two to a line.
    static engine::Size rowSize(size_t cards);

    void setMatchClickListener(std::function<void(MatchItemInfo&)> listener)
    {
        m_listener = std::move(listener);
    }
    void updateCell(const std::vector<MatchItemInfo>& cards);
    void _updateEachMatch(const std::vector<MatchItemInfo>& cards);

    engine::Label* getDateLabel() const { return m_dateLabel; }
    const std::vector<MyMatchNode*>& getCards() const { return m_cards; }

protected:
    TableViewCellMatchesOfDay() = default;
    bool init() override;

private:
    void _initUI() { }
    void _rebuildCell(const std::vector<MatchItemInfo>& cards);

    std::vector<MatchItemInfo> m_matches;
    engine::Label* m_dateLabel = nullptr;
    std::vector<MyMatchNode*> m_cards;
    std::function<void(MatchItemInfo&)> m_listener;
};

class MyMatchListPage : public TitleWithBackLayer, public engine::extension::TableViewDataSource {
public:
    ENGINE_CREATE_FUNC(MyMatchListPage)
    ~MyMatchListPage() override;

    void show() override;
    void setShowBillDetialCallback(std::function<void(long long billId)> callback)
    {
        m_billDetailCallback = std::move(callback);
    }
    void setShowMatchListPageCallback(std::function<void()> callback)
    {
        m_applyListCallback = std::move(callback);
    }

    void _refresh();
    std::vector<MatchItemInfo> _getMyMatches() const;
    void onMatchClick(MatchItemInfo& card);
    // The day key of a time: local year and day of the year, ordered by date.
    static int dayKey(long long time);

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override
    {
        return static_cast<ssize_t>(m_dayKeys.size());
    }

    engine::extension::TableView* getList() const { return m_list; }
    engine::ui::Button* getApplyButton() const { return m_applyButton; }
    const std::vector<int>& getDayKeys() const { return m_dayKeys; }

protected:
    MyMatchListPage() = default;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void _initUI();
    void _initEvent();
    void showApplyButton();

    std::map<int, std::vector<MatchItemInfo>> m_days;
    std::vector<int> m_dayKeys;
    engine::extension::TableView* m_list = nullptr;
    std::function<void(long long)> m_billDetailCallback;
    engine::ui::Button* m_applyButton = nullptr;
    std::function<void()> m_applyListCallback;
    MessageListeners m_listeners; // "ApplyChipCountChange"
};
