// Widget kinds by name: creation, inherited properties, named errors.
#include "kit/TestKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetRegistry.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::ui::WidgetRegistry;
using R = WidgetRegistry::Result;

namespace {

Value vec(std::initializer_list<float> items)
{
    ValueVector v;
    for (float f : items)
        v.emplace_back(f);
    return Value(v);
}

TEST(WidgetRegistry, CreatesKindsAndSetsOwnAndInheritedProperties)
{
    testkit::TestKit kit;
    WidgetRegistry* registry = WidgetRegistry::getInstance();
    for (const char* kind : { "Node", "Sprite", "Widget", "Button", "Text", "TextBMFont", "TextAtlas",
             "ImageView", "TextField", "CheckBox", "RadioButton", "RadioButtonGroup", "Slider", "LoadingBar",
             "Layout", "ScrollView", "ListView", "PageView", "WebView", "EditBox" }) {
        SCOPED_TRACE(kind);
        EXPECT_NE(registry->create(kind), nullptr);
    }
    Node* node = registry->create("Button");
    auto* button = dynamic_cast<ui::Button*>(node);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(registry->setProperty(node, "Button", "normal", Value("button_1.png")), R::OK);
    EXPECT_EQ(registry->setProperty(node, "Button", "scale9Enabled", Value(true)), R::OK);
    EXPECT_EQ(registry->setProperty(node, "Button", "contentSize", vec({ 300, 80 })), R::OK);
    EXPECT_EQ(registry->setProperty(node, "Button", "name", Value("btn_ok")), R::OK);
    EXPECT_EQ(registry->setProperty(node, "Button", "titleColor", Value("#f5f8fd")), R::OK);
    EXPECT_EQ(registry->setProperty(node, "Button", "enabled", Value("false")), R::OK);
    EXPECT_EQ(button->getName(), "btn_ok");
    EXPECT_EQ(button->getContentSize(), Size(300, 80));
    EXPECT_EQ(button->getTitleColor(), Color3B(245, 248, 253));
    EXPECT_FALSE(button->isEnabled());

    Node* list = registry->create("ListView");
    EXPECT_EQ(registry->setProperty(list, "ListView", "clippingEnabled", Value(false)), R::OK)
        << "from Layout";
    EXPECT_EQ(registry->setProperty(list, "ListView", "direction", Value("horizontal")), R::OK)
        << "from ScrollView";
    EXPECT_EQ(dynamic_cast<ui::ListView*>(list)->getDirection(), ui::ScrollView::Direction::HORIZONTAL);

    Node* box = registry->create("EditBox");
    EXPECT_EQ(registry->setProperty(box, "EditBox", "inputMode", Value("NUMERIC")), R::OK);
    EXPECT_EQ(registry->setProperty(box, "EditBox", "maxLength", Value(6)), R::OK);
    EXPECT_EQ(dynamic_cast<ui::EditBox*>(box)->getInputMode(), ui::EditBox::InputMode::NUMERIC);
}

TEST(WidgetRegistry, UnknownKindsPropertiesAndBadValuesAreNamedErrors)
{
    testkit::TestKit kit;
    WidgetRegistry* registry = WidgetRegistry::getInstance();
    Node* node = registry->create("Button");
    struct Case {
        const char* what;
        const char* kind;
        const char* property;
        Value value;
        R result;
        const char* error;
    };
    const Case cases[] = {
        { "unknown kind", "Buton", "name", Value("x"), R::UNKNOWN_KIND, "unknown widget kind 'Buton'" },
        { "unknown property", "Button", "titleTxt", Value("x"), R::UNKNOWN_PROPERTY,
            "Button: unknown property 'titleTxt'" },
        { "size of one number", "Button", "contentSize", Value(3), R::BAD_VALUE,
            "Button: bad value for 'contentSize'" },
        { "colour out of range", "Button", "titleColor", vec({ 300, 0, 0 }), R::BAD_VALUE,
            "Button: bad value for 'titleColor'" },
        { "bad colour text", "Button", "titleColor", Value("#12345"), R::BAD_VALUE,
            "Button: bad value for 'titleColor'" },
        { "text for a number", "Button", "zoomScale", Value("big"), R::BAD_VALUE,
            "Button: bad value for 'zoomScale'" },
        { "enum out of range", "Text", "hAlignment", Value(7), R::BAD_VALUE,
            "Text: bad value for 'hAlignment'" },
        { "infinite text for a number", "Button", "zoomScale", Value("inf"), R::BAD_VALUE,
            "Button: bad value for 'zoomScale'" },
        { "number past a float", "Node", "positionX", Value("1e999"), R::BAD_VALUE,
            "Node: bad value for 'positionX'" },
        { "integer past int", "Node", "tag", Value(3.0e9), R::BAD_VALUE, "Node: bad value for 'tag'" },
        { "infinite integer", "Node", "localZOrder", Value("-inf"), R::BAD_VALUE,
            "Node: bad value for 'localZOrder'" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(registry->setProperty(node, c.kind, c.property, c.value, &error), c.result);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    std::string error;
    EXPECT_EQ(registry->create("Nope", &error), nullptr);
    EXPECT_EQ(error, "unknown widget kind 'Nope'");
}

TEST(WidgetRegistry, NewKindsNeedNoLoaderChangeAndPropertyNamesAreListed)
{
    testkit::TestKit kit;
    WidgetRegistry::destroyInstance();
    WidgetRegistry* registry = WidgetRegistry::getInstance();
    int made = 0;
    EXPECT_TRUE(registry->registerKind("Badge",
        [&] {
            ++made;
            return ui::Widget::create();
        },
        { { "count", [](Node& n, const Value& v) {
               n.setTag(v.asInt());
               return true;
           } } }));
    EXPECT_FALSE(registry->registerKind(
        "Orphan", [] { return Node::create(); }, {}, "NoSuchBase"));
    Node* badge = registry->create("Badge");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(registry->setProperty(badge, "Badge", "count", Value(3)), R::OK);
    EXPECT_EQ(badge->getTag(), 3);
    std::vector<std::string> names = registry->propertyNames("Badge");
    EXPECT_NE(std::find(names.begin(), names.end(), "count"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "touchEnabled"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "position"), names.end());
    WidgetRegistry::destroyInstance();
    EXPECT_FALSE(WidgetRegistry::getInstance()->hasKind("Badge"));
}

} // namespace
