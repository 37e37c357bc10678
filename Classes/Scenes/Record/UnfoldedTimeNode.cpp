/*
 * Builds the control from a layout, keeps the layout's date button as a detached pattern, and
 * clones it for the rows of the lobby model. A click on a clone ends in chooseRow, which sends the
 * stored request type with the row's date. init must have succeeded before the other instance
 * methods run, as they use the widget pointers unchecked.
 */
#include "Scenes/Record/UnfoldedTimeNode.h"

#include "Scenes/Home/model/HomeData.h"
#include "base/UINode.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kLayout = "Baccarat_time_control.csb";

void setText(engine::Node* root, const char* name, const std::string& text)
{
    if (auto* label = getUINode<engine::ui::Text>(root, name))
        label->setString(text);
}

} // namespace

UnfoldedTimeNode::~UnfoldedTimeNode()
{
    // Pairs with the retain in initUI; the pointer is null when the layout was refused.
    if (m_template)
        m_template->release();
}

bool UnfoldedTimeNode::init()
{
    if (!engine::Node::init() || !initUI())
        return false;
    initEvent();
    return true;
}

bool UnfoldedTimeNode::initUI()
{
    engine::Node* root = engine::CSLoader::createNode(kLayout);
    if (!root)
        return false;
    addChild(root);
    m_foldButton = getUINode<engine::ui::Button>(root, "unfoldedBtn");
    m_currentDate = getUINode<engine::ui::Text>(m_foldButton, "currentDate");
    m_currentState = getUINode<engine::ui::Text>(m_foldButton, "currentState");
    m_list = getUINode<engine::Node>(root, "unfoldedNode");
    m_listBg = getUINode<engine::Node>(m_list, "unfoldedBg");
    m_template = getUINode<engine::ui::Button>(m_list, "timeSelectBtn");
    if (!m_foldButton || !m_currentDate || !m_currentState || !m_list || !m_listBg || !m_template) {
        engine::log("UnfoldedTimeNode: \"%s\" lacks a named widget", kLayout);
        // The retain below has not happened yet, so a pointer left here would make the destructor
        // release a reference this node never took.
        m_template = nullptr;
        return false;
    }
    m_list->setVisible(false);
    // Held aside as the pattern of every date button.
    m_template->retain();
    m_template->removeFromParent();
    return true;
}

void UnfoldedTimeNode::initEvent()
{
    m_foldButton->addClickEventListener([this](engine::Ref*) { m_list->setVisible(!m_list->isVisible()); });
}

void UnfoldedTimeNode::setQequestType(int type)
{
    m_requestType = type;
    m_currentState->setVisible(type == 0);
}

std::string UnfoldedTimeNode::getStateStr(int state)
{
    switch (state) {
    case 0:
        return "ing";
    case 1:
        return "settle";
    default:
        return "Completed";
    }
}

void UnfoldedTimeNode::loadTimeBtn()
{
    const std::vector<BaccaratSettleTime>& rows = HomeData::getInstance()->GetBaccaratSettleTimeList();
    // With no rows the two current texts keep what they showed before.
    if (!rows.empty()) {
        m_currentDate->setString(rows.front().date);
        m_currentState->setString(getStateStr(rows.front().state));
    }
    for (engine::ui::Button* button : m_dateButtons)
        button->removeFromParent();
    m_dateButtons.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* button = dynamic_cast<engine::ui::Button*>(m_template->clone());
        // A failed clone leaves its place in the list blank, and later buttons then sit at a lower
        // index than their row.
        if (!button)
            continue;
        // The listener captures this copy, so a later click does not depend on the model's list
        // staying unchanged.
        const BaccaratSettleTime row = rows[i];
        setText(button, "date", row.date);
        setText(button, "state", getStateStr(row.state));
        // Rows run downwards: row 0 lies at 0, row 3 at -120.
        button->setPosition(0, -kRowHeight * static_cast<float>(i));
        m_list->addChild(button);
        m_dateButtons.push_back(button);
        button->addClickEventListener([this, row](engine::Ref*) { chooseRow(row); });
    }
    // The background is sized by rows, not buttons made: five rows give a height of 200, none
    // gives 0.
    m_listBg->setContentSize(
        { m_listBg->getContentSize().width, kRowHeight * static_cast<float>(rows.size()) });
}

void UnfoldedTimeNode::chooseRow(const BaccaratSettleTime& row)
{
    m_currentDate->setString(row.date);
    m_currentState->setString(getStateStr(row.state));
    HomeData::getInstance()->RequestBaccaratTableSettlement(m_requestType, row.date);
    m_list->setVisible(false);
}
