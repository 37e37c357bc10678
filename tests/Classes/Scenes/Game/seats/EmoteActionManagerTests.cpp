// The table's emotes on the frame clock: the shipped "EmoteCfg.json" with its layouts and
// pictures, seats as plain nodes in a 720 x 1280 scene, sounds as short clips on the search
// paths, and made-up tables for the rules the shipped one does not exercise.
#include "Scenes/Game/seats/EmoteActionManager.h"

#include "ClientCom/PlayMusic.h"
#include "common/ConfigManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "kit/Screenshot.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using engine::Node;
using engine::Vec2;

namespace {

// Side of a seat node and of its avatar alike; emotes played on a seat are expected at half of it,
// (60, 60).
constexpr float kSeatSize = 120;

// One row of "EmoteCfg.json" for a magic emote; parts as {target, type, file}.
std::string magicRow(int id, int num, const std::vector<MagicEmoteDesc>& parts, int voiceTime = 1,
    float voiceDelay = 0, const std::string& voice = "magic_egg.mp3")
{
    // Strings go into the JSON unescaped, so names must hold no quotes or backslashes. Num comes
    // from its own argument and not from parts.size(), so the caller keeps the two in step.
    std::string row = "{\"ID\": " + std::to_string(id) + ", \"EmoteType\": 1, \"Icon\": \"magic_egg.png\", "
        + "\"Cost\": 1, \"Num\": " + std::to_string(num) + ", \"Voice\": \"" + voice + "\", \"VoiceTime\": "
        + std::to_string(voiceTime) + ", \"VoiceDelay\": " + std::to_string(voiceDelay);
    // Keys count from 1: parts[0] becomes Target1, Type1 and File1.
    for (size_t k = 0; k < parts.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        row += ", \"Target" + n + "\": " + std::to_string(parts[k].target) + ", \"Type" + n
            + "\": " + std::to_string(parts[k].type) + ", \"File" + n + "\": \"" + parts[k].file + "\"";
    }
    return row + "}";
}

// Differs from a magic row by EmoteType 0 and by having a single file, so both kinds can stand in
// one table.
std::string selfRow(int id, const std::string& file)
{
    return "{\"ID\": " + std::to_string(id) + ", \"EmoteType\": 0, \"Name\": \"e\", \"File1\": \"" + file
        + "\", \"CostType\": 1, \"Cost\": 0}";
}

// Expected lengths are read from the layout itself, so retiming an animation does not break the
// tests. A layout that fails to load gives -1, which no count from phases() can equal.
int timelineFrames(const std::string& file)
{
    engine::ActionTimeline* timeline = engine::CSLoader::createTimeline(file);
    return timeline ? timeline->getDuration() : -1;
}

class EmoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        // Before the shipped folders: the made-up tables and the sound clips.
        files->addSearchPath(extra.path() + "/", true);
        reset();
        // These are the three voices the shipped magic emotes are expected to play below.
        for (const char* voice : { "magic_egg.mp3", "magic_flower.mp3", "magic_bomb.mp3" })
            writeClip(voice);
        kit.runScene();
        // The negative z-order keeps the backdrop under the seats and also makes shown() skip it.
        kit.scene()->addChild(engine::LayerColor::create(engine::Color4B(16, 84, 52, 255), 720, 1280), -1);
        // The two centres are those of local positions 0 and 4 at the nine-seat table.
        sender = seat("seat_sender", { 360, 268 }, engine::Color4B(70, 120, 200, 255));
        target = seat("seat_target", { 257, 1122 }, engine::Color4B(200, 90, 70, 255));
        loadShippedTable();
    }
    void TearDown() override
    {
        reset();
        // The layout cache is not among the things reset() clears, so it is emptied separately.
        engine::CSLoader::purgeCache();
    }
    // Drops the loaded tables, the mute switch and the recorded sounds, any of which would
    // otherwise carry over into the next test.
    static void reset()
    {
        ConfigManager::destroyInstance();
        PlayMusic::destroyInstance();
        engine::AudioEngine::end();
        engine::AudioRecorder::getInstance()->clear();
        engine::UserDefault::destroyInstance();
    }

    // Reads whichever emote table comes first on the search paths: the shipped one until
    // useTable() has written its own into the extra folder, and that one afterwards.
    static void loadShippedTable()
    {
        ConfigManager::getInstance()->parseSelfEmoteCfg();
        ConfigManager::getInstance()->parseMagicEmoteCfg();
    }
    // A table of our own in place of the shipped one, read at once.
    void useTable(const std::vector<std::string>& rows)
    {
        std::string text = "{\"EmoteCfg\": [";
        for (size_t i = 0; i < rows.size(); ++i)
            text += (i ? ", " : "") + rows[i];
        // An output stream does not create missing folders, so without this the write would fail.
        std::filesystem::create_directories(extra.file("config"));
        // The stream is a temporary, closed at the end of this statement, so the whole file is on
        // disk before it is parsed below.
        std::ofstream(extra.file("config/EmoteCfg.json"), std::ios::binary) << text << "]}";
        loadShippedTable();
    }
    // A tenth of a second of silence (the engine tells WAV by its header, whatever the name).
    void writeClip(const std::string& name)
    {
        // At 8000 samples a second, 800 samples last 0.1 s and take 1600 bytes at 16 bits each.
        const uint32_t samples = 800;
        std::string bytes = "RIFF";
        // WAV fields are little-endian, so the low byte goes first: 1600 (0x640) is written as 40
        // 06 00 00.
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i)
                bytes += static_cast<char>(v >> (8 * i));
        };
        auto u16 = [&](uint16_t v) {
            bytes += static_cast<char>(v);
            bytes += static_cast<char>(v >> 8);
        };
        // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
        // chunk's header and 1600 of samples, 1636 in all.
        u32(36 + samples * 2);
        bytes += "WAVEfmt ";
        // A 16-byte format chunk follows: PCM, one channel, 8000 samples and 16000 bytes a second,
        // 2 bytes a sample, 16 bits. These depend on each other, so changing the rate or the width
        // means changing several of them.
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(16000);
        u16(2);
        u16(16);
        bytes += "data";
        u32(samples * 2);
        bytes.append(samples * 2, '\0');
        std::ofstream(extra.file(name), std::ios::binary) << bytes;
    }

    // A seat view stand-in: a node of the avatar's size with a coloured avatar in it.
    Node* seat(const std::string& name, const Vec2& centre, const engine::Color4B& colour)
    {
        Node* node = Node::create();
        node->setName(name);
        node->setContentSize({ kSeatSize, kSeatSize });
        // The position is the node's lower left corner, so a centre of (360, 268) puts the node at
        // (300, 208).
        node->setPosition(centre - Vec2(kSeatSize / 2, kSeatSize / 2));
        // shown() leaves the avatar out by this name, and the negative z-order keeps it beneath an
        // emote added at 0.
        node->addChild(engine::LayerColor::create(colour, kSeatSize, kSeatSize), -1, "avatar");
        // From here the scene keeps the node alive; the returned pointer is only borrowed.
        kit.scene()->addChild(node);
        return node;
    }

    // What the emotes show now, one "place:node" per shown node: the sender's and the
    // target's children beside their avatars, the scene's beside its backdrop and seats.
    std::string shown() const
    {
        std::string out;
        auto add = [&out](const char* place, Node* holder) {
            for (Node* child : holder->getChildren()) {
                // A seat added to the scene needs a name starting with "seat_", or it would be
                // reported as part of an emote.
                const std::string& name = child->getName();
                if (name == "avatar" || name.rfind("seat_", 0) == 0 || child->getLocalZOrder() < 0)
                    continue;
                // Layout nodes are listed by name, as in "sender:magic_bomb_light". A flying
                // picture has no name and is listed by its description, as in
                // "layer:magic_egg_fly.png". Several at once are joined by spaces into one string.
                out += (out.empty() ? "" : " ") + std::string(place) + ":"
                    + (name.empty() ? child->describeText() : name);
            }
        };
        add("sender", sender);
        add("target", target);
        add("layer", kit.scene());
        return out;
    }

    // Steps frame by frame until nothing is shown: each thing shown and for how many frames.
    // The first play2d's frame (counted from the start, 0 for none) goes to soundFrame.
    std::vector<std::pair<std::string, int>> phases(int* soundFrame = nullptr, int limit = 600)
    {
        // Call it right after starting an emote, since what is shown at that moment opens the
        // first phase. If nothing is shown it returns an empty list without stepping. A phase
        // still running when the limit is reached is not added, so an emote that never ends shows
        // up as a missing entry.
        std::vector<std::pair<std::string, int>> out;
        std::string current = shown();
        int frames = 0;
        for (int frame = 1; !current.empty() && frame <= limit; ++frame) {
            kit.step();
            ++frames;
            // The frame number runs on across phases, unlike the per-phase count. The audio record
            // must be empty when the emote starts, or an older sound would be taken for this one.
            if (soundFrame && *soundFrame == 0 && plays().size() == 1)
                *soundFrame = frame;
            const std::string now = shown();
            // The step that brings the change still counts for the old phase, so a flight replaced
            // in the 30th step is listed with 30 frames.
            if (now != current) {
                out.emplace_back(current, frames);
                current = now;
                frames = 0;
            }
        }
        return out;
    }

    // Reads the record of play calls, not what is still sounding, so a clip that has already ended
    // counts too.
    static std::vector<engine::AudioCall> plays()
    {
        return engine::AudioRecorder::getInstance()->callsOf("play2d");
    }
    static EmoteActionManager* emotes() { return EmoteActionManager::getInstance(); }

    // Members are destroyed in reverse order and after TearDown(), so the extra folder with its
    // clips and tables exists until the engine's singletons are gone.
    engine::testkit::TestKit kit;
    engine::testkit::TempFolder extra { "qv-emotes" };
    // Owned by the scene and set anew in SetUp(); a test that removes a seat has to put a fresh
    // one here before using it again.
    Node* sender = nullptr;
    Node* target = nullptr;
};

using Phases = std::vector<std::pair<std::string, int>>;

} // namespace

TEST_F(EmoteTest, SelfEmotesPlayOnceOnTheAvatarCentreAndLeaveAtTheirLastFrame)
{
    const std::vector<SelfEmote>& selfEmotes = ConfigManager::getInstance()->getSelfEmoteCfg();
    // The count also keeps the loop from passing with nothing to check.
    ASSERT_EQ(selfEmotes.size(), 4u);
    for (const SelfEmote& emote : selfEmotes) {
        SCOPED_TRACE(emote.File1);
        emotes()->performanceEmoteOnTarget(target, emote.ID);
        Node* shownNode = target->getChildByName("Node_1");
        ASSERT_NE(shownNode, nullptr) << kit.dumpTree();
        EXPECT_EQ(shownNode->getPosition(), Vec2(kSeatSize / 2, kSeatSize / 2));
        // A single phase of exactly the timeline's length means the node left by itself, so the
        // next emote starts on an empty seat.
        EXPECT_EQ(phases(), (Phases { { "target:Node_1", timelineFrames(emote.File1) } }));
    }
    EXPECT_TRUE(plays().empty());
}

TEST_F(EmoteTest, MagicEmotesPlayTheirPartsOneAfterAnotherWithTheirSound)
{
    // What is expected of one shipped emote; delay is in seconds and counts from the start of the
    // part named by soundAfterPart.
    struct Case {
        int id;
        Phases phases;
        int soundAfterPart; // the part (from 1) whose start the sound is timed from
        float delay;
        const char* voice;
    };
    // Flights take 30 frames, half a second at 60 frames a second, while the seat parts last as
    // long as their layouts.
    const Case cases[] = {
        { 101,
            { { "layer:magic_egg_fly.png", 30 },
                { "target:magic_egg_break", timelineFrames("magic_egg_break.csb") } },
            2, 0.0f, "magic_egg.mp3" },
        { 102, { { "layer:magic_flower", 30 } }, 1, 0.2f, "magic_flower.mp3" },
        { 103,
            { { "sender:magic_bomb_light", timelineFrames("magic_bomb_light.csb") },
                { "layer:magic_bomb_fly.png", 30 },
                { "target:magic_bomb_blast", timelineFrames("magic_bomb_blast.csb") } },
            3, 0.1f, "magic_bomb.mp3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // phases() looks for exactly one recorded sound, so the previous emote's must go first.
        engine::AudioRecorder::getInstance()->clear();
        emotes()->runMagicEmote(sender, target, kit.scene(), c.id);
        int soundFrame = 0;
        const Phases seen = phases(&soundFrame);
        EXPECT_EQ(seen, c.phases);
        ASSERT_EQ(plays().size(), 1u);
        EXPECT_EQ(plays()[0].path, c.voice);
        EXPECT_EQ(plays()[0].volume, 1.0f);
        EXPECT_FALSE(plays()[0].loop);
        // For the egg, part 2 starts after 30 frames and a delay of 0 still takes one, giving
        // frame 31. For the flower, part 1 starts at 0 and 0.2 s is 12 frames, giving 12. For the
        // bomb it is the light's length plus 30 plus 6.
        long partStart = 0; // the frame in which that part began
        for (int part = 1; part < c.soundAfterPart; ++part)
            partStart += seen[static_cast<size_t>(part - 1)].second;
        // The wait counts whole frames from the next one; a wait of 0 ends in the first.
        EXPECT_EQ(soundFrame, partStart + std::max(1L, std::lround(c.delay * 60)))
            << "the sound waits its delay from the start of part " << c.soundAfterPart;
    }
}

TEST_F(EmoteTest, FlightsGoFromOriginToOriginInHalfASecondWhateverTheDistance)
{
    // Its centre is 60 units from the sender's, against about 860 for the target, yet both flights
    // must take the same 30 frames.
    Node* near = seat("seat_near", { 420, 268 }, engine::Color4B(90, 90, 90, 255));
    for (Node* to : { near, target }) {
        SCOPED_TRACE(to->getName());
        emotes()->runMagicEmote(sender, to, kit.scene(), 101);
        Node* flying = nullptr;
        // The flying picture carries no name, so it has to be found by its description.
        for (Node* child : kit.scene()->getChildren())
            if (child->describeText() == "magic_egg_fly.png")
                flying = child;
        ASSERT_NE(flying, nullptr) << kit.dumpTree();
        EXPECT_EQ(flying->getPosition(), sender->getPosition());
        // Above the seats, which are added at z-order 0.
        EXPECT_EQ(flying->getLocalZOrder(), 1);
        kit.step(15);
        const Vec2 halfway = (sender->getPosition() + to->getPosition()) / 2;
        EXPECT_NEAR(flying->getPosition().x, halfway.x, 1.0f);
        EXPECT_NEAR(flying->getPosition().y, halfway.y, 1.0f);
        // Together with the 15 above this makes 29 steps, one short of landing.
        kit.step(14);
        EXPECT_EQ(flying->getParent(), kit.scene()) << "still flying in frame 29";
        // The 30th step both ends the flight and starts the breaking egg, with no empty frame
        // between.
        kit.step(1);
        EXPECT_EQ(to->getChildByName("magic_egg_break")->getPosition(), Vec2(kSeatSize / 2, kSeatSize / 2));
        kit.step(120);
        EXPECT_EQ(shown(), "");
        EXPECT_EQ(to->getChildByName("magic_egg_break"), nullptr);
    }
}

TEST_F(EmoteTest, TheRulesOfTheTable)
{
    const MagicEmoteDesc flyEgg { EmoteActionManager::kFlying, EmoteActionManager::kPicture,
        "magic_egg_fly.png" };
    const MagicEmoteDesc breakEgg { EmoteActionManager::kOnTarget, EmoteActionManager::kTimeline,
        "magic_egg_break.csb" };
    // These rows replace the shipped table entirely, with each row from 201 on bending one rule.
    useTable({
        selfRow(5, "emote_smile.csb"),
        selfRow(5, "emote_cry.csb"), // the last row of an id is the one played
        magicRow(201, 0, {}, 1),
        magicRow(
            202, 1, { { EmoteActionManager::kOnSender, EmoteActionManager::kPicture, "magic_egg_fly.png" } }),
        magicRow(203, 2, { flyEgg, { EmoteActionManager::kOnTarget, 2, "magic_egg_break.csb" } }, 2),
        magicRow(204, 1, { { 3, EmoteActionManager::kTimeline, "magic_flower.csb" } }),
        magicRow(205, 2, { flyEgg, breakEgg }, 0),
        magicRow(206, 2, { flyEgg, breakEgg }, 3),
        magicRow(207, 1, { { EmoteActionManager::kOnTarget, EmoteActionManager::kTimeline, "nowhere.csb" } }),
        magicRow(208, 1, { { EmoteActionManager::kFlying, EmoteActionManager::kPicture, "nowhere.png" } }),
    });
    // Length of the whole egg emote; the cases take the flight's 30 frames off again to get the
    // breaking part.
    const int egg = 30 + timelineFrames("magic_egg_break.csb");

    // The sound of a part is scheduled before the part is looked at, so a part that shows
    // nothing still has its sound.
    struct Case {
        // One rule with its expected outcome; a null consoleLine means the console is not checked.
        const char* what;
        int id;
        bool magic;
        Phases phases;
        size_t sounds;
        const char* consoleLine;
    };
    const Case cases[] = {
        { "the last self row of an id", 5, false, { { "target:Node_1", timelineFrames("emote_cry.csb") } }, 0,
            nullptr },
        { "an unknown self emote", 9, false, {}, 0, nullptr },
        { "an unknown magic emote", 999, true, {}, 0, nullptr },
        { "no parts: nothing, no sound", 201, true, {}, 0, nullptr },
        { "a picture on a seat is no valid part", 202, true, {}, 1, nullptr },
        { "an unknown part type ends the emote, its sound still goes", 203, true,
            { { "layer:magic_egg_fly.png", 30 } }, 1, nullptr },
        { "an unknown place shows nothing", 204, true, {}, 1, nullptr },
        { "voice part 0: no sound", 205, true,
            { { "layer:magic_egg_fly.png", 30 }, { "target:magic_egg_break", egg - 30 } }, 0, nullptr },
        { "voice part above the count: no sound", 206, true,
            { { "layer:magic_egg_fly.png", 30 }, { "target:magic_egg_break", egg - 30 } }, 0, nullptr },
        { "a missing layout", 207, true, {}, 1, "nowhere.csb" },
        { "a missing picture", 208, true, {}, 1, "no picture \"nowhere.png\"" },
    };
    // All cases share the same seats, so each must leave them bare; the record and the console are
    // cleared to keep one case's output out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AudioRecorder::getInstance()->clear();
        kit.console().clear();
        if (c.magic)
            emotes()->runMagicEmote(sender, target, kit.scene(), c.id);
        else
            emotes()->performanceEmoteOnTarget(target, c.id);
        // Cases that show nothing return here at once without a step, which is why the frames
        // below are needed before counting sounds.
        EXPECT_EQ(phases(), c.phases);
        kit.step(30); // a sound of part 1 would be due by now
        EXPECT_EQ(plays().size(), c.sounds);
        if (c.consoleLine) {
            EXPECT_TRUE(kit.console().contains(c.consoleLine)) << c.consoleLine;
        }
    }
}

TEST_F(EmoteTest, TheEmoteKeepsItsOwnCopyOfTheConfiguration)
{
    useTable({ magicRow(301, 2,
        { { EmoteActionManager::kFlying, EmoteActionManager::kPicture, "magic_egg_fly.png" },
            { EmoteActionManager::kOnTarget, EmoteActionManager::kTimeline, "magic_egg_break.csb" } },
        2) });
    emotes()->runMagicEmote(sender, target, kit.scene(), 301);
    kit.step(10);
    // Ten frames into the flight, the same id is redefined as one part on the sender. An emote
    // that looked its row up again would lose its second part or play the flower.
    useTable({ magicRow(
        301, 1, { { EmoteActionManager::kOnSender, EmoteActionManager::kTimeline, "magic_flower.csb" } }) });
    const Phases seen = phases();
    // Fatal, since both entries are indexed below. The first is checked by name alone because ten
    // of its frames passed before counting began.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, "layer:magic_egg_fly.png");
    EXPECT_EQ(seen[1],
        (std::pair<std::string, int> { "target:magic_egg_break", timelineFrames("magic_egg_break.csb") }));
    // The sound belongs to part 2, which starts after the swap, so the voice settings must have
    // been kept as well.
    EXPECT_EQ(plays().size(), 1u);
}

TEST_F(EmoteTest, SoundOffPlaysTheAnimationSilently)
{
    // The switch flips a freshly made PlayMusic, and the result false stands for sound off.
    ASSERT_FALSE(PlayMusic::getInstance()->SwitchMute());
    emotes()->runMagicEmote(sender, target, kit.scene(), 103);
    // Light, flight and blast all still appear; muting must not shorten the emote.
    EXPECT_EQ(phases().size(), 3u);
    EXPECT_TRUE(plays().empty());
}

TEST_F(EmoteTest, ASeatTakenOffTheTableMidFlightEndsTheEmote)
{
    for (bool removeSender : { false, true }) {
        SCOPED_TRACE(removeSender ? "sender removed" : "target removed");
        emotes()->runMagicEmote(sender, target, kit.scene(), 103);
        kit.step(40); // the bomb is in the air
        // A reference to the fixture's own pointer, so the new seat assigned at the end of the
        // loop replaces the removed one there.
        Node*& gone = removeSender ? sender : target;
        // Without this, leaving the scene could destroy the node while the checks below still read
        // it.
        gone->retain(); // kept by the test only, to look at
        gone->removeFromParent();
        kit.step(120);
        // The one child left is the avatar.
        EXPECT_EQ(gone->getChildren().size(), 1u) << "nothing played on the seat off the table";
        for (Node* child : kit.scene()->getChildren())
            EXPECT_NE(child->describeText(), "magic_bomb_fly.png");
        // The single reference is the one the test took above; a higher count would mean the emote
        // still holds the seat.
        EXPECT_EQ(gone->getReferenceCount(), 1u) << "the emote let go of the seat";
        gone->release();
        // Same name and place as before, so the second pass again starts with both seats on the
        // table.
        gone = seat(removeSender ? "seat_sender" : "seat_target",
            removeSender ? Vec2(360, 268) : Vec2(257, 1122), engine::Color4B(128, 128, 128, 255));
    }
}

TEST_F(EmoteTest, GetEmoteNodeDetachesNode1)
{
    Node* node = emotes()->getEmoteNode("emote_smile.csb");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getName(), "Node_1");
    EXPECT_EQ(node->getParent(), nullptr);
    // The picture stays inside the node when it is taken out of its layout.
    ASSERT_EQ(node->getChildren().size(), 1u);
    EXPECT_EQ(node->getChildren()[0]->describeText(), "smile.png");
    EXPECT_EQ(emotes()->getEmoteNode("nowhere.csb"), nullptr);
    // The node still has its layout name here. The tests that play this file find it as
    // "magic_egg_break", so the renaming belongs to playing a part and not to loading it.
    EXPECT_EQ(emotes()->getEmoteNode("magic_egg_break.csb")->getName(), "Node_1");
}

TEST_F(EmoteTest, RendersEmotesInFlightAndOnSeats)
{
    Node* left = seat("seat_left", { 73, 676 }, engine::Color4B(180, 160, 60, 255));
    Node* right = seat("seat_right", { 647, 676 }, engine::Color4B(120, 70, 170, 255));
    Node* upper = seat("seat_upper", { 73, 921 }, engine::Color4B(60, 170, 170, 255));
    emotes()->runMagicEmote(sender, target, kit.scene(), 103); // bomb: lit, then thrown
    emotes()->runMagicEmote(right, upper, kit.scene(), 101); // egg: thrown, then broken
    // Puts the egg at 25 of its 30 flight frames before the next two emotes start, so the picture
    // catches them at different stages.
    kit.step(25);
    emotes()->performanceEmoteOnTarget(left, 4);
    emotes()->runMagicEmote(right, sender, kit.scene(), 102); // flower
    // Now 45 frames in, the egg has been breaking for 15 frames, while the flower is 20 frames
    // into its 30.
    kit.step(20);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "EmoteAnimations"));
}
