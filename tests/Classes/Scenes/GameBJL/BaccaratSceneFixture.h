// The baccarat scene on the shipped layouts, pictures and fonts: entering a room switches
// to the real scene; leaving it only records the switch. Voice-channel calls are written
// down.
#pragma once

#include "BaccaratFixture.h"

#include "Scenes/GameBJL/Card.h"
#include "Scenes/GameBJL/Chip.h"
#include "Scenes/GameBJL/GameBJLScene.h"
#include "Scenes/GameBJL/GameCard.h"
#include "Scenes/GameBJL/GameLayer.h"
#include "Scenes/GameBJL/GameOperation.h"
#include "Scenes/GameBJL/GameOperationLayer.h"
#include "common/VoiceChannelLinks.h"

#include "engine/layout/ActionManagerEx.h"
#include "engine/text/FontTable.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Text.h"
#include "kit/Screenshot.h"

namespace bjltest {

// Runs a baccarat room for tests without a voice service: SetUp installs callbacks that log scene
// switches, boxes and voice calls, and TearDown takes the room apart again. Tests call enterRoom
// first, then push round states with state() and read the table through widget(), child() and
// textOf(). Those lookups borrow raw pointers from the current GameLayer, so look widgets up again
// after a scene change.
class BaccaratSceneTest : public BaccaratTest {
protected:
    void SetUp() override
    {
        // A failed load ends SetUp here, and the test body is then skipped.
        ASSERT_TRUE(engine::FontTable::getInstance()->loadFile(QV_SHIPPED_RESOURCES "/fonts.json"));
        BaccaratTest::SetUp();
        ConfigManager::getInstance(); // the application's search paths and bet limits
        ui::Links links;
        links.switchScene = [this](int id) {
            switches.push_back(id);
            if (id == SCENE_BJL)
                SceneSwitcher::switchScene(id);
        };
        links.showBox = [this](const ui::Box& box) { boxes.push_back(box); };
        ui::setLinks(std::move(links));
        voicechannel::Links voice;
        voice.broadcast = [this](const std::string& c) { voiceCalls.push_back("broadcast " + c); };
        voice.audience = [this](const std::string& c) { voiceCalls.push_back("audience " + c); };
        voice.close = [this] { voiceCalls.push_back("close"); };
        voice.visible = [this](bool shown) { voiceCalls.push_back(shown ? "visible" : "hidden"); };
        voice.mute = [this](bool muted) { voiceCalls.push_back(muted ? "mute" : "unmute"); };
        voicechannel::setLinks(std::move(voice));
    }

    void TearDown() override
    {
        GameController::destroyInstance();
        GameModel::destroyInstance();
        // Replacing the scene makes the room's layers leave the voice channel, so this comes
        // before the voice links are reset; their callbacks capture this fixture.
        kit.runScene();
        kit.step();
        engine::ActionManagerEx::destroyInstance();
        voicechannel::resetLinks();
        BaccaratTest::TearDown();
        engine::FontTable::getInstance()->reset();
    }

    // Joins and steps until the baccarat scene runs.
    GameLayer* enterRoom(
        const Round& round = Round(), const JoinTail& tail = JoinTail(), const Room& room = Room())
    {
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; callers check the returned layer for null themselves.
        EXPECT_NE(joinRoom(round, tail, room), nullptr);
        kit.step();
        EXPECT_NE(GameBJLScene::peekInstance(), nullptr);
        EXPECT_EQ(kit.scene(), GameBJLScene::peekInstance());
        return GameLayer::peekInstance();
    }

    bool state(int value, int seconds = 0)
    {
        // state(GameModel::kStateBetting, 15) writes the betting state, 0, then 15.
        return deliver(gamemsg::kBaccaratStateNotice, [=](QMessage& m) { m << value << 0 << seconds; });
    }

    engine::ui::Widget* widget(const std::string& name)
    {
        GameLayer* table = GameLayer::peekInstance();
        return table ? table->getWidget(name).get() : nullptr;
    }
    engine::ui::Widget* child(const std::string& parent, const std::string& name)
    {
        GameLayer* table = GameLayer::peekInstance();
        return table ? table->getChildWidget(parent, name).get() : nullptr;
    }
    // A missing widget gives a text that fails the comparison readably instead of crashing.
    std::string textOf(engine::ui::Widget* w) { return w ? w->getString() : "(missing)"; }

    // In call order; a listener's entry logs "visible", "mute", "audience 2002".
    std::vector<std::string> voiceCalls;
};

} // namespace bjltest
