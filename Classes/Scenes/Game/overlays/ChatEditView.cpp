/*
 * Takes a chat text from a touched phrase row or from the text field and hands it to send, which
 * passes it to the creator's callback. The phrase ids are read once in init and back the table
 * calls: row count, row text and touched row all refer to the same list. init ends with the panel
 * hidden and touches off; show and hide switch visibility, the touch listener and the key delegate
 * together. send itself does not hide the panel.
 */
#include "Scenes/Game/overlays/ChatEditView.h"

#include "Scenes/Game/overlays/ChatCell.h"
#include "base/KeyboardDispatcher.h"
#include "base/PageKit.h"
#include "base/WidgetFactory.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EditBox.h"

using engine::Vec2;
using engine::extension::TableView;
using engine::extension::TableViewCell;

namespace {

// About three and a half rows are in view at once: 327 / 92 is roughly 3.55.
const engine::Size kListSize(720, 327);
const engine::Size kRowSize(ChatCell::kWidth, ChatCell::kHeight);
const engine::Size kInputSize(660, 84);
const engine::Size kFieldSize(660, 65);
// Shared centre of the input background and the field: 84 high around 386, the background spans
// 344 to 428, just above the list's top edge at 327.
const Vec2 kInputPlace(360, 386);
constexpr float kFieldFontSize = 28;
const engine::Color4B kFieldColour(255, 249, 227, 255);

} // namespace

ChatEditView::~ChatEditView()
{
    // The panel can be destroyed while still shown, so the dispatcher is told here too.
    KeyboardDispatcher::getInstance()->removeDelegate(this);
}

bool ChatEditView::init()
{
    if (!Layer::init())
        return false;
    setName("chat_edit_view");
    // Needed before the table is created and loaded, as the row count and the texts come from this
    // list.
    m_phraseIds = ConfigManager::getInstance()->getPreSetChatMsg();

    m_background = engine::Sprite::create("chat_bg.png");
    if (!m_background)
        return false;
    m_background->setName("chat_bg");
    m_background->setAnchorPoint(Vec2::ZERO);
    m_background->setPosition(Vec2::ZERO);
    addChild(m_background);

    m_phraseList = TableView::create(this, kListSize);
    m_phraseList->setName("phrase_list");
    m_phraseList->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_phraseList->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_phraseList->setDelegate(this);
    m_phraseList->setPosition(Vec2::ZERO);
    m_background->addChild(m_phraseList);
    m_phraseList->reloadData();

    if (engine::Scale9Sprite* input = engine::Scale9Sprite::create("chat_input.png")) {
        input->setName("chat_input_bg");
        input->setContentSize(kInputSize);
        input->setPosition(kInputPlace);
        m_background->addChild(input);
    }
    // The field's own image is the transparent one; the input background, added earlier at the
    // same place, shows behind it.
    m_editBox = engine::ui::EditBox::create(kFieldSize, "transparent.png");
    if (m_editBox) {
        m_editBox->setName("chat_field");
        m_editBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
        m_editBox->setMaxLength(kMaxTextLength);
        m_editBox->setFont(kSystemFont, kFieldFontSize);
        m_editBox->setFontColor(kFieldColour);
        m_editBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::SEND);
        m_editBox->setDelegate(this);
        m_editBox->setAnchorPoint(Vec2(0.5f, 0.5f));
        m_editBox->setPosition(kInputPlace);
        m_background->addChild(m_editBox);
    }

    m_touchListener = pagekit::swallowTouches(this, {}, [this](engine::Touch* touch) {
        // The background's box is in its parent's coordinates, so the touch is converted to that
        // space before the test.
        const Vec2 point = m_background->getParent()->convertToNodeSpace(touch->getLocation());
        if (!m_background->getBoundingBox().containsPoint(point))
            hide();
    });
    m_touchListener->setEnabled(false);
    setVisible(false);
    return true;
}

void ChatEditView::show()
{
    KeyboardDispatcher::getInstance()->addDelegate(this);
    m_touchListener->setEnabled(true);
    setVisible(true);
}

void ChatEditView::hide()
{
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    m_touchListener->setEnabled(false);
    setVisible(false);
}

bool ChatEditView::onKeyReleased()
{
    hide();
    return true;
}

engine::Size ChatEditView::cellSizeForTable(TableView*)
{
    return kRowSize;
}

ssize_t ChatEditView::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(m_phraseIds.size());
}

TableViewCell* ChatEditView::tableCellAtIndex(TableView* table, ssize_t idx)
{
    // With no row to reuse the cast gives null and a new row is made; a reused row keeps its old
    // phrase until setText replaces it.
    auto* cell = dynamic_cast<ChatCell*>(table->dequeueCell());
    if (!cell)
        cell = ChatCell::create();
    if (cell && idx >= 0 && static_cast<size_t>(idx) < m_phraseIds.size())
        cell->setText(TextTable::getInstance()->getTextByID(m_phraseIds[static_cast<size_t>(idx)]));
    return cell;
}

void ChatEditView::tableCellTouched(TableView*, TableViewCell* cell)
{
    if (!cell || cell->getIdx() < 0 || static_cast<size_t>(cell->getIdx()) >= m_phraseIds.size())
        return;
    send(TextTable::getInstance()->getTextByID(m_phraseIds[static_cast<size_t>(cell->getIdx())]));
}

void ChatEditView::editBoxReturn(engine::ui::EditBox* box)
{
    const std::string text = box->getText();
    // An empty field is no chat line: nothing goes to the table.
    if (text.empty())
        return;
    send(text);
    box->setText("");
}

void ChatEditView::send(const std::string& text)
{
    // Until a callback is set the text is dropped, though editBoxReturn still clears the field.
    if (m_sendCallback)
        m_sendCallback(text);
}
