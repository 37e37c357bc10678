// The match side of the lobby model: the cache with its membership bits, the four match
// lists, the hot and followed lists, the game server's address, reconnection, match ends.
#include "LobbyFixture.h"

#include "engine/base/Diagnostics.h"

using namespace lobbytest;

namespace {

// Builds a match list reply. A failed result is followed by nothing, not even a count. A claimed
// value of 0 or more replaces the true count, so 9999 with two ids gives a frame that promises far
// more than it holds; the default -1 writes the real size.
Frame matchList(unsigned int id, int result, const std::vector<long long>& ids, int claimed = -1)
{
    Frame f(id);
    f << result;
    if (result != 0)
        return f;
    f << (claimed >= 0 ? claimed : static_cast<int>(ids.size()));
    for (long long matchId : ids)
        putUnionMatch(f, matchId);
    return f;
}

} // namespace

TEST_F(LobbyTest, MatchListRepliesFillTheCacheWithTheirBit)
{
    // 4294967301, whose low 32 bits are 5: an id squeezed through an int would be cached under 5
    // and the lookup would find nothing.
    const long long big = (1LL << 32) + 5;
    struct Case {
        const char* what;
        unsigned int id;
        // Points at the model's own vector, so each check sees the list as the latest reply left
        // it.
        std::vector<long long>* list;
        // The membership bit a cached match gets from this list. The four are separate powers of
        // two, so one match can be in several lists at once.
        int bit;
        const char* event;
    };
    const Case cases[] = {
        { "created", 0x100a02, &home->createdMatchIds, 8, "E_ID_CREATEED_MATCH_LIST_UPDATE" },
        { "played", 0x100a04, &home->playedMatchIds, 4, "E_ID_FOUND_MATCH_LIST" },
        { "joined", 0x100a06, &home->joinedMatchIds, 2, "E_ID_FOUND_MATCH_LIST" },
        { "public", 0x100a0a, &home->publicMatchIds, 1, "E_ID_FOUND_MATCH_LIST" },
    };
    // Ids 1000 to 40000, none of them used by the smaller lists, so finding 1000 later can only
    // mean that this list left it behind.
    std::vector<long long> many;
    for (long long i = 1; i <= 40; ++i)
        many.push_back(i * 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.clearEvents();
        deliver(matchList(c.id, 0, { 3, big, 7 }));
        ASSERT_EQ(c.list->size(), 3u);
        const MatchInfo* cached = home->getMatchInfoByMatchID(big);
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(cached->matchId, big); // never cut to 32 bits
        EXPECT_TRUE(cached->HashMatchBelong(c.bit));
        EXPECT_EQ(cached->serverAddress, "10.0.0.1");
        EXPECT_EQ(cached->seatCount, 9);
        EXPECT_EQ(kit.eventCount(c.event), 1u);

        // A failure keeps the list, the event still comes.
        deliver(matchList(c.id, 6, {}));
        // Three entries are still there and the event count has gone from 1 to 2: listeners are
        // told about failures as well.
        EXPECT_EQ(c.list->size(), 3u);
        EXPECT_EQ(kit.eventCount(c.event), 2u);
        // Full list, then an empty one: the empty reply clears the list and its bits.
        deliver(matchList(c.id, 0, many));
        EXPECT_EQ(c.list->size(), 40u);
        deliver(matchList(c.id, 0, {}));
        EXPECT_TRUE(c.list->empty());
        // Match 1000 had only this list's bit. With that cleared no list holds it, so the cache
        // entry goes as well.
        EXPECT_EQ(home->getMatchInfoByMatchID(1000), nullptr);
        // A count beyond the body and a cut entry keep the whole entries.
        deliver(matchList(c.id, 0, { 11, 12 }, 9999));
        // Both entries are whole, so both stay despite the claimed 9999. Only the created list is
        // turned round, because it is kept highest id first.
        EXPECT_EQ(
            *c.list, (c.bit == 8 ? std::vector<long long> { 12, 11 } : std::vector<long long> { 11, 12 }));
        // Three bytes are missing from the end, which falls in the entry for 22; 21 before it is
        // complete and stays.
        deliver(matchList(c.id, 0, { 21, 22 }).bytes(3));
        EXPECT_EQ(*c.list, std::vector<long long> { 21 });
        // Empties the list again so the next case starts without leftovers and the cache can be
        // required to be empty after the loop.
        deliver(matchList(c.id, 0, {}));
    }
    EXPECT_NE(errorLog().find("ResponsePublicMatch"), std::string::npos);
    EXPECT_TRUE(home->matchCache.empty());
}

TEST_F(LobbyTest, CreatedListIsHighestFirstAndBitsAreShared)
{
    // The largest id has zero in its low 32 bits, so a comparison on narrowed values would put it
    // last instead of first.
    deliver(matchList(0x100a02, 0, { 4, 9, 1, (1LL << 40) }));
    EXPECT_EQ(home->getcreatedMatchList(), (std::vector<long long> { 1LL << 40, 9, 4, 1 }));
    deliver(matchList(0x100a04, 0, { 9 }));
    // Created 8 plus played 4: the second list adds its bit to the entry and does not replace it.
    EXPECT_EQ(home->getMatchInfoByMatchID(9)->belong, 12);
    // Refreshing the created list leaves 9 cached with its played bit.
    deliver(matchList(0x100a02, 0, { 4 }));
    ASSERT_NE(home->getMatchInfoByMatchID(9), nullptr);
    EXPECT_EQ(home->getMatchInfoByMatchID(9)->belong, 4);
    // The played bit was the last one on match 9, so an empty played list removes the entry. Match
    // 4 is still held by the created list and is the only id left.
    deliver(matchList(0x100a04, 0, {}));
    EXPECT_EQ(home->getMatchInfoByMatchID(9), nullptr);
    EXPECT_EQ(home->getMatchIDList(), std::vector<long long> { 4 });
}

TEST_F(LobbyTest, CacheWritersKeepTheFullId)
{
    // Looking up an unknown id must not create an entry, as a map's index operator would.
    EXPECT_EQ(home->getMatchInfoByMatchID(77), nullptr);
    EXPECT_TRUE(home->matchCache.empty());

    MatchInfo club;
    // Club matches are cached here under a negative id, so the id has to stay signed as well as
    // wide.
    club.matchId = -12;
    club.name = "club match";
    home->cacheClubMatch(club);
    ASSERT_NE(home->getMatchInfoByMatchID(-12), nullptr);
    EXPECT_EQ(home->getMatchInfoByMatchID(-12)->belong, MatchInfo::kBelongClub);

    // Set before the match is created, because the cached entry takes its address and port from
    // the game connection.
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo("10.9.9.9", 8100);
    tagMatchInfo created;
    created.matchId = (1LL << 33) + 1;
    created.kind = 2;
    created.senior.seatCount = 6;
    std::snprintf(created.name, sizeof created.name, "%s", "new one");
    home->createMatch(created);
    MatchInfo* cached = home->getMatchInfoByMatchID((1LL << 33) + 1);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->serverAddress, "10.9.9.9");
    EXPECT_EQ(cached->serverPort, 8100);
    EXPECT_EQ(cached->name, "new one");
    // Creating a match sets no membership bit; in this test the bit is added by hand afterwards.
    EXPECT_EQ(cached->belong, 0);
    // Created again: the values are overwritten, the bits stay.
    cached->SetMatchBelong(MatchInfo::kBelongCreated);
    created.kind = 3;
    home->createMatch(created);
    // Read through the pointer fetched before the second call: the existing entry is overwritten
    // in place, so the pointer still shows the new kind.
    EXPECT_EQ(cached->kind, 3);
    EXPECT_EQ(cached->belong, MatchInfo::kBelongCreated);
    // Ids come out in ascending signed order, the negative club id first.
    EXPECT_EQ(home->getMatchIDList(), (std::vector<long long> { -12, (1LL << 33) + 1 }));
}

TEST_F(LobbyTest, PrivateMatchByCode)
{
    home->RequestPrivateMatchInfo(123456);
    std::vector<ReceivedFrame> sent = sentRequests();
    ASSERT_EQ(idsOf(sent), std::vector<unsigned int> { 0x100a0b });
    QMessage body = sent[0].message();
    int code = 0;
    body >> code;
    EXPECT_EQ(code, 123456);

    long long seen = 0;
    kit.dispatcher()->addCustomEventListener(
        "E_ID_CREATEED_MATCH_LIST_UPDATE", [&](engine::EventCustom* event) {
            // The list replies raise this event too, and it may come without user data; only an
            // event that carries an id changes the value.
            if (event->getUserData())
                seen = *static_cast<long long*>(event->getUserData());
        });
    const long long id = (1LL << 32) + 9;
    Frame found(0x100a0c);
    found << 0;
    putUnionMatch(found, id);
    deliver(found);
    EXPECT_EQ(seen, id);
    // A match found by code is joined at once. It is cached with no membership bit, since it came
    // from none of the lists.
    EXPECT_EQ(joinedMatches, std::vector<long long> { id });
    ASSERT_NE(home->getMatchInfoByMatchID(id), nullptr);
    EXPECT_EQ(home->getMatchInfoByMatchID(id)->belong, 0);

    const size_t boxesBefore = engine::recordedMessageBoxes().size();
    Frame ended(0x100a0c);
    // Result 5 ends the body and gives the player exactly one message box.
    ended << 5;
    deliver(ended);
    ASSERT_EQ(engine::recordedMessageBoxes().size(), boxesBefore + 1);
    EXPECT_EQ(engine::recordedMessageBoxes().back().text, "该牌局已经结束");
    // A cut entry joins nothing.
    Frame cut(0x100a0c);
    cut << 0;
    putUnionMatch(cut, 44);
    // The success code arrives whole but the entry lacks five bytes, so the match is neither
    // cached nor joined and the earlier join stays the only one.
    deliver(cut, 5);
    EXPECT_EQ(joinedMatches.size(), 1u);
    EXPECT_EQ(home->getMatchInfoByMatchID(44), nullptr);
}

// The frame has two runs, matches first and rooms second, each with its own count and with one
// more int behind every entry. The model puts both into one list in that order.
TEST_F(LobbyTest, HotList)
{
    struct Case {
        const char* what;
        int matches;
        int rooms;
        // Bytes taken off the end. In the last case two are missing from the int behind the room,
        // which is enough to drop the room while the match before it stays.
        size_t cut;
        size_t kept;
    };
    const Case cases[] = {
        { "matches and rooms", 2, 1, 0, 3 },
        { "empty", 0, 0, 0, 0 },
        { "many", 20, 20, 0, 40 },
        { "cut in the room", 1, 1, 2, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.clearEvents();
        Frame f(0x10220f);
        f << c.matches;
        for (int i = 0; i < c.matches; ++i) {
            putUnionMatch(f, 100 + i);
            f << i;
        }
        f << c.rooms;
        for (int i = 0; i < c.rooms; ++i) {
            // A host of 300 characters is longer than its field: 127 must remain.
            putBaccaratRoom(f, 500 + i, std::string(300, 'h'), 9000 + i);
            f << 70 + i;
        }
        deliver(f, c.cut);
        ASSERT_EQ(home->getHotMatchList().size(), c.kept);
        EXPECT_EQ(kit.eventCount("E_ID_HOT_MATCH_LIST"), 1u);
        // Looks at the first room only when everything arrived. Rooms follow the matches, so with
        // 20 matches it sits at index 20 and carries image 500, port 9000 and trailing value 70.
        if (c.rooms && c.kept == static_cast<size_t>(c.matches + c.rooms)) {
            const HotMatchInfo& room = home->getHotMatchList()[static_cast<size_t>(c.matches)];
            EXPECT_EQ(room.kind, 2);
            EXPECT_EQ(room.room.room.imageId, 500);
            EXPECT_EQ(room.room.serverPort, 9000);
            EXPECT_EQ(std::string(room.room.serverHost).size(), 127u);
            EXPECT_EQ(room.opaque, 70);
        }
    }
    // Hot matches live in their own list and are not written to the shared cache.
    EXPECT_TRUE(home->matchCache.empty());
}

TEST_F(LobbyTest, FollowedListIsSortedOpenFirst)
{
    struct Entry {
        bool open;
        int sort;
        int kind;
    };
    auto reply = [](const std::vector<Entry>& entries) {
        Frame f(0x102211);
        f << static_cast<int>(entries.size());
        long long id = 1;
        for (const Entry& e : entries) {
            // The kind is written last because it decides what follows: a room for 2, a match
            // otherwise. Reading the wrong one would shift every later entry.
            f << e.open << 0LL << e.sort << e.kind;
            if (e.kind == 2)
                putBaccaratRoom(f, id++, "b.example", 1);
            else
                putUnionMatch(f, id++);
        }
        return f;
    };
    // The closed entry has the highest sort value, 9, yet must come last: open entries go first,
    // and the value orders them downwards within the group, 7 before 5.
    deliver(reply({ { true, 5, 1 }, { false, 9, 2 }, { true, 7, 1 } }));
    const std::vector<FollowMatchInfo>& list = home->getFollowMatchList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].gameOpen && list[0].sortValue == 7);
    EXPECT_TRUE(list[1].gameOpen && list[1].sortValue == 5);
    EXPECT_TRUE(!list[2].gameOpen && list[2].sortValue == 9);
    EXPECT_EQ(std::string(list[2].room.serverHost), "b.example");
    deliver(reply({}));
    EXPECT_TRUE(home->getFollowMatchList().empty());
    EXPECT_EQ(kit.eventCount("E_ID_FOLLOW_MATCH_LIST"), 2u);
}

TEST_F(LobbyTest, GameServerAddressAndReconnection)
{
    home->RequestGameSvrAddrInfo();
    home->RequestCreatedMatch();
    home->RequestHotMatch();
    home->RequestFollowMatch();
    EXPECT_EQ(idsOf(sentRequests()), (std::vector<unsigned int> { 0x100218, 0x100a01, 0x10220e, 0x102210 }));

    NetConnect* game = ConnectManager::getConnect(SERVER_TYPE_GAME);
    Frame failed(0x100219);
    // The failed reply still carries an address, which must be ignored: no event, and the
    // connection keeps what it had.
    failed << 2 << "10.5.5.5" << 1;
    deliver(failed);
    EXPECT_EQ(kit.eventCount("E_ID_GET_GAMESVRADDR"), 0u);
    EXPECT_NE(game->getSvrAddr().first, "10.5.5.5");
    Frame address(0x100219);
    address << 0 << "10.5.5.5" << 7001;
    deliver(address, 1); // port cut: nothing moves
    EXPECT_NE(game->getSvrAddr().first, "10.5.5.5");
    deliver(address);
    EXPECT_EQ(game->getSvrAddr(), (std::pair<std::string, int>("10.5.5.5", 7001)));
    EXPECT_EQ(kit.eventCount("E_ID_GET_GAMESVRADDR"), 1u);

    Frame reconnect(0x10021a);
    // A negative match id is a real one here: the address is moved and match -3 is joined.
    reconnect << 0 << -3 << "10.6.6.6" << 7002 << 0;
    deliver(reconnect);
    EXPECT_EQ(game->getSvrAddr(), (std::pair<std::string, int>("10.6.6.6", 7002)));
    EXPECT_EQ(joinedMatches, std::vector<long long> { -3 });
    Frame cut(0x10021a);
    // The body stops after the host. With no port to read, neither the address changes nor match 8
    // is joined.
    cut << 0 << 8 << "10.7.7.7";
    deliver(cut);
    EXPECT_EQ(game->getSvrAddr().first, "10.6.6.6");
    EXPECT_EQ(joinedMatches.size(), 1u);
}

TEST_F(LobbyTest, MatchEndDropsTheMatchEverywhere)
{
    // 4294967297 shares its low 32 bits with match 1, so removal by a narrowed id would take both.
    const long long id = (1LL << 32) + 1;
    deliver(matchList(0x100a02, 0, { id, 1 }));
    deliver(matchList(0x100a0a, 0, { id }));
    Frame hot(0x10220f);
    hot << 2;
    putUnionMatch(hot, id);
    hot << 0;
    putUnionMatch(hot, 1); // the same low 32 bits must survive
    // Two different fields: the int behind the second match, then a room count of zero.
    hot << 0 << 0;
    deliver(hot);
    // The result is not needed. The call fills the model's id list before the match ends, so that
    // there is an entry to remove from it.
    home->getMatchIDList();
    kit.clearEvents();

    Frame end(0x102216);
    end << id;
    deliver(end);
    EXPECT_EQ(home->getMatchInfoByMatchID(id), nullptr);
    EXPECT_NE(home->getMatchInfoByMatchID(1), nullptr);
    EXPECT_EQ(home->createdMatchIds, std::vector<long long> { 1 });
    EXPECT_TRUE(home->publicMatchIds.empty());
    EXPECT_EQ(home->matchIdList, std::vector<long long> { 1 });
    ASSERT_EQ(home->getHotMatchList().size(), 1u);
    EXPECT_EQ(home->getHotMatchList()[0].match.matchId, 1);
    // Keeps names that start with the prefix, because the dispatcher records other events too. The
    // order is kept and is part of the check: found, created, hot, followed.
    auto raised = [this] {
        std::vector<std::string> names;
        for (const std::string& name : kit.eventNames())
            if (name.rfind("E_", 0) == 0)
                names.push_back(name);
        return names;
    };
    EXPECT_EQ(raised(),
        (std::vector<std::string> { "E_ID_FOUND_MATCH_LIST", "E_ID_CREATEED_MATCH_LIST_UPDATE",
            "E_ID_HOT_MATCH_LIST", "E_ID_FOLLOW_MATCH_LIST" }));
    // Unknown id: the four events and nothing else.
    Frame unknown(0x102216);
    unknown << 999LL;
    deliver(unknown);
    // Events were not cleared in between, so four from the known match and four from the unknown
    // one make 8.
    EXPECT_EQ(raised().size(), 8u);
    EXPECT_EQ(home->createdMatchIds.size(), 1u);
}
