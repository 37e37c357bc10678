// The table host's head block at a table of the stand-in game server: the creator from the
// join snapshot and the diamonds notice, the fans text and count, the watcher places, the
// follow buttons with the follow request read back, the arrival ticker on the frame clock,
// the gift ranking request and answer, the creator's panel (also with no member record),
// and the block drawn.
#include "PanelsFixture.h"

#include "Scenes/Game/overlays/PlayerHeadView.h"
#include "Scenes/Game/overlays/PlayerInteractivePanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "kit/Screenshot.h"
#include "network/AvartarView.h"

#include <iterator>
#include <list>
#include <string>

using namespace tabletest;

namespace {

// Drives the table host's head block with server notices and taps, then reads its nodes back as
// short strings that can be compared in one line. openHead has to run first: it joins the table,
// creates the block and sets head, and the reading helpers search below that node. Notices go
// through the game server into the model and the view, so several tests check both ends. The two
// loading counters are fed by the links installed in SetUp and show when the block asks for the
// busy overlay and when it takes it away.
class HeadTest : public PanelsTest {
protected:
    // The links are set after the base set-up, so these are the ones in force when a test creates
    // the block. They capture this and write to the fixture's own members.
    void SetUp() override
    {
        PanelsTest::SetUp();
        ui::Links links;
        links.switchScene = [this](int id) { switches.push_back(id); };
        links.showLoading = [this] { ++loadingShown; };
        links.hideLoading = [this] { ++loadingHidden; };
        ui::setLinks(std::move(links));
    }

    // The table is joined before the block is created, because the creator's name and diamonds are
    // expected on it straight away, without a further notice. The default snapshot has Ann seated
    // and Bob as host. Calling it again points head at a new block but does not remove the old
    // one.
    PlayerHeadView* openHead(Snapshot snapshot = tableWith(true))
    {
        joinTable(snapshot);
        addFelt();
        head = PlayerHeadView::create();
        EXPECT_NE(head, nullptr);
        kit.scene()->addChild(head, 10);
        kit.step();
        return head;
    }

    std::string value(const std::string& path) const
    {
        auto* text = dynamic_cast<engine::ui::Text*>(kit.find(head, path));
        return text ? text->getString() : "<none>";
    }
    // False covers both a hidden node and a path that finds nothing, so a negative check says more
    // when the same path is also seen shown.
    bool shown(const std::string& path) const
    {
        engine::Node* node = kit.find(head, path);
        return node && engine::testkit::TestKit::isShown(node);
    }
    // What the five watcher places show: "-" hidden, "a<photo>" an avatar, "m<text>" the count.
    std::string watcherPlaces() const
    {
        std::string out;
        // Places count from 1, in the node names as well as in getWatcherAvatar.
        for (int i = 1; i <= PlayerHeadView::kWatcherPlaces; ++i) {
            const std::string place = "observer_" + std::to_string(i);
            std::string one = "-";
            // The avatar is tested before the count, so a place showing both would read as an
            // avatar. A place that is shown with neither child stays "-".
            if (shown(place) && shown(place + "/AvartarViewNode"))
                one = "a" + std::to_string(head->getWatcherAvatar(i)->getPhotoId());
            else if (shown(place) && shown(place + "/more"))
                one = "m" + value(place + "/more");
            out += (i > 1 ? " " : "") + one;
        }
        return out;
    }
    // Writes the total, the length of the list, then an id and a photo id for each listed watcher.
    // The total is passed apart from the list so that a test can make the two disagree.
    void tellWatchers(int count, const std::vector<std::pair<unsigned int, long long>>& listed)
    {
        ASSERT_TRUE(deliver(gamemsg::kWatchersNotice, [&](QMessage& m) {
            m << count << static_cast<int>(listed.size());
            for (const auto& watcher : listed)
                m << watcher.first << watcher.second;
        }));
    }
    void comes(int id, const std::string& nickname)
    {
        ASSERT_TRUE(deliver(gamemsg::kMemberInRoom, [&](QMessage& m) { writeMember(m, id, nickname); }));
    }
    // Gives "-" while the banner image is hidden, whatever text its label still holds.
    std::string banner() const { return shown("Image_come") ? value("Image_come/Text_come_info") : "-"; }

    // Null until openHead; the scene it was added to keeps the node alive, not this pointer.
    PlayerHeadView* head = nullptr;
    int loadingShown = 0;
    int loadingHidden = 0;
};

} // namespace

TEST_F(HeadTest, TheFansText)
{
    ASSERT_NO_FATAL_FAILURE(openHead());
    const std::string tenThousand = texts("fans_count_10_thousand_fmt");
    struct Case {
        int fans;
        std::string shown;
    };
    // The cases sit on both sides of the switch to ten thousands: 9999 is still written plainly,
    // 10000 becomes 1.000000 and 123456 becomes 12.345600, with six decimals and the suffix from
    // the text table.
    const Case cases[] = {
        { 0, "0" },
        { 9999, "9999" },
        { 10000, "1.000000" + tenThousand },
        { 123456, "12.345600" + tenThousand },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fans);
        // The formatter is checked by itself first, then the label and the model after a real
        // notice, so a failure tells which of them is off.
        EXPECT_EQ(PlayerHeadView::fansText(c.fans), c.shown);
        ASSERT_TRUE(deliver(gamemsg::kFansNotice, [&](QMessage& m) { m << c.fans; }));
        EXPECT_EQ(value("player_fans"), c.shown);
        EXPECT_EQ(model->GetFanCount(), c.fans);
    }
}

TEST_F(HeadTest, TheCreatorFromTheMatchRecordAndTheDiamondsNotice)
{
    ASSERT_NO_FATAL_FAILURE(openHead());
    EXPECT_EQ(value("player_name"), "Bob");
    // tableWith sets neither this 5 nor the photo 77 below, so both come from the snapshot's
    // defaults. Bob's member record has photo 20020, so 77 also shows that the block takes the
    // match record's photo.
    EXPECT_EQ(value("dimond"), "5");
    EXPECT_EQ(head->getCreatorAvatar()->getPhotoId(), 77);
    EXPECT_FALSE(head->getCreatorAvatar()->isClub());
    EXPECT_EQ(head->getCreatorAvatar()->getName(), "AvartarViewNode");
    EXPECT_EQ(head->getCreatorAvatar()->getParent()->getName(), "head_bg");

    // The body is the owner's id, then the new amount.
    ASSERT_TRUE(deliver(gamemsg::kOwnerDiamondsNotice, [](QMessage& m) { m << 2002u << 4321u; }));
    EXPECT_EQ(value("dimond"), "4321");
    EXPECT_EQ(model->GetMatchInfo()->ownerGoldDiamonds, 4321);
    // A notice cut short changes nothing and is logged.
    ASSERT_TRUE(deliver(gamemsg::kOwnerDiamondsNotice, [](QMessage& m) { m << 2002u; }));
    // The short notice has the id but no amount, so the 4321 of the full notice must survive.
    EXPECT_EQ(value("dimond"), "4321");
    EXPECT_NE(errorLog().find("PlayerHeadView"), std::string::npos);
}

TEST_F(HeadTest, TheWatcherPlaces)
{
    ASSERT_NO_FATAL_FAILURE(openHead());
    EXPECT_EQ(watcherPlaces(), "- - - - -") << "nobody watching at first";
    struct Case {
        const char* what;
        int count;
        std::vector<std::pair<unsigned int, long long>> listed;
        const char* places;
    };
    // All cases run on the same block, so each also checks that the places of the one before are
    // cleared. Places left over after the listed avatars show the total, as in "a31 a32 m+7 m+7
    // m+7" for two listed of seven. With a total of 0 they stay hidden, and with six listed no
    // place is left for it.
    const Case cases[] = {
        { "two listed of seven", 7, { { 3001, 31 }, { 3002, 32 } }, "a31 a32 m+7 m+7 m+7" },
        { "nobody", 0, {}, "- - - - -" },
        { "six listed: five shown", 6, { { 1, 1 }, { 2, 2 }, { 3, 3 }, { 4, 4 }, { 5, 5 }, { 6, 6 } },
            "a1 a2 a3 a4 a5" },
        { "listed but no count", 0, { { 9, 90 } }, "a90 - - - -" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tellWatchers(c.count, c.listed);
        EXPECT_EQ(watcherPlaces(), c.places);
        EXPECT_EQ(model->GetWatcherCount(), c.count);
        // The model keeps the whole list, six entries in the third case, although the block has
        // room for five.
        EXPECT_EQ(model->GetWatchers().size(), c.listed.size());
    }
}

TEST_F(HeadTest, FollowButtonsAndTheFollowRequest)
{
    ASSERT_NO_FATAL_FAILURE(openHead());
    EXPECT_TRUE(shown("Button_follow"));
    EXPECT_FALSE(shown("Button_unfollow"));

    // The followed list of the lobby model names the creator.
    ConnectManager::getConnect(SERVER_TYPE_FEP)->connect();
    // The list is its length, 2, then the ids 7 and 2002; the second is the creator, which is what
    // swaps the buttons.
    ASSERT_TRUE(deliverFront(frontmsg::kFollowListReply, [](QMessage& m) { m << 2 << 7u << 2002u; }));
    EXPECT_FALSE(shown("Button_follow"));
    EXPECT_TRUE(shown("Button_unfollow"));

    ASSERT_TRUE(kit.tap("head_view/Button_unfollow"));
    EXPECT_TRUE(shown("Button_follow")) << "shown at once, without waiting";
    ASSERT_TRUE(kit.tap("head_view/Button_follow"));
    EXPECT_TRUE(shown("Button_unfollow"));
    const auto requests = sent(gamemsg::kFollowRequest, 2);
    ASSERT_EQ(requests.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QMessage body = requests[i].message();
        // Starts as the opposite of the value expected in this round, so a read that leaves it
        // untouched fails the check below.
        bool follow = i == 0;
        body >> follow;
        EXPECT_FALSE(body.HasError());
        EXPECT_EQ(follow, i == 1) << "unfollow, then follow";
    }
}

TEST_F(HeadTest, TheCreatorSeesNoFollowButtonsAtTheOwnTable)
{
    // The usual seated table with the local player as its owner; the block must then hide both
    // buttons, not just swap them.
    Snapshot own = tableWith(true);
    own.match.ownerId = kSelfId;
    own.match.ownerName = "Ann";
    ASSERT_NO_FATAL_FAILURE(openHead(own));
    EXPECT_FALSE(shown("Button_follow"));
    EXPECT_FALSE(shown("Button_unfollow"));
}

TEST_F(HeadTest, ArrivalsWaitTheirTurnAndEachStaysOneCycle)
{
    ASSERT_NO_FATAL_FAILURE(openHead());
    EXPECT_EQ(banner(), "-");
    const std::string suffix = texts("Text_come_info");
    comes(3001, "Dan");
    comes(3002, "Eve");
    EXPECT_EQ(banner(), "Dan" + suffix);
    // The name on show stays at the front of the queue until its cycle ends, so Dan and Eve both
    // count.
    EXPECT_EQ(head->getArrivalQueue().size(), 2u);
    auto* image = kit.findAs<engine::ui::ImageView>("head_view/Image_come");
    ASSERT_NE(image, nullptr);
    kit.stepSeconds(1.5);
    EXPECT_EQ(banner(), "Dan" + suffix);
    EXPECT_LT(image->getOpacity(), 255) << "fading";
    // Completes the 2 s begun by the 1.5 s step above; Eve must start at full opacity, not at the
    // faded value Dan ended with.
    kit.stepSeconds(0.5);
    EXPECT_EQ(banner(), "Eve" + suffix) << "the next name after one cycle of 2 s";
    EXPECT_EQ(image->getOpacity(), 255);
    // Fay comes as Eve's cycle begins, so she waits the full 2 s, and the queue runs empty 2 s
    // after that.
    comes(3003, "Fay");
    kit.stepSeconds(2);
    EXPECT_EQ(banner(), "Fay" + suffix);
    kit.stepSeconds(2);
    EXPECT_EQ(banner(), "-");
    EXPECT_TRUE(head->getArrivalQueue().empty());
    EXPECT_EQ(value("Image_come/Text_come_info"), "");
    EXPECT_EQ(image->getOpacity(), 255);
    kit.stepSeconds(3);
    EXPECT_EQ(banner(), "-") << "the cycle stopped";
    // After the queue ran dry a new arrival has to start the cycle again by itself, and its name
    // shows at once.
    comes(3004, "Gus");
    EXPECT_EQ(banner(), "Gus" + suffix);
}

TEST_F(HeadTest, AFloodOfArrivalsKeepsTheNameOnShowAndTheNewestWaiting)
{
    ASSERT_NO_FATAL_FAILURE(openHead());
    const std::string suffix = texts("Text_come_info");
    // Within one frame, as a burst of notices comes.
    comes(3999, "P0");
    // The names are pushed straight into the view with no frame between them, so no cycle can end
    // and take one off meanwhile.
    for (int i = 1; i < 500; ++i)
        head->pushPlayerComingInfo("P" + std::to_string(i));
    const std::list<std::string>& queue = head->getArrivalQueue();
    // The limit counts the waiting names; the one on show is the extra 1.
    ASSERT_EQ(queue.size(), PlayerHeadView::kArrivalsWaiting + 1);
    EXPECT_EQ(queue.front(), "P0") << "on show";
    // The oldest waiting names are dropped, not the newest. With W places the survivors end at
    // P499, so they begin at P(500 - W), right behind P0.
    EXPECT_EQ(*std::next(queue.begin()), "P" + std::to_string(500 - PlayerHeadView::kArrivalsWaiting));
    EXPECT_EQ(queue.back(), "P499");
    EXPECT_EQ(banner(), "P0" + suffix);
    kit.stepSeconds(2);
    EXPECT_EQ(banner(), "P" + std::to_string(500 - PlayerHeadView::kArrivalsWaiting) + suffix);
}

TEST_F(HeadTest, TheGiftRankingIsAskedForAndEveryAnswerShowsItsViewInPlaceOfTheLast)
{
    ASSERT_NO_FATAL_FAILURE(openHead());
    std::vector<int> readResults;
    // Stands in for the real ranking view. It records the result it reads and tags the node with
    // the number of calls so far, so the first node has tag 1. The list is captured by reference
    // and must outlive the last answer delivered.
    head->setGiftRankingMaker([&readResults](engine::EventCustom* answer) -> engine::Node* {
        // The maker reads the answer from its first body field.
        auto* message = static_cast<QMessage*>(answer->getUserData());
        int result = -1;
        *message >> result;
        readResults.push_back(result);
        engine::Node* ranking = engine::Node::create();
        ranking->setTag(static_cast<int>(readResults.size()));
        return ranking;
    });
    ASSERT_TRUE(kit.tap("head_view/player_dimond"));
    EXPECT_EQ(loadingShown, 1);
    const auto requests = sent(gamemsg::kGiftRankRequest);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].bodySize(), 0u);

    // One ranking over the block at a time: the newest answer's (the maker's tag counts them).
    struct Case {
        int result;
        int shownTag;
    };
    // The answer with result 5 must not reach the maker, so the node with tag 1 stays; the next
    // good answer replaces it with tag 2.
    for (const Case& c : { Case { 0, 1 }, Case { 5, 1 }, Case { 0, 2 } }) {
        SCOPED_TRACE(c.result);
        const int hiddenBefore = loadingHidden;
        ASSERT_TRUE(deliver(gamemsg::kGiftRankReply, [&](QMessage& m) { m << c.result << 0 << 0; }));
        // The overlay is taken away once per answer, also for the refused one.
        EXPECT_EQ(loadingHidden, hiddenBefore + 1);
        // Collects every child with the ranking's name, so an old view left beside the new one
        // would show up as a second tag.
        std::vector<int> views;
        for (engine::Node* child : head->getChildren())
            if (child->getName() == PlayerHeadView::kGiftRankingName)
                views.push_back(child->getTag());
        EXPECT_EQ(views, std::vector<int> { c.shownTag });
    }
    EXPECT_EQ(readResults, (std::vector<int> { 0, 0 }));
}

TEST_F(HeadTest, TheCreatorsAvatarOpensThePanelEvenWhenHeIsNotInTheRoom)
{
    struct Case {
        const char* what;
        bool inRoom;
    };
    for (const Case& c : { Case { "a member", true }, Case { "not in the room", false } }) {
        SCOPED_TRACE(c.what);
        Snapshot s = tableWith(true);
        // Hal is the owner but is not among the members, so the panel has to be filled from the
        // match record: photo 77 instead of the 20020 of Bob's member record.
        if (!c.inRoom) {
            s.match.ownerId = 4004;
            s.match.ownerName = "Hal";
        }
        ASSERT_NO_FATAL_FAILURE(openHead(s));
        ASSERT_TRUE(kit.tap("head_view/head_bg"));
        PlayerInteractivePanel* panel = head->getPlayerPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        // Seat -1 means the panel was not opened from a seat, which is why the emote list checked
        // below is hidden.
        EXPECT_EQ(panel->getSeat(), -1);
        EXPECT_EQ(panel->getPlayer().playerId, c.inRoom ? 2002 : 4004);
        EXPECT_EQ(panel->getPlayer().nickname, c.inRoom ? "Bob" : "Hal");
        EXPECT_EQ(panel->getPlayer().photoId, c.inRoom ? 20020 : 77);
        EXPECT_FALSE(engine::testkit::TestKit::isShown(panel->getEmoteList()));
        // Reused on the next touch.
        panel->hide();
        ASSERT_TRUE(kit.tap("head_view/head_bg"));
        EXPECT_EQ(head->getPlayerPanel(), panel);
        // The first block leaves the scene before the second round opens its own; otherwise two
        // nodes would answer to the path "head_view/head_bg".
        if (c.inRoom) {
            head->removeFromParent();
            kit.step();
        }
    }
}

TEST_F(HeadTest, RendersTheHeadBlockWithWatchersAndAnArrival)
{
    ASSERT_NO_FATAL_FAILURE(openHead());
    // Three listed of twelve fill three places with avatars and leave two for the total, so both
    // kinds appear in the picture.
    tellWatchers(12, { { 3001, 31 }, { 3002, 32 }, { 3003, 33 } });
    ASSERT_TRUE(deliver(gamemsg::kFansNotice, [](QMessage& m) { m << 2345; }));
    comes(3001, "Dan");
    kit.step(10);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "PlayerHeadView"));
}
