// A fixture for the data models: the engine on the test kit's clock with the lobby scene
// running, the front-end connection pointed at a stand-in server, frames delivered to the
// models exactly as the connection raises them (an event named by the id, the message as
// user data), and the requests read back off the wire with msgpack-cxx, apart from the
// project's own stream. The error log is read from the kit's writable folder.
#pragma once

#include "Classes/common/FixtureHelpers.h"
#include "Net/Net/QMessage.h"
#include "SceneSwitcher.h"
#include "base/HeaderFunctions.h"
#include "common/ConfigManager.h"
#include "common/LoadingView.h"
#include "common/MsgBox.h"
#include "common/TextTable.h"
#include "common/Toast.h"
#include "common/UserData.h"
#include "engine/base/TaskPool.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "kit/TestKit.h"
#include "network/ConnectManager.h"
#include "network/NetConnect.h"
#include "peers/StandInServer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <msgpack.hpp>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace modeltest {

using namespace std::chrono_literals;
using QSystem::Net::QMessage;
using Body = std::function<void(QMessage&)>;

constexpr std::chrono::milliseconds kWait = 10s;
constexpr const char* kToken = "dG9rZW4tZm9yLXRlc3RzLW9ubHk=";
constexpr unsigned int kOwnId = 7001;

// One value as it stands on the wire: an integer (any width, signed or not), a text or a bool.
struct Wire {
    enum Kind { Int, Text, Bool } kind;
    long long number = 0;
    std::string text;

    bool operator==(const Wire& o) const { return kind == o.kind && number == o.number && text == o.text; }
};
inline Wire I(long long v)
{
    return { Wire::Int, v, {} };
}
inline Wire S(const std::string& v)
{
    return { Wire::Text, 0, v };
}
inline Wire B(bool v)
{
    return { Wire::Bool, v ? 1 : 0, {} };
}

inline std::ostream& operator<<(std::ostream& os, const Wire& w)
{
    switch (w.kind) {
    case Wire::Int:
        return os << "int " << w.number;
    case Wire::Text:
        return os << "text \"" << w.text << "\"";
    case Wire::Bool:
        return os << "bool " << (w.number ? "true" : "false");
    }
    return os;
}

// The body of a frame decoded by msgpack-cxx; a value of another kind fails the test.
inline std::vector<Wire> decodeBody(const peers::ReceivedFrame& frame)
{
    std::vector<Wire> values;
    const char* body = reinterpret_cast<const char*>(frame.bytes.data()) + 12;
    const size_t size = frame.bodySize();
    size_t offset = 0;
    while (offset < size) {
        msgpack::object_handle handle = msgpack::unpack(body, size, offset);
        const msgpack::object& o = handle.get();
        switch (o.type) {
        case msgpack::type::POSITIVE_INTEGER:
            values.push_back(I(static_cast<long long>(o.via.u64)));
            break;
        case msgpack::type::NEGATIVE_INTEGER:
            values.push_back(I(o.via.i64));
            break;
        case msgpack::type::STR:
            values.push_back(S(std::string(o.via.str.ptr, o.via.str.size)));
            break;
        case msgpack::type::BIN:
            values.push_back(S(std::string(o.via.bin.ptr, o.via.bin.size)));
            break;
        case msgpack::type::BOOLEAN:
            values.push_back(B(o.via.boolean));
            break;
        default:
            ADD_FAILURE() << "unexpected value kind " << int(o.type) << " on the wire";
            return values;
        }
    }
    return values;
}

// A frame cut `drop` bytes short of its body's end, its length word saying so.
inline peers::Bytes cutShort(peers::Bytes frame, size_t drop)
{
    frame.resize(frame.size() > 12 + drop ? frame.size() - drop : 12);
    QSystem::Net::writeFrameWord(frame.data() + 4, static_cast<unsigned int>(frame.size() - 8));
    return frame;
}

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.isValid());
        engine::FileUtils::getInstance()->addSearchPath(resources.path(), true);
        ASSERT_TRUE(server.start());
        NetConnect::SetIpTypeOk = true;
        UserData::getInstance()->SetToken(kToken);
        UserData::getInstance()->SetUserID(kOwnId);
        ConnectManager::getConnect(SERVER_TYPE_FEP)->resetAddrInfo(server.host(), server.port());
        ASSERT_NE(SceneSwitcher::switchScene(SCENE_HOME), nullptr);
        kit.step();
    }

    void TearDown() override
    {
        for (engine::EventListenerCustom* listener : listeners)
            kit.dispatcher()->removeEventListener(listener);
        listeners.clear();
        ConnectManager::destroyInstance();
        engine::TaskPool::getInstance()->waitForIdle(kWait);
        LoadingView::destroyInstance();
        ToastManager::getInstance()->clear();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        UserData::destroyInstance();
        SceneSwitcher::reset();
    }

    // As the connection raises a received front-end frame.
    void deliverBytes(const peers::Bytes& bytes)
    {
        QMessage message(bytes.data());
        kit.dispatcher()->dispatchCustomEvent(
            MakeCustomEventName(static_cast<unsigned long>(message.msgId)), &message);
    }
    void deliver(unsigned int msgId, const Body& body = {})
    {
        deliverBytes(peers::StandInServer::frame(msgId, body));
    }

    // Steps frames until the server holds `count` frames of the id (over the login and the
    // heartbeats); the requests of that id in arrival order.
    std::vector<peers::ReceivedFrame> sentFrames(unsigned int msgId, size_t count = 1)
    {
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        std::mutex mutex;
        std::condition_variable never;
        while (server.countOf(msgId) < count && std::chrono::steady_clock::now() < deadline) {
            kit.step();
            std::unique_lock<std::mutex> lock(mutex);
            never.wait_for(lock, 1ms);
        }
        std::vector<peers::ReceivedFrame> found;
        for (const peers::ReceivedFrame& frame : server.frames()) {
            if (frame.msgId == msgId)
                found.push_back(frame);
        }
        EXPECT_GE(found.size(), count) << "request " << msgId << " never reached the server";
        return found;
    }
    std::vector<Wire> sentBody(unsigned int msgId, size_t index = 0)
    {
        std::vector<peers::ReceivedFrame> frames = sentFrames(msgId, index + 1);
        if (frames.size() <= index)
            return {};
        EXPECT_EQ(frames[index].thirdWord, 0u);
        return decodeBody(frames[index]);
    }
    // The ids that reached the server, in order, without the login and the heartbeats,
    // once a marker sent behind everything before has arrived.
    std::vector<unsigned int> requestIds()
    {
        static unsigned int marker = 0x7e0000;
        ++marker;
        ConnectManager::getConnect(SERVER_TYPE_FEP)->sendMessage(new QMessage(marker, 0));
        sentFrames(marker);
        std::vector<unsigned int> ids;
        for (const peers::ReceivedFrame& frame : server.frames()) {
            if (frame.msgId != NetConnect::kFepLoginId && frame.msgId != NetConnect::kHeartbeatId
                && (frame.msgId & 0xff0000) != 0x7e0000)
                ids.push_back(frame.msgId);
        }
        return ids;
    }

    // A listener of the test's own, removed when the test ends.
    void listen(const std::string& name, std::function<void(engine::EventCustom*)> fn)
    {
        listeners.push_back(kit.dispatcher()->addCustomEventListener(name, std::move(fn)));
    }

    std::vector<MsgBox*> boxes() const { return fixture::boxesOn(kit.scene()); }
    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (MsgBox* box : boxes())
            texts.push_back(box->getContentLabel() ? box->getContentLabel()->getString() : "");
        return texts;
    }

    bool overlayShown() const
    {
        LoadingView* view = LoadingView::getInstance();
        return view->getParent() && view->isVisible();
    }

    std::string errorLog() const { return fixture::errorLog(kit.writablePath()); }
    size_t errorLines() const
    {
        const std::string text = errorLog();
        return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    void writeResource(const std::string& relative, const std::string& text) const
    {
        fixture::writeResource(resources, relative, text);
    }

    engine::testkit::TestKit kit;
    engine::testkit::TempFolder resources { "qv-model-res" };
    peers::StandInServer server;
    std::vector<engine::EventListenerCustom*> listeners;
};

} // namespace modeltest
