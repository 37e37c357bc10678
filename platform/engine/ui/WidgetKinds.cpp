// The engine's own widget kinds and their settable properties, for layout files.
#include "engine/ui/WidgetRegistry.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WebView.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine::ui {

namespace {

using Property = WidgetRegistry::Property;
using R = WidgetRegistry;

// Builds the entry that all helpers below rest on. The registry hands over a plain Node, so the
// cast checks that it really is a T; a node of another kind gives false and apply is not run. The
// closure holds apply by value, because it is used long after the registering call has returned.
template <class T, class F> Property prop(const char* name, F apply)
{
    return { name, [apply](Node& node, const Value& value) {
                auto* target = dynamic_cast<T*>(&node);
                return target && apply(*target, value);
            } };
}

// Accepts the number types and text that is a number from start to end. "12.5" gives 12.5, while
// "12px" stops at the p and is refused. Booleans fall to the default branch and are no numbers;
// readBool() handles them itself.
bool readNumber(const Value& v, float* out)
{
    switch (v.getType()) {
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        *out = v.asFloat();
        return true;
    case Value::Type::STRING: {
        const std::string& text = v.asStringRef();
        char* end = nullptr;
        double parsed = std::strtod(text.c_str(), &end);
        // For empty text strtod stops at once on the closing zero, which looks like a full parse,
        // so emptiness needs its own test.
        if (text.empty() || *end != '\0')
            return false;
        *out = static_cast<float>(parsed);
        return true;
    }
    default:
        return false;
    }
}

// A layout's numbers are finite: an infinity or a NaN (a text such as "inf" or a number past
// a float) is refused like any other bad value.
bool readFloat(const Value& v, float* out)
{
    // Read into a local first, so the caller's value stays untouched when the number is refused.
    float f;
    if (!readNumber(v, &f) || !std::isfinite(f))
        return false;
    *out = f;
    return true;
}

// Whole numbers only, whatever type they come in: 3, 3.0 and "3" all give 3. For 2.5 the cast
// gives 2, which turned back into a float differs from 2.5, so the value is refused and not
// rounded.
bool readInt(const Value& v, int* out)
{
    // The range tests must stand before the cast in the condition, as they keep it from running on
    // a value it cannot hold. The upper bound is exclusive because 2147483648 is one past the
    // largest int; the lower bound is itself an int and passes.
    float f;
    // Outside int's range the conversion itself would be undefined.
    if (!readFloat(v, &f) || f < -2147483648.0f || f >= 2147483648.0f
        || f != static_cast<float>(static_cast<int>(f)))
        return false;
    *out = static_cast<int>(f);
    return true;
}

// Takes a real boolean, the four texts below, or a number equal to 0 or 1. Text is matched
// exactly, so "True" and "yes" are refused.
bool readBool(const Value& v, bool* out)
{
    if (v.getType() == Value::Type::BOOLEAN) {
        *out = v.asBool();
        return true;
    }
    if (v.getType() == Value::Type::STRING) {
        const std::string& t = v.asStringRef();
        if (t == "true" || t == "1") {
            *out = true;
            return true;
        }
        if (t == "false" || t == "0") {
            *out = false;
            return true;
        }
        // Other text ends here and does not reach the number test, so the text "1.0" is refused
        // although the number 1.0 is taken as true.
        return false;
    }
    int i;
    if (!readInt(v, &i) || (i != 0 && i != 1))
        return false;
    *out = i == 1;
    return true;
}

// No conversion takes place: the number 5 is refused and does not become "5", so a text property
// needs quoted text in the layout.
bool readString(const Value& v, std::string* out)
{
    if (v.getType() != Value::Type::STRING)
        return false;
    *out = v.asStringRef();
    return true;
}

// For setters that take one float. T is named by the caller, so a setter inherited from a base
// class of T also fits. The call goes through a member pointer, so a virtual setter still reaches
// the override of the node's real kind. The setter is not called for a refused value.
template <class T> Property floatProp(const char* name, void (T::*setter)(float))
{
    return prop<T>(name, [setter](T& t, const Value& v) {
        float f;
        if (!readFloat(v, &f))
            return false;
        (t.*setter)(f);
        return true;
    });
}

// The same pattern as floatProp() for on and off switches, with the accepted spellings decided by
// readBool().
template <class T> Property boolProp(const char* name, void (T::*setter)(bool))
{
    return prop<T>(name, [setter](T& t, const Value& v) {
        bool b;
        if (!readBool(v, &b))
            return false;
        (t.*setter)(b);
        return true;
    });
}

// Takes a callable instead of a member pointer, so each entry can adapt its setter's exact
// signature or call a method under another name, as "titleText" does with setTitleText().
template <class T, class S> Property stringProp(const char* name, S setter)
{
    return prop<T>(name, [setter](T& t, const Value& v) {
        std::string s;
        if (!readString(v, &s))
            return false;
        setter(t, s);
        return true;
    });
}

// The color always arrives with four channels. A setter that knows only three is wrapped in a
// lambda that drops the alpha, as "color" and "titleColor" do, so for those an alpha in the layout
// has no effect.
template <class T, class S> Property colorProp(const char* name, S setter)
{
    return prop<T>(name, [setter](T& t, const Value& v) {
        Color4B c;
        if (!R::toColor4B(v, &c))
            return false;
        setter(t, c);
        return true;
    });
}

// Parsing is left to the registry's toSize(); when it refuses the value, the setter is not run and
// the node keeps its size.
template <class T, class S> Property sizeProp(const char* name, S setter)
{
    return prop<T>(name, [setter](T& t, const Value& v) {
        Size s;
        if (!R::toSize(v, &s))
            return false;
        setter(t, s);
        return true;
    });
}

// Used for the cap insets. As with sizes, a value that toRect() refuses changes nothing.
template <class T, class S> Property rectProp(const char* name, S setter)
{
    return prop<T>(name, [setter](T& t, const Value& v) {
        Rect r;
        if (!R::toRect(v, &r))
            return false;
        setter(t, r);
        return true;
    });
}

// A choice is given by position or by name, and the setter receives the position. With left,
// center, right, the values 1, "1" and "Center" all give 1. Callers cast that position straight to
// an enum, so the order of the names must match the enum's values, and the names must be written
// in lower case, since only the layout's text is lowered.
template <class T, class S>
Property choiceProp(const char* name, std::initializer_list<const char*> names, S setter)
{
    // The names are copied into a vector because an initializer list does not keep its array alive
    // after the registering call, while the closure runs later.
    std::vector<std::string> copy(names.begin(), names.end());
    return prop<T>(name, [copy, setter](T& t, const Value& v) {
        int index = -1, i = 0;
        int asInt;
        // Numbers are tried first, so text such as "2" is a position and is never compared with
        // the names. A position outside the list is refused here, before it could be cast to an
        // enum value that does not exist.
        if (readInt(v, &asInt)) {
            if (asInt < 0 || asInt >= static_cast<int>(copy.size()))
                return false;
            index = asInt;
        } else if (v.getType() == Value::Type::STRING) {
            std::string wanted = v.asStringRef();
            // The cast to unsigned char is needed because tolower is undefined for negative
            // values, which a plain char may hold for bytes above 127.
            for (char& c : wanted)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const std::string& name : copy) {
                if (wanted == name)
                    index = i;
                ++i;
            }
        }
        // Still -1 when the name is unknown or the value is neither a whole number nor text.
        if (index < 0)
            return false;
        setter(t, index);
        return true;
    });
}

// Properties that every node has. They call Node's setters, so overrides apply: on a widget that
// ignores its set size, "contentSize" gives the renderer's size and not the one in the layout.
std::vector<Property> nodeProperties()
{
    return {
        stringProp<Node>("name", [](Node& n, const std::string& s) { n.setName(s); }),
        prop<Node>("tag",
            [](Node& n, const Value& v) {
                // The form used throughout this table: the setter runs only if the reading
                // succeeded, and the comma turns its call into true. A refused value thus gives
                // false and leaves the node as it was.
                int i;
                return readInt(v, &i) && (n.setTag(i), true);
            }),
        prop<Node>("position",
            [](Node& n, const Value& v) {
                Vec2 p;
                return R::toVec2(v, &p) && (n.setPosition(p), true);
            }),
        prop<Node>("positionX",
            [](Node& n, const Value& v) {
                float f;
                return readFloat(v, &f) && (n.setPositionX(f), true);
            }),
        prop<Node>("positionY",
            [](Node& n, const Value& v) {
                float f;
                return readFloat(v, &f) && (n.setPositionY(f), true);
            }),
        prop<Node>("anchorPoint",
            [](Node& n, const Value& v) {
                Vec2 p;
                return R::toVec2(v, &p) && (n.setAnchorPoint(p), true);
            }),
        sizeProp<Node>("contentSize", [](Node& n, const Size& s) { n.setContentSize(s); }),
        prop<Node>("scale",
            [](Node& n, const Value& v) {
                float f;
                return readFloat(v, &f) && (n.setScale(f), true);
            }),
        prop<Node>("scaleX",
            [](Node& n, const Value& v) {
                float f;
                return readFloat(v, &f) && (n.setScaleX(f), true);
            }),
        prop<Node>("scaleY",
            [](Node& n, const Value& v) {
                float f;
                return readFloat(v, &f) && (n.setScaleY(f), true);
            }),
        prop<Node>("rotation",
            [](Node& n, const Value& v) {
                float f;
                return readFloat(v, &f) && (n.setRotation(f), true);
            }),
        prop<Node>("visible",
            [](Node& n, const Value& v) {
                bool b;
                return readBool(v, &b) && (n.setVisible(b), true);
            }),
        prop<Node>("opacity",
            [](Node& n, const Value& v) {
                int i;
                // The range is tested before the narrowing cast, which would otherwise wrap: 256
                // would become 0 and make the node invisible.
                return readInt(v, &i) && i >= 0 && i <= 255 && (n.setOpacity(static_cast<uint8_t>(i)), true);
            }),
        colorProp<Node>("color", [](Node& n, const Color4B& c) { n.setColor(Color3B(c.r, c.g, c.b)); }),
        prop<Node>("localZOrder",
            [](Node& n, const Value& v) {
                int i;
                return readInt(v, &i) && (n.setLocalZOrder(i), true);
            }),
        prop<Node>("globalZOrder",
            [](Node& n, const Value& v) {
                // A float, unlike the local order above, so 0.5 is accepted here and refused
                // there.
                float f;
                return readFloat(v, &f) && (n.setGlobalZOrder(f), true);
            }),
        prop<Node>("cascadeOpacityEnabled",
            [](Node& n, const Value& v) {
                bool b;
                return readBool(v, &b) && (n.setCascadeOpacityEnabled(b), true);
            }),
        prop<Node>("cascadeColorEnabled",
            [](Node& n, const Value& v) {
                bool b;
                return readBool(v, &b) && (n.setCascadeColorEnabled(b), true);
            }),
        prop<Node>("ignoreAnchorPointForPosition",
            [](Node& n, const Value& v) {
                bool b;
                return readBool(v, &b) && (n.setIgnoreAnchorPointForPosition(b), true);
            }),
    };
}

// Picture properties: a file name, or {"frame": name} for a sprite frame.
template <class T, class Load> Property pictureProp(const char* name, Load load)
{
    // Text is taken as a file name, and a map such as {"frame": "ok.png"} as a sprite frame name.
    // True means only that the value had one of these shapes; the loader's outcome is not looked
    // at, so a missing picture does not make the property fail.
    return prop<T>(name, [load](T& t, const Value& v) {
        if (v.getType() == Value::Type::STRING) {
            load(t, v.asStringRef(), Widget::TextureResType::LOCAL);
            return true;
        }
        if (v.getType() == Value::Type::MAP) {
            auto found = v.asValueMap().find("frame");
            // The test for a missing key must come first, as the end iterator may not be read.
            // Other keys in the map are ignored.
            if (found == v.asValueMap().end() || found->second.getType() != Value::Type::STRING)
                return false;
            load(t, found->second.asStringRef(), Widget::TextureResType::PLIST);
            return true;
        }
        return false;
    });
}

// One table for check boxes and radio buttons. The entries are written against their common base,
// so the cast in prop() accepts either kind, and a property added here appears on both.
std::vector<Property> checkButtonProperties()
{
    using B = AbstractCheckButton;
    using TT = Widget::TextureResType;
    return {
        pictureProp<B>("background", [](B& b, const std::string& f, TT t) { b.loadTextureBackGround(f, t); }),
        pictureProp<B>("backgroundSelected",
            [](B& b, const std::string& f, TT t) { b.loadTextureBackGroundSelected(f, t); }),
        pictureProp<B>("cross", [](B& b, const std::string& f, TT t) { b.loadTextureFrontCross(f, t); }),
        pictureProp<B>("backgroundDisabled",
            [](B& b, const std::string& f, TT t) { b.loadTextureBackGroundDisabled(f, t); }),
        pictureProp<B>(
            "crossDisabled", [](B& b, const std::string& f, TT t) { b.loadTextureFrontCrossDisabled(f, t); }),
        boolProp<B>("selected", &B::setSelected),
        floatProp<B>("zoomScale", &B::setZoomScale),
    };
}

} // namespace

// Each call gives a kind its name, a function that makes an empty instance, and its settable
// properties. Where a last argument names another kind, that kind is registered earlier in this
// function, as Layout, ScrollView and ListView are in turn; keep that order when adding kinds.
void registerEngineWidgetKinds(WidgetRegistry& r)
{
    using TT = Widget::TextureResType;
    r.registerKind(
        "Node", [] { return Node::create(); }, nodeProperties(), "");
    r.registerKind(
        "Sprite", [] { return Sprite::create(); },
        {
            pictureProp<Sprite>("file",
                [](Sprite& s, const std::string& f, TT t) {
                    // A sprite is no widget and has no loader with a resource type, so the choice
                    // between frame and file is made here.
                    if (t == TT::PLIST)
                        s.setSpriteFrame(f);
                    else
                        s.setTexture(f);
                }),
            boolProp<Sprite>("flippedX", &Sprite::setFlippedX),
            boolProp<Sprite>("flippedY", &Sprite::setFlippedY),
        },
        "Node");
    // Widget's setEnabled() also sets the bright state, so the order in which these two are
    // applied matters: "bright" false followed by "enabled" true ends up bright, and the reverse
    // order ends up not bright.
    r.registerKind(
        "Widget", [] { return Widget::create(); },
        {
            boolProp<Widget>("touchEnabled", &Widget::setTouchEnabled),
            boolProp<Widget>("enabled", &Widget::setEnabled),
            boolProp<Widget>("bright", &Widget::setBright),
            boolProp<Widget>("swallowTouches", &Widget::setSwallowTouches),
            boolProp<Widget>("propagateTouchEvents", &Widget::setPropagateTouchEvents),
            boolProp<Widget>("ignoreContentAdaptWithSize", &Widget::ignoreContentAdaptWithSize),
            stringProp<Widget>("string", [](Widget& w, const std::string& s) { w.setString(s); }),
        },
        "Node");
    // The title has its own properties here. "titleColor" drops the alpha, because the button's
    // setter takes three channels.
    r.registerKind("Button", [] { return Button::create(); },
        {
            pictureProp<Button>(
                "normal", [](Button& b, const std::string& f, TT t) { b.loadTextureNormal(f, t); }),
            pictureProp<Button>(
                "pressed", [](Button& b, const std::string& f, TT t) { b.loadTexturePressed(f, t); }),
            pictureProp<Button>(
                "disabled", [](Button& b, const std::string& f, TT t) { b.loadTextureDisabled(f, t); }),
            boolProp<Button>("scale9Enabled", &Button::setScale9Enabled),
            rectProp<Button>("capInsets", [](Button& b, const Rect& rc) { b.setCapInsets(rc); }),
            floatProp<Button>("zoomScale", &Button::setZoomScale),
            boolProp<Button>("pressedActionEnabled", &Button::setPressedActionEnabled),
            stringProp<Button>("titleText", [](Button& b, const std::string& s) { b.setTitleText(s); }),
            stringProp<Button>(
                "titleFontName", [](Button& b, const std::string& s) { b.setTitleFontName(s); }),
            floatProp<Button>("titleFontSize", &Button::setTitleFontSize),
            colorProp<Button>(
                "titleColor", [](Button& b, const Color4B& c) { b.setTitleColor(Color3B(c.r, c.g, c.b)); }),
        });
    // Both alignment lists are cast by position, so "bottom" is 2 and must stay third. "textColor"
    // keeps its alpha, unlike a button's "titleColor".
    r.registerKind("Text", [] { return Text::create(); },
        {
            stringProp<Text>("text", [](Text& t, const std::string& s) { t.setString(s); }),
            stringProp<Text>("fontName", [](Text& t, const std::string& s) { t.setFontName(s); }),
            floatProp<Text>("fontSize", &Text::setFontSize),
            colorProp<Text>("textColor", [](Text& t, const Color4B& c) { t.setTextColor(c); }),
            sizeProp<Text>("textAreaSize", [](Text& t, const Size& s) { t.setTextAreaSize(s); }),
            choiceProp<Text>("hAlignment", { "left", "center", "right" },
                [](Text& t, int i) { t.setTextHorizontalAlignment(static_cast<TextHAlignment>(i)); }),
            choiceProp<Text>("vAlignment", { "top", "center", "bottom" },
                [](Text& t, int i) { t.setTextVerticalAlignment(static_cast<TextVAlignment>(i)); }),
        });
    r.registerKind("TextBMFont", [] { return TextBMFont::create(); },
        {
            prop<TextBMFont>("fntFile",
                [](TextBMFont& t, const Value& v) {
                    // Here the setter's own result is passed on, so a font file it rejects makes
                    // the property fail, which pictureProp() does not do for pictures.
                    return v.getType() == Value::Type::STRING && t.setFntFile(v.asStringRef());
                }),
            stringProp<TextBMFont>("text", [](TextBMFont& t, const std::string& s) { t.setString(s); }),
        });
    // The atlas needs its file, cell size and first character in a single call, so they come
    // together in one map and not as separate properties that would be incomplete in between.
    r.registerKind("TextAtlas", [] { return TextAtlas::create(); },
        {
            // {"charMapFile": .., "itemWidth": .., "itemHeight": .., "startCharMap": ".."}
            prop<TextAtlas>("atlas",
                [](TextAtlas& t, const Value& v) {
                    if (v.getType() != Value::Type::MAP)
                        return false;
                    const ValueMap& m = v.asValueMap();
                    auto file = m.find("charMapFile"), w = m.find("itemWidth"), h = m.find("itemHeight"),
                         start = m.find("startCharMap");
                    int width, height;
                    // All four keys are required. The end tests stand before the reads, so a
                    // missing key is never dereferenced, and the sizes are used only after both
                    // have been read as whole numbers.
                    if (file == m.end() || w == m.end() || h == m.end() || start == m.end()
                        || !readInt(w->second, &width) || !readInt(h->second, &height))
                        return false;
                    // The present text is handed back in, so setting the atlas after the text does
                    // not clear the text.
                    return t.setProperty(
                        t.getString(), file->second.asString(), width, height, start->second.asString());
                }),
            stringProp<TextAtlas>("text", [](TextAtlas& t, const std::string& s) { t.setString(s); }),
        });
    r.registerKind("ImageView", [] { return ImageView::create(); },
        {
            pictureProp<ImageView>(
                "file", [](ImageView& i, const std::string& f, TT t) { i.loadTexture(f, t); }),
            boolProp<ImageView>("scale9Enabled", &ImageView::setScale9Enabled),
            rectProp<ImageView>("capInsets", [](ImageView& i, const Rect& rc) { i.setCapInsets(rc); }),
        });
    r.registerKind("TextField", [] { return TextField::create(); },
        {
            stringProp<TextField>("text", [](TextField& t, const std::string& s) { t.setString(s); }),
            stringProp<TextField>(
                "placeHolder", [](TextField& t, const std::string& s) { t.setPlaceHolder(s); }),
            stringProp<TextField>("fontName", [](TextField& t, const std::string& s) { t.setFontName(s); }),
            floatProp<TextField>("fontSize", &TextField::setFontSize),
            colorProp<TextField>("textColor", [](TextField& t, const Color4B& c) { t.setTextColor(c); }),
            colorProp<TextField>(
                "placeHolderColor", [](TextField& t, const Color4B& c) { t.setPlaceHolderColor(c); }),
            prop<TextField>("maxLength",
                [](TextField& t, const Value& v) {
                    int i;
                    // Zero is a valid value and means no limit: 10 switches the limit on with
                    // length 10, 0 switches it off, and -1 is refused.
                    if (!readInt(v, &i) || i < 0)
                        return false;
                    t.setMaxLengthEnabled(i > 0);
                    t.setMaxLength(i);
                    return true;
                }),
            boolProp<TextField>("passwordEnabled", &TextField::setPasswordEnabled),
        });
    r.registerKind(
        "CheckBox", [] { return CheckBox::create(); }, checkButtonProperties());
    // Calls the function again, so each of the two kinds owns its own copy of the table.
    r.registerKind(
        "RadioButton", [] { return RadioButton::create(); }, checkButtonProperties());
    r.registerKind("RadioButtonGroup", [] { return RadioButtonGroup::create(); },
        { boolProp<RadioButtonGroup>("allowedNoSelection", &RadioButtonGroup::setAllowedNoSelection) });
    r.registerKind("Slider", [] { return Slider::create(); },
        {
            pictureProp<Slider>(
                "barTexture", [](Slider& s, const std::string& f, TT t) { s.loadBarTexture(f, t); }),
            pictureProp<Slider>("progressBarTexture",
                [](Slider& s, const std::string& f, TT t) { s.loadProgressBarTexture(f, t); }),
            pictureProp<Slider>("ballTexture",
                [](Slider& s, const std::string& f, TT t) { s.loadSlidBallTextureNormal(f, t); }),
            prop<Slider>("percent",
                [](Slider& s, const Value& v) {
                    // Whole numbers only, so 12.5 is refused here while the loading bar's
                    // "percent" below, a float, accepts it. The range is left to setPercent().
                    int i;
                    return readInt(v, &i) && (s.setPercent(i), true);
                }),
            prop<Slider>("maxPercent",
                [](Slider& s, const Value& v) {
                    int i;
                    // Zero and negative maximums are refused before they reach the slider, which
                    // then keeps its old maximum.
                    return readInt(v, &i) && i > 0 && (s.setMaxPercent(i), true);
                }),
        });
    r.registerKind("LoadingBar", [] { return LoadingBar::create(); },
        {
            pictureProp<LoadingBar>(
                "texture", [](LoadingBar& b, const std::string& f, TT t) { b.loadTexture(f, t); }),
            floatProp<LoadingBar>("percent", &LoadingBar::setPercent),
            choiceProp<LoadingBar>("direction", { "left", "right" },
                [](LoadingBar& b, int i) { b.setDirection(static_cast<LoadingBar::Direction>(i)); }),
        });
    r.registerKind("Layout", [] { return Layout::create(); },
        {
            choiceProp<Layout>("backGroundColorType", { "none", "solid", "gradient" },
                [](Layout& l, int i) {
                    // The position becomes the enum value: "none" is 0, "solid" 1 and "gradient"
                    // 2.
                    l.setBackGroundColorType(static_cast<Layout::BackGroundColorType>(i));
                }),
            colorProp<Layout>("backGroundColor",
                [](Layout& l, const Color4B& c) { l.setBackGroundColor(Color3B(c.r, c.g, c.b)); }),
            prop<Layout>("backGroundColorOpacity",
                [](Layout& l, const Value& v) {
                    // The fill's opacity is a property of its own because "backGroundColor" drops
                    // the alpha. As with a node's opacity, 0 to 255 is checked before the
                    // narrowing cast.
                    int i;
                    return readInt(v, &i) && i >= 0 && i <= 255
                        && (l.setBackGroundColorOpacity(static_cast<uint8_t>(i)), true);
                }),
            pictureProp<Layout>(
                "backGroundImage", [](Layout& l, const std::string& f, TT t) { l.setBackGroundImage(f, t); }),
            boolProp<Layout>("backGroundImageScale9Enabled", &Layout::setBackGroundImageScale9Enabled),
            rectProp<Layout>("backGroundImageCapInsets",
                [](Layout& l, const Rect& rc) { l.setBackGroundImageCapInsets(rc); }),
            boolProp<Layout>("clippingEnabled", &Layout::setClippingEnabled),
        });
    // Names Layout as its last argument and adds only what concerns scrolling. "both" is position
    // 3 and must match the fourth Direction value.
    r.registerKind(
        "ScrollView", [] { return ScrollView::create(); },
        {
            choiceProp<ScrollView>("direction", { "none", "vertical", "horizontal", "both" },
                [](ScrollView& s, int i) { s.setDirection(static_cast<ScrollView::Direction>(i)); }),
            sizeProp<ScrollView>(
                "innerContainerSize", [](ScrollView& s, const Size& size) { s.setInnerContainerSize(size); }),
            boolProp<ScrollView>("bounceEnabled", &ScrollView::setBounceEnabled),
            boolProp<ScrollView>("inertiaScrollEnabled", &ScrollView::setInertiaScrollEnabled),
        },
        "Layout");
    // Six gravities in the enum's order, horizontal ones first: "top" is 3 and "center_vertical"
    // is 5. A new name in the middle would shift all those after it.
    r.registerKind(
        "ListView", [] { return ListView::create(); },
        {
            floatProp<ListView>("itemsMargin", &ListView::setItemsMargin),
            choiceProp<ListView>("gravity",
                { "left", "right", "center_horizontal", "top", "bottom", "center_vertical" },
                [](ListView& l, int i) { l.setGravity(static_cast<ListView::Gravity>(i)); }),
        },
        "ScrollView");
    r.registerKind(
        "PageView", [] { return PageView::create(); },
        {
            prop<PageView>("currentPageIndex",
                [](PageView& p, const Value& v) {
                    int i;
                    // Any whole number is passed on, negative ones included; whether such a page
                    // exists is for setCurrentPageIndex() to decide.
                    return readInt(v, &i) && (p.setCurrentPageIndex(i), true);
                }),
        },
        "ScrollView");
    // Setting "url" is a real load through loadURL(): the should-start callback is asked, and an
    // accepted address enters the history. Setting it twice therefore leaves two entries and makes
    // canGoBack() true. The property reports success even when the callback refuses the address.
    r.registerKind("WebView", [] { return WebView::create(); },
        {
            stringProp<WebView>("url", [](WebView& w, const std::string& s) { w.loadURL(s); }),
            boolProp<WebView>("scalesPageToFit", &WebView::setScalesPageToFit),
        });
    // The three choice lists follow the order of their enums: "numeric" is input mode 2,
    // "password" is input flag 0 and "go" is return type 4. Both font colors keep their alpha.
    r.registerKind("EditBox", [] { return EditBox::create(); },
        {
            pictureProp<EditBox>(
                "background", [](EditBox& e, const std::string& f, TT t) { e.setBackgroundImage(f, t); }),
            stringProp<EditBox>("text", [](EditBox& e, const std::string& s) { e.setText(s); }),
            stringProp<EditBox>("placeHolder", [](EditBox& e, const std::string& s) { e.setPlaceHolder(s); }),
            stringProp<EditBox>("fontName", [](EditBox& e, const std::string& s) { e.setFontName(s); }),
            floatProp<EditBox>("fontSize", &EditBox::setFontSize),
            colorProp<EditBox>("fontColor", [](EditBox& e, const Color4B& c) { e.setFontColor(c); }),
            stringProp<EditBox>(
                "placeholderFontName", [](EditBox& e, const std::string& s) { e.setPlaceholderFontName(s); }),
            floatProp<EditBox>("placeholderFontSize", &EditBox::setPlaceholderFontSize),
            colorProp<EditBox>(
                "placeholderFontColor", [](EditBox& e, const Color4B& c) { e.setPlaceholderFontColor(c); }),
            choiceProp<EditBox>("inputMode",
                { "any", "email_address", "numeric", "phone_number", "url", "decimal", "single_line" },
                [](EditBox& e, int i) { e.setInputMode(static_cast<EditBox::InputMode>(i)); }),
            choiceProp<EditBox>("inputFlag",
                { "password", "sensitive", "initial_caps_word", "initial_caps_sentence",
                    "initial_caps_all_characters", "lowercase_all_characters" },
                [](EditBox& e, int i) { e.setInputFlag(static_cast<EditBox::InputFlag>(i)); }),
            choiceProp<EditBox>("returnType", { "default", "done", "send", "search", "go", "next" },
                [](EditBox& e, int i) { e.setReturnType(static_cast<EditBox::KeyboardReturnType>(i)); }),
            prop<EditBox>("maxLength",
                [](EditBox& e, const Value& v) {
                    int i;
                    // Unlike the text field's "maxLength", negative values are not refused here
                    // and reach setMaxLength() as they are.
                    return readInt(v, &i) && (e.setMaxLength(i), true);
                }),
        });
}

} // namespace engine::ui
