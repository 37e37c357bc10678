// Received frames over a real loopback socket: the error filter's boxes for non-zero result
// codes (and the exempt ids and codes), then the routing: front-end frames as an event named
// by their id carrying the message, game-server frames as "E_ID_GAMESVR_MSG" carrying a
// padded heap copy that the receiver frees.
#include "Classes/common/FixtureHelpers.h"
#include "ConnectionFixture.h"
#include "common/MsgBox.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Scene.h"

#include <cstring>
#include <string>
#include <vector>

using namespace nettest;

namespace {

constexpr unsigned int kReply = 0x100202; // the lobby's login reply, "1049090"
constexpr unsigned int kPushId = 0x103509; // a hand event the server pushes

// Record 5 has an Event2 but no second button, record 6 has a second button but an empty Event1,
// and 1001 is a code the filter lets pass even though it has a record. ERR_SIX has no entry in
// kTexts, so a box using it shows the key between @ signs.
const char* kErrorInfo = R"({"ErrorMsg": [
    {"ID": "5", "Title": "ERR_TITLE", "Info": "ERR_FIVE", "Button1": "BTN_OK", "Event1": "E_FIVE_OK",
     "Button2": "", "Event2": "E_NEVER"},
    {"ID": "6", "Title": "ERR_TITLE", "Info": "ERR_SIX", "Button1": "BTN_NO", "Event1": "",
     "Button2": "BTN_YES", "Event2": "E_SIX_YES"},
    {"ID": "1001", "Title": "ERR_TITLE", "Info": "ERR_SIX", "Button1": "BTN_OK", "Event1": "",
     "Button2": "", "Event2": ""}
]})";

const char* kTexts = R"({"kelvo_language": [
    {"ID": "ERR_TITLE", "CN": "错误", "TC": "錯誤", "EN": "Error", "TL": "-"},
    {"ID": "ERR_FIVE", "CN": "五号错误", "TC": "-", "EN": "-", "TL": "-"},
    {"ID": "BTN_OK", "CN": "确定", "TC": "-", "EN": "-", "TL": "-"},
    {"ID": "BTN_NO", "CN": "取消", "TC": "-", "EN": "-", "TL": "-"},
    {"ID": "BTN_YES", "CN": "好的", "TC": "-", "EN": "-", "TL": "-"}
]})";

class RoutingTest : public ConnectionTest {
protected:
    void SetUp() override
    {
        ConnectionTest::SetUp();
        writeResource("config/ErrorInfo.json", kErrorInfo);
        writeResource("TextCfg.json", kTexts);
        ConfigManager::getInstance()->parseErrorMsgCfg();
        // Without record 5 the tests that expect no box would pass for the wrong reason, so a
        // failed parse stops the test here.
        ASSERT_NE(ConfigManager::getInstance()->getErrorMsgCfgByID(5), nullptr);
        // The lobby asks for its lists on the front-end connection as it is built; pointed at
        // the stand-in, that connection comes up instead of failing into the lobby's box.
        ConnectManager::getConnect(SERVER_TYPE_FEP)->resetAddrInfo(server.host(), server.port());
        enterScene(SCENE_HOME);
        // The lobby's own connection is counted first and takes index 0 on the server. Connections
        // a test opens itself therefore start at index 1.
        ASSERT_TRUE(server.waitForConnections(++connections, kWait));
    }

    NetConnect* connectTo(ServerType type)
    {
        NetConnect* connection = makeConnection(type);
        connection->connect();
        EXPECT_TRUE(stepUntilUp(connection));
        // The server may take a moment longer to accept it.
        EXPECT_TRUE(server.waitForConnections(++connections, kWait));
        return connection;
    }

    // Sends the frame from the server and steps until a listener of the event heard it.
    bool deliver(const peers::Bytes& frame, const std::string& eventName)
    {
        // Event counts add up over the whole test, so a repeated delivery is recognised by the
        // count rising above its earlier value, not by its being non-zero.
        const size_t before = kit.eventCount(eventName);
        // If the send fails, the && returns false at once instead of stepping until the wait runs
        // out.
        return server.send(frame) && stepUntil([&] { return kit.eventCount(eventName) > before; });
    }

    std::vector<MsgBox*> boxes() const { return fixture::boxesOn(kit.scene()); }

    engine::EventListenerCustom* listen(const std::string& name, std::function<void(engine::EventCustom*)> fn)
    {
        engine::EventListenerCustom* listener = kit.dispatcher()->addCustomEventListener(name, fn);
        listeners.push_back(listener);
        return listener;
    }

    void TearDown() override
    {
        // Many of the listeners capture locals of the test body by reference, and those are gone
        // by now. They are removed before the base class tears down, so that no late frame can
        // write through them.
        for (engine::EventListenerCustom* listener : listeners)
            kit.dispatcher()->removeEventListener(listener);
        ConnectionTest::TearDown();
    }

    std::vector<engine::EventListenerCustom*> listeners;
    size_t connections = 0;
};

} // namespace

TEST_F(RoutingTest, FrontEndFrameIsRaisedUnderItsIdWithTheMessage)
{
    connectTo(SERVER_TYPE_FEP);
    // Two listeners of one id share the message; each puts the reader back first.
    std::vector<std::string> heard;
    for (int i = 0; i < 2; ++i) {
        listen("1049090", [&heard](engine::EventCustom* event) {
            QMessage* message = static_cast<QMessage*>(event->getUserData());
            // The first listener leaves the reader at the end of the body. Without the rewind the
            // second would read nothing, keep its starting values and add "1049090:-1:" to the
            // list.
            message->SeekBegin(0);
            int result = -1;
            std::string name;
            *message >> result >> name;
            heard.push_back(std::to_string(message->msgId) + ":" + std::to_string(result) + ":" + name);
        });
    }
    ASSERT_TRUE(deliver(
        peers::StandInServer::frame(kReply, [](QMessage& m) { m << 0 << std::string("阿明"); }), "1049090"));
    EXPECT_EQ(heard, (std::vector<std::string> { "1049090:0:阿明", "1049090:0:阿明" }));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(RoutingTest, BodyShorterThanTheHandlerReadsGivesItsDefaults)
{
    connectTo(SERVER_TYPE_FEP);
    // The starting values are ones the body does not contain. The frame carries a single int, so
    // result becomes 0, while name and chips must keep what is set here.
    int result = -1;
    std::string name = "default";
    long long chips = 99;
    bool error = false;
    listen("1049090", [&](engine::EventCustom* event) {
        QMessage* message = static_cast<QMessage*>(event->getUserData());
        *message >> result >> name >> chips;
        error = message->HasError();
    });
    ASSERT_TRUE(deliver(peers::StandInServer::frame(kReply, [](QMessage& m) { m << 0; }), "1049090"));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(name, "default");
    EXPECT_EQ(chips, 99);
    EXPECT_TRUE(error) << "the reader ran out of body";
}

TEST_F(RoutingTest, GameServerFrameReachesItsReceiverAsAPaddedCopy)
{
    connectTo(SERVER_TYPE_GAME);
    const peers::Bytes frame = peers::StandInServer::frame(0x103302, [](QMessage& m) { m << 0 << 12345; });
    std::vector<uint8_t> received;
    listen("E_ID_GAMESVR_MSG", [&](engine::EventCustom* event) {
        char* copy = static_cast<char*>(event->getUserData());
        QMessage message(copy);
        // The length word counts everything after the first 8 bytes: a bare 12-byte header has
        // length 4. So length + 8 is the whole frame and 32 more bytes are the padding. The bytes
        // are copied out here because the buffer is freed next.
        received.assign(copy, copy + message.length + 8 + 32);
        delete[] copy; // the receiver owns it
    });
    ASSERT_TRUE(deliver(frame, "E_ID_GAMESVR_MSG"));
    ASSERT_EQ(received.size(), frame.size() + 32);
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), received.begin()));
    EXPECT_EQ(
        std::vector<uint8_t>(received.begin() + static_cast<std::ptrdiff_t>(frame.size()), received.end()),
        std::vector<uint8_t>(32, 0));
    EXPECT_EQ(kit.eventCount("209666"), 0u) << "game frames are not raised by id here";
}

TEST_F(RoutingTest, GameServerFrameWithoutReceiverIsDropped)
{
    NetConnect* connection = connectTo(SERVER_TYPE_GAME);
    ASSERT_TRUE(server.send(peers::StandInServer::frame(0x103302, [](QMessage& m) { m << 0; })));
    // No listener for game-server frames is registered, so the log line is the sign that the frame
    // was handled. It names the id in decimal: 0x103302 is 1061634.
    ASSERT_TRUE(
        stepUntil([&] { return consoleCount("no receiver for game-server frame 1061634; dropped.") == 1; }));
    EXPECT_EQ(kit.eventCount("E_ID_GAMESVR_MSG"), 0u);
    // Dropping a frame must not cost the connection: it stays signed in.
    EXPECT_EQ(connection->getState(), NetConnect::kStateLoginSent);
}

TEST_F(RoutingTest, ErrorFilterShowsTheConfiguredBoxAndStillRoutes)
{
    struct Case {
        const char* what;
        ServerType type;
        unsigned int id;
        std::function<void(QMessage&)> body;
        size_t buttons; // 0: no box
        const char* text;
    };
    // The cases without a box cover each way past the filter: a zero or exempt code, an exempt id,
    // a first field that is no int or is absent, and a code with no record. In every case the
    // frame must still be routed.
    const Case cases[] = {
        { "result 0", SERVER_TYPE_FEP, kReply, [](QMessage& m) { m << 0; }, 0, "" },
        { "result 1001, though configured", SERVER_TYPE_FEP, kReply, [](QMessage& m) { m << 1001; }, 0, "" },
        { "a push id, whatever its first field", SERVER_TYPE_FEP, kPushId, [](QMessage& m) { m << 5; }, 0,
            "" },
        { "empty body", SERVER_TYPE_FEP, kReply, {}, 0, "" },
        { "first field a string", SERVER_TYPE_FEP, kReply, [](QMessage& m) { m << std::string("5"); }, 0,
            "" },
        { "a code without a record", SERVER_TYPE_FEP, kReply, [](QMessage& m) { m << 7; }, 0, "" },
        { "a one-button record", SERVER_TYPE_FEP, kReply, [](QMessage& m) { m << 5; }, 1, "五号错误" },
        { "a two-button record", SERVER_TYPE_FEP, kReply, [](QMessage& m) { m << 6; }, 2, "@ERR_SIX@" },
        { "baccarat statistics: a figure of 5 is no code", SERVER_TYPE_FEP, 0x102213,
            [](QMessage& m) { m << 5 << 0 << 0; }, 0, "" },
        { "baccarat settlement: a request type of 5 is no code", SERVER_TYPE_FEP, 0x102215,
            [](QMessage& m) { m << 5; }, 0, "" },
        { "a game-server reply", SERVER_TYPE_GAME, 0x103302, [](QMessage& m) { m << 5; }, 1, "五号错误" },
    };
    // The server's indexes of the test's own connections, after the lobby's.
    const size_t fepIndex = connections;
    NetConnect* fep = connectTo(SERVER_TYPE_FEP);
    // connections is read before connectTo raises it. With the lobby at index 0, the front-end
    // connection is 1 and this one is 2.
    const size_t gameIndex = connections;
    NetConnect* game = connectTo(SERVER_TYPE_GAME);
    ASSERT_TRUE(fep && game);
    // Game-server frames are dropped when nobody listens, so the game case needs this listener for
    // its event to be raised at all. It also frees the copy, which belongs to the receiver.
    listen("E_ID_GAMESVR_MSG",
        [](engine::EventCustom* event) { delete[] static_cast<char*>(event->getUserData()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes stay on the scene until they are closed. Clearing them here makes the count below
        // belong to this case alone.
        for (MsgBox* box : boxes())
            box->removeFromParent();
        const std::string eventName
            = c.type == SERVER_TYPE_GAME ? std::string("E_ID_GAMESVR_MSG") : std::to_string(c.id);
        ASSERT_TRUE(server.sendOn(
            c.type == SERVER_TYPE_GAME ? gameIndex : fepIndex, peers::StandInServer::frame(c.id, c.body)));
        const size_t before = kit.eventCount(eventName);
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(eventName) > before; }))
            << "routed after the filter";
        // The boxes are looked up in the frame that routed the message, which works because the
        // filter runs before the routing.
        const std::vector<MsgBox*> shown = boxes();
        EXPECT_EQ(shown.size(), c.buttons ? 1u : 0u);
        // The size is tested again because the EXPECT above does not stop the case, and shown[0]
        // on an empty list would be undefined.
        if (!c.buttons || shown.size() != 1)
            continue;
        EXPECT_EQ(shown[0]->getSecondButton() != nullptr, c.buttons == 2);
        EXPECT_EQ(kit.find("content")->describeText(), c.text);
    }
}

TEST_F(RoutingTest, BoxButtonsRaiseTheirConfiguredEvents)
{
    connectTo(SERVER_TYPE_FEP);
    ASSERT_TRUE(deliver(peers::StandInServer::frame(kReply, [](QMessage& m) { m << 5; }), "1049090"));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(kit.find("btn_first")->describeText(), "确定");
    // A reload while the box is open changes nothing: the button keeps its own copy.
    std::string reloaded = kErrorInfo;
    // Both names are nine characters long, so the swap alters this one event name and leaves the
    // rest of the JSON as it was.
    reloaded.replace(reloaded.find("E_FIVE_OK"), 9, "E_RELOAD!");
    writeResource("config/ErrorInfo.json", reloaded);
    ConfigManager::getInstance()->parseErrorMsgCfg();
    // Shows that the reload took effect. Otherwise the tap below would raise E_FIVE_OK even if the
    // button looked its record up afresh.
    ASSERT_EQ(ConfigManager::getInstance()->getErrorMsgCfgByID(5)->Event1, "E_RELOAD!");
    ASSERT_TRUE(kit.tap("btn_first"));
    EXPECT_EQ(kit.eventCount("E_FIVE_OK"), 1u);
    EXPECT_EQ(kit.eventCount("E_RELOAD!"), 0u);
    EXPECT_EQ(kit.eventCount("E_NEVER"), 0u) << "a one-button record never raises Event2";

    ASSERT_TRUE(deliver(peers::StandInServer::frame(kReply, [](QMessage& m) { m << 6; }), "1049090"));
    kit.step();
    // Exactly one box also means that the tap on the first box took it off the scene; otherwise
    // there would be two here.
    ASSERT_EQ(boxes().size(), 1u);
    // The total of all events is compared, not the count of one name, because an empty Event1
    // gives no name to look for.
    const size_t before = kit.events().size();
    ASSERT_TRUE(kit.tap("btn_first"));
    EXPECT_EQ(kit.events().size(), before) << "an empty Event1 only closes the box";
    kit.step();

    ASSERT_TRUE(deliver(peers::StandInServer::frame(kReply, [](QMessage& m) { m << 6; }), "1049090"));
    kit.step();
    ASSERT_TRUE(kit.tap("btn_second"));
    EXPECT_EQ(kit.eventCount("E_SIX_YES"), 1u);
}

TEST_F(RoutingTest, FrameOverTheLengthLimitIsReadAsNothing)
{
    // The socket refuses such a frame before it is cut; handed over anyway, it is harmless.
    NetConnect* connection = makeConnection(SERVER_TYPE_FEP);
    // A 12-byte header and 10229 bytes of body. The length word below leaves out the first 8
    // bytes, so it is 12 + 10229 - 8 = 10233.
    std::vector<unsigned char> frame(12 + 10229, 0);
    QSystem::Net::writeFrameWord(frame.data(), kReply);
    QSystem::Net::writeFrameWord(frame.data() + 4, 10233);
    frame[12] = 5; // would be a configured result code
    bool error = false;
    int result = -1;
    listen("1049090", [&](engine::EventCustom* event) {
        QMessage* message = static_cast<QMessage*>(event->getUserData());
        *message >> result;
        error = message->HasError();
    });
    // onMsg is called directly on a connection that was not opened, which gets the frame past the
    // socket's own length check. The null frame after it must simply be survived.
    connection->onMsg(nullptr, frame.data());
    connection->onMsg(nullptr, nullptr);
    // error starts as false and is set only in the listener, so this also proves that the frame
    // was still raised under its id, with a body that reads as empty.
    EXPECT_TRUE(error);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(boxes().empty());
}
