// The commission and settlement pages on the lobby scene: the records model's answers sent
// by the stand-in front-end server, the pages opened through the lobby's operations and
// found on the lobby by name, and their rows found by their place on the screen.
#pragma once

#include "../Home/lobby/LobbySceneFixture.h"
#include "Classes/common/FixtureHelpers.h"
#include "Scenes/Record/RecordData.h"
#include "base/TextFormat.h"
#include "base/UINode.h"

#include "engine/ui/Text.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"

#include <algorithm>
#include <string>
#include <vector>

namespace settletest {

using namespace lobbyscene;

struct OwnerTable {
    int day;
    int time; // seconds since 1970
    int minutes;
    int smallBlind;
    int bigBlind;
    int commission;
};

inline std::string textOf(engine::Node* root, const std::string& name)
{
    auto* text = root ? getUINode<engine::ui::Text>(root, name) : nullptr;
    return text ? text->getString() : std::string("<none>");
}

inline std::string uiText(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

// The list's cells from the top of the screen down.
inline std::vector<engine::extension::TableViewCell*> cellsTopDown(engine::extension::TableView* table)
{
    std::vector<engine::extension::TableViewCell*> cells;
    if (!table)
        return cells;
    for (engine::Node* child : table->getContainer()->getChildren())
        if (auto* cell = dynamic_cast<engine::extension::TableViewCell*>(child))
            cells.push_back(cell);
    std::sort(cells.begin(), cells.end(), [](engine::Node* a, engine::Node* b) {
        return a->convertToWorldSpace(engine::Vec2()).y > b->convertToWorldSpace(engine::Vec2()).y;
    });
    return cells;
}

class SettleTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        RecordData::getInstance();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        // The discover tab's request opens the front-end connection the answers come on.
        ASSERT_TRUE(stepUntil([&] { return front.connectionCount() > 0; }));
    }

    void TearDown() override
    {
        LobbySceneTest::TearDown();
        RecordData::destroyInstance();
    }

    // The owner commission history answer (0x101409) and its event.
    void sendHistory(int result, const std::vector<OwnerTable>& tables)
    {
        const size_t before = kit.eventCount(events::kUserMonthRecordBack);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kCommissionHistoryReply, [&](QMessage& m) {
            m << result << static_cast<int>(tables.size());
            for (const OwnerTable& t : tables)
                m << 0 << 0 << t.day << t.time << t.minutes << t.smallBlind << t.bigBlind << t.commission;
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kUserMonthRecordBack) > before; }));
    }

    template <class T> T* page(const char* name) const
    {
        return dynamic_cast<T*>(lobby->getChildByName(name));
    }

    HomeScene* lobby = nullptr;
};

} // namespace settletest
