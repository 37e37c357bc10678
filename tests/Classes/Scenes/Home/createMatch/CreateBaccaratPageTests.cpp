// The create baccarat room page: its rows from the configured modes, the chosen mode's marks,
// the refusals of the confirm button (an empty mode list among them), and the room create on
// the wire through the game-server address with the first mode when none was touched;
// screenshot.
#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Home/createMatch/CreateBaccaratPage.h"
#include "base/UINode.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

using namespace lobbyscene;

namespace {

// One bet row of the configuration. Rows that share a room type end up as one mode on the page, so
// the bet type tells them apart within it.
std::string betRow(int roomType, int betType, int min)
{
    return "{\"BetDetail\": \"d\", \"BetMax\": 1000, \"BetMin\": " + std::to_string(min) + ", \"BetType\": "
        + std::to_string(betType) + ", \"RoomName\": \"r\", \"RoomType\": " + std::to_string(roomType) + "}";
}

} // namespace

class CreateBaccaratPageTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
    }
    // Has to write the file before the two parses, which read it into the configuration; the tests
    // call this before open(). Empty rows give an empty "BJL_Bet" list, which is how a table
    // without modes is made.
    void configure(const std::string& rows)
    {
        fixture::writeResource(resources, "BLJBetCfg.json", "{\"BJL_Bet\": [" + rows + "]}");
        ConfigManager::getInstance()->parseBJLBetCfg();
        ConfigManager::getInstance()->parseBaccaratModeCfg();
    }
    // The half second of frames lets the page finish opening, so taps and positions are taken at
    // rest. The result can be null, so callers assert on it first.
    CreateBaccaratPage* open()
    {
        lobby->showCreateBaccaratPage();
        kit.stepSeconds(0.5);
        return lobby->getCreateBaccaratPage();
    }
    // Picks the box texts out of the screen log: rfind at position 0 matches the prefix alone, and
    // 11 is the length of "system box " with its trailing space.
    std::vector<std::string> systemBoxes() const
    {
        std::vector<std::string> found;
        for (const std::string& line : screen)
            if (line.rfind("system box ", 0) == 0)
                found.push_back(line.substr(11));
        return found;
    }

    HomeScene* lobby = nullptr;
};

TEST_F(CreateBaccaratPageTest, RowsFollowTheModesAndTheTouchedOneIsMarked)
{
    // Four bet rows but three modes: the first two share room type 1, and their page row shows the
    // minimum 10, not 5.
    configure(betRow(1, 1, 10) + "," + betRow(1, 2, 5) + "," + betRow(2, 1, 50) + "," + betRow(3, 1, 200));
    CreateBaccaratPage* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(
        getUINode<engine::ui::Text>(page, "text_baccaratModSelect")->getString(), "模式选择（最小下注）");
    ASSERT_EQ(page->getRows().size(), 3u);
    const float ys[] = { 622, 522, 422 };
    const char* bets[] = { "10", "50", "200" };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(page->getRows()[i]->getPositionY(), ys[i]);
        EXPECT_EQ(getUINode<engine::ui::Text>(page->getRows()[i], "minBet")->getString(), bets[i]);
    }
    // Nothing is touched yet, so the game type is already the first mode's room type.
    EXPECT_EQ(page->getGameType(), 1);

    // The rows all hold a "checkBox" child, so the tap goes to the centre of the third row's own
    // node rather than to a name.
    kit.tap(engine::testkit::TestKit::centreOf(getUINode<engine::Node>(page->getRows()[2], "checkBox")));
    // The selected mode is an index from 0, the game type is that mode's room type: index 2 gives
    // 3 here.
    EXPECT_EQ(page->getSelectedMode(), 2);
    EXPECT_EQ(page->getGameType(), 3);
    // All rows are checked, not just the touched one, so a mark left behind on the first row would
    // show.
    for (size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const bool chosen = j == 2;
        EXPECT_EQ(getUINode<engine::ui::Text>(page->getRows()[j], "roomLevel")->getTextColor(),
            chosen ? engine::Color4B(192, 163, 117, 255) : engine::Color4B(255, 255, 255, 255));
        EXPECT_EQ(getUINode<engine::ui::Button>(page->getRows()[j], "checkBox")->getNormalFile(),
            chosen ? "club_iconchecked.png" : "club_iconcheck.png");
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CreateBaccaratRoom"));
}

TEST_F(CreateBaccaratPageTest, TheConfirmButtonRefusesWhatCannotMakeARoom)
{
    configure(betRow(1, 1, 10));
    CreateBaccaratPage* page = open();
    ASSERT_NE(page, nullptr);
    // A null refusal marks the accepted case; otherwise it is the text id of the one box expected.
    struct Case {
        const char* what;
        std::string name;
        long long picture;
        const char* refusal;
    };
    const Case cases[] = {
        { "empty name", "", kPicture, "match_create_name_not_null" },
        { "one Latin letter", "a", kPicture, "match_create_name_length" },
        { "no broadcaster picture", "Dragon", 0, "^create_match_fail_no_broast_img" },
        { "one Chinese character", "\xE9\xBE\x99", kPicture, nullptr },
    };
    // The cases share one page, so both the picture id and the name are set anew and the log is
    // cleared before each. The Chinese character is accepted where the single Latin letter is
    // refused: the limit does not count characters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen.clear();
        UserData::getInstance()->setBroastImgId(c.picture);
        page->getNameBox()->setText(c.name);
        EXPECT_EQ(page->gameCreateCommit(), c.refusal == nullptr);
        if (c.refusal)
            EXPECT_EQ(systemBoxes(),
                std::vector<std::string>({ TextTable::getInstance()->getTextByID(c.refusal) }));
        else
            EXPECT_TRUE(systemBoxes().empty());
    }
}

TEST_F(CreateBaccaratPageTest, NoModesGiveABoxInsteadOfARoom)
{
    configure("");
    CreateBaccaratPage* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getRows().empty());
    EXPECT_EQ(page->getGameType(), 0);
    // A valid name, so the box that follows cannot come from the name checks.
    page->getNameBox()->setText("Dragon");
    ASSERT_TRUE(kit.tap("create_baccarat_page/yesBtn"));
    EXPECT_EQ(systemBoxes(),
        std::vector<std::string>({ TextTable::getInstance()->getTextByID("baccarat_create_no_mode") }));
    // Counted after settling, since a zero read straight after the tap could simply be too early.
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kGameServerAddrRequest), 0u);
}

TEST_F(CreateBaccaratPageTest, ConfirmingCreatesTheRoomWithTheFirstModeOnTheWire)
{
    // Room types 4 and 5 differ from the indexes 0 and 1, so the 4 read from the wire below can
    // only be the first mode's room type.
    configure(betRow(4, 1, 10) + "," + betRow(5, 1, 20));
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo("127.0.0.1", 1);
    front.onFrame(frontmsg::kGameServerAddrRequest, [this](const ReceivedFrame&, StandInServer& s) {
        s.send(StandInServer::frame(frontmsg::kGameServerAddrReply,
            [this](QMessage& m) { m << 0 << std::string(game.host()) << game.port(); }));
    });
    CreateBaccaratPage* page = open();
    ASSERT_NE(page, nullptr);
    page->getNameBox()->setText("Dragon room");
    ASSERT_TRUE(kit.tap("create_baccarat_page/yesBtn"));
    EXPECT_EQ(GameData::getInstance()->GetCurrentGameType(), GAME_TYPE_BACCARAT);
    const std::vector<ReceivedFrame> creates = received(game, gamemsg::kBaccaratCreateRequest);
    ASSERT_EQ(creates.size(), 1u);
    QMessage m = creates[0].message();
    std::string name;
    long long picture = 0;
    int mode = 0;
    // Read in the order the page writes them; HasError() then tells whether the message was long
    // enough.
    m >> name >> picture >> mode;
    EXPECT_FALSE(m.HasError());
    EXPECT_EQ(name, "Dragon room");
    EXPECT_EQ(picture, kPicture);
    EXPECT_EQ(mode, 4);
    // Settling first gives a stray join time to arrive before the zero is checked.
    settle(game, SERVER_TYPE_GAME);
    EXPECT_EQ(game.countOf(gamemsg::kJoinRequest), 0u);
}
