// Plays the emotes players send at the table, as "EmoteCfg.json" defines them: a self
// emote is one timeline on a seat's avatar; a magic emote is up to three parts played one
// after another (on the sender's seat, flying from the sender to the target, on the
// target's seat) with a sound scheduled at the start of one of them.
//
// Every shown node removes itself at the end of its part, and only then does the next
// part start. Main thread only; the chain runs on the engine's actions and timelines.
#pragma once

#include "common/ConfigRecords.h"

#include <string>

namespace engine {
class Node;
}

class EmoteActionManager {
public:
    // Layout parts: target 0 on the sender's seat, 1 flying, 2 on the target's seat.
    enum PartTarget { kOnSender = 0, kFlying = 1, kOnTarget = 2 };
    // Part kinds: 0 a picture (only flying), 1 a layout file with a timeline.
    enum PartType { kPicture = 0, kTimeline = 1 };
    // Every flight takes this long, whatever the distance.
    static constexpr float kFlightSeconds = 0.5f;
    // The layout's child an emote shows.
    static constexpr const char* kEmoteNodeName = "Node_1";

    static EmoteActionManager* getInstance();
    void Init() { }

    // The layout's child "Node_1", taken out of the loaded layout (autoreleased: add it
    // somewhere); null when the file does not load or has no such child.
    engine::Node* getEmoteNode(const std::string& layoutFile);

    // The self emote of that id (the last row with it) on the node, centred, played once.
    void performanceEmoteOnTarget(engine::Node* target, int emoteId);
    // The magic emote of that id from the sender's seat to the target's; flying parts go
    // into the layer (the table scene).
    void runMagicEmote(engine::Node* sender, engine::Node* target, engine::Node* layer, int emoteId);
    // Plays part step of the emote and chains the next; nothing once step reaches the
    // part count. The emote is a copy, so a configuration reload mid-play changes nothing.
    void doMagicEmoteStep(
        int step, MagicEmote emote, engine::Node* sender, engine::Node* target, engine::Node* layer);

private:
    EmoteActionManager() = default;
};
