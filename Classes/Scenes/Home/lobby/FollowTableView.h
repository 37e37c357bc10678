// The discover page's followed list: the matches and rooms of the followed tables, open ones
// first (the lobby model keeps that order); a closed row shows the rest mask and takes no join.
#pragma once

#include "Scenes/Home/lobby/MatchListView.h"

class FollowTableView : public MatchListView {
public:
    ENGINE_CREATE_FUNC(FollowTableView)
    bool init() override;

protected:
    FollowTableView() = default;

    size_t rowCount() const override;
    void fillRow(MatchCell& cell, size_t index) override;
    void joinRow(size_t index) override;
};
