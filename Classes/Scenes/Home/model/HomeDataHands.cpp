// The lobby model's topic: collected hands and hand replays. The collected list is replaced
// by every successful list reply; recorded hands are cached by "<match id>_<hand number>"
// for the rest of the run, a hand fetched again replacing its record.
#include "Scenes/Home/model/HomeData.h"

#include "Net/Net/QMessage.h"
#include "base/StringFormat.h"
#include "common/EventNames.h"
#include "common/ReceivedMessage.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"

#include "network/FrontMsgIds.h"

using QSystem::Net::QMessage;

namespace {

// Sends the requests about played hands and files their replies in two stores: collectedHands,
// rebuilt from a list reply, and replayCache, which gains one recorded hand per reply. Results
// come back later through the handlers set up in addHandHandlers, and pages learn of them by
// custom events. A confirmed deletion asks for the whole list again instead of editing the stored
// one. A recorded hand has to parse and then pass the seat check before it is cached.
constexpr const char* kModel = "HomeData";

bool onTable(int seat)
{
    return seat >= 0 && seat < tagTexasVideo::kMaxPlayers;
}

// The replay table has nine seats: a hand naming any other seat cannot be drawn as played.
bool seatsOnTable(const tagTexasVideo& video)
{
    // The count may equal kMaxPlayers but a seat may not, since seats are indexes: 9 seats pass,
    // dealer seat 9 or -1 does not.
    if (video.base.seatCount < 0 || video.base.seatCount > tagTexasVideo::kMaxPlayers
        || !onTable(video.base.dealerSeat))
        return false;
    // playerCount and roundCount are trusted as array bounds, so this check may run only on a
    // record that unSerialize has accepted.
    for (int i = 0; i < video.playerCount; ++i) {
        if (!onTable(video.beginPlayers[i].seat) || !onTable(video.endPlayers[i].seat))
            return false;
    }
    for (int r = 0; r < video.roundCount; ++r) {
        for (const tagTexasOperInfo& operation : video.rounds[r].actions) {
            if (!onTable(operation.seat))
                return false;
        }
    }
    return true;
}

} // namespace

void HomeData::addHandHandlers(Handlers& table)
{
    table.add(frontmsg::kCollectedHandsReply, &HomeData::ResponseCollectedInning);
    table.add(frontmsg::kDeleteHandReply, &HomeData::RequestDeleteHandBack);
    table.add(frontmsg::kHandVideoReply, &HomeData::ResponseMatchTexasVideo);
}

std::string HomeData::makeReplayKey(long long matchId, int handNo)
{
    // Match 12, hand 3 gives "12_3"; the underscore keeps it apart from match 1, hand 23, which
    // gives "1_23".
    return fmtstr("%lld_%d", matchId, handNo);
}

void HomeData::RequestCollectedInning()
{
    QMessage* message = new QMessage(frontmsg::kCollectedHandsRequest, 0);
    *message << UserData::getInstance()->getAccountID();
    sendMsgToFEP(message);
}

void HomeData::RequestDeleteHand(long long matchId, int handNo)
{
    QMessage* message = new QMessage(frontmsg::kDeleteHandRequest, 0);
    *message << matchId << handNo;
    sendMsgToFEP(message);
}

void HomeData::RequestMatchTexasVideo(long long matchId, int handNo)
{
    // The ids are not remembered here: the reply repeats them ahead of the record, and its handler
    // builds the cache key from those.
    QMessage* message = new QMessage(frontmsg::kHandVideoRequest, 0);
    *message << matchId << handNo;
    sendMsgToFEP(message);
}

void HomeData::RequestInningList()
{
}

tagTexasVideo* HomeData::GetReplayDataByID(const std::string& key)
{
    // The pointer leads into the cache, not to a copy, so a later reply for the same hand changes
    // what it shows. A miss gives nullptr and requests nothing.
    auto found = replayCache.find(key);
    return found == replayCache.end() ? nullptr : &found->second;
}

void HomeData::ResponseCollectedInning(engine::EventCustom* event)
{
    ReceivedReply received(event, kModel);
    if (!received.succeeded())
        return;
    WireReader& in = received.in();
    // Cleared only after a successful result, so a refusal keeps the old list.
    collectedHands.clear();
    int count = 0;
    in >> count;
    // A count larger than the body ends at the first failed read, and a negative one reads
    // nothing.
    for (int i = 0; i < count && in.ok(); ++i) {
        InningInfo hand;
        if (hand.history.unSerialize(in))
            collectedHands.push_back(hand);
    }
    // Hands read before the cut are kept and still announced.
    if (in.failed())
        logBadMessage(kModel, received.msgId(), "collected hands cut short");
    DispatchCustomEvent(events::kCollectedUpdate);
}

void HomeData::RequestDeleteHandBack(engine::EventCustom* event)
{
    ReceivedReply received(event, kModel);
    if (!received.succeeded())
        return;
    // The deleted hand leaves collectedHands only when the reply to this request rebuilds the
    // list.
    RequestCollectedInning();
    RequestInningList();
    ui::showSystemBox("", TextTable::getInstance()->getTextByID("CANCEL_COLLECT_SUC"));
}

void HomeData::ResponseMatchTexasVideo(engine::EventCustom* event)
{
    ReceivedReply received(event, kModel);
    if (!received.succeeded())
        return;
    WireReader& in = received.in();
    long long matchId = 0;
    int handNo = 0;
    in >> matchId >> handNo;
    // A record cut short or beyond the record's limits would replay a wrong hand: refused.
    tagTexasVideo video;
    if (in.failed() || !video.unSerialize(in)) {
        logBadMessage(kModel, received.msgId(), "recorded hand cut short or beyond 9 players and 4 rounds");
        return;
    }
    if (!seatsOnTable(video)) {
        logBadMessage(
            kModel, received.msgId(), "recorded hand with a seat count beyond 0..9 or a seat beyond 0..8");
        return;
    }
    std::string key = makeReplayKey(matchId, handNo);
    replayCache[key] = video;
    // Sent after caching so that a listener can look the hand up at once. The key is a local
    // string: a listener that needs it later must copy it.
    DispatchCustomEvent(events::kReplayData, &key);
}
