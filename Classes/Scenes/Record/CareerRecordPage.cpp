/*
 * Shows the account's statistic and gates the way to its analysis. refreshData sends a request,
 * and the kWinLostInfo listener later stores the answer in m_statistic and redraws from it. The
 * analysis button likewise just asks; the callback set from outside runs when the confirming event
 * arrives, with whatever m_statistic holds then.
 */
#include "Scenes/Record/CareerRecordPage.h"

#include "Scenes/Home/model/HomeData.h"
#include "base/PageKit.h"
#include "base/StringFormat.h"
#include "base/UINode.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdint>

// The listeners' lambdas hold this page, so they are removed before its members go.
CareerRecordPage::~CareerRecordPage()
{
    m_listeners.removeAll();
}

bool CareerRecordPage::init()
{
    // initEvent looks up the button under m_root, so it runs only after initUI has succeeded. A
    // callback set before init would be cleared below.
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("CAREERECORD_DATA")) || !initUI())
        return false;
    initEvent();
    m_analysisCallback = nullptr;
    return true;
}

// Fails when the layout, either ring or the button is lacking. refreshUiData relies on this and
// uses both circles without a null check.
bool CareerRecordPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    const std::pair<const char*, const char*> circles[]
        = { { "cir_blue.png", "image_win" }, { "cir_green.png", "image_inpool" } };
    for (const auto& [picture, imageName] : circles) {
        auto* image = getUINode<engine::ui::ImageView>(m_root, imageName);
        engine::ProgressTimer* circle = addRateRing(image, picture, 50);
        if (!circle) {
            engine::log("CareerRecordPage: \"%s\" lacks %s", kLayout, imageName);
            return false;
        }
        // The ring is named after its image, such as "image_win_circle". The name is compared as a
        // std::string because two plain char pointers would compare addresses.
        circle->setName(std::string(imageName) + "_circle");
        (imageName == std::string("image_win") ? m_winCircle : m_inPoolCircle) = circle;
    }
    return getUINode<engine::ui::Button>(m_root, "button_data") != nullptr;
}

void CareerRecordPage::initEvent()
{
    m_listeners.add(events::kWinLostInfo, [this](engine::EventCustom* event) {
        const auto* statistic = static_cast<const tagAccountStatistic*>(event->getUserData());
        // Other pages ask for other players' statistics on the same answer.
        if (!statistic || statistic->accountId != UserData::getInstance()->getAccountID())
            return;
        m_statistic = *statistic;
        refreshUiData();
    });
    m_listeners.add(events::kRequestStatisicSucessNotify, [this](engine::EventCustom* event) {
        // The event's user data is the cost type itself stored in the pointer, not an address, so
        // it must not be dereferenced.
        const auto costType = reinterpret_cast<intptr_t>(event->getUserData());
        if (costType == STATISTIC_COST_OWN && m_analysisCallback)
            m_analysisCallback(m_statistic);
    });
    pagekit::onTouchEnded(
        getUINode<engine::ui::Button>(m_root, "button_data"), [this] { onAnalysisButton(); });
}

void CareerRecordPage::refreshData()
{
    HomeData::getInstance()->RequestGameWinAndLost(static_cast<int>(UserData::getInstance()->getAccountID()));
}

// Texts missing from the layout are skipped. Rates are on a 0 to 100 scale: 33.333 shows as
// "33.3%", while the circle gets the unrounded value.
void CareerRecordPage::refreshUiData()
{
    auto setText = [this](const char* name, const std::string& text) {
        if (auto* label = getUINode<engine::ui::Text>(m_root, name))
            label->setString(text);
    };
    setText("test_totalgame", fmtstr("%d", m_statistic.totalMatches));
    setText("test_totalhand", fmtstr("%d", m_statistic.totalHands));
    const CareerRates rates = careerRates(m_statistic);
    const float inPoolRate = rates.putIn;
    const float winRate = rates.win;
    setText("text_inpool", fmtstr("%0.1f%%", inPoolRate));
    setText("text_win", fmtstr("%0.1f%%", winRate));
    m_winCircle->setPercentage(winRate);
    m_inPoolCircle->setPercentage(inPoolRate);
}

// With readDetail the request goes out and the page waits for the server's event before opening
// anything; otherwise a message box is the only effect.
void CareerRecordPage::onAnalysisButton()
{
    if (ConfigManager::getInstance()->getCurrentVIPCfg().readDetail) {
        HomeData::getInstance()->RequestStaticCostReQ(
            STATISTIC_COST_OWN, static_cast<int>(UserData::getInstance()->getAccountID()));
        return;
    }
    TextTable* texts = TextTable::getInstance();
    ui::showBox({ texts->getTextByID("RECORD_NOVIP_MSG"), texts->getTextByID("CAREERECORD_BTN_SURE") });
}
