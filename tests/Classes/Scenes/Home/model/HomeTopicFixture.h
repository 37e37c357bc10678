// The lobby model's club, chat, hand, bill, store, agent and baccarat topics: the model
// fixture with the lobby and club models created and the chat store and the analytics
// reports emptied.
#pragma once

#include "../../../common/ModelFixture.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "Scenes/Home/model/ClubData.h"
#include "Scenes/Home/model/HomeData.h"
#include "common/ChatInfoManager.h"
#include "engine/base/Diagnostics.h"

namespace modeltest {

class HomeTopicTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        writeResource("client.json", "{}");
        ChatInfoManager::getInstance()->clearData();
        ChatInfoManager::getInstance()->clearMessageObervers();
        home = HomeData::getInstance();
        clubs = ClubData::getInstance();
        analytics::clearReports();
        engine::clearRecordedMessageBoxes();
    }
    void TearDown() override
    {
        ChatInfoManager::getInstance()->clearData();
        ChatInfoManager::getInstance()->clearMessageObervers();
        ClubData::destroyInstance();
        HomeData::destroyInstance();
        ModelTest::TearDown();
    }

    void closeBoxes()
    {
        for (MsgBox* box : boxes())
            box->removeFromParent();
    }
    std::vector<std::string> systemBoxTitles() const
    {
        std::vector<std::string> titles;
        for (const engine::MessageBoxRecord& box : engine::recordedMessageBoxes())
            titles.push_back(box.title);
        return titles;
    }

    HomeData* home = nullptr;
    ClubData* clubs = nullptr;
};

} // namespace modeltest
