// The world driven as the application drives it, over real loopback HTTP and TCP: the web
// pages of launch and login, the front-end login and lists, and a nine-seat table played
// to the showdown against the world's opponents.
#include "world/WorldFixture.h"

#include "Net/Net/QMD5.h"

#include <algorithm>
#include <numeric>

namespace world::testing {
namespace {

using QSystem::Net::QMessage;

using WorldWeb = WorldFixture;

TEST_F(WorldWeb, LaunchPages)
{
    const int port = world->webPort();
    // The answer is the bare number, with no JSON around it, and names the very port that was
    // asked.
    EXPECT_EQ(httpPost(port, "RequestWebPort.aspx", "gameid=1001&version=100").body, std::to_string(port));
    const HttpAnswer version = httpPost(port, "RequestVersion.aspx", "gameid=1001&osid=2&version=100");
    for (const char* member : { "version", "resouceUrl", "downloadApp", "showVip", "sms_content",
             "wechat_share_title", "wechat_share_content", "wechat_share_url" })
        EXPECT_NE(version.body.find(std::string("\"") + member + "\":"), std::string::npos) << member;
    EXPECT_EQ(jsonMember(version.body, "version"), "100");
    EXPECT_EQ(
        jsonMember(version.body, "resouceUrl"), "http://127.0.0.1:" + std::to_string(port) + "/config/");

    // Every listed file is served with the MD5 the list gives.
    const HttpAnswer list = httpGet(port, "config/configList.txt");
    ASSERT_EQ(list.status, 200);
    int files = 0;
    // Each search starts one character past the last hit, so it finds the next entry and not the
    // same one again.
    for (size_t at = list.body.find("\"FileName\":\""); at != std::string::npos;
         at = list.body.find("\"FileName\":\"", at + 1)) {
        // Cutting the list here puts this entry's members first in the rest, so that the name and
        // the sum read below belong to the same file. This needs Md5 to come after FileName within
        // an entry.
        const std::string rest = list.body.substr(at - 1);
        const std::string name = jsonMember(rest, "FileName");
        const HttpAnswer file = httpGet(port, "config/" + name);
        ASSERT_EQ(file.status, 200) << name;
        EXPECT_EQ(QSystem::Text::QMD5(file.body).toString(), jsonMember(rest, "Md5")) << name;
        ++files;
    }
    // Without a minimum, an empty list or a renamed key would pass, as the loop would then check
    // nothing.
    EXPECT_GE(files, 5);
    // Neither a path that climbs out of the folder nor the bare name of a file missing from the
    // list may be served.
    EXPECT_EQ(httpGet(port, "config/../res/config/client.json").status, 404);
    EXPECT_EQ(httpGet(port, "config/client.json").status, 404);
    EXPECT_EQ(httpPost(port, "nothing.aspx", "").status, 404);
}

// One account goes through its whole life here, and each step builds on the one before, so the
// order of the requests matters.
TEST_F(WorldWeb, RegistrationLoginAndReset)
{
    const int port = world->webPort();
    const std::string phone = "8613800000001";
    // No code for resetting an unknown number; a wrong code does not register.
    EXPECT_EQ(httpPost(port, "RequestVerifyCode.aspx", "gameid=1001&tel=" + phone + "&meth=1").body,
        "{\"code\":1}");
    // The same number that was just refused a code with meth=1, for a reset, gets one with meth=0,
    // for registering.
    EXPECT_EQ(httpPost(port, "RequestVerifyCode.aspx", "gameid=1001&tel=" + phone + "&meth=0").body,
        "{\"code\":0}");
    // The world keeps the last code it gave out per number, which stands in for the text message.
    // It has to be read after the request that creates it.
    const std::string code = world->lastCode(phone);
    // Chosen so that it cannot equal the registration code, whatever that turns out to be.
    const std::string wrong = code == "123456" ? "654321" : "123456";
    struct Case {
        const char* what;
        std::string body;
        const char* answer;
    };
    // The order counts. The three refused rows come first, and the fourth still registers with the
    // same code, so a refusal neither creates the account nor uses the code up. The fifth repeats
    // the fourth word for word and is refused for the number alone.
    const Case cases[] = {
        { "wrong code", "userName=" + phone + "&password=secret7&verifyCode=" + wrong, "{\"code\":-2}" },
        { "password too short", "userName=" + phone + "&password=abc&verifyCode=" + code, "{\"code\":-1}" },
        { "not a phone number", "userName=86abc&password=secret7&verifyCode=" + code, "{\"code\":-1}" },
        { "registered", "userName=" + phone + "&password=secret7&verifyCode=" + code, "{\"code\":0}" },
        { "registered already", "userName=" + phone + "&password=secret7&verifyCode=" + code,
            "{\"code\":-3}" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(
            httpPost(port, "register.aspx", "gameid=1001&" + c.body + "&platform=1&imei=").body, c.answer);
    }
    // Returns the answer's code as text, or what jsonMember gives for an answer without one. The
    // number is fixed, so that old and new passwords can be tried against the same account.
    auto login = [&](const std::string& password) {
        return jsonMember(httpPost(port, "login.aspx",
                              "gameid=1001&username=" + phone + "&password=" + password + "&platform=1&imei=")
                              .body,
            "code");
    };
    EXPECT_EQ(login("secret7"), "0");
    // A wrong password on a known number gives -8, while the unknown number below gives -1.
    EXPECT_EQ(login("secret8"), "-8");
    EXPECT_EQ(
        jsonMember(
            httpPost(port, "login.aspx", "gameid=1001&username=8613999999999&password=x&platform=1").body,
            "code"),
        "-1");

    // Password reset: a code for the known number, then the new password only.
    EXPECT_EQ(httpPost(port, "RequestVerifyCode.aspx", "gameid=1001&tel=" + phone + "&meth=1").body,
        "{\"code\":0}");
    const std::string reset = world->lastCode(phone);
    EXPECT_EQ(
        httpPost(port, "ChangePass.aspx", "userName=" + phone + "&password=better9&verifyCode=" + wrong).body,
        "{\"code\":-1}");
    // The reset code still works after the attempt with a wrong one just before.
    EXPECT_EQ(
        httpPost(port, "ChangePass.aspx", "userName=" + phone + "&password=better9&verifyCode=" + reset).body,
        "{\"code\":0}");
    // The old password has to stop working; checking the new one alone would miss a world that
    // accepts both.
    EXPECT_EQ(login("secret7"), "-8");
    EXPECT_EQ(login("better9"), "0");

    // A second run on the same folder remembers the account.
    startWorld();
    // The port is asked for again, because the one kept above belongs to the first run.
    EXPECT_EQ(jsonMember(httpPost(world->webPort(), "login.aspx",
                             "gameid=1001&username=" + phone + "&password=better9&platform=1&imei=")
                             .body,
                  "code"),
        "0");
}

using WorldFrontEnd = WorldFixture;

TEST_F(WorldFrontEnd, LoginAccountAndGameServerAddress)
{
    const Session session = signUp("8613800000002");
    FrameClient front;
    // A token the web login never handed out is refused and the connection closed.
    ASSERT_TRUE(front.connect(world->frontEndPort()));
    front.send(0x100201, [](QMessage& m) { writeToken(m, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="); });
    Frame reply;
    ASSERT_TRUE(front.waitFor(0x100202, reply));
    {
        QMessage m = reply.message();
        // This answer starts with a 64-bit result, while most others start with an int. Reading it
        // at the wrong width would shift every field after it.
        long long result = 0;
        m >> result;
        EXPECT_EQ(result, 1012);
    }
    // Waiting for the end also leaves the client free to connect again below.
    EXPECT_TRUE(front.waitForEnd());

    ASSERT_TRUE(front.connect(world->frontEndPort()));
    front.send(0x100201, [&](QMessage& m) { writeToken(m, session.token); });
    ASSERT_TRUE(front.waitFor(0x100202, reply));
    {
        QMessage m = reply.message();
        // The variables start at values the checks below do not accept, so a field that was never
        // filled in does not pass for a good one.
        long long result = -1;
        int cost = -1;
        bool complete = false;
        m >> result >> cost >> complete;
        EXPECT_EQ(result, 99); // the first sign-in
        EXPECT_TRUE(complete);
    }
    const UserInfo info = userInfo(front);
    EXPECT_EQ(info.result, 0);
    EXPECT_EQ(static_cast<int>(info.id), session.id);
    EXPECT_EQ(info.nickname, "Player" + std::to_string(session.id));
    EXPECT_EQ(info.chips, world->options().startChips);
    // Asks for an account's status. Without a match the answer has inGame at 0; the nine-seat test
    // asks the same once its player sits at a table.
    front.send(0x100305, [&](QMessage& m) { m << session.id; });
    ASSERT_TRUE(front.waitFor(0x100306, reply));
    {
        QMessage m = reply.message();
        int result = -1, id = 0, inGame = -1, game = -1;
        bool online = false;
        long long time = 0;
        m >> result >> id >> online >> time >> inGame >> game;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(id, session.id);
        EXPECT_TRUE(online);
        EXPECT_EQ(inGame, 0);
    }
    front.send(0x100218);
    ASSERT_TRUE(front.waitFor(0x100219, reply));
    {
        QMessage m = reply.message();
        int result = -1, port = 0;
        std::string host;
        m >> result >> host >> port;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(host, "127.0.0.1");
        // The client learns the game server's port from this answer, so it has to be the port the
        // world really listens on.
        EXPECT_EQ(port, world->gamePort());
    }
    // The next sign-in is no longer the first.
    FrameClient again;
    loginFrontEnd(again, session);
    // loginFrontEnd has already consumed the login answer, so it is read again from the frames the
    // client has seen. This holds as long as that answer is the last one received.
    QMessage m = again.seen().back().message();
    long long result = -1;
    m >> result;
    EXPECT_EQ(result, 0);
}

// Plays as a calling station: checks when it may, calls otherwise, all in when the call
// takes every chip; keeps count of hands, showdowns and what the settlement paid.
struct Player {
    int id = 0;
    // Has to be set to 0 to 8 before frames are handed in, because a turn indexes bets with it.
    int seat = -1;
    // Follows the table's own figures after each action and settlement and is never computed here,
    // so the tests can compare it with the account's balance.
    int chips = 0;
    // What each seat has put in during the current betting round, not during the whole hand.
    int bets[9] = {};
    // The sum of the pots as last announced, which the next settlement has to pay out in full.
    int potTotal = 0;
    int hands = 0;
    int showdowns = 0;
    // Own actions the table answered with an error; a run is expected to end with none.
    int refused = 0;
    int holeCards = 0;
    // Each one takes another 5000 from the balance, so the tests reckon with 5000 * (1 + rebuys).
    int rebuys = 0;

    // Needs the table's frames in order and without gaps, since bets, chips and potTotal carry
    // over from one frame to the next. It also answers the player's turns, so a test that stops
    // calling it leaves the table waiting.
    void onFrame(const Frame& frame, FrameClient& game)
    {
        QMessage m = frame.message();
        switch (frame.id) {
        case 0x103512:
            ++holeCards;
            break;
        // The bet is the seat's total for the round, so it replaces the old value: a seat that
        // posts 10 and then raises to 30 is reported with 30, not 20.
        case 0x10350D: {
            int s = 0, code = 0, amount = 0, left = 0, bet = 0, pot = 0;
            m >> s >> code >> amount >> left >> bet >> pot;
            // Keeps a seat number outside the table from writing past the array.
            if (s >= 0 && s < 9)
                bets[s] = bet;
            if (s == seat)
                chips = left;
            break;
        }
        // A new betting round starts level. If bets of 100 stayed from the last round, a bet of 20
        // in this one would seem to cost nothing, and the player would check where it has to call.
        case 0x103513:
            std::fill(bets, bets + 9, 0);
            break;
        case 0x10350F: {
            int unused = 0, n = 0;
            m >> unused >> n;
            // Started over for each frame, because a frame lists all the pots and not just what
            // was added.
            potTotal = 0;
            for (int i = 0; i < n; ++i) {
                int p = 0;
                m >> p;
                potTotal += p;
            }
            break;
        }
        case 0x103517: {
            int s = -1, price = 0;
            m >> s >> price;
            if (s != seat)
                break;
            // The price to stay in is the highest bet less the player's own: with 10 in front of
            // the big blind and 5 in front of the player it is 5. It is worked out from the bets
            // seen, not from the price in the frame, so blinds have to arrive as actions too.
            const int call = *std::max_element(bets, bets + 9) - bets[seat];
            // The first number is the action: 0 checks, 1 calls and carries the amount, 3 goes all
            // in and carries none. A call equal to the stack also goes all in: 300 to call with
            // 300 left sends 3.
            if (call == 0)
                game.send(0x10350B, [](QMessage& out) { out << 0 << 0; });
            else if (call >= chips)
                game.send(0x10350B, [](QMessage& out) { out << 3; });
            else
                game.send(0x10350B, [&](QMessage& out) { out << 1 << call; });
            break;
        }
        case 0x10350C: {
            int result = -1;
            m >> result;
            // Adds one for any nonzero result.
            refused += result != 0;
            break;
        }
        case 0x103509: {
            int n = 0, won = 0;
            m >> n;
            for (int i = 0; i < n; ++i) {
                int pid = 0, s = 0, after = 0, line = 0, byPot = 0;
                m >> pid >> s >> after >> line;
                // Nine shares, one per possible pot, close each player's line. They are not needed
                // here but have to be read, or the next line would start in the middle of this
                // one.
                for (int p = 0; p < 9; ++p)
                    m >> byPot;
                // Summed over all players, while the stack below is taken from the player's own
                // line alone.
                won += line;
                if (pid == id)
                    chips = after;
            }
            // What the settlement pays is what the pots held.
            EXPECT_EQ(won, potTotal) << "hand " << hands + 1;
            // Counted after the check above, which is why its message adds one. Tests that wait
            // for a number of hands therefore see the settlement first.
            ++hands;
            std::fill(bets, bets + 9, 0);
            break;
        }
        case 0x10352F:
            ++showdowns;
            break;
        case 0x103507: {
            int pid = 0, type = 0, deadline = 0, s = 0, c = 0;
            m >> pid >> type >> deadline >> s >> c;
            // A notice of type 2 for the player itself is taken as being out of chips. Such a
            // notice before the first settled hand is ignored, so that it neither buys chips nor
            // counts as a rebuy.
            if (pid == id && type == 2 && hands > 0) {
                ++rebuys;
                // The amount has to stay 5000, like the first buy-in, or the sums the tests build
                // from rebuys no longer hold.
                game.send(0x103312, [&](QMessage& out) { out << 5000 << seat; });
            }
            break;
        }
        default:
            break;
        }
    }
};

// The answer delay that scripted runs are checked with: every frame the servers send waits it
// out, and a connection closed after a refusal still gets the refusal first.
class WorldAnswerDelay : public WorldFixture {
protected:
    // Used both for the world's option and for the bound in the test, so the two cannot drift
    // apart.
    static constexpr int kDelayMs = 300;
    WorldOptions options() const override
    {
        WorldOptions o = WorldFixture::options();
        o.answerDelayMs = kDelayMs;
        return o;
    }
};

TEST_F(WorldAnswerDelay, EveryFrameWaitsAndARefusalStillGoesOut)
{
    const Session session = signUp("8613800000041");
    FrameClient front;
    ASSERT_TRUE(front.connect(world->frontEndPort()));
    // Taken before sending, so that the time measured covers the whole round trip and cannot come
    // out shorter than the delay. The steady clock is not moved by changes to the system's time.
    auto sent = std::chrono::steady_clock::now();
    front.send(0x100201, [](QMessage& m) { writeToken(m, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="); });
    Frame reply;
    ASSERT_TRUE(front.waitFor(0x100202, reply));
    // Only a lower bound is checked; a slow machine makes the answer later but does not fail the
    // test.
    EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(kDelayMs));
    EXPECT_TRUE(front.waitForEnd());

    // The game server's answers wait as well.
    FrameClient game;
    ASSERT_TRUE(game.connect(world->gamePort()));
    sent = std::chrono::steady_clock::now();
    // The game server takes the token straight from the web login, with no front-end login before
    // it.
    game.send(0x103201, [&](QMessage& m) { writeToken(m, session.token); });
    ASSERT_TRUE(game.waitFor(0x103202, reply));
    EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(kDelayMs));
}

class WorldTableRun : public WorldFixture {
protected:
    // The session's player, seated and bought in, at a table then started.
    Player playing(FrameClient& game, int account, int seat, int chips)
    {
        // The mirror starts where the table will: no bets yet and the whole buy-in as the stack.
        // From here on onFrame keeps it up to date.
        Player player;
        player.id = account;
        player.seat = seat;
        player.chips = chips;
        sitAndBuyIn(game, seat, chips);
        // Asks for the start but does not wait for the answer. The nine-seat test waits for it
        // itself; the others let it pass through their frame loop, where onFrame ignores it.
        game.send(0x103310);
        return player;
    }
};

// The game connection plays while the front end checks what the rest of the world makes of it:
// status, bills and balance. The amounts checked at the end depend on everything the player did
// before, rebuys included.
TEST_F(WorldTableRun, NineSeatsPlayedToTheShowdown)
{
    const Session session = signUp("8613800000003");
    FrameClient front, game;
    loginFrontEnd(front, session);
    loginGame(game, session);
    const long long match = createTable(game);
    ASSERT_GT(match, 0);

    // The snapshot of the new table: nine seats, blinds 5/10, nobody seated yet.
    game.send(0x103308, [&](QMessage& m) { m << match << 1 << 0; });
    Frame reply;
    ASSERT_TRUE(game.waitFor(0x103309, reply));
    {
        QMessage m = reply.message();
        int result = -1, id = 0, v = 0;
        long long big = 0;
        std::string text;
        bool approval = true;
        m >> result >> id;
        // The fields are read by position, and those of no interest go into the same few
        // variables. Both strings go into text, so the second one remains for the check below.
        m >> v >> v >> v >> v >> v >> big >> text >> v >> v >> text >> big >> v >> v >> v >> v >> v >> v >> v
            >> v >> v >> v >> v >> big;
        int seats = 0, small = 0, blind = 0;
        m >> approval >> seats >> v >> v;
        // Checked at once, because the next line reads the seat count from its second place into
        // the same variable.
        EXPECT_EQ(seats, 9);
        m >> v >> seats >> small >> blind;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(id, static_cast<int>(match));
        EXPECT_EQ(text, "Player" + std::to_string(session.id));
        EXPECT_EQ(seats, 9);
        EXPECT_EQ(small, 5);
        EXPECT_EQ(blind, 10);
    }

    Player player = playing(game, session.id, 4, 5000);
    ASSERT_TRUE(game.waitFor(0x103311, reply));

    Frame frame;
    // Not every hand reaches a showdown, as the others may fold, so the loop goes on past three
    // hands until one has. Forty hands are the limit; if none had a showdown by then, the check
    // after the loop fails.
    while ((player.hands < 3 || player.showdowns < 1) && player.hands < 40) {
        ASSERT_TRUE(game.next(frame)) << "after " << player.hands << " hands";
        player.onFrame(frame, game);
    }
    EXPECT_GE(player.hands, 3);
    EXPECT_GE(player.showdowns, 1);
    EXPECT_EQ(player.refused, 0);
    // At least one deal per settled hand. There may be more, since the next hand can be dealt
    // before the loop ends.
    EXPECT_GE(player.holeCards, player.hands);

    // The front-end's own status now leads back into the match.
    front.send(0x100305, [&](QMessage& m) { m << session.id; });
    ASSERT_TRUE(front.waitFor(0x100306, reply));
    {
        QMessage m = reply.message();
        int result = -1, id = 0, inGame = 0, game = 0, kind = 0;
        bool online = false;
        long long time = 0;
        m >> result >> id >> online >> time >> inGame >> game >> kind;
        // An account without a match gets 0 here, as the front-end login test shows.
        EXPECT_EQ(inGame, 1);
        EXPECT_EQ(game, static_cast<int>(match));
        EXPECT_EQ(kind, 1);
    }

    // The last hand as the review shows it, and the scoreboard with the buy-in.
    game.send(0x10351B, [&](QMessage& m) { m << static_cast<int>(match) << 0; });
    ASSERT_TRUE(game.waitFor(0x10351C, reply));
    {
        QMessage m = reply.message();
        int result = -1, hand = 0, collected = 0, limit = 0, latest = 0, n = 0;
        bool isCollected = true;
        m >> result >> hand >> collected >> limit >> latest >> isCollected >> n;
        EXPECT_EQ(result, 0);
        // The request gave 0 as the hand, and that is answered with the latest one.
        EXPECT_EQ(hand, latest);
        EXPECT_GE(latest, 3);
        // Rows are sent for the players who took part, not for the nine seats: the account and
        // three opponents.
        EXPECT_EQ(n, 4);
        int net = 0;
        bool mine = false;
        for (int i = 0; i < n; ++i) {
            int v = 0, pid = 0, c1 = 0, c2 = 0, won = 0, fee = 0;
            long long photo = 0;
            std::string name;
            bool folded = false;
            m >> v >> name >> photo >> pid >> folded >> c1 >> c2;
            // Eleven numbers of the row that this test does not check; skipping too few or too
            // many would garble won and all later rows.
            for (int k = 0; k < 11; ++k)
                m >> v;
            m >> won >> fee;
            net += won;
            if (pid == session.id) {
                mine = true;
                EXPECT_GE(c1, 0); // the own cards are always shown
            }
        }
        // Checked after the loop, as it shows that the reply really held all the rows it announced
        // and that they were read with the right layout.
        EXPECT_FALSE(m.HasError());
        EXPECT_TRUE(mine);
        EXPECT_EQ(net, 0); // what one wins the others lose
    }
    game.send(0x103325);
    ASSERT_TRUE(game.waitFor(0x103326, reply));
    {
        QMessage m = reply.message();
        int result = -1, n = 0;
        m >> result >> n;
        ASSERT_EQ(n, 4) << "the player and the three opponents";
        bool mine = false;
        for (int i = 0; i < n; ++i) {
            int pid = 0, v = 0, buyIn = 0, chips = -1;
            std::string name;
            bool flag = false;
            m >> pid >> name >> flag >> v >> buyIn >> chips;
            EXPECT_GE(chips, 0) << name;
            if (pid == session.id) {
                mine = true;
                // With two rebuys, for instance, this is 15000. The scoreboard adds up every
                // purchase and does not show just the last one.
                EXPECT_EQ(buyIn, 5000 * (1 + player.rebuys));
            } else {
                // An opponent sits with the middle of the table's range, 5 units of 1000, and
                // as much again each time it runs out.
                EXPECT_GE(buyIn, 5000) << name;
                EXPECT_EQ(buyIn % 5000, 0) << name;
            }
        }
        EXPECT_FALSE(m.HasError());
        EXPECT_TRUE(mine);
    }

    // Standing up returns the chips to the balance.
    // The bills of the month (the manual clock starts on 1 January 2026) and of the match.
    front.send(0x101401, [](QMessage& m) { m << 2026 << 1; });
    ASSERT_TRUE(front.waitFor(0x101402, reply));
    {
        QMessage m = reply.message();
        int result = -1, hands = 0, net = 0, commission = 0, count = 0;
        long long id = 0;
        m >> result >> hands >> net >> commission >> count >> id;
        EXPECT_EQ(result, 0);
        // At least, and not exactly: the table plays on during these requests and may have
        // finished a hand whose frames the player has not been handed yet.
        EXPECT_GE(hands, player.hands);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(id, match);
    }
    front.send(0x101403, [&](QMessage& m) { m << static_cast<int>(match); });
    ASSERT_TRUE(front.waitFor(0x101404, reply));
    {
        QMessage m = reply.message();
        int result = -1, kind = 0, v = 0, small = 0, big = 0, hands = 0, bringIn = 0, n = 0;
        long long id = 0, photo = 0, time = 0;
        unsigned int owner = 0;
        std::string creator, name;
        // The three numbers read into v before the blinds, and the one before the row count, are
        // passed over. Small and big blind, hands and bring-in are the ones used.
        m >> result >> id >> kind >> creator >> owner >> name >> photo >> time >> v >> v >> v >> small >> big
            >> hands >> bringIn >> v >> n;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(name, "nine of us");
        EXPECT_EQ(big, 10);
        EXPECT_GE(hands, player.hands);
        EXPECT_EQ(n, 4);
        int total = 0, totalIn = 0;
        for (int i = 0; i < n; ++i) {
            unsigned int pid = 0;
            std::string nick;
            int in = 0, won = 0;
            m >> pid >> nick >> photo >> in >> won >> v;
            total += won;
            totalIn += in;
            if (pid == static_cast<unsigned int>(session.id)) {
                EXPECT_EQ(in, 5000 * (1 + player.rebuys));
            } else {
                // Each opponent's bring-in is what it bought, whole stakes of 5000.
                EXPECT_GE(in, 5000) << nick;
                EXPECT_EQ(in % 5000, 0) << nick;
            }
            // Here won is the net result, negative for a loss. Someone who brought 5000 and lost
            // it all has -5000, and the sum is exactly 0.
            EXPECT_GE(in + won, 0) << nick << " lost more than it brought";
        }
        EXPECT_FALSE(m.HasError());
        // The net results cancel out, so the table neither adds chips nor keeps any.
        EXPECT_EQ(total, 0);
        EXPECT_EQ(bringIn, totalIn) << "the table's bring-in is everyone's";
    }

    // Standing up folds a hand that may have begun meanwhile; what is left goes back.
    game.send(0x103504);
    // The frames before the answer still go to the player: a settlement among them changes its
    // chips, and the balance below would not match if it were missed.
    do {
        ASSERT_TRUE(game.next(frame));
        player.onFrame(frame, game);
    } while (frame.id != 0x103505);
    Frame balance;
    // The chips return on the front-end connection, which has no fixed order with the game
    // connection. Asking for the balance before this notice could still give the old amount.
    ASSERT_TRUE(front.waitFor(0x10020e, balance));
    // The start chips less all buy-ins plus the stack taken away: after one rebuy and with 7200
    // left, that is start - 10000 + 7200.
    EXPECT_EQ(userInfo(front).chips, world->options().startChips - 5000 * (1 + player.rebuys) + player.chips);
}

TEST_F(WorldTableRun, TimedMatchEndsWithItsBill)
{
    const Session session = signUp("8613800000004");
    FrameClient front, game;
    loginFrontEnd(front, session);
    loginGame(game, session);
    const long long match = createTable(game, 6); // an hour long
    joinTable(game, match);
    Player player = playing(game, session.id, 2, 5000);

    // One hand, then the hour is up: the match ends after the hand that is running.
    Frame frame;
    // The hour must not be over before the first hand is settled, so the clock is left alone until
    // then.
    while (player.hands < 1) {
        ASSERT_TRUE(game.next(frame));
        player.onFrame(frame, game);
    }
    // The hour in milliseconds, at one stroke. The test does not have to wait for it, as the
    // world's time comes from the tests' clock.
    clock.advance(3600 * 1000);
    int status = -1;
    while (status != 3) {
        ASSERT_TRUE(game.next(frame)) << "after " << player.hands << " hands";
        // The player has to go on answering its turns, because the match does not end before the
        // running hand does.
        player.onFrame(frame, game);
        if (frame.id == 0x103307) {
            QMessage m = frame.message();
            int unused = 0;
            m >> unused >> status;
        }
    }
    Frame ended, bill;
    // The end and the bill come on the front-end connection, without being asked for.
    ASSERT_TRUE(front.waitFor(0x102216, ended));
    {
        QMessage m = ended.message();
        long long id = 0;
        m >> id;
        EXPECT_EQ(id, match);
    }
    ASSERT_TRUE(front.waitFor(0x101405, bill));
    QMessage m = bill.message();
    long long id = 0;
    // A bill sent unasked starts with the match id; the answer to a request for one has a result
    // in front of it.
    m >> id;
    EXPECT_EQ(id, match);
    // The chips came back to the balance; the match no longer opens.
    EXPECT_EQ(userInfo(front).chips, world->options().startChips - 5000 * (1 + player.rebuys) + player.chips);
    game.send(0x103308, [&](QMessage& out) { out << match << 1 << 0; });
    ASSERT_TRUE(game.waitFor(0x103309, frame));
    QMessage join = frame.message();
    int joined = -1;
    join >> joined;
    // The ended match is refused with 100, where an open one answers 0.
    EXPECT_EQ(joined, 100);
}

// Scripted runs end a match after a number of hands, the way a timed one ends.
class WorldHandLimitRun : public WorldTableRun {
protected:
    WorldOptions options() const override
    {
        WorldOptions o = WorldFixture::options();
        // Two hands are enough to tell a match that stops at its limit from one that stops after
        // its first hand.
        o.matchHands = 2;
        return o;
    }
};

TEST_F(WorldHandLimitRun, MatchEndsAfterItsLastHandWithItsBill)
{
    const Session session = signUp("8613800000040");
    FrameClient front, game;
    loginFrontEnd(front, session);
    loginGame(game, session);
    const long long match = createTable(game, 6); // an hour long: the time never runs out here
    joinTable(game, match);
    Player player = playing(game, session.id, 2, 5000);

    // Played on with the clock standing: the second hand is the last one dealt.
    Frame frame;
    int status = -1, handsAtEnd = -1;
    while (status != 3) {
        ASSERT_TRUE(game.next(frame)) << "after " << player.hands << " hands";
        player.onFrame(frame, game);
        if (frame.id == 0x103307) {
            QMessage m = frame.message();
            int unused = 0;
            m >> unused >> status;
            // Overwritten by each status frame, so what remains is the count at the one with
            // status 3. For that to be 2, the second settlement has to arrive before the notice of
            // the end.
            handsAtEnd = player.hands;
        }
    }
    EXPECT_EQ(handsAtEnd, 2);
    Frame ended, bill;
    ASSERT_TRUE(front.waitFor(0x102216, ended));
    ASSERT_TRUE(front.waitFor(0x101405, bill));
    QMessage m = bill.message();
    long long id = 0, photo = 0, time = 0;
    int kind = 0, v = 0, small = 0, big = 0, hands = 0, bringIn = 0;
    unsigned int owner = 0;
    std::string creator, name;
    // The same order of fields as in the bill asked for in the nine-seat test, without the result
    // in front.
    m >> id >> kind >> creator >> owner >> name >> photo >> time >> v >> v >> v >> small >> big >> hands
        >> bringIn;
    EXPECT_FALSE(m.HasError());
    EXPECT_EQ(id, match);
    EXPECT_EQ(hands, 2);
    EXPECT_EQ(userInfo(front).chips, world->options().startChips - 5000 * (1 + player.rebuys) + player.chips);
    // Taken last, once all requests are answered, because it is held to the end of the test and
    // the world could not use its store meanwhile.
    std::lock_guard<std::mutex> guard(world->lock());
    EXPECT_EQ(world->store().match(match)->handsPlayed, 2);
}

// Hands with a pause between them that the tests' clock decides.
class WorldPausedTable : public WorldTableRun {
protected:
    WorldOptions options() const override
    {
        WorldOptions o = WorldFixture::options();
        // Measured on the tests' clock, so the pause lasts until a test moves that clock on,
        // however long the test itself takes.
        o.handPauseMs = 5000;
        return o;
    }
};

// The table hears that a hand is over once the pause after it has passed, also when no
// person is left to play another: the client lets a player leave only then.
TEST_F(WorldPausedTable, AHandIsOverAfterItsPauseThoughNoOtherCanStart)
{
    const Session session = signUp("8613800000041");
    FrameClient game;
    loginGame(game, session);
    joinTable(game, createTable(game, 6));
    Player player = playing(game, session.id, 2, 5000);

    Frame frame;
    int handState = -1;
    // State 2 is reached when the hand has been played out but its pause is still running. The
    // player has to act until then, as the hand would not finish without it.
    while (handState != 2) {
        ASSERT_TRUE(game.next(frame));
        player.onFrame(frame, game);
        if (frame.id == 0x103508) {
            QMessage m = frame.message();
            m >> handState;
        }
    }
    game.send(0x103504);
    // The player has to be gone before the clock moves; otherwise the pause would end with it
    // still seated, and another hand could start.
    ASSERT_TRUE(game.waitFor(0x103505, frame));
    // Exactly the pause set in the options, so the table has to act when the time is reached and
    // not just after it.
    clock.advance(5000);
    ASSERT_TRUE(game.waitFor(0x103508, frame));
    QMessage m = frame.message();
    m >> handState;
    // The variable still holds 2 from the loop, so the check passes only if the new frame really
    // brought 0.
    EXPECT_EQ(handState, 0);
}

// Two accounts with two connections each. The owner decides on the front-end connection, and the
// guest hears of it at the table.
TEST_F(WorldTableRun, BuyInsWaitForTheOwnersApproval)
{
    const Session owner = signUp("8613800000005");
    const Session guest = signUp("8613800000006");
    FrameClient ownerFront, ownerGame, guestFront, guestGame;
    loginFrontEnd(ownerFront, owner);
    loginGame(ownerGame, owner);
    loginFrontEnd(guestFront, guest);
    loginGame(guestGame, guest);
    // The last argument makes buy-ins at this table wait for approval.
    const long long match = createTable(ownerGame, 9, true);
    joinTable(ownerGame, match);
    sitAndBuyIn(ownerGame, 0, 5000); // the owner's own buy-in needs nobody
    joinTable(guestGame, match);

    // A decision on the held buy-in, as the owner's application cell sends it.
    auto decide = [&](int decision) {
        ownerFront.send(0x100a0f,
            [&](QMessage& m) { m << static_cast<int>(match) << 0 << guest.id << 5000 << decision; });
        Frame reply;
        // An EXPECT, because ASSERT returns without a value and cannot be used in a lambda that
        // returns one.
        EXPECT_TRUE(ownerFront.waitFor(0x100a10, reply));
        QMessage m = reply.message();
        int result = -1;
        m >> result;
        return result;
    };
    // The owner's word reaches the guest's table.
    auto ownersWord = [&]() {
        Frame notice;
        EXPECT_TRUE(guestGame.waitFor(0x103522, notice));
        QMessage m = notice.message();
        int a = 0, b = 0, result = 0;
        m >> a >> b >> result;
        // The third number repeats the owner's decision, 1 or 2, so the guest can tell approval
        // from refusal.
        return result;
    };

    sitAndBuyIn(guestGame, 3, 5000);
    Frame frame;
    ASSERT_TRUE(ownerFront.waitFor(0x100a11, frame));
    {
        QMessage m = frame.message();
        int key = 0, other = 0, applicant = 0, chips = 0;
        std::string table, name;
        long long value = 0;
        m >> key >> other >> table >> applicant >> name >> value >> chips;
        EXPECT_EQ(key, static_cast<int>(match));
        EXPECT_EQ(applicant, guest.id);
        EXPECT_EQ(chips, 5000);
    }
    // The chips leave the balance when the buy-in is asked for, not when it is approved, so they
    // cannot be spent twice while it waits.
    EXPECT_EQ(userInfo(guestFront).chips, world->options().startChips - 5000); // held
    // The notice above came unasked; this is the list the owner can ask for at any time, and it
    // has to name the same applicant and amount.
    ownerFront.send(0x100a0d);
    ASSERT_TRUE(ownerFront.waitFor(0x100a0e, frame));
    {
        QMessage m = frame.message();
        int result = -1, tables = 0, key = 0, other = 0, count = 0, applicant = 0, chips = 0;
        std::string table, name;
        long long value = 0;
        m >> result >> tables >> key >> other >> table >> count >> applicant >> name >> value >> chips;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(tables, 1);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(applicant, guest.id);
        EXPECT_EQ(chips, 5000);
    }

    // Refused: the chips go back. Asked again and approved: the guest plays.
    EXPECT_EQ(decide(2), 0);
    EXPECT_EQ(ownersWord(), 2);
    EXPECT_EQ(userInfo(guestFront).chips, world->options().startChips);
    // The refusal has removed the request, so approving it afterwards finds nothing and cannot
    // seat the guest with chips already returned.
    EXPECT_EQ(decide(1), 1); // nothing waits any more
    // Only the chips are asked for again, since the guest kept seat 3 through the refusal. It is
    // the same request a player out of chips sends for a rebuy.
    guestGame.send(0x103312, [](QMessage& m) { m << 5000 << 3; });
    ASSERT_TRUE(guestGame.waitFor(0x103313, frame));
    EXPECT_EQ(decide(1), 0);
    EXPECT_EQ(ownersWord(), 1);
    bool playing = false;
    // Notices about the owner or about earlier states of the guest may come first, so frames are
    // read until one shows the guest in seat 3 with the full 5000. If none comes, the wait fails
    // and ends the test.
    while (!playing) {
        ASSERT_TRUE(guestGame.waitFor(0x103507, frame));
        QMessage m = frame.message();
        int id = 0, type = 0, deadline = 0, seat = -1, chips = 0;
        m >> id >> type >> deadline >> seat >> chips;
        playing = id == guest.id && type == 4 && seat == 3 && chips == 5000;
    }
}

} // namespace
} // namespace world::testing
