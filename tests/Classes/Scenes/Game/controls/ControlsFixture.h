// The local player's controls at a table of the stand-in game server: the table model
// joined through a snapshot the test shapes, the shipped resources (layouts, pictures,
// texts) on the search paths, and the requests the controls send read back in order.
#pragma once

#include "Classes/Scenes/Game/model/GameTableFixture.h"

#include "engine/render/PictureManifest.h"
#include "network/GameMsgIds.h"

#include <vector>

namespace tabletest {

using gamemsg::kActionNotice;
using gamemsg::kActionRequest;
using gamemsg::kAddTimeRequest;
using gamemsg::kAutoCancelRequest;
using gamemsg::kAutoRequest;
using gamemsg::kJoinReply;
using gamemsg::kTurnNotice;

class ControlsTest : public TableTest {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        ASSERT_TRUE(engine::PictureManifest::getInstance()->loadFile(QV_SHIPPED_RESOURCES "/pictures.json"));
        TableTest::SetUp();
        // The application's search paths, so that layouts and the text table are found.
        ConfigManager::getInstance();
    }

    // Ann (the local player) on seat 0 of a six-seat table with the chips given, one
    // opponent on seat 1; blinds 5 / 10.
    static Snapshot seatedAt(int chips, unsigned int ownerId = kSelfId)
    {
        Snapshot s;
        s.match.ownerId = ownerId;
        s.members = { { kSelfId, "Ann" }, { 2002, "Bob" } };
        s.seated
            = { { kSelfId, "Ann", 0, 4, chips, 0, -1, -1, 0 }, { 2002, "Bob", 1, 4, 5000, 0, -1, -1, 0 } };
        return s;
    }

    // Every field of every frame of an id the client sent, int32 by int32, once count
    // frames have arrived.
    std::vector<std::vector<int>> bodies(unsigned int msgId, size_t count)
    {
        std::vector<std::vector<int>> all;
        for (const peers::ReceivedFrame& frame : sent(msgId, count)) {
            QMessage m = frame.message();
            std::vector<int> values;
            for (;;) {
                const unsigned int before = m.BufLen();
                int value = 0;
                m >> value;
                if (m.HasError() || m.BufLen() == before)
                    break;
                values.push_back(value);
            }
            all.push_back(values);
        }
        return all;
    }
};

} // namespace tabletest
