/*
 * Turns layout text into a LayoutData tree and refuses the whole text at the first fault.
 * LayoutParser::parse checks the size, lets rapidjson build a document, then hands each top-level
 * member to a Reader, which descends through nodes, property values, timelines and animations. The
 * Reader's methods share one error string and one node count and pass false straight up, so the
 * message set at the fault is the one the caller sees. Results gather in a local LayoutData that
 * is moved to the caller only at the end, so a failed parse leaves the caller's data as it was.
 */
#include "engine/layout/LayoutParser.h"

#include "engine/layout/LayoutData.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <set>

namespace engine {

namespace {

using Json = rapidjson::Value;

// One Reader serves one parse: the node count runs across the whole tree and is not reset between
// calls.
struct Reader {
    std::string* error = nullptr;
    size_t nodes = 0;

    // Returns false in every case so that a caller can report and leave in one statement. A null
    // error pointer drops the message but not the failure.
    bool fail(const std::string& where, const std::string& what)
    {
        if (error)
            *error = where.empty() ? what : where + ": " + what;
        return false;
    }

    // Converts one JSON value by recursion. A property's own value is at depth 0 and each array or
    // object adds one, so an item at depth 8 is still taken and one at depth 9 fails; this also
    // bounds the recursion.
    bool toValue(const Json& json, int depth, Value* out, const std::string& where)
    {
        if (depth > LayoutParser::kMaxValueDepth)
            return fail(where,
                "value nested deeper than " + std::to_string(LayoutParser::kMaxValueDepth) + " levels");
        // The order of the tests matters: IsInt must come before IsNumber, which is true for
        // integers as well. So 3 stays an integer, while 3.0 and 3000000000, too large for an int,
        // become doubles.
        if (json.IsNull()) {
            *out = Value();
        } else if (json.IsBool()) {
            *out = Value(json.GetBool());
        } else if (json.IsInt()) {
            *out = Value(json.GetInt());
        } else if (json.IsNumber()) {
            *out = Value(json.GetDouble());
        } else if (json.IsString()) {
            *out = Value(std::string(json.GetString(), json.GetStringLength()));
        } else if (json.IsArray()) {
            ValueVector items;
            items.reserve(json.Size());
            for (const Json& item : json.GetArray()) {
                // The item is created first and filled in place. The pointer to it stays good
                // because items does not grow until the recursive call has returned.
                items.emplace_back();
                if (!toValue(item, depth + 1, &items.back(), where))
                    return false;
            }
            *out = Value(std::move(items));
        } else {
            ValueMap members;
            for (const auto& member : json.GetObject()) {
                Value value;
                if (!toValue(member.value, depth + 1, &value, where))
                    return false;
                // A repeated member name overwrites the earlier value, so the last one in the file
                // wins.
                members[member.name.GetString()] = std::move(value);
            }
            *out = Value(std::move(members));
        }
        return true;
    }

    // Fills one node and then its children by recursion, with the root at depth 0. The kind and
    // name are looked up ahead of the other members, so messages can carry them wherever they
    // stand in the object.
    bool node(const Json& json, int depth, NodeData* out, const std::string& where)
    {
        if (!json.IsObject())
            return fail(where, "a node must be an object");
        // Counted on entry, the root included: node 20000 is accepted and the next one fails.
        if (++nodes > LayoutParser::kMaxNodes)
            return fail(where, "more than " + std::to_string(LayoutParser::kMaxNodes) + " nodes");
        auto kind = json.FindMember("kind");
        if (kind == json.MemberEnd() || !kind->value.IsString() || kind->value.GetStringLength() == 0)
            return fail(where, "\"kind\" must be a non-empty string");
        out->kind = kind->value.GetString();
        auto name = json.FindMember("name");
        if (name != json.MemberEnd()) {
            if (!name->value.IsString())
                return fail(where, "\"name\" must be a string");
            out->name = name->value.GetString();
        }
        // Builds a location such as root (Label "TITLE"), to which a property adds " .text" and a
        // child adds " > children[2]".
        std::string here
            = where + " (" + out->kind + (out->name.empty() ? "" : " \"" + out->name + "\"") + ")";
        for (const auto& member : json.GetObject()) {
            std::string key = member.name.GetString();
            // "name" is not skipped, so it ends up in the properties as well as in out->name.
            // Unlike a map, this list keeps repeated keys, in file order.
            if (key == "kind" || key == "children")
                continue;
            Value value;
            if (!toValue(member.value, 0, &value, here + " ." + key))
                return false;
            out->properties.emplace_back(key, std::move(value));
        }
        auto children = json.FindMember("children");
        if (children == json.MemberEnd())
            return true;
        if (!children->value.IsArray())
            return fail(here, "\"children\" must be an array");
        // The limit applies to the children about to be read, so a node at depth 64 may still hold
        // an empty array. Checking before the resize also caps how deep this method can call
        // itself.
        if (!children->value.Empty() && depth + 1 > LayoutParser::kMaxNodeDepth)
            return fail(
                here, "nodes nested deeper than " + std::to_string(LayoutParser::kMaxNodeDepth) + " levels");
        // Sized once up front, so the address of each child handed to the recursive call stays
        // valid.
        out->children.resize(children->value.Size());
        for (rapidjson::SizeType i = 0; i < children->value.Size(); ++i) {
            std::string at = here + " > children[" + std::to_string(i) + "]";
            if (!node(children->value[i], depth + 1, &out->children[i], at))
                return false;
        }
        return true;
    }

    // Writes out only on success, which lets the scale case in keyValue try a single number first
    // and a pair afterwards.
    bool number(const Json& json, float* out)
    {
        if (!json.IsNumber() || !std::isfinite(json.GetDouble()))
            return false;
        *out = static_cast<float>(json.GetDouble());
        return true;
    }

    // Accepts [x, y] or {"x": .., "y": ..}. The count of two makes a third or a repeated member an
    // error instead of something dropped in silence.
    bool pair(const Json& json, Vec2* out)
    {
        if (json.IsArray() && json.Size() == 2)
            return number(json[0], &out->x) && number(json[1], &out->y);
        if (json.IsObject() && json.HasMember("x") && json.HasMember("y") && json.MemberCount() == 2)
            return number(json["x"], &out->x) && number(json["y"], &out->y);
        return false;
    }

    // Each property stores its value in one field of the key frame: vec for position and scale,
    // number for rotation and opacity, text for a picture, flag for visibility. NodeTracks::apply
    // reads the same fields, so the two switches must agree.
    bool keyValue(TrackProperty property, const Json& json, KeyFrame* key)
    {
        switch (property) {
        case TrackProperty::POSITION:
            return pair(json, &key->vec);
        case TrackProperty::SCALE:
            // A single number scales both axes: 1.5 becomes (1.5, 1.5).
            if (number(json, &key->vec.x)) {
                key->vec.y = key->vec.x;
                return true;
            }
            return pair(json, &key->vec);
        case TrackProperty::ROTATION:
            return number(json, &key->number);
        case TrackProperty::OPACITY:
            // Both ends count, so 0 and 255 pass and 256 fails.
            return number(json, &key->number) && key->number >= 0 && key->number <= 255;
        case TrackProperty::SPRITE_FRAME:
            if (!json.IsString() || json.GetStringLength() == 0)
                return false;
            key->text = json.GetString();
            return true;
        case TrackProperty::VISIBLE:
            if (!json.IsBool())
                return false;
            key->flag = json.GetBool();
            return true;
        }
        return false;
    }

    // Reads the key frames of one property. They may come in any order, since addKeyFrame sorts
    // them in.
    bool track(TrackProperty property, const Json& json, NodeTracks* out, const std::string& where)
    {
        if (!json.IsArray())
            return fail(where, "a track must be an array of key frames");
        for (rapidjson::SizeType i = 0; i < json.Size(); ++i) {
            std::string at = where + "[" + std::to_string(i) + "]";
            const Json& item = json[i];
            if (!item.IsObject())
                return fail(at, "a key frame must be an object");
            KeyFrame key;
            // Pictures and visibility cannot be blended, so their keys start out as constant. A
            // "tween" member may still replace this, but NodeTracks::apply ignores the tween on
            // these tracks.
            if (property == TrackProperty::SPRITE_FRAME || property == TrackProperty::VISIBLE)
                key.tween = Tween::CONSTANT;
            // Members may come in any order, so the two flags record what was seen and the check
            // for missing ones waits until after the loop.
            bool hasFrame = false, hasValue = false;
            for (const auto& member : item.GetObject()) {
                std::string name = member.name.GetString();
                if (name == "frame") {
                    if (!member.value.IsInt() || member.value.GetInt() < 0
                        || member.value.GetInt() > LayoutParser::kMaxFrame)
                        return fail(at,
                            "\"frame\" must be a whole number from 0 to "
                                + std::to_string(LayoutParser::kMaxFrame));
                    key.frame = member.value.GetInt();
                    hasFrame = true;
                } else if (name == "value") {
                    if (!keyValue(property, member.value, &key))
                        return fail(
                            at, std::string("bad value for a ") + trackPropertyName(property) + " key frame");
                    hasValue = true;
                } else if (name == "tween") {
                    if (!member.value.IsString() || !tweenFromName(member.value.GetString(), &key.tween))
                        return fail(at, "unknown tween");
                } else {
                    return fail(at, "unknown key frame member '" + name + "'");
                }
            }
            if (!hasFrame || !hasValue)
                return fail(at, "a key frame needs \"frame\" and \"value\"");
            // addKeyFrame would replace a key at the same frame without a word, so the duplicate
            // has to be caught before the call.
            for (const KeyFrame& other : out->track(property)) {
                if (other.frame == key.frame)
                    return fail(at, "two key frames at frame " + std::to_string(key.frame));
            }
            out->addKeyFrame(property, key);
        }
        return true;
    }

    // Shared by the layout's own timeline and by each named animation. extraKeys lists the members
    // that only the caller understands, and those go to onExtra; a member that is neither known
    // here nor listed is an error. onExtra may be null when extraKeys is empty, as it is then not
    // called.
    bool timeline(const Json& json, TimelineData* out, const std::string& where,
        const std::set<std::string>& extraKeys,
        const std::function<bool(const std::string&, const Json&)>& onExtra)
    {
        if (!json.IsObject())
            return fail(where, "must be an object");
        bool hasDuration = false;
        for (const auto& member : json.GetObject()) {
            std::string key = member.name.GetString();
            if (key == "duration") {
                if (!member.value.IsInt() || member.value.GetInt() < 0
                    || member.value.GetInt() > LayoutParser::kMaxFrame)
                    return fail(where,
                        "\"duration\" must be a whole number of frames from 0 to "
                            + std::to_string(LayoutParser::kMaxFrame));
                out->duration = member.value.GetInt();
                hasDuration = true;
            } else if (key == "nodes") {
                if (!member.value.IsArray())
                    return fail(where, "\"nodes\" must be an array");
                for (rapidjson::SizeType i = 0; i < member.value.Size(); ++i) {
                    if (!animatedNode(member.value[i], out, where + " > nodes[" + std::to_string(i) + "]"))
                        return false;
                }
            } else if (extraKeys.count(key)) {
                if (!onExtra(key, member.value))
                    return false;
            } else {
                return fail(where, "unknown member '" + key + "'");
            }
        }
        // This waits for the end because "duration" may stand before or after "nodes". With the
        // last key at 45, a missing duration becomes 45, a duration of 45 passes and one of 30
        // fails.
        int last = out->lastKeyFrame();
        if (!hasDuration)
            out->duration = last;
        else if (last > out->duration)
            return fail(where,
                "a key frame at frame " + std::to_string(last) + " lies past the duration "
                    + std::to_string(out->duration));
        return true;
    }

    bool animatedNode(const Json& json, TimelineData* out, const std::string& where)
    {
        if (!json.IsObject())
            return fail(where, "an animated node must be an object");
        std::string target;
        auto found = json.FindMember("target");
        if (found != json.MemberEnd()) {
            if (!found->value.IsString())
                return fail(where, "\"target\" must be a string");
            target = found->value.GetString();
        }
        // A missing "target" counts as the empty name, so two entries without one also clash here.
        for (const NodeTracks& other : out->nodes) {
            if (other.target == target)
                return fail(where, "\"" + target + "\" is animated twice");
        }
        // Built apart and added only when every track has been read, so out gains no half-filled
        // entry.
        NodeTracks tracks;
        tracks.target = target;
        for (const auto& member : json.GetObject()) {
            std::string key = member.name.GetString();
            if (key == "target")
                continue;
            TrackProperty property;
            if (!trackPropertyFromName(key, &property))
                return fail(where, "unknown track '" + key + "'");
            if (!track(property, member.value, &tracks, where + " ." + key))
                return false;
        }
        out->nodes.push_back(std::move(tracks));
        return true;
    }

    bool animations(const Json& json, std::vector<AnimationData>* out)
    {
        if (!json.IsArray())
            return fail("animations", "must be an array");
        for (rapidjson::SizeType i = 0; i < json.Size(); ++i) {
            std::string where = "animations[" + std::to_string(i) + "]";
            const Json& item = json[i];
            if (!item.IsObject())
                return fail(where, "an animation must be an object");
            // The name is read before the rest so that it can be part of each later message about
            // this animation.
            auto name = item.FindMember("name");
            if (name == item.MemberEnd() || !name->value.IsString() || name->value.GetStringLength() == 0)
                return fail(where, "\"name\" must be a non-empty string");
            AnimationData animation;
            animation.name = name->value.GetString();
            where += " \"" + animation.name + "\"";
            for (const AnimationData& other : *out) {
                if (other.name == animation.name)
                    return fail(where, "a second animation of that name");
            }
            // Handles the members that timeline passes back. "name" falls through to true because
            // it has been read already, but it must stay in the list below or timeline would
            // reject it as unknown. The captures by reference hold because extra is used only
            // while this loop turn runs.
            auto extra = [&](const std::string& key, const Json& value) {
                if (key == "loop") {
                    if (!value.IsBool())
                        return fail(where, "\"loop\" must be true or false");
                    animation.loop = value.GetBool();
                }
                return true;
            };
            if (!timeline(item, &animation.timeline, where, { "name", "loop" }, extra))
                return false;
            out->push_back(std::move(animation));
        }
        return true;
    }
};

} // namespace

// Gives the first exact match or null. The pointer leads into the animations vector, so it lasts
// only as long as that vector is neither changed nor destroyed.
const AnimationData* LayoutData::findAnimation(const std::string& name) const
{
    for (const AnimationData& animation : animations) {
        if (animation.name == name)
            return &animation;
    }
    return nullptr;
}

bool LayoutParser::parse(const std::string& text, LayoutData* out, std::string* error)
{
    Reader reader;
    reader.error = error;
    // Checked before parsing, so an oversized text costs no document. A text of exactly
    // kMaxFileBytes still passes.
    if (text.size() > kMaxFileBytes)
        return reader.fail("", "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseCommentsFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        size_t offset = document.GetErrorOffset();
        // The line is one more than the newlines before the fault: with newlines at bytes 1 and 5
        // and an offset of 9, two are counted and the line is 3. The min keeps the range inside
        // the text.
        size_t line = 1 + std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n');
        return reader.fail("",
            std::string("JSON error at line ") + std::to_string(line) + " (byte " + std::to_string(offset)
                + "): " + rapidjson::GetParseError_En(document.GetParseError()));
    }
    if (!document.IsObject())
        return reader.fail("", "the file must hold one JSON object");
    LayoutData data;
    bool hasRoot = false;
    for (const auto& member : document.GetObject()) {
        std::string key = member.name.GetString();
        // "format" and "version" are checked only when present; leaving them out is no error. The
        // version must be the integer 1, so 1.0 or "1" fails.
        if (key == "format") {
            if (!member.value.IsString() || std::string(member.value.GetString()) != "qv-layout")
                return reader.fail("", "\"format\" must be \"qv-layout\"");
        } else if (key == "version") {
            if (!member.value.IsInt() || member.value.GetInt() != 1)
                return reader.fail("", "\"version\" must be 1");
        } else if (key == "comment") {
            // A value of whatever type is accepted here and dropped.
            continue;
        } else if (key == "root") {
            if (!reader.node(member.value, 0, &data.root, "root"))
                return false;
            hasRoot = true;
        } else if (key == "timeline") {
            // No extra members are allowed here, so "loop" or "name" inside the layout's own
            // timeline is an error.
            if (!reader.timeline(member.value, &data.timeline, "timeline", {}, nullptr))
                return false;
            data.hasTimeline = true;
        } else if (key == "animations") {
            if (!reader.animations(member.value, &data.animations))
                return false;
        } else {
            return reader.fail("", "unknown member '" + key + "'");
        }
    }
    // The root can stand anywhere among the members, so its absence is known only after the loop.
    if (!hasRoot)
        return reader.fail("", "no \"root\" node");
    *out = std::move(data);
    return true;
}

} // namespace engine
