// The host's buy-in applications: a full-screen sub-page listing every pending application
// of the matches the player hosts, top down as the lobby model keeps them (grouped by
// match, the match's name above its first one), each with approve and deny buttons. The
// page keeps no copy: it reloads on each change of the model's list, shown or hidden, and
// tells the host when the server refused a decision. Show, hide and the back key are the
// base's. Main thread only.
//
//   MatchApplyLitstPage* page = MatchApplyLitstPage::create();
//   scene->addChild(page, 512);
//   page->show();
//
// Widget names: the base's, "cover" (the dimming over the frame) and "apply_list".
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"

class MatchApplyLitstPage : public TitleWithBackLayer, public engine::extension::TableViewDataSource {
public:
    static constexpr float kListWidth = 720;
    static constexpr float kListHeight = 1120;
    static constexpr float kRefusalToastSeconds = 2;

    ENGINE_CREATE_FUNC(MatchApplyLitstPage)
    ~MatchApplyLitstPage() override;

    void show() override;

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

    engine::extension::TableView* getList() const { return m_list; }

protected:
    MatchApplyLitstPage() = default;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void initUI();
    void initEvent();

    engine::extension::TableView* m_list = nullptr;
    MessageListeners m_listeners;
};
