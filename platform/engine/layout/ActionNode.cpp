/*
 * Reads single key frames out of one widget's tracks, and reshapes its move track to run between
 * two given points. The typed getters go through one bounds-checked lookup, which logs a bad index
 * and returns null. Refitting rewrites the stored keys in place, so later reads, and plays built
 * from these tracks, use the new path.
 */
#include "engine/layout/ActionNode.h"

#include "engine/base/Console.h"

#include <cmath>

namespace engine {

int ActionNode::getFrameCount(TrackProperty property) const
{
    return static_cast<int>(m_tracks.track(property).size());
}

const KeyFrame* ActionNode::getKeyFrame(TrackProperty property, int index) const
{
    const std::vector<KeyFrame>& keys = m_tracks.track(property);
    if (index < 0 || static_cast<size_t>(index) >= keys.size()) {
        log("ActionNode: \"%s\" has no %s key frame %d (it has %zu)", m_tracks.target.c_str(),
            trackPropertyName(property), index, keys.size());
        return nullptr;
    }
    return &keys[index];
}

bool ActionNode::getMovePosition(int index, Vec2* out) const
{
    const KeyFrame* key = getKeyFrame(TrackProperty::POSITION, index);
    if (key)
        *out = key->vec;
    return key != nullptr;
}

bool ActionNode::getRotation(int index, float* out) const
{
    const KeyFrame* key = getKeyFrame(TrackProperty::ROTATION, index);
    if (key)
        *out = key->number;
    return key != nullptr;
}

bool ActionNode::getScale(int index, Vec2* out) const
{
    const KeyFrame* key = getKeyFrame(TrackProperty::SCALE, index);
    if (key)
        *out = key->vec;
    return key != nullptr;
}

bool ActionNode::refitMoveFrames(const Vec2& from, const Vec2& to)
{
    std::vector<KeyFrame>& keys = m_tracks.track(TrackProperty::POSITION);
    if (keys.empty()) {
        log("ActionNode: \"%s\" has no move key frames to refit", m_tracks.target.c_str());
        return false;
    }
    // A copy, because the loops below overwrite the front key while later keys still need its old
    // place.
    Vec2 first = keys.front().vec;
    Vec2 span(keys.back().vec.x - first.x, keys.back().vec.y - first.y);
    double length2 = double(span.x) * span.x + double(span.y) * span.y;
    // The factor below divides by length2, so a path without a usable span is only shifted. With a
    // single key, to has no effect.
    if (keys.size() == 1 || length2 < 1e-12) {
        if (keys.size() > 1)
            log("ActionNode: the path of \"%s\" starts and ends at one point; it is only moved",
                m_tracks.target.c_str());
        for (KeyFrame& key : keys)
            key.vec = Vec2(key.vec.x - first.x + from.x, key.vec.y - first.y + from.y);
        return true;
    }
    // The similarity taking the old span onto the new one, as a complex factor.
    double wantX = double(to.x) - from.x, wantY = double(to.y) - from.y;
    // With from (0,0), to (0,20) and an old span of (10,0), length2 is 100 and the factor is
    // (0,2): a quarter turn at double size. A key 5 along and 1 aside, at offset (5,1), lands on
    // (-2,10). When to equals from, the factor is 0 and all keys fall on from.
    double factorX = (wantX * span.x + wantY * span.y) / length2;
    double factorY = (wantY * span.x - wantX * span.y) / length2;
    for (KeyFrame& key : keys) {
        double vx = double(key.vec.x) - first.x, vy = double(key.vec.y) - first.y;
        key.vec = Vec2(static_cast<float>(from.x + factorX * vx - factorY * vy),
            static_cast<float>(from.y + factorX * vy + factorY * vx));
    }
    // Exact ends, whatever the rounding on the way.
    keys.front().vec = from;
    keys.back().vec = to;
    return true;
}

} // namespace engine
