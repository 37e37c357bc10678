// The replay on the lobby scene: recorded hands written as the front-end server sends them
// (0x101506), handed to the lobby model as the connection raises them or answered over
// the stand-in server, and a replay screen found on the lobby.
#pragma once

#include "../Home/lobby/LobbySceneFixture.h"
#include "Scenes/Home/model/HandRecords.h"
#include "Scenes/Replay/ReplayControl.h"
#include "Scenes/Replay/ReplaySeatViews.h"
#include "Scenes/Replay/ReplayView.h"

#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <array>
#include <string>
#include <vector>

namespace replaytest {

using namespace lobbyscene;

// The tests fill this with brace lists, so the order of the members must stay as it is. Name,
// chips and cards go into the record of the hand's start; folded, handType and win go into the
// record of its end.
struct Player {
    int seat;
    std::string name;
    int chips;
    int card1, card2;
    bool folded;
    int handType;
    int win;
};

// `bet` is what this one action adds, `left` the chips the seat has after it: from 1000, a bet of
// 10 leaves 990.
struct Op {
    int seat, action, bet, left;
};

// The board always has five entries, with -1 for a card that is not dealt yet.
struct Round {
    std::array<int, 5> board;
    std::vector<Op> ops;
};

struct Hand {
    int ownSeat = 0;
    int seatCount = 9;
    int dealerSeat = 0;
    std::vector<Player> players;
    std::vector<Round> rounds;
};

constexpr std::array<int, 5> kNoBoard { -1, -1, -1, -1, -1 };

// The order and the type of each value written here are the message's layout. The type picks the
// operator, so 0LL must stay a long long and the sizes must be cast to int; otherwise everything
// after them would be read from the wrong place.
inline void writeHand(QMessage& m, const Hand& hand)
{
    m << hand.ownSeat << hand.seatCount << std::string("hand") << 0 << 0 << 0 << hand.dealerSeat;
    m << static_cast<int>(hand.players.size());
    for (const Player& p : hand.players) {
        // Each player is written as two records in a row, and the seat opens both.
        m << p.seat << p.name << 0LL << p.chips << 0 << p.card1 << p.card2;
        m << p.seat << p.folded << p.handType << -1 << -1 << -1 << -1 << -1 << p.win;
    }
    m << static_cast<int>(hand.rounds.size());
    for (const Round& r : hand.rounds) {
        for (int c : r.board)
            m << c;
        // The count goes before the operations, so a round without any is still complete.
        m << 0 << static_cast<int>(r.ops.size());
        for (const Op& o : r.ops)
            m << o.seat << o.action << o.bet << o.left << 0;
    }
}

// The match and hand numbers go ahead of the hand; a screen takes only the frame that carries both
// of its own.
inline peers::Bytes handFrame(long long matchId, int handNo, const Hand& hand)
{
    return StandInServer::frame(frontmsg::kHandVideoReply, [&](QMessage& m) {
        m << 0 << matchId << handNo;
        writeHand(m, hand);
    });
}

class ReplayTest : public LobbySceneTest {
protected:
    // As the front-end connection raises the answer.
    void deliver(const peers::Bytes& bytes)
    {
        // The message lives on this stack frame and listeners get its address, so it is valid only
        // during the dispatch. The event's name comes from the frame's own msgId.
        QMessage message(bytes.data());
        kit.dispatcher()->dispatchCustomEvent(
            MakeCustomEventName(static_cast<unsigned long>(message.msgId)), &message);
    }

    // A screen for the hand on the lobby, as the lobby makes it, without asking the server.
    ReplayView* openScreen(HomeScene* lobby, long long matchId, int handNo)
    {
        ReplayView* view = ReplayView::create();
        if (!view)
            return nullptr;
        // Both numbers are set before the view joins the lobby.
        view->setInningID(handNo);
        view->setMatchID(matchId);
        lobby->addChild(view, HomeScene::kZTopPage);
        return view;
    }

    template <class T = engine::Node> T* part(engine::Node* view, const std::string& path) const
    {
        // Gives null both for a missing path and for a node of another type.
        return dynamic_cast<T*>(kit.find(view, path));
    }
    engine::Node* seatPart(engine::Node* view, int seat, const std::string& path) const
    {
        return kit.find(view, "seat_" + std::to_string(seat) + "/" + path);
    }
    bool seatShows(engine::Node* view, int seat, const std::string& path) const
    {
        // A missing node counts as not shown, so false alone does not prove that the part exists.
        engine::Node* node = seatPart(view, seat, path);
        return node && node->isVisible();
    }
    std::string seatText(engine::Node* view, int seat, const std::string& path) const
    {
        auto* label = dynamic_cast<engine::Label*>(seatPart(view, seat, path));
        return label ? label->getString() : "<none>";
    }
    std::string seatPicture(engine::Node* view, int seat, const std::string& path) const
    {
        auto* sprite = dynamic_cast<engine::Sprite*>(seatPart(view, seat, path));
        return sprite ? sprite->getPictureName() : "<none>";
    }
    float progress(engine::Node* view) const
    {
        auto* bar = part<engine::ProgressTimer>(view, "progress");
        // -1 cannot be a real percentage, so a missing bar fails any comparison.
        return bar ? bar->getPercentage() : -1;
    }
    std::string playPicture(engine::Node* view) const
    {
        auto* button = part<engine::ui::Button>(view, "play_button");
        return button ? button->getNormalFile() : "<none>";
    }
};

} // namespace replaytest
