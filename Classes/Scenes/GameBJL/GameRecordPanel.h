// The baccarat room's history panel from "Baccarat_record.csb", opened by the road button:
// the bet limits of the room's mode, or the roads with six counters (rounds, player and
// banker wins, ties, player and banker pairs). It asks for the road record when it opens
// and at every new round while open, and redraws from every record that arrives. A touch
// on its background closes it; any number may be open at once.
#pragma once

#include "base/SmartWidget.h"

#include "engine/scene/Layer.h"

#include <string>
#include <vector>

class RoadPicTotal;
struct tagBaccaratResultRecord;

class GameRecordPanel : public engine::Layer {
public:
    static constexpr const char* kLayout = "Baccarat_record.csb";

    // The six counts of a road record.
    struct Counts {
        int rounds = 0;
        int playerWins = 0;
        int bankerWins = 0;
        int ties = 0;
        int playerPairs = 0;
        int bankerPairs = 0;
    };
    static Counts count(const std::vector<tagBaccaratResultRecord>& record);
    // 1000 and more as "<thousands>k" (cut down), smaller amounts as they are.
    static std::string getLimitString(int amount);

    ENGINE_CREATE_FUNC(GameRecordPanel)
    bool init() override;
    void onEnter() override;

    void refreshLimit();
    void refreshWay();
    void requestRecordOnGameStart();
    void refreshRecordValue();
    SmartWidget getWidget(const std::string& name);
    RoadPicTotal* getRoads() const { return m_roads; }

    void onTouchWay(engine::Ref* sender);
    void onTouchLimit(engine::Ref* sender);
    void onTouchBG(engine::Ref* sender);

protected:
    GameRecordPanel() = default;
    ~GameRecordPanel() override;

private:
    void initUI();
    void initEvent();
    void initTouchEvent();

    SmartWidget m_root;
    RoadPicTotal* m_roads = nullptr;
};
