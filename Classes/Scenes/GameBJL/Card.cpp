/*
 * Builds a card by cloning a template widget into the table's card area, then moves, turns and
 * redraws that clone. Value and state changes only raise a flag, and update() does the drawing, so
 * a new picture appears once update() has run. Flights go through named animations bound to the
 * card, while a turn runs as a sequence of actions on the face widget. The table is looked up at
 * each use and may be absent, and m_card is empty before a successful init and after destroy().
 */
#include "Scenes/GameBJL/Card.h"

#include "Scenes/GameBJL/BJLConfig.h"
#include "Scenes/GameBJL/GameLayer.h"
#include "base/StringFormat.h"

#include "engine/base/Console.h"
#include "engine/layout/ActionManagerEx.h"
#include "engine/layout/ActionObject.h"
#include "engine/scene/Actions.h"
#include "engine/scene/OrbitCamera.h"
#include "engine/ui/ImageView.h"

#include <new>

namespace {

// Only logs, despite its name: execution goes on, so the callers return or break by themselves.
void assertLine(const char* function, int line)
{
    engine::log("%s function:%s line:%d", __FILE__, function, line);
}

} // namespace

Card* Card::create(const std::string& templateName)
{
    Card* card = new (std::nothrow) Card();
    if (!card)
        return nullptr;
    card->initWithWidget(templateName);
    card->autorelease();
    return card;
}

bool Card::initWithWidget(const std::string& templateName)
{
    m_templateName = templateName;
    GameLayer* table = GameLayer::peekInstance();
    return initWithWidget(table ? table->getWidget(templateName) : SmartWidget());
}

bool Card::initWithWidget(const SmartWidget& templ)
{
    GameLayer* table = GameLayer::peekInstance();
    SmartWidget area = table ? table->getWidget("poker_Panel_area") : SmartWidget();
    // Both are needed, the template to copy and the area to hold the copy; the handles are cleared
    // so that the later calls find no widget.
    if (!templ || !area) {
        m_card = nullptr;
        m_face = nullptr;
        return false;
    }
    engine::ui::Widget* clone = templ->clone();
    m_card = clone;
    // Looked up in the clone and not in the template, so a card changes its own picture only.
    m_face = m_card["poker"];
    area->addChild(clone);
    m_state = STATE_BLANK;
    m_value = 0;
    m_redraw = true;
    return true;
}

void Card::setValue(int value)
{
    // Setting value and state within one frame costs a single draw.
    m_value = value;
    m_redraw = true;
}

void Card::setState(int state)
{
    m_state = state;
    m_redraw = true;
}

void Card::setVisible(bool visible)
{
    if (m_card)
        m_card->setVisible(visible);
}

void Card::setPosition(const engine::Vec2& position)
{
    if (m_card)
        m_card->setPosition(position);
}

engine::ActionObject* Card::getAction(const std::string& name)
{
    GameLayer* table = GameLayer::peekInstance();
    if (!table || !m_card)
        return nullptr;
    return engine::ActionManagerEx::getInstance()->getActionByName(
        table->getAnimationFile(), name, { m_card.get() });
}

void Card::sendAction(const Callback& callback, int index, bool animate)
{
    flight(fmtstr("poker_fly_%d", index), callback, animate);
}

void Card::rotateAction(const Callback& callback, int index, bool animate)
{
    flight(fmtstr("poker_fly_rota_%d", index), callback, animate);
}

// Carries out both kinds of flight. Animated, it plays the named action and leaves the callback to
// the end of the play; otherwise it reads the last movement frame and applies it at once, so both
// ways leave the card at the same place.
void Card::flight(const std::string& name, const Callback& callback, bool animate)
{
    engine::ActionObject* action = getAction(name);
    if (!action) {
        assertLine(__FUNCTION__, __LINE__);
        return;
    }
    if (animate) {
        // The callback is captured by value because the play outlasts this call.
        action->play([callback] {
            if (callback)
                callback();
        });
        return;
    }
    engine::ActionNode* node = action->getActionNode(0);
    if (!node || node->getMoveFrameCount() == 0) {
        assertLine(__FUNCTION__, __LINE__);
        return;
    }
    // Frames count from 0, so 12 frames end at index 11. Position, rotation and scale are applied
    // separately, and one the frame does not supply leaves the widget as it is.
    const int last = node->getMoveFrameCount() - 1;
    engine::Vec2 position;
    float rotation = 0;
    engine::Vec2 scale(1, 1);
    if (node->getMovePosition(last, &position))
        m_card->setPosition(position);
    if (node->getRotation(last, &rotation))
        m_card->setRotation(rotation);
    if (node->getScale(last, &scale))
        m_card->setScale(scale.x, scale.y);
    // The bound widgets are let go when a play ends; this flight was never played.
    action->bindWidgets({});
    if (callback)
        callback();
}

void Card::turnAction(const Callback& callback, bool animate)
{
    // Without a face widget there is nothing to turn, so the state still changes and the callback
    // still runs.
    if (!animate || !m_face) {
        setState(STATE_FACE_UP);
        if (callback)
            callback();
        return;
    }
    const float seconds = BJLConfig::getInstance()->getFloat("turn_card_time", 0);
    setState(STATE_FACE_DOWN);
    // Ends a turn still under way, so that two sequences never swap the picture of one face; the
    // callback of the interrupted turn does not run.
    m_face->stopAllActions();
    // The first half turns from 0 to -90 degrees, where the card is edge-on and the picture can
    // change unseen. The second starts at -270, edge-on from the other side, and ends at -360,
    // flat and not mirrored. A setting of 0.4 gives each half 0.2 seconds.
    m_face->runAction(engine::Sequence::create(engine::OrbitCamera::create(seconds / 2, 1, 0, 0, -90, 0, 0),
        engine::CallFunc::create([this] { setState(STATE_FACE_UP); }),
        engine::OrbitCamera::create(seconds / 2, 1, 0, -270, -90, 0, 0), engine::CallFunc::create([callback] {
            if (callback)
                callback();
        })));
}

void Card::update(float)
{
    if (!m_redraw)
        return;
    drawCard();
    m_redraw = false;
}

void Card::drawCard()
{
    // The cast also yields null for an empty face, which covers cards without widgets.
    auto* face = dynamic_cast<engine::ui::ImageView*>(m_face.get());
    if (!face)
        return;
    // The value counts only when the card is face up; face up with value 0 shows the same picture
    // as a blank card.
    switch (m_state) {
    case STATE_FACE_UP:
        face->loadTexture(fmtstr("Baccarat_poker/poker_%d.png", m_value));
        break;
    case STATE_FACE_DOWN:
        face->loadTexture("Baccarat_poker/poker_back.png");
        break;
    case STATE_BLANK:
        face->loadTexture("Baccarat_poker/poker_0.png");
        break;
    default:
        assertLine(__FUNCTION__, __LINE__);
        break;
    }
}

void Card::destroy()
{
    if (m_card) {
        m_card->stopAllActions();
        m_card->removeFromParent();
    }
    // With the handles empty, a second destroy() or a late setPosition() does nothing.
    m_card = nullptr;
    m_face = nullptr;
}
