// The road maps as drawn on the road panel: the bead plate, the big road, the hidden direct
// road and the three derived roads, each rebuilt from the whole road record by setInfo. The
// placing rules are road::BigRoadGrid and friends (RoadGrid.h); these layers only put the
// pictures where those rules say.
#pragma once

#include "Scenes/GameBJL/RoadGrid.h"

#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine::ui {
class Layout;
}

// The bead plate: one picture per round, six to a column from the top, the last 24 rounds.
class RoadPicNormal : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(RoadPicNormal)
    bool init() override;

    void setInfo(const std::vector<tagBaccaratResultRecord>& records);
    void addCell(const road::BeadCell& cell);
    engine::Node* getContent() const { return m_content; }

private:
    static constexpr float kOriginX = 28.0f;
    static constexpr float kTopY = 280.0f;
    static constexpr float kCellWidth = 52.0f;
    static constexpr float kCellHeight = 52.0f;
    engine::Node* m_frame = nullptr;
    engine::Node* m_content = nullptr;
};

// The big road, drawn in a clipping panel that scrolls one cell left for every new column
// from run column 19 on.
class RoadPicBig : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(RoadPicBig)
    bool init() override;

    void setInfo(const std::vector<tagBaccaratResultRecord>& records);
    void addCell(int value);
    void setIcon(const std::string& first, const std::string& second, float scale);
    void setVisibleColumnRow(int columns, int rows);

    const road::BigRoadGrid& grid() const { return m_grid; }
    engine::Node* getContent() const { return m_content; }
    engine::ui::Layout* getPanel() const { return m_panel; }

    static constexpr float kCellSize = 26.1f;

private:
    void createPoint(const road::PlacedCell& cell);
    void containerForward();

    static constexpr float kOriginX = 12.0f;
    static constexpr float kTopY = 140.0f;
    road::BigRoadGrid m_grid;
    std::string m_firstIcon = "baccarat_bigRoad_blue.png";
    std::string m_secondIcon = "baccarat_bigRoad_red.png";
    float m_iconScale = 1.0f;
    engine::ui::Layout* m_panel = nullptr;
    engine::Node* m_content = nullptr;
};

// The big road's columns without their height limit; hidden, its table feeds the derived
// roads.
class RoadPicBigDirect : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(RoadPicBigDirect)
    bool init() override;

    void setInfo(const std::vector<tagBaccaratResultRecord>& records);
    void addCell(int value);
    const road::ColumnTable& getValueArr() const { return m_grid.table(); }
    engine::Node* getContent() const { return m_content; }

private:
    void drawCell(const road::PlacedCell& cell);

    static constexpr float kOriginX = 18.0f;
    static constexpr float kTopY = 140.0f;
    static constexpr float kCellSize = 26.0f;
    road::DirectRoadGrid m_grid;
    engine::Node* m_content = nullptr;
};

// A derived road: red and blue marks from comparing the direct road's columns with the
// column interval + 1 before, drawn as a big road of their own.
class RoadPicSmall : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(RoadPicSmall)
    bool init() override;

    void setInfo(const road::ColumnTable& table);
    void setCompareInterval(int interval) { m_interval = interval; }
    int getCompareInterval() const { return m_interval; }
    RoadPicBig* getRoad() const { return m_road; }

private:
    RoadPicBig* m_road = nullptr;
    int m_interval = 0;
};

// The six roads of the road panel in their places.
class RoadPicTotal : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(RoadPicTotal)
    bool init() override;

    void setInfo(const std::vector<tagBaccaratResultRecord>& records);

    RoadPicNormal* getBeadPlate() const { return m_bead; }
    RoadPicBig* getBigRoad() const { return m_big; }
    RoadPicBigDirect* getDirectRoad() const { return m_direct; }
    RoadPicSmall* getDerivedRoad(int interval) const;

private:
    RoadPicNormal* m_bead = nullptr;
    RoadPicBig* m_big = nullptr;
    RoadPicBigDirect* m_direct = nullptr;
    RoadPicSmall* m_small[3] = {};
};
