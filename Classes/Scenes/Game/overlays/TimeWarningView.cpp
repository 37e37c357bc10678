/*
 * Builds the banner as a picture with a centred label and plays it as one action chain of 0.2 + 3
 * + 0.2 s that ends in its removal. The text is settled with setEndType before show, and the view
 * must be in a running scene for the chain to play.
 */
#include "Scenes/Game/overlays/TimeWarningView.h"

#include "base/LabelPresets.h"
#include "common/TextTable.h"
#include "engine/base/Console.h"
#include "engine/scene/Actions.h"
#include "engine/text/Label.h"

#include <new>

using engine::Vec2;

namespace {

constexpr const char* kHandsEndText = "GAME_HANDS_END_NOTE";
constexpr const char* kTimeEndText = "GAME_TIME_END_NOTE";
constexpr float kCentreX = 360;
constexpr float kTopEdge = 1280;
constexpr float kBelowTop = 40;
constexpr float kDropEaseRate = 0.6f;

} // namespace

TimeWarningView* TimeWarningView::create()
{
    auto* view = new (std::nothrow) TimeWarningView();
    if (view && view->initWarning()) {
        view->autorelease();
        return view;
    }
    // Not yet autoreleased here, so it is deleted directly; deleting null does nothing.
    delete view;
    return nullptr;
}

TimeWarningView::~TimeWarningView() = default;

bool TimeWarningView::initWarning()
{
    if (!engine::Sprite::initWithFile(kPicture)) {
        engine::log("TimeWarningView: no picture \"%s\"", kPicture);
        return false;
    }
    const engine::Size size = getContentSize();
    m_label = createLabelCream26(TextTable::getInstance()->getTextByID(kHandsEndText),
        Vec2(size.width / 2, size.height / 2), Vec2(0.5f, 0.5f));
    if (!m_label)
        return false;
    m_label->setName("time_warning_text");
    addChild(m_label);
    // Lets the label fade with the picture, since FadeOut runs on the view alone.
    setCascadeOpacityEnabled(true);
    return true;
}

void TimeWarningView::setEndType(int endType)
{
    if (endType == kEndsByTime)
        m_label->setString(TextTable::getInstance()->getTextByID(kTimeEndText));
}

void TimeWarningView::show()
{
    const float halfHeight = getContentSize().height / 2;
    setVisible(true);
    // Starts just out of sight with its bottom edge at 1280. At a height of 100 the centre goes
    // from 1330 to 1190, leaving the top edge 40 below 1280.
    setPosition(Vec2(kCentreX, kTopEdge + halfHeight));
    runAction(engine::Sequence::create(
        engine::EaseIn::create(
            engine::MoveTo::create(kDropSeconds, Vec2(kCentreX, kTopEdge - halfHeight - kBelowTop)),
            kDropEaseRate),
        engine::DelayTime::create(kStaySeconds), engine::FadeOut::create(kFadeSeconds),
        engine::RemoveSelf::create()));
}
