/*
 * Builds and runs the settlement tab, the help pop-up and the statistics chooser. The tab creates
 * both settlement pages up front and switches by showing one and hiding the other, so init must
 * run before show, hide or the select methods have anything to act on. If a layout is missing,
 * init logs it and still succeeds, leaving an empty page whose widget pointers are null. The
 * pop-up and the chooser load their layout in init and react to touches through callbacks.
 */
#include "Scenes/Record/TotalSettlePage.h"

#include "Scenes/Record/DeskSettlementPage.h"
#include "Scenes/Record/GameRecordPage.h"
#include "base/Display.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"
#include "base/UINode.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <new>

namespace {

// Lifts the title bar over the layout root, which is added without a z-order of its own and
// carries both pages.
constexpr int kTitleBarZOrder = 100;

} // namespace

// --- the settlement tab ----------------------------------------------------------------------

bool TotalSettlePage::init()
{
    if (!engine::Layer::init())
        return false;
    initUI();
    // Must follow initUI, which looks up the two buttons that get their touch handlers here.
    initEvent();
    return true;
}

void TotalSettlePage::initUI()
{
    engine::Node* root = engine::CSLoader::createNode("TotalSettlePage.csb");
    if (!root) {
        engine::log("TotalSettlePage: no layout");
        // The button and page pointers stay null, which the show, hide and select methods check
        // for.
        return;
    }
    addChild(root);
    m_btnNode = root->getChildByName("btnNode");
    if (m_btnNode) {
        m_pokeBtn = getUINode<engine::ui::Button>(m_btnNode, "pokeBtn");
        m_baccaratBtn = getUINode<engine::ui::Button>(m_btnNode, "baccaratBtn");
    }
    m_pokerPage = GameRecordPage::create();
    if (m_pokerPage) {
        m_pokerPage->setName("poker_settle");
        root->addChild(m_pokerPage);
    }
    m_baccaratPage = DeskSettlementPage::create();
    if (m_baccaratPage) {
        m_baccaratPage->setName("baccarat_settle");
        root->addChild(m_baccaratPage);
        m_baccaratPage->setRequestType(DeskSettlementPage::kPerTable);
        // Hidden until selectBaccarat, so the two pages never start out on top of each other.
        m_baccaratPage->setVisible(false);
    }
    // Over the title bars of both pages.
    engine::Sprite* titleBar = engine::Sprite::create("titlebg.png");
    if (!titleBar)
        return;
    titleBar->setName("settle_titlebar");
    // Places the bar half its height below the top of the display: a height of 1280 and a bar of
    // 80 give y = 1240.
    titleBar->setPosition(engine::Vec2(Display::cx, Display::height - titleBar->getContentSize().height / 2));
    addChild(titleBar, kTitleBarZOrder);
    if (engine::Label* title = createLabelGold30(TextTable::getInstance()->getTextByID("RECORD_T_2"),
            engine::Vec2(360, 40), engine::Vec2(0.5f, 0.5f))) {
        title->setName("settle_title");
        titleBar->addChild(title);
    }
    if (m_btnNode) {
        // removeFromParent drops the old parent's reference, which could destroy the node and the
        // two buttons in it. The extra retain keeps it alive until titleBar holds it; release then
        // gives the extra reference back.
        m_btnNode->retain();
        m_btnNode->removeFromParent();
        m_btnNode->setPosition(engine::Vec2(360, 40));
        titleBar->addChild(m_btnNode);
        m_btnNode->release();
    }
}

void TotalSettlePage::initEvent()
{
    pagekit::onTouchEnded(m_pokeBtn, [this] { selectPoker(); });
    pagekit::onTouchEnded(m_baccaratBtn, [this] { selectBaccarat(); });
}

// Every opening starts on poker, even if baccarat was selected when the tab was hidden.
void TotalSettlePage::show()
{
    setVisible(true);
    selectPoker();
}

// Hides the inner pages through their own hide methods as well, instead of only making the parent
// invisible.
void TotalSettlePage::hide()
{
    if (m_pokerPage)
        m_pokerPage->hide();
    if (m_baccaratPage)
        m_baccaratPage->hide();
    setVisible(false);
}

// The button of the open side disappears and the other one appears, so the single visible button
// leads to the other page. Each pointer is checked because a page or widget may be absent.
void TotalSettlePage::selectPoker()
{
    if (m_pokerPage)
        m_pokerPage->show();
    if (m_baccaratPage)
        m_baccaratPage->hide();
    if (m_pokeBtn)
        m_pokeBtn->setVisible(false);
    if (m_baccaratBtn)
        m_baccaratBtn->setVisible(true);
}

void TotalSettlePage::selectBaccarat()
{
    if (m_pokerPage)
        m_pokerPage->hide();
    if (m_baccaratPage)
        m_baccaratPage->show();
    if (m_pokeBtn)
        m_pokeBtn->setVisible(true);
    if (m_baccaratBtn)
        m_baccaratBtn->setVisible(false);
}

// --- the help pop-up -------------------------------------------------------------------------

bool SettleHelperPage::init()
{
    if (!engine::Layer::init())
        return false;
    m_root = engine::CSLoader::createNode("Greeting_popups.csb");
    if (!m_root) {
        engine::log("SettleHelperPage: no layout");
        return true;
    }
    addChild(m_root);
    m_firstPanel = getUINode<engine::Node>(m_root, "history_top_txt");
    m_secondPanel = getUINode<engine::Node>(m_root, "history_top_Settlement_txt");
    // Needs the panel pointers found just above; it leaves one text visible until a caller picks
    // another.
    setShowType(kFirstPanel);
    pagekit::onTouchEnded(getUINode<engine::ui::Button>(m_root, "close"), [this] { hide(); });
    return true;
}

// Compares each panel with its own constant, so at most one is visible and an unknown type hides
// both.
void SettleHelperPage::setShowType(int type)
{
    if (m_firstPanel)
        m_firstPanel->setVisible(type == kFirstPanel);
    if (m_secondPanel)
        m_secondPanel->setVisible(type == kSecondPanel);
}

// --- the statistics chooser ------------------------------------------------------------------

bool StaticTypePage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("CAREERECORD_DATA")))
        return false;
    m_root = engine::CSLoader::createNode("StatisticsTypePage.csb");
    if (!m_root) {
        engine::log("StaticTypePage: no layout");
        return true;
    }
    addChild(m_root);
    pagekit::onTouchEnded(getUINode<engine::ui::Button>(m_root, "Button_dezhou"), [this] {
        // The callback is read at the touch, not at init, so it can be set after the page is
        // created. Calling an empty std::function would throw, hence the test.
        if (m_pokerCallback)
            m_pokerCallback();
    });
    pagekit::onTouchEnded(getUINode<engine::ui::Button>(m_root, "Button_baijile"), [this] {
        if (m_baccaratCallback)
            m_baccaratCallback();
    });
    return true;
}

void StaticTypePage::show()
{
    TitleWithBackLayer::show();
}
