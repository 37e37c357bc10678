// A frame timeline: key-frame tracks played on the frame clock at 60 frames a second
// (times its speed), run on a node with runAction. Loaded with a layout file
// (CSLoader::createTimeline gives a fresh copy per call) or built in code.
//
//   ActionTimeline* timeline = CSLoader::createTimeline("emote.csb");
//   node->runAction(timeline);
//   timeline->gotoFrameAndPlay(0, false);
//   timeline->setLastFrameCallFunc([node] { node->removeFromParent(); });
//
// Each track names its node: "" is the node the timeline runs on, any other name is that
// node itself when it bears the name, else the first of that name below it (depth
// first); tracks whose node is missing are skipped. Nodes are found when the timeline
// starts on its node.
//
// Frame by frame (started between frames, as every action):
//   frame after start   0    1    ...  d (the end frame)
//   shown frame         s+1  s+2  ...  end: shown, then the last-frame callback
// With loop the next frame goes on from the start frame (a round lasts end - start
// frames: the end frame is shown, then start + 1); without, the timeline is done
// after the callback and leaves its node. A callback may replay it (gotoFrameAndPlay),
// remove its node, or stop it.
#pragma once

#include "engine/layout/TimelineData.h"
#include "engine/scene/Action.h"

#include <functional>
#include <vector>

namespace engine {

class ActionTimeline : public Action {
public:
    static constexpr double kFramesPerSecond = 60;

    // An empty timeline (duration 0) to fill in code.
    static ActionTimeline* create();
    static ActionTimeline* create(const TimelineData& data);
    ~ActionTimeline() override;

    // --- content -------------------------------------------------------------------
    const TimelineData& getTimelineData() const { return m_data; }
    // The end frame; a key frame past it moves it.
    void setDuration(int frames) { m_data.duration = frames; }
    int getDuration() const { return m_data.duration; }
    void addKeyFrame(const std::string& target, TrackProperty property, const KeyFrame& key);
    // Binds the k-th animated node of the data to the k-th node given, in place of
    // finding them by name (the layout editor's animations bind this way). Null entries
    // leave that node's tracks unplayed.
    void bindNodes(const std::vector<Node*>& nodes);

    // --- playing ---------------------------------------------------------------------
    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    // Shows one frame and holds there.
    void gotoFrameAndPause(int frame);
    void pause() { m_playing = false; }
    void resume();
    bool isPlaying() const { return m_playing; }
    bool isLooping() const { return m_loop; }
    void setTimeSpeed(float speed) { m_speed = speed > 0 ? speed : 0; }
    float getTimeSpeed() const { return m_speed; }
    int getStartFrame() const { return m_startFrame; }
    int getEndFrame() const { return m_endFrame; }
    int getCurrentFrame() const;
    void setLastFrameCallFunc(std::function<void()> callback) { m_lastFrameCallback = std::move(callback); }
    void clearLastFrameCallFunc() { m_lastFrameCallback = nullptr; }

    // A fresh copy of the content and speed; not playing, no callback, no bindings.
    ActionTimeline* clone() const override;

    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_done; }
    double step(double dt) override;
    void stop() override;

protected:
    ActionTimeline() = default;

private:
    void bindTracks();
    void releaseBound();
    void showFrame(double frame);

    TimelineData m_data;
    std::vector<Node*> m_explicitNodes; // retained; from bindNodes
    bool m_hasExplicitNodes = false;
    std::vector<Node*> m_bound; // one per m_data.nodes entry, retained except the target

    double m_frame = 0;
    int m_startFrame = 0;
    int m_endFrame = 0;
    float m_speed = 1;
    bool m_playing = false;
    bool m_loop = false;
    bool m_done = false;
    unsigned m_playCount = 0; // bumped by every gotoFrame*, so a callback's replay is seen
    std::function<void()> m_lastFrameCallback;
};

} // namespace engine
