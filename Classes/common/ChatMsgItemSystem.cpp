/*
 * Builds the notice bubble in two stages: init creates an empty label with the background as its
 * child, and showMsg later fills in the text and sizes both to it. The label is required and init
 * fails without it; the background is optional and is tested before each use. A message that
 * showMsg rejects early leaves the bubble as it was.
 */
#include "common/ChatMsgItemSystem.h"

#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/ChatMsgInfo.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <cstdlib>
#include <new>

namespace {

constexpr float kFontSize = 26;
// Height of the label's lower edge above the row's foot; the row height computed for a notice in
// ChatMsgInfo::getCellHeight counts on it, so the two change together.
constexpr float kLabelBottom = 49;
constexpr float kBackgroundMargin = 25;

} // namespace

bool ChatMsgItemSystem::init()
{
    if (!ChatMsgItem::init())
        return false;
    _initUI();
    return m_label != nullptr;
}

void ChatMsgItemSystem::_initUI()
{
    m_label = engine::Label::createWithSystemFont("", kSystemFont, kFontSize);
    if (!m_label)
        return;
    m_label->setName("notice");
    m_label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(m_label);
    m_background = engine::Scale9Sprite::create(engine::Rect(10, 10, 10, 10), "bg_tishi_chat.png");
    if (m_background) {
        m_background->setName("notice_bg");
        // As a child of the label the background moves with it, and the negative order draws it
        // behind the text.
        m_label->addChild(m_background, -1);
    }
}

void ChatMsgItemSystem::showMsg(ChatMsgInfo* message)
{
    if (!message || message->type != ChatMsgInfo::kNotice || !m_label)
        return;
    const std::vector<std::string> fields = fieldsOf(message->content);
    // Exactly a code and a name are needed. The test stands before m_message is set, so
    // getMessage() does not report a message that was turned away here.
    if (fields.size() != 2)
        return;
    m_message = message;
    const char* textId = nullptr;
    // Text that is not a number reads as 0 and ends in the default case, where the label keeps its
    // former text and is still laid out below.
    switch (std::atoi(fields[0].c_str())) {
    case kJoined:
        textId = "chat_sys_user_joined_club";
        break;
    case kLeft:
        textId = "chat_sys_user_quit_club";
        break;
    default:
        engine::log("%s     chat msg parse errr", __func__);
        break;
    }
    if (textId)
        m_label->setString(formatText(TextTable::getInstance()->getTextByID(textId), fields[1]));
    const engine::Size size = m_label->getContentSize();
    // The label is anchored at its centre, so half its height is added: 30 high gives y 64, with
    // its lower edge at 49.
    m_label->setPosition(engine::Vec2(360, size.height / 2 + kLabelBottom));
    if (m_background) {
        // The margin is the total added to each dimension, so a label 30 high gets a background 55
        // high. Its position is in the label's coordinates, not the row's.
        m_background->setContentSize(
            engine::Size(size.width + kBackgroundMargin, size.height + kBackgroundMargin));
        m_background->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    }
}
