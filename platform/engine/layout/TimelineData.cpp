/*
 * Holds key frames per node and property and applies them to a node at a given frame. addKeyFrame
 * keeps each track sorted with one key per frame; locate and lastKeyFrame depend on that order.
 * For each track with keys, NodeTracks::apply asks locate for the two keys around the frame and
 * sets the blended value, or the earlier key's value where nothing can be blended.
 */
#include "engine/layout/TimelineData.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

// Indexed by the TrackProperty value, so the order must follow that enumeration; a new property
// needs its name at the matching place.
constexpr const char* kPropertyNames[kTrackPropertyCount] = {
    "position",
    "scale",
    "rotation",
    "opacity",
    "spriteFrame",
    "visible",
};

bool isStepTrack(TrackProperty property)
{
    return property == TrackProperty::SPRITE_FRAME || property == TrackProperty::VISIBLE;
}

// The key frame whose segment holds the frame, and the eased share of the way to the
// next one (0 when the frame lies on or outside the ends).
const KeyFrame* locate(const std::vector<KeyFrame>& keys, double frame, const KeyFrame** next, float* share)
{
    *next = nullptr;
    *share = 0;
    // keys must not be empty, which apply checks. Outside the track the nearest end key holds, and
    // next stays null.
    if (frame <= keys.front().frame)
        return &keys.front();
    if (frame >= keys.back().frame)
        return &keys.back();
    // Finds the first key past the frame. With keys at 0, 10 and 30, frame 15 lies between 10 and
    // 30, and the share before easing is 5 / 20 = 0.25. A frame exactly on a key begins that key's
    // own segment.
    auto after = std::upper_bound(
        keys.begin(), keys.end(), frame, [](double f, const KeyFrame& key) { return f < key.frame; });
    const KeyFrame& from = *std::prev(after);
    *next = &*after;
    *share = applyTween(from.tween, static_cast<float>((frame - from.frame) / (after->frame - from.frame)));
    return &from;
}

float mix(float a, float b, float share)
{
    return a + (b - a) * share;
}

void showPicture(Node& node, const std::string& picture)
{
    auto* sprite = dynamic_cast<Sprite*>(&node);
    // Applying the same frame again sets nothing, as the picture is already shown. Nodes that are
    // not sprites are passed over.
    if (!sprite || sprite->getPictureName() == picture)
        return;
    // A sprite frame of that name wins over a texture.
    if (SpriteFrameCache::getInstance()->hasSpriteFrame(picture))
        sprite->setSpriteFrame(picture);
    else
        sprite->setTexture(picture);
}

} // namespace

const char* trackPropertyName(TrackProperty property)
{
    return kPropertyNames[static_cast<int>(property)];
}

bool trackPropertyFromName(const std::string& name, TrackProperty* out)
{
    for (int i = 0; i < kTrackPropertyCount; ++i) {
        if (name == kPropertyNames[i]) {
            *out = static_cast<TrackProperty>(i);
            return true;
        }
    }
    return false;
}

KeyFrame KeyFrame::position(int frame, const Vec2& position, Tween tween)
{
    KeyFrame key;
    key.frame = frame;
    key.vec = position;
    key.tween = tween;
    return key;
}

KeyFrame KeyFrame::scale(int frame, const Vec2& scale, Tween tween)
{
    // Position and scale both live in vec, so the same builder serves.
    return position(frame, scale, tween);
}

KeyFrame KeyFrame::rotation(int frame, float degrees, Tween tween)
{
    KeyFrame key;
    key.frame = frame;
    key.number = degrees;
    key.tween = tween;
    return key;
}

KeyFrame KeyFrame::opacity(int frame, float opacity, Tween tween)
{
    // Opacity shares the number field with rotation.
    return rotation(frame, opacity, tween);
}

KeyFrame KeyFrame::spriteFrame(int frame, const std::string& picture)
{
    KeyFrame key;
    key.frame = frame;
    key.text = picture;
    key.tween = Tween::CONSTANT;
    return key;
}

KeyFrame KeyFrame::visible(int frame, bool visible)
{
    KeyFrame key;
    key.frame = frame;
    key.flag = visible;
    key.tween = Tween::CONSTANT;
    return key;
}

// Inserts in frame order: 20 added to 0, 10, 30 lands before 30. A key at a frame already taken
// replaces the old one, so locate cannot divide by a zero distance.
void NodeTracks::addKeyFrame(TrackProperty property, const KeyFrame& key)
{
    std::vector<KeyFrame>& keys = track(property);
    auto at = std::lower_bound(
        keys.begin(), keys.end(), key.frame, [](const KeyFrame& k, int frame) { return k.frame < frame; });
    if (at != keys.end() && at->frame == key.frame)
        *at = key;
    else
        keys.insert(at, key);
}

int NodeTracks::lastKeyFrame() const
{
    int last = 0;
    for (const std::vector<KeyFrame>& keys : tracks) {
        // The keys are sorted, so the last one has the highest frame.
        if (!keys.empty())
            last = std::max(last, keys.back().frame);
    }
    return last;
}

// Properties without keys are left as the node has them.
void NodeTracks::apply(Node& node, double frame) const
{
    for (int i = 0; i < kTrackPropertyCount; ++i) {
        const std::vector<KeyFrame>& keys = tracks[i];
        if (keys.empty())
            continue;
        auto property = static_cast<TrackProperty>(i);
        const KeyFrame* next = nullptr;
        float share = 0;
        const KeyFrame* from = locate(keys, frame, &next, &share);
        // Pointing next at from makes the blend return the key's own value and keeps the cases
        // below from reading a null next.
        if (isStepTrack(property) || !next) {
            next = from;
            share = 0;
        }
        switch (property) {
        case TrackProperty::POSITION:
            node.setPosition(
                Vec2(mix(from->vec.x, next->vec.x, share), mix(from->vec.y, next->vec.y, share)));
            break;
        case TrackProperty::SCALE:
            node.setScaleX(mix(from->vec.x, next->vec.x, share));
            node.setScaleY(mix(from->vec.y, next->vec.y, share));
            break;
        case TrackProperty::ROTATION:
            node.setRotation(mix(from->number, next->number, share));
            break;
        case TrackProperty::OPACITY: {
            // The clamp keeps the value within what uint8_t can hold if easing carries the share
            // past 0 or 1. Halfway between 0 and 255 is 127.5, which rounds to 128.
            float opacity = std::clamp(mix(from->number, next->number, share), 0.0f, 255.0f);
            node.setOpacity(static_cast<uint8_t>(std::lround(opacity)));
            break;
        }
        case TrackProperty::SPRITE_FRAME:
            showPicture(node, from->text);
            break;
        case TrackProperty::VISIBLE:
            node.setVisible(from->flag);
            break;
        }
    }
}

// Finds the entry for the target or adds an empty one, so asking for an unknown name changes the
// timeline.
NodeTracks& TimelineData::nodeTracks(const std::string& target)
{
    for (NodeTracks& tracks : nodes) {
        if (tracks.target == target)
            return tracks;
    }
    nodes.emplace_back();
    nodes.back().target = target;
    return nodes.back();
}

// Gives 0 when there are no keys at all; the parser takes this as the duration when the file names
// none.
int TimelineData::lastKeyFrame() const
{
    int last = 0;
    for (const NodeTracks& tracks : nodes)
        last = std::max(last, tracks.lastKeyFrame());
    return last;
}

} // namespace engine
