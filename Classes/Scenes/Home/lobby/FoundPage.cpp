/*
 * Loads the page layout, puts the hot list and the followed list at the same spot on its
 * background, and lets two title buttons decide which one is seen. initUI fails when a needed
 * widget or list is absent, so the other methods use them without null checks. Both show and the
 * button clicks end in one of the two select methods, which swap the buttons and lists and then
 * send a request through HomeData.
 */
#include "Scenes/Home/lobby/FoundPage.h"

#include "Scenes/Home/lobby/FollowTableView.h"
#include "Scenes/Home/lobby/HotTableView.h"
#include "Scenes/Home/model/HomeData.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kListX = 0;
constexpr float kListY = 88;
// A pressed button barely grows.
constexpr float kButtonZoom = 0.01f;

} // namespace

bool FoundPage::init()
{
    if (!engine::Layer::init() || !initUI())
        return false;
    initEvent();
    return true;
}

bool FoundPage::initUI()
{
    engine::Node* root = engine::CSLoader::createNode(kLayout);
    if (!root)
        return false;
    addChild(root);
    engine::Node* background = root->getChildByName("BACKGROUND");
    // A missing parent is passed down as null, so the single test below covers the whole chain; a
    // found hot button also proves that the background exists.
    engine::Node* title = background ? background->getChildByName("TITLEBG") : nullptr;
    m_hotButton
        = title ? dynamic_cast<engine::ui::Button*>(title->getChildByName("BUTTON_VIP_MATCH")) : nullptr;
    m_followButton
        = title ? dynamic_cast<engine::ui::Button*>(title->getChildByName("BUTTON_HISTORY_MATCH")) : nullptr;
    engine::Node* pattern = root->getChildByName("MATCHCELL");
    if (!m_hotButton || !m_followButton || !pattern) {
        engine::log("FoundPage: \"%s\" lacks the title buttons or the row pattern", kLayout);
        return false;
    }
    m_hotButton->setZoomScale(kButtonZoom);
    m_followButton->setZoomScale(kButtonZoom);

    m_hotList = HotTableView::create();
    m_followList = FollowTableView::create();
    if (!m_hotList || !m_followList)
        return false;
    m_hotList->setName("hot_list");
    m_hotList->setPosition(kListX, kListY);
    background->addChild(m_hotList);
    m_followList->setName("follow_list");
    m_followList->setPosition(kListX, kListY);
    background->addChild(m_followList);
    // Each row loads its own copy of the pattern.
    pattern->removeFromParent();
    return true;
}

void FoundPage::initEvent()
{
    // The handlers are set only after initUI has succeeded, since they need both buttons.
    m_hotButton->addClickEventListener([this](engine::Ref*) { selectHotMatch(); });
    m_followButton->addClickEventListener([this](engine::Ref*) { selectHeartMatch(); });
}

void FoundPage::show()
{
    setVisible(true);
    selectHotMatch();
}

void FoundPage::hide()
{
    setVisible(false);
}

void FoundPage::selectHotMatch()
{
    // The buttons and lists change together, so the disabled button names the visible list.
    m_hotButton->enable(false);
    m_followButton->enable(true);
    m_hotList->show();
    m_followList->hide();
    // Sent on each selection and not just the first, so coming back to a list asks for it anew.
    HomeData::getInstance()->RequestHotMatch();
}

void FoundPage::selectHeartMatch()
{
    m_hotButton->enable(true);
    m_followButton->enable(false);
    m_hotList->hide();
    m_followList->show();
    HomeData::getInstance()->RequestFollowMatch();
}
