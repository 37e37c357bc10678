// The table's gift ranking and one player's gifts over the felt: asked for by a touch on the
// host head block's diamonds, the answers from the stand-in game server, the rank colours,
// the total, a row's touch read back as the detail request, the detail sorted by gift id, a
// gift the configuration does not know, the shared answer left at its first field, and the
// ways both close.
#include "GiftsFixture.h"

#include "Scenes/Game/overlays/GiftListView.h"
#include "Scenes/Game/overlays/GiftTableView.h"
#include "Scenes/Game/overlays/PlayerHeadView.h"
#include "base/KeyboardDispatcher.h"
#include "kit/Screenshot.h"

#include "engine/event/EventCustom.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace tabletest;
using engine::testkit::TestKit;

namespace {

// A row carries no rank: the place shown is the row's position in the answer, counted from 1.
struct RankRow {
    unsigned int id;
    std::string name;
    int number;
};

// The views hang in a chain: a touch on the head's diamonds sends the request, the answer makes a
// ranking as a child of the head, and a row's answer makes a detail as a child of that ranking.
// The helpers find them by looking through the children, so removing a ranking takes its detail
// along.
class GiftListTest : public GiftsTest {
protected:
    // The head block as the table makes it: each ranking answer adds a ranking over it.
    PlayerHeadView* openHead()
    {
        joinTable(tableWith(true));
        addFelt();
        head = PlayerHeadView::create();
        EXPECT_NE(head, nullptr);
        // The name is what the tap path head/player_dimond starts from.
        head->setName("head");
        // The head calls this for an accepted answer and adds what it returns. The ranking is
        // filled before it is handed over; null means that none could be made.
        head->setGiftRankingMaker([](engine::EventCustom* answer) -> engine::Node* {
            GiftListView* ranking = GiftListView::create();
            if (ranking)
                ranking->refreshListView(answer);
            return ranking;
        });
        kit.scene()->addChild(head, 256);
        kit.step();
        return head;
    }

    static void writeRanking(QMessage& m, int result, const std::vector<RankRow>& rows, int total)
    {
        // The total comes after the rows, so a reader has to go through all of them to reach it.
        // With a refusing result the rows are written all the same, and the reader must stop
        // because of the result, not for lack of data.
        m << result << static_cast<int>(rows.size());
        for (const RankRow& row : rows)
            m << row.id << row.name << row.number;
        m << total;
    }

    // Touches the diamonds and answers with the ranking; the ranking made, or null.
    GiftListView* openRanking(const std::vector<RankRow>& rows, int total)
    {
        if (!kit.tap("head/player_dimond"))
            return nullptr;
        sent(gamemsg::kGiftRankRequest);
        EXPECT_TRUE(deliver(gamemsg::kGiftRankReply, [&](QMessage& m) { writeRanking(m, 0, rows, total); }));
        // The last one found is the newest, as children of the same order stand in the order they
        // were added.
        return rankings().empty() ? nullptr : rankings().back();
    }

    // The head has children of other types too; the cast keeps only rankings. An empty list means
    // that none is open.
    std::vector<GiftListView*> rankings() const
    {
        std::vector<GiftListView*> found;
        for (engine::Node* child : head->getChildren()) {
            if (auto* ranking = dynamic_cast<GiftListView*>(child))
                found.push_back(ranking);
        }
        return found;
    }

    static std::vector<GiftTableView*> detailsOver(GiftListView* ranking)
    {
        std::vector<GiftTableView*> found;
        for (engine::Node* child : ranking->getChildren()) {
            if (auto* detail = dynamic_cast<GiftTableView*>(child))
                found.push_back(detail);
        }
        return found;
    }

    static std::string textOf(engine::Node* root, const char* name)
    {
        auto* text = dynamic_cast<engine::ui::Text*>(BaseView::seekWidgetByName(root, name));
        return text ? text->getString() : std::string("(none)");
    }

    // The reference leads into the view's own list, so it is good only while that view lives.
    static const std::vector<engine::ui::Widget*>& rowsOf(BaseView* view)
    {
        return dynamic_cast<engine::ui::ListView*>(view->seekWidgetByName("ListView_1"))->getItems();
    }

    PlayerHeadView* head = nullptr;
};

} // namespace

TEST_F(GiftListTest, TheRankingInTheServersOrderWithItsColours)
{
    openHead();
    // Five rows are the least that show the colours in full: three places of their own and two
    // that must share one.
    const std::vector<RankRow> rows = { { 2002, "Bob", 900 }, { 2003, "Cid", 500 }, { 1001, "Ann", 80 },
        { 2004, "Dan", 8 }, { 2005, "Eve", 1 } };
    GiftListView* ranking = openRanking(rows, 1489);
    ASSERT_NE(ranking, nullptr);
    // One request shows the loading overlay once. For hiding, at least once is enough, since the
    // count may include other hides.
    EXPECT_EQ(loadingShown, 1);
    EXPECT_GE(loadingHidden, 1);
    const auto& items = rowsOf(ranking);
    ASSERT_EQ(items.size(), 5u);
    const engine::Color3B colours[]
        = { { 221, 19, 19 }, { 255, 147, 19 }, { 51, 226, 187 }, { 207, 200, 188 }, { 207, 200, 188 } };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(items[i]->isVisible());
        EXPECT_EQ(textOf(items[i], "Text_id"), std::to_string(i + 1));
        EXPECT_EQ(textOf(items[i], "Text_Name"), rows[i].name);
        EXPECT_EQ(textOf(items[i], "Text_Num"), std::to_string(rows[i].number));
        for (const char* name : { "Text_id", "Text_Name", "Text_Num" })
            EXPECT_EQ(BaseView::seekWidgetByName(items[i], name)->getColor(), colours[i]) << name;
        if (i > 0) {
            // Heights grow upwards, so the earlier row must have the greater y.
            EXPECT_GT(TestKit::centreOf(items[i - 1]).y, TestKit::centreOf(items[i]).y) << "top down";
        }
    }
    EXPECT_EQ(textOf(ranking, "Text_total"), "1489");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GiftListView"));

    // An empty ranking still shows its total; a refused one opens nothing.
    ranking->removeFromParent();
    GiftListView* empty = openRanking({}, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(rowsOf(empty).empty());
    EXPECT_EQ(textOf(empty, "Text_total"), "0");
    empty->removeFromParent();
    // The refused answer carries full rows, so an empty result here shows that the result code
    // alone decided.
    ASSERT_TRUE(deliver(gamemsg::kGiftRankReply, [&](QMessage& m) { writeRanking(m, 5, rows, 1); }));
    EXPECT_TRUE(rankings().empty());
}

TEST_F(GiftListTest, TheAnswerIsLeftAtItsFirstFieldForTheNextListener)
{
    openHead();
    const Bytes frame = StandInServer::frame(gamemsg::kGiftRankReply, [&](QMessage& m) {
        writeRanking(m, 0, { { 7, "Gus", 3 }, { 8, "Hal", 2 } }, 5);
    });
    QMessage answer(frame.data());
    // The event is built by hand with the message as its data, and the ranking is filled without
    // the head, so that nothing else can move the read position.
    engine::EventCustom event(MakeCustomEventName(gamemsg::kGiftRankReply), &answer);
    GiftListView* ranking = GiftListView::create();
    ASSERT_NE(ranking, nullptr);
    kit.scene()->addChild(ranking);
    ranking->refreshListView(&event);
    EXPECT_EQ(rowsOf(ranking).size(), 2u);
    // The starting values differ from the expected 0, 2 and 7, so a read that fills nothing cannot
    // pass.
    int result = -1;
    int count = -1;
    unsigned int firstId = 0;
    // Reading the view's rows moves the message's position. These three reads give 0, 2 and 7 only
    // if the view put it back to the first field; otherwise the next listener would start in the
    // wrong place.
    answer >> result >> count >> firstId;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(firstId, 7u);
}

TEST_F(GiftListTest, ARowAsksForThatPlayersGiftsSortedById)
{
    openHead();
    GiftListView* ranking = openRanking({ { 2002, "Bob", 900 }, { 2003, "Cid", 500 } }, 1400);
    ASSERT_NE(ranking, nullptr);
    // Opening the ranking has already moved both counters; from zero, the checks below count the
    // detail's request and answers alone.
    loadingShown = loadingHidden = 0;
    kit.tap(TestKit::centreOf(rowsOf(ranking)[1]));
    const auto requests = sent(gamemsg::kGiftDetailRequest);
    ASSERT_EQ(requests.size(), 1u);
    // The request holds the id of the touched row's player: the second row is Cid, 2003.
    EXPECT_EQ(ints(requests[0], 1), std::vector<int> { 2003 });
    EXPECT_EQ(loadingShown, 1);

    // The map runs in rising id order, so a, b and c are the three lowest ids in that order,
    // whatever the configuration holds.
    const std::map<int, GiftCfg>& gifts = ConfigManager::getInstance()->getGiftCfgMap();
    ASSERT_GE(gifts.size(), 3u);
    auto it = gifts.begin();
    const GiftCfg a = (it++)->second;
    const GiftCfg b = (it++)->second;
    const GiftCfg c = (it++)->second;
    const size_t logBefore = errorLog().size();
    // Lines arrive as c, a, (unknown), b.
    ASSERT_TRUE(deliver(gamemsg::kGiftDetailReply, [&](QMessage& m) {
        // After the name come the number of lines, 4, and then pairs of gift id and count: c 3, a
        // 5, 500 once, b 12.
        m << 0 << 99 << std::string("Cid") << 4 << c.ID << 3 << a.ID << 5 << 500 << 1 << b.ID << 12;
    }));
    EXPECT_EQ(loadingHidden, 1);
    const auto details = detailsOver(ranking);
    ASSERT_EQ(details.size(), 1u);
    GiftTableView* detail = details[0];
    EXPECT_EQ(textOf(detail, "Text_Name"), "Cid");
    const auto& items = rowsOf(detail);
    ASSERT_EQ(items.size(), 4u);
    struct Line {
        std::string name;
        std::string icon; // empty: hidden
        std::string count;
    };
    // Sorted by id, the counts 3, 5, 1, 12 come out as 5, 12, 3, 1. The unknown gift comes last
    // because 500 is above the three configured ids, and it shows its number in place of a name.
    const Line expected[]
        = { { a.name, a.ICON, "5" }, { b.name, b.ICON, "12" }, { c.name, c.ICON, "3" }, { "#500", "", "1" } };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textOf(items[i], "Text_name"), expected[i].name);
        EXPECT_EQ(textOf(items[i], "Text_Value"), expected[i].count);
        auto* icon = dynamic_cast<engine::ui::ImageView*>(BaseView::seekWidgetByName(items[i], "head_icon"));
        ASSERT_NE(icon, nullptr);
        // The icon is hidden for the unknown gift, so its row shows no picture; the file is
        // compared only where one is expected.
        EXPECT_EQ(icon->isVisible(), !expected[i].icon.empty());
        if (!expected[i].icon.empty()) {
            EXPECT_EQ(icon->getFile(), expected[i].icon);
        }
    }
    EXPECT_NE(errorLog().substr(logBefore).find("unknown gift id 500"), std::string::npos);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GiftTableView"));

    // A refused detail opens nothing and takes the overlay down; a second detail takes the
    // place of the first.
    ASSERT_TRUE(deliver(gamemsg::kGiftDetailReply, [&](QMessage& m) { m << 4; }));
    // The detail already open survives the refusal.
    EXPECT_EQ(detailsOver(ranking).size(), 1u);
    EXPECT_EQ(loadingHidden, 2);
    ASSERT_TRUE(
        deliver(gamemsg::kGiftDetailReply, [&](QMessage& m) { m << 0 << 0 << std::string("Bob") << 0; }));
    // A detail with no lines is still opened with its name. It replaces the first one, so detail
    // and items from above must not be used past this point.
    ASSERT_EQ(detailsOver(ranking).size(), 1u);
    EXPECT_EQ(textOf(detailsOver(ranking)[0], "Text_Name"), "Bob");
}

TEST_F(GiftListTest, AnswersTheServerSendsUnaskedOpenOneRankingAndOneDetailAtATime)
{
    openHead();
    // Without a limit, fifty unasked answers would leave fifty rankings stacked. Each new ranking
    // has to replace the last, and the detail answer that follows then opens on the newest.
    for (int answer = 0; answer < 50; ++answer) {
        ASSERT_TRUE(deliver(gamemsg::kGiftRankReply, [&](QMessage& m) {
            writeRanking(m, 0, { { 7, "Gus", answer }, { 8, "Hal", 2 } }, answer);
        }));
        ASSERT_TRUE(
            deliver(gamemsg::kGiftDetailReply, [&](QMessage& m) { m << 0 << 0 << std::string("Gus") << 0; }));
    }
    kit.step();
    ASSERT_EQ(rankings().size(), 1u);
    // The last rows hold 49 and 2, which add up to 51, yet 49 is shown: the total is taken from
    // the answer, not summed up from the rows.
    EXPECT_EQ(textOf(rankings()[0], "Text_total"), "49") << "the newest";
    EXPECT_EQ(detailsOver(rankings()[0]).size(), 1u);
}

TEST_F(GiftListTest, BothCloseByTheirControlsBackgroundAndTheBackKey)
{
    openHead();
    struct Case {
        const char* what;
        const char* detailClose; // a path below the detail, or null for the back key
        const char* rankingClose;
    };
    // Each row closes the detail first and the ranking second, both in the same way. Every round
    // ends with no ranking open, so the next one starts afresh.
    const Case cases[] = {
        { "buttons", "Button_close", "Image_back" },
        { "backgrounds", "Panel_1", "Panel_1" },
        { "back key", nullptr, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GiftListView* ranking = openRanking({ { 2002, "Bob", 1 } }, 1);
        ASSERT_NE(ranking, nullptr);
        ranking->setName("ranking");
        ASSERT_TRUE(
            deliver(gamemsg::kGiftDetailReply, [&](QMessage& m) { m << 0 << 0 << std::string("Bob") << 0; }));
        ASSERT_EQ(detailsOver(ranking).size(), 1u);
        GiftTableView* detail = detailsOver(ranking)[0];
        detail->setName("detail");
        // Backgrounds are touched away from the panels on them.
        auto touch = [&](engine::Node* view, const char* name) {
            // The name is made a string because comparing two char pointers would compare
            // addresses. The centre of Panel_1 lies under the panel drawn on it, so a point near
            // the screen's edge is touched instead.
            if (std::string(name) == "Panel_1")
                kit.tap(engine::Vec2(40, 1240));
            else
                kit.tap(TestKit::centreOf(kit.find(view, name)));
        };
        if (c.detailClose) {
            // The detail covers the ranking: its own background takes the touch.
            touch(detail, c.detailClose);
        } else {
            // The back key goes to the view on top: the first press closes the detail and leaves
            // the ranking, the second closes the ranking.
            kit.pressBack();
        }
        // One frame passes so that the close is done before the children are counted.
        kit.step();
        EXPECT_TRUE(detailsOver(ranking).empty());
        EXPECT_EQ(rankings().size(), 1u) << "the ranking stays";
        if (c.rankingClose) {
            touch(ranking, c.rankingClose);
        } else {
            kit.pressBack();
        }
        kit.step();
        EXPECT_TRUE(rankings().empty());
        // A closed ranking must also be gone from the keyboard dispatcher, or a later back press
        // would go to a view that is no longer there.
        EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(ranking));
    }
}
