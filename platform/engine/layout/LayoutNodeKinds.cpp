/*
 * Gives a widget registry the plain scene nodes Layer, LayerColor, Scale9Sprite and Label, each
 * with a factory, a list of property setters and the name of the kind it builds on. A setter
 * receives a bare Node and a Value, casts the node to its own class, checks or converts the value,
 * and only then calls the node, so false means that nothing was applied. registerLayoutNodeKinds
 * is the way in and asks the registry before each group, so a repeated call adds nothing.
 */
#include "engine/layout/LayoutNodeKinds.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/WidgetRegistry.h"

namespace engine {

namespace {

using Registry = ui::WidgetRegistry;
using Property = Registry::Property;

bool isNumber(const Value& value)
{
    // Booleans and strings are refused here, so a setter does not lean on asFloat to convert them:
    // true or "12" as a fontSize gives false instead of some number.
    switch (value.getType()) {
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        return true;
    default:
        return false;
    }
}

// A property of a node kind T taking a number.
template <class T> Property numberProperty(const char* name, void (*apply)(T&, float))
{
    // The lambda copies apply, a plain function pointer, so the property stays usable after this
    // call has returned.
    return { name, [apply](Node& node, const Value& value) {
                auto* typed = dynamic_cast<T*>(&node);
                if (!typed || !isNumber(value))
                    return false;
                apply(*typed, value.asFloat());
                return true;
            } };
}

// The string counterpart of numberProperty. Callers spell out T because it cannot be deduced from
// a lambda that still has to convert to the function pointer.
template <class T> Property stringProperty(const char* name, void (*apply)(T&, const std::string&))
{
    return { name, [apply](Node& node, const Value& value) {
                auto* typed = dynamic_cast<T*>(&node);
                if (!typed || value.getType() != Value::Type::STRING)
                    return false;
                apply(*typed, value.asStringRef());
                return true;
            } };
}

// Matches whole lower-case words. Other text, "Center" for example, gives false and leaves out
// unwritten.
bool toAlignment(const Value& value, TextHAlignment* out)
{
    const std::string& text = value.asStringRef();
    if (text == "left")
        *out = TextHAlignment::LEFT;
    else if (text == "center")
        *out = TextHAlignment::CENTER;
    else if (text == "right")
        *out = TextHAlignment::RIGHT;
    else
        return false;
    return true;
}

// The type of out picks the overload, so "center" can mean a different enumerator for each axis.
bool toAlignment(const Value& value, TextVAlignment* out)
{
    const std::string& text = value.asStringRef();
    if (text == "top")
        *out = TextVAlignment::TOP;
    else if (text == "center")
        *out = TextVAlignment::CENTER;
    else if (text == "bottom")
        *out = TextVAlignment::BOTTOM;
    else
        return false;
    return true;
}

void registerLayers(Registry& registry)
{
    // "Layer" goes in first because "LayerColor" names it as the kind it builds on.
    registry.registerKind(
        "Layer", [] { return static_cast<Node*>(Layer::create()); }, {}, "Node");
    // Its fill is the node's own colour and opacity ("color", "opacity").
    registry.registerKind(
        "LayerColor", [] { return static_cast<Node*>(LayerColor::create()); }, {}, "Layer");
}

void registerScale9Sprite(Registry& registry)
{
    registry.registerKind(
        "Scale9Sprite", [] { return static_cast<Node*>(Scale9Sprite::create()); },
        {
            { "capInsets",
                [](Node& node, const Value& value) {
                    auto* sprite = dynamic_cast<Scale9Sprite*>(&node);
                    Rect insets;
                    // The cast is tested first, so toRect does not run for a node of another
                    // class, and a value it refuses leaves the sprite's old insets in place.
                    if (!sprite || !Registry::toRect(value, &insets))
                        return false;
                    sprite->setCapInsets(insets);
                    return true;
                } },
            { "scale9Enabled",
                [](Node& node, const Value& value) {
                    auto* sprite = dynamic_cast<Scale9Sprite*>(&node);
                    // Only a real boolean counts; the number 1 or the text "true" gives false.
                    if (!sprite || value.getType() != Value::Type::BOOLEAN)
                        return false;
                    sprite->setScale9Enabled(value.asBool());
                    return true;
                } },
        },
        "Sprite");
}

void registerLabel(Registry& registry)
{
    // Text and number properties go through the two templates; the others first need converting
    // into an engine type and so carry their own setter.
    registry.registerKind(
        "Label", [] { return static_cast<Node*>(Label::create()); },
        {
            stringProperty<Label>(
                "text", [](Label& label, const std::string& text) { label.setString(text); }),
            stringProperty<Label>(
                "fontName", [](Label& label, const std::string& font) { label.setSystemFontName(font); }),
            numberProperty<Label>(
                "fontSize", [](Label& label, float size) { label.setSystemFontSize(size); }),
            numberProperty<Label>(
                "maxLineWidth", [](Label& label, float width) { label.setMaxLineWidth(width); }),
            { "textColor",
                [](Node& node, const Value& value) {
                    auto* label = dynamic_cast<Label*>(&node);
                    Color4B color;
                    if (!label || !Registry::toColor4B(value, &color))
                        return false;
                    label->setTextColor(color);
                    return true;
                } },
            { "dimensions",
                [](Node& node, const Value& value) {
                    auto* label = dynamic_cast<Label*>(&node);
                    Size size;
                    if (!label || !Registry::toSize(value, &size))
                        return false;
                    label->setDimensions(size.width, size.height);
                    return true;
                } },
            { "hAlignment",
                [](Node& node, const Value& value) {
                    auto* label = dynamic_cast<Label*>(&node);
                    TextHAlignment alignment;
                    // alignment holds no value until toAlignment has returned true, so it may be
                    // read only past this test. The same goes for vAlignment below.
                    if (!label || !toAlignment(value, &alignment))
                        return false;
                    label->setHorizontalAlignment(alignment);
                    return true;
                } },
            { "vAlignment",
                [](Node& node, const Value& value) {
                    auto* label = dynamic_cast<Label*>(&node);
                    TextVAlignment alignment;
                    if (!label || !toAlignment(value, &alignment))
                        return false;
                    label->setVerticalAlignment(alignment);
                    return true;
                } },
        },
        "Node");
}

} // namespace

void registerLayoutNodeKinds(ui::WidgetRegistry& registry)
{
    // This one check also decides for "LayerColor", since registerLayers adds the two together.
    if (!registry.hasKind("Layer"))
        registerLayers(registry);
    if (!registry.hasKind("Scale9Sprite"))
        registerScale9Sprite(registry);
    if (!registry.hasKind("Label"))
        registerLabel(registry);
}

} // namespace engine
