// The deal, the chips and the board at a table of the stand-in game server: the table model
// joined through a snapshot the test shapes, the hand's frames sent field by field, and the
// table's views built by hand as the table scene places them (seat views on their ring,
// hole cards, public cards, see-card buttons, pot views, bet labels) on a stage of their
// own over the scene, so that each animation runs alone with the real table model.
#pragma once

#include "Classes/Scenes/Game/seats/SeatsFixture.h"

#include "Scenes/Game/scene/BetPool.h"
#include "Scenes/Game/scene/TableLayout.h"
#include "Scenes/Game/scene/TableViews.h"
#include "Scenes/Game/seats/HandCards.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "base/LabelPresets.h"
#include "base/WidgetFactory.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <string>
#include <utility>
#include <vector>

namespace tabletest {

using gamemsg::kDealNotice;
using gamemsg::kFinalChipsNotice;
using gamemsg::kHoleCardsNotice;
using gamemsg::kInningStateNotice;
using gamemsg::kPublicCardsNotice;
using gamemsg::kRoundEndNotice;
using gamemsg::kStreetNotice;

// One settlement line: chips after the hand, chips won, won per pot.
struct PayLine {
    int id, seat, chips, won;
    std::vector<int> pots;
};

inline std::function<void(QMessage&)> dealtIn(const std::vector<std::pair<int, int>>& seatIds)
{
    return [=](QMessage& m) {
        int ids[9] = {};
        for (const auto& [seat, id] : seatIds)
            ids[seat] = id;
        for (int id : ids)
            m << (id != 0) << id;
    };
}

inline std::function<void(QMessage&)> fields(std::vector<int> values)
{
    return [=](QMessage& m) {
        for (int v : values)
            m << v;
    };
}

// The settlement: its lines, then each seat's hole cards and the five public cards.
inline std::function<void(QMessage&)> settlementOf(
    std::vector<PayLine> lines, std::vector<std::pair<int, int>> holes, std::vector<int> board)
{
    return [=](QMessage& m) {
        m << static_cast<int>(lines.size());
        for (const PayLine& l : lines) {
            m << l.id << l.seat << l.chips << l.won;
            for (int pot = 0; pot < 9; ++pot)
                m << (pot < static_cast<int>(l.pots.size()) ? l.pots[pot] : 0);
        }
        m << 0;
        for (int seat = 0; seat < 9; ++seat) {
            const std::pair<int, int> hole
                = seat < static_cast<int>(holes.size()) ? holes[seat] : std::make_pair(-1, -1);
            m << 0 << 0 << hole.first << hole.second << 0 << 0;
        }
        for (int i = 0; i < 5; ++i)
            m << 0;
        for (int c : board)
            m << c;
    };
}

class AnimationTest : public SeatsTest {
protected:
    static constexpr int kStageDepth = 1000;

    void SetUp() override
    {
        SeatsTest::SetUp();
        engine::AudioRecorder::getInstance()->clear();
    }

    // Players on seats of a table of that size; the local player (Ann) on ownSeat, or
    // watching with -1. Blinds 5 / 10.
    static Snapshot tableWith(int seatCount, int ownSeat, const std::vector<std::pair<int, int>>& others)
    {
        Snapshot s;
        s.match.seatCount = seatCount;
        s.seatCount = seatCount;
        s.members = { { kSelfId, "Ann" } };
        if (ownSeat >= 0)
            s.seated.push_back({ kSelfId, "Ann", ownSeat, 4, 2000, 0, -1, -1, 0 });
        for (const auto& [seat, id] : others) {
            const std::string name = "p" + std::to_string(id);
            s.members.push_back({ id, name });
            s.seated.push_back({ id, name, seat, 4, 2000, 0, -1, -1, 0 });
        }
        return s;
    }

    // Joins the table and builds its views on a stage over the scene; the ring turned so
    // that the own seat is at the bottom.
    void buildTable(const Snapshot& s)
    {
        if (!joined) {
            joinTable(s);
            joined = true;
        } else {
            ASSERT_TRUE(deliver(kJoinReply, [&](QMessage& m) { writeSnapshot(m, s); }));
        }
        const int n = s.seatCount;
        stage = engine::Layer::create();
        stage->setName("stage");
        kit.scene()->addChild(stage, kStageDepth);
        stage->addChild(engine::LayerColor::create(engine::Color4B(16, 84, 52, 255), 720, 1280), -1);
        const SeatLayout* layout = getSeatLayout(n);
        ASSERT_NE(layout, nullptr);
        seatPositions.assign(layout->seats, layout->seats + n);
        betChipPositions.assign(layout->bets, layout->bets + n);

        ownSeat = model->GetUserPost();
        engine::Layer* seatLayer = engine::Layer::create();
        stage->addChild(seatLayer, 1);
        for (int seat = 0; seat < 9; ++seat) {
            PlayerView* view = PlayerView::create();
            ASSERT_NE(view, nullptr);
            view->setName("seat_" + std::to_string(seat));
            const int local = ownSeat >= 0 && seat < n ? (seat - ownSeat + n) % n : seat;
            view->setLocalIdx(local, false, ArcMoveBy::Clockwise);
            view->setVisible(seat < n);
            seatLayer->addChild(view);
            views.seats[seat] = view;
        }
        for (const SeatedPlayer& p : s.seated)
            views.seats[p.seat]->setPlayerSitdown(p.id);

        for (int i = 0; i < 5; ++i) {
            engine::Sprite* card = engine::Sprite::create(getPokerImageName(1));
            ASSERT_NE(card, nullptr);
            card->setName("public_card_" + std::to_string(i));
            card->setScale(0.62f);
            card->setPosition(engine::Vec2(200.0f + 80.0f * static_cast<float>(i), 621));
            card->setVisible(false);
            stage->addChild(card, 256);
            views.publicCards[i] = card;
        }
        views.seeTurnButton = engine::ui::Button::create("button_see.png");
        views.seeRiverButton = engine::ui::Button::create("button_see.png");
        ASSERT_TRUE(views.seeTurnButton && views.seeRiverButton);
        views.seeTurnButton->setName("btn_see_turn");
        views.seeRiverButton->setName("btn_see_river");
        views.seeTurnButton->setPosition(engine::Vec2(440, 728));
        views.seeRiverButton->setPosition(engine::Vec2(520, 728));
        views.seeTurnButton->setVisible(false);
        views.seeRiverButton->setVisible(false);
        stage->addChild(views.seeTurnButton);
        stage->addChild(views.seeRiverButton);
        const engine::Vec2 poolSpots[4] = { { 300, 828 }, { 180, 768 }, { 315, 768 }, { 450, 768 } };
        for (int i = 0; i < 4; ++i) {
            BetPool* pool = BetPool::create();
            ASSERT_NE(pool, nullptr);
            pool->setName("pool_" + std::to_string(i));
            pool->setPosition(poolSpots[i]);
            pool->setVisible(false);
            stage->addChild(pool);
            views.pools[i] = pool;
        }
        views.potTotalLabel
            = createLabel("", engine::Color4B(232, 244, 252, 255), "幼圆", 24, { 0.5f, 0.5f }, { 360, 708 });
        ASSERT_NE(views.potTotalLabel, nullptr);
        views.potTotalLabel->setName("pot_total");
        views.potTotalLabel->setVisible(false);
        stage->addChild(views.potTotalLabel);
        for (int local = 0; local < n; ++local) {
            const bool bottom = local == 0;
            const engine::Vec2 spot = betChipPositions[local];
            engine::Label* label
                = createLabelCream22("", bottom ? spot + BET_LABEL_OFFSET : spot - BET_LABEL_OFFSET,
                    engine::Vec2(bottom ? 0.0f : 1.0f, 0.5f));
            ASSERT_NE(label, nullptr);
            label->setName("bet_label_" + std::to_string(local));
            label->setVisible(false);
            stage->addChild(label);
            views.betLabels[local] = label;
        }
        hand = HandCards::create();
        ASSERT_NE(hand, nullptr);
        hand->setName("hand_cards");
        hand->setPosition(HAND_CARDS_POS);
        hand->setVisible(false);
        stage->addChild(hand);

        views.stage = stage;
        views.handCards = hand;
        views.seatPositions = &seatPositions;
        views.betChipPositions = &betChipPositions;
        views.betChips = betChips;
        views.seatCount = n;
    }

    // The stage's children of that name, in order.
    std::vector<engine::Node*> onStage(const std::string& name) const
    {
        std::vector<engine::Node*> found;
        for (engine::Node* child : stage->getChildren()) {
            if (child->getName() == name)
                found.push_back(child);
        }
        return found;
    }

    // The sound files played so far, in order.
    static std::vector<std::string> sounds()
    {
        std::vector<std::string> played;
        for (const engine::AudioCall& call : engine::AudioRecorder::getInstance()->callsOf("play2d"))
            played.push_back(call.path);
        return played;
    }

    PlayerView* seatView(int seat) const { return views.seats[seat]; }

    bool joined = false;
    TableViews views;
    engine::Layer* stage = nullptr;
    HandCards* hand = nullptr;
    int ownSeat = -1;
    std::vector<engine::Vec2> seatPositions;
    std::vector<engine::Vec2> betChipPositions;
    std::vector<engine::Sprite*> betChips[9];
};

} // namespace tabletest
