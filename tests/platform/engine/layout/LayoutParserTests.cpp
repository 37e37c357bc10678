// The layout format as read: what a good file gives, and a named error for every kind of
// bad one, deep nesting included, without a crash.
#include "engine/layout/LayoutData.h"
#include "engine/layout/LayoutParser.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Builds a chain of nodes, each the only child of the one before: the given number of wrappers and
// one leaf inside them. The leaf therefore lies exactly that many levels below the root;
// nestedNodes(0) is a lone root and nestedNodes(2) is root, child, leaf. The brackets are closed
// as often as they are opened, so the text is valid JSON at any depth and the parser can object to
// nothing but the nesting. The tests use it on both sides of kMaxNodeDepth.
std::string nestedNodes(int levels)
{
    std::string text = R"({"root": )";
    for (int i = 0; i < levels; ++i)
        text += R"({"kind": "Node", "children": [)";
    text += R"({"kind": "Node"})";
    for (int i = 0; i < levels; ++i)
        text += "]}";
    return text + "}";
}

TEST(LayoutParser, ReadsTreePropertiesTimelineAndAnimations)
{
    // The text mixes the forms a value may take: a vector as an array or as an object with x and
    // y, and a scale as one number for both axes.
    const char* text = R"({
        "format": "qv-layout", "version": 1,
        // comments are allowed: the files are written by hand
        "root": { "kind": "Layer", "name": "page", "size": [720, 1280], "children": [
            { "kind": "Button", "name": "BUTTON_OK", "position": [360, 100], "titleText": "OK" },
            { "kind": "Sprite", "name": "Node_1", "picture": "a.png" } ] },
        "timeline": { "duration": 30, "nodes": [
            { "target": "Node_1",
              "position": [ { "frame": 0, "value": [0, 0], "tween": "quadOut" }, { "frame": 20, "value": {"x": 5, "y": 6} } ],
              "scale": [ { "frame": 0, "value": 2 } ],
              "spriteFrame": [ { "frame": 10, "value": "b.png" } ] } ] },
        "animations": [
            { "name": "tips", "loop": true, "nodes": [ { "target": "BUTTON_OK", "opacity": [ { "frame": 12, "value": 0 } ] } ] } ]
    })";
    LayoutData data;
    std::string error;
    ASSERT_TRUE(LayoutParser::parse(text, &data, &error)) << error;
    EXPECT_EQ(data.root.kind, "Layer");
    EXPECT_EQ(data.root.name, "page");
    // The root has four members in the file, but "kind" and "children" go into fields of their
    // own; only "name" and "size" remain as properties.
    ASSERT_EQ(data.root.properties.size(), 2u);
    EXPECT_EQ(data.root.properties[0].first, "name") << "properties keep their file order";
    EXPECT_EQ(data.root.properties[1].first, "size");
    ASSERT_EQ(data.root.children.size(), 2u);
    // The last property in file order is titleText, so back() finds it.
    EXPECT_EQ(data.root.children[0].properties.back().second.asString(), "OK");

    ASSERT_TRUE(data.hasTimeline);
    // The duration given in the file wins over the last key frame, which is at frame 20.
    EXPECT_EQ(data.timeline.duration, 30);
    ASSERT_EQ(data.timeline.nodes.size(), 1u);
    const NodeTracks& tracks = data.timeline.nodes[0];
    EXPECT_EQ(tracks.target, "Node_1");
    ASSERT_EQ(tracks.track(TrackProperty::POSITION).size(), 2u);
    EXPECT_EQ(tracks.track(TrackProperty::POSITION)[0].tween, Tween::QUAD_OUT);
    // The second key is written as an object and reads the same as an array would.
    EXPECT_EQ(tracks.track(TrackProperty::POSITION)[1].vec, Vec2(5, 6));
    // The single number 2 fills both axes.
    EXPECT_EQ(tracks.track(TrackProperty::SCALE)[0].vec, Vec2(2, 2));
    EXPECT_EQ(tracks.track(TrackProperty::SPRITE_FRAME)[0].text, "b.png");

    ASSERT_EQ(data.animations.size(), 1u);
    // The search by name gives null for an unknown name, as the last check shows, so the result is
    // tested before it is used.
    const AnimationData* tips = data.findAnimation("tips");
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->loop);
    EXPECT_EQ(tips->timeline.duration, 12) << "without a duration the last key frame ends it";
    EXPECT_EQ(data.findAnimation("chip_fly"), nullptr);
}

TEST(LayoutParser, RefusesBadFilesWithANamedReason)
{
    struct Case {
        const char* what;
        // A std::string and not a pointer, because the binary row contains zero bytes. That row
        // also passes its length of 6, since a string made from the pointer alone would end at the
        // first zero, and its literal is split because the C after it would be read as another hex
        // digit.
        std::string text;
        const char* reason;
    };
    // The rows go from text that is no JSON, through wrong shapes of the tree, to wrong timelines
    // and animations. Expected reasons are fragments, some with the path in front, as in "root
    // (Node "top") > children[0]", to show that the error leads to the faulty node. The row with
    // 200000 open brackets must come back with the same refusal as the short "[]" and must not
    // exhaust the stack. Key frames are held to whole frames from 0 up, one key per frame in a
    // track, none after a stated duration.
    const Case cases[] = {
        { "empty", "", "JSON error at line 1" },
        { "cut short", R"({"root": {"kind": "Node")", "JSON error" },
        { "binary",
            std::string("\x00\x01\x02"
                        "CSB",
                6),
            "JSON error" },
        { "an array", "[]", "one JSON object" },
        { "no root", R"({"format": "qv-layout"})", "no \"root\"" },
        { "another format", R"({"format": "csb", "root": {"kind": "Node"}})", "\"format\"" },
        { "typo at the top", R"({"root": {"kind": "Node"}, "timline": {}})", "unknown member 'timline'" },
        { "kind missing", R"({"root": {"name": "x"}})", "root: \"kind\" must be a non-empty string" },
        { "kind a number", R"({"root": {"kind": 3}})", "\"kind\"" },
        { "name a number", R"({"root": {"kind": "Node", "name": 3}})", "\"name\" must be a string" },
        { "children an object", R"({"root": {"kind": "Node", "children": {}}})",
            "\"children\" must be an array" },
        { "child a string", R"({"root": {"kind": "Node", "name": "top", "children": ["x"]}})",
            "root (Node \"top\") > children[0]: a node must be an object" },
        { "value too deep", R"({"root": {"kind": "Node", "v": [[[[[[[[[[1]]]]]]]]]]}})",
            "nested deeper than 8" },
        { "nodes too deep", nestedNodes(LayoutParser::kMaxNodeDepth + 1), "nested deeper than 64 levels" },
        { "JSON nesting beyond any stack", std::string(200000, '[') + std::string(200000, ']'),
            "one JSON object" },
        { "timeline not an object", R"({"root": {"kind": "Node"}, "timeline": []})",
            "timeline: must be an object" },
        { "unknown track",
            R"({"root": {"kind": "Node"}, "timeline": {"nodes": [{"target": "", "skew": []}]}})",
            "unknown track 'skew'" },
        { "frame negative",
            R"({"root": {"kind": "Node"}, "timeline": {"nodes": [{"position": [{"frame": -1, "value": [0, 0]}]}]}})",
            "\"frame\" must be a whole number" },
        { "frame fractional",
            R"({"root": {"kind": "Node"}, "timeline": {"nodes": [{"position": [{"frame": 1.5, "value": [0, 0]}]}]}})",
            "\"frame\" must be a whole number" },
        { "position of one number",
            R"({"root": {"kind": "Node"}, "timeline": {"nodes": [{"position": [{"frame": 0, "value": 3}]}]}})",
            "bad value for a position key frame" },
        { "opacity out of range",
            R"({"root": {"kind": "Node"}, "timeline": {"nodes": [{"opacity": [{"frame": 0, "value": 300}]}]}})",
            "bad value for a opacity key frame" },
        { "unknown tween",
            R"({"root": {"kind": "Node"}, "timeline": {"nodes": [{"rotation": [{"frame": 0, "value": 1, "tween": "bounce"}]}]}})",
            "unknown tween" },
        { "two keys at one frame",
            R"({"root": {"kind": "Node"}, "timeline": {"nodes": [{"rotation": [{"frame": 2, "value": 1}, {"frame": 2, "value": 3}]}]}})",
            "two key frames at frame 2" },
        { "key past the duration",
            R"({"root": {"kind": "Node"}, "timeline": {"duration": 5, "nodes": [{"rotation": [{"frame": 9, "value": 1}]}]}})",
            "lies past the duration 5" },
        { "a node animated twice",
            R"({"root": {"kind": "Node"}, "timeline": {"nodes": [{"target": "a"}, {"target": "a"}]}})",
            "\"a\" is animated twice" },
        { "animation without a name", R"({"root": {"kind": "Node"}, "animations": [{"nodes": []}]})",
            "animations[0]: \"name\" must be a non-empty string" },
        { "two animations of a name",
            R"({"root": {"kind": "Node"}, "animations": [{"name": "tips"}, {"name": "tips"}]})",
            "a second animation of that name" },
        { "loop a string", R"({"root": {"kind": "Node"}, "animations": [{"name": "tips", "loop": "yes"}]})",
            "\"loop\" must be true or false" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Data and error are new for each row, so a reason left from the row before cannot satisfy
        // the check.
        LayoutData data;
        std::string error;
        EXPECT_FALSE(LayoutParser::parse(c.text, &data, &error));
        // The full error is printed on a mismatch, since the fragment alone would not tell what
        // the parser objected to.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(LayoutParser, TakesTheDeepestAllowedNesting)
{
    LayoutData data;
    std::string error;
    // The limit itself is allowed; one level more is the "nodes too deep" row above. The walk
    // below needs a filled tree, so a failed parse ends the test here.
    ASSERT_TRUE(LayoutParser::parse(nestedNodes(LayoutParser::kMaxNodeDepth), &data, &error)) << error;
    int depth = 0;
    // Goes down the first children to the leaf, the one node without any, and counts the steps. A
    // parser that dropped the deepest levels without an error would give a smaller count.
    for (const NodeData* node = &data.root; !node->children.empty(); node = &node->children[0])
        ++depth;
    EXPECT_EQ(depth, LayoutParser::kMaxNodeDepth);
}

} // namespace
