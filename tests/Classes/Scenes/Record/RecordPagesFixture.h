// The record pages on the lobby against the stand-in front-end server: bills written as the
// server sends them, and the widgets of a page read by name.
#pragma once

#include "../Home/lobby/LobbySceneFixture.h"
#include "Scenes/Record/RecordData.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace recordtest {

using namespace lobbyscene;

// One player's line of a bill. It has no default values and is filled by position in braces, as
// the bill page tests do, so reordering members would silently swap numbers such as bringIn and
// win.
struct BillPlayer {
    unsigned int id;
    std::string name;
    long long photo;
    int bringIn, win, serviceCost;
};

struct Bill {
    long long id = 0;
    int kind = 1;
    std::string creator = "Host";
    unsigned int creatorId = 0;
    long long creatorPhoto = 0;
    long long time = 0;
    int minutes = 0;
    int smallBlind = 0, bigBlind = 0, hands = 0, bringIn = 0, commission = 0;
    std::vector<BillPlayer> players;
};

// Writes the bill in the order the client reads it. The zeros and the text "second" fill places on
// the wire that Bill has no member for, so dropping one would shift each later field.
inline void writeBill(QMessage& m, const Bill& b)
{
    m << b.id << b.kind << b.creator << b.creatorId << std::string("second") << b.creatorPhoto << b.time;
    m << 0 << b.minutes << 0 << b.smallBlind << b.bigBlind << b.hands << b.bringIn << b.commission;
    // The count goes ahead of the player lines as an int; a bill without players sends 0 and
    // nothing after it.
    m << static_cast<int>(b.players.size());
    for (const BillPlayer& p : b.players)
        m << p.id << p.name << p.photo << p.bringIn << p.win << p.serviceCost;
}

inline peers::Bytes billReply(const Bill& bill)
{
    return StandInServer::frame(frontmsg::kBillInfoReply, [&](QMessage& m) {
        // The result comes before the body: 0 announces a bill, while the refusal test sends a
        // lone 3 here.
        m << 0;
        writeBill(m, bill);
    });
}

class RecordPageTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        RecordData::getInstance();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the records model outlives the base tear-down and is destroyed
        // last.
        LobbySceneTest::TearDown();
        RecordData::destroyInstance();
    }

    std::string text(engine::Node* root, const std::string& path) const
    {
        auto* label = dynamic_cast<engine::ui::Text*>(kit.find(root, path));
        return label ? label->getString() : "<none>";
    }
    // False also when no node is found, so a misspelt name passes an EXPECT_FALSE.
    bool shows(engine::Node* root, const std::string& path) const
    {
        engine::Node* node = kit.find(root, path);
        return node && engine::testkit::TestKit::isShown(node);
    }
    // The arguments of the calls to one operation, in the order the lobby lists them; calls to
    // other operations are left out.
    std::vector<std::string> pageCalls(HomeScene* lobby, const std::string& operation) const
    {
        std::vector<std::string> found;
        for (const HomeScene::PageCall& call : lobby->getPageCalls())
            if (call.operation == operation)
                found.push_back(call.arguments);
        return found;
    }
};

} // namespace recordtest
