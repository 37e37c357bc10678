// The layout checker on files made to fail: names missing or of the wrong kind under each
// search, animated nodes missing from the tree, declarations that are themselves wrong.
#include "engine/layout/LayoutChecker.h"
#include "engine/layout/LayoutData.h"
#include "engine/layout/LayoutParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// root (Layer)
//   BACKGROUND (Layout)
//     TITLEBG (ImageView)
//       BUTTON_VIP (Button)
//     BUTTON_1, BUTTON_2 (Button)
//     MATCHCELL (Layout) > CELL_UI (Layout) > TEXT_NAME (Text)
//   TEXT_NAME (Button)
//   Node_1 (Sprite)
const char* kPage = R"({
  "root": { "kind": "Layer", "name": "root", "children": [
    { "kind": "Layout", "name": "BACKGROUND", "children": [
      { "kind": "ImageView", "name": "TITLEBG", "children": [ { "kind": "Button", "name": "BUTTON_VIP" } ] },
      { "kind": "Button", "name": "BUTTON_1" },
      { "kind": "Button", "name": "BUTTON_2" },
      { "kind": "Layout", "name": "MATCHCELL", "children": [
        { "kind": "Layout", "name": "CELL_UI", "children": [ { "kind": "Text", "name": "TEXT_NAME" } ] } ] } ] },
    { "kind": "Button", "name": "TEXT_NAME" },
    { "kind": "Sprite", "name": "Node_1" } ] },
  "timeline": { "nodes": [ { "target": "Node_1", "spriteFrame": [ { "frame": 0, "value": "a.png" } ] } ] },
  "animations": [ { "name": "tips", "nodes": [ { "target": "TITLEBG", "opacity": [ { "frame": 0, "value": 0 } ] } ] } ]
})";

// Holds one parsed page, the tree drawn above, and checks declarations of what code expects from
// it. A declaration is JSON text that goes through parseExpectation and then checkExpectation,
// which returns one sentence per unmet point and an empty list when all is met. Faults inside a
// layout, such as an animated node that does not exist, come from checkLayout and need no
// declaration. The tests outside the fixture parse their own text.
class LayoutCheckerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so no test checks a half-read
        // page.
        ASSERT_TRUE(LayoutParser::parse(kPage, &page, &error)) << error;
    }

    std::vector<std::string> check(const std::string& declaration)
    {
        LayoutExpectation expectation;
        std::string error;
        // This cannot be an ASSERT, because those return without a value and the method returns a
        // list. A declaration that fails to parse is still marked as a failure here.
        EXPECT_TRUE(LayoutChecker::parseExpectation(declaration, &expectation, &error)) << error;
        return LayoutChecker::checkExpectation(page, expectation);
    }

    LayoutData page;
};

TEST_F(LayoutCheckerTest, AGoodFileMeetsItsDeclaration)
{
    // Both animated names, Node_1 and TITLEBG, are in the tree, and Node_1 is a Sprite, a kind
    // that can show a sprite frame track.
    EXPECT_THAT(LayoutChecker::checkLayout(page), IsEmpty());
    // The name TEXT_NAME exists twice. Breadth first meets the Button right under the root before
    // the Text three levels further down, while the path through MATCHCELL reaches the Text. A
    // lookup without a kind, as for Node_1, asks only that the name exists, and "Widget" accepts
    // the ImageView because that is one of its kinds.
    EXPECT_THAT(check(R"({ "layout": "page.csb", "timeline": true, "animations": ["tips"],
        "lookups": [
          { "path": "BACKGROUND", "kind": "Layout", "search": "child" },
          { "paths": ["BACKGROUND/TITLEBG/BUTTON_VIP", "BUTTON_{1..2}"], "kind": "Button" },
          { "path": "TEXT_NAME", "kind": "Button", "search": "breadthFirst" },
          { "path": "MATCHCELL/CELL_UI/TEXT_NAME", "kind": "Text" },
          { "path": "TITLEBG", "kind": "Widget", "comment": "any widget will do" },
          { "path": "Node_1" } ] })"),
        IsEmpty());
}

TEST_F(LayoutCheckerTest, NamesMissingOrOfAnotherKindAreEachReported)
{
    // The order is part of the check: first the timeline, then the animations, then the lookups as
    // declared. Ranges are expanded before the search, so of BUTTON_{1..3} only BUTTON_3 is
    // reported. BUTTON_VIP exists two levels below BACKGROUND's parent's other children, so a
    // search of direct children misses it. A lookup that names no search is reported as
    // depthFirst.
    EXPECT_THAT(
        check(R"({ "layout": "page.csb", "timeline": false, "animations": ["tips", "poker_fly_{0..1}"],
        "lookups": [
          { "path": "BUTTON_{1..3}", "kind": "Button" },
          { "path": "TEXT_NAME", "kind": "Text", "search": "breadthFirst" },
          { "path": "BUTTON_VIP", "search": "child" },
          { "path": "TITLEBG", "kind": "Button" } ] })"),
        ElementsAre("it has a timeline that the code never plays", "no animation \"poker_fly_0\"",
            "no animation \"poker_fly_1\"", "\"BUTTON_3\" (depthFirst) is not found",
            "\"TEXT_NAME\" (breadthFirst) is of kind Button, the code wants Text",
            "\"BUTTON_VIP\" (child) is not found",
            "\"TITLEBG\" (depthFirst) is of kind ImageView, the code wants Button"));
}

TEST(LayoutChecker, FaultsOfTheFileItself)
{
    LayoutData data;
    std::string error;
    // The parser accepts unknown kinds, unknown properties and targets that lead nowhere; finding
    // them is left to checkLayout, so this text has to parse.
    ASSERT_TRUE(LayoutParser::parse(R"({
      "root": { "kind": "Node", "name": "root", "children": [
        { "kind": "Buton", "name": "b" },
        { "kind": "Text", "name": "t", "titleText": "x" } ] },
      "timeline": { "nodes": [ { "target": "gone", "position": [ { "frame": 0, "value": [0, 0] } ] },
                               { "target": "t", "spriteFrame": [ { "frame": 0, "value": "a.png" } ] } ] },
      "animations": [ { "name": "fly", "nodes": [ { "target": "card" } ] } ] })",
        &data, &error))
        << error;
    // Faults of the tree come first, then the timeline, then the animations. The target "card" is
    // reported although it has no tracks, so a bare target is enough to be checked.
    EXPECT_THAT(LayoutChecker::checkLayout(data),
        ElementsAre("root (Node \"root\") > children[0] (Buton \"b\"): unknown kind 'Buton'",
            "root (Node \"root\") > children[1] (Text \"t\"): Text has no property 'titleText'",
            "timeline: animates \"gone\", which is not in the tree",
            "timeline: \"t\" is of kind Text and cannot show a sprite frame track",
            "animation \"fly\": animates \"card\", which is not in the tree"));
}

TEST(LayoutChecker, DeclarationsThatAreWrongThemselves)
{
    // The reason is a fragment that the error must contain, so the wording around it may change.
    struct Case {
        const char* what;
        const char* text;
        const char* reason;
    };
    // Each row breaks one thing. A misspelt member is refused, not skipped: with "lookup" ignored,
    // the declaration would ask for nothing and every layout would meet it.
    const Case cases[] = {
        { "not JSON", "{", "JSON error" },
        { "no layout", R"({ "lookups": [] })", "no \"layout\"" },
        { "unknown member", R"({ "layout": "a.csb", "lookup": [] })", "unknown member 'lookup'" },
        { "unknown kind", R"({ "layout": "a.csb", "lookups": [ { "path": "x", "kind": "Buton" } ] })",
            "lookups[0]: unknown kind 'Buton'" },
        { "unknown search", R"({ "layout": "a.csb", "lookups": [ { "path": "x", "search": "deep" } ] })",
            "\"search\" must be" },
        { "no path", R"({ "layout": "a.csb", "lookups": [ { "kind": "Button" } ] })",
            "lookups[0]: no \"path\"" },
        { "timeline a string", R"({ "layout": "a.csb", "timeline": "yes" })",
            "\"timeline\" must be true or false" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new expectation for each row, so nothing read from one text is left for the next.
        LayoutExpectation expectation;
        std::string error;
        EXPECT_FALSE(LayoutChecker::parseExpectation(c.text, &expectation, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(LayoutChecker, RangesExpandInOrder)
{
    // Both ends belong to the range, and the text around the braces is kept.
    EXPECT_THAT(LayoutChecker::expandRanges("Radio_{1..3}/Betarea"),
        ElementsAre("Radio_1/Betarea", "Radio_2/Betarea", "Radio_3/Betarea"));
    // With two ranges the last one runs fastest: s_0 takes both of its endings before s_1 begins.
    EXPECT_THAT(
        LayoutChecker::expandRanges("s_{0..1}_{1..2}"), ElementsAre("s_0_1", "s_0_2", "s_1_1", "s_1_2"));
    // Braces that hold no rising range of numbers are ordinary text. A falling range such as
    // {3..1} comes back unchanged as one name, not as an empty list, so a lookup with a mistyped
    // range still searches for something and is reported.
    for (const char* plain : { "plain", "a{b}", "x_{3..1}", "x_{a..b}", "x_{1..}" }) {
        SCOPED_TRACE(plain);
        EXPECT_THAT(LayoutChecker::expandRanges(plain), ElementsAre(plain));
    }
    // The relation passes through several levels and goes one way only: a ListView is a ScrollView
    // and a Widget, but a Widget is not a Button. An unknown kind is not even a Node.
    EXPECT_TRUE(LayoutChecker::isKindOf("ListView", "ScrollView"));
    EXPECT_TRUE(LayoutChecker::isKindOf("ListView", "Widget"));
    EXPECT_FALSE(LayoutChecker::isKindOf("Widget", "Button"));
    EXPECT_FALSE(LayoutChecker::isKindOf("Nothing", "Node"));
}

} // namespace
