#include "Scenes/Game/seats/EmoteActionManager.h"

#include "ClientCom/PlayMusic.h"
#include "common/ConfigManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Console.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <functional>
#include <memory>

using engine::ActionTimeline;
using engine::Node;
using engine::Vec2;

namespace {

// A counted hold on a node for as long as a callback of the chain may still use it, so a
// seat view taken off the table mid-emote is never touched dead.
using HeldNode = std::shared_ptr<Node>;

HeldNode hold(Node* node)
{
    if (node)
        node->retain();
    return HeldNode(node, [](Node* held) {
        if (held)
            held->release();
    });
}

struct Seats {
    HeldNode sender;
    HeldNode target;
    HeldNode layer;
};

// The tree of a layout file with a copy of its timeline; null (logged) without either,
// since a part without a timeline would never end.
Node* loadWithTimeline(const std::string& file, ActionTimeline** timeline)
{
    *timeline = nullptr;
    Node* root = engine::CSLoader::createNode(file, timeline);
    if (root && !*timeline) {
        engine::log("EmoteActionManager: \"%s\" has no timeline", file.c_str());
        return nullptr;
    }
    return root;
}

// The layout's "Node_1", out of the tree and autoreleased.
Node* detachEmoteNode(Node* root, const std::string& file)
{
    Node* node = root ? root->getChildByName(EmoteActionManager::kEmoteNodeName) : nullptr;
    if (!node) {
        if (root)
            engine::log("EmoteActionManager: \"%s\" has no child \"%s\"", file.c_str(),
                EmoteActionManager::kEmoteNodeName);
        return nullptr;
    }
    node->retain();
    node->removeFromParentAndCleanup(false);
    node->autorelease();
    return node;
}

// Removes the node, then runs what follows. NOTE: removing the node stops the action that
// calls this and may free its callback, so the callback's values are copied first.
std::function<void()> removeThen(Node* node, std::function<void()> then)
{
    return [node, then] {
        Node* shown = node;
        std::function<void()> next = then;
        shown->removeFromParent();
        if (next)
            next();
    };
}

Vec2 centreOf(const Node* node)
{
    const engine::Size& size = node->getContentSize();
    return Vec2(size.width / 2, size.height / 2);
}

// A node's origin in the layer's space (the table scene's, where the two coincide).
Vec2 originIn(const Node* layer, const Node* node)
{
    return layer->convertToNodeSpace(node->convertToWorldSpace(Vec2::ZERO));
}

// Centred on the holder, the timeline once from frame 0, gone at its last frame.
void playOn(Node* holder, Node* node, int zOrder, ActionTimeline* timeline, std::function<void()> then)
{
    node->setPosition(centreOf(holder));
    holder->addChild(node, zOrder);
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
    timeline->setLastFrameCallFunc(removeThen(node, std::move(then)));
}

// From the sender's origin to the target's in the flight time, then gone.
void fly(Node* node, const Seats& seats, std::function<void()> then)
{
    Node* layer = seats.layer.get();
    node->setPosition(originIn(layer, seats.sender.get()));
    layer->addChild(node, 1);
    node->runAction(engine::Sequence::create(
        engine::MoveTo::create(EmoteActionManager::kFlightSeconds, originIn(layer, seats.target.get())),
        engine::CallFunc::create(removeThen(node, std::move(then)))));
}

void scheduleVoice(Node* sender, const std::string& voice, float delay)
{
    sender->runAction(engine::Sequence::create(
        engine::DelayTime::create(std::max(0.0f, delay)), engine::CallFunc::create([voice] {
            if (PlayMusic::getInstance()->IsPlayMusic())
                engine::AudioEngine::play2d(voice, false, 1.0f);
        })));
}

} // namespace

EmoteActionManager* EmoteActionManager::getInstance()
{
    static EmoteActionManager instance;
    return &instance;
}

Node* EmoteActionManager::getEmoteNode(const std::string& layoutFile)
{
    return detachEmoteNode(engine::CSLoader::createNode(layoutFile), layoutFile);
}

void EmoteActionManager::performanceEmoteOnTarget(Node* target, int emoteId)
{
    if (!target)
        return;
    const SelfEmote* found = nullptr;
    for (const SelfEmote& emote : ConfigManager::getInstance()->getSelfEmoteCfg()) {
        if (emote.ID == emoteId)
            found = &emote;
    }
    if (!found)
        return;
    ActionTimeline* timeline = nullptr;
    Node* node = detachEmoteNode(loadWithTimeline(found->File1, &timeline), found->File1);
    if (node)
        playOn(target, node, 0, timeline, nullptr);
}

void EmoteActionManager::runMagicEmote(Node* sender, Node* target, Node* layer, int emoteId)
{
    const std::vector<MagicEmote>& emotes = ConfigManager::getInstance()->getMagicEmoteCfg();
    auto found = std::find_if(
        emotes.begin(), emotes.end(), [emoteId](const MagicEmote& emote) { return emote.ID == emoteId; });
    if (found != emotes.end())
        doMagicEmoteStep(0, *found, sender, target, layer);
}

void EmoteActionManager::doMagicEmoteStep(int step, MagicEmote emote, Node* sender, Node* target, Node* layer)
{
    // A row asking for more parts than it holds ends with its last one.
    const int count = std::min(emote.Num, static_cast<int>(emote.parts.size()));
    if (!sender || !target || !layer || step < 0 || step >= count)
        return;
    // A seat taken off the table mid-emote ends it: nothing off the stage would ever play
    // its part to the end.
    if (!sender->isRunning() || !target->isRunning() || !layer->isRunning())
        return;
    if (step + 1 == emote.VoiceTime)
        scheduleVoice(sender, emote.Voice, emote.VoiceDelay);

    const MagicEmoteDesc part = emote.parts[static_cast<size_t>(step)];
    const Seats seats { hold(sender), hold(target), hold(layer) };
    std::function<void()> next = [this, step, emote, seats] {
        doMagicEmoteStep(step + 1, emote, seats.sender.get(), seats.target.get(), seats.layer.get());
    };

    if (part.type == kPicture) {
        if (part.target != kFlying)
            return; // not a valid configuration: the emote stops here
        engine::Sprite* sprite = engine::Sprite::create(part.file);
        if (!sprite) {
            engine::log("EmoteActionManager: no picture \"%s\"", part.file.c_str());
            return;
        }
        fly(sprite, seats, std::move(next));
        return;
    }
    if (part.type != kTimeline || part.target < kOnSender || part.target > kOnTarget)
        return;

    ActionTimeline* timeline = nullptr;
    Node* node = loadWithTimeline(part.file, &timeline);
    if (!node)
        return;
    switch (part.target) {
    case kOnSender:
        playOn(sender, node, 1, timeline, std::move(next));
        return;
    case kOnTarget:
        playOn(target, node, 1, timeline, std::move(next));
        return;
    case kFlying:
        // The flight, not the timeline, decides when the part ends.
        fly(node, seats, std::move(next));
        node->runAction(timeline);
        timeline->gotoFrameAndPlay(0, false);
        return;
    }
}
