// One animated node of a layout-editor animation: the key-frame tracks of one widget and
// the widget they are bound to. Read by index for placing a widget where an animation
// ends without playing it, and refitted so that a path runs between two given points.
#pragma once

#include "engine/layout/TimelineData.h"

namespace engine {

class Node;

class ActionNode {
public:
    ActionNode() = default;
    explicit ActionNode(NodeTracks tracks)
        : m_tracks(std::move(tracks))
    {
    }

    // The widget name the file animates.
    const std::string& getTargetName() const { return m_tracks.target; }
    const NodeTracks& getTracks() const { return m_tracks; }

    int getFrameCount(TrackProperty property) const;
    int getMoveFrameCount() const { return getFrameCount(TrackProperty::POSITION); }
    // Null, with a console line, past the end of the track.
    const KeyFrame* getKeyFrame(TrackProperty property, int index) const;
    // The value of key frame `index` of the move, rotate or scale track; false (and the
    // output untouched) past the end.
    bool getMovePosition(int index, Vec2* out) const;
    bool getRotation(int index, float* out) const;
    bool getScale(int index, Vec2* out) const;

    // Moves, turns and scales the move key frames together so that the first lies on
    // from and the last on to; the shape between them is kept. A path whose ends
    // coincide is only moved (first key frame on from), with a console line. False when
    // there are no move key frames.
    bool refitMoveFrames(const Vec2& from, const Vec2& to);

private:
    NodeTracks m_tracks;
};

} // namespace engine
