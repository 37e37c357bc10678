#include "base/LayerMoveAction.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

engine::Size windowSize()
{
    return engine::Director::getInstance()->getWinSize();
}

void moveIn(engine::Layer* parent, engine::Layer* layer, const engine::Vec2& from)
{
    if (!parent || !layer)
        return;
    layer->setPosition(from);
    parent->addChild(layer, LayerMoveAction::kLayerZOrder);
    layer->runAction(engine::EaseSineOut::create(
        engine::MoveTo::create(LayerMoveAction::kMoveInSeconds, engine::Vec2::ZERO)));
}

// NOTE: a layer removed (with cleanup) by someone else mid-slide loses the sequence with
// it, so the removal step never runs on a layer that has already gone.
void moveOut(engine::Layer* layer, const engine::Vec2& to)
{
    if (!layer)
        return;
    layer->runAction(engine::Sequence::create(
        engine::EaseSineInOut::create(engine::MoveTo::create(LayerMoveAction::kMoveOutSeconds, to)),
        engine::RemoveSelf::create()));
}

} // namespace

void LayerMoveAction::MoveInFromDown(engine::Layer* parent, engine::Layer* layer)
{
    moveIn(parent, layer, engine::Vec2(0, -0.8f * windowSize().height));
}

void LayerMoveAction::MoveInFromLeft(engine::Layer* parent, engine::Layer* layer)
{
    moveIn(parent, layer, engine::Vec2(0.8f * windowSize().height, 0));
}

void LayerMoveAction::MoveOutToLeft(engine::Layer* /*parent*/, engine::Layer* layer)
{
    moveOut(layer, engine::Vec2(windowSize().width, 0));
}

void LayerMoveAction::MoveOutToDown(engine::Layer* /*parent*/, engine::Layer* layer)
{
    moveOut(layer, engine::Vec2(0, -windowSize().height));
}
