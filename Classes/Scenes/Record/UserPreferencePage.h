// The style analysis of one player: thirteen measures of the player's statistic drawn as
// bars with a value and a level, in four groups, their names, thresholds, level captions
// and explanations read from "Player_DataAnalysis.json" in the downloaded configuration.
// The explanation shows while an item's question mark is held. A file with fewer than
// thirteen items shows the items it has (the error log says so). Main thread only.
#pragma once

#include "Scenes/Home/model/AccountRecords.h"
#include "Scenes/Record/PlayerPreferenceData.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/ScrollView.h"

#include <array>
#include <vector>

class UIPressNode;

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

class PFItemView : public engine::Node {
public:
    static constexpr int kBubbleTag = 999;

    static PFItemView* create(ST_PlayerPrefrenceData& definition);
    using engine::Node::init;
    virtual bool init(ST_PlayerPrefrenceData& definition);
    virtual bool initUI();

    void updateData(double numerator, double denominator);
    void _showDescribeView(engine::Ref* pressed);
    void _hideDescribeView(engine::Ref* pressed);

    float getValue() const { return m_value; }
    engine::Scale9Sprite* getFill() const { return m_fill; }

protected:
    PFItemView() = default;

private:
    void _updateProgressBar();
    void _updatePercent();
    void _updateLevel();
    engine::Node* content() const;

    engine::Sprite* m_barBackground = nullptr;
    engine::Scale9Sprite* m_fill = nullptr;
    engine::Label* m_title = nullptr;
    UIPressNode* m_question = nullptr;
    engine::Label* m_valueLabel = nullptr;
    engine::Label* m_levelLabel = nullptr;
    ST_PlayerPrefrenceData m_definition;
    float m_value = 0;
};

class UserPreferenceView : public engine::extension::ScrollView {
public:
    static UserPreferenceView* create(const engine::Size& viewSize);
    using engine::extension::ScrollView::init;
    virtual bool init(const engine::Size& viewSize);

    void updateInfo(tagAccountStatistic& statistic);

    PFItemView* getItem(int index) const
    {
        return index >= 0 && index < analysis::kItems ? m_items[index] : nullptr;
    }
    const std::vector<ST_PlayerPrefrenceData>& getDefinitions() const { return m_definitions; }

protected:
    UserPreferenceView() = default;

private:
    void _initdata();
    void _initUI();

    std::array<PFItemView*, analysis::kItems> m_items {};
    std::vector<ST_PlayerPrefrenceData> m_definitions;
    tagAccountStatistic m_statistic;
};

class UserPreferencePage : public TitleWithBackLayer {
public:
    ENGINE_CREATE_FUNC(UserPreferencePage)
    using TitleWithBackLayer::init;
    bool init() override;

    void updateInfo(tagAccountStatistic& statistic);
    UserPreferenceView* getView() const { return m_view; }

protected:
    UserPreferencePage() = default;

private:
    UserPreferenceView* m_view = nullptr;
};
