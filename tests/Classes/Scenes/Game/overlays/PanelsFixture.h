// The table's views on the table-view base and their dialogs (player panel, host head
// block, buy-in dialog, chat) at a table of the stand-in game server, with a stand-in
// front-end server beside it for the lobby model's requests (a player's statistics), the
// shipped resources, texts and emote table, and the felt under the views.
#pragma once

#include "Classes/Scenes/Game/controls/ControlsFixture.h"

#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/FontTable.h"
#include "network/FrontMsgIds.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace tabletest {

// A body written in pieces: fields as the client writes them, and float64 values (which
// the client never sends) in their MessagePack form.
class BodyBuilder {
public:
    BodyBuilder& fields(const std::function<void(QMessage&)>& write)
    {
        const Bytes frame = StandInServer::frame(0, write);
        m_body.insert(m_body.end(), frame.begin() + 12, frame.end());
        return *this;
    }
    BodyBuilder& real(double value)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        m_body.push_back(0xcb);
        for (int i = 7; i >= 0; --i)
            m_body.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        return *this;
    }
    Bytes frame(unsigned int msgId) const
    {
        Bytes whole = StandInServer::frame(msgId);
        whole.insert(whole.end(), m_body.begin(), m_body.end());
        QSystem::Net::writeFrameWord(whole.data() + 4, static_cast<unsigned int>(whole.size() - 8));
        return whole;
    }

private:
    Bytes m_body;
};

class PanelsTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(front.start());
        ASSERT_TRUE(engine::FontTable::getInstance()->loadFile(QV_SHIPPED_RESOURCES "/fonts.json"));
        ControlsTest::SetUp();
        ConnectManager::getConnect(SERVER_TYPE_FEP)->resetAddrInfo(front.host(), front.port());
        ConfigManager::getInstance()->parseSelfEmoteCfg();
        ConfigManager::getInstance()->parseMagicEmoteCfg();
    }

    void TearDown() override
    {
        ControlsTest::TearDown();
        engine::FontTable::getInstance()->reset();
    }

    // Ann (the local player) at a six-seat table of Bob (the host, seat 1) and Cid (seat
    // 4); Ann on seat 0 when seated.
    static Snapshot tableWith(bool seated)
    {
        Snapshot s;
        s.match.ownerId = 2002;
        s.match.ownerName = "Bob";
        s.members = { { kSelfId, "Ann" }, { 2002, "Bob" }, { 2003, "Cid" } };
        s.seated = { { 2002, "Bob", 1, 4, 5000, 0, -1, -1, 0 }, { 2003, "Cid", 4, 5, 1200, 0, -1, -1, 0 } };
        if (seated)
            s.seated.insert(s.seated.begin(), { kSelfId, "Ann", 0, 4, 800, 0, -1, -1, 0 });
        return s;
    }

    void addFelt()
    {
        kit.scene()->addChild(engine::LayerColor::create(engine::Color4B(16, 84, 52, 255), 720, 1280), -1);
    }

    // Sends a front-end frame once the client is connected, and steps until it was raised.
    bool deliverFront(const Bytes& frame)
    {
        if (!stepUntil([&] { return front.connectionCount() > 0; }))
            return false;
        return deliverFrom(front, frame);
    }
    bool deliverFront(unsigned int msgId, const std::function<void(QMessage&)>& body)
    {
        return deliverFront(StandInServer::frame(msgId, body));
    }

    // The frames of an id the client sent to the front-end server, once count have come.
    std::vector<peers::ReceivedFrame> sentFront(unsigned int msgId, size_t count = 1)
    {
        return sentTo(front, msgId, count);
    }

    static std::string texts(const char* id) { return TextTable::getInstance()->getTextByID(id); }

    StandInServer front;
};

} // namespace tabletest
