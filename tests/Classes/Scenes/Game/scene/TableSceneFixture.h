// The poker table scene itself at a table of the stand-in game server: the join reply read
// by the table model, then the scene made and put on the stage as the scene switcher does,
// with the shipped resources, texts and emote table; the voice channel written down, and the
// sounds played read back from the audio record.
#pragma once

#include "Classes/Scenes/Game/overlays/PanelsFixture.h"

#include "Scenes/Game/scene/GameScene.h"
#include "common/VoiceChannelLinks.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/base/Clock.h"

#include <string>
#include <vector>

namespace tabletest {

using gamemsg::kMatchStatusNotice;
using gamemsg::kSitNotice;
using gamemsg::kSitRequest;
using gamemsg::kStandNotice;

class TableSceneTest : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        voicechannel::Links voice;
        voice.broadcast
            = [this](const std::string& channel) { voiceCalls.push_back("broadcast " + channel); };
        voice.audience = [this](const std::string& channel) { voiceCalls.push_back("audience " + channel); };
        voice.close = [this] { voiceCalls.push_back("close"); };
        voice.visible = [this](bool shown) { voiceCalls.push_back(shown ? "show" : "hide"); };
        voicechannel::setLinks(std::move(voice));
        engine::AudioRecorder::getInstance()->clear();
    }

    void TearDown() override
    {
        voicechannel::resetLinks();
        engine::AudioRecorder::getInstance()->clear();
        PanelsTest::TearDown();
    }

    // The join reply of the snapshot, then the table scene on the stage.
    // A second table reuses the connection and starts from an empty registry.
    GameScene* openTable(const Snapshot& snapshot)
    {
        if (!connected) {
            connectGame();
            connected = true;
        } else {
            model->ClearUserData();
        }
        EXPECT_TRUE(deliver(kJoinReply, [&](QMessage& m) { writeSnapshot(m, snapshot); }));
        GameScene* scene = GameScene::create();
        EXPECT_NE(scene, nullptr) << ::testing::PrintToString(kit.console().lines());
        if (!scene)
            return nullptr;
        kit.runScene(scene);
        recordRunningScene(SCENE_GAME, scene);
        return scene;
    }

    // Ann (the local player) at a table of the given size: Bob on seat 1 (the host), Cid on
    // seat 4; Ann on the seat given, or watching at -1.
    static Snapshot table(int seats, int ownSeat)
    {
        Snapshot s;
        s.match.seatCount = seats;
        s.seatCount = seats;
        s.match.ownerId = 2002;
        s.match.ownerName = "Bob";
        s.members = { { kSelfId, "Ann" }, { 2002, "Bob" }, { 2003, "Cid" } };
        s.seated = { { 2002, "Bob", 1, 4, 5000, 0, -1, -1, 0 }, { 2003, "Cid", 4, 5, 1200, 0, -1, -1, 0 } };
        if (ownSeat >= 0)
            s.seated.push_back({ kSelfId, "Ann", ownSeat, 4, 800, 0, -1, -1, 0 });
        return s;
    }

    // The same table in the middle of a hand (the flop dealt, Bob to act, bets out).
    static Snapshot midHand(int seats, int ownSeat)
    {
        Snapshot s = table(seats, ownSeat);
        s.inningStatus = 1;
        s.bankerSeat = 4;
        s.waitOpSeat = 1;
        s.waitOpTime = 9;
        s.curRound = 2;
        s.publicCards[0] = card(0, 0);
        s.publicCards[1] = card(9, 1);
        s.publicCards[2] = card(12, 2);
        s.pools = { 60 };
        s.dealt[1] = 2002;
        s.dealt[4] = 2003;
        for (SeatedPlayer& p : s.seated) {
            p.status = 1;
            p.roundBet = 20;
            if (p.id == kSelfId) {
                s.dealt[p.seat] = kSelfId;
                p.card1 = card(0, 1);
                p.card2 = card(0, 2);
            }
        }
        return s;
    }

    size_t soundCount(const std::string& file) const
    {
        size_t n = 0;
        for (const engine::AudioCall& played : engine::AudioRecorder::getInstance()->callsOf("play2d"))
            n += played.path == file ? 1 : 0;
        return n;
    }

    // The wall clock (seconds since 1970) the manual clock reads from now on.
    static void setWallTime(std::time_t seconds) { engine::Clock::getInstance()->setWallTime(seconds); }

    std::vector<std::string> voiceCalls;
    bool connected = false;
};

} // namespace tabletest
