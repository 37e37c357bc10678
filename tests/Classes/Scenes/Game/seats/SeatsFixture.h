// The seat views and the hole cards at a table of the stand-in game server: the table
// model joined through a snapshot the test shapes (six or nine seats), the shipped
// resources and emote table, and nine seat views on a seat layer as the table scene
// places them (seat s at local position s).
#pragma once

#include "Classes/Scenes/Game/controls/ControlsFixture.h"

#include "Scenes/Game/seats/PlayerView.h"
#include "common/ConfigManager.h"
#include "engine/scene/LayerColor.h"

#include <string>

namespace tabletest {

class SeatsTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        ConfigManager::getInstance()->parseSelfEmoteCfg();
    }

    // Ann (the local player) watching a table of the given size with Bob on seat 1 and Cid
    // on seat 4, or seated on seat 0 when seated is true.
    static Snapshot tableOf(int seats, bool seated)
    {
        Snapshot s;
        s.match.seatCount = seats;
        s.seatCount = seats;
        s.members = { { kSelfId, "Ann" }, { 2002, "Bob" }, { 2003, "Cid" } };
        s.seated = { { 2002, "Bob", 1, 4, 5000, 0, -1, -1, 0 }, { 2003, "Cid", 4, 5, 1200, 0, -1, -1, 0 } };
        if (seated)
            s.seated.insert(s.seated.begin(), { kSelfId, "Ann", 0, 4, 800, 0, -1, -1, 0 });
        return s;
    }

    // The felt and the nine seat views "seat_0" .. "seat_8" at their own positions.
    void placeSeats()
    {
        kit.scene()->addChild(engine::LayerColor::create(engine::Color4B(16, 84, 52, 255), 720, 1280), -1);
        layer = engine::Layer::create();
        kit.scene()->addChild(layer, 1);
        for (int s = 0; s < 9; ++s) {
            seats[s] = PlayerView::create();
            ASSERT_NE(seats[s], nullptr);
            seats[s]->setName("seat_" + std::to_string(s));
            seats[s]->setLocalIdx(s, false, ArcMoveBy::Clockwise);
            layer->addChild(seats[s]);
        }
    }

    engine::Layer* layer = nullptr;
    PlayerView* seats[9] = {};
};

} // namespace tabletest
