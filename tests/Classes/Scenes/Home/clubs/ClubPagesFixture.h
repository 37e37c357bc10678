// The lobby scene with the club pages against the stand-in front-end server: clubs, members
// and join requests written field by field as the server sends them, pushed or given as the
// answer to the request the page sent, and each request read back with its fields.
#pragma once

#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "Scenes/Home/clubs/ClubRules.h"
#include "common/PlatformLinks.h"
#include "network/WebRequest.h"
#include "peers/WebStandIn.h"

#include "engine/network/HttpClient.h"
#include "engine/render/Image.h"

#include <fstream>
#include <string>
#include <vector>

namespace clubpages {

using namespace lobbyscene;

struct Club {
    int id = 0;
    std::string name = "club";
    int creator = 77;
    int level = 2;
    long long levelEnd = 0;
    int city = 3;
    long long picture = 0;
    int created = 1600000000;
    bool managersCreate = false;
    std::string description = "about";
    int members = 12;
    int memberLimit = 50;
    int running = 4;
};

inline void writeClub(QMessage& m, const Club& c)
{
    m << c.id << c.name << c.picture << c.city << c.level << c.levelEnd << c.creator << std::string("boss")
      << 9LL << c.created << c.managersCreate << c.description << c.members << c.memberLimit << 1 << 2
      << c.running;
}

struct Request {
    unsigned int account = 0;
    std::string name;
    long long photo = 0;
};

struct Member {
    int role = 0;
    int account = 0;
    std::string name;
    long long lastLogin = 0;
};

class ClubPagesTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        // Made in the launch step in the application.
        ClubData::getInstance();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        // Connected, so that the server's frames have a way in.
        settle(front, SERVER_TYPE_FEP);
    }
    void TearDown() override
    {
        clubrules::setClock(nullptr);
        LobbySceneTest::TearDown();
    }

    // The club list the server sends: created, then joined.
    void giveClubs(const std::vector<Club>& created, const std::vector<Club>& joined = {})
    {
        const size_t before = kit.eventCount(events::kClubListChanged);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kClubListReply, [&](QMessage& m) {
            m << 0 << static_cast<int>(created.size());
            for (const Club& c : created)
                writeClub(m, c);
            m << static_cast<int>(joined.size());
            for (const Club& c : joined)
                writeClub(m, c);
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kClubListChanged) > before; }));
    }

    void giveRequests(int clubId, const std::vector<Request>& requests)
    {
        const size_t before = kit.eventCount(events::kClubApplyListChanged);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kClubAskReply, [&](QMessage& m) {
            m << 0 << static_cast<unsigned int>(clubId) << static_cast<int>(requests.size());
            for (const Request& r : requests)
                m << r.account << 0 << r.photo << r.name;
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kClubApplyListChanged) > before; }));
    }

    void giveMembers(const std::vector<Member>& members)
    {
        const size_t before = kit.eventCount(events::kClubMemberRecieve);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kClubInfoReply, [&](QMessage& m) {
            m << 0 << static_cast<int>(members.size());
            for (const Member& member : members)
                m << member.role << member.account << member.name << 77LL << 0 << member.lastLogin;
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kClubMemberRecieve) > before; }));
    }

    // Sends a frame and steps until the event of the name has been dispatched once more.
    void deliver(const peers::Bytes& frame, const char* eventName)
    {
        const size_t before = kit.eventCount(eventName);
        ASSERT_TRUE(front.send(frame));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(eventName) > before; }));
    }

    // The body fields of the last request of the id, read as ints.
    std::vector<int> intsOf(unsigned int msgId, size_t fields, size_t count = 1)
    {
        std::vector<int> values;
        if (count == 0) {
            ADD_FAILURE() << "no frame is the 0th";
            return values;
        }
        const std::vector<ReceivedFrame> frames = received(front, msgId, count);
        if (frames.size() < count)
            return values;
        QMessage m = frames[count - 1].message();
        for (size_t i = 0; i < fields; ++i) {
            int value = 0;
            m >> value;
            values.push_back(value);
        }
        EXPECT_FALSE(m.HasError());
        return values;
    }

    HomeScene* lobby = nullptr;
};

// A JPEG of one shade, as the phone's camera would store it.
inline std::string jpegBytes(uint8_t shade)
{
    std::vector<uint8_t> pixels(64 * 64 * 4, shade);
    std::vector<uint8_t> out;
    if (!engine::Image::encode(pixels.data(), 64, 64, engine::Image::Encoding::Jpeg, false, out))
        return {};
    return std::string(out.begin(), out.end());
}

// The club pages with the stand-in web server behind the web client and a recorder of the
// platform's photo taking.
class ClubWebPagesTest : public ClubPagesTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(web.start());
        ClubPagesTest::SetUp();
        fixture::writeResource(resources, "client.json",
            "{\"LocalVersion\": 1, \"AppName\": \"app\", \"Apps\": [{\"Name\": \"app\", \"ResourcesPath\": "
            "\"\", \"WeXinAppID\": \"wx\", \"GameID\": 3}], \"DefaultSvr\": \"main\", \"ServerAddrs\": "
            "[{\"Name\": \"main\", \"WebSvr\": \""
                + web.webSvr() + "\", \"GameID\": 7}]}");
        ConfigManager::destroyInstance();
        ConfigManager::getInstance();
        WebRequest::ShareWebRequest()->setPort(web.port());
        platformlinks::Links links;
        links.takePhoto = [this](const std::string& path) { photoAsks.push_back(path); };
        platformlinks::setLinks(std::move(links));
    }
    void TearDown() override
    {
        engine::HttpClient::destroyInstance();
        WebRequest::destroyInstance();
        platformlinks::resetLinks();
        ClubPagesTest::TearDown();
        web.stop();
    }
    // Steps frames until the web server's answers have all been handled.
    void settleWeb()
    {
        engine::HttpClient* client = engine::HttpClient::getInstance();
        for (int round = 0; round < 50 && client->getPendingCount() > 0; ++round) {
            ASSERT_TRUE(client->waitForResponses(kWait));
            kit.step();
        }
    }
    // The platform's answer: the photo stored at the path.
    void photoTaken(const std::string& path, uint8_t shade)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << jpegBytes(shade);
        std::string copy = path;
        kit.dispatcher()->dispatchCustomEvent(events::kTakePhotoSuccess, &copy);
    }

    peers::WebStandIn web;
    std::vector<std::string> photoAsks;
};

} // namespace clubpages
