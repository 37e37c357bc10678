// The collected hands: one row per hand the player saved at the table, with when and where
// it was played, the blinds, the player's cards and the board, the result and the chips
// won. A touched row opens its replay through the lobby's callback; a row's open button
// slides it aside onto its delete button. The title bar counts the hands against the VIP
// level's limit. The rows are the lobby model's list, asked for again at every showing.
// Main thread only.
#pragma once

#include "Scenes/Home/model/HandRecords.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <array>
#include <functional>

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

class MyGamesCell : public engine::extension::TableViewCell {
public:
    // How far the row slides to show its delete button.
    static constexpr float kSlide = 146;
    static constexpr float kSlideSeconds = 0.1f;

    ENGINE_CREATE_FUNC(MyGamesCell)
    ~MyGamesCell() override;

    InningInfo getInningInfo() const { return m_record; }
    void upateInfo(const InningInfo& record);
    void open();
    void close();
    void resetPos();

    bool isMoving() const { return m_moving; }
    engine::Scale9Sprite* getContent() const { return m_content; }
    engine::Label* getResultLabel() const { return m_resultLabel; }
    engine::Label* getWinLabel() const { return m_winLabel; }
    engine::Label* getBlindsLabel() const { return m_blindsLabel; }
    engine::Label* getTimeLabel() const { return m_timeLabel; }
    engine::Label* getNameLabel() const { return m_nameLabel; }
    engine::Sprite* getKindIcon() const { return m_kindIcon; }
    engine::Sprite* getChipsIcon() const { return m_chipsIcon; }
    engine::Sprite* getHoleCard(int i) const { return m_holeCards[static_cast<size_t>(i)]; }
    engine::Sprite* getBoardCard(int i) const { return m_boardCards[static_cast<size_t>(i)]; }
    engine::ui::Button* getOpenButton() const { return m_openButton; }
    engine::ui::Button* getDeleteButton() const { return m_deleteButton; }

protected:
    MyGamesCell() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();
    void slide(float dx);

    engine::Scale9Sprite* m_content = nullptr;
    engine::Label* m_timeLabel = nullptr;
    engine::Sprite* m_kindIcon = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Sprite* m_chipsIcon = nullptr;
    engine::Label* m_blindsLabel = nullptr;
    engine::Label* m_resultLabel = nullptr;
    engine::Label* m_winLabel = nullptr;
    engine::ui::Button* m_openButton = nullptr;
    std::array<engine::Sprite*, 5> m_boardCards {};
    std::array<engine::Sprite*, 2> m_holeCards {};
    engine::ui::Button* m_deleteButton = nullptr;
    bool m_moving = false;
    InningInfo m_record;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};

class MyGamesPage : public TitleWithBackLayer,
                    public engine::extension::TableViewDataSource,
                    public engine::extension::TableViewDelegate {
public:
    static constexpr float kRowHeight = 200;
    using ReplayCallback = std::function<void(long long matchId, int handNo)>;

    ENGINE_CREATE_FUNC(MyGamesPage)

    void show() override;
    void setRecentGameCallback(ReplayCallback callback) { m_replayCallback = std::move(callback); }
    void updateTitles();

    engine::extension::TableView* getList() const { return m_list; }
    engine::ui::Button* getCounter() const { return m_optionButton; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView*, ssize_t) override;
    engine::Size cellSizeForTable(engine::extension::TableView*) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell) override;

protected:
    MyGamesPage() = default;
    ~MyGamesPage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void initUI();
    void initEvent();

    engine::extension::TableView* m_list = nullptr;
    MessageListeners m_listeners;
    ReplayCallback m_replayCallback;
};
