// Scene, Layer and LayerColor: window-sized containers.
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// The size is read once, here: a later change of view or design resolution does not resize the
// node, and with no view set the size is zero.
void fillWindow(Node& node)
{
    node.setIgnoreAnchorPointForPosition(true);
    node.setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node.setContentSize(Director::getInstance()->getWinSize());
}
} // namespace

bool Scene::init()
{
    fillWindow(*this);
    return true;
}

bool Layer::init()
{
    fillWindow(*this);
    return true;
}

LayerColor* LayerColor::create(const Color4B& color)
{
    auto* layer = new (std::nothrow) LayerColor();
    // The null test keeps a failed allocation from being dereferenced; finishCreate then receives
    // null and false.
    return finishCreate(layer, layer && layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    auto* layer = new (std::nothrow) LayerColor();
    return finishCreate(layer, layer && layer->initWithColor(color, width, height));
}

bool LayerColor::init()
{
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color)
{
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    // Named with its class because a plain init() would dispatch to LayerColor::init, which calls
    // back into this function without end. It also sets the window size, so the requested size has
    // to follow it.
    if (!Layer::init())
        return false;
    setContentSize(Size(width, height));
    setColor(Color3B(color));
    // Alpha is kept as the node's opacity, apart from the colour, and getFillColor joins the two
    // again when drawing.
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    RenderCommand command;
    command.kind = "color";
    command.node = this;
    command.transform = transform;
    // The rectangle starts at the node's own origin; the transform places it.
    command.rect = Rect(Vec2::ZERO, getContentSize());
    command.color = getFillColor();
    command.blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    command.globalZOrder = getGlobalZOrder();
    renderer.addCommand(std::move(command));
}

} // namespace engine
