// What a timeline animates, as plain data: per animated node (named by its target), one
// key-frame track per property. Layout files carry it; code can build it too. Frames are
// 1/60 s; a key frame's tween shapes the way to the next key frame.
//
// Applying a track at frame f: before the first key frame its value, after the last one
// its value, in between the two neighbours' values mixed by the earlier one's tween.
// Sprite frame and visibility tracks step: the value of the last key frame at or before f.
#pragma once

#include "engine/layout/Tween.h"
#include "engine/math/Vec2.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class Node;

enum class TrackProperty {
    POSITION, // [x, y]
    SCALE, // [sx, sy] or one number for both
    ROTATION, // degrees, clockwise
    OPACITY, // 0..255
    SPRITE_FRAME, // a picture name (sprite frame cache first, then a file)
    VISIBLE, // true / false
};
constexpr int kTrackPropertyCount = 6;

const char* trackPropertyName(TrackProperty property);
bool trackPropertyFromName(const std::string& name, TrackProperty* out);

struct KeyFrame {
    int frame = 0;
    Tween tween = Tween::LINEAR;
    Vec2 vec; // position, scale
    float number = 0; // rotation, opacity
    std::string text; // sprite frame
    bool flag = true; // visible

    static KeyFrame position(int frame, const Vec2& position, Tween tween = Tween::LINEAR);
    static KeyFrame scale(int frame, const Vec2& scale, Tween tween = Tween::LINEAR);
    static KeyFrame rotation(int frame, float degrees, Tween tween = Tween::LINEAR);
    static KeyFrame opacity(int frame, float opacity, Tween tween = Tween::LINEAR);
    static KeyFrame spriteFrame(int frame, const std::string& picture);
    static KeyFrame visible(int frame, bool visible);
};

struct NodeTracks {
    std::string target; // a node name; "" is the node the timeline runs on
    std::array<std::vector<KeyFrame>, kTrackPropertyCount> tracks;

    std::vector<KeyFrame>& track(TrackProperty property) { return tracks[static_cast<int>(property)]; }
    const std::vector<KeyFrame>& track(TrackProperty property) const
    {
        return tracks[static_cast<int>(property)];
    }
    // Keeps the track sorted by frame; a key frame at a taken frame replaces the old one.
    void addKeyFrame(TrackProperty property, const KeyFrame& key);
    int lastKeyFrame() const;
    // Sets every tracked property of the node to its value at the frame.
    void apply(Node& node, double frame) const;
};

struct TimelineData {
    int duration = 0; // the last frame
    std::vector<NodeTracks> nodes;

    // The tracks of a target, added when missing.
    NodeTracks& nodeTracks(const std::string& target);
    int lastKeyFrame() const;
};

} // namespace engine
