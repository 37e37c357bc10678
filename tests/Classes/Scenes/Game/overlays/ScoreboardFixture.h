// The scoreboard and the host's commission records over the real table scene of the
// stand-in game server: the board opened by the action bar's button as a player would, the
// chip-status and commission answers written field by field.
#pragma once

#include "Classes/Scenes/Game/scene/TableSceneFixture.h"

#include "Scenes/Game/overlays/StatisticsView.h"

#include <string>
#include <vector>

namespace tabletest {

struct ScoreLine {
    int id = 0;
    std::string nickname;
    int buyIn = 0;
    int chips = 0;
};

struct CommissionLine {
    std::string winner;
    int won = 0;
    int cut = 0;
};

struct CommissionHand {
    int handNo = 0;
    std::vector<CommissionLine> lines;
};

class ScoreboardTest : public TableSceneTest {
protected:
    // Ann hosts a six-seat table on seat 0, Bob (seat 1) and Cid (seat 4) play; Dee, Eve,
    // Fay and Gus watch.
    static Snapshot hostedTable()
    {
        Snapshot s = table(6, 0);
        s.match.ownerId = kSelfId;
        s.match.ownerName = "Ann";
        s.match.name = "Friday table";
        for (const Member& watcher : { Member { 2004, "Dee" }, Member { 2005, "Eve" }, Member { 2006, "Fay" },
                 Member { 2007, "Gus" } })
            s.members.push_back(watcher);
        return s;
    }

    // The action bar's scoreboard button; the one board of the scene.
    StatisticsView* openBoard()
    {
        if (!kit.tap("interactive_layer/BUTTON_RECORD"))
            return nullptr;
        const std::vector<StatisticsView*> boards = childrenOf<StatisticsView>();
        EXPECT_EQ(boards.size(), 1u);
        return boards.size() == 1 ? boards[0] : nullptr;
    }

    bool answerScores(const std::vector<ScoreLine>& lines, int result = 0)
    {
        return deliver(gamemsg::kScoreboardReply, [&](QMessage& m) {
            m << result;
            if (result != 0)
                return;
            m << static_cast<int>(lines.size());
            for (const ScoreLine& line : lines)
                m << line.id << line.nickname << true << 0 << line.buyIn << line.chips;
        });
    }

    bool answerCommissions(const std::vector<CommissionHand>& hands, int result = 0)
    {
        return deliver(gamemsg::kOwnerChipsReply, [&](QMessage& m) {
            m << result;
            if (result != 0)
                return;
            m << static_cast<int>(hands.size());
            for (const CommissionHand& hand : hands) {
                m << hand.handNo << static_cast<int>(hand.lines.size());
                for (const CommissionLine& line : hand.lines)
                    m << line.winner << line.won << line.cut;
            }
        });
    }

    // The scene's children of a kind, in child order.
    template <class T> std::vector<T*> childrenOf() const
    {
        std::vector<T*> found;
        for (engine::Node* child : kit.scene()->getChildren()) {
            if (auto* view = dynamic_cast<T*>(child))
                found.push_back(view);
        }
        return found;
    }
};

} // namespace tabletest
