// The gift views and the in-table store over the felt at a table of the stand-in game
// server (and the stand-in front-end server for the store's purchase): the gift and store
// configurations written for each test when the shipped ones do not show the case, the
// player's balances, and the boxes, loading overlay and back key watched.
#pragma once

#include "PanelsFixture.h"

#include "common/ConfigManager.h"
#include "common/UserData.h"

#include <string>
#include <vector>

namespace tabletest {

class GiftsTest : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        ui::Links screen;
        screen.switchScene = [this](int id) { switches.push_back(id); };
        screen.showBox = [this](const ui::Box& box) { shownBoxes.push_back(box); };
        screen.showLoading = [this] { ++loadingShown; };
        screen.hideLoading = [this] { ++loadingHidden; };
        ui::setLinks(std::move(screen));
        ConfigManager::getInstance()->parseGiftCfg();
        ConfigManager::getInstance()->parseStoreCfg();
    }

    // A gift row of the configuration file.
    static std::string giftRow(int id, int moneyType, int price, const std::string& icon = "gift_rose.png",
        const std::string& animation = "gift_rose.csb")
    {
        return "{ \"ID\": " + std::to_string(id)
            + ", \"GIFT_TYPE\": 1, \"NAME\": \"GIFT_NAME_ROSE\", \"MONEY_TYPE\": " + std::to_string(moneyType)
            + ", \"MONEY_COUNT\": " + std::to_string(price) + ", \"DIAMOND\": 0, \"ICON\": \"" + icon
            + "\", \"ANIMATE\": \"" + animation + "\", \"DESCRIPTION\": \"GIFT_DES_ROSE\" }";
    }

    // The gift configuration of these rows in place of the shipped one, read again.
    void useGifts(const std::vector<std::string>& rows)
    {
        std::string text = "{ \"GIFT\": [";
        for (size_t i = 0; i < rows.size(); ++i)
            text += (i ? ", " : "") + rows[i];
        text += "] }";
        // The gifts are read by their plain name, found in the test's resources first.
        writeResource("GiftCfg.json", text);
        ConfigManager::getInstance()->parseGiftCfg();
        ASSERT_EQ(ConfigManager::getInstance()->getGiftCfg().size(), rows.size());
    }

    static void setBalances(int diamonds, int tickets)
    {
        UserData::getInstance()->SetDiamonNum(diamonds);
        UserData::getInstance()->SetTickets(tickets);
    }

    std::vector<ui::Box> shownBoxes;
    int loadingShown = 0;
    int loadingHidden = 0;
};

} // namespace tabletest
