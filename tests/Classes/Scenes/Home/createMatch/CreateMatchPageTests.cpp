// The create hold'em table page: the name cut as a table of cases (emoji and broken UTF-8
// among them), the cut however the name is confirmed, the reset on every opening and the
// dressing by kind, the refusals of the create button, a missing blind preset, and the
// whole road from the page's create button to the table scene on the wire; screenshots.
#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Home/createMatch/CreateMatchPage.h"
#include "base/UINode.h"
#include "common/BlockValueSelector.h"
#include "common/MutilValueSelector.h"
#include "common/Switcher.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace lobbyscene;

namespace {

// Needs more than 32 bits: cut to an int it would become 9, and the join's id at the end of the
// last test would not match.
constexpr long long kNewMatch = 0x100000009LL;
const std::string kHan = "\xE4\xB8\xAD"; // a Chinese character, 3 bytes, width 2
const std::string kEmoji = "\xF0\x9F\x82\xA1"; // a playing card, 4 bytes, width 2

std::string times(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

} // namespace

// The limit is in width units, not bytes or characters: an ASCII letter counts 1, a whole
// multi-byte character 2, whether it takes two, three or four bytes. Ten Chinese characters make
// 20 and stay; the eleventh would make 22 and goes.
TEST(CreateMatchName, CutsAtTwentyUnitsOnACharacterBoundary)
{
    struct Case {
        const char* what;
        std::string name;
        std::string kept;
    };
    // The cut stops at the first character that does not fit: after 19 letters the emoji would
    // make 21, and the "b" behind it is dropped too although it alone would fit. Broken bytes
    // inside the limit are kept as they are. "\x80" and "bc" are separate literals because b and c
    // are hex digits and would otherwise be read as part of the escape.
    const Case cases[] = {
        { "empty", "", "" },
        { "20 Latin letters", std::string(20, 'a'), std::string(20, 'a') },
        { "21 Latin letters", std::string(21, 'a'), std::string(20, 'a') },
        { "10 Chinese characters", times(kHan, 10), times(kHan, 10) },
        { "11 Chinese characters", times(kHan, 11), times(kHan, 10) },
        { "19 letters and a Chinese character", std::string(19, 'a') + kHan, std::string(19, 'a') },
        { "two-byte characters count 2", times("\xC3\xA9", 11), times("\xC3\xA9", 10) },
        { "an emoji that fits stays whole", std::string(18, 'a') + kEmoji, std::string(18, 'a') + kEmoji },
        { "an emoji past the end goes whole", std::string(19, 'a') + kEmoji + "b", std::string(19, 'a') },
        { "emoji only", times(kEmoji, 11), times(kEmoji, 10) },
        { "a stray continuation byte counts 1", std::string(19, 'a') + "\x80" + "bc",
            std::string(19, 'a') + "\x80" },
        { "a lead cut short by the end", std::string(5, 'a') + "\xE4\xB8", std::string(5, 'a') + "\xE4\xB8" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CreateMatchPage::cutName(c.name), c.kept);
    }
}

class CreateMatchPageTest : public LobbySceneTest {
protected:
    // The presets are parsed before the page opens, since its labels are filled from them. Every
    // test therefore begins with a kind 1 page already shown.
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        ConfigManager::getInstance()->parseMatchCfg();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        open(1);
    }

    // Kind 3 is opened for owner 88 instead of the player, so the owner in the create data can be
    // told from the player's own id. The pointer is fetched again on each opening, and the frames
    // let the slide in finish.
    void open(int kind)
    {
        lobby->showCreateGamePage(kind, kind == 3 ? 88 : static_cast<int>(kSelfId));
        page = lobby->getCreateMatchPage();
        ASSERT_NE(page, nullptr);
        kit.stepSeconds(0.5);
    }

    std::string text(const char* name) const
    {
        auto* label = getUINode<engine::ui::Text>(page, name);
        return label ? label->getString() : std::string("<none>");
    }
    // Highlighted means the gold text colour; a missing label counts as not highlighted.
    bool highlighted(const std::string& name) const
    {
        auto* label = getUINode<engine::ui::Text>(page, name);
        return label && label->getTextColor() == engine::Color4B(192, 163, 117, 255);
    }
    // Enters the text through the keyboard and leaves it open, so that the test chooses how the
    // name is confirmed: pressReturn() or closeKeyboard().
    void type(const std::string& name)
    {
        engine::ui::EditBox* box = page->getNameBox();
        box->openKeyboard();
        box->insertText(name);
    }
    std::vector<std::string> systemBoxes() const
    {
        std::vector<std::string> found;
        for (const std::string& line : screen)
            if (line.rfind("system box ", 0) == 0)
                found.push_back(line.substr(11));
        return found;
    }
    // Expected boxes are looked up by text id, so a change of wording in the text table does not
    // break the tests.
    static std::string textOf(const char* id) { return TextTable::getInstance()->getTextByID(id); }

    HomeScene* lobby = nullptr;
    CreateMatchPage* page = nullptr;
};

TEST_F(CreateMatchPageTest, EveryOpeningStartsFromTheResetValuesAndIsDressedForItsKind)
{
    // Preset keys start at 1, so this is the lowest blind level, the one a freshly reset page
    // shows.
    const MatchCfg first = ConfigManager::getInstance()->getMatchCfg().at(1);
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_TRUE(page->getAdvancedSwitch()->isOn());
    EXPECT_EQ(text("bet_text"), std::to_string(first.SmallBlind) + "/" + std::to_string(first.Blind));
    EXPECT_EQ(text("take_text"), std::to_string(first.Bring));
    EXPECT_EQ(text("end_condition_valeu_text"), "0.5H");
    EXPECT_TRUE(highlighted("0h_text"));
    // The chosen duration differs in size as well as colour: 28 against 20 for the others.
    EXPECT_FLOAT_EQ(getUINode<engine::ui::Text>(page, "0h_text")->getFontSize(), 28.f);
    EXPECT_FLOAT_EQ(getUINode<engine::ui::Text>(page, "1h_text")->getFontSize(), 20.f);
    // Just the two ends of the range are lit, steps 1 and 5; the steps between them stay plain.
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(highlighted("bring_chip_" + std::to_string(i)), i == 1 || i == 5);
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CreateHoldemTablePrivate"));

    // What the player set does not survive: a public table opens with the switch off.
    type("Old name");
    // The selectors count from 0 and the levels from 1, so these set blind level 5 and duration
    // level 4, both away from the reset values checked after reopening.
    page->getBlindSelector()->setValueTo(4);
    page->getDurationSelector()->setValueTo(3);
    EXPECT_EQ(text("end_condition_valeu_text"), "4H");
    // The page has to be hidden and its slide finished before it is opened again as another kind.
    page->hide();
    kit.stepSeconds(0.5);
    open(2);
    EXPECT_EQ(page->getKind(), 2);
    EXPECT_FALSE(page->getAdvancedSwitch()->isOn());
    EXPECT_EQ(page->getNameBox()->getText(), "");
    EXPECT_EQ(text("end_condition_valeu_text"), "0.5H");
    // Reads the data a create would use, not just the labels: the levels are back at 1 and the
    // range at 1 to 5, while the kind and owner come from the opening call.
    const CreateMatchInfo info = page->getCreateMatchInfo();
    EXPECT_EQ(info.blindLevel, 1);
    EXPECT_EQ(info.durationLevel, 1);
    EXPECT_EQ(info.bringMinStep, 1);
    EXPECT_EQ(info.bringMaxStep, 5);
    EXPECT_EQ(info.seatCount, 6);
    EXPECT_EQ(info.constOne, 1);
    EXPECT_EQ(info.matchType, 2);
    EXPECT_EQ(info.ownerId, static_cast<int>(kSelfId));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "CreateHoldemTablePublic"));

    page->hide();
    kit.stepSeconds(0.5);
    open(3);
    EXPECT_TRUE(page->getAdvancedSwitch()->isOn());
    EXPECT_EQ(page->getCreateMatchInfo().ownerId, 88);
}

TEST_F(CreateMatchPageTest, TheNameIsCutHoweverItIsConfirmed)
{
    // The return key.
    type(times(kHan, 11));
    // Eleven Chinese characters are 22 units, so the return key leaves ten.
    page->getNameBox()->pressReturn();
    EXPECT_EQ(page->getNameBox()->getText(), times(kHan, 10));

    // The keyboard going away.
    page->getNameBox()->setText("");
    type(std::string(21, 'a'));
    page->getNameBox()->closeKeyboard();
    EXPECT_EQ(page->getNameBox()->getText(), std::string(20, 'a'));

    // A text put in without the keyboard is cut when it is read and when it is created.
    page->getNameBox()->setText(std::string(19, 'a') + kEmoji);
    // 19 letters and an emoji make 21 units. Reading the data cuts the name although no keyboard
    // event has come.
    EXPECT_EQ(page->getCreateMatchInfo().matchName, std::string(19, 'a'));
    // Set to the other game beforehand, so the poker type found afterwards must have been set by
    // the create tap.
    GameData::getInstance()->SetCurrentGameType(GAME_TYPE_BACCARAT);
    ASSERT_TRUE(kit.tap("create_match_page/button_create_match"));
    // The tap also puts the cut name back in the box, so the player sees the name that is used.
    EXPECT_EQ(page->getNameBox()->getText(), std::string(19, 'a'));
    EXPECT_EQ(GameData::getInstance()->GetCurrentGameType(), GAME_TYPE_POKER);
}

TEST_F(CreateMatchPageTest, TheCreateButtonRefusesAnEmptyOrOneByteNameAndAMissingPicture)
{
    struct Case {
        const char* what;
        std::string name;
        long long picture;
        const char* refusal; // null: accepted
    };
    // The accepted case stands last because it starts the create road, which puts up the overlay.
    // As one Chinese character is 3 bytes, it passes the length check that one Latin letter fails.
    const Case cases[] = {
        { "empty name", "", kPicture, "match_create_name_not_null" },
        { "one Latin letter", "a", kPicture, "match_create_name_length" },
        { "no broadcaster picture", "Friday", 0, "^create_match_fail_no_broast_img" },
        { "one Chinese character", kHan, kPicture, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the boxes of earlier cases would still be counted.
        screen.clear();
        UserData::getInstance()->setBroastImgId(c.picture);
        page->getNameBox()->setText(c.name);
        ASSERT_TRUE(kit.tap("create_match_page/button_create_match"));
        if (c.refusal) {
            EXPECT_EQ(systemBoxes(), std::vector<std::string>({ textOf(c.refusal) }));
            // A refusal has to come before the overlay, or the player would be left waiting behind
            // it with no request under way.
            EXPECT_TRUE(std::find(screen.begin(), screen.end(), "overlay") == screen.end());
        } else {
            EXPECT_TRUE(systemBoxes().empty());
            // The create road starts: the overlay and the address request.
            EXPECT_EQ(screen, std::vector<std::string>({ "overlay" }));
            EXPECT_EQ(received(front, frontmsg::kGameServerAddrRequest).size(), 1u);
        }
        // Neither a refusal nor an accepted create changes a name that is within the limit.
        EXPECT_EQ(page->getNameBox()->getText(), c.name);
    }
}

TEST_F(CreateMatchPageTest, AMissingBlindPresetShowsNoLevelAndRefusesTheCreate)
{
    // A reference, not a copy: erasing here takes the preset out of the table the page itself
    // looks in.
    std::map<int, MatchCfg>& presets = ConfigManager::getInstance()->getMatchCfg();
    presets.erase(3);
    // Index 2 is blind level 3, the one just erased.
    page->getBlindSelector()->setValueTo(2);
    EXPECT_EQ(text("bet_text"), "--");
    EXPECT_EQ(text("take_text"), "--");
    // With a valid name the missing preset is what refuses the create.
    page->getNameBox()->setText("Friday");
    screen.clear();
    ASSERT_TRUE(kit.tap("create_match_page/button_create_match"));
    EXPECT_EQ(systemBoxes(), std::vector<std::string>({ textOf("match_create_cfg_missing") }));

    // An empty table of presets: the page still opens.
    presets.clear();
    // Reopening resets to blind level 1, which is now missing as well, so the page must cope with
    // the absent preset while it opens.
    page->hide();
    kit.stepSeconds(0.5);
    open(1);
    EXPECT_EQ(text("bet_text"), "--");
}

TEST_F(CreateMatchPageTest, ThePagesCreateButtonLeadsToTheTableOnTheWire)
{
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo("127.0.0.1", 1);
    // The answers are registered before the tap, as each step of the road waits for the one
    // before: address, create, join, then the scene switch.
    front.onFrame(frontmsg::kGameServerAddrRequest, [this](const ReceivedFrame&, StandInServer& s) {
        s.send(StandInServer::frame(frontmsg::kGameServerAddrReply,
            [this](QMessage& m) { m << 0 << std::string(game.host()) << game.port(); }));
    });
    // The reply carries a leading 0, the new match id and the match record; the id is what the
    // page's join must send back.
    game.onFrame(gamemsg::kCreateRequest, [](const ReceivedFrame&, StandInServer& s) {
        s.send(StandInServer::frame(gamemsg::kCreateReply, [](QMessage& m) {
            m << 0 << kNewMatch;
            writeMatchRecord(m, kNewMatch, 424242);
        }));
    });
    game.onFrame(gamemsg::kJoinRequest, [](const ReceivedFrame&, StandInServer& s) {
        s.send(
            StandInServer::frame(gamemsg::kJoinReply, [](QMessage& m) { writeJoinSnapshot(m, kNewMatch); }));
    });

    // 7 letters and spaces plus 2 for the Chinese character make 9 units, so this name must arrive
    // uncut.
    type("Friday " + kHan);
    page->getNameBox()->pressReturn();
    // Each setting is moved off its reset value, so a default sent by mistake shows on the wire:
    // blind index 1 is level 2, duration index 2 is level 3, the range is 2 to 7 instead of 1 to
    // 5, and the switch, on for this kind, goes off.
    page->getBlindSelector()->setValueTo(1);
    page->getDurationSelector()->setValueTo(2);
    page->getRangeSelector()->setValueRange({ 2, 7 });
    page->getAdvancedSwitch()->switchTo(false, 0);
    ASSERT_TRUE(kit.tap("create_match_page/button_create_match"));

    // The replies arrive over several frames, so the test steps until the switch is recorded
    // instead of for a fixed time.
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }));
    EXPECT_EQ(switches, std::vector<int>({ SCENE_GAME }));
    // The whole list is compared, so an extra request, a repeated create or a join sent too early
    // would fail.
    EXPECT_EQ(
        requestIds(game), std::vector<unsigned int>({ gamemsg::kCreateRequest, gamemsg::kJoinRequest }));
    const std::vector<ReceivedFrame> creates = received(game, gamemsg::kCreateRequest);
    ASSERT_EQ(creates.size(), 1u);
    QMessage create = creates[0].message();
    int kind = 0, one = 0, owner = 0, duration = 0, blind = 0, seats = 0, low = 0, high = 0;
    std::string name;
    // Starts as true so that the false checked below has to come from the message.
    bool advanced = true;
    long long picture = 0;
    // The order must follow the wire layout: the name and the switch sit between the blind level
    // and the seat count, and the 64-bit picture id comes last.
    create >> kind >> one >> owner >> duration >> blind >> name >> advanced >> seats >> low >> high
        >> picture;
    EXPECT_FALSE(create.HasError());
    EXPECT_EQ(std::vector<int>({ kind, one, owner, duration, blind, seats, low, high }),
        std::vector<int>({ 1, 1, static_cast<int>(kSelfId), 3, 2, 6, 2, 7 }));
    EXPECT_EQ(name, "Friday " + kHan);
    EXPECT_FALSE(advanced);
    EXPECT_EQ(picture, kPicture);
    const std::vector<ReceivedFrame> joins = received(game, gamemsg::kJoinRequest);
    ASSERT_EQ(joins.size(), 1u);
    QMessage join = joins[0].message();
    long long id = 0;
    join >> id;
    // The join carries the id from the create reply with all its 64 bits.
    EXPECT_EQ(id, kNewMatch);
}
