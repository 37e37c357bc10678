// Widget kinds by type name, for layout files: each kind registers a factory and the
// properties a file may set on it, so a loader creates "Button" and sets "titleText" by
// table lookup, and an unknown kind or property is a named error, never a guess.
//
// The engine's own kinds (Node, Sprite, Widget, Button, Text, TextBMFont, TextAtlas,
// ImageView, TextField, CheckBox, RadioButton, RadioButtonGroup, Slider, LoadingBar,
// Layout, ScrollView, ListView, PageView, WebView, EditBox) are registered on the first
// getInstance(); platform/engine/README.md (ui section) lists their property names.
// A kind inherits its base kind's properties ("Button" has "Widget"'s, which has
// "Node"'s), and may override one by registering the same name again.
//
// Property values are engine::Value, as a file parser produces them. Shapes accepted:
//   number / bool / string : as Value converts them ("12" is 12; "true", 1 are true)
//   point  (Vec2)  : [x, y]  or {"x": .., "y": ..}
//   size   (Size)  : [w, h]  or {"width": .., "height": ..}
//   rect   (Rect)  : [x, y, w, h] or {"x","y","width","height"}
//   colour         : "#rrggbb" / "#rrggbbaa", [r, g, b(, a)] or {"r","g","b"(,"a")}, 0..255
// A value of the wrong shape is BAD_VALUE with the error text naming kind and property.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/value/Value.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace engine::ui {

class WidgetRegistry {
public:
    // Gives a new autoreleased node, or null when its init fails.
    using Factory = std::function<Node*()>;
    // Applies the value to the node (which is of the kind or a subclass); false when the
    // value has the wrong shape (the node is left as it was).
    using Setter = std::function<bool(Node& node, const Value& value)>;

    struct Property {
        std::string name;
        Setter set;
    };

    struct Kind {
        std::string name;
        std::string baseKind; // "" for a root kind
        Factory factory;
        std::map<std::string, Setter> properties; // own ones; see findProperty for inherited
    };

    enum class Result {
        OK = 0,
        UNKNOWN_KIND,
        UNKNOWN_PROPERTY,
        BAD_VALUE,
        NO_NODE,
    };

    // The engine's kinds are registered before this returns the first time.
    static WidgetRegistry* getInstance();
    // Tests that registered kinds of their own start afresh (built-ins come back).
    static void destroyInstance();

    // Registers (or replaces) a kind. baseKind must already be registered (or be "");
    // false, with a console line, when it is not or the name is empty.
    bool registerKind(const std::string& name, Factory factory, std::vector<Property> properties,
        const std::string& baseKind = "Widget");

    bool hasKind(const std::string& name) const;
    const Kind* findKind(const std::string& name) const;
    // The setter for a property of a kind, looking through its base kinds; null if none.
    const Setter* findProperty(const std::string& kind, const std::string& property) const;
    // Every property name a kind accepts, own and inherited, sorted.
    std::vector<std::string> propertyNames(const std::string& kind) const;

    // A new autoreleased node of the kind; null for an unknown kind (error "unknown widget
    // kind 'X'") or a failed init.
    Node* create(const std::string& kind, std::string* error = nullptr) const;
    // Sets one property. The error text, when asked for, reads e.g.
    // "Button: unknown property 'titleTxt'" or "Button: bad value for 'position': ...".
    Result setProperty(Node* node, const std::string& kind, const std::string& property, const Value& value,
        std::string* error = nullptr) const;

    // Value shape readers shared by the setters (and usable by loaders); false when the
    // value does not have the shape.
    static bool toVec2(const Value& value, Vec2* out);
    static bool toSize(const Value& value, Size* out);
    static bool toRect(const Value& value, Rect* out);
    static bool toColor3B(const Value& value, Color3B* out);
    static bool toColor4B(const Value& value, Color4B* out);

private:
    WidgetRegistry() = default;

    std::map<std::string, Kind> m_kinds;
};

// Registers the engine's own kinds (defined with the widgets, in WidgetKinds.cpp).
void registerEngineWidgetKinds(WidgetRegistry& registry);

} // namespace engine::ui
