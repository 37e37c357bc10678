// The signed-in player's own career: tables and hands played, the win rate and the put-in
// rate as texts and circles, and the button to the style analysis, which the VIP level must
// allow and the front-end server confirm. The page takes the statistic of its own account
// only: "WinLostInfo" answers for other players (friend and member pages ask the same way)
// leave it as it is. Main thread only.
#pragma once

#include "Scenes/Home/model/AccountRecords.h"
#include "Scenes/Home/model/CareerStatistics.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include <functional>

namespace engine {
class ProgressTimer;
}

class CareerRecordPage : public TitleWithBackLayer {
public:
    static constexpr const char* kLayout = "careerrecord.csb";

    ENGINE_CREATE_FUNC(CareerRecordPage)
    using TitleWithBackLayer::init;
    bool init() override;

    void setShowUserPreferenceAnalytisFunction(std::function<void(tagAccountStatistic&)> callback)
    {
        m_analysisCallback = std::move(callback);
    }
    // Asks for the own statistic.
    void refreshData();
    void refreshUiData();

    const tagAccountStatistic& getStatistic() const { return m_statistic; }

protected:
    CareerRecordPage() = default;
    ~CareerRecordPage() override;

private:
    bool initUI();
    void initEvent();
    void onAnalysisButton();

    engine::Node* m_root = nullptr;
    engine::ProgressTimer* m_winCircle = nullptr;
    engine::ProgressTimer* m_inPoolCircle = nullptr;
    MessageListeners m_listeners;
    tagAccountStatistic m_statistic;
    std::function<void(tagAccountStatistic&)> m_analysisCallback;
};
