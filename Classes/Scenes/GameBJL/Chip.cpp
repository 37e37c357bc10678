/*
 * Clones a chip template into the table's chip area and sends the clone from one point to another.
 * Each animated throw registers its own copy of the flight under a fresh name, since the path is
 * rewritten for that throw's two points. The chip remembers the name and removes the copy before
 * its next animated throw or in destroy(), so destroy() has to be called before the chip is let
 * go.
 */
#include "Scenes/GameBJL/Chip.h"

#include "Scenes/GameBJL/GameLayer.h"
#include "base/StringFormat.h"

#include "engine/base/Console.h"
#include "engine/layout/ActionManagerEx.h"
#include "engine/layout/ActionObject.h"

#include <new>

namespace {

// Grows by one with every animated throw of the run, so clone names never repeat.
int s_throws = 0;

} // namespace

Chip* Chip::create(int kind)
{
    Chip* chip = new (std::nothrow) Chip();
    if (!chip)
        return nullptr;
    chip->initWithWidget(kind);
    chip->m_kind = kind;
    chip->autorelease();
    return chip;
}

bool Chip::initWithWidget(int kind)
{
    GameLayer* table = GameLayer::peekInstance();
    if (!table)
        return initWithWidget(SmartWidget());
    // Kinds count from 0 and the widgets from 1: kind 0 clones "chip_1".
    return initWithWidget(table->getChildWidget("AgainPanel", fmtstr("chip_%d", kind + 1)));
}

bool Chip::initWithWidget(const SmartWidget& templ)
{
    GameLayer* table = GameLayer::peekInstance();
    SmartWidget area = table ? table->getWidget("chip_Panel_area") : SmartWidget();
    if (!templ || !area) {
        m_chip = nullptr;
        return false;
    }
    engine::ui::Widget* clone = templ->clone();
    // The clone must show and must not take touches, whatever the template is set to.
    clone->setTouchEnabled(false);
    clone->setVisible(true);
    m_chip = clone;
    area->addChild(clone);
    return true;
}

std::string Chip::nextCloneName()
{
    return fmtstr("chip_fly_clone_%d", s_throws);
}

void Chip::throwAction(
    const engine::Vec2& from, const engine::Vec2& to, const Callback& callback, bool animate)
{
    if (!m_chip)
        return;
    if (!animate) {
        m_chip->setPosition(to);
        if (callback)
            callback();
        return;
    }
    // Has to come before m_flight gets a new name, or the old copy could no longer be found and
    // removed.
    dropFlight();
    GameLayer* table = GameLayer::peekInstance();
    // With s_throws at 4 this throw takes "chip_fly_clone_4" and the next one 5, as
    // nextCloneName() then reports.
    const std::string name = fmtstr("chip_fly_clone_%d", s_throws++);
    engine::ActionObject* flight = table
        ? engine::ActionManagerEx::getInstance()->cloneActionByName(
            table->getAnimationFile(), "chip_fly", name, { m_chip.get() }, table->getAnimationRoot())
        : nullptr;
    engine::ActionNode* path = flight ? flight->getActionNode(0) : nullptr;
    // Noted before the path is checked, so a copy that cannot be refitted is still removed later.
    if (flight)
        m_flight = name;
    if (!path || !path->refitMoveFrames(from, to)) {
        // Without its flight the chip still lands where it was thrown.
        engine::log("%s function:%s line:%d", __FILE__, __FUNCTION__, __LINE__);
        m_chip->setPosition(to);
        if (callback)
            callback();
        return;
    }
    m_chip->setPosition(from);
    flight->play([callback] {
        if (callback)
            callback();
    });
}

void Chip::dropFlight()
{
    if (m_flight.empty())
        return;
    if (GameLayer* table = GameLayer::peekInstance())
        engine::ActionManagerEx::getInstance()->removeAction(table->getAnimationFile(), m_flight);
    m_flight.clear();
}

void Chip::destroy()
{
    // The flight goes first, while the widget it moves still exists.
    dropFlight();
    if (m_chip) {
        m_chip->stopAllActions();
        m_chip->removeFromParent();
    }
    m_chip = nullptr;
}
