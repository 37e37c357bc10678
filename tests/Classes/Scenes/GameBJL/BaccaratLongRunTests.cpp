// A long session in the baccarat room with its road panel open: 200,000 rounds of the game
// server's frames (states, bet totals, cards, results, road records now and then) with the room's other
// traffic (arrivals, watchers, chat, gifts, gift rankings and details, fans, diamonds, and
// now and then a new enter reply), handed to the game connection's routing as the socket
// would. Whatever the room keeps per round or per message stays bounded: the scene's nodes,
// the animation registry, the textures, the timers, the head block's rankings and arrival
// queue, the table model's members, the road record.
#include "BaccaratSceneFixture.h"

#include "Scenes/Game/model/GamePlayerManager.h"
#include "Scenes/Game/overlays/GiftListView.h"
#include "Scenes/Game/overlays/PlayerHeadView.h"
#include "Scenes/GameBJL/GameRecordPanel.h"

#include "engine/base/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bjltest {
namespace {

#ifdef QV_SANITIZED
// The sanitizers' run looks for faults on the way, not for growth: a quarter of the rounds.
constexpr int kRounds = 50000;
#else
constexpr int kRounds = 200000;
#endif
// Long enough for every bounded list to fill (the chat's 200 lines come in 10,000 rounds)
// and for one enter reply.
constexpr int kWarmUpRounds = 20000;
constexpr int kRecordRounds = 120; // past the 114 the big road draws
constexpr int kRoundsPerFrame = 20;

size_t nodesBelow(const engine::Node* node)
{
    size_t count = 1;
    for (const engine::Node* child : node->getChildren())
        count += nodesBelow(child);
    return count;
}

// The room's own counts, as one record so that each can be held to its warm-up maximum.
struct RoomCounts {
    size_t nodes = 0;
    size_t animations = 0;
    size_t textures = 0;
    size_t timers = 0;
    size_t rankings = 0;
    size_t details = 0;
    size_t arrivals = 0;
    size_t members = 0;
    size_t watchers = 0;
    size_t roadRecord = 0;
    size_t cards = 0;
    size_t betAreas = 0;

    RoomCounts& atLeast(const RoomCounts& o)
    {
        for (auto field : fields())
            this->*field = std::max(this->*field, o.*field);
        return *this;
    }
    static std::vector<std::pair<const char*, size_t RoomCounts::*>> named()
    {
        return { { "nodes", &RoomCounts::nodes }, { "animations", &RoomCounts::animations },
            { "textures", &RoomCounts::textures }, { "timers", &RoomCounts::timers },
            { "rankings", &RoomCounts::rankings }, { "details", &RoomCounts::details },
            { "arrivals", &RoomCounts::arrivals }, { "members", &RoomCounts::members },
            { "watchers", &RoomCounts::watchers }, { "road record", &RoomCounts::roadRecord },
            { "cards", &RoomCounts::cards }, { "bet areas", &RoomCounts::betAreas } };
    }
    static std::vector<size_t RoomCounts::*> fields()
    {
        std::vector<size_t RoomCounts::*> out;
        for (const auto& entry : named())
            out.push_back(entry.second);
        return out;
    }
};

class BaccaratLongRunTest : public BaccaratSceneTest {
protected:
    // A frame handed to the game connection as its receive thread hands it over.
    void feed(const Bytes& frame)
    {
        std::vector<unsigned char> copy(frame.begin(), frame.end()); // read in place
        ConnectManager::getConnect(SERVER_TYPE_GAME)->onMsg(nullptr, copy.data());
    }

    RoomCounts counts() const
    {
        RoomCounts c;
        engine::Scene* scene = GameBJLScene::peekInstance();
        c.nodes = scene ? nodesBelow(scene) : 0;
        c.animations
            = engine::ActionManagerEx::getInstance()->getActionNames(GameLayer::kAnimationFile).size();
        c.textures = engine::TextureCache::getInstance()->getTextureCount();
        c.timers = engine::Director::getInstance()->getScheduler()->timerCount();
        if (PlayerHeadView* head = scene ? scene->getChildByName<PlayerHeadView*>("head_view") : nullptr) {
            c.arrivals = head->getArrivalQueue().size();
            for (engine::Node* child : head->getChildren()) {
                if (auto* ranking = dynamic_cast<GiftListView*>(child)) {
                    ++c.rankings;
                    for (engine::Node* over : ranking->getChildren())
                        c.details += over->getName() == GiftListView::kDetailName;
                }
            }
        }
        c.members = GamePlayerManager::getInstance()->getAllPlayerMap().size();
        c.watchers = GameData::getInstance()->GetWatchers().size();
        if (GameModel* model = GameModel::peekInstance()) {
            c.roadRecord = model->_gameResult.size();
            c.cards = model->_playerCard.size() + model->_bankerCard.size();
            c.betAreas = model->_betInfo.size();
        }
        return c;
    }
};

TEST_F(BaccaratLongRunTest, TwoHundredThousandRoundsKeepTheRoomsCountsBounded)
{
    // The player's sound setting off: each card's sound is a search of the resource folders,
    // which would make the run long and is no count of the room's.
    AudioManager::getInstance()->turnOnSound(false);
    ASSERT_NE(enterRoom(), nullptr);
    ASSERT_TRUE(kit.tap("Button_Baccarat_Record"));
    kit.step();
    const int giftId = ConfigManager::getInstance()->getGiftCfgMap().empty()
        ? 1
        : ConfigManager::getInstance()->getGiftCfgMap().begin()->first;

    using Body = std::function<void(QMessage&)>;
    auto frame = [](unsigned int id, const Body& body) { return StandInServer::frame(id, body); };
    const std::vector<Bytes> round = {
        frame(gamemsg::kBaccaratStateNotice, [](QMessage& m) { m << GameModel::kStateWaiting << 0 << 0; }),
        frame(gamemsg::kBaccaratStateNotice, [](QMessage& m) { m << GameModel::kStateBetting << 0 << 15; }),
        frame(gamemsg::kBaccaratBetTotalsNotice,
            [](QMessage& m) {
                m << 2 << 1 << 500 << 2 << 300;
                m << 3 << 1 << 12 << 4000 << 2 << 5 << 900 << 7 << 1 << 10;
            }),
        frame(gamemsg::kBaccaratStateNotice, [](QMessage& m) { m << GameModel::kStateDealing << 0 << 0; }),
        frame(gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 1 << 12; }),
        frame(gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 2 << 25; }),
        frame(gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 1 << 38; }),
        frame(gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 2 << 51; }),
        // A fourth card of a side: the server's fault, dropped.
        frame(gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 1 << 7; }),
        frame(gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 1 << 8; }),
        frame(gamemsg::kBaccaratResultNotice, [](QMessage& m) { writeResult(m, Result()); }),
        frame(gamemsg::kBaccaratStateNotice, [](QMessage& m) { m << GameModel::kStateResult << 0 << 0; }),
    };
    // The room's talk beside the game: arrivals, chat, fans and the creator's diamonds (each
    // redraws a part of the head block or the chat) in one round of fifty.
    const std::vector<Bytes> talk = {
        frame(gamemsg::kMemberInRoom,
            [](QMessage& m) { m << 3005 << std::string("Lin") << 0 << 30050LL << 0; }),
        frame(gamemsg::kChatNotice,
            [](QMessage& m) { m << 3005u << std::string("Lin") << 30050LL << std::string("banker again"); }),
        frame(gamemsg::kFansNotice, [](QMessage& m) { m << 1200; }),
        frame(gamemsg::kOwnerDiamondsNotice, [](QMessage& m) { m << kCreatorId << 990u; }),
    };
    // Each road record redraws every road from the whole record, some 400 pictures: one in
    // a thousand rounds keeps the run short and still takes the roads through 200 redraws.
    const Bytes record = frame(gamemsg::kBaccaratRecordReply, [](QMessage& m) {
        m << 0 << kRecordRounds;
        for (int i = 0; i < kRecordRounds; ++i)
            m << (i % 7 == 0 ? 3 : 1 + i % 2) << (i % 5 == 0) << (i % 3 == 0);
    });
    // Each watchers notice draws the watchers' round avatars anew: one in 500 rounds.
    const Bytes watchers = frame(gamemsg::kWatchersNotice,
        [](QMessage& m) { m << 40 << 3 << 3003u << 33LL << 3004u << 44LL << 3005u << 55LL; });
    const Bytes gift = frame(gamemsg::kGiftNotice,
        [&](QMessage& m) { m << 0 << 3005u << std::string("Lin") << 30050LL << giftId << 1; });
    const Bytes ranking = frame(gamemsg::kGiftRankReply, [](QMessage& m) {
        m << 0 << 2 << 3005u << std::string("Lin") << 90 << 3003u << std::string("Wu") << 8 << 98;
    });
    const Bytes detail = frame(gamemsg::kGiftDetailReply,
        [&](QMessage& m) { m << 0 << 3005 << std::string("Lin") << 1 << giftId << 3; });

    RoomCounts warmUp;
    for (int r = 1; r <= kRounds; ++r) {
        for (const Bytes& f : round)
            feed(f);
        if (r % 50 == 0) {
            for (const Bytes& f : talk)
                feed(f);
        }
        if (r % 500 == 0) {
            feed(watchers);
            feed(gift);
        }
        if (r % 1000 == 0) {
            feed(record);
            feed(ranking);
            feed(detail);
        }
        if (r % 20000 == 10000) {
            // A new enter reply in the room: another creator, the same room's scene.
            Room room;
            room.creatorId = kCreatorId + static_cast<unsigned int>(r);
            feed(frame(gamemsg::kBaccaratJoinReply, [&](QMessage& m) {
                writeEnter(m, 0, room, Round(), Result());
                writeJoinTail(m, JoinTail());
            }));
        }
        // A frame between bursts of rounds: the frames' own work (cards drawn, flights,
        // requests out) runs as often as the room's timers need it, not once per round.
        if (r % kRoundsPerFrame != 0)
            continue;
        kit.step();
        kit.clearEvents(); // the kit's own record of raised events is not the room's
        if (r <= kWarmUpRounds) {
            warmUp.atLeast(counts());
            continue;
        }
        if (r % 1000 != 0)
            continue;
        const RoomCounts now = counts();
        for (const auto& [name, field] : RoomCounts::named()) {
            ASSERT_LE(now.*field, warmUp.*field) << name << " grew by round " << r;
        }
    }

    // The bounds themselves, beside their being held.
    const RoomCounts end = counts();
    EXPECT_LE(end.rankings, 1u);
    EXPECT_LE(end.details, 1u);
    EXPECT_LE(end.arrivals, PlayerHeadView::kArrivalsWaiting + 1);
    EXPECT_EQ(end.members, 1u) << "the room's creator";
    EXPECT_EQ(end.roadRecord, static_cast<size_t>(kRecordRounds));
    EXPECT_LE(end.cards, 6u);
    EXPECT_LE(end.betAreas, 7u);
    EXPECT_NE(GameBJLScene::peekInstance(), nullptr);
}

} // namespace
} // namespace bjltest
