// The discover page's hot list: the hold'em matches and then the baccarat rooms the server
// offers, every row open; a touch joins the match on its own game server or enters the room.
#pragma once

#include "Scenes/Home/lobby/MatchListView.h"

class HotTableView : public MatchListView {
public:
    ENGINE_CREATE_FUNC(HotTableView)
    bool init() override;

protected:
    HotTableView() = default;

    size_t rowCount() const override;
    void fillRow(MatchCell& cell, size_t index) override;
    void joinRow(size_t index) override;
};
